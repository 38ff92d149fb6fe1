"""Backgrounds for areas that have no castles yet. The map editor offers them."""

from kit import *
from kit.scenery import boulder, moon, palm, stars, tree

from ..level.scenery._landmarks import (crooked_tower, idol, lamp_post, lighthouse, pillar, portal, ship, skull_rock, step_temple,
                                        stilt_hut, townhouse)
from ..level.scenery._wilds import crystals, fern, floating_isle, giant_tree, toadstool
from ._land import Land, peak, tinted

SAND = "#f3dfa2"
NIGHT = "#2c2860", "#b084c0"
CRYSTAL = tinted(crystals, "colour", "#62d8e0", "#d884e8")

with Land("lagoon", "#ecd698") as land:
    land.far(palm, 24, (26, 44))
    land.mottle("#9cc862", "#fbeab8")
    land.pond(440, 350, 300, 130, colour="#3fd0cc", bank="#fbf0c8")
    land.isle(330, 340, 62, 28)
    land.isle(570, 390, 48, 22)
    land.put(skull_rock, 730, 170, 70)
    land.put(ship, 500, 300, 70, jolly=True, flag=INK)
    land.scatter(palm, 50, (32, 48))
    land.scatter(boulder, 24, (8, 18))

with Land("jungle", "#4c9450", sky=("#6cc0c0", "#e0f0b8")) as land:
    land.far(giant_tree, 18, (44, 72))
    land.mottle("#84c04c", "#2c7048")
    land.river([(200, 80), (260, 200), (420, 270), (450, 400), (620, 545)], 26, "#58a898")
    land.put(step_temple, 620, 230, 96)
    land.put(idol, 220, 400, 50)
    land.scatter(giant_tree, 18, (50, 70))
    land.scatter(palm, 50, (34, 50))
    land.scatter(fern, 90, (12, 22))

with Land("pirateTown", "#c4b47c", sky=("#e88c68", "#fbe0a8")) as land:
    land.far(peak("#7c8c84", None), 8, (34, 62))
    land.mottle("#8cb058", "#e4d098")
    land.lake([(-60, 460), (180, 420), (380, 340), (600, 370), (760, 430), (930, 400), (930, 620), (-60, 620)], "#3c94b8", SAND)
    land.put(lighthouse, 790, 400, 90)
    land.put(ship, 440, 450, 90, jolly=True, flag=INK)
    land.put(ship, 640, 490, 64, sails="#c8584c")
    land.scatter(townhouse, 40, (36, 48), (400, 230, 330, 110))
    land.scatter(stilt_hut, 10, (32, 40))
    land.scatter(palm, 30, (30, 44))
    land.scatter(lamp_post, 14, (18, 20))

with Land("wizard1", "#5c9c8c", sky=NIGHT, clouds=None) as land:
    land.distance += [stars(864, 80), moon(700, 34, 15)]
    land.far(toadstool, 14, (30, 62), 0.6)
    land.mottle("#84d0a0", "#4c5c94")
    land.hills(24)
    land.pond(300, 370, 110, 48, colour="#9078d8")
    land.put(crooked_tower, 620, 250, 120)
    land.scatter(tinted(toadstool, "colour", "#d8544c", "#58c8e8", "#b060d0", glows=True), 60, (14, 52))
    land.scatter(tinted(tree, "colour", "#6c78c8", "#48a0a0"), 24, (32, 46))

with Land("wizard2", "#c4c4ec", sky=("#7c84dc", "#f4dcf0")) as land:
    land.mottle(WHITE, "#e8c4e8", count=80, opacity=0.8)
    land.scatter(lambda x, y, size: puff(x, y, size / 2, "#f4f0fc", x), 40, (14, 60), gap=0)
    for x, y, size, sight in ((150, 210, 170, pillar), (440, 180, 190, portal), (720, 240, 170, crooked_tower), (290, 390, 190, CRYSTAL), (600, 410, 160, tree)):
        land.things.append((999, [floating_isle(x, y, size), sight(x + size / 4, y + 2, 56)]))

with Land("wizard3", "#6c5c98", sky=NIGHT, clouds=None) as land:
    land.distance += [stars(864, 80, seed=3), moon(160, 34, 15)]
    land.far(crooked_tower, 12, (40, 76), 0.5)
    land.mottle("#9078c4", "#403870")
    land.flats.append(group(circle(0, 0, 170, stroke="#9fe8ff", stroke_width=4), path(star_points(0, 0, 170, 66), stroke="#9fe8ff", stroke_width=3),
                            x=432, y=330, scale=(1, 0.5), opacity=0.7))
    land.taken.append((432, 330, 150))
    land.put(portal, 432, 335, 96)
    land.scatter(crooked_tower, 12, (60, 96))
    land.scatter(pillar, 18, (28, 40))
    land.scatter(CRYSTAL, 30, (16, 34))
