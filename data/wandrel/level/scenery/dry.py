"""Hot places: the desert, the badlands, and the volcano from afar and from within."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

LAVA, EMBER, ASH, OCHRE = "#f5622a", "#ffb43c", "#5e5058", "#cf9450"


def dune(land, colour):
    # The shade of the dune behind, cut to one tile's width so that its two copies meet rather than overlap.
    shade = clipped(rect(0, -WIDTH, WIDTH, WIDTH + 80), path(land.outline(80), "#b8784c", fill_opacity=0.16))
    return [land.filled(colour, dark(colour, 0.06)), land.marked(group(shade, x=46, y=9), group(shade, x=46 - WIDTH, y=9))]


def desert():
    haze = "#f8e8c8"
    bank = Land(14, 11, 2, (2, 3, 5))
    far = Land(104, 26, 7, (2, 3, 5))
    near = Land(50, 22, 3, (2, 3, 4))
    horizon = Land(150, 24, 5, (2, 3, 5))
    paint(
        "desert",
        640,
        [
            bank.filled("#f0cf88"),
            pillar(330, 0, 52, colour=OCHRE),
            pillar(940, 0, 60, colour=OCHRE),
            palm(1180, 0, 80),
            FLAT.grove(7, boulder, 16, 34, colours=("#d8b078",)),
            FLAT.grove(12, tuft, 8, 15, colours=("#b8a858",)),
        ],
        [
            hazed(
                haze,
                0.24,
                [
                    far.put(x, obelisk, size, colour=OCHRE)
                    for x, size in ((100, 60), (260, 80), (430, 110), (600, 64), (780, 96), (1010, 74), (1330, 70))
                ],
                dune(far, "#efc880"),
            ),
            hazed(
                haze,
                0.12,
                dune(near, "#f2cf88"),
                ellipse(1090, -22, 120, 15, "#7fb860"),
                ellipse(1090, -22, 100, 10, "#5fc0d8"),
                [
                    palm(x, -26, size, lean=lean)
                    for x, size, lean in ((985, 130, -12), (1020, 96, 10), (1170, 145, 16), (1205, 100, 24))
                ],
                near.put(150, palm, 110),
            ),
        ],
        [
            hazed(
                "#f0e4dc",
                0.48,
                [
                    pyramid(x, -120, size)
                    for x, size in ((1200, 110), (1060, 150), (90, 120), (300, 180), (520, 100), (720, 140), (860, 170))
                ],
                dune(horizon, "#e8bc78"),
            ),
            birds(520, -350, "#9a8078"),
        ],
        sky=("#62a8d8", "#fbe9c0"),
    )


def badland():
    haze = "#f0d0b8"
    bank = Land(12, 9, 6, (2, 3, 7))
    far = Land(88, 14, 2)
    near = Land(44, 16, 12)
    plain = Land(140, 10, 1)
    buttes = [
        mesa(x, -110, size, breadth=breadth)
        for x, size, breadth in (
            (170, 300, 76),
            (360, 150, 40),
            (520, 220, 30),
            (700, 180, 50),
            (900, 390, 58),
            (1070, 140, 34),
            (1230, 240, 24),
        )
    ]
    paint(
        "badland",
        560,
        [
            bank.filled("#d4925c"),
            FLAT.grove(6, cactus, 46, 84),
            FLAT.grove(9, boulder, 18, 44, colours=("#b8704c",)),
            FLAT.grove(18, tuft, 8, 15, colours=("#a89850",)),
        ],
        [
            hazed(
                haze,
                0.32,
                far.grove(12, spire, 90, 180, colours=("#c87850",)),
                far.filled("#d89860"),
            ),
            hazed(
                haze,
                0.14,
                near.filled("#d4905a"),
                near.grove(8, cactus, 40, 80, depth=20),
                near.grove(4, dead_tree, 80, 120),
                near.grove(10, boulder, 24, 50, depth=26, colours=("#b8704c",)),
            ),
        ],
        [hazed("#dcd0dc", 0.62, seamless(buttes), plain.filled("#d08858")), birds(560, -430, "#8a6a68")],
        sky=("#7fa8cc", "#f8d8b0"),
    )


def cinders(seed, *things):
    bank = Land(13, 10, seed, (3, 5, 11))
    return [
        bank.grove(8, spire, 28, 52, seed, colours=(ASH,)),
        bank.filled("#6a5a60"),
        things,
        FLAT.grove(10, boulder, 16, 38, seed, colours=("#54464e",)),
    ]


def burning_mountain():
    haze = "#c8a09c"
    far = Land(124, 26, 8, (2, 3, 7, 13))
    near = Land(40, 16, 2, (2, 5, 9))
    range_ = Land(170, 36, 4, (2, 5, 9))
    paint(
        "volcano",
        640,
        cinders(3, dead_tree(440, 0, 64, "#3c3038"), dead_tree(1000, 0, 48, "#3c3038")),
        [
            hazed(
                haze,
                0.36,
                far.grove(12, spire, 60, 150, colours=(ASH,), clear=[(480, 800)]),
                far.grove(9, dead_tree, 50, 80),
                far.filled("#66545c"),
            ),
            rect(0, -104, WIDTH, 34, fade(EMBER, 0, 0.55)),
            water(72, LAVA, EMBER, "#fff0a0"),
            hazed(haze, 0.16, near.grove(6, dead_tree, 90, 140, colours=("#3c3038",)), near.filled("#5e4e56")),
            motes(34, 280, EMBER),
        ],
        [
            # A chain of smoking cones, so that a wide view shows a range rather than one mountain over and over.
            hazed(
                haze,
                0.55,
                [volcano(x, -110, size) for x, size in ((140, 150), (660, 110), (1040, 100), (1230, 130))],
            ),
            hazed(haze, 0.3, [volcano(x, -100, size) for x, size in ((480, 190), (840, 230))]),
            hazed(haze, 0.52, range_.filled("#6c5660")),
        ],
        sky=("#8a6880", "#f5b078"),
    )


def crater():
    haze, near = "#b8848c", Land(30, 14, 9, (3, 5, 9))
    walls = [
        mountain(x, -40, width, height, "#7c6070", "#e89060", None, x)
        for x, width, height in ((60, 560, 400), (430, 520, 450), (820, 560, 380), (1130, 480, 460))
    ]
    cliffs = [
        mesa(x, -50, size, colour="#62505c", breadth=breadth)
        for x, size, breadth in (
            (150, 150, 60),
            (420, 210, 44),
            (570, 90, 40),
            (720, 120, 110),
            (1010, 180, 70),
            (1250, 100, 50),
        )
    ]
    paint(
        "volcano2",
        720,
        cinders(7, basalt(300, 1, 60), basalt(1040, 1, 46), crystals(720, 3, 40, colour="#ff7a4a")),
        [
            hazed(haze, 0.28, cliffs),
            rect(0, -110, WIDTH, 48, fade(EMBER, 0, 0.55)),
            water(64, LAVA, EMBER, "#fff0a0", 3),
            hazed(haze, 0.14, near.grove(8, basalt, 60, 125), near.filled("#5a4a54")),
            motes(44, 340, EMBER, 2),
        ],
        [hazed(haze, 0.4, seamless(walls), Land(70, 10, 1).filled("#e89060"))],
        sky=("#6a4868", "#f09060"),
    )


desert()
badland()
burning_mountain()
crater()
