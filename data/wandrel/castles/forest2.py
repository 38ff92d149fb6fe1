from ._unbuilt import unbuilt

CASTLES = unbuilt("forest2", 13)
