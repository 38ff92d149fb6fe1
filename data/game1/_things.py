"""Drawings of what a battle is fought with, for the battle itself and for the pictures round it."""

from kit import *
from kit.people import CAST

from ._ink import *
from ._masonry import SLABS

MATERIALS = {"w": (planks, {"colour": TIMBER}), "s": (masonry, {"colour": ASHLAR, "course": 13, "length": 20}),
             "i": (plating, {"colour": FORGED})}

# Who each royal is, how much the figure is stretched to fill its body, and where its feet are.
ROYALS = {
    "c_k": (CAST["king"].but(cloth=MADDER), 1.2, 33),
    "c_q": (CAST["queen"].but(cloth="#70548c", cape=MADDER), 1.17, 32),
    "c_p": (CAST["princess"].but(cloth="#d98f9c"), 1.07, 32),
    "c_n": (CAST["knight"].but(cloth=INDIGO, trim=MADDER), 1.2, 34),
    "c_s": (CAST["soldier"].but(cloth=MOSS, trim=MOSS), 1.2, 32),
}

# Radius, kind and whether it is a bundle of three, in the order of the ammunition.
SHOT = [(radius, kind, bundled) for radius, kind in ((8, "stone"), (13, "stone"), (16, "stone"), (8, "bomb"), (16, "super"))
        for bundled in (False, True)]
SHOT_NAMES = [("Small Stone", "Light and quick."), ("Small Stone Cluster", "Three small stones that spread in flight."),
              ("Medium Stone", "Twice the weight, twice the manners."), ("Medium Stone Cluster", "Three medium stones that spread in flight."),
              ("Large Stone", "For walls that will not take a hint."), ("Large Stone Cluster", "Three large stones that spread in flight."),
              ("Bomb", "Bursts on the first piece it touches."), ("Bomb Cluster", "Three bombs that spread in flight."),
              ("Super Bomb", "Do not stand near it, or near the county."), ("Super Bomb Cluster", "Three super bombs. You have earned this.")]


def block(width, height, kind):
    material, options = MATERIALS[kind]
    x, y = -width / 2, -height / 2
    shade = rect(x + width * 0.62, y, width, height, hatching(INK, 0.5, 3)) if height > width else rect(x, height * 0.1, width, height, hatching(INK, 0.45, 3))
    return piece(box_points(x, y, width, height), material, shade, ink=1.5, **options)


PROPS = {
    "p_t": piece([(41.57, 24), (0, -48), (-41.57, 24)], shingles, path([(0, -48), (42, 24), (14, 24)], hatching(INK, 0.55, 3)),
                 planks(-42, 18, 84, 6, TIMBER, nails=False), ink=1.5, colour="#b95a42"),
    "p_s": piece([(5, 28), (5, -13), (0, -28), (-5, -13), (-5, 28)], planks, rect(-5, -28, 10, 15, light(TIMBER, 0.6)),
                 line("M-5 6l10 2M-5 9l10 2M-5 12l10 2", SEPIA, 1), colour=TIMBER, nails=False),
    "p_c": piece([(8, 23), (8, -14), (3, -23), (-3, -23), (-8, -14), (-8, 23)], masonry, line("M0 -12V4M-3.4 -7H3.4", INK, 2),
                 rect(3, -23, 6, 46, hatching(INK, 0.5, 3)), colour=ASHLAR),
}


def royal(code, mood="calm", **angles):
    person, stretch, feet = ROYALS[code]
    return group(person.figure(mood, **angles), y=feet, scale=stretch)


def headstone(code):
    feet = ROYALS[code][2]
    stone = f"M-14 {feet}V-14Q-14 -30 0 -30T14 -14V{feet}Z"
    return [bevelled(stone, rock(-14, -30, 28, 30 + feet, "#bdb8ac"), rect(7, -30, 8, 66, hatching(INK, 0.5, 3))),
            line("M-1 -20V0M-8 -13H6", dark(ASHLAR, 0.65), 2.6), lettering("RIP", -1, 15, 11, dark(ASHLAR, 0.7)),
            group(crown(0, 0, 20), x=5, y=-31, rotate=18) if code in ("c_k", "c_q", "c_p") else
            group(path("M-10 3Q-10 -8 0 -8T10 3L13 5H-13Z", lit(STEEL), ink=1.1), x=4, y=-31, rotate=16)]


def drawing(code):
    """Any piece, about its body's origin."""
    shape, kind = code.split("_")
    return block(*SLABS[shape], kind) if shape in SLABS else PROPS[code] if shape == "p" else royal(code)


def pile(*pieces):
    """A castle for an illustration, from (code, x, y) or (code, x, y, rotation)."""
    return [group(drawing(code), x=x, y=y, rotate=(*turn, 0)[0]) for code, x, y, *turn in pieces]


def _one_shot(radius, kind, seed=0):
    if kind == "stone":
        outline = smooth(blob_points(0, 0, radius * 0.98, seed=f"{radius}{seed}", roughness=0.07, count=8))
        return bevelled(outline, rock(-radius - 1, -radius - 1, 2 * radius + 2, 2 * radius + 2, "#a39d92"), ink=1.2)
    bands = [line(f"M{-radius} {level}Q0 {level + 5} {radius} {level}", GOLD, 2.2) for level in (-6, 4)] if kind == "super" else []
    return [line(f"M0 {-radius}q-2 -4 1 -6", INK, 2.6), line(f"M0 {-radius}q-2 -4 1 -6", ROPE, 1.2), sparkle(1, -radius - 6.5, 3.4, ORANGE),
            rect(-2.6, -radius - 1.6, 5.2, 4, FORGED, 1, ink=0.9), ball(0, 0, radius, MADDER if kind == "super" else "#3b3f4a", bands, ink=1.2)]


def shot(index):
    radius, kind, bundled = SHOT[index]
    if not bundled:
        return _one_shot(radius, kind)
    whole = radius + 10
    each = min(radius + 1, whole * 0.54)
    net = "".join(f"M{-whole} {offset - whole}l{2 * whole} {2 * whole}M{whole} {offset - whole}l{-2 * whole} {2 * whole}" for offset in range(-39, 40, 13))
    reach = whole - 1.5
    return [[group(_one_shot(radius, kind, turn), x=x, y=y, scale=each / radius) for turn in (-90, 30, 150) for x, y in [polar(reach - each, turn)]],
            clipped(disc(0, 0, reach), line(net, SEPIA, 1.5), line(net, ROPE, 0.7)), inked_line(disc(0, 0, reach), ROPE, 1.1, 0.6)]


def _strap(x, height):
    return rect(x - 3, -height / 2, 6, height, lit(FORGED, 0), 1, ink=1) + rivet(x, 0, 1.3)


ARM = [piece([(-200, -5), (-200, 5), (-20, 8), (50, 8), (50, -8), (-20, -8)], planks, colour=TIMBER),
       [_strap(x, height) for x, height in ((-150, 14), (-90, 16), (-28, 18), (26, 18))],
       [line(f"M{x} -6l2 12", tone, girth) for x in (-194, -191, -188) for tone, girth in ((INK, 3), (ROPE, 1.6))],
       circle(-200, 0, 3.4, stroke=INK, stroke_width=2), rivet(46, 0, 3)]

COUNTERWEIGHT = [[beam((0, -50), (side * 23, -22), 7, plating, colour=FORGED) for side in (-1, 1)],
                 [group(_one_shot(9, "stone", x), x=x, y=y) for x, y in ((-18, -26), (17, -26), (-1, -29))],
                 slab(-30, -25, 60, 42.5, colour=dark(TIMBER, 0.15), board=11),
                 [slab(x, -25, 8, 42.5, plating, colour=FORGED) for x in (-30, 22)], rect(6, -24, 23, 41, hatching(INK, 0.4, 3)), rivet(0, -50, 3.4)]


def _wheel(x):
    return group([group(rect(-15, -1.8, 30, 3.6, TIMBER, ink=0.9), rotate=turn) for turn in (15, 60, 105, 150)],
                 circle(0, 0, 15.5, stroke=INK, stroke_width=7), circle(0, 0, 15.5, stroke=TIMBER, stroke_width=4.4),
                 circle(0, 0, 17.4, stroke=FORGED, stroke_width=1.4), rivet(0, 0, 3.4), x=x, y=136)


def _frame(colour):
    return [beam((-52, 84), (52, 84), 9, colour=colour), [beam((0, 0), (side * 84, 140), 13, colour=colour) for side in (-1, 1)],
            slab(-128, 138, 250, 12, colour=colour)]


BASE_BACK = [halo(0, 156, 170, SHADE, 0.35, 7), group(_frame(dark(TIMBER, 0.4)), x=9, y=-2)]
BASE_FRONT = [_frame(TIMBER), _wheel(-108), _wheel(98),
              wash([(-17, 88), (17, 88), (17, 116), (0, 128), (-17, 116)], INDIGO, pen=INK, width=1.2), group(symbol("star", 18, OCHRE), y=105),
              bevelled(disc(0, 0, 13), plating(-13, -13, 26, 26, FORGED)), rivet(0, 0, 4.5, OCHRE)]


def trebuchet(swing=-45):
    """The whole engine about its pivot, with the arm at an angle."""
    x, y = polar(47.5, swing)
    return [BASE_BACK, group(ARM, rotate=swing), group(COUNTERWEIGHT, x=x, y=y + 50), BASE_FRONT]


def burst(age):
    """An explosion, from age 0 to 1."""
    reach = 26 + 62 * age ** 0.55
    smoke = [puff(*polar(reach * 0.62, turn * 51 + 9), reach * 0.46 * (1 - age * 0.35), mix("#6b5a4c", "#cfc2a8", age), turn) for turn in range(7)]
    fire = [path(rough(star_points(0, 0, reach * size, reach * size * 0.55, 11), reach * 0.09, 99, size), colour, ink=outline)
            for size, colour, outline in ((1.2, "#d9572b", 1.4), (0.85, "#f0a238", False), (0.45, "#fff0b0", False))]
    return [age > 0.2 and group(smoke, opacity=min(1, 2.4 * (1.05 - age))), age < 0.6 and group(fire, scale=min(1, 1.5 - age * 2))]
