"""Movements and effects that the lessons and the reinforcements share."""

import math

from ..level.effects._clips import LIVES
from ..level.effects.blasts import FEWEST_FRAMES, FPS


def effect_pictures(name):
    """The symbols of one of the level's blasts, which are 128 units across."""
    return [f"level_effect_{name}_{index:02}" for index in range(max(FEWEST_FRAMES, round(LIVES[name] * FPS)))]


def on_arc(start, end, rise, t):
    """A point of the parabola that passes `rise` above the middle of the straight way."""
    return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t - 4 * rise * t * (1 - t)


def toss(layer, first, last, start, end, rise, turn=(0, 0)):
    def pose(t):
        x, y = on_arc(start, end, rise, t)
        return dict(x=x, y=y, rotation=turn[0] + (turn[1] - turn[0]) * t)

    return layer.each(first, last, pose)


def turned(point, degrees, origin=(0, 0)):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return origin[0] + point[0] * cos - point[1] * sin, origin[1] + point[0] * sin + point[1] * cos
