"""Decorations that stand about: furniture, stores, ships' gear and the treasure chest."""

import random

from kit import *

from ...prototypes._catalogue import KINDS
from ...prototypes._looks import BLOCK_ATLAS
from .._assets import Assets
from ._containers import barrel, barrel_end, crate
from ._pieces import add_block, board, corners, filled, hoop, wheel

ASSETS = Assets(BLOCK_ATLAS)

LINEN = "#f4ecd8"
BRIGHTS = (RED, BLUE, GREEN, PURPLE, ORANGE, "#2fa3a0", GOLD)
CHEST_FRAMES = 15


def table(width, height, top, leg, colour=WOOD):
    return [
        board(5, top - 1, width - 10, 5, dark(colour, 0.2)),
        [board(x, top - 2, leg, height - top + 2, colour) for x in (3, width - 3 - leg)],
        slab(0, 0, width, top, colour=light(colour, 0.1), nails=False),
    ]


def shelves(fill_row):
    rows = [[fill_row(random.Random(base), base), board(3, base, 54, 4)] for base in (26, 50)] + [
        fill_row(random.Random(1), 74)
    ]
    return bevelled(
        box_points(0, 0, 60, 80),
        planks(0, 0, 60, 80, dark(DARK_WOOD, 0.4), board=12, nails=False),
        rows,
        [board(x, 0, 5, 80) for x in (0, 55)],
        [board(0, y, 60, 6.5, light(WOOD, 0.1)) for y in (0, 73.5)],
    )


def books(dice, base):
    x = 5
    while x < 46:
        width, height = dice.uniform(4, 6.5), dice.uniform(12, 18)
        yield rect(x, base - height, width, height, lit(dice.choice(BRIGHTS), 0), 0.6, ink=0.7) + line(
            f"M{x + 1:.1f} {base - height + 3:.1f}h{width - 2:.1f}m0 7h{2 - width:.1f}", light(GOLD), 0.7
        )
        x += width


def potions(dice, base):
    shapes = (
        "M-1.6 -14V-9Q-6 -7 -5 -3T0 0T5 -3T1.6 -9V-14Z",
        "M-1.6 -15V-9L-5 0H5L1.6 -9V-15Z",
        "M-1.6 -16V-12L-3.4 -10V0H3.4V-10L1.6 -12V-16Z",
    )
    for x in (12, 24, 36, 48):
        shape, colour = dice.choice(shapes), light(dice.choice(BRIGHTS), 0.15)
        yield group(
            halo(0, -5, 9, colour, 0.6),
            rect(-1.2, -17.5, 2.4, 4, ROPE, ink=0.5),
            solid(shape, "#dff3f7", rect(-6, -7, 12, 8, colour), ink=0.7),
            x=x,
            y=base,
        )


def boat():
    hull = "M0 0H20Q26 14 38 16H142Q154 14 160 0H180Q170 30 150 44H30Q10 30 0 0Z"
    shields = [
        ball(x, 27, 7, colour, circle(x, 27, 2, STEEL, ink=0.6), ink=1)
        for x, colour in zip(range(50, 140, 20), (RED, GOLD, BLUE, GOLD, RED))
    ]
    return bevelled(
        hull,
        planks(0, 0, 180, 44, board=7.4, nails=False),
        line("M20 0Q26 14 38 16H142Q154 14 160 0", INK, 10),
        line("M20 0Q26 14 38 16H142Q154 14 160 0", RED, 8),
        shields,
    )


def sail():
    canvas = "M47 3H53Q84 56 100 106Q50 98 0 106Q16 56 47 3Z"
    stripes = [path([(50, -6), (x, 110), (x + 14.3, 110)], RED) for x in (14.3, 42.9, 71.5)]
    return [
        board(46, 0, 8, 134, DARK_WOOD),
        filled(
            canvas,
            LINEN,
            stripes,
            rect(0, 0, 100, 110, fade(SHADE, 0, 0.3, 0)),
            filled(disc(50, 70, 13), LINEN),
            crown(50, 70, 17),
        ),
        board(0, 102, 100, 6),
        hoop(44, 118, 12),
        slab(28, 132, 44, 8),
    ]


def cauldron():
    return [
        [board(x, 28, 6, 8, IRON, 2) for x in (8, 30)],
        filled(
            "M6 5H38Q44 10 44 17Q42 34 22 34T0 17Q0 10 6 5Z",
            dark(IRON, 0.2),
            line("M6 15Q5 23 11 27", WHITE, 1.4, stroke_opacity=0.4),
        ),
        board(3, 2.5, 38, 6, IRON, 3),
        path(
            "M7 4Q8 0 12 1.6Q17 -1 22 1.4Q28 -1 32 1.6Q37 0 37 4V6H31V13Q29 16 27 13V6H15V9Q13.5 11 12 9V6H7Z",
            lit("#8fe050"),
            ink=0.7,
        ),
    ]


def chest(opening):
    """The lid swings back, so that it stays within the body's box and shows its lining."""
    lid_height = 14 - 6 * opening
    coins = [
        circle(x, 15 - (5 - abs(x - 22) / 6) * opening, 3.2, lit(GOLD), ink=0.6) for x in (8, 36, 13, 31, 18, 26, 22)
    ]
    straps = [board(x, -2, 5, 38, GOLD) for x in (6, 33)]
    lid = bevelled("M0 15V9Q0 0 8 0H36Q44 0 44 9V15Z", planks(0, 0, 44, 15, "#a8482f", board=5, nails=False), straps)
    return [
        filled("M2 16V7Q2 1 8 1H36Q42 1 42 7V16Z", "#5a1f2c"),
        halo(22, 12, 20, "#fff2a8", opening, 12),
        coins,
        group(lid, scale=(1, lid_height / 14 * (1 - 0.45 * opening))),
        bevelled(
            box_points(0, 14, 44, 20),
            planks(0, 14, 44, 20, "#a8482f", board=7, nails=False),
            straps,
            board(0, 14, 44, 4, GOLD),
        ),
        filled(
            rounded_box(17.5, 14, 9, 11, 2), light(GOLD), circle(22, 18.6, 1.3, INK), line("M22 19v3", INK, 1), ink=0.9
        ),
        opening > 0.3 and [sparkle(x, y, 4.5 * opening) for x, y in ((11, 7), (32, 6))],
    ]


PICTURES = {
    "crate_20x20": crate(20),
    "crate_40x40": crate(40),
    "barrel_side": barrel(),
    "barrel_top": barrel_end(),
    "broom": [board(6, 0, 4, 42, DARK_WOOD, 2), piece(corners("broom", 1), thatch, ink=1), board(3.6, 39, 8.8, 4, RED)],
    "bucket": bevelled(
        corners("bucket"),
        group(planks(0, 0, 18, 20, board=4.4, nails=False), rotate=90, x=20),
        hoop(0, 1.6, 20, height=3),
        hoop(0, 12.6, 20, height=3),
        ink=1.1,
    ),
    "table": table(60, 30, 7, 6),
    "chair": [
        board(3, 33, 16, 3, DARK_WOOD),
        board(17, 24, 5, 18),
        board(0, 0, 5, 42, r=2),
        board(3, 23, 19, 4.6),
        filled(rounded_box(4, 19.6, 17, 4.6, 2.2), RED, ink=0.9),
        filled(rounded_box(3.6, 4, 4, 14, 2), RED, ink=0.9),
    ],
    "dresser": [
        slab(1, 2, 38, 38, colour=DARK_WOOD, nails=False),
        board(0, 0, 40, 5),
        [
            board(5, y, 30, 9, light(WOOD, 0.1))
            + "".join(circle(x, y + 4.5, 1.5, lit(GOLD), ink=0.6) for x in (13, 27))
            for y in (6.5, 16.8, 27.1)
        ],
    ],
    "bed": [
        filled(rounded_box(5, 14, 61, 10, 3), LINEN),
        filled(rounded_box(7, 9, 16, 8, 4), WHITE),
        board(5, 22, 61, 6, DARK_WOOD),
        filled(
            "M23 13Q44 10 65 13V25Q44 27 23 25Z",
            RED,
            rect(23, 9, 5, 20, LINEN),
            [path(star_points(x, 19, 3, 1.6, 4), GOLD) for x in (36, 46, 56)],
        ),
        board(0, 0, 7, 34, r=3),
        board(64, 8, 6, 26, r=2.6),
    ],
    "lantern": [
        filled("M2 9H14L13.4 23H2.6Z", "#ffe9a0", halo(8, 16, 8, WHITE), flame(8, 21, 10), ink=1.3),
        filled("M8 0L16 8V10H0V8Z", IRON),
        board(1, 22, 14, 4, IRON),
    ],
    "wood_wheel": group(wheel(30, WOOD), x=30, y=30),
    "iron_wheel": group(wheel(30, light(IRON, 0.2), 6), x=30, y=30),
    "anchor": [
        circle(22, 5.6, 3.9, stroke=INK, stroke_width=3.4),
        circle(22, 5.6, 3.9, stroke=STEEL, stroke_width=1.6),
        board(18.5, 9, 7, 42, light(IRON, 0.15)),
        board(9, 14, 26, 5, DARK_WOOD, 2),
        filled(
            "M0 34L11 40L8 42Q13 48 22 47T36 42L33 40L44 34L42 47L39.6 45Q33 56 22 56T4.4 45L2 47Z", light(IRON, 0.15)
        ),
    ],
    "oar": [
        board(4, 0, 4, 62, r=2),
        filled(
            "M3.6 57H8.4L12 67V86Q12 90 6 90T0 86V67Z",
            WOOD,
            rect(0, 76, 12, 5, RED),
            line("M6 60V74", DARK_WOOD, 0.6),
            angle=0,
        ),
    ],
    "boat": boat(),
    "sail": sail(),
    "cauldron": cauldron(),
    "wizard_table": [
        table(70, 34, 9, 8, DARK_WOOD),
        filled(
            "M10 0H60V17L47.5 14L35 24L22.5 14L10 17Z",
            PURPLE,
            path(star_points(35, 11, 6.5, 2.8), GOLD),
            [sparkle(x, 7, 3.4, light(GOLD)) for x in (19, 51)],
        ),
    ],
    "book_shelf_60x80": shelves(books),
    "potion_shelf_60x80": shelves(potions),
}
for name, markup in PICTURES.items():
    add_block(ASSETS, name, markup)

chest_box = KINDS["treasure_chest"].body.box
ASSETS.flipbook(
    "treasure_chest",
    [
        group(chest((frame / (CHEST_FRAMES - 1)) ** 0.6), x=chest_box[0], y=chest_box[1])
        for frame in range(CHEST_FRAMES)
    ],
    chest_box,
    fps=30,
    loop=False,
)
