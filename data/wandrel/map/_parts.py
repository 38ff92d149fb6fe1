"""How a part is declared, and the motions that parts share. Every part stands on its origin."""

import math

from kit import *

from ._catalogue import PART_SCALE


def part(name, *still, frames=1):
    """Declares the part, and returns the looping clip that its moving pieces go into."""
    body = clip(f"Map{name}").clip(length=frames, scale=PART_SCALE)
    body.loop = frames
    if still:
        body.add(list(still))
    return body


def grounded(width):
    return halo(width * 0.1, 0, width * 0.7, SHADE, 0.35, width * 0.17)


def swing(t, times=1):
    return math.sin(t * times * math.tau)


def cycle(body, markup, pose_at, phase=0):
    """Adds a piece whose pose follows t, which goes from 0 to 1 once a loop and starts at `phase`."""
    body.add(markup).each(1, body.loop, lambda t: pose_at((t + phase) % 1))


def rising(body, markup, x, y, height, count=3, drift=5):
    """Smoke or steam."""
    for i in range(count):
        cycle(body, markup, lambda t: dict(x=x + drift * t * t, y=y - height * t, scale=0.4 + t, alpha=0.85 * math.sin(t * math.pi)), i / count)


def twinkling(body, markup, places, slide=0):
    for i, (x, y) in enumerate(places):
        cycle(body, markup, lambda t: dict(x=x + slide * (t - 0.5), y=y, alpha=math.sin(t * math.pi) ** 2), i * 0.38 + 0.3)
