"""The ballista, the cannon and the catapult, drawn to the places where their renderers put each part."""

import math

from kit import *

from .._assets import Assets
from ..blocks._pieces import board, filled, wheel
from ._carriage import ENGINE_ATLAS, OAK, camp, chassis, coat_of_arms, lashing, strap

ASSETS = Assets(ENGINE_ATLAS)

FPS = 30
BOW_FRAMES = 8
BOW_X, BOW_REACH, TRACK_Y = 56, 62, -26
CATAPULT_PIVOT, CATAPULT_REACH = (10, -40), 130
COCKED, THROWN = 4, 82


def cog(radius, colour):
    teeth = [group(board(radius - 6, -3, 10, 6, colour), rotate=turn) for turn in range(0, 360, 30)]
    return [teeth, wheel(radius, colour, 6)]


def ballista_pose(release):
    """From fully drawn (0) to slack (1)."""
    nock = -62 + 84 * release
    return {
        "back": {"x": BOW_X, "y": TRACK_Y, "scaleX": 1 - 0.45 * release},
        "base": {},
        "projectile": {"x": nock + 16, "y": TRACK_Y},
        "arm": {"x": BOW_X, "y": TRACK_Y, "scaleX": 1 - 0.45 * release},
        "rope": {"x": nock, "y": TRACK_Y, "scaleX": (BOW_X - 44 * (1 - 0.45 * release) - nock) / 60},
        "wheel": {"x": -90, "y": -12, "rotation": 270 * release},
    }


def catapult_pose(swing):
    turn = COCKED + (THROWN - COCKED) * swing
    x, y = polar(CATAPULT_REACH, 180 + turn + 7, *CATAPULT_PIVOT)
    return {
        "decorations": {},
        "arm": {"x": CATAPULT_PIVOT[0], "y": CATAPULT_PIVOT[1], "rotation": turn},
        "projectile": {"x": x, "y": y},
        "body": {},
        "left_wheel": {"x": -80, "y": -22},
        "right_wheel": {"x": 80, "y": -22},
    }


def bow_limb(colour):
    return filled(f"M-5 4Q-4 -40 -46 {-BOW_REACH + 2}L-44 {-BOW_REACH - 3}Q8 -44 7 4Z", colour, lashing(-2, -16, 8))


gun_metal = linear(light(IRON, 0.45), (0.35, light(IRON, 0.1)), dark(IRON, 0.45))
PICTURES = {
    "ballista_decorations": camp(-140, 100),
    "ballista_base": [
        beam((0, 0), (36, -101), 13, colour=dark(OAK, 0.35)),
        beam((78, 0), (36, -101), 13, colour=dark(OAK, 0.35)),
    ],
    "ballista_frame": [
        beam((-24, 0), (33, -101), 14, colour=OAK),
        beam((84, 0), (33, -101), 14, colour=OAK),
        chassis(-104, 138, 0),
        coat_of_arms(32, -36),
        ball(33, -101, 9, GOLD),
    ],
    "ballista_stock": [
        filled("M-22 -6L0 14L22 -6Z", IRON),
        slab(-104, -16, 184, 14, colour=OAK),
        [strap(x, -9, 7, 17) for x in (-56, 24, 72)],
    ],
    "ballista_back": group(bow_limb(dark(OAK, 0.3)), scale=(1, -1)),
    "ballista_arm": [bow_limb(light(OAK, 0.15)), board(-9, -10, 18, 26, BRONZE, 3)],
    "ballista_rope": inked_line([(60, -BOW_REACH), (0, 0), (60, BOW_REACH)], ROPE, 1.6, 0.7),
    "ballista_wheel": cog(14, BRONZE),
    "cannon_decorations": camp(-125, 125),
    "cannon_arm": [slab(-48, -12, 120, 14, colour=OAK), [strap(x, -5, 7, 17) for x in (-36, 58)]],
    "cannon_gun": group(
        ball(-68, 0, 9, IRON),
        path("M-40 -24L122 -16V16L-40 24Q-64 22 -64 0T-40 -24Z", gun_metal, ink=True),
        [
            rect(x, -reach, 10, 2 * reach, lit(GOLD, 90), 4, ink=True)
            for x, reach in ((-38, 26), (18, 23.6), (72, 21), (119, 21))
        ],
        crown(-5, 0, 22),
        y=-28,
    ),
    "cannon_barrel_wheel": cog(26, BRONZE),
    "cannon_cog": cog(17, STEEL),
    "cannon_hand_wheel": [wheel(15, RED, 4), ball(0, -12, 4, WOOD, ink=1)],
    "cannon_base": [
        piece([(-62, 0), (-18, -108), (18, -108), (62, 0)], planks, colour=dark(OAK, 0.1), board=18),
        chassis(-125, 125, 0, 22),
    ],
    "catapult_decorations": [camp(-120, 120), beam((30, -30), (36, -128), 12, colour=dark(OAK, 0.35))],
    "catapult_arm": [
        slab(-CATAPULT_REACH + 14, -6, CATAPULT_REACH, 12, colour=light(OAK, 0.12)),
        lashing(-70, 0, 13),
        filled(
            f"M{-CATAPULT_REACH - 22} -12h44q-2 22 -22 22t-22 -22Z",
            IRON,
            [rivet(x - CATAPULT_REACH, -7, 1.2, STEEL) for x in (-14, 0, 14)],
        ),
    ],
    "catapult_body": [
        beam((104, -34), (46, -116), 10, colour=OAK),
        slab(36, -132, 15, 100, colour=OAK),
        filled(rounded_box(27, -128, 13, 26, 6), RED),
        chassis(-120, 120, -32),
        ball(*CATAPULT_PIVOT, 13, ROPE, line("M0 -48L20 -44M-2 -41L22 -37M0 -34L20 -30", DARK_WOOD, 1)),
        coat_of_arms(62, -62, 0.8),
    ],
}
for name, markup in PICTURES.items():
    ASSETS.image(name, markup)

ASSETS.animation("ballista_fire", BOW_FRAMES, ballista_pose, FPS, loop=False)
ASSETS.animation("ballista_reload", BOW_FRAMES, lambda t: ballista_pose(1 - t), FPS, loop=False)
ASSETS.animation("catapult_fire", 10, lambda t: catapult_pose(t * t), FPS, loop=False)
ASSETS.animation("catapult_reload", 30, lambda t: catapult_pose((1 + math.cos(t * math.pi)) / 2), FPS, loop=False)
