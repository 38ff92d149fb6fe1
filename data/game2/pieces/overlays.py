"""What damage and the elements lay over a piece. Each tiles, and any strip of it tells the story."""

import random

from kit import *

SIZE = 100


def overlay(name, wash, marks):
    wrapped = [group(marks, x=dx, y=dy) for dx in (-SIZE, 0, SIZE) for dy in (-SIZE, 0, SIZE)]
    picture(name, [wash and rect(0, 0, SIZE, SIZE, wash[0], fill_opacity=wash[1]), wrapped], (SIZE, SIZE), tile=True)


def scattered(columns, rows, draw, seed):
    dice = random.Random(seed)
    return [draw((column + dice.uniform(0.1, 0.6)) * SIZE / columns, (row + dice.random()) * SIZE / rows, dice)
            for column in range(columns) for row in range(rows)]


def zigzag(x, y, dice, steps, stride, sway):
    return [(x + dice.uniform(0.3, 1) * sway * (-1) ** step, y + step * stride + dice.uniform(-1, 1)) for step in range(steps)]


def split(x, y, dice):
    points = zigzag(x, y, dice, 6, 4.5, 1.6)
    return [group(line(points, "#f6dca8", 1.2, stroke_opacity=0.7), x=1), line(points, "#20120c", 0.8), line(points[1:-1], "#20120c", 1.8)]


def crack(x, y, dice):
    points = zigzag(0, -10, dice, 5, 5, 3)
    lines = through(points) + through([points[2], (7, 3), (9, 9)])
    return group(group(line(lines, WHITE, 1, stroke_opacity=0.45), x=0.8, y=0.8), line(lines, "#1c161e", 1.2), x=x, y=y, rotate=dice.uniform(30, 150))


def char(x, y, dice):
    return [stain(x, y, 9, "#120a0a", 0.5, x), halo(x, y, 7, "#ff5a14", 0.75), line(zigzag(x, y - 4, dice, 4, 2.6, 2), "#ffc44c", 0.8)]


def rime(x, y, dice):
    return [path(f"M{x - 6} {y}l14 -11v{dice.uniform(2, 7):.1f}l-14 11Z", WHITE, fill_opacity=0.55), sparkle(x + 3, y + 9, 2.6)]


def drip(x, y, dice):
    fall = dice.uniform(6, 13)
    return [stain(x, y, 6.5, "#2c5410", 0.6, y), stain(x, y, 5, "#9cf02c", 0.9, x), line(f"M{x} {y}v{fall}", "#9cf02c", 2.2),
            circle(x, y + fall, 1.9, "#c4ff5c"), circle(x - 1.5, y - 1, 1.1, "#f2ffc8")]


def arc(x, y, dice):
    points = zigzag(x, y, dice, 8, 5, 5)
    return [line(points, "#4aa8ff", 4.5, stroke_opacity=0.6), line(points, "#fffbd0", 1.4)]


for name, draw in (("Wood", split), ("Stone", crack)):
    first = scattered(6, 3, draw, name)
    overlay(f"{name}Break1OverlayTexture", None, first)
    overlay(f"{name}Break2OverlayTexture", (SHADE, 0.2), first + scattered(8, 4, draw, 2))
overlay("BurnOverlayTexture", ("#1c0e0a", 0.55), scattered(6, 6, char, 1))
overlay("IceOverlayTexture", ("#a4e0fa", 0.62), scattered(6, 4, rime, 2))
overlay("AcidOverlayTexture", ("#5cb81c", 0.35), scattered(6, 5, drip, 3))
for number in (1, 2, 3):
    overlay(f"Electric{number}OverlayTexture", ("#8cd0ff", 0.14 * number), scattered(7, 3, arc, number))
