"""The base edition's campaign. Province n is first played with the first n projectiles."""

from bake import text
from game2.castles._castle import castle_list

from . import _miralopolis, _morvonian_island, _north_montis, _south_promontori, _terra_magnus

REGIONS = [_morvonian_island, _south_promontori, _north_montis, _terra_magnus, _miralopolis]

text("castles", castle_list(province for region in REGIONS for province in region.PROVINCES))
