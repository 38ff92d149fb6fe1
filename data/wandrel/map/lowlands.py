"""The backgrounds of the campaign's green and wet areas."""

from kit import *
from kit.scenery import boulder, bush, cottage, dead_tree, flower, palm, tower, tree, tuft

from ..level.scenery._landmarks import (barn, cathedral, haystack, henge, idol, lamp_post, lighthouse, market_stall, scarecrow,
                                        skull_rock, townhouse)
from ..level.scenery._wilds import poplar, reeds, spire, toadstool, willow
from ._land import Land, peak, tinted

TREE = tinted(tree, "colour", "#4f9646", "#62a548", "#3f8a4e")
FLOWER = tinted(flower, "colour", "#fff3b0", WHITE, PINK, "#e8604c")


def lily(x, y, size):
    return group(path("M0 0L9 -2A10 5 0 1 0 9.6 1.6Z", lit("#7fb454")), int(x) % 3 == 0 and circle(-2, -2, 2.6, PINK), x=x, y=y, scale=size / 20)


with Land("grassland", "#86bf4e") as land:
    land.far(peak(), 9, (38, 68))
    land.far(TREE, 46, (18, 27), 0.25)
    land.mottle("#b4d75e", "#5fa344")
    land.hills(26)
    land.river([(505, 120), (478, 175), (495, 245), (455, 320), (475, 400), (455, 460), (500, 545)], 24)
    land.pond(464, 444, 42, 24)
    for x, y, width, colour in ((60, 255, 70, "#e6c456"), (292, 254, 52, "#c9d160"), (560, 480, 62, "#e6c456"), (775, 465, 84, "#d9a850"),
                                (545, 296, 46, "#e6c456"), (620, 150, 70, "#b9cc58")):
        land.field(x, y, width, colour, x % 17 - 8)
    land.put(barn, 830, 500, 32)
    land.put(scarecrow, 776, 468, 24)
    land.put(henge, 575, 186, 22)
    land.scatter(haystack, 4, (12, 16), (740, 500, 60, 24), 0.7)
    for wood in ((20, 110, 90, 50), (410, 115, 70, 34), (850, 230, 50, 110), (220, 520, 90, 30), (560, 110, 60, 24), (410, 400, 30, 70), (10, 370, 40, 70)):
        land.scatter(TREE, 14, (28, 42), wood)
    land.scatter(poplar, 14, (30, 42))
    land.scatter(TREE, 16, (26, 36))
    land.scatter(bush, 24, (12, 20))
    land.scatter(FLOWER, 110, (6, 8))
    land.scatter(tinted(tuft, "colour", "#5f9e3c", "#a6d05c"), 130, (4, 7))

with Land("swamp", "#6f8b4e", "#b9a676", ("#7f9c94", "#d5dcb0"), "#dfe4cc") as land:
    BOG = {"colour": "#4d7f74", "glint": "#c4e0b8"}
    land.far(willow, 22, (36, 60), 0.55)
    land.far(dead_tree, 13, (30, 48), 0.3)
    land.mottle("#94a452", "#465f44", "#7a6e48")
    land.river([(-10, 235), (90, 232), (180, 280), (230, 345), (350, 385), (440, 310), (520, 310), (560, 230), (610, 180), (680, 255), (880, 300)], 17, **BOG)
    for pond in ((228, 340, 62, 40), (605, 178, 70, 40), (510, 315, 54, 30), (345, 165, 66, 28), (50, 405, 62, 34), (690, 362, 44, 24), (800, 510, 90, 30)):
        land.pond(*pond, **BOG)
    land.put(skull_rock, 405, 262, 30, colour="#8f9484")
    land.put(idol, 688, 480, 32)
    land.scatter(lily, 40, (8, 13), afloat=True, gap=0.6)
    land.scatter(tinted(willow, "colour", "#7f9a58", "#5f8250", "#93a050"), 52, (36, 56))
    land.scatter(dead_tree, 16, (28, 42))
    land.scatter(reeds, 90, (14, 22))
    land.scatter(tinted(toadstool, "colour", "#b060a8", "#d8844c"), 22, (7, 11))
    land.scatter(tinted(tuft, "colour", "#4f6e3c", "#9aac5c"), 120, (4, 8))
    land.things += [(999, halo(x, y, 150, "#e4ecd0", 0.3, 26)) for x, y in ((120, 110), (520, 120), (760, 290), (300, 400), (620, 520))]

with Land("seaside", "#9cc862", "#f6e6b4") as land:
    land.far(peak("#8fb0a8", None), 10, (22, 44))
    land.mottle("#cfdc78", "#6cae54")
    land.hills(18)
    land.river([(655, 80), (672, 150), (645, 230), (655, 300), (630, 380)], 13, "#55b9d8")
    land.lake([(-60, 520), (60, 486), (190, 474), (245, 400), (340, 368), (450, 345), (560, 366), (690, 376), (795, 345), (850, 270), (940, 260),
               (940, 600), (400, 620), (-60, 600)], "#3fb0d4", "#f3dfa2")
    land.isle(612, 462, 66, 32, "#f3dfa2")
    land.put(lighthouse, 812, 312, 78)
    land.put(spire, 520, 508, 30, colour="#8f8c90")
    land.put(spire, 536, 514, 20, colour="#8f8c90")
    land.field(385, 128, 64, "#b08cc8")
    land.field(60, 225, 60, "#e6c456", 6)
    land.scatter(tinted(cottage, "roof", "#4f86c0", "#d4674f", wall="#fbf4e2"), 12, (22, 28), (470, 200, 330, 130), 0.7)
    land.scatter(palm, 46, (30, 44))
    land.scatter(bush, 30, (12, 20))
    land.scatter(boulder, 16, (8, 16))
    land.scatter(FLOWER, 50, (6, 8))
    land.scatter(tinted(tuft, "colour", "#6fa848", "#c8dc7c"), 90, (4, 7))

with Land("city", "#8fae68", "#f0e8d4", ("#e99a7c", "#fbe6b4"), "#fff0d8") as land:
    WALL = "#cfc6b6"
    land.far(townhouse, 36, (26, 44), 0.5)
    land.far(cathedral, 4, (56, 70), 0.4)
    land.mottle("#9c9488", "#8c8884", count=70, opacity=0.8)
    cobbles = pattern(14, 8, [rect(x, y, 6, 3, "#8f8470", 1.4, fill_opacity=0.22) for x, y in ((0, 0), (7, 0), (3.5, 4), (10.5, 4), (-3.5, 4))])
    land.flats += [rect(0, 84, 864, 450, cobbles), ellipse(432, 280, 100, 46, "#e2d6bc", stroke="#a99c84", stroke_width=3),
                   ellipse(432, 280, 78, 35, stroke="#c0664e", stroke_width=2, stroke_dasharray="5 4")]
    land.taken += [(432, 280, 62), (380, 284, 40), (486, 284, 40), (380, 340, 44), (486, 340, 44)]
    land.river([(-20, 335), (110, 345), (270, 378), (432, 386), (600, 378), (760, 350), (884, 338)], 30, bank="#8d8678")
    land.things.append((104, [masonry(0, 88, 864, 16, WALL, course=5, length=11), [rect(x, 84, 6, 5, WALL) for x in range(0, 864, 11)],
                              [tower(x, 106, 18, 32, WALL, BLUE) for x in range(30, 864, 115)]]))
    land.put(cathedral, 100, 185, 76)
    land.put(cathedral, 780, 180, 62, roof="#b8705c")
    for x, colour in ((352, RED), (384, BLUE), (482, GREEN), (514, PURPLE)):
        land.put(market_stall, x, 326 - abs(x - 432) // 5, 20, colour=colour)
    land.scatter(townhouse, 150, (34, 46), (432, 340, 520, 215), 0.27)
    land.scatter(TREE, 26, (22, 30))
    land.scatter(lamp_post, 30, (17, 19))
