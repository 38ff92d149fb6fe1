"""Blocks that do something, the joints between blocks, and the shield round a protected person."""

from kit import *

from ...prototypes._looks import BLOCK_ATLAS
from .._assets import Assets
from ._containers import BLAST, BOLT, FIRE, VORTEX, barrel, barrel_end, crate
from ._pieces import add_block, board, filled, wheel

ASSETS = Assets(BLOCK_ATLAS)

DANGER = "#cf3b2e"
MAGIC = "#62d4f5"
LINEN = "#f4ecd8"
SHIELD_RADIUS = 40


def firework_box():
    def rocket(colour):
        return filled(box_points(-3, 5, 6, 14), LINEN, line("M-4 12L4 8M-4 17L4 13", colour, 1.8), ink=0.8) + filled(
            "M0 0L4.4 7H-4.4Z", colour, ink=0.8
        )

    return [
        [
            group(rocket(colour), x=x, y=y)
            for x, y, colour in ((6, 2, BLUE), (15, 0, GOLD), (25, 1, GREEN), (34, 0, PURPLE))
        ],
        slab(0, 13, 40, 17, colour=DANGER, nails=False, board=9),
        [path(star_points(x, 21.5, r, r * 0.45), "#ffd84a", ink=0.6) for x, r in ((9, 3.6), (20, 5.6), (31, 3.6))],
    ]


def shield_orb():
    return [
        filled("M11 29H21Q21 40 30 43V46H2V43Q11 40 11 29Z", GOLD, circle(16, 40, 2, RED, ink=0.6)),
        ball(
            16,
            16,
            16,
            MAGIC,
            halo(16, 17, 14, WHITE),
            path("M10 10.5H22Q23 21 16 25Q9 21 10 10.5Z", "#3f8fd8", stroke=WHITE, stroke_width=1.2),
        ),
        filled("M4 24Q16 34 28 24Q26 34 16 34T4 24Z", GOLD, ink=0.9),
    ]


def cannon_barrel():
    iron = linear(dark(IRON, 0.35), (0.5, light(IRON, 0.3)), dark(IRON, 0.35))
    return [
        circle(16, 0, 4, iron, ink=1.1),
        path("M-45 -6L6 -8.6Q15 -8 15 0T6 8.6L-45 6Z", iron, ink=True),
        [rect(x, -reach, 4.5, 2 * reach, lit(GOLD, 90), 2, ink=1) for x, reach in ((-47, 8.2), (-26, 8), (-10, 9))],
        ball(0, 0, 3.6, GOLD, ink=1),
    ]


def joint(colour, *sign):
    return [ball(0, 0, 10, colour), sign]


PICTURES = {
    "explosive_crate_20x20": crate(20, DANGER, BLAST),
    "explosive_crate_40x40": crate(40, DANGER, BLAST),
    "firework_box": firework_box(),
    "explosive_barrel": barrel(DANGER, BLAST),
    "explosive_barrel_top": barrel_end(DANGER, BLAST),
    "fire_barrel": barrel(ORANGE, FIRE),
    "electric_barrel": barrel("#3f8fd8", BOLT, BRONZE),
    "portal_barrel": barrel(PURPLE, VORTEX, GOLD),
    "shield_orb": shield_orb(),
    "naval_cannon": [
        piece([(10, 0), (38, 0), (50, 12), (50, 20), (0, 20), (0, 12)], planks, colour="#a8482f", board=7, nails=False),
        [group(wheel(8, WOOD, 6), x=x, y=16) for x in (11, 39)],
    ],
    "piston": [
        slab(0, 8, 40, 32, plating),
        rect(13, 12, 14, 24, INK, 2),
        line("M15 15L25 18L15 21L25 24L15 27L25 30L15 33", STEEL, 1.6),
        board(0, 0, 40, 9, BRONZE),
    ],
}
for name, markup in PICTURES.items():
    add_block(ASSETS, name, markup)

ASSETS.image("piston_head", [board(-4, 4, 8, 32, STEEL), board(-20, -5, 40, 10, BRONZE)])
ASSETS.image("cannon_barrel", cannon_barrel())
ASSETS.icon("naval_cannon", [PICTURES["naval_cannon"], group(cannon_barrel(), x=25, rotate=165)])
ASSETS.image("joint_weld", [filled(star_points(0, 0, 10.5, 10.5, 3), STEEL), line("M-4 -4L4 4M4 -4L-4 4", INK, 2.2)])
ASSETS.image("joint_pivot", joint(GOLD, circle(0, 0, 4.2, rounded(IRON), ink=1.1)))
ASSETS.image(
    "joint_motor",
    [
        [group(board(-2.6, -12.5, 5.2, 25, ROOF), rotate=turn) for turn in (0, 45, 90, 135)],
        joint(ROOF, circle(0, 0, 3.6, rounded(GOLD), ink=1.1)),
    ],
)
ASSETS.image(
    "shield",
    [
        circle(
            0,
            0,
            SHIELD_RADIUS,
            radial((0, MAGIC, 0.05), (0.75, MAGIC, 0.18), (1, MAGIC, 0.65)),
            stroke="#e2f9ff",
            stroke_width=1.6,
        ),
        line("M-31 -12A33 33 0 0 1 -12 -31", WHITE, 3, stroke_opacity=0.8),
        sparkle(26, 22, 5),
        sparkle(24, -25, 3.5),
    ],
)
