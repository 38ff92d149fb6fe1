"""The expansion's menu, story and credits."""

from kit import *

from game1._ink import award
from game1._places import alps, downs, shore
from game1._screens import credits, main_menu, siege_scene, story, victory_scene

main_menu("MainMenuMC", shore, 9, "Bonanzo",
          (("newGame_btn", "New Game"), ("levelSelect_btn", "Level Select"), ("buildYourOwn_btn", "Build Your Own"),
           ("original_btn", "The First Keepsmash"), ("playMoreGames_btn", "More Games"), ("credits_btn", "Credits"), ("exit_btn", "Exit")))

story("IntroMC", (downs, siege_scene(), "Fifty Insults in Stone",
                  "Word of your trebuchet has crossed the sea, and fifty builders in five lands have each raised a dizero that they "
                  "swear it cannot topple. Some have put up signs.\nKing Osbert will pay for all the stones you need, but he counts "
                  "them. The fewer you throw, the finer the medal."))

story("EndingMC",
      (alps, victory_scene(), "Nothing Left Standing",
       "From the Black Shores to Morvonia, fifty builders are sweeping up. The King is delighted, and lends you his own Super Bomb.\n"
       "He has been through the accounts, however, and feels it could have been done with less. Bring him gold from every dizero, "
       "and there will be a gift."),
      (downs, victory_scene([award(x, y, 24, GOLD) for x, y in ((70, 270), (420, 250), (480, 215), (700, 240))]), "Fifty Times Gold",
       "Fifty dizeros, fifty gold medals, and not a pebble wasted. The treasurer wept.\nThe King keeps his word: the Super Bomb Cluster "
       "is yours. There is nothing left to throw it at, but the builders are a stubborn lot, and one can already hear hammering."))

credits("CreditsMC", "fifty confident builders")
