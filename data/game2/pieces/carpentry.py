"""Props of wood and iron. Each picture is centred on its body and fills the body's outline."""

from kit import *

from ._themes import THEMES, prop

POWDER = "#b8362c"


def flipped(corners):
    return [(-x, y) for x, y in corners]


def band(x, y, width, height, colour=IRON):
    return rect(x, y, width, height, lit(colour, 90 if width > height else 0), ink=0.7)


def roof(corners, material, colour):
    half = max(x for x, _ in corners)
    return piece(corners, material, slab(-half, 24, 2 * half, 6, colour=DARK_WOOD), slab(-half, -30, 2 * half, 5, colour=dark(colour, 0.25), nails=False),
                 colour=colour)


def stairs(theme, side):
    corners = [(50, -47), (34, -47), (-50, 32), (-50, 47), (50, 47)]
    flight = [(-50, 47), *(corner for step in range(7) for corner in ((-50 + 14 * step, 35 - 13.2 * step), (-36 + 14 * step, 35 - 13.2 * step))), (50, -44), (50, 47)]
    treads = [slab(-51 + 14 * step, 32 - 13.2 * step, 19, 4.6, colour=light(theme.wood, 0.35), nails=False) for step in range(7)]
    frame = [beam((-34, 47), (52, -34), 7, colour=light(theme.wood, 0.12)), slab(42, -42, 8, 89, colour=theme.wood), slab(-50, 40, 100, 7, colour=theme.wood)]
    panelling = piece(flight, planks, theme.dress(-6, -6, 50, 48), frame, colour=dark(theme.wood, 0.15), board=13.2)
    # The stringer behind the steps is what other bodies slide on.
    return group(piece(corners, planks, colour=dark(theme.wood, 0.5), nails=False, board=100), panelling, treads, flip=side == "r")


def tower_top(theme, half):
    pennant = [inked_line("M0 -12V-33", GOLD, 1, 0.7), solid("M1 -33Q8 -35 12 -31Q16 -28 20 -30L16 -26L20 -23Q14 -21 10 -24Q6 -27 1 -24Z", light(theme.roof, 0.15), ink=0.9)]
    shade = path([(0, -14), (half, 35), (half * 0.3, 35)], SHADE, fill_opacity=0.25)
    return [pennant, piece([(0, -14), (-half, 35), (half, 35)], shingles, theme.dress(-half * 0.6, 6, half * 1.2, 22), shade,
                           slab(-half, 30, 2 * half, 5, colour=theme.wood, nails=False), colour=theme.roof, size=8), circle(0, -13, 2.4, rounded(GOLD), ink=0.8)]


def stake(theme, half, shoulder, steel_tip):
    tip = path([(0, -half), (-5, shoulder), (5, shoulder)], lit(STEEL if steel_tip else light(theme.wood, 0.5), 0, 1.4), ink=0.7)
    lashing = [line(f"M-5 {y + 1}L5 {y - 1}", colour, width) for y in (shoulder + 8, shoulder + 11, half - 14, half - 11) for colour, width in ((INK, 3), (ROPE, 1.9))]
    return piece([(0, -half), (-5, shoulder), (-5, half), (5, half), (5, shoulder)], planks, theme.dress(-5, shoulder, 10, half - shoulder), lashing, tip,
                 colour=theme.wood, nails=False, ink=1.1)


def chest(corners, half, *detail):
    return piece(corners, planks, [band(x - 2.5, -23, 5, 46, GOLD) for x in (-half * 0.62, half * 0.62)], band(-half, -7, 2 * half, 4), detail,
                 colour="#8f4f2c", board=9, nails=False)


def danger(size):
    """A flame on a pale disc."""
    return circle(0, 0, size, "#f8e6b0", ink=0.7) + flame(0, size * 0.72, size * 1.55, 3, ("#1d1418", "#d8402a", "#ffd860"))


def crate(colour, *detail):
    return piece(box_points(-10, -10, 20, 20), planks, inked_line("M-9 9L9 -9", light(colour, 0.15), 2.6, 0.6),
                 inked_line("M-8 -8H8V8H-8Z", light(colour, 0.15), 2.4, 0.6), detail, colour=dark(colour, 0.15), board=6, nails=False, ink=1.1)


def barrel(colour, *detail):
    staves = [line(f"M{x * 0.66} -20Q{x * 1.35} 0 {x * 0.66} 20", dark(colour, 0.55), 0.7) for x in (-9, -3, 3, 9)]
    hoops = [inked_line(f"M-16 {y}Q0 {y + 2.5} 16 {y}", light(IRON, 0.15), 2.4, 0.6) for y in (-13, 10.5)]
    paint = linear(colour, (0.25, light(colour, 0.35)), (0.55, colour), dark(colour, 0.45), angle=0)
    return bevelled("M-10 -19.5Q-20 0 -10 19.5H10Q20 0 10 -19.5Z", rect(-15, -20, 30, 40, paint), staves, hoops, detail)


def brazier(rim, fire):
    return [halo(0, rim - fire * 0.4, 10, "#ffb648", 0.7), flame(0, rim + 1, fire, 2),
            solid([(-7, rim), (7, rim), (2.5, rim + 6), (-2.5, rim + 6)], light(IRON, 0.1), ink=1)]


def flag(foot, *cloth):
    return [cloth, solid([(-1.2, -31), (1.2, -31), (1.8, 27), (foot, 34.4), (-foot, 34.4), (-1.8, 27)], light(IRON, 0.15), ink=1, angle=0),
            circle(0, -32, 2.4, rounded(GOLD), ink=0.8)]


def ladder():
    rungs = [slab(-8, y, 16, 4, colour=light(WOOD, 0.15), nails=False) for y in range(-34, 36, 13)]
    return [rungs, [slab(x, -40, 5, 80, nails=False) for x in (-10, 5)]]


for letter, theme in THEMES.items():
    prop(f"pe{letter}", 10, 100, stake(theme, 50, -34, steel_tip=True))
    prop(f"pk{letter}", 10, 60, stake(theme, 30, -12, steel_tip=False))
    if letter in "gdjtv":
        for side in "lr":
            prop(f"ps{side}{letter}", 100, 95, stairs(theme, side))
    if letter in "gdmv":
        prop(f"ptw{letter}", 96 if letter == "g" else 100, 70, tower_top(theme, 48))
        prop(f"pts{letter}", 44 if letter == "g" else 45, 70, tower_top(theme, 22))

SLOPE = [(20, -30), (-30, 20), (-30, 30), (30, 30), (30, -30)]
for code, material, colour in (("prt", thatch, "#d0a24c"), ("pri", shingles, THEMES["g"].roof)):
    prop(code, 60, 60, roof(SLOPE, material, colour))
    prop(f"{code}r", 60, 60, roof(flipped(SLOPE), material, colour))
    prop(f"{code}t", 100, 60, roof(box_points(-50, -30, 100, 60), material, colour))

PERCH = [piece([(-6, -4), (3, 10), (23, 10), (23, -4)], planks, rivet(16, 3), colour=DARK_WOOD, nails=False, ink=1.1), slab(-23, -10, 46, 7)]
prop("ppl", 47, 20, PERCH)
prop("ppr", 47, 20, group(PERCH, flip=True))

prop("pc", 52, 43, chest([(-17, -20), (-25, -10), (-25, 21), (25, 21), (25, -10), (17, -20)], 25,
                         solid("M-5 -9H5V0L0 5L-5 0Z", GOLD, ink=0.8), line("M0 -4V0", INK, 1.8)))
prop("pci", 32, 43, chest([(-7, -21.5), (-15, -12), (-15, 21.5), (15, 21.5), (15, -12), (7, -21.5)], 15, inked_line("M-4 3Q0 12 4 3", GOLD, 1.2, 0.6)))
prop("pr", 20, 20, crate(WOOD))
prop("prx", 20, 20, crate(POWDER, danger(5.6)))
prop("pb", 30, 39, barrel(WOOD))
prop("pbx", 30, 39, barrel(POWDER, danger(7.5)))
prop("pl", 20, 80, ladder())
prop("po", 20, 70, solid([(-2, -20), (2, -20), (2, 26), (8.5, 34.4), (-8.5, 34.4), (-2, 26)], light(IRON, 0.1), ink=1, angle=0),
     circle(0, 4, 3.2, rounded(GOLD), ink=0.8), brazier(-21, 15))
prop("pos", 20, 25, solid([(-2.5, 4), (2.5, 4), (8.5, 12), (-8.5, 12)], light(IRON, 0.1), ink=1), brazier(0, 13))
prop("pfh", 72, 70, flag(5.4, solid("M1 -29Q10 -33 18 -28T35 -28L29 -18L35 -7Q26 -3 18 -8T1 -8Z", "#2d4aa0", lettering("T", 14, -13, 16, GOLD), ink=1)))
prop("pfv", 36, 70, flag(4.4), solid("M-12 -26H12V12L0 4L-12 12Z", "#a82a36", line("M-9.5 -26V7M9.5 -26V7", GOLD, 1), lettering("T", 0, -5, 18, GOLD), ink=1),
     inked_line("M-15 -26H15", GOLD, 1.4, 0.7))
