"""Places that glow: the crystal cave, the toadstool forest and the floating ruins."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

GEMS = ("#62d8e0", "#c888f5", "#f58cc0")
MOSS = "#4fb8a0"


def glade(seed, *things):
    bank = Land(13, 9, seed, (2, 3, 7))
    return [
        bank.grove(9, bush, 40, 70, seed, colours=("#48a0a8", "#7880c8")),
        bank.filled(MOSS),
        things,
        FLAT.grove(50, tuft, 7, 14, seed, colours=(MOSS, light(MOSS))),
        FLAT.grove(22, flower, 12, 20, seed, colours=GEMS, stem=MOSS),
    ]


# Where the cave's pit props stand along a tile, and how broad and high each is.
MINE_FRAMES = ((70, 66, 80), (300, 86, 100), (540, 72, 86), (760, 80, 96), (1000, 62, 76), (1240, 92, 106))


def mine_frame(x, breadth, height):
    """A pit prop: two posts under a beam, braced, with a lamp hung in it."""
    half = breadth / 2
    brace = height - 24
    return landmark(
        line(
            f"M{x - half} 0V-{height}M{x + half} 0V-{height}M{x - half - 12} -{height + 2}H{x + half + 12}"
            f"M{x - half} -{brace}l22 -24M{x + half} -{brace}l-22 -24",
            "#80644c",
            8,
            stroke_linecap="butt",
        )
        + halo(x, -(height - 18), 26, LAMP, 0.8)
        + rect(x - 4, -(height - 6), 8, 14, LAMP, 2),
        kind="mine frame",
    )


def cave():
    haze = "#4c5488"
    bank = Land(14, 10, 3, (3, 5, 11))
    far = Land(116, 22, 5, (2, 5, 9))
    near = Land(34, 16, 8, (2, 5, 9))
    # Pit props shore the cave up all along it, each of its own breadth and height, so that no two read as one.
    props = [mine_frame(x, breadth, height) for x, breadth, height in MINE_FRAMES]
    paint(
        "cave",
        700,
        [
            bank.grove(10, spire, 36, 88, colours=("#7c78a0",)),
            bank.filled("#726e94"),
            props,
            FLAT.grove(7, crystals, 26, 58, colours=GEMS),
            FLAT.grove(10, toadstool, 10, 22, colours=GEMS[:1], glows=True),
        ],
        [
            hazed(haze, 0.5, far.grove(15, spire, 90, 215, colours=("#8884b0",)), far.filled("#6c6c9c")),
            hazed(haze, 0.2, far.grove(5, crystals, 50, 90, depth=14, colours=GEMS)),
            water(80, "#3f7cb0", "#58c4d4", "#c8f8ff"),
            hazed(
                haze,
                0.25,
                near.grove(8, spire, 130, 280, colours=("#7874a0",)),
                near.filled("#66628c"),
            ),
            near.put(700, crystals, 120),
            motes(30, 300, GEMS[0]),
        ],
        sky=("#262448", "#4c5488"),
    )


def toadstool_forest():
    haze = "#c8c4ec"
    far = Land(96, 22, 7)
    near = Land(42, 14, 2)
    hills = Land(200, 34, 5)
    ridge = Land(290, 50, 3, (2, 3, 5))
    paint(
        "wizardForest",
        700,
        glade(
            2,
            FLAT.grove(10, toadstool, 22, 56, colours=GEMS, glows=True),
            FLAT.grove(6, fern, 26, 42, colours=("#48a0a8",)),
        ),
        [
            hazed(
                haze,
                0.48,
                far.grove(8, willow, 170, 250, colours=("#9870d0", "#58a8c0"), bark="#584878"),
                far.grove(10, toadstool, 70, 130, colours=GEMS),
                far.filled("#5898b0"),
            ),
            hazed(
                haze,
                0.22,
                [
                    near.put(x, toadstool, size, 8, colour=colour, glows=True)
                    for x, size, colour in (
                        (200, 250, GEMS[0]),
                        (320, 140, GEMS[2]),
                        (700, 345, "#c860c0"),
                        (1080, 170, "#f5a850"),
                        (1200, 270, "#8880f0"),
                    )
                ],
                near.filled(MOSS),
            ),
            motes(46, 330, "#c8fff0"),
        ],
        [
            hazed(
                haze,
                0.74,
                ridge.grove(50, pine, 40, 70, colours=("#5858a8",)),
                ridge.filled("#5858a8"),
            ),
            hazed(haze, 0.62, hills.grove(20, giant_tree, 80, 130, colours=("#7860c0",)), hills.filled("#5870b0")),
        ],
        sky=("#7070c4", "#ecd0f0"),
    )


def floating_ruins():
    haze = "#dcd4f0"
    far = Land(108, 22, 15)
    near = Land(44, 14, 4)
    hills = Land(170, 32, 6)
    # Every isle carries a few broken columns, so that the sky is full of ruins rather than of one ruin.
    isles = [
        floating_isle(x, y, size)
        + "".join(pillar(x + size * at, y - 1, size * share) for at, share in columns)
        for x, y, size, columns in (
            (250, -420, 220, ((-0.26, 0.42), (0.02, 0.6), (0.24, 0.36))),
            (620, -500, 110, ((0, 0.5),)),
            (960, -400, 180, ((-0.2, 0.5), (0.16, 0.34))),
            (1260, -480, 90, ((0, 0.6),)),
            (60, -520, 70, ((0.1, 0.5),)),
            (790, -560, 60, ()),
        )
    ]
    paint(
        "wizardRuins",
        700,
        glade(
            6,
            FLAT.grove(6, pillar, 44, 70),
            FLAT.grove(7, boulder, 20, 38, colours=("#b8b0cc",)),
            FLAT.grove(3, crystals, 24, 40, colours=GEMS),
        ),
        [
            hazed(
                haze,
                0.42,
                far.grove(12, pillar, 40, 80, colours=("#c4bcd8",)),
                far.grove(9, poplar, 60, 100, colours=("#48a0a8",)),
                far.filled("#68b0b0"),
            ),
            hazed(
                haze,
                0.18,
                [
                    near.put(x, pillar, size, 8)
                    for x, size in ((60, 150), (470, 170), (545, 190), (860, 190), (940, 160), (1320, 140))
                ],
                near.filled(MOSS),
                [
                    floating_isle(x, y, size)
                    for x, y, size in (
                        (150, -280, 36),
                        (520, -290, 44),
                        (700, -325, 30),
                        (880, -305, 56),
                        (1100, -285, 40),
                        (1260, -318, 32),
                    )
                ],
            ),
            motes(34, 300, "#b8f0ff", 4),
        ],
        [
            hazed(
                haze,
                0.55,
                isles,
                hills.grove(16, pillar, 40, 70),
                hills.filled("#7890c0"),
            )
        ],
        sky=("#7880cc", "#f4d8ec"),
    )


cave()
toadstool_forest()
floating_ruins()
