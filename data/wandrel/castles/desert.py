from ._unbuilt import unbuilt

CASTLES = unbuilt("desert", 12)
