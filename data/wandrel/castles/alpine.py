from ._unbuilt import unbuilt

CASTLES = unbuilt("alpine", 12)
