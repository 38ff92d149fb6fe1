"""The flying machine that the king builds, a part for each area, so that Lady Catapult may have the best view of all."""

from kit import *
from kit.scenery import hazed

BLUEPRINT = "#5f8cb4"
CLOTH = "#f6ecd0"
FITTING_FRAMES = 44


def wheel(x):
    spokes = [inked_line([polar(24, turn), polar(-24, turn)], light(WOOD), 3) for turn in range(0, 180, 45)]
    return group(spokes, circle(0, 0, 25, stroke=INK, stroke_width=9), circle(0, 0, 25, stroke=RED, stroke_width=6), ball(0, 0, 7, GOLD), x=x, y=128)


def balloon():
    shape = "M-150 -88C-150 -176 150 -176 176 -88C150 -8 -150 -8 -150 -88Z"
    gores = [path(f"M-150 -88C-150 {-88 - bulge} 150 {-88 - bulge} 176 -88C150 {-88 + bulge} -150 {-88 + bulge} -150 -88Z", colour, ink=0.8)
             for bulge, colour in ((100, RED), (62, CLOTH), (24, RED))]
    ropes = [inked_line(f"M{top} -50L{foot} 58", ROPE, 1.6, 0.7) for top, foot in ((-120, -104), (-66, -104), (76, 104), (136, 104))]
    return [ropes, clipped(shape, gores, path(shape, linear((0, WHITE, 0.4), (0.4, WHITE, 0), (0.55, SHADE, 0), (1, SHADE, 0.45), angle=80))),
            path(shape, ink=1.8), medal(10, -88, 27)]


def hull():
    shape = "M-135 48H-96L-88 62H92Q126 58 150 34Q146 118 70 122H-84Q-130 116 -135 48Z"
    return [bevelled(shape, planks(-140, 30, 300, 96, board=15), rect(-140, 66, 300, 9, lit(GOLD, 90), ink=1), ink=1.8),
            [circle(x, 94, 8, rounded(ICE), stroke=dark(GOLD, 0.2), stroke_width=3) for x in (-20, 8, 36)], ball(151, 31, 8, GOLD)]


def throne():
    return group(path("M-26 66V-6Q-26 -20 -13 -16Q0 -32 13 -16Q26 -20 26 -6V66Z", lit(GOLD), ink=True), rect(-18, -8, 36, 56, lit(RED), 10, ink=1.1),
                 [circle(x, y, 1.5, GOLD) for x in (-7, 7) for y in (6, 22)], rect(-32, 42, 64, 14, lit(light(RED, 0.1), 90), 6, ink=True), x=58, y=8)


def boiler():
    return group(slab(-8, -34, 16, 34, plating), path("M-14 -40H14L8 -30H-8Z", lit(IRON), ink=True), flame(0, -39, 24),
                 ball(0, 22, 31, BRONZE, line("M-31 16Q0 26 31 16", dark(BRONZE, 0.5), 3)), circle(-9, 8, 8, CLOTH, ink=True), line("M-9 8L-5 3", RED, 1.6), x=-38, y=24)


def wing():
    shape = "M0 0Q-40 -52 -128 -44Q-106 -28 -112 -10Q-86 -10 -80 12Q-58 2 -44 22Q-26 6 0 0Z"
    ribs = [inked_line(f"M0 0Q{x * 0.45} {y * 0.5 - 16} {x} {y}", WOOD, 2.2, 0.8) for x, y in ((-128, -44), (-112, -10), (-80, 12), (-44, 22))]
    return group(solid(shape, CLOTH), ribs, ball(0, 0, 7, GOLD), x=-44, y=92)


def propeller():
    blades = [group(solid("M0 0C-18 -24 -13 -54 0 -56C13 -54 14 -24 0 0Z", light(WOOD), line("M-14 -42H14", RED, 7)), rotate=turn) for turn in (12, 192)]
    return [inked_line("M134 78H188", STEEL, 6), group(blades, x=186, y=78), ball(187, 78, 9, GOLD)]


def rudder():
    shape = "M-128 60L-176 -12Q-214 -18 -232 4Q-212 16 -222 36Q-196 40 -196 62Z"
    return [solid(shape, BLUE, [line(f"M-128 60L{x} {y}", CLOTH, 7) for x, y in ((-214, -16), (-226, 34))]), inked_line("M-124 66L-180 -18", WOOD, 4), ball(-181, -20, 5, GOLD)]


# From the back to the front, each with the number of areas that it takes.
PARTS = [(8, "Royal Balloon", balloon()), (7, "Rudder", rudder()), (6, "Propeller", propeller()), (3, "Throne with a View", throne()),
         (4, "Boiler", boiler()), (1, "Hull", hull()), (2, "Wheels", [wheel(-66), wheel(76)]), (5, "Wings", wing())]
COUNT = len(PARTS)
GRID = [line(f"M{x} -168V168", BLUEPRINT, 0.6, stroke_opacity=0.3) for x in range(-264, 265, 24)] + [
    line(f"M-276 {y}H276", BLUEPRINT, 0.6, stroke_opacity=0.3) for y in range(-156, 157, 24)]


def centre_of(markup):
    x, y, width, height = ink_box(markup)
    return x + width / 2, y + height / 2


with clip("Vehicle1PartsAnim", COUNT) as shelf:
    with shelf.clip(length=120) as glory:
        rays = [path([(0, 0), polar(150, turn), polar(150, turn + 14)], WHITE) for turn in range(0, 360, 30)]
        glory.add(clipped("".join(rays), halo(0, 0, 150, WHITE)), resolution=1).key(120, rotation=30)
    for number, title, markup in PARTS:
        x, y = centre_of(markup)
        width, height = ink_box(markup)[2:]
        shelf.add([group(group(markup, x=-x, y=-y), y=-14, scale=min(2, 340 / width, 190 / height)), ribbon(0, 122, 250, 38, words=title)], frames=number)
    shelf.stop(1)


def first_frame_with(parts):
    """The frame "part<n>". The fitting of a part runs up to it from just after the frame before."""
    return 1 + parts * FITTING_FRAMES


with clip("Vehicle1Anim", first_frame_with(COUNT)) as vehicle:
    vehicle.add([GRID, group(hazed(BLUEPRINT, 0.8, [markup for *_, markup in PARTS]), opacity=0.3)])
    vehicle.label("part0", 1).stop(1)
    for number, _, markup in PARTS:
        start, end = first_frame_with(number - 1) + 1, first_frame_with(number)
        vehicle.add(markup, y=-70, alpha=0, frames=(start, first_frame_with(COUNT))).key(start + 6, alpha=1).key(start + 24, "bounceOut", y=0)
        vehicle.label(f"get{number}", start).label(f"part{number}", end).stop(end).sound(start + 12, "DizeroPop")
    for number, _, markup in PARTS:
        landing, (x, y) = first_frame_with(number - 1) + 13, centre_of(markup)
        for turn in range(0, 360, 45):
            to_x, to_y = polar(80, turn, x, y)
            vehicle.add(symbol("star", 16, GOLD), None, x, y, frames=(landing, landing + 28)).key(landing + 28, "out", x=to_x, y=to_y, alpha=0, rotation=140)
