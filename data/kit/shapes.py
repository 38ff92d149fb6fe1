"""SVG elements as strings. Join them with + or put them in lists.

Every shape takes `ink` (True, or a width) for the outline of things that can be hit, and any SVG attribute with
underscores for hyphens.
"""

import math
import random

from bake.declarations import joined
from bake.definitions import define
from bake.lettering import outline

from .colour import INK, SHADE, WHITE, lit, radial

INK_WIDTH = 1.4


def _text(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, fill=None, ink=False, **attributes):
    if ink:
        attributes = {"stroke": INK, "stroke_width": INK_WIDTH if ink is True else ink, **attributes}
    pairs = "".join(
        f' {name.replace("_", "-")}="{_text(value)}"' for name, value in attributes.items() if value is not None
    )
    return f'<{tag} fill="{fill or "none"}"{pairs}/>'


def rect(x, y, width, height, fill=None, r=None, **style):
    return element("rect", fill, x=x, y=y, width=width, height=height, rx=r, **style)


def circle(x, y, radius, fill=None, **style):
    return element("circle", fill, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, fill=None, **style):
    return element("ellipse", fill, cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(data, fill=None, **style):
    """`data` is SVG path data, or the corners of a polygon."""
    return element("path", fill, d=data if isinstance(data, str) else through(data) + "Z", **style)


def line(data, colour=INK, width=INK_WIDTH, **style):
    """An open stroke along path data or through points."""
    return path(data if isinstance(data, str) else through(data), stroke=colour, stroke_width=width, **style)


def inked_line(data, colour, width, ink=1.1):
    """A rod, rope or limb: a stroke with an outline."""
    return line(data, INK, width + 2 * ink) + line(data, colour, width)


def through(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def smooth(points, closed=True):
    """Path data of a curve through the points."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = "M{:.2f} {:.2f}".format(*points[0])
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(ring, ring[1:], ring[2:], ring[3:]):
        data += (
            f"C{bx + (cx - ax) / 6:.2f} {by + (cy - ay) / 6:.2f} {cx - (dx - bx) / 6:.2f} "
            f"{cy - (dy - by) / 6:.2f} {cx:.2f} {cy:.2f}"
        )
    return data + ("Z" if closed else "")


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def box_points(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def star_points(x, y, outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, i * 180 / tips - 90, x, y) for i in range(2 * tips)]


def blob_points(x, y, radius_x, radius_y=None, seed=0, roughness=0.18, count=9):
    """An uneven ring: a rock as a polygon, a puddle or a bush when smoothed."""
    dice = random.Random(seed)
    ring = (
        polar(1 + dice.uniform(-roughness, roughness), (i + dice.uniform(-0.25, 0.25)) * 360 / count)
        for i in range(count)
    )
    return [(x + dx * radius_x, y + dy * (radius_y or radius_x)) for dx, dy in ring]


def group(*content, x=0, y=0, rotate=0, scale=1, flip=False, opacity=None):
    """Scales (by a number or a pair), mirrors, turns, then moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    fading = "" if opacity is None else f' opacity="{opacity:.3f}"'
    return (
        f'<g transform="translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) '
        f'scale({-scale_x if flip else scale_x:.4f} {scale_y:.4f})"{fading}>{joined(content)}</g>'
    )


def mirrored(*content):
    """The content and its reflection about x = 0."""
    return joined(content) + group(content, flip=True)


def clipped(shape, *content):
    """The content, cut to path data, polygon corners or the markup of shapes."""
    cutter = shape if isinstance(shape, str) and shape.startswith("<") else path(shape, INK)
    return f'<g clip-path="{define("clipPath", "", cutter)}">{joined(content)}</g>'


def pattern(width, height, *content):
    """A paint that repeats the content."""
    return define("pattern", f'width="{width}" height="{height}" patternUnits="userSpaceOnUse"', joined(content))


def solid(shape, colour, *detail, ink=True, angle=35):
    """A lit, outlined shape, with details that are cut to it."""
    return (
        path(shape, lit(colour, angle)) + clipped(shape, detail) + path(shape, ink=ink)
        if detail
        else path(shape, lit(colour, angle), ink=ink)
    )


def halo(x, y, radius, colour, opacity=1, radius_y=None):
    """A soft light, or a soft shadow: much faster than a blur."""
    paint = radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0))
    return ellipse(x, y, radius, radius_y or radius, paint)


def sparkle(x, y, size, colour=WHITE):
    return path(
        f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}"
        f"Q{x} {y} {x} {y - size}Z",
        colour,
    )


def lettering_width(words, size, font="Cardo", bold=True, italic=False):
    return outline(words, size, font, bold, italic)[1]


def lettering(
    words,
    x,
    y,
    size,
    fill=INK,
    *,
    align="center",
    rim=None,
    rim_width=None,
    drop=0,
    fit=None,
    font="Cardo",
    bold=True,
    italic=False,
):
    """Words as outlines on the baseline y, with a `rim` colour, a shadow `drop` lower, shrunk to `fit` a width."""
    data, width = outline(words, size, font, bold, italic)
    scale = min(1, fit / width) if fit and width else 1
    edge = {"stroke_width": rim_width or size * 0.16} if rim else {}
    return group(
        drop and group(path(data, SHADE, stroke=rim and SHADE, **edge), y=drop, opacity=0.45),
        rim and path(data, rim, stroke=rim, **edge),
        path(data, fill),
        x=x - width * scale * {"left": 0, "center": 0.5, "right": 1}[align],
        y=y,
        scale=scale,
    )
