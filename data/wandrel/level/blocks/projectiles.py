"""The projectiles as sprites, and the bubble that the expanding one becomes."""

from kit import *

from ...prototypes._looks import BLOCK_ATLAS, EXPANDER_RADIUS
from .._assets import Assets
from ._shots import SHOTS

ASSETS = Assets(BLOCK_ATLAS)

SLIME = "#62cf58"
# A stone can break, and its fragments are cut from a picture that fills its body's box.
BOXES = {"stone": (-15, -15, 30, 30)}

for name, markup in SHOTS.items():
    ASSETS.image(f"projectile_{name}", markup, BOXES.get(name))

ASSETS.image(
    "projectile_expander",
    group(
        circle(
            0,
            0,
            99,
            radial(
                (0, light(SLIME, 0.6), 0.55), (0.7, SLIME, 0.8), (1, dark(SLIME), 0.95), centre=(0.4, 0.36), radius=0.7
            ),
            stroke=dark(SLIME, 0.6),
            stroke_width=2,
        ),
        [
            circle(
                *polar(18 + i * 37 % 62, i * 137),
                3 + i * 5 % 8,
                WHITE,
                fill_opacity=0.2,
                stroke=WHITE,
                stroke_opacity=0.5,
            )
            for i in range(16)
        ],
        line("M-78 -24A82 82 0 0 1 -30 -76", WHITE, 8, stroke_opacity=0.7),
        scale=EXPANDER_RADIUS / 100,
    ),
)
