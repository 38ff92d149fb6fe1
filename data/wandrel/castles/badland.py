from ._unbuilt import unbuilt

CASTLES = unbuilt("badland", 12)
