"""The builder's small pictures, each about 22 across and centred on the origin."""

from kit import *

from game2.hud._furniture import CREAM, WINE


def bar(x, y, width, height, colour=WOOD):
    return rect(x, y, width, height, lit(colour), 0.8, ink=1)


def hill(data):
    return solid(data, GRASS, rect(-14, 6, 28, 6, SOIL), ink=1.1)


def arrow(length, turn=0, colour=CREAM):
    """With a head at either end."""
    end = length / 2
    outline = f"M{-end} 0l5 -5v3.3H{end - 5}v-3.3l5 5l-5 5v-3.3H{5 - end}v3.3Z"
    return group(path(outline, colour, ink=1), rotate=turn)


def four_arrows(reach):
    arm = [(1.7, -1.7), (reach - 4.5, -1.7), (reach - 4.5, -4.2), (reach, 0), (reach - 4.5, 4.2), (reach - 4.5, 1.7)]
    turns = ((1, 0), (0, 1), (-1, 0), (0, -1))
    return path([(x * c - y * s, x * s + y * c) for c, s in turns for x, y in arm], CREAM, ink=1)


POINTER = path("M0 0V16.5L4.2 12.8L7 19L9.8 17.7L7 11.7H12.4Z", CREAM, ink=1.2)
TOWER = solid("M-9 10V-10H-5V-6.5H-2V-10H2V-6.5H5V-10H9V10Z", STONE, line("M-9 -2H9M-9 4H9M-4 -2V4M5 -2V4", dark(STONE), 0.7),
              ink=1.1) + path("M-3 10V4A3 3 0 0 1 3 4V10Z", INK)
LAND = hill("M-12 9V2Q-6 -14 0 -3Q5 -9 12 1V9Z")
WEATHER = [path(star_points(3, -3, 10, 6.5, 8), GOLD, ink=0.9), circle(3, -3, 5, light(GOLD), ink=0.8),
           path("M-8 9A4 4 0 0 1 -8 1A5.5 5.5 0 0 1 2.5 1.5A3.8 3.8 0 0 1 4 9Z", WHITE, ink=1.1)]
PLACE = [bar(-11, -9, 8, 18), group(POINTER, x=-1, y=-7, scale=0.85)]
TRANSFORM = group(bar(-8, -6, 16, 12), [rect(x - 2, y - 2, 4, 4, CREAM, ink=0.9) for x in (-8, 8) for y in (-6, 6)], rotate=-14)
DUPLICATE = [bar(-9, -9, 11, 14, light(WOOD, 0.5)), bar(-2, -5, 11, 14)]
REMOVE = symbol("close", 18, "#e8584c")
FOUNDATION = [bar(x, y, 11, 8, STONE) for x, y in ((-11, 0), (0, 0), (-5.5, -8))]

BRUSH_SIGNS = {
    "raise": symbol("up", 20),
    "lower": symbol("down", 20),
    "smooth": inked_line("M-10 2Q-5 -8 0 0T10 -2", CREAM, 3),
    "flatten": rect(-10, -2, 20, 4, CREAM, ink=1.2),
}
BRUSH_GROUNDS = {
    "raise": "M-13 9V5Q-7 5 -4 0T4 0T13 5V9Z",
    "lower": "M-13 9V-3Q-8 -3 -5 2T5 2T13 -3V9Z",
    "smooth": "M-13 9V3Q-6 -3 0 2T13 1V9Z",
    "flatten": "M-13 9V2H13V9Z",
}


def brush(name):
    return [hill(BRUSH_GROUNDS[name]), group(BRUSH_SIGNS[name], y=-5, scale=0.62)]


def aligned(turn):
    return group(bar(-6, -7, 15, 5.5), bar(-6, 1.5, 9, 5.5, STONE), line("M-7.5 -10V10", WINE, 2), rotate=turn)


def spaced(turn):
    return group([bar(-8, y, 16, 4) for y in (-9.5, -2, 5.5)], rotate=turn)


DIE = group(rect(-7, -7, 14, 14, CREAM, 3, ink=1.1), [circle(k * 3.5, k * 3.5, 1.4, INK) for k in (-1, 0, 1)], rotate=14)
