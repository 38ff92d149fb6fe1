"""Decorations that are part of a building: roofs, stairs, ladders, doors and stonework."""

from kit import *

from ...prototypes._catalogue import KINDS
from ...prototypes._looks import BLOCK_ATLAS
from .._assets import Assets
from ._pieces import add_block, board, corners, filled, hoop

ASSETS = Assets(BLOCK_ATLAS)

MARBLE = "#d3cec0"
SLATE = "#8b8e9c"
NIGHT = "#2c2030"


def roof(name, colour, window):
    peak, right, left = corners(name)
    x, height = peak[0], right[1]
    dormer = window and [
        filled(f"M{x - 9} {height - 12}v-14a9 9 0 0 1 18 0v14Z", DARK_WOOD),
        path(f"M{x - 5.5} {height - 15}v-10a5.5 5.5 0 0 1 11 0v10Z", "#ffe08a", ink=0.8),
        line(f"M{x} {height - 30}v15M{x - 5} {height - 22}h10", INK, 0.8),
    ]
    return piece(
        corners(name),
        shingles,
        path([peak, right, (x + right[0] * 0.14, height)], SHADE, fill_opacity=0.18),
        dormer,
        slab(-4, height - 7, right[0] + 8, 8, colour=DARK_WOOD),
        path([peak, (x + 12, 11), (x - 12, 11)], lit(GOLD), ink=0.8),
        colour=colour,
    )


def stairs(name):
    steps = [corners(name, index) for index in range(len(KINDS[name].body.parts))]
    width, height = steps[-1][2]
    outline = [(width, 0)] + [corner for step in steps for corner in (step[0], step[3])] + [(width, height)]
    if KINDS[name].material == "wood":
        face = [
            planks(0, 0, width, height, dark(WOOD, 0.15), board=10, nails=False),
            beam((6, height - 2), (width - 2, 8 + steps[0][3][1] / 2), 8),
        ]
        treads = [board(*step[0], 23, 5.5, light(WOOD, 0.15)) for step in steps]
    else:
        face, treads = masonry(0, 0, width, height, course=10, length=20), [
            filled(box_points(*step[0], 22, 5.5), MARBLE) for step in steps
        ]
    return bevelled(outline, face, treads)


def ladder(colour):
    rungs = [board(2, y, 20, 4.5, dark(colour, 0.08)) for y in range(8, 116, 14)]
    return [
        rungs,
        [
            board(x, 0, 5.5, 120, colour) + "".join(rivet(x + 2.7, y + 2.2, 0.7) for y in range(8, 116, 14))
            for x in (0, 18.5)
        ],
    ]


def doorway():
    door = "M7 60V21A13 13 0 0 1 33 21V60Z"
    hinges = [path(f"M7 {y}h13l4 2l-4 2h-13Z", lit(IRON), ink=0.7) for y in (22, 46)]
    return bevelled(
        box_points(0, 0, 40, 60),
        planks(0, 0, 40, 60, DARK_WOOD, board=10, nails=False),
        line(door, INK, 7),
        line(door, WOOD, 5),
        bevelled(door, planks(7, 6, 26, 54, "#a8552f", board=6.5, nails=False), hinges),
        circle(28, 38, 2.6, stroke=GOLD, stroke_width=1.3),
    )


def gargoyle():
    return [
        filled("M15 18L3 1L2 12L0 20L5 19L7 26Z", dark(SLATE, 0.2), line("M3 2L6 19M3 2L12 18", INK, 0.5)),
        filled("M4 33Q1 20 11 14Q20 9 25 16L28 33H22L20 25L18 33Z", SLATE, line("M7 26Q14 20 16 31", INK, 0.7)),
        filled("M20 7L17 0L24 4Z", light(SLATE)),
        filled("M17 11Q18 3 26 4L36 7V11L29 12L35 15L33 18L22 18Z", light(SLATE, 0.12)),
        path("M25 7.4L29.4 8.4L25.6 10Z", "#ffd84a", ink=0.5),
        path("M31 11.4l1 2.4l1.2 -2.6Z", WHITE, ink=0.4),
        slab(0, 32, 32, 8, rock, colour=SLATE),
    ]


def statue():
    return [
        filled("M6 17Q1 40 5 67H25Q29 40 24 17Z", dark(MARBLE, 0.2)),
        filled("M8 42L8 67H14L15 46L16 67H22V42Z", MARBLE),
        filled("M8 16H22L23 46H7Z", MARBLE, line("M7 37H23", INK, 0.7)),
        [filled(disc(x, 20, 4.4), light(MARBLE)) for x in (7, 23)],
        filled("M13 33H17V62L15 66L13 62Z", light(MARBLE, 0.5), ink=0.8),
        board(9, 30, 12, 3.6, MARBLE),
        filled("M6 23L15 25L24 23L17 30H13Z", MARBLE, ink=0.8),
        filled("M9 17V6Q9 0 15 0T21 6V17Z", MARBLE, line("M12 7H21M17 7V14", INK, 1.4)),
        slab(0, 66, 30, 14, masonry, colour=MARBLE, course=14, length=30),
    ]


def rampart():
    return piece(
        [
            (0, 0),
            (14, 0),
            (14, 14),
            (23, 14),
            (23, 0),
            (37, 0),
            (37, 14),
            (46, 14),
            (46, 0),
            (60, 0),
            (60, 30),
            (0, 30),
        ],
        masonry,
        rect(28.5, 12, 3, 12, NIGHT, 1.5),
        course=7.5,
        length=15,
    )


def cage():
    bars = [board(x - 1.5, 4, 3, 62, IRON) for x in (13.5, 24.5, 35.5, 46.5)]
    return [
        bars,
        [board(x, 2, 5, 66, light(IRON, 0.1)) for x in (0, 55)],
        [slab(0, y, 60, 6.5, plating) for y in (0, 63.5)],
        filled(rounded_box(50, 30, 10, 10, 2), GOLD, circle(55, 34, 1.2, INK), line("M55 34v3", INK, 1)),
    ]


def fireplace():
    hearth = "M24 60V34Q50 12 76 34V60Z"
    return bevelled(
        box_points(0, 0, 100, 60),
        masonry(0, 0, 100, 60, "#b0806a", course=8.5, length=17),
        line(hearth, INK, 11),
        line(hearth, MARBLE, 9.4, stroke_dasharray="9 1", stroke_linecap="butt"),
        path(hearth, NIGHT, ink=True),
        halo(50, 50, 30, ORANGE, 0.8),
        [flame(x, 55, height, x) for x, height in ((39, 17), (61, 19), (50, 27))],
        board(32, 52, 36, 6, DARK_WOOD, 3),
        slab(-2, 0, 104, 9, colour=DARK_WOOD),
    )


def headstone():
    return bevelled(
        "M0 30V10Q0 0 12 0T24 10V30Z",
        rock(0, 0, 24, 30, light(SLATE, 0.3)),
        line("M12 5V13M8.6 8H15.4", dark(SLATE, 0.5), 1.6),
        lettering("RIP", 12, 22.5, 8.5, dark(SLATE, 0.65)),
        path("M0 30V25l2 2l2 -3l2 4l4 -1l3 2l4 -2l2 1l3 -4l2 2V30Z", GRASS),
    )


PICTURES = {
    "rooftop": roof("rooftop", ROOF, True),
    "rooftop_small": roof("rooftop_small", ROOF, False),
    "rooftop_wide": roof("rooftop_wide", "#5a7fb8", True),
    **{name: stairs(name) for name in ("wood_stairs", "wood_stairs_tall", "stone_stairs", "stone_stairs_tall")},
    "wood_ladder": ladder(WOOD),
    "iron_ladder": ladder(light(IRON, 0.15)),
    "doorway": doorway(),
    "gargoyle": gargoyle(),
    "statue": statue(),
    "stone_rampart": rampart(),
    "iron_cage": cage(),
    "fireplace_100x60": fireplace(),
    "headstone": headstone(),
    "wood_spike": piece(
        corners("wood_spike"),
        planks,
        path("M10 0L22 24L15 21L11 25L6 21L-2 24Z", lit("#ecc98e", 0), ink=0.7),
        hoop(0, 44, 20),
        nails=False,
    ),
}
for name, markup in PICTURES.items():
    add_block(ASSETS, name, markup)
