"""Whole-stage paintings behind the story."""

import random

from kit import *
from kit.scenery import *

from ._props import HEIGHT, WIDTH, rubble

GROUND = 452
STAGE_BOX = {"box": (WIDTH, HEIGHT), "resolution": 1.5}


def countryside(skies=("#5aa5dc", "#a9d8ec", "#f1efd2"), sun_at=(150, 110), tint=None, far=None, seed=1):
    """Mountains, hills and a meadow. `far(ridge, colour)` stands things on the middle hills; `tint` is the hour's light."""
    def tone(colour, distance=0):
        return mix(mix(colour, *tint) if tint else colour, skies[-1], distance)

    dice = random.Random(seed)
    back, middle, near = Ridge(WIDTH, 345, 26, seed), Ridge(WIDTH, 385, 20, seed + 1), Ridge(WIDTH, GROUND - 18, 5, seed + 2)
    blooms = ("#fff3b0", WHITE, PINK)
    return [
        sky(WIDTH, 380, *skies), sun(*sun_at),
        [cloud(x, y, width, tone(WHITE), tone("#c9dcec"), seed) for x, y, width in ((330, 120, 170), (660, 80, 130), (790, 190, 150), (40, 230, 130))],
        [mountain(x, 375, width, height, tone("#8fa9c8", 0.25), skies[-1], tone("#f4f7fa"), seed)
         for x, width, height in ((90, 380, 150), (520, 420, 190), (300, 300, 120), (800, 360, 140))],
        back.hill(HEIGHT, tone("#7fb069", 0.42)), back.scatter(30, lambda x, y, d: pine(x, y, d.uniform(18, 30), tone("#47805a", 0.45)), seed, 14),
        far and far(back, tone(STONE, 0.35), 0),
        middle.hill(HEIGHT, tone("#78b04e", 0.2)), middle.scatter(7, lambda x, y, d: tree(x, y, d.uniform(40, 62), tone("#5b9a4c", 0.18), tone("#74533a", 0.2)), seed, 16),
        far and far(middle, tone(STONE, 0.12), 1),
        near.hill(HEIGHT, tone(GRASS), tone("#4a8a34")),
        [tuft(dice.uniform(0, WIDTH), dice.uniform(GROUND - 8, HEIGHT), dice.uniform(7, 15), tone(dice.choice(("#569a36", "#8cc455")))) for _ in range(110)],
        [flower(dice.uniform(0, WIDTH), dice.uniform(GROUND, HEIGHT), dice.uniform(10, 18), tone(dice.choice(blooms)), tone("#4a8a34")) for _ in range(46)]]


SUNSET = {"skies": ("#4b4f96", "#c9709a", "#fb9f6a", "#ffe0a0"), "sun_at": (660, 262), "tint": ("#b0506a", 0.24)}
_PLOTS = (((300, 62), (420, 80), (530, 58), (640, 88), (790, 70)), ((370, 100), (560, 128), (750, 112)))


def castles(ridge, colour, row):
    roofs = ("#c0665a", "#5f7fb8", "#8a62a8")
    return [castle(x, ridge.y(x) + 10, width, colour, mix(roofs[index % 3], colour, 0.25)) for index, (x, width) in enumerate(_PLOTS[row])]


def ruins(ridge, colour, row):
    return [rubble(x, ridge.y(x) + 10, width * 0.8, colour) for x, width in _PLOTS[row]]


def pavilions(ridge, colour, row):
    def tent(x, cloth):
        stripes = [path([(0, -78), (left, -40), (left + 12, -40)], cloth) + rect(left, -40, 12, 40, cloth) for left in (-36, -12, 12)]
        shape = "M-36 0V-40L0 -78L36 -40V0Z"
        return group(path(shape, "#f6efdc"), stripes, clipped(shape, rect(10, -80, 30, 80, SHADE, fill_opacity=0.14)), line("M-37 -40H37", GOLD, 3),
                     path("M-10 0L0 -30L10 0Z", dark(cloth, 0.55)), path("M0 -76V-96l18 5l-16 6Z", cloth), x=x, y=ridge.y(x) + 26)

    return row == 1 and [tent(x, cloth) for x, cloth in ((70, "#cf5a50"), (400, "#5a86c4"), (500, "#d9a93c"), (810, "#7fa85a"))]


def bunting(y, sag=50):
    def on_rope(t):
        return WIDTH * t, y + 4 * sag * t * (1 - t)

    colours = (RED, GOLD, BLUE, WHITE, GREEN)
    return [line([on_rope(i / 30) for i in range(31)], DARK_WOOD, 1.6),
            [group(path("M-14 0H14L0 32Z", lit(colours[i % 5], 60, 0.6)), x=on_rope(t := (i + 0.5) / 22)[0], y=on_rope(t)[1], rotate=13 - 26 * t) for i in range(22)]]


def throne_room():
    def window(x):
        shape = f"M{x - 42} 300V150Q{x - 42} 100 {x} 76Q{x + 42} 100 {x + 42} 150V300Z"
        return [line(shape, "#6f675f", 20), line(shape, "#b5ada0", 14),
                clipped(shape, rect(x - 50, 70, 100, 240, linear("#6aaede", "#dff0ee")), cloud(x + 14, 180, 90), ellipse(x - 20, 310, 90, 46, "#8dbb72")),
                line(f"M{x} 78V300M{x - 42} 170H{x + 42}M{x - 42} 236H{x + 42}", "#4a4038", 3),
                path([(x - 42, 300), (x + 42, 300), (x + 190, 520), (x + 50, 520)], fade(SUNLIGHT, 0.3, 0.04))]

    def banner(x):
        return [path(f"M{x - 28} 40h56v190l-28 30l-28 -30Z", lit(RED, 0)), line(f"M{x - 22} 44v183l22 24l22 -24v-183", GOLD, 1.6),
                crown(x, 130, 36), inked_line(f"M{x - 36} 40h72", DARK_WOOD, 5)]

    tiles = [path([(432 + (column + side) * (62 + depth * 14), 410 + depth * 34) for side, depth in ((0, row), (1, row), (1, row + 1), (0, row + 1))],
                  ("#cbbd9f", "#8a7c6c")[(row + column) % 2]) for row in range(5) for column in range(-8, 8)]
    throne = [path("M372 420V236Q372 190 404 196Q432 150 460 196Q492 190 492 236V420Z", lit(GOLD), ink=2),
              path("M386 410V244Q388 212 412 214Q432 184 452 214Q476 212 478 244V410Z", lit(dark(RED, 0.15)), ink=True),
              [ball(x, 200, 10, GOLD) for x in (378, 486)], ball(432, 172, 9, RED), rect(356, 372, 152, 26, lit(GOLD, 90), 10, ink=2)]
    coins = [medal(110 + (i * 37) % 150 * (1 - i / 46) + i * 1.5, 448 - i * 1.5, 10) for i in range(40)]
    return [masonry(0, 0, WIDTH, 412, "#968d84", course=34, length=72), tiles, rect(0, 404, WIDTH, 26, fade(SHADE, 0.45, 0)),
            [window(x) for x in (170, 694)], [banner(x) for x in (46, 296, 568, 818)],
            path("M362 420H502L590 576H274Z", linear(dark(RED, 0.3), RED)), line("M368 420L286 576M496 420L578 576", GOLD, 3),
            throne, slab(330, 412, 204, 22, masonry, course=22, length=50), coins,
            rect(0, 0, WIDTH, HEIGHT, radial((0.5, SHADE, 0), (1, SHADE, 0.55), radius=0.75))]
