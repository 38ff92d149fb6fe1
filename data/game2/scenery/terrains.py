"""The ground: a surface seen at a low angle, and below it a cut through the earth. It tiles sideways.

Flat ground shows rows 73 to 315, squeezed to five eighths, and things stand near row 122. Hills show more.
"""

import random

from kit import *
from kit.scenery import Ridge, flower, tuft, wrapped

WIDTH, HEIGHT, BRINK = 760, 386, 150


def strewn(count, top, bottom, draw, seed):
    dice = random.Random(seed)
    return wrapped(WIDTH, [draw(dice.uniform(0, WIDTH), top + (bottom - top) * i / count, dice) for i in range(count)])


def earth(colour, stone, seed):
    strata = [path(Ridge(WIDTH, level, 14, f"{seed}{level}", (2, 3, 7, 11)).outline(HEIGHT), dark(colour, depth))
              for level, depth in ((205, 0.12), (250, 0.24), (305, 0.36))]

    def pebble(x, y, dice):
        size = dice.uniform(3, 10)
        shape = smooth(blob_points(x, y, size, size * 0.95, x, 0.2, 6))
        return group(path(shape, SHADE, fill_opacity=0.35), x=1.5, y=2.5) + path(shape, lit(mix(stone, colour, dice.uniform(0.2, 0.7))))

    return [rect(0, 0, WIDTH, HEIGHT, colour), strata, strewn(70, BRINK + 20, HEIGHT, pebble, seed)]


def surface(colour, fringe, seed):
    """`fringe` is the number of lobes along the brink."""
    edge = Ridge(WIDTH, BRINK, 13, seed, (fringe, 5, fringe * 2 + 3)).outline(0)
    patches = strewn(46, 0, BRINK - 18, lambda x, y, dice: halo(x, y, dice.uniform(30, 80), dice.choice((light(colour, 0.45), dark(colour, 0.35))), 0.45, 11), seed)
    return [group(path(edge, SHADE, fill_opacity=0.4), y=9), group(path(edge, dark(colour, 0.35)), y=4),
            path(edge, linear(light(colour, 0.12), (0.6, colour), dark(colour, 0.14))), patches]


def grass(colour, count=230):
    return strewn(count, 10, BRINK - 4, lambda x, y, dice: group(tuft(0, 0, dice.uniform(4, 8), dice.choice((dark(colour, 0.22), light(colour, 0.22)))),
                                                                 x=x, y=y, scale=(1, 1.5)), colour)


def flowers(*colours):
    return strewn(44, 20, BRINK - 6, lambda x, y, dice: group(flower(0, 0, 7, dice.choice(colours)), x=x, y=y, scale=(1, 1.45)), colours[0])


def ripples(colour):
    return strewn(110, 4, BRINK - 12, lambda x, y, dice: line(f"M{x:.1f} {y:.1f}q9 -5 18 0t{dice.uniform(10, 22):.1f} 0", colour, 1.4, stroke_opacity=0.55), colour)


def roots(colour):
    return strewn(26, BRINK + 4, BRINK + 12, lambda x, y, dice: line(f"M{x:.1f} {y:.1f}q{dice.uniform(-12, 12):.1f} 18 0 30t3 {dice.uniform(10, 34):.1f}", colour, 2), colour)


def cobbles(colour):
    dice = random.Random(1)
    return [rect(0, 0, WIDTH, BRINK, dark(colour, 0.28)),
            wrapped(WIDTH, [rect(x + row % 2 * 9.5, row * 12.5, 17.6, 11, mix(colour, dice.choice((SHADE, SUNLIGHT)), dice.uniform(0, 0.16)), 4)
                            for row in range(12) for x in range(0, WIDTH, 19)]),
            masonry(0, BRINK + 14, WIDTH, HEIGHT - BRINK, dark(colour, 0.3), course=30, length=38), masonry(0, BRINK - 4, WIDTH, 20, light(colour, 0.15), course=20, length=38),
            rect(0, BRINK + 16, WIDTH, 16, fade(SHADE, 0.5))]


def lava_vein(x, y, dice):
    points = [(x + step * 11, y + dice.uniform(-7, 7)) for step in range(dice.randint(3, 7))]
    return line(points, "#ff4a14", 7, stroke_opacity=0.25) + line(points, "#ff7a26", 2.4) + line(points[1:-1], "#ffe08a", 0.9)


def shell(x, y, dice):
    return path(star_points(x, y, 5, 2.2), "#e8785c") if dice.random() < 0.35 else path(f"M{x} {y}l-4 -5q4 -6 8 0Z", "#fff0e0")


def toadstool(x, y, _dice):
    return rect(x - 1, y - 6, 2, 6, "#f0e0c0") + path(f"M{x - 4} {y - 5}q4 -10 8 0Z", "#c8402c") + circle(x - 1, y - 7.5, 0.9, WHITE)


def icicle(x, y, dice):
    return path([(x - 3, y - 8), (x + 3, y - 8), (x, y + dice.uniform(12, 34))], linear("#eef6ff", "#8cc0e4"))


TERRAINS = {
    "Grassland": [earth("#6e4630", "#b09880", 1), roots("#4a2c20"), surface("#64963a", 23, 1), grass("#64963a"), flowers("#fff0b0", "#f09ab0")],
    "Desert": [earth("#b06c3c", "#f0d0a0", 2), surface("#e0b06a", 7, 2), ripples("#b47c44")],
    "Jungle": [earth("#5c3426", "#8c8468", 3), roots("#8a6a3c"), surface("#34803e", 31, 3), grass("#2c7a44", 380), flowers("#f05a5a", "#f8c040")],
    "Snow": [earth("#4e5470", "#a8b8d0", 4), strewn(50, BRINK, BRINK + 4, icicle, 4), surface("#dce8f8", 11, 4), ripples("#a4b8dc")],
    "Mossy": [earth("#4c3828", "#8c9078", 5), roots("#7a5c38"), surface("#587434", 17, 5), grass("#7a7c30", 160), strewn(22, 30, BRINK - 6, toadstool, 5)],
    "Tribal": [earth("#96704c", "#e8dcc4", 6), surface("#ecd29a", 9, 6), ripples("#cca870"), grass("#94a04c", 36), strewn(26, 30, BRINK - 12, shell, 6)],
    "City": cobbles("#b09878"),
    "Volcano": [earth("#3c2830", "#6c5860", 7), surface("#4e4450", 13, 7), strewn(44, 10, HEIGHT - 30, lava_vein, 7)],
}
for name, ground in TERRAINS.items():
    picture(f"Terrain{name}Texture", [ground, rect(0, 200, WIDTH, HEIGHT - 200, fade(SHADE, 0, 0.45))], (WIDTH, HEIGHT), tile=True)
