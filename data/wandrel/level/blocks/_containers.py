"""Crates and barrels, plain or dangerous."""

from kit import *

from ._pieces import board, hoop


def crate(size, colour=WOOD, sign=None):
    edge = size / 8 + 1.5
    brace = not sign and group(board(0, -edge / 2, size * 1.3, edge, light(colour, 0.1)), x=2, y=size - 2, rotate=-45)
    frame = [board(x, 0, edge, size, colour) for x in (0, size - edge)] + [
        board(0, y, size, edge, light(colour, 0.1)) for y in (0, size - edge)
    ]
    nails = [rivet(x, y, edge / 7) for x in (edge / 2, size - edge / 2) for y in (edge / 2, size - edge / 2)]
    return bevelled(
        rounded_box(0, 0, size, size, 1),
        planks(0, 0, size, size, dark(colour, 0.15), board=size / 4.4, nails=False),
        brace,
        frame,
        nails,
        sign and group(sign, x=size / 2, y=size / 2, scale=size / 25),
        ink=1.2,
    )


def barrel(colour=WOOD, sign=None, band=IRON):
    staves = [
        line(f"M{16 + bow * 0.74} 0Q{16 + bow * 1.26} 20 {16 + bow * 0.74} 40", dark(colour, 0.5), 0.7)
        for bow in (-11, -4, 4, 11)
    ]
    belly = rect(0, 0, 32, 40, linear(colour, (0.28, light(colour, 0.35)), (0.6, colour), dark(colour, 0.42), angle=0))
    return bevelled(
        "M4 0H28Q36 20 28 40H4Q-4 20 4 0Z",
        belly,
        staves,
        hoop(0, 5, 32, band),
        hoop(0, 31, 32, band),
        sign and group(sign, x=16, y=20, scale=1.1),
    )


def barrel_end(colour=WOOD, sign=None):
    return bevelled(
        disc(16, 16, 16),
        planks(0, 0, 32, 32, colour, board=7, nails=False),
        circle(16, 16, 13.6, stroke=INK, stroke_width=5),
        circle(16, 16, 13.9, stroke=lit(light(IRON, 0.15)), stroke_width=4),
        group(sign, x=16, y=16) if sign else circle(16, 21, 2.4, lit(DARK_WOOD), ink=0.8),
    )


# Signs, about 16 units across and centred on the origin.
BLAST = (
    path(star_points(0, 0, 9, 5.6, 9), "#ffd84a", ink=0.7)
    + circle(-0.3, 0.7, 3.9, INK)
    + circle(-1.6, -0.6, 0.9, WHITE)
    + line("M1.6 -2.4Q2.4 -4.6 4.4 -4", INK, 1.1)
)
FIRE = circle(0, 0, 8, "#40221c", ink=0.7) + flame(0, 6, 13, 3)
BOLT = path("M2.6 -9L-5.4 1.6H-.8L-2.6 9L5.4 -2H.8Z", "#ffe95c", ink=0.9)


def spiral(radius, turns=2.4):
    return smooth([polar(radius * step / 30, step * turns * 12) for step in range(31)], closed=False)


VORTEX = circle(0, 0, 8, "#22103c", ink=0.7) + line(spiral(6.4), "#e2b0ff", 1.4)
