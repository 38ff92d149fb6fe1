"""The trebuchet, drawn to the places where its renderer puts each part."""

from kit import *

from .._assets import Assets
from ..blocks._pieces import board, filled, wheel
from ._carriage import ENGINE_ATLAS, OAK, camp, chassis, coat_of_arms, lashing, strap

ASSETS = Assets(ENGINE_ATLAS)

PIVOT_Y = -184
BODY_Y = -32
SLING_HOOK = (-170, 8)
SLING_LENGTH = 100


def arm():
    taper = "M-172 -3L-20 -10H52Q60 -10 60 0T52 12H-20L-172 7Q-176 2 -172 -3Z"
    return [
        bevelled(taper, planks(-176, -10, 238, 22, light(OAK, 0.12), nails=False)),
        lashing(-128, 1.6, 13),
        lashing(-82, 1.4, 17, 4),
        [strap(x, 1, 7, 25) for x in (-30, 26)],
        board(-176, -4.5, 14, 13, light(IRON, 0.15), 3),
        circle(*SLING_HOOK, 3.2, STEEL, ink=1.1),
    ]


def weight():
    box = "M-32 26H32L36 62Q0 82 -36 62Z"
    return [
        [ball(x, y, r, STONE, ink=1.1) for x, y, r in ((-20, 26, 9), (20, 25, 9), (-7, 22, 10), (8, 24, 9))],
        bevelled(
            box,
            planks(-36, 24, 72, 52, dark(OAK, 0.1), board=11, nails=False),
            [strap(x, 50, 7, 56) for x in (-25, 25)],
            board(-36, 26, 72, 6, IRON),
        ),
        coat_of_arms(0, 50, 0.9),
        [beam((0, 0), (side * 25, 30), 6, plating) for side in (-1, 1)],
        ball(0, 0, 6, BRONZE, ink=1.2),
    ]


def sling():
    ropes = [inked_line([(0, 0), (side * 4, 62), (side * 15, SLING_LENGTH - 2)], ROPE, 1.5, 0.7) for side in (-1, 1)]
    return [
        ropes,
        group(
            filled(
                "M-17 -3Q0 12 17 -3Q17 18 0 18T-17 -3Z",
                "#8a5632",
                line("M-13 6Q0 19 13 6", ROPE, 0.8, stroke_dasharray="2 2"),
            ),
            y=SLING_LENGTH,
        ),
    ]


def front_frame():
    return [
        [beam((side * 72, BODY_Y), (side * 3, PIVOT_Y), 14, colour=OAK) for side in (-1, 1)],
        beam((-50, -100), (50, -100), 10, colour=OAK),
        [beam((side * 104, BODY_Y - 4), (side * 54, -76), 8, colour=dark(OAK, 0.1)) for side in (-1, 1)],
        [lashing(x, -100, 14) for x in (-46, 38)],
        chassis(-122, 128, BODY_Y),
        filled(
            f"M-19 {PIVOT_Y + 22}L-12 {PIVOT_Y - 6}Q0 {PIVOT_Y - 19} 12 {PIVOT_Y - 6}L19 {PIVOT_Y + 22}Z",
            light(IRON, 0.1),
            [rivet(x, PIVOT_Y + 16, 1.5, STEEL) for x in (-12, 0, 12)],
        ),
        ball(0, PIVOT_Y, 7.5, GOLD, ink=1.2),
    ]


def back_frame():
    shaded = dark(OAK, 0.35)
    return [
        [beam((side * 58 + 6, BODY_Y), (4, PIVOT_Y), 12, colour=shaded) for side in (-1, 1)],
        slab(-104, BODY_Y - 15, 216, 12, colour=shaded),
    ]


ASSETS.image("trebuchet_decorations", [camp(-122, 128), back_frame()])
ASSETS.image("trebuchet_arm", arm())
ASSETS.image("trebuchet_weight", weight())
ASSETS.image("trebuchet_chain", sling())
ASSETS.image("trebuchet_body", group(front_frame(), y=-BODY_Y))
ASSETS.image("engine_wheel", wheel(22, WOOD))
