"""The terrain blocks, in the ground of each environment."""

from kit import bevelled, box_points, dark, group

from ...prototypes._catalogue import TERRAIN
from .._assets import Assets
from ._ground import GROUNDS

ASSETS = Assets()

for name, ground in GROUNDS.items():
    for kind in TERRAIN:
        left, top, width, height = kind.body.box
        block = bevelled(
            box_points(0, 0, width, height), ground.section(width, height), ink=1.2, ink_colour=dark(ground.earth, 0.65)
        )
        ASSETS.image(
            f"{name}_{kind.name}",
            group(block, x=left, y=top),
            kind.body.box,
            f"{name.title().replace('_', '')}TerrainTexture",
        )
