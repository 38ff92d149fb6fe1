from ._unbuilt import unbuilt

CASTLES = unbuilt("volcano3", 12)
