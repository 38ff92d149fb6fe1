"""Where a block ends up when it is lowered onto a castle. Heights run upwards from the ground."""

import math

from ..prototypes._shapes import Circle

CIRCLE_CORNERS = 48
# Outlines that overlap by less than this merely touch.
TOLERANCE = 0.3


class Piece:
    """A placed block. `x` and `y` are its centre; `left`, `right`, `top` and `bottom` are its box."""

    def __init__(self, kind, x, angle, keys, body=None):
        self.kind, self.x, self.y, self.angle, self.keys = kind, x, 0, angle, keys
        self.outlines = [[(x + across, up) for across, up in _turned(part, angle)] for part in (body or kind.body).parts]
        self._measure()

    def raise_by(self, height):
        self.y += height
        self.outlines = [[(x, y + height) for x, y in outline] for outline in self.outlines]
        self._measure()

    def _measure(self):
        xs, ys = zip(*(corner for outline in self.outlines for corner in outline))
        self.left, self.right, self.bottom, self.top = (round(v, 6) for v in (min(xs), max(xs), min(ys), max(ys)))

    def __str__(self):
        return f"{self.kind.name} at x {self.x:g}, height {self.bottom:g}"


def blocked_lifts(piece, others):
    """For each part of another piece in its way, the range of lifts over which the piece would overlap it."""
    for other in others:
        if min(piece.right, other.right) - max(piece.left, other.left) <= TOLERANCE:
            continue
        for own in piece.outlines:
            for theirs in other.outlines:
                left = max(min(x for x, _ in own), min(x for x, _ in theirs))
                right = min(max(x for x, _ in own), max(x for x, _ in theirs))
                if right - left > TOLERANCE:
                    xs = [left, right, *(x for x, _ in own + theirs if left < x < right)]
                    spans = [(_span(own, x), _span(theirs, x)) for x in xs]
                    yield min(b[0] - a[1] for a, b in spans), max(b[1] - a[0] for a, b in spans), other


def _span(outline, x):
    heights = []
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if min(x1, x2) <= x <= max(x1, x2):
            heights += [y1, y2] if x1 == x2 else [y1 + (y2 - y1) * (x - x1) / (x2 - x1)]
    return min(heights), max(heights)


def _turned(part, degrees):
    """The corners turned clockwise, with y flipped to run upwards."""
    if isinstance(part, Circle):
        turns = (math.tau * i / CIRCLE_CORNERS for i in range(CIRCLE_CORNERS))
        part = [(part.x + part.radius * math.cos(turn), part.y + part.radius * math.sin(turn)) for turn in turns]
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(round(x * cos - y * sin, 6), -round(x * sin + y * cos, 6)) for x, y in part]
