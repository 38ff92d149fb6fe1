"""The three level tables. A level's index is its place in them, so areas keep their order."""

from bake import text

from . import _grassland
from ._castle import level_table

TABLES = {
    "CampaignLevelsCSV": [_grassland],
    "PremiumForestLevelsCSV": [],
    "PremiumVolcanoLevelsCSV": [],
}

for name, areas in TABLES.items():
    text(f"Assets_{name}", level_table(castle for area in areas for castle in area.CASTLES))
