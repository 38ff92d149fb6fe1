"""The expansion's loading screen, menu, map, achievements and logo."""

from kit import *
from kit.people import CAST

from game2.people._court import UNDEAD
from game2.screens._achievements import achievements
from game2.screens._dialogs import CREAM, DUSK, EBONY, MOSS, WINE, add_button
from game2.screens._logos import studio_logo
from game2.screens._map import campaign_map
from game2.screens._menu import main_menu
from game2.screens._tableau import (
    HEIGHT,
    NIGHT,
    WIDTH,
    actor,
    distance,
    far_castle,
    keep,
    meadow,
    timbered_wall,
    trebuchet,
    vignette,
)
from game2.siege.projectiles import chicken

CASTLES_PER_PROVINCE = 8

main_menu(
    "MainMenuKPS2BZ",
    NIGHT,
    (520, 245),
    [
        distance(NIGHT, 400, 2),
        far_castle(470, 412, 56, NIGHT, PURPLE),
        meadow(NIGHT, 452, 2),
        keep(604, 466, 0.78, PURPLE, "#a8bcd0"),
        actor(CAST["king"], 538, 373, 0.8, "scared", left_arm=150),
        trebuchet(360, 520, 0.72, 118, True),
        line("M436 272Q455 246 490 244", "#ffe8b0", 3, stroke_dasharray="0.1 11"),
        group(chicken(), x=520, y=247, scale=1.5, rotate=15),
        [
            actor(UNDEAD[code], x, y, 1.5, "angry", left_arm=70, right_arm=-110, stride=18)
            for code, x, y in (("peasant", 560, 528), ("guard", 640, 538))
        ],
        vignette(),
    ],
    [
        logo("Keepsmash 2", 468, 104, 72, fit=440),
        group(ribbon(0, 0, 130, 32, DUSK, "Bonanzo"), x=338, y=138, rotate=-4),
    ],
    [
        ("continue_btn", "Continue", MOSS),
        ("newGame_btn", "New Game", WINE),
        ("undead_btn", "Undead Mode", WINE),
        ("dadivurAvodoz_btn", "Dadivu'r Avodoz", WINE),
        ("dizeroBuilder_btn", "Dizero Builder", WINE),
        ("kps2_btn", "Keepsmash 2", EBONY),
        ("playMoreGames_btn", "More Games", EBONY),
        ("exit_btn", "Exit", EBONY),
    ],
    [
        ("kps_btn", "Keepsmash", "The First"),
        ("kpsbz_btn", "Keepsmash", "The Second"),
        ("iPhone_btn", "On your", "iPhone"),
        ("android_btn", "On your", "Android"),
    ],
)

campaign_map("MapKPS2BZ", [[CASTLES_PER_PROVINCE]] * 5, with_authors=True)
achievements("AchievementsKPS2BZ", "AchievementItem", "AchievementPopup")
studio_logo("BriskoLogoKPS2BZ")

with clip("PreloaderKPS2BZ") as loading:
    loading.add(
        [
            timbered_wall(),
            logo("Keepsmash 2", 400, 96, 64),
            ribbon(400, 128, 150, 30, DUSK, "Bonanzo"),
            panel(240, 166, 320, 270, frame=10, wood=EBONY),
            trebuchet(410, 400, 0.85),
        ],
        box=(WIDTH, HEIGHT),
        resolution=1.5,
    )
    loading.clip("ad_mc", 250, 176)
    bar = loading.clip("bar_mc", 250, 452)
    bar.add(rect(-3, -3, 306, 20, "#2c1820", 5, stroke=GOLD, stroke_width=1.6))
    bar.add(rect(0, 0, 300, 14, lit(GOLD, 90), 3)).each(1, 100, lambda t: {"scaleX": max(t, 0.001)})
    bar.stop(1)
    add_button(loading, "play_btn", "Play", 400, 504, icon="play")
    add_button(loading, "zento_btn", "Arcade", 720, 514, 100, DUSK, height=30)
    loading.text("version_txt", "", 14, 520, 240, size=13, color=CREAM)
