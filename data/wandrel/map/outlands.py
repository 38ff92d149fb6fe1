"""The backgrounds of the forest's and the volcano's islands."""

from kit import *
from kit.scenery import boulder, bush, dead_tree, flower, palm, pine, tree, tuft

from ..level.scenery._landmarks import dark_fortress, henge, idol, skull_rock
from ..level.scenery._wilds import basalt, birch, crystals, fern, giant_tree, ribcage, spire, toadstool, volcano
from ._land import Land, peak, tinted

LAVA = {"colour": "#f2702a", "glint": "#ffe07a", "bank": "#2e2230"}


def ember(x, y, size):
    return halo(x, y, size * 2, "#ff8a3c", 0.5, size) + group(line("M-8 0L-2 -1L1 2L8 0M-2 -1L0 -4", "#ffb04c", 1), x=x, y=y, scale=size / 8)


def leaf(x, y, size):
    return group(ellipse(0, 0, size / 2, size / 4, ("#d8602c", "#f0b83c", "#b8442c")[int(x) % 3]), x=x, y=y, rotate=y * 37 % 80 - 40)


with Land("forest1", "#5c9a4c", "#cdb27c", ("#7fc0c8", "#e4f0c0")) as land:
    OAK = tinted(tree, "colour", "#3a8048", "#4c9448", "#2f7050", "#62a044")
    land.far(giant_tree, 16, (48, 76), 0.5)
    land.far(OAK, 34, (26, 40), 0.2)
    land.mottle("#94c456", "#3a7444")
    land.river([(420, 118), (435, 200), (410, 270), (428, 340), (440, 410), (415, 480), (430, 545)], 20, "#4fb0c4")
    land.pond(426, 342, 44, 26, colour="#4fb0c4")
    land.put(giant_tree, 665, 285, 78)
    land.put(idol, 255, 140, 28)
    land.scatter(giant_tree, 12, (52, 68))
    land.scatter(OAK, 150, (32, 48), gap=0.26)
    land.scatter(pine, 20, (32, 46), gap=0.2)
    land.scatter(fern, 60, (10, 16))
    land.scatter(toadstool, 36, (7, 13))
    land.scatter(tinted(flower, "colour", "#8ca4f0", WHITE), 60, (6, 8))

with Land("forest2", "#b0a04c", "#ecd8a4", ("#e8a070", "#fbecc0"), "#fff0d4") as land:
    MAPLE = tinted(tree, "colour", "#d8702c", "#c44c30", "#e4a030", "#a8a03c")
    land.far(peak("#a88c9c", None), 8, (36, 60), 0.5)
    land.far(MAPLE, 40, (24, 36), 0.3)
    land.mottle("#d8b04c", "#b06c34", "#84903c")
    land.pond(425, 325, 160, 82, colour="#4c9cb8")
    land.isle(420, 324, 62, 30)
    land.put(henge, 690, 395, 20)
    land.scatter(tinted(giant_tree, "colour", "#d0682c", "#e0a030"), 9, (52, 66))
    land.scatter(MAPLE, 100, (32, 46), gap=0.27)
    land.scatter(birch, 50, (32, 44), gap=0.2)
    land.scatter(tinted(bush, "colour", "#b8542c", "#8c943c"), 24, (12, 18))
    land.scatter(tinted(toadstool, "colour", "#a8683c", "#d8544c"), 24, (7, 11))
    land.scatter(leaf, 200, (4, 6))

with Land("volcano1", "#857a78", "#d4c0a0", ("#8c7ca0", "#f4c8a0"), "#d8c4c0") as land:
    land.far(peak("#7c6874", None), 9, (26, 50), 0.45)
    land.distance.append(volcano(660, 96, 66))
    land.mottle("#a49488", "#5c5460", "#7c9058")
    land.hills(22)
    land.lake([(-60, 400), (30, 420), (110, 478), (240, 462), (350, 480), (440, 506), (560, 512), (640, 560), (300, 640), (-60, 600)], "#3f94b0", "#4c4650")
    land.river([(660, 86), (560, 112), (490, 170), (520, 250), (535, 340), (525, 420), (540, 500)], 13, **LAVA)
    land.things += [(520, group(puff(x, y, size), opacity=0.7)) for x, y, size in ((540, 504, 13), (552, 492, 9), (530, 488, 7))]
    land.put(idol, 55, 235, 36, colour="#a89c94")
    land.put(idol, 30, 245, 28, colour="#a89c94")
    land.scatter(palm, 30, (30, 44), (170, 330, 260, 220))
    land.scatter(basalt, 22, (18, 36), gap=0.5)
    land.scatter(tinted(dead_tree, "colour", "#3c3238"), 18, (24, 36), (700, 320, 220, 230))
    land.scatter(fern, 30, (10, 15), (170, 330, 280, 220))
    land.scatter(tinted(boulder, "colour", "#6c6468"), 44, (7, 16))
    land.scatter(ember, 26, (5, 9), (660, 320, 220, 230))
    land.scatter(tinted(tuft, "colour", "#94a064"), 50, (4, 7))

with Land("volcano2", "#4c4668", "#9a8cac", ("#161226", "#37325a"), None) as land:
    STALAGMITE = tinted(spire, "colour", "#6a6690", "#585480", "#7a70a0")
    CRYSTAL = tinted(crystals, "colour", "#62d8e0", "#d884e8", "#84e8a8")
    land.far(STALAGMITE, 20, (30, 74), 0.5)
    land.mottle("#6a5c94", "#2c2848", "#3c6480")
    land.hills(20, colour="#443e62")
    GLOWING = {"colour": "#2ca4bc", "glint": "#c0fff4"}
    land.river([(300, 80), (290, 190), (235, 290), (245, 385), (350, 395), (432, 338), (530, 385), (655, 350), (660, 270), (790, 240), (880, 250)], 13, **GLOWING)
    for pool in ((432, 336, 56, 30), (655, 348, 40, 22), (245, 386, 34, 18)):
        land.flats.append(halo(*pool[:2], pool[2] * 2.2, "#62e8f0", 0.5, pool[3] * 2.4))
        land.pond(*pool, **GLOWING)
    land.put(ribcage, 780, 490, 76, colour="#c8c0d0")
    land.scatter(STALAGMITE, 60, (24, 58), gap=0.24)
    land.scatter(CRYSTAL, 44, (16, 34))
    land.scatter(tinted(toadstool, "colour", "#58c8e8", "#e8a04c", glows=True), 34, (8, 16))
    land.scatter(tinted(boulder, "colour", "#605a80"), 40, (7, 16))
    land.things += [(999, group(spire(0, 0, 34 + x * 7 % 47, colour="#2e294c"), x=x, y=-2, rotate=180)) for x in range(6, 864, 27)]

with Land("volcano3", "#54424a", "#b4988a", ("#3c2238", "#e8703c"), "#7c5058") as land:
    land.far(peak("#4c3440", None), 10, (34, 66), 0.25)
    land.distance += [volcano(130, 98, 62), volcano(740, 98, 54)]
    land.mottle("#7c4c44", "#30262e")
    land.hills(20, colour="#4c3a44")
    land.flats.append(halo(445, 325, 340, "#ff7a30", 0.75, 190))
    for course in ([(300, 350), (225, 400), (215, 470), (200, 545)], [(600, 330), (700, 318), (790, 325), (880, 300)], [(380, 260), (365, 170), (385, 80)]):
        land.river(course, 13, **LAVA)
    land.pond(445, 325, 195, 88, **LAVA)
    land.isle(450, 324, 70, 32)
    land.put(skull_rock, 690, 425, 38, colour="#8c787c")
    land.put(dark_fortress, 45, 140, 56)
    land.put(ribcage, 545, 520, 56)
    land.scatter(tinted(spire, "colour", "#40323e", "#5c4450"), 44, (22, 52), gap=0.26)
    land.scatter(basalt, 18, (18, 32), gap=0.5)
    land.scatter(tinted(crystals, "colour", "#f0603c"), 12, (14, 22))
    land.scatter(tinted(boulder, "colour", "#4c4048"), 36, (7, 15))
    land.scatter(ember, 60, (5, 10))
