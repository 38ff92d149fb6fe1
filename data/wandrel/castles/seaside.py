from ._unbuilt import unbuilt

CASTLES = unbuilt("seaside", 12)
