from ._unbuilt import unbuilt

CASTLES = unbuilt("volcano1", 13)
