"""The three grasslands: mill country, the harvest, and the river downs."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

HAZE = "#cfe4e4"
LEAF = ("#5b9a4c", "#6aa84e", "#4f9050")
BLOSSOM = ("#fff6d8", "#ffd95e", "#f5a0b8")


def verge(colour, seed, *things, flowers=BLOSSOM):
    bank = Land(15, 9, seed, (2, 3, 7))
    return [
        bank.grove(9, bush, 40, 72, seed, colours=[mix(leaf, colour, 0.4) for leaf in LEAF]),
        bank.filled(light(colour, 0.12), colour),
        things,
        FLAT.grove(70, tuft, 6, 13, seed, colours=(colour, dark(colour, 0.12))),
        FLAT.grove(44, flower, 10, 17, seed, colours=flowers),
    ]


def mill_country():
    # Mill country: a mill on every rise, none of them the mill.
    mills = ((80, 48), (300, 62), (470, 104), (760, 52), (960, 76), (1200, 56))
    far = Land(128, 36, 3)
    near = Land(66, 24, 8)
    foothills = Land(178, 30, 5)
    peaks = [
        mountain(x, -90, width, height, "#8ea6cc", HAZE, snow, x)
        for x, width, height, snow in (
            (520, 520, 270, None),
            (1260, 560, 290, None),
            (210, 640, 350, "#f7f9fc"),
            (900, 760, 395, "#f7f9fc"),
        )
    ]
    paint(
        "grassland",
        470,
        verge("#7ab84a", 1, fence(150, 0, 26), fence(900, 0, 26, posts=4), boulder(620, 1, 34), boulder(1290, 1, 24)),
        [
            hazed(
                HAZE,
                0.36,
                far.grove(34, pine, 34, 58, clear=[(330, 620), (940, 1100)]),
                [far.put(x, windmill, size) for x, size in mills],
                far.filled("#84bc5c", "#a8cf78"),
                far.grove(9, cottage, 30, 44, 3, 12, clear=[(x - size * 0.4, x + size * 0.4) for x, size in mills]),
                far.grove(12, tree, 28, 42, depth=40),
            ),
            hazed(
                HAZE,
                0.17,
                near.filled("#7cb850", "#98c868"),
                near.grove(10, sheep, 11, 14, depth=30),
                near.grove(9, tree, 70, 118, depth=14, colours=LEAF, clear=[(380, 560)]),
            ),
        ],
        [
            hazed(HAZE, 0.22, seamless(peaks)),
            hazed(HAZE, 0.6, foothills.grove(90, pine, 18, 30), foothills.filled("#6fa878")),
            birds(600, -400),
        ],
    )


def harvest():
    far = Land(150, 30, 12)
    near = Land(70, 20, 4)
    downs = Land(215, 42, 9)
    horizon = Land(290, 50, 2, (2, 3, 5))
    crops = ("#e8c858", "#a8c45c", "#d8a848", "#c4cc68", "#b890c8")
    fields = [
        clipped(
            Land(level, 30, seed).outline(BOTTOM),
            [
                path(
                    f"M{x} -230h280q-30 130 -200 250h-280q170 -120 200 -250Z",
                    crops[(x // 280 + 2 * row) % 5],
                    stroke="#7fa858",
                    stroke_width=3,
                )
                for x in range(row * 90 - 280, WIDTH + 280, 280)
            ],
            line(Land(level, 30, seed).outline(60), "#7fa858", 6),
        )
        for row, (level, seed) in enumerate(((150, 12), (116, 1), (84, 6)))
    ]
    furrows = [group(line(near.outline(60), "#c89c3c", 1.4, stroke_opacity=0.6), y=drop) for drop in range(9, 80, 9)]
    paint(
        "grassland2",
        700,
        verge(
            "#b3b548",
            6,
            scarecrow(420, 0, 68),
            haystack(980, 1, 52),
            haystack(1030, 1, 36),
            fence(40, 0, 24, posts=7),
            flowers=("#e8483c", "#6f94e8"),
        ),
        [
            hazed(
                "#f0e8c8",
                0.34,
                far.grove(4, barn, 44, 62, 6, 8),
                far.grove(7, cottage, 36, 50, 6, 6),
                far.grove(26, poplar, 50, 84),
                far.filled(crops[0]),
                far.marked(fields),
            ),
            hazed(
                "#f0e8c8",
                0.14,
                near.filled("#ecc85a", "#e0b850"),
                clipped(rect(0, -200, WIDTH, 216, WHITE), furrows),
                near.grove(11, haystack, 26, 42, depth=30),
                near.grove(3, tree, 100, 130, colours=("#8aa844",)),
            ),
        ],
        [
            hazed(HAZE, 0.72, horizon.grove(7, windmill, 40, 58, 2, 6), horizon.filled("#6f98a8")),
            hazed(
                HAZE,
                0.55,
                downs.grove(50, tree, 18, 28),
                downs.grove(12, cottage, 16, 24, 9, 20),
                downs.filled("#98b860"),
            ),
            birds(1120, -410),
        ],
    )


def river_downs():
    far = Land(135, 28, 21)
    near = Land(34, 16, 7)
    moor = Land(205, 26, 14)
    crags = [
        mesa(x, -150, size, colour="#9aa4ac", breadth=breadth, cap="#78b068")
        for x, size, breadth in (
            (40, 150, 70),
            (230, 220, 110),
            (520, 130, 60),
            (820, 290, 90),
            (1000, 140, 50),
            (1180, 180, 120),
        )
    ]
    paint(
        "grassland3",
        760,
        verge(
            "#6fae3f",
            11,
            boulder(300, 1, 46),
            boulder(338, 1, 26),
            reeds(700, 0, 44),
            reeds(730, 0, 34),
            boulder(1100, 1, 38),
            flowers=("#b890e8", "#fff6d8"),
        ),
        [
            hazed(
                HAZE,
                0.34,
                far.grove(26, tree, 40, 64, colours=(*LEAF, "#f0b4c8")),
                far.filled("#78b864", "#98c878"),
                far.grove(8, cottage, 26, 36, 21, 10),
                water(78, "#6fb8dc"),
            ),
            hazed(
                HAZE,
                0.15,
                near.grove(5, willow, 100, 135, colours=("#86b858",), clear=[(560, 1040)]),
                near.filled("#7cb850"),
                near.grove(12, reeds, 20, 32),
            ),
        ],
        [
            hazed(
                HAZE,
                0.58,
                seamless(crags),
                moor.grove(70, pine, 20, 34),
                moor.filled("#68a878"),
            ),
            birds(480, -420),
        ],
    )


mill_country()
harvest()
river_downs()
