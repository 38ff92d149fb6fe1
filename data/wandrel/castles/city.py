from ._unbuilt import unbuilt

CASTLES = unbuilt("city", 12)
