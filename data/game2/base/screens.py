"""The base edition's menu, map, achievements and logo."""

from kit import *
from kit.people import CAST

from game2.screens._achievements import achievements
from game2.screens._dialogs import EBONY, MASON, MOSS, WINE
from game2.screens._logos import studio_logo
from game2.screens._map import campaign_map
from game2.screens._menu import main_menu
from game2.screens._tableau import SUNSET, actor, distance, far_castle, keep, meadow, trebuchet, vignette

main_menu(
    "MainMenuKPS2",
    SUNSET,
    (470, 345),
    [
        distance(SUNSET, 400),
        far_castle(470, 412, 56, SUNSET),
        meadow(SUNSET, 452),
        keep(604, 466, 0.78),
        actor(CAST["queen"], 538, 373, 0.8, "scared", left_arm=150),
        trebuchet(360, 520, 0.72, 118),
        line("M436 272Q470 232 520 236", "#ffe8b0", 3, stroke_dasharray="0.1 11"),
        ball(534, 239, 10, IRON),
        actor(MASON, 478, 530, 1.5, "happy", True, right_arm=140),
        vignette(),
    ],
    logo("Keepsmash 2", 468, 104, 72, fit=440),
    [
        ("continue_btn", "Continue", MOSS),
        ("newGame_btn", "New Game", WINE),
        ("dadivurAvodoz_btn", "Dadivu'r Avodoz", WINE),
        ("dizeroBuilder_btn", "Dizero Builder", WINE),
        ("playMoreGames_btn", "More Games", EBONY),
        ("exit_btn", "Exit", EBONY),
    ],
    [
        ("kps_btn", "Keepsmash", "The First"),
        ("kpsbz_btn", "Keepsmash", "Bonanzo"),
        ("iPhone_btn", "On your", "iPhone"),
        ("iPad_btn", "On your", "iPad"),
    ],
)

campaign_map("MapKPS2", [[2, 2, 2, 2, 2, 3], [3, 4, 4], [4, 4], [4, 4, 4], [6]], with_authors=False)
achievements("AchievementsKPS2", "AchievementItemKPS2", "AchievementPopupKPS2")
studio_logo("BriskoLogo")
