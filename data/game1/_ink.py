"""The first game's manner: pen lines and thin washes on old paper."""

import math
import random

from kit import *

WIDTH, HEIGHT = 760, 550

PAPER = "#f1e5c6"
SEPIA = "#4a3524"
FADED = "#8a7050"
MADDER = "#a8402f"
OCHRE = "#d3a449"
MOSS = "#7d9152"
INDIGO = "#4f6a86"
TIMBER = "#bd8a50"
ASHLAR = "#b3ada0"
FORGED = "#5d6877"
METALS = {"gold": GOLD, "silver": SILVER, "bronze": BRONZE}


def rough(corners, amount=0.9, step=14, seed=0, closed=True):
    """The corners with a trembling hand's points between them."""
    dice = random.Random(f"{seed}{corners[0]}")
    points = []
    for (ax, ay), (bx, by) in zip(corners, [*corners[1:], corners[0]] if closed else corners[1:]):
        count = max(1, round(math.hypot(bx - ax, by - ay) / step))
        points += [(ax + (bx - ax) * i / count + dice.uniform(-amount, amount),
                    ay + (by - ay) * i / count + dice.uniform(-amount, amount)) for i in range(count)]
    return points if closed else [*points, corners[-1]]


def hatching(colour=SEPIA, opacity=0.35, gap=4):
    """A paint of slanting pen strokes."""
    return pattern(gap, gap, line(f"M-1 1L1 -1M0 {gap}L{gap} 0M{gap - 1} {gap + 1}l2 -2", colour, 0.55, stroke_opacity=opacity))


def wash(shape, colour, *detail, pen=SEPIA, width=0.9):
    """A shape whose colour pools at the edge, drawn round with the pen. Details are cut to it."""
    data = shape if isinstance(shape, str) else through(shape) + "Z"
    return (path(data, lit(colour, 50, 0.45))
            + clipped(data, detail, [line(data, dark(colour, 0.4), pool, stroke_opacity=0.13) for pool in (2.5, 6)])
            + line(data, pen, width))


def mottle(x, y, width, height, colour, count, seed=0, opacity=0.08, size=46):
    """The blooms and tide marks of a wash that dried unevenly."""
    dice = random.Random(f"{seed}{width}{height}")
    blots = (smooth(blob_points(x + dice.uniform(0, width), y + dice.uniform(0, height), radius * 1.7, radius * 0.7, dice.random(), 0.34, 11))
             for radius in [dice.uniform(0.3, 1) * size for _ in range(count)])
    return "".join(path(blot, tone, fill_opacity=opacity, stroke=tone, stroke_opacity=opacity * 0.9, stroke_width=0.9)
                   for blot, tone in zip(blots, (dark(colour, 0.45), light(colour, 0.7)) * count))


def grain(x, y, width, height, opacity=1):
    """The fibres and specks of the paper."""
    dice = random.Random(7)
    specks = [circle(dice.uniform(1, 93), dice.uniform(1, 93), dice.uniform(0.25, 0.8), dice.choice((SEPIA, WHITE)),
                     fill_opacity=dice.uniform(0.08, 0.26) * opacity) for _ in range(190)]
    fibres = [line(f"M{dice.uniform(8, 86):.1f} {dice.uniform(8, 86):.1f}q{dice.uniform(-4, 4):.1f} 2 {dice.uniform(-7, 7):.1f} {dice.uniform(-4, 6):.1f}",
                   FADED, 0.35, stroke_opacity=0.25 * opacity) for _ in range(9)]
    return rect(x, y, width, height, pattern(94.75, 94.75, specks, fibres))


def vignette():
    """The browned edges and the ruled border of a whole page."""
    page = through(box_points(0, 0, WIDTH, HEIGHT)) + "Z"
    return ([line(page, "#7a5224", reach, stroke_opacity=0.045) for reach in range(8, 90, 9)]
            + [rect(9, 9, WIDTH - 18, HEIGHT - 18, stroke=SEPIA, stroke_width=1.8), rect(13, 13, WIDTH - 26, HEIGHT - 26, stroke=SEPIA, stroke_width=0.6)])


def page(*content, colour=PAPER, seed=0):
    """A sheet that fills the screen, with the content painted on it."""
    return [rect(0, 0, WIDTH, HEIGHT, colour), mottle(0, 0, WIDTH, HEIGHT, colour, 46, seed, 0.05, 70), content, grain(0, 0, WIDTH, HEIGHT), vignette()]


def card(x, y, width, height, rule=True, colour=PAPER):
    """A deckle-edged slip of paper."""
    edge = rough(box_points(x, y, width, height), 1.1, 7)
    inset = 8 if min(width, height) > 90 else 4.5
    return "".join([
        group(path(edge, SHADE, fill_opacity=0.26), x=2, y=3),
        clipped(edge, parchment(x - 2, y - 2, width + 4, height + 4, colour), grain(x, y, width, height, 0.7)),
        path(edge, stroke=SEPIA, stroke_width=1),
        path(rough(box_points(x + inset, y + inset, width - 2 * inset, height - 2 * inset), 0.35, 30), stroke=MADDER,
             stroke_width=0.8, stroke_opacity=0.75) if rule else ""])


def flourish(x, y, width, colour=SEPIA):
    """A pen rule with a lozenge in the middle."""
    half = width / 2
    return group(mirrored(path(f"M8 0Q{half * 0.3} -2.6 {half} 0Q{half * 0.3} 1.4 8 0Z", colour), circle(half + 4, 0, 1.2, colour)),
                 path("M0 -4L5 0L0 4L-5 0Z", MADDER), x=x, y=y)


def tag_looks(width, height, words=None, colour=OCHRE, size=None, icon=None):
    """The three looks of a button: a pointed label whose wash deepens under the pointer."""
    x, y, tip = width / 2, height / 2, min(10, height / 3)
    shape = rough([(-x, 0), (tip - x, -y), (x - tip, -y), (x, 0), (x - tip, y), (tip - x, y)], 0.45, 18)
    size = size or height * 0.55

    def look(strength, sink):
        return [group(path(shape, SHADE, fill_opacity=0.3), x=1, y=2.6),
                group(wash(shape, mix(PAPER, colour, strength), mottle(-x, -y, width, height, colour, 4, words, 0.07, 16), pen=INK, width=1.3),
                      group(path(shape, stroke=SEPIA, stroke_width=0.5), scale=(1 - 4 / x, 1 - 3 / y)), icon,
                      words and lettering(words, 0, size * 0.32, size, INK, fit=width - 2 * tip - 8), y=sink)]

    return look(0.35, 0), look(0.8, -0.6), look(1, 2)


def seal_looks(radius, icon, colour=MADDER):
    """The three looks of a button of sealing wax."""
    blob = smooth(blob_points(0, 0, radius, seed=radius, roughness=0.06, count=13))

    def look(tone, sink):
        return [group(path(blob, SHADE, fill_opacity=0.3), x=1, y=2.4),
                group(path(blob, rounded(tone), ink=1.2), circle(0, 0, radius * 0.76, dark(tone, 0.12), stroke=light(tone, 0.3), stroke_width=0.9), icon, y=sink)]

    return look(colour, 0), look(light(colour, 0.25), -0.6), look(dark(colour, 0.15), 1.8)


def award(x, y, radius, metal):
    """A medal on its ribbon, or for no metal the empty place of one."""
    if not metal:
        return circle(x, y, radius, hatching(), stroke=FADED, stroke_width=1.2, stroke_dasharray="4 3")
    tail = wash([(-0.1 * radius, 0), (0.6 * radius, 0), (0.95 * radius, 1.45 * radius), (0.52 * radius, 1.2 * radius), (0.25 * radius, 1.6 * radius)], MADDER)
    return group(mirrored(tail), medal(0, 0, radius, metal), x=x, y=y)
