"""The backgrounds of the campaign's cold and dry areas."""

from kit import *
from kit.scenery import boulder, dead_tree, flower, palm, pine, sun, tuft

from ..level.scenery._landmarks import longhouse, obelisk, pillar, pyramid, skull_rock, snowman, sphinx, war_camp
from ..level.scenery._wilds import cactus, crystals, iceberg, mesa, reeds, ribcage, rock_arch, spire
from ._land import Land, peak, ripple, tinted


def cracks(x, y, size):
    return group(line("M-10 0L-3 -1L1 2L10 0M-3 -1L-1 -4M1 2L-1 5", SHADE, 0.7, stroke_opacity=0.25), x=x, y=y, scale=size / 10)


with Land("snow", "#e4eff7", "#b4c3d6", ("#6f94cc", "#e8e6f4")) as land:
    FIR = tinted(pine, "colour", "#3f7468", "#4c806c", "#38645f", snow=WHITE)
    land.far(peak("#9db2d6"), 8, (52, 84), 0.3)
    land.far(FIR, 50, (16, 26), 0.4)
    land.mottle(WHITE, "#b4cce8")
    land.hills(44, colour="#e9f2fb")
    land.river([(440, 90), (425, 180), (440, 270), (430, 350), (415, 440), (440, 545)], 15, "#9fd8f0", bank="#c4d8ec")
    land.pond(425, 318, 112, 52, colour="#8ccdec", bank="#f8fcff")
    land.put(iceberg, 372, 322, 30)
    land.put(iceberg, 492, 312, 20)
    land.put(longhouse, 560, 515, 28)
    land.put(snowman, 700, 405, 26)
    land.scatter(peak("#9db2d6"), 5, (44, 62), (432, 110, 460, 30), 0.6)
    for wood in ((20, 270, 60, 70), (850, 290, 40, 130), (260, 510, 70, 30), (570, 110, 70, 22), (310, 380, 44, 44), (560, 310, 34, 60)):
        land.scatter(FIR, 16, (26, 42), wood, 0.2)
    land.scatter(FIR, 44, (24, 36))
    land.scatter(tinted(crystals, "colour", "#9fdcf4"), 12, (14, 22))
    land.scatter(tinted(boulder, "colour", "#aab6c8"), 22, (7, 14))

with Land("badland", "#cf9160", "#efd2a0", ("#d9825f", "#f8dca4"), "#fbe2c0") as land:
    land.far(mesa, 9, (30, 60), 0.45)
    land.mottle("#e6b478", "#ac6846")
    land.hills(14, height=0.14)
    land.chasm([(450, 60), (415, 160), (440, 235), (415, 310), (440, 390), (405, 460), (430, 550)], 52)
    land.put(rock_arch, 615, 395, 44)
    land.put(ribcage, 120, 480, 70)
    land.put(war_camp, 790, 480, 34)
    land.put(skull_rock, 665, 175, 40, colour="#d8b898")
    land.scatter(tinted(mesa, "colour", "#c9714a", "#b8603f", "#d8864f"), 17, (34, 58), gap=0.6)
    land.scatter(tinted(spire, "colour", "#b8603f", "#c9714a"), 20, (22, 40))
    land.scatter(cactus, 30, (16, 26))
    land.scatter(dead_tree, 9, (22, 30))
    land.scatter(tinted(boulder, "colour", "#b47c5c", "#9c6a54"), 40, (6, 15))
    land.scatter(cracks, 70, (8, 14))

with Land("desert", "#efcc84", "#c99a5c", ("#5fb0e0", "#fdf0c4"), None) as land:
    land.distance.append(sun(170, 34, 15))
    land.far(pyramid, 6, (22, 52), 0.4)
    land.mottle("#fbe6a8", "#dca860")
    land.hills(70, (90, 170), "#eec476", 0.17)
    land.flats.append(halo(490, 328, 125, "#7fb454", 1, 66))
    land.pond(490, 330, 58, 26, colour="#3fbcd0", bank="#9cc460")
    land.put(pyramid, 790, 160, 62)
    land.put(pyramid, 700, 146, 40)
    land.put(sphinx, 470, 146, 40, colour="#d09c54")
    land.put(ribcage, 690, 508, 56)
    land.put(obelisk, 215, 385, 46, colour="#d09c54")
    land.scatter(palm, 13, (34, 48), (490, 326, 100, 54), 0.2)
    land.scatter(reeds, 12, (12, 16), (490, 330, 80, 42))
    land.scatter(tinted(pillar, "colour", "#c99a60"), 9, (24, 32), (790, 340, 70, 60))
    land.scatter(palm, 9, (28, 38))
    land.scatter(cactus, 22, (14, 24))
    land.scatter(tinted(boulder, "colour", "#cfa670"), 26, (6, 14))
    land.scatter(lambda x, y, size: ripple(x, y, size * 2, "#c8944c"), 90, (7, 12))

with Land("alpine", "#7fb468", "#ddd0b0", ("#4f94d8", "#dcecf4")) as land:
    PINE = tinted(pine, "colour", "#2f6e52", "#3f805a", "#47885a")
    land.far(peak("#8598bc"), 7, (66, 92), 0.3)
    land.mottle("#b0d070", "#548e5c")
    land.flats.append(rect(0, 70, 864, 230, linear((0, "#f0f5fa", 1), (0.3, "#dfe8ee", 0.9), (0.6, "#a9b4b0", 0.6), (1, "#a9b4b0", 0))))
    land.hills(30, height=0.3)
    land.river([(560, 110), (530, 220), (500, 290), (510, 360), (470, 415), (385, 440), (370, 545)], 12, "#6cc8e4")
    land.pond(505, 292, 52, 25, colour="#48bcd8")
    for x, y, size in ((40, 175, 96), (135, 150, 84), (255, 145, 78), (350, 128, 66), (565, 135, 74), (690, 150, 88), (800, 205, 104), (735, 232, 56)):
        land.put(peak("#8b98b0"), x, y, size)
    land.scatter(peak("#8f9c9c", None), 5, (30, 44), gap=0.6)
    for wood in ((20, 330, 60, 60), (850, 330, 44, 90), (130, 390, 60, 40), (820, 510, 80, 36), (230, 520, 70, 20), (560, 300, 44, 44)):
        land.scatter(PINE, 16, (24, 40), wood, 0.2)
    land.scatter(PINE, 60, (22, 34))
    land.scatter(boulder, 30, (7, 16))
    land.scatter(tinted(flower, "colour", WHITE, "#6f8ce0"), 70, (6, 8), (432, 440, 460, 130))
    land.scatter(tinted(tuft, "colour", "#5c9650"), 70, (4, 7), (432, 440, 460, 150))
