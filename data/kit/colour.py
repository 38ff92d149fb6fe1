"""The palette, and paints lit from the upper left."""

import math

from bake.definitions import define
from bake.layers import colour_number

INK = "#33221a"
WHITE = "#ffffff"
BLACK = "#000000"
WOOD = "#b57a3c"
DARK_WOOD = "#7d4f28"
STONE = "#a7a49d"
IRON = "#566273"
STEEL = "#aab6c4"
ICE = "#a9dff2"
ROOF = "#d4573f"
PARCHMENT = "#f8ebc6"
GOLD = "#e8b83e"
SILVER = "#c5ccd6"
BRONZE = "#c07d45"
GRASS = "#6fae3f"
SOIL = "#7a5236"
SKY = "#7db8dc"
ROPE = "#c9a66b"
RED = "#c23a35"
BLUE = "#3d6fb4"
GREEN = "#4e9440"
PURPLE = "#7b4aa8"
ORANGE = "#ea8a2c"
PINK = "#ec8fb6"
SKIN = "#f6c79c"

# Light is warm and shade is cool, which keeps shaded colours from turning grey.
SUNLIGHT = "#fff6d8"
SHADE = "#21142e"


def mix(first, second, amount=0.5):
    pairs = zip(colour_number(first).to_bytes(3, "big"), colour_number(second).to_bytes(3, "big"))
    return "#" + "".join(f"{min(255, max(0, round(a + (b - a) * amount))):02x}" for a, b in pairs)


def light(colour, amount=0.3):
    return mix(colour, SUNLIGHT, amount)


def dark(colour, amount=0.3):
    return mix(colour, SHADE, amount)


def _stops(stops):
    """A stop is a colour, (offset, colour) or (offset, colour, opacity). Bare colours are spread evenly."""
    full = ((index / (len(stops) - 1), stop) if isinstance(stop, str) else stop for index, stop in enumerate(stops))
    return "".join(
        f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{(*opacity, 1)[0]}"/>'
        for offset, colour, *opacity in full
    )


def linear(*stops, angle=90, between=None):
    """A gradient across the shape (90 runs down, 0 to the right), or `between` (x1, y1, x2, y2) in units."""
    dx, dy = math.cos(math.radians(angle)) / 2, math.sin(math.radians(angle)) / 2
    ends = between or (0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy)
    units = ' gradientUnits="userSpaceOnUse"' if between else ""
    return define(
        "linearGradient", 'x1="{:.3f}" y1="{:.3f}" x2="{:.3f}" y2="{:.3f}"'.format(*ends) + units, _stops(stops)
    )


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def lit(colour, angle=35, strength=1):
    """The paint of a solid: light on the upper left, shaded on the lower right."""
    return linear(light(colour, 0.3 * strength), colour, dark(colour, 0.3 * strength), angle=angle)


def rounded(colour):
    """The paint of a ball."""
    return radial(light(colour, 0.5), (0.45, colour), dark(colour, 0.45), centre=(0.34, 0.3), radius=0.8)


def fade(colour, start=1, end=0, angle=90):
    return linear((0, colour, start), (1, colour, end), angle=angle)
