"""What the trebuchet throws. Each is named by its code and centred on its body."""

from kit import *

POWDER_BLACK = "#3c3c4c"
GLASS = "#dff2f4"


def log():
    return [slab(-12.5, -8, 23, 16, r=4, colour="#96602f", nails=False), ellipse(8.5, 0, 3.6, 7.2, lit("#e4bc7c"), ink=1.1),
            ellipse(8.5, 0, 1.6, 3.6, stroke="#a8743c", stroke_width=0.7)]


def stone(radius=10, colour=STONE):
    return piece(blob_points(0, 0, radius, seed=3, roughness=0.04, count=8), rock, halo(radius * 0.6, radius * 0.6, radius, SHADE, 0.4), colour=colour)


def shell():
    return ball(0, 0, 10, light(IRON, 0.1), line("M-10 1Q0 6 10 1", dark(IRON), 3.4), [rivet(x, y, 0.9, STEEL) for x, y in ((-5.5, 2.6), (0, 3.6), (5.5, 2.6))])


def bomb(colour=POWDER_BLACK, *detail, fuse="M0 -11Q1 -15 5 -15", spark=(5.5, -15)):
    return [fuse and [inked_line(fuse, ROPE, 1.1, 0.6), halo(*spark, 5, "#ffb040"), sparkle(*spark, 3.4, "#fff2a8")],
            rect(-3, -12.4, 6, 5, lit(BRONZE, 0), 1, ink=1), ball(0, 0, 10, colour, detail)]


def three(one):
    """Three in a rope net."""
    return [[group(one, x=x, y=y, scale=0.8, rotate=turn) for x, y, turn in ((0, -7, 0), (-7, 5, -50), (7, 5, 50))],
            inked_line("M-12 -3Q0 5 12 -3M0 1V13", ROPE, 1.3, 0.6)]


def potion(colour, radius, *emblem):
    liquid = clipped(disc(0, 0, radius), circle(0, 0, radius, GLASS), rect(-radius, -radius * 0.55, 2 * radius, 2 * radius, rounded(colour)), emblem)
    return [halo(0, 0, radius * 1.7, colour, 0.5), rect(-2.4, -radius - 6.5, 4.8, 5, lit(ROPE), 1, ink=0.9), rect(-3.4, -radius - 3, 6.8, 6, GLASS, 1, ink=1),
            liquid, line(f"M{-radius * 0.68} -1Q{-radius * 0.65} {-radius * 0.55} {-radius * 0.25} {-radius * 0.68}", WHITE, 1.4), circle(0, 0, radius - 0.6, ink=1.2)]


def spiral(colour):
    return line(smooth([polar(0.5 + turn / 105, turn, 0, 1.5) for turn in range(0, 660, 45)], False), colour, 1.3)


def chicken():
    return [inked_line("M-2 8L-4 13M3 8L3 13", ORANGE, 1, 0.6), solid("M-7 0L-15 -8L-10 -7L-11 -12L-4 -5Z", "#e8dcc8", ink=1),
            [circle(x, y, 2, RED, ink=0.7) for x, y in ((4, -14), (7, -15), (9.6, -13.4), (10.6, -4.6))],
            solid("M-10 0Q-9 -6 1 -5Q2 -14 8 -13Q13 -11 10 -2Q10 10 0 10Q-9 9 -10 0Z", "#fff8ec", ink=1.1), solid("M10.6 -10L16 -7.6L10.6 -6Z", GOLD, ink=0.8),
            solid("M-6 0Q0 -2 4 1Q2 7 -6 4Z", "#e8dcc8", ink=0.8), circle(7.6, -9, 1, INK), line("M5.6 -11.6L9.4 -10.2", INK, 0.9)]


def canopy():
    dome = "M-27 -38Q-26 -62 0 -62Q26 -62 27 -38Q20 -43 13.5 -38Q7 -43 0 -38Q-7 -43 -13.5 -38Q-20 -43 -27 -38Z"
    checks = [rect(x, -64, 5, 30, RED, fill_opacity=0.55) for x in range(-27, 27, 10)] + [rect(-28, y, 56, 4, RED, fill_opacity=0.45) for y in (-57, -48)]
    return [line("".join(f"M0 -10L{x} -38" for x in (-27, -13.5, 0, 13.5, 27)), INK, 0.7), solid(dome, "#fbf0dc", checks, ink=1.2)]


CLOCK = [circle(0, 0.5, 5.6, PARCHMENT, ink=0.8), line("M0 -3.4V0.5L2.8 2", INK, 1.1)]
SNOWFLAKE = [group(line("M0 -6V6M-2 -5L0 -3L2 -5M-2 5L0 3L2 5", WHITE, 1), y=2, rotate=turn) for turn in (0, 60, 120)]
LOOKS = {
    "rw": log(), "rwc": three(log()), "rs": stone(), "rsc": three(stone()), "ri": shell(), "ric": three(shell()), "rb": bomb(), "rbc": three(bomb()),
    "rfb": bomb("#a8402f", CLOCK, fuse="M0 -11Q-6 -17 0 -17T8 -14Q11 -12 12 -16", spark=(12, -16)),
    "rpb": [bomb("#3c5c8c", line("M-10 -2Q0 4 10 -2", ROPE, 2), fuse=None), solid("M-7 -9Q-9 -17 0 -17Q9 -17 7 -9Z", "#fbf0dc", line("M-3.5 -18V-8M3.5 -18V-8", RED, 2.6), ink=1)],
    "rrb": [inked_line("M0 -11V-17", STEEL, 1, 0.6), circle(0, -17, 2.2, rounded("#ff4a3a"), ink=0.7),
            bomb("#4c6c48", line("M-10 1Q0 7 10 1", GOLD, 4), line("M-10 1Q0 7 10 1", INK, 4, stroke_dasharray="2.4 2.4", stroke_linecap="butt"), fuse=None)],
    "rf": potion("#e8481f", 10, flame(0, 7, 12, 1, ("#ffb030", "#fff0a0"))),
    "rl": potion("#3858c8", 10, path("M2 -6L-4 2.4H-0.5L-2 8.4L4.4 0H0.8Z", "#fff070")),
    "rr": potion("#58bcec", 13, SNOWFLAKE),
    "ra": potion("#6cd020", 12, [circle(x, y, r, "#e4ffa0", fill_opacity=0.85) for x, y, r in ((-3, 4, 2.4), (4, 0, 1.7), (3, 6.5, 1.2), (-1, -2, 1))]),
    "rp": potion("#7c34c8", 10, spiral("#f4c8ff")),
    "rc": chicken(),
    "rsl": [stone(40, "#948c8c"), stain(-14, -22, 11, "#5f8f35", 0.75), line("M6 -12L14 -2L9 8L17 18M14 -2L25 -4", "#4c4450", 1.4)],
    "rfrb": bomb("#6c6c3c", line("M-10 -3H10M-10 4H10M-3.5 -10V10M3.5 -10V10", INK, 0.9)),
    "rmb": group(bomb("#6c6c3c"), scale=0.85),
    "rlb": [halo(0, 0, 17, "#ff6a1c", 0.6), stone(10, "#54383c"), line("M-6 -4L-1 -1L-3 6M-1 -1L6 -3M2 -2L5 5", "#ffa030", 1.4)],
    "rip": potion("#f0e0a0", 10, spiral("#7c34c8")),
}

for code, look in LOOKS.items():
    if code != "rpb":
        picture(code, look)

with clip("rpb") as parachute_bomb:
    parachute_bomb.add(canopy(), frames=(2, 12), scaleX=0.15, scaleY=0.4).key(12, "backOut", scale=1)
    parachute_bomb.add(LOOKS["rpb"], frames=1)
    parachute_bomb.add(bomb("#3c5c8c", line("M-10 -2Q0 4 10 -2", ROPE, 2), fuse=None), frames=(2, 12))
    parachute_bomb.stop(1, 12)

# Its origin lies on the top edge of the view.
picture("ProjectileMarker", solid("M0 4L15 24H6V36H-6V24H-15Z", GOLD, ink=2))
