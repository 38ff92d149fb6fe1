"""The expansion's backgrounds: the base edition's places, then the deserts and the snows."""

from kit import *

from game1._landscape import backdrop
from game1._places import BASE_PLACES, PLACES

for number, place in enumerate(PLACES):
    if number >= BASE_PLACES:
        backdrop(number, place)
    clip(f"Background{number}MC").add(f"Scenery{number}")
