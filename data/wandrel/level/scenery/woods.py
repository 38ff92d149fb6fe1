"""Places among trees: the greenwood, the autumn wood, the jungle and the swamp."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *


def undergrowth(colour, seed, *things):
    bank = Land(14, 8, seed, (2, 3, 7))
    return [
        bank.grove(14, bush, 44, 84, seed, colours=(colour, dark(colour, 0.1))),
        bank.filled(colour),
        things,
        FLAT.grove(60, tuft, 7, 14, seed, colours=(colour, light(colour, 0.15))),
    ]


@standing
def stump(dice, colour="#8a6444"):
    return [
        shaded(
            "M-70 0Q-42 -14 -42 -86H42Q42 -14 72 0Z",
            colour,
            line("M-20 -70V-14M8 -60V-6", dark(colour), 4),
            shade_from=24,
        ),
        ellipse(0, -86, 42, 12, "#dcb880"),
        ellipse(0, -86, 22, 5, stroke=colour, stroke_width=2),
    ]


def greenwood():
    haze = "#c4e4cc"
    far = Land(92, 22, 2)
    near = Land(42, 14, 6)
    hills = Land(210, 40, 4)
    ridge = Land(320, 56, 9, (2, 3, 5))
    paint(
        "forest",
        700,
        undergrowth(
            "#58a048",
            2,
            FLAT.grove(10, fern, 28, 46),
            stump(380, 1, 30),
            stump(1120, 1, 24),
            FLAT.grove(9, toadstool, 10, 20),
        ),
        [
            hazed(haze, 0.46, far.grove(16, pine, 150, 240), far.grove(11, tree, 130, 190), far.filled("#58a058")),
            hazed(
                haze,
                0.26,
                # A wood of giants, each of its own height, so that a wide view shows no one tree twice.
                seamless(
                    [near.put(x, giant_tree, size, 10) for x, size in ((130, 270), (460, 320), (790, 230), (1110, 300))]
                ),
                near.filled("#62a850"),
                near.grove(14, bush, 50, 90, depth=16),
            ),
            motes(26, 200, "#fff6a8"),
        ],
        [
            hazed(haze, 0.74, ridge.grove(80, pine, 40, 66), ridge.filled("#3f8878")),
            hazed(
                haze,
                0.6,
                hills.grove(60, pine, 60, 100, depth=30),
                hills.filled("#3f8860"),
                hills.grove(40, pine, 60, 90, 1, 80),
            ),
            birds(300, -470),
        ],
    )


def autumn_wood():
    haze = "#f2dfc4"
    far = Land(120, 28, 13)
    near = Land(48, 16, 3)
    hills = Land(200, 34, 6)
    leaves = ("#e8a23c", "#d8642e", "#f0c445", "#bc4a34")
    paint(
        "forest2",
        620,
        undergrowth(
            "#cf8a38",
            5,
            stump(700, 1, 28),
            fence(180, 0, 24, posts=4),
            FLAT.grove(12, toadstool, 10, 22, colours=("#d8544c", "#b8844c")),
            boulder(1080, 1, 40),
        ),
        [
            hazed(
                haze,
                0.54,
                far.grove(20, tree, 90, 150, colours=leaves, clear=[(520, 720)]),
                [
                    far.put(x, cottage, size, 8)
                    for x, size in ((100, 50), (340, 44), (655, 80), (880, 48), (1060, 56), (1290, 46))
                ],
                far.filled("#c8984c"),
                far.grove(9, pine, 90, 130, depth=30, clear=[(500, 740)]),
            ),
            hazed(
                haze,
                0.36,
                near.grove(13, birch, 170, 290, colours=leaves, clear=[(500, 740)]),
                near.filled("#d49a44"),
                near.grove(12, bush, 40, 70, depth=20, colours=leaves),
            ),
        ],
        [
            seamless(
                [
                    mountain(x, -110, width, height, "#b09cb8", haze, seed=x)
                    for x, width, height in ((260, 700, 330), (1000, 820, 390))
                ]
            ),
            hazed(haze, 0.62, hills.grove(70, tree, 40, 64, colours=leaves), hills.filled("#c88848")),
            birds(560, -420),
        ],
        sky=("#7fb0d8", "#f8e4c0"),
    )


def jungle():
    haze = "#bfe6d4"
    far = Land(96, 20, 5)
    near = Land(40, 14, 9)
    canopy = Land(175, 26, 3)
    greens = ("#3f9c50", "#2f8c5c", "#68b044")
    vines = [
        line(f"M{x} -270q{sway} 70 0 {drop}", "#3f8848", 2.6)
        for x, sway, drop in (
            (120, 12, 150),
            (150, -8, 110),
            (290, 10, 170),
            (1090, -10, 160),
            (1230, 12, 120),
            (1262, -6, 175),
        )
    ]
    karsts = [
        mesa(x, -120, size, colour="#8aa498", breadth=breadth, cap="#4f9c60")
        for x, size, breadth in (
            (140, 300, 44),
            (300, 200, 36),
            (430, 370, 56),
            (700, 230, 60),
            (980, 330, 100),
            (1290, 250, 40),
        )
    ]
    paint(
        "jungle",
        680,
        undergrowth(
            "#3f9c50",
            8,
            FLAT.grove(15, fern, 40, 76, colours=greens),
            FLAT.grove(14, flower, 18, 28, colours=("#f5584c", "#ffb43c", "#f078c8")),
        ),
        [
            hazed(
                haze,
                0.42,
                far.grove(24, palm, 110, 190),
                far.grove(24, bush, 90, 150, colours=greens),
                far.filled("#3f9c58"),
            ),
            hazed(
                haze,
                0.22,
                vines,
                seamless(
                    [
                        near.put(x, giant_tree, size, 10, colour=greens[1])
                        for x, size in ((205, 330), (560, 220), (870, 280), (1175, 250))
                    ]
                ),
                near.grove(7, palm, 130, 200),
                near.filled("#48a050"),
                near.grove(16, fern, 50, 84, depth=16, colours=greens),
            ),
        ],
        [
            hazed(
                haze,
                0.62,
                seamless(karsts),
                canopy.grove(46, bush, 70, 120, colours=greens),
                canopy.filled("#3f9060"),
            ),
            birds(640, -440, "#e86a5c"),
        ],
    )


def swamp():
    haze = "#c2d2b8"
    far = Land(104, 10, 4)
    near = Land(16, 16, 2, (3, 4, 7))
    hills = Land(200, 40, 8)
    pads = [ellipse(x, -26 - x * 7 % 44, 11, 3, "#7fb058") for x in range(40, WIDTH - 20, 67)]
    paint(
        "swamp",
        760,
        undergrowth(
            "#74883c",
            3,
            FLAT.grove(16, reeds, 40, 74),
            dead_tree(860, 0, 76),
            FLAT.grove(8, toadstool, 10, 20, colours=("#b890c8", "#d8c060")),
        ),
        [
            hazed(haze, 0.48, far.grove(11, willow, 110, 170), far.grove(7, dead_tree, 90, 140), far.filled("#68845c")),
            water(88, "#9cb8a0", "#5f8c74", "#e0f0d0"),
            pads,
            hazed(
                haze,
                0.22,
                # A village on stilts along the water, rather than one hut that a wide view shows again.
                [
                    stilt_hut(x, y, size, flip=flip)
                    for x, y, size, flip in (
                        (40, -60, 90, False),
                        (330, -58, 110, True),
                        (620, -64, 84, False),
                        (760, -52, 150, False),
                        (905, -66, 96, True),
                        (1080, -56, 104, False),
                    )
                ],
                seamless([willow(x, -28, size) for x, size in ((190, 330), (490, 230), (1210, 300))]),
                near.filled("#6c8444"),
                near.grove(18, reeds, 30, 52),
            ),
            mist(70, "#e4eedc", 0.35),
            motes(30, 190, "#dcff8a"),
        ],
        [
            hazed(
                haze,
                0.7,
                hills.grove(26, dead_tree, 50, 100),
                hills.grove(22, willow, 50, 80),
                hills.filled("#4c7468", "#90b098"),
            ),
            birds(900, -400),
        ],
        sky=("#7fa0a8", "#d8e4c4"),
    )


greenwood()
autumn_wood()
jungle()
swamp()
