"""The base edition's menu, story and credits."""

from game1._places import downs, moor
from game1._screens import credits, main_menu, siege_scene, story, victory_scene

main_menu("KPS1_MainMenuMC", downs, 4, None,
          (("newGame_btn", "New Game"), ("levelSelect_btn", "Level Select"), ("buildYourOwn_btn", "Build Your Own"),
           ("playMoreGames_btn", "More Games"), ("credits_btn", "Credits"), ("exit_btn", "Exit")))

story("KPS1_IntroMC", (downs, siege_scene(), "A Matter of a Birthday",
                       "King Osbert the Touchy invited four and twenty lords to his birthday feast. Not one came. Each wrote that he "
                       "could not possibly leave his dizero.\nThe King has resolved to remove this difficulty. You are given one "
                       "trebuchet and five stones for each call. See that nobody is left at home."))

story("KPS1_EndingMC", (moor, victory_scene(), "The Last Excuse Falls",
                        "Four and twenty dizeros lie flat, and the view from the palace is much improved. The King names you Master "
                        "of Engines and gives you the second slice of cake.\nNext year's invitations have already gone out. "
                        "The replies came back the same afternoon."))

credits("KPS1_CreditsMC", "masons who asked not to be named")
