"""A building site: the ground, and single pieces lowered onto it.

`x` is the centre of what is placed, from 0 to 1100, and the trebuchet is to the left. Heights run upwards from the
level of flat ground.
"""

import math
from dataclasses import dataclass

from ._pieces import PEOPLE, block_code, foundation_code, prop_of

WIDTH, BASE_LINE, HIGHEST = 1100, 680, 600
GROUND_POINTS, LOWEST_GROUND, HIGHEST_GROUND = 50, -20, 230
GROUND_STEP = WIDTH / (GROUND_POINTS - 1)
# Bodies rest this far above the ground's line.
GROUND_RADIUS = 1
BLOCK_WIDTH, BLOCK_LENGTH = 20, 100
TILE = 40
TOLERANCE = 0.5


def number(value):
    """As castle codes hold them: with one decimal at most."""
    value = round(value, 1)
    return int(value) if value == int(value) else value


@dataclass(frozen=True)
class Piece:
    code: str
    x: float
    centre: float
    width: float
    bottom: float
    top: float
    scale: tuple = (1, 1)
    angle: int = 0
    is_fixed: bool = False

    @property
    def is_person(self):
        return self.code in PEOPLE

    def spans(self, x, width):
        return abs(self.x - x) < (self.width + width) / 2 - TOLERANCE

    def entry(self):
        fields = [self.x, BASE_LINE - self.centre, *self.scale, self.angle, *([1] if self.is_fixed else [])]
        return ",".join([self.code, *(str(number(field)) for field in fields)])


class Site:
    def __init__(self, theme):
        self.theme = theme
        self.heights = [0] * GROUND_POINTS
        self.pieces = []

    def ground(self, *levels):
        """Level stretches `(left, right, height)` from left to right, joined by smooth slopes."""
        stretches = [(math.floor(left / GROUND_STEP), math.ceil(right / GROUND_STEP), height)
                     for left, right, height in levels]
        self.heights = [stretches[0][2]] * GROUND_POINTS
        for (_, start, low), (end, _, high) in zip(stretches, stretches[1:]):
            if end <= start or not LOWEST_GROUND <= high <= HIGHEST_GROUND:
                raise ValueError(f"the ground cannot go from {low} to {high} at x {start * GROUND_STEP:.0f}")
            for i in range(start, GROUND_POINTS):
                share = min((i - start) / (end - start), 1)
                self.heights[i] = number(low + (high - low) * share * share * (3 - 2 * share))

    def rock(self, left, plan, at=0):
        """Fixed foundations. `plan` has a word for each row of tiles, the top one first: `#` is a whole tile, `(` and
        `)` slope on top, `<` and `>` below, and `.` is air."""
        if left % TILE or at % TILE:
            raise ValueError(f"foundations lie on a grid of {TILE}")
        rows = plan.split()
        for depth, (row, row_above) in enumerate(zip(rows, ["", *rows])):
            bottom = at + (len(rows) - 1 - depth) * TILE
            for column, tile in enumerate(row):
                if tile != ".":
                    code = foundation_code(tile, row_above[column:column + 1] not in ("", "."), self.theme)
                    self._add(Piece(code, left + (column + 0.5) * TILE, bottom + TILE / 2, TILE, bottom, bottom + TILE,
                                    is_fixed=True))

    def floor(self, x, width, under=math.inf):
        """The height of what a piece would come to rest on, if let go at the height `under`."""
        first, last = (math.floor((x - width / 2) / GROUND_STEP), math.ceil((x + width / 2) / GROUND_STEP))
        return max([max(self.heights[max(first, 0):last + 1]) + GROUND_RADIUS,
                    *(piece.top for piece in self.pieces if piece.spans(x, width) and piece.top <= under)])

    def is_on_seam(self, x, width, under=math.inf):
        """Whether a piece would rest on more than one loose piece."""
        floor = self.floor(x, width, under)
        return sum(piece.spans(x, width) and abs(piece.top - floor) < TOLERANCE and not piece.is_fixed
                   for piece in self.pieces) > 1

    def prop(self, name, x, under=math.inf):
        code, prop = prop_of(name, self.theme)
        bottom = self.floor(x, prop.width, under)
        return self._add(Piece(code, x, bottom + prop.below, prop.width, bottom, bottom + prop.below + prop.above))

    def block(self, material, x, width, height, under=math.inf):
        """Its grain runs along its longer side. Sizes are rounded to those that the builder can make."""
        lies = width > height
        thickness, length = sorted((width, height))
        scale = (number(thickness / BLOCK_WIDTH), number(length / BLOCK_LENGTH))
        if not (0.5 <= scale[0] <= 2 and 0.1 <= scale[1] <= 3):
            raise ValueError(f"there is no block of {width:g} by {height:g}, as at x {x:g}")
        thickness, length = scale[0] * BLOCK_WIDTH, scale[1] * BLOCK_LENGTH
        width, height = (length, thickness) if lies else (thickness, length)
        bottom = self.floor(x, width, under)
        return self._add(Piece(block_code(material, self.theme), x, bottom + height / 2, width, bottom, bottom + height,
                               scale, 90 if lies else 0))

    def _add(self, piece):
        if piece.top > HIGHEST or not 0 <= piece.x <= WIDTH:
            raise ValueError(f"{piece.code} at x {piece.x:g} is out of sight")
        for other in self.pieces:
            if other.spans(piece.x, piece.width) and min(piece.top, other.top) - max(piece.bottom, other.bottom) > 1:
                raise ValueError(f"{piece.code} at x {piece.x:g} overlaps {other.code} at x {other.x:g}")
        self.pieces.append(piece)
        return piece
