"""By the sea: the chalk cliffs, the lagoon and the pirates' harbour."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

HAZE = "#d4ecf0"
SAND = "#f6e2a8"


@standing
def starfish(dice, colour="#f08060"):
    return group(
        path(star_points(0, 0, 52, 22), colour, stroke=colour, stroke_width=10), y=-40, rotate=dice.uniform(-20, 20)
    )


@standing
def rowing_boat(dice):
    return shaded(
        "M-170 -100Q0 -64 170 -92Q150 -10 110 4H-100Q-150 -14 -170 -100Z",
        "#6f9cc0",
        line("M-170 -92Q0 -56 170 -84", PLASTER, 16),
        line("M-150 -44Q0 -18 150 -40", dark("#6f9cc0"), 3),
        shade_from=36,
    )


@standing
def cargo(dice):
    return [
        rect(-90, -62, 62, 62, sidelit("#b08c60")),
        line("M-86 -58H-32V-4H-86ZM-86 -4L-32 -58", TIMBER, 5),
        [
            group(
                path("M-22 0Q-32 -27 -22 -54H22Q32 -27 22 0Z", sidelit("#a87c50")),
                line("M-25 -12H25M-25 -42H25", IRON, 4),
                x=x,
                y=y,
            )
            for x, y in ((6, 0), (60, 0), (33, -48))
        ],
    ]


def surf(land):
    return [group(path(land.outline(BOTTOM + 6), WHITE, fill_opacity=0.75), y=-5), land.filled(SAND, "#ecd090")]


def isle(x, y, width, height, colour):
    return path(
        f"M{x - width / 2} {y}Q{x - width * 0.1} {y - height * 2} {x + width / 2} {y}Z",
        linear(colour, dark(colour, 0.12)),
    )


def beach(seed, *things):
    return [
        Land(10, 8, seed, (2, 3, 5)).filled(SAND),
        things,
        FLAT.grove(6, starfish, 9, 14, seed, colours=("#f08060", "#e8a0c0")),
        FLAT.grove(16, tuft, 12, 22, seed, colours=("#a8b868",)),
    ]


def chalk_cliffs():
    paint(
        "seaside",
        430,
        beach(4, rowing_boat(620, 0, 26), fence(1000, 0, 22, posts=6), boulder(240, 1, 44), boulder(275, 1, 24)),
        [
            water(92, "#48acd4"),
            hazed(
                HAZE,
                0.24,
                # A broken line of low chalk headlands and needles, none of them the same: no one stands out to be
                # known again where the strip comes round.
                [
                    mesa(x, -66, height, colour="#eee8dc", breadth=breadth, cap="#7cb858")
                    for x, height, breadth in (
                        (120, 44, 90),
                        (330, 30, 60),
                        (470, 52, 150),
                        (820, 36, 110),
                        (1000, 26, 50),
                        (1250, 40, 120),
                    )
                ],
                [
                    spire(x, -70, size, colour="#eee8dc")
                    for x, size in ((40, 30), (235, 38), (640, 46), (720, 30), (1100, 40), (1150, 24), (1360, 34))
                ],
            ),
            surf(Land(30, 9, 3, (3, 5, 8))),
            birds(780, -210, WHITE),
        ],
        [
            hazed(
                HAZE,
                0.55,
                isle(900, -148, 420, 54, "#68a080"),
                isle(150, -148, 240, 30, "#68a080"),
            ),
            water(150, "#6cb4dc", "#48acd4", seed=2),
            # Far sails dot the whole bay, so that none is the one ship that a wide view shows again.
            hazed(
                HAZE,
                0.4,
                [
                    ship(x, y, size)
                    for x, y, size in (
                        (90, -141, 22),
                        (330, -145, 18),
                        (620, -140, 40),
                        (840, -146, 16),
                        (1020, -142, 26),
                        (1280, -144, 30),
                    )
                ],
            ),
            birds(1100, -300),
        ],
    )


def lagoon():
    shore = Land(28, 12, 8, (2, 3, 5))
    paint(
        "lagoon",
        760,
        beach(
            9,
            palm(180, 0, 68),
            palm(1240, 0, 62, lean=-16),
            FLAT.grove(6, fern, 26, 42),
            FLAT.grove(5, crystals, 12, 20, colours=("#f890a0",)),
        ),
        [
            water(108, "#38bcd0", "#a0f0dc", seed=5),
            hazed(
                HAZE,
                0.22,
                isle(330, -86, 330, 20, SAND),
                [palm(x, -98, size, lean=lean) for x, size, lean in ((270, 110, -18), (320, 140, 6), (380, 100, 22))],
                boulder(1085, -66, 70),
                boulder(1140, -70, 36),
                boulder(1180, -68, 50),
                line("M480 -94H960", TIMBER, 3),
                [
                    stilt_hut(x, -62, size, roof="#e0c070")
                    for x, size in ((490, 80), (575, 98), (660, 92), (780, 112), (870, 76), (950, 90))
                ],
            ),
            surf(shore),
            hazed(
                HAZE,
                0.1,
                [
                    shore.put(x, palm, size, 12, lean=lean)
                    for x, size, lean in ((90, 230, 20), (520, 180, -20), (1290, 210, -14))
                ],
            ),
        ],
        [
            hazed(
                HAZE,
                0.52,
                # A range of green peaks, none of them the same height.
                [
                    mountain(x, -150, width, height, "#58a070", None, None, seed)
                    for seed, (x, width, height) in enumerate(
                        (
                            (170, 280, 150),
                            (390, 320, 220),
                            (590, 240, 120),
                            (800, 360, 250),
                            (1020, 260, 160),
                            (1220, 300, 200),
                        )
                    )
                ],
            ),
            water(154, "#58b4dc", "#38bcd0", seed=7),
            birds(1080, -380, "#f08078"),
        ],
    )


def harbour():
    hill = Land(150, 40, 5, (1, 2, 4))
    sea = 96

    def ashore(x, y, width, **options):
        """A cottage on the hill, unless the sea in front would cover its door."""
        return y < -sea and cottage(x, y, width, **options)

    tarred = {"colours": ("#c8a878", "#b8c4b0", "#d8b898"), "roofs": ("#7a5a48", "#58707c", "#9a5844")}
    # Three berths along the quay, two ships in each: not one fleet that a wide view shows again.
    berths = ((60, 330), (540, 900), (1060, 1330))
    quay = [(0, 60), (330, 540), (900, 1060), (1330, WIDTH)]
    piles = [
        rect(x, -52, 7, 70, dark(TIMBER, 0.15))
        for x in range(14, WIDTH, 50)
        if not any(left - 10 < x < right for left, right in berths)
    ]
    bollards = [
        rect(x - 5, -26, 10, 28, sidelit(TIMBER), 3) + line(f"M{x} -20q35 16 70 0", ROPE, 2)
        for x in range(35, WIDTH - 70, 70)
        if x % 490 < 250
    ]
    paint(
        "pirateTown",
        720,
        [bollards, cargo(370, 0, 46), cargo(880, 0, 38), lamp_post(790, 0, 70), lamp_post(1330, 0, 70)],
        [
            water(84, "#3f9cbc", "#68c4c8", seed=4),
            hazed(
                HAZE,
                0.48,
                # A harbour of ships, none the same.
                [
                    ship(x, -48, size, sails=sails, flag=flag)
                    for x, size, sails, flag in (
                        (140, 130, "#e8dcc0", RED),
                        (255, 105, "#d8c8b0", BLUE),
                        (640, 150, "#f0e4cc", RED),
                        (800, 185, "#4c4658", INK),
                        (1140, 160, "#e8dcc0", GOLD),
                        (1260, 115, "#4c4658", INK),
                    )
                ],
                Land(54, 0, 0).grove(
                    30, townhouse, 110, 175, clear=[(left - 40, right + 40) for left, right in berths], **tarred
                ),
                piles,
                [rect(left, -56, right - left, 8, TIMBER) for left, right in quay],
                palm(490, -56, 150),
                palm(950, -56, 130, lean=-14),
                bunting(90, 330, -150, (INK, RED, PLASTER)),
            ),
        ],
        [
            hazed(
                HAZE,
                0.64,
                hill.grove(24, palm, 44, 70),
                hill.filled("#68a468"),
                hill.grove(30, ashore, 26, 38, depth=50),
            ),
            water(sea, "#6cb8d4", "#3f9cbc"),
            birds(620, -400, WHITE),
        ],
    )


chalk_cliffs()
lagoon()
harbour()
