"""The three level tables. A level's index is its place in them, so areas keep their order."""

from bake import text

from . import alpine, badland, city, desert, forest1, forest2, grassland, seaside, snow, swamp
from . import volcano1, volcano2, volcano3
from ._castle import level_table

TABLES = {
    "CampaignLevelsCSV": [grassland, swamp, snow, badland, desert, seaside, alpine, city],
    "PremiumForestLevelsCSV": [forest1, forest2],
    "PremiumVolcanoLevelsCSV": [volcano1, volcano2, volcano3],
}

for name, areas in TABLES.items():
    text(f"Assets_{name}", level_table(castle for area in areas for castle in area.CASTLES))
