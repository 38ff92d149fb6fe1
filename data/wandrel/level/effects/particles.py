"""The small pictures that effects scatter: debris, smoke, flames, sparks and a departing soul."""

import random

from kit import *

from .._assets import Assets
from ..blocks._shots import BEE
from ._clips import ARCS, FLAMES, PARTICLE_ATLAS
from .blasts import lightning

ASSETS = Assets(PARTICLE_ATLAS)

FLICKER_FRAMES = 6
# A burning or charged block lays these out by their top left corners, one to a cell.
CELL = (-12, -14, 24, 28)

PARTICLES = {
    "splinter": solid("M-8 -1L2 -2.6L8 -.6L3 1L5 2.2L-4 1.8Z", WOOD, ink=0.7),
    "pebble": solid(blob_points(0, 0, 4.6, seed=2, roughness=0.25, count=6), STONE, ink=0.7),
    "shard": path("M-5 3L0 -7L4 1L1 6Z", linear(WHITE, "#d0d8e0", angle=30), stroke="#5a6a80", stroke_width=0.5),
    "spark": halo(0, 0, 8, WHITE, 0.6) + sparkle(0, 0, 7),
    "star": solid(star_points(0, 0, 6.5, 3), "#ffd84a", ink=0.7),
    "puff": puff(0, 0, 13, "#fbfaf7"),
    "mist": halo(0, 0, 14, WHITE),
    "dot": circle(0, 0, 4, WHITE),
    "bee": BEE,
}
for name, markup in PARTICLES.items():
    ASSETS.region(f"particle_{name}", markup)

for variant, key in enumerate(FLAMES):
    ASSETS.flipbook(
        key,
        [
            [halo(0, 3, 12, "#ffb43c", 0.6), flame(0, 13, 21 + (frame * 5 + variant * 3) % 7, frame + 10 * variant)]
            for frame in range(FLICKER_FRAMES)
        ],
        CELL,
        fps=11 + variant,
        loop=True,
    )

for variant, key in enumerate(ARCS):
    dice = random.Random(variant)
    ASSETS.flipbook(
        key,
        [
            [halo(0, 0, 12, "#a8ecff", 1), lightning(polar(10, angle), polar(10, angle + 170), dice, 1.8)]
            for angle in (dice.uniform(0, 360) for _ in range(FLICKER_FRAMES))
        ],
        CELL,
        fps=14 + variant,
        loop=True,
    )


def soul(flap):
    wing = group(
        path("M0 0Q6 -12 17 -11Q16 -7 13 -6Q15 -3 10 -2Q10 2 0 3Z", WHITE, stroke="#7f9cc0", stroke_width=0.8),
        x=7,
        y=-2,
        rotate=flap,
    )
    return [
        halo(0, -2, 26, "#e8f6ff", 0.6),
        mirrored(wing),
        ellipse(0, -21, 7, 2.2, stroke="#ffd84a", stroke_width=1.6),
        path(
            f"M-9 -6C-9 -20 9 -20 9 -6Q10 10 {flap / 8 + 3} 20Q2 14 -2 12Q-9 8 -9 -6Z",
            linear(WHITE, "#d4e8fa"),
            stroke="#7f9cc0",
            stroke_width=0.9,
        ),
        line("M-6 -8q1.6 1.6 3.4 0M1.4 -8q1.6 1.6 3.4 0M-2.4 -3.4q1.8 1.6 3.6 0", "#4a5f80", 0.9),
    ]


ASSETS.flipbook("effect_soul", [soul(flap) for flap in (-16, 0, 20, 34, 20, 0)], (-28, -28, 56, 54), fps=12, loop=True)
