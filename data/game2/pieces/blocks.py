"""Building blocks, which tile both ways, and the debris of everything that breaks. The game inks a block's edge."""

import random

from kit import *

from ._themes import THEMES, block_letter, rust, sand, vines

WIDTH, HEIGHT = 20, 100


def tile(ground, *marks):
    """Marks that overhang one edge come back in at the other."""
    return [ground, [group(marks, x=dx, y=dy) for dx in (-WIDTH, 0, WIDTH) for dy in (-HEIGHT, 0, HEIGHT)]]


def timber(colour, seed):
    dice = random.Random(seed)
    boards = [rect(x, 0, 10, HEIGHT, linear(light(tone, 0.22), (0.4, tone), dark(tone, 0.2), angle=0))
              for x, tone in ((0, colour), (10, dark(colour, 0.07)))]
    grain = [line(f"M{dice.uniform(1, 19):.1f} {dice.uniform(0, HEIGHT):.1f}q{dice.uniform(-1.3, 1.3):.1f} 8 0 16t0 {dice.uniform(8, 20):.1f}",
                  dice.choice((dark(colour, 0.55), dark(colour, 0.55), light(colour, 0.5))), 0.6, stroke_opacity=0.55) for _ in range(22)]
    knots = [[ellipse(x, y, 2, 4, colour, stroke=dark(colour, 0.45), stroke_width=0.6), ellipse(x, y, 0.9, 1.9, dark(colour, 0.5))]
             for x, y in ((5.5, 62), (14.5, 36))]
    return boards, [grain, knots, line("M0 0V100M10 0V100", dark(colour, 0.6), 0.8), [rivet(x, y, 1) for x in (5, 15) for y in (8, 92)]]


def bamboo(colour, _seed):
    canes = [rect(x, 0, 10, HEIGHT, linear(dark(colour, 0.2), (0.3, light(colour, 0.4)), (0.6, colour), dark(colour, 0.42), angle=0)) for x in (0, 10)]
    joints = [[line(f"M{x} {y}q5 2 10 0", dark(colour, 0.55), 1.3), line(f"M{x + 1} {y + 1.6}q4 1.8 8 0", light(colour, 0.55), 0.8)]
              for x, first in ((0, 8), (10, 20)) for y in range(first, HEIGHT, 25)]
    return canes, joints


def courses(colour, seed):
    dice = random.Random(seed)
    stones = []
    for row in range(8):
        tone, x, y = mix(colour, dice.choice((SUNLIGHT, SHADE)), dice.uniform(0, 0.13)), row % 2 * 6 + 0.5, row * 12.5 + 0.5
        stones += [rect(x, y, 19, 11.5, lit(tone, 70, 0.55), 1.6), line(f"M{x + 1} {y + 9}V{y + 1}H{x + 17}", light(tone, 0.55), 0.8, stroke_opacity=0.7),
                   [circle(x + dice.uniform(2, 17), y + dice.uniform(3, 10), dice.uniform(0.4, 0.9), dark(tone, 0.3)) for _ in range(3)]]
    return rect(0, 0, WIDTH, HEIGHT, dark(colour, 0.52)), stones


def plates(colour, _seed):
    sheen = linear(colour, (0.25, light(colour, 0.38)), (0.5, colour), (0.85, dark(colour, 0.25)), colour, angle=0)
    seams = [[line(f"M0 {y}H20", dark(colour, 0.6), 1.1), line(f"M0 {y + 1.1}H20", light(colour, 0.45), 0.6)] for y in (0, 50)]
    return rect(0, 0, WIDTH, HEIGHT, sheen), [seams, [rivet(x, 6.25 + 12.5 * row, 1.4, light(colour)) for x in (5, 15) for row in range(8)]]


def ice():
    facets = [path(f"M{x} {y}l14 -12v{depth}l-14 12Z", WHITE, fill_opacity=0.4) for x, y, depth in ((1, 22, 7), (3, 34, 2.5), (9, 68, 9), (-2, 90, 3))]
    bubbles = [circle(x, y, r, stroke=WHITE, stroke_width=0.5) for x, y, r in ((6, 48, 1.2), (14, 40, 0.8), (4, 74, 0.9), (15, 92, 1.3))]
    return tile(rect(0, 0, WIDTH, HEIGHT, linear(ICE, light(ICE, 0.45), "#7fbfe2", ICE, angle=0), fill_opacity=0.92), facets, bubbles)


def splinters(stem, colour, *extra):
    for index, shape in enumerate(([(-3, -11), (-1, -7), (1, -12), (3, -8), (3, 8), (1, 6), (-1, 12), (-3, 7)],
                                   [(-4, -5), (0, -8), (1, -4), (4, -6), (4, 5), (0, 4), (-3, 8)])):
        picture(f"{stem}{index}", piece(shape, planks, extra, colour=colour, nails=False, ink=0.9, seed=index))


def rubble(stem, colour):
    for index, radius in enumerate((7, 4.8)):
        picture(f"{stem}{index}", piece(blob_points(0, 0, radius, radius * 0.8, stem, 0.25, 6), rock, colour=colour, ink=0.9))


def shards(stem, *colours):
    for index, shape in enumerate(([(-4, 6), (0, -10), (5, 3), (1, 8)], [(-5, -3), (5, -5), (-1, 7)])):
        colour = colours[index % len(colours)]
        picture(f"{stem}{index}", piece(shape, glazing, colour=colour, ink=0.7, ink_colour=dark(colour, 0.5)))


# Iron rusts where other things gather sand or paint, and nobody gilds steel.
IRON_DRESSINGS = {"d": [rust, sand], "t": [rust, vines], "c": []}

for letter, theme in THEMES.items():
    code, box = block_letter(letter), (0, 0, WIDTH, HEIGHT)
    grain = bamboo if letter == "j" else timber
    on_iron = [dress(*box, "iron") for dress in IRON_DRESSINGS.get(letter, [theme.dressing])]
    picture(f"bw{code}", tile(*grain(theme.wood, letter), letter != "j" and theme.dress(*box, "wood")), box, tile=True)
    picture(f"bs{code}", tile(*courses(theme.stone, letter), theme.dress(*box, "stone")), box, tile=True)
    picture(f"bi{code}", tile(*plates(theme.iron, letter), on_iron), box, tile=True)
    splinters(f"pbw{code}", theme.wood)
    rubble(f"pbs{code}", theme.stone)

picture("bc", ice(), (WIDTH, HEIGHT), tile=True)
shards("pbc", ICE)
shards("pi", light(ICE, 0.3), ICE)
shards("pg", RED, BLUE)
splinters("pwb", "#3a2a26", halo(0, -6, 7, "#ff7a26"), halo(1, 6, 4, "#ffb040"))
