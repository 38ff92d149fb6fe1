"""People are small, so they are drawn with a finer line than buildings."""

from ..colour import INK, lit
from ..shapes import circle, inked_line, line, solid

FINE = 0.95


def part(shape, colour, *detail):
    return solid(shape, colour, *detail, ink=FINE)


def bead(x, y, radius, colour):
    return circle(x, y, radius, lit(colour), ink=min(FINE, radius * 0.45))


def rod(data, colour, width=1.6):
    return inked_line(data, colour, width, FINE * 0.85)


def stroke(data, colour=INK, width=0.7, **style):
    return line(data, colour, width, **style)
