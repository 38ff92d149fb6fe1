from ._unbuilt import unbuilt

CASTLES = unbuilt("volcano2", 13)
