from ._unbuilt import unbuilt

CASTLES = unbuilt("forest1", 13)
