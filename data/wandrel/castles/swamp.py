from ._unbuilt import unbuilt

CASTLES = unbuilt("swamp", 12)
