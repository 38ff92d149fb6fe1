"""The expansion's campaign: a province to a region, first played with 6, 11, 11, 15 and 15 projectiles."""

from bake import text
from game2.castles._castle import castle_list

from . import _miralopolis, _morvonian_island, _north_montis, _south_promontori, _terra_magnus

REGIONS = [_morvonian_island, _south_promontori, _north_montis, _terra_magnus, _miralopolis]

text("final_castles", castle_list(region.CASTLES for region in REGIONS))
