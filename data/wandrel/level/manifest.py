"""The asset manifest of a level."""

from bake import text

from ._assets import Assets
from .blocks import building, furnishings, projectiles, specials, structure
from .effects import blasts, particles
from .engines import others, trebuchet
from .people import animals, motions, people
from .scenery import terrain
from .scenery._places import LAYERS, PLACES, TIMES_OF_DAY

PROTOTYPE_FILES = (
    "Backgrounds",
    "Joints",
    "BlockMaterials",
    "Blocks",
    "BlockShapes",
    "Characters",
    "Environments",
    "Effects",
    "Player",
    "Projectiles",
    "SiegeWeapons",
)

scenery = Assets()
for sky in [*TIMES_OF_DAY.values(), *(place.sky for place in PLACES.values() if place.sky)]:
    scenery.texture(sky)
for layer in LAYERS.values():
    scenery.backdrop(layer.asset, layer.texture)

entries = dict(scenery.entries)
for module in (
    structure,
    building,
    furnishings,
    specials,
    projectiles,
    terrain,
    trebuchet,
    others,
    people,
    motions,
    animals,
    blasts,
    particles,
):
    entries |= module.ASSETS.entries

text(
    "Assets_GameAssetsXML",
    [
        "<data>\n",
        (f'<asset type="prototypeEmbeddedXML" key="Assets_{name}XML"/>\n' for name in PROTOTYPE_FILES),
        (entry + "\n" for entry in entries.values()),
        "</data>\n",
    ],
)
