"""Props of stone, and the foundations. Each picture is centred on its body and fills the body's outline."""

from kit import *

from ._themes import THEMES, block_letter, prop


def door(theme):
    leaf = "M-13 50V-14Q-13 -32 0 -36Q13 -32 13 -14V50Z"
    hinges = [[rect(-13, y, 26, 4, lit(theme.iron, 90), ink=0.6), [rivet(x, y + 2, 0.9) for x in (-9, 0, 9)]] for y in (-12, 30)]
    return piece(box_points(-20, -50, 40, 100), masonry, theme.dress(-20, -50, 40, 100),
                 line(leaf, INK, 9), line(leaf, light(theme.stone, 0.2), 7.4, stroke_dasharray="8 0.9", stroke_linecap="butt"),
                 bevelled(leaf, planks(-13, -36, 26, 86, theme.wood, board=7, nails=False), hinges, halo(0, -34, 20, SHADE, 0.5), ink=0.9),
                 circle(6, 13, 3, stroke=INK, stroke_width=2.2), circle(6, 13, 3, stroke=GOLD, stroke_width=1.1), colour=theme.stone)


def arch(theme):
    soffit = [(-30, 20), (-30, 12), (-15, -1), (12, -1), (28, 12), (28, 20)]
    ring = [line(soffit, INK, 19), line(soffit, light(theme.stone, 0.22), 17.4),
            line(soffit, INK, 17.4, stroke_dasharray="0.8 10.2", stroke_dashoffset=8, stroke_linecap="butt")]
    keystone = solid([(-8, -15), (5, -15), (2.5, 0), (-5.5, 0)], light(theme.stone, 0.35), ink=0.9)
    return piece([(-50, -20), (-50, 20), *soffit, (50, 20), (50, -20)], masonry, ring, theme.dress(-50, -20, 100, 26), keystone,
                 colour=theme.stone, course=10)


def column(theme):
    side = [(10, -50), (10, -40), (7, -38), (7, 38), (10, 40), (10, 50)]
    paint = linear(light(theme.stone, 0.45), (0.4, theme.stone), dark(theme.stone, 0.35), angle=0)
    flutes = [line(f"M{x} -35V35", dark(theme.stone, 0.35), 0.9) for x in (-3.4, 0, 3.4)]
    rings = [line(f"M-10 {y}H10", dark(theme.stone, 0.55), 0.9) for y in (-45, -40, -37.5, 37.5, 40, 45)]
    return bevelled(side + [(-x, y) for x, y in reversed(side)], rect(-10, -50, 20, 100, paint), flutes, rings, theme.dress(-10, -50, 20, 100))


def gargoyle(colour, eye):
    """A squat imp that looks left."""
    hide = {"ink": 0.9}
    return [slab(-11, 10, 22, 5, masonry, colour=colour),
            solid("M0 4Q1 -10 2 -14.5Q7 -8 12 -2L9 -1L11.5 4L8 3.5L9 9Z", dark(colour, 0.2), line("M2 -13L8 3M2 -13L9 -1", dark(colour, 0.5), 0.6), **hide),
            solid("M-7 10Q-8 -2 0 -2Q8 0 8 10Z", colour, **hide), solid("M-2 10Q-2 3 3 4Q7 6 6 10Z", light(colour, 0.1), **hide),
            inked_line("M-5 2L-8 9H-10", colour, 2, 0.8), solid("M-4 -9L-1 -14L0 -6Z", light(colour), **hide),
            solid("M-12 -6Q-9 -12 -3 -10Q2 -8 0 -2Q-3 2 -10 0L-7 -2.4L-12 -3Z", light(colour, 0.12), **hide),
            circle(-6, -6.4, 1.4, eye), line("M-8.6 -7.4L-4 -8.8", INK, 0.9)]


def window():
    colours = ("#d03a44", "#2f62c4", "#f2c23e", "#36a060", "#8a4cc0")
    panes = [path([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], lit(light(colours[(row * 2 + column) % 5], 0.15), strength=1.3), ink=0.8)
             for row, y in enumerate(range(-49, 56, 7)) for column, x in enumerate((-6, 6) if row % 2 else (0,))]
    glass = "M-6.5 45V-32Q-6.5 -42 0 -46Q6.5 -42 6.5 -32V45Z"
    return piece(box_points(-10, -50, 20, 100), masonry, clipped(glass, panes, halo(0, -15, 26, WHITE, 0.35)), path(glass, ink=1.1), colour="#b8b0a6")


def foundation(corners, colour, dress, cap=None):
    """Foundations meet their neighbours seamlessly, so only a free edge, the `cap`, is finished off."""
    coping = cap and [line(cap[0], INK, 15), line(cap[0], cap[1], 13.4, stroke_dasharray="12.4 0.9", stroke_linecap="butt"),
                      line(cap[0], light(cap[1], 0.35), 5), line(cap[0], INK, 2.8)]
    stones = [[rect(x + 0.6, y + 0.6, 18.8, 12.1, lit(mix(colour, (SHADE, SUNLIGHT)[(x // 10 + row) % 2], (x * 7 + row * 3) % 40 / 400), 70, 0.6), 2.5)]
              for row, y in enumerate((-20, -6.67, 6.67)) for x in range(-20 - row % 2 * 10, 20, 20)]
    return clipped(corners, rect(-20, -20, 40, 40, dark(colour, 0.6)), stones, dress(-14, -14, 28, 28), coping)


for letter, theme in THEMES.items():
    prop(f"pd{letter}", 40, 100, door(theme))
    prop(f"pa{letter}", 100, 40, arch(theme))
    if letter in "gdjncv":
        prop(f"pm{letter}", 10, 40, piece(box_points(-5, -20, 10, 40), masonry, theme.dress(-5, -12, 10, 32),
                                           rect(-5, -20, 10, 6, lit(light(theme.stone)), ink=0.8), colour=theme.stone, ink=1.1))
    if letter in "gdmv":
        prop(f"pc{block_letter(letter)}", 20, 100, column(theme))

for code, colour, eye in (("pg", STONE, INK), ("pgd", THEMES["v"].stone, "#ff8a30")):
    prop(code, 25, 30, gargoyle(colour, eye))
    prop(f"{code}r", 25, 30, group(gargoyle(colour, eye), flip=True))

prop("pw", 20, 100, window())
prop("ph", 16, 22, bevelled("M-8 11V-5Q-8 -11 0 -11Q8 -11 8 -5V11Z", rock(-8, -11, 16, 22, "#b6b4b4"), line("M0 -6V4M-3.2 -2.6H3.2", "#56505a", 1.7),
                            stain(-3, 10, 5, "#5f8f35", 0.9), ink=1.1))

NW, NE, SE, SW = box_points(-20, -20, 40, 40)
SLOPES = {"tl": (NE, SW, SE), "tr": (NW, SE, SW), "bl": (NW, SE, NE), "br": (NE, SW, NW)}
for suffix, letter, colour, cap in (("", "g", "#867c74", "#a39a8c"), ("s", "n", "#7c90a8", "#e6f0fa"), ("v", "v", "#48404c", "#6a5a60")):
    dress = THEMES[letter].dress
    prop(f"fs{suffix}", 40, 40, foundation([NW, NE, SE, SW], colour, dress))
    prop(f"fst{suffix}", 40, 40, foundation([NW, NE, SE, SW], colour, dress, ([NW, NE], cap)))
    for corner, corners in SLOPES.items():
        prop(f"fst{suffix}{corner}", 40, 40, foundation(corners, colour, dress, (corners[:2], cap)))
