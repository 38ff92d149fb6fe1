"""The base edition's battle."""

from kit import *

from game1._battle import engine, hud, pop_ups, tutorials, upgrades
from game1._ink import card
from game1._places import BASE_PLACES

PREFIX = "KPS1_"
KINDS = 8

engine(PREFIX, KINDS, 3)
tutorials(PREFIX)
# The last index, which comes with the last castle, brings no new kind.
pop_ups(PREFIX, upgrades(KINDS) + [(crown(0, 0, 44), ("The Whole Arsenal", "Nothing is left to invent. Throw it all."))])

with hud(PREFIX, KINDS, ("low", "high", "medium")) as ui:
    ui.add(card(10, 10, 92, 56))
    ui.text("level_txt", "", 12, 15, 88, 50, size=16, bold=True, align="center", wrap=True)

clip(PREFIX + "BackgroundMC").states([f"Scenery{number}" for number in range(BASE_PLACES)])
