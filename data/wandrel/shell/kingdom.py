"""The player's kingdom, which gains a building with each rank."""

from kit import *
from kit.scenery import cottage, tower, tree

from ._backdrops import STAGE_BOX, bunting, countryside
from ._props import KING, actor, trebuchet, wheel

WALL = "#c4beb2"
RANKS = 15
# The rank at which a wall takes the place of the King's tent.
WALLED = 7


def field(x, y):
    return [path([(x - 60, y - 16), (x + 50, y - 16), (x + 70, y + 16), (x - 76, y + 16)], lit("#d9b257", 80)),
            [line([(x - 62 - row * 3, y - 12 + row * 8), (x + 52 + row * 5, y - 12 + row * 8)], "#a8812f", 2, stroke_dasharray="1 5") for row in range(4)]]


def windmill(x, y):
    sails = [group(rect(2, -62, 15, 48, "#f6efdc", stroke=DARK_WOOD, stroke_width=1.4), line("M0 0V-64", DARK_WOOD, 3), rotate=turn) for turn in range(20, 380, 90)]
    return group(path("M-26 0L-16 -76H16L26 0Z", lit("#eadcbc", 0)), path("M-20 -76Q0 -108 20 -76Z", lit(ROOF)), rect(-6, -20, 12, 20, DARK_WOOD, 4), group(sails, y=-78), x=x, y=y)


def curtain_wall():
    return [masonry(300, 384, 264, 58, WALL), [masonry(302 + 26 * tooth, 373, 16, 12, WALL) for tooth in range(10)],
            path("M410 442V416A22 22 0 0 1 454 416V442Z", "#4a3526"), line("M421 398V442M432 394V442M443 398V442M410 416H454M410 430H454", IRON, 2)]


def royal_tent(x, y):
    stripes = [(-42 + 12 * strip, (RED, "#f6efdc")[strip % 2]) for strip in range(7)]
    return group(ellipse(6, 0, 58, 6, BLACK, fill_opacity=0.18), line("M-42 -36L-64 2M42 -36L64 2", ROPE, 1.2),
                 [rect(left, -38, 12, 38, lit(colour, 0)) for left, colour in stripes], path("M-16 0Q-4 -14 0 -36Q4 -14 16 0Z", "#4a3526"),
                 line("M0 -76V-102", DARK_WOOD, 2), path("M1 -102L24 -96L1 -89Z", lit(GOLD)),
                 [path(f"M0 -80L{left * 1.14} -40a6.84 6 0 0 0 13.68 0Z", lit(dark(colour, 0.06), 0)) for left, colour in stripes], x=x, y=y)


def stall(x, y):
    awning = [path([(x - 30 + 12 * strip, y - 44), (x - 18 + 12 * strip, y - 44), (x - 21 + 14 * strip, y - 30), (x - 35 + 14 * strip, y - 30)], (RED, WHITE)[strip % 2]) for strip in range(5)]
    return [line(f"M{x - 28} {y}v-40M{x + 28} {y}v-40", DARK_WOOD, 3), rect(x - 30, y - 15, 60, 12, lit(WOOD)), awning,
            [circle(x - 22 + 9 * fruit, y - 18, 4, (ORANGE, GREEN, RED)[fruit % 3]) for fruit in range(6)], wheel(x - 14, y - 6, 8)]


# From back to front, each with the rank that builds it.
BUILDINGS = [
    (15, [halo(432, 190, 230, SUNLIGHT, 0.7), tower(432, 420, 62, 250, light(WALL), GOLD)]),
    (12, [tower(x, 420, 44, 176, WALL, BLUE) for x in (368, 496)]),
    (8, tower(432, 430, 86, 130, WALL)),
    (6, windmill(120, 420)), (11, [tree(x, y, 74) for x, y in ((690, 408), (750, 414), (806, 406))]),
    (WALLED, curtain_wall()), (5, tower(290, 446, 46, 108, WALL, ROOF)), (9, tower(574, 446, 46, 108, WALL, ROOF)),
    (1, cottage(206, 462, 72)), (3, cottage(660, 462, 68, roof="#c9a24f")), (10, cottage(754, 474, 84, roof="#6a7f9f")),
    (2, field(110, 500)), (4, stall(250, 506)), (13, group(trebuchet(), x=664, y=530, scale=0.5)),
    (14, bunting(14)), (1, group(actor(KING, "happy", 1.1), x=476, y=478))]

with clip("MapMyKingdomBackground", RANKS) as kingdom:
    kingdom.add(countryside(seed=12), **STAGE_BOX)
    kingdom.add(path("M414 440H450Q470 500 540 576H330Q410 500 414 440Z", linear("#cdb27c", "#b8975e")))
    kingdom.add(royal_tent(432, 443), frames=(1, WALLED - 1))
    for rank, building in BUILDINGS:
        kingdom.add(building, frames=(rank, RANKS))
    kingdom.stop(1)

with clip("LevelUpAnim", 110) as fanfare:
    fanfare.add(halo(0, 0, 300, SUNLIGHT), None, 432, 330, resolution=0.5, mouse=False).key(40, "out", scale=1.8, alpha=0)
    for turn in range(0, 360, 20):
        x, y = polar(260 + turn % 60 * 2, turn, 432, 300)
        fanfare.add(symbol("star", 28, GOLD), None, 432, 300, mouse=False).key(50, "cubicOut", x=x, y=y, rotation=200).tween(30, 50, alpha=0)
    fanfare.add(ribbon(0, 0, 340, 52, words="Your kingdom grows!"), None, 432, 110, scale=0, mouse=False).key(18, "backOut", scale=1).tween(90, 110, alpha=0)
    fanfare.stop()
