"""The eight themes of building pieces: their colours, and what grows or settles on them."""

import random
from dataclasses import dataclass
from typing import Callable

from kit import *

MOSS = "#5f8f35"
LEAF = "#3f8a3c"
SNOW = "#f2f8ff"
EMBER = "#ff7a26"
RUST = "#a8562a"
WOAD = "#2aa39a"


def _spots(x, y, width, height, seed, area):
    dice = random.Random(f"{seed}{width}{height}")
    count = max(1, round(width * height / area))
    return [(x + dice.uniform(0, width), y + (i + dice.random()) * height / count, dice) for i in range(count)]


def bare(*_):
    return ""


def sand(*box):
    return [[stain(x, y, 6, "#f6dfa4", 0.22, x), circle(x + dice.uniform(-4, 4), y + 3, 0.6, SHADE, fill_opacity=0.3)]
            for x, y, dice in _spots(*box, 170)]


def moss(*box):
    return [[stain(x, y, dice.uniform(4, 6.5), dark(MOSS, 0.15), 0.9, x), stain(x - 1, y - 1, 3, light(MOSS, 0.2), 0.9, y),
             circle(x + 5, y + 4, 1, MOSS)] for x, y, dice in _spots(*box, 330)]


def vines(*box):
    leaf = path("M0 0Q3 -4 7 -1Q4 3 0 0Z", lit(LEAF), stroke=dark(LEAF, 0.5), stroke_width=0.4)
    return [group(line("M-2 -15Q5 -7 0 0T2 15", dark(LEAF, 0.35), 1.3),
                  [group(leaf, x=dx, y=dy, rotate=turn) for dx, dy, turn in ((1, -9, -20), (0, 0, 190), (-2, 7, 20))],
                  x=x, y=y, rotate=dice.uniform(-30, 30)) for x, y, dice in _spots(*box, 560)]


def frost(*box):
    drift = path("M-7 0Q-4 -3 0 -2Q5 -3.5 7 0L5 1.5L4 6L2.4 1.6L0 2L-1.5 8L-3 1.8Z", linear(SNOW, ICE))
    return [[stain(x, y + 6, 7, SNOW, 0.3, x), group(drift, x=x, y=y, scale=dice.uniform(0.7, 1.1))]
            for x, y, dice in _spots(*box, 330)]


def embers(*box):
    return [group(halo(0, 0, 8, EMBER, 0.5), line("M-3 -7L1 -3L-1 1L3 6M-1 1L-5 3", EMBER, 1.1), line("M1 -3L-1 1", "#ffe08a", 0.6),
                  x=x, y=y, rotate=dice.uniform(-40, 40)) for x, y, dice in _spots(*box, 500)]


def rust(*box):
    return [[stain(x, y, dice.uniform(3, 6), RUST, 0.6, x), line([(x, y), (x, y + 9)], RUST, 1.2, stroke_opacity=0.45)]
            for x, y, dice in _spots(*box, 220)]


def bands(draw):
    """A dressing of a painted band every 50 units down."""
    def dress(x, y, width, height, _seed):
        return [group(draw(), x=x + 10 * column, y=y + level) for level in range(min(25, int(height) // 2), int(height), 50)
                for column in range(int(width) // 10 + 1)]
    return dress


war_paint = bands(lambda: [rect(0, -5, 10.2, 10, "#f0dcae"), path("M0 4L5 -4L10 4Z", "#b8382c"), line("M0 -5H10M0 5H10", WOAD, 1.6)])
gilding = bands(lambda: [rect(0, -4.5, 10.2, 9, "#2d3f86"), path("M5 -3L8 0L5 3L2 0Z", light(GOLD)), line("M0 -4.5H10M0 4.5H10", GOLD, 1.2)])


@dataclass(frozen=True)
class Theme:
    wood: str
    stone: str
    iron: str
    roof: str
    dressing: Callable

    def dress(self, x, y, width, height, seed=0):
        return self.dressing(x, y, width, height, seed)


# By the last letter of a prop's code. Blocks and columns write "s" for "g".
THEMES = {
    "g": Theme(WOOD, STONE, IRON, "#c04a38", bare),
    "d": Theme("#b39670", "#d8b070", "#6b5f60", "#c98a52", sand),
    "j": Theme("#b4b04c", "#7f9678", "#4c6068", "#6f9a44", vines),
    "n": Theme("#94806f", "#9db2c6", "#5f7c99", "#6f93b8", frost),
    "m": Theme("#8a6238", "#8c9184", "#505e62", "#5e8464", moss),
    "t": Theme("#9c5530", "#b08468", "#65565a", "#c9a04c", war_paint),
    "c": Theme("#8c4630", "#ddd4c4", "#93a3b8", "#3d56a0", gilding),
    "v": Theme("#54403a", "#5a5260", "#45444f", "#5b4a56", embers),
}


def block_letter(letter):
    return "s" if letter == "g" else letter


def prop(code, width, height, *markup):
    """Declares the picture of a prop, drawn around its centre."""
    picture(code, markup, (-width / 2, -height / 2, width, height))
