"""Walls, columns and arches."""

import math

from kit import *

from ...prototypes._catalogue import STRUCTURE, TEST_WALLS
from ...prototypes._looks import BLOCK_ATLAS
from .._assets import Assets
from ._pieces import add_block, corners, filled

ASSETS = Assets(BLOCK_ATLAS)

MARBLE = "#d3cec0"
PANES = ("#e8596a", "#f5c542", "#58b878", "#4f9be0", "#b072d8")
LEAD = "#3b3a48"
ICE_EDGE = "#2f5f86"


def stained_glass(x, y, width, height):
    """Leaded diamonds, which no one mistakes for ice."""
    across, down = 20, 30
    panes = [rect(x, y, width, height, linear("#d9f3ea", "#8fd0cf", angle=20), fill_opacity=0.85)]
    for row in range(height // down):
        for column in range(width // across):
            cx, cy = x + (column + 0.5) * across, y + (row + 0.5) * down
            diamond = [(cx, cy - down / 2), (cx + across / 2, cy), (cx, cy + down / 2), (cx - across / 2, cy)]
            panes += [
                path(diamond, lit(PANES[(row + 2 * column) % len(PANES)], 45, 1.3), stroke=LEAD, stroke_width=1.1),
                line([(cx - 4.5, cy - 1), (cx - 0.5, cy - 7)], WHITE, 1.1, stroke_opacity=0.8),
            ]
    return panes


MATERIALS = {"wood": planks, "stone": masonry, "iron": plating, "ice": glazing, "glass": stained_glass}


def wall(material, width, height):
    return bevelled(
        rounded_box(0, 0, width, height, 1.2),
        MATERIALS[material](0, 0, width, height),
        ink=1.2 if width == 10 else INK_WIDTH,
        ink_colour=ICE_EDGE if material == "ice" else INK,
    )


def column(material, height):
    colour = {"wood": WOOD, "stone": MARBLE, "iron": light(IRON, 0.1)}[material]
    round_shaft = rect(
        0,
        0,
        20,
        height,
        linear(light(colour, 0.1), (0.28, light(colour, 0.42)), (0.6, colour), dark(colour, 0.42), angle=0),
    )
    carving = {
        "wood": [
            line(f"M1 {y + 8}Q10 {y + 7} 19 {y}", tone, width)
            for y in range(4, height - 10, 9)
            for tone, width in ((light(WOOD, 0.4), 2.6), (dark(WOOD, 0.5), 1.1))
        ],
        "stone": [line([(x, 13), (x, height - 13)], dark(MARBLE, 0.35), 1.1) for x in (6, 10, 14)],
        "iron": [
            rect(0, y - 2.5, 20, 5, lit(BRONZE, 0), ink=0.7) + rivet(10, y, 1.1, BRONZE)
            for y in range(30, height - 10, 30)
        ],
    }[material]
    cap = BRONZE if material == "iron" else colour
    end = filled(rounded_box(0.8, 4, 18.4, 5.5, 2.4), cap, angle=0) + filled(
        rounded_box(0, 0, 20, 5.4, 0.8), cap, angle=20
    )
    return [
        bevelled(box_points(1.4, 4, 17.2, height - 8), round_shaft, carving, ink=1.2),
        end,
        group(end, y=height, scale=(1, -1)),
    ]


def arch(kind, width):
    slices = [corners(kind.name, index) for index in range(1, len(kind.body.parts) - 1)]
    curve = [slices[0][3]] + [corners_of_slice[2] for corners_of_slice in slices]
    leg = curve[0][0]
    outline = f"M0 0H{width}V60H{width - leg}L{through(curve[::-1])[1:]}L{leg} 60H0Z"
    rim = through([(leg, 64), *curve, (width - leg, 64)])
    if kind.material == "wood":
        face = [
            planks(0, 0, width, 60, dark(WOOD, 0.12), board=11, nails=False),
            line(rim, INK, 13),
            line(rim, light(WOOD, 0.1), 11),
            slab(0, 0, leg, 60),
            slab(width - leg, 0, leg, 60),
            slab(0, 0, width, 10),
        ]
    elif kind.material == "stone":
        stones = math.ceil(width / 12)
        face = [
            masonry(0, 0, width, 60),
            line(rim, dark(STONE, 0.55), 15),
            line(rim, MARBLE, 13.4, stroke_dasharray=f"{width / stones - 1:.1f} 1", stroke_linecap="butt"),
            filled(
                [(width / 2 - 6.5, 0), (width / 2 + 6.5, 0), (width / 2 + 4, 12), (width / 2 - 4, 12)], light(MARBLE)
            ),
        ]
    else:
        face = [
            plating(0, 0, width, 60, plate=60),
            line(rim, INK, 12),
            line(rim, light(IRON, 0.22), 10.4),
            [rivet(x, y, 1.3, STEEL) for x in (leg / 3, width - leg / 3) for y in range(16, 56, 12)],
        ]
    return bevelled(outline, face)


for kind in STRUCTURE:
    width, height = kind.body.width, kind.body.height
    add_block(
        ASSETS,
        kind.name,
        arch(kind, width)
        if "arch" in kind.name
        else column(kind.material, height)
        if "column" in kind.name
        else wall(kind.material, width, height),
    )

for kind in TEST_WALLS:
    add_block(ASSETS, kind.name, wall(kind.material, kind.body.width, kind.body.height))
