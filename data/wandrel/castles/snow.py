from ._unbuilt import unbuilt

CASTLES = unbuilt("snow", 12)
