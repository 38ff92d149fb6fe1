"""Turns an environment's drawings into its layer textures and its thumbnail. The ground is at y = 0."""

import random

from kit import *
from kit.scenery import Ridge, pine, repeating, wrapped

from ._ground import GROUNDS
from ._places import GROUND_HEIGHT, PLACES

WIDTH = 1400
# Far layers run on a little below the ground, so that no sky shows between them and the front layer.
BOTTOM = 16
RESOLUTIONS = {"foreground": 2, "midground": 1.5, "background": 1.25, "farground": 1}
#: Every layer is drawn at the world's scale, for its parallax only slides it, so the level camera zoomed out to its
#: floor of 0.2 shows 864 / 0.2 units of each layer side by side: more than three tiles. So a layer carries no
#: landmark, only what is many.
WIDEST_VIEW = 864 / 0.2

# Each layer's drawing by the layer's name, for whatever else shows a place: filled as the modules that paint run.
DRAWINGS = {}

THUMBNAIL_SIDE = 56
THUMBNAIL_SPAN = 460
DAYLIGHT = ("#5b9fd0", "#bfe0ea")


def paint(name, focus, *drawings, sky=DAYLIGHT):
    """One drawing a layer, from the front. The thumbnail is centred on x = `focus`."""
    place = PLACES[name]
    front, *behind = drawings
    drawings = [
        repeating(WIDTH, WIDEST_VIEW, drawing)
        for drawing in (group(front, GROUNDS[place.ground].section(WIDTH, GROUND_HEIGHT, name)), *map(group, behind))
    ]
    for layer, drawing in zip(place.layers, drawings, strict=True):
        if layer.place == name:
            DRAWINGS[layer.name] = drawing
            below = GROUND_HEIGHT if layer.depth == "foreground" else BOTTOM
            picture(
                layer.texture,
                drawing,
                (0, -layer.height, WIDTH, layer.height + below),
                resolution=RESOLUTIONS[layer.depth],
                tile=True,
            )

    frame = rounded_box(0, 0, THUMBNAIL_SIDE, THUMBNAIL_SIDE, 5)
    scale = THUMBNAIL_SIDE / THUMBNAIL_SPAN
    view = group(drawings[::-1], x=THUMBNAIL_SIDE / 2 - focus * scale, y=THUMBNAIL_SIDE - 8, scale=scale)
    picture(
        f"Thumb{name[0].upper()}{name[1:]}",
        bevelled(frame, path(frame, linear(*sky)), view),
        (THUMBNAIL_SIDE, THUMBNAIL_SIDE),
    )


class Land(Ridge):
    """A hill across the whole layer, about `level` above the ground."""

    def __init__(self, level, roll, seed, waves=(1, 2, 3, 5)):
        super().__init__(WIDTH, -level, roll, seed, waves)

    def filled(self, colour, foot=None):
        return self.hill(BOTTOM, colour, foot)

    def put(self, x, draw, size, sink=4, **options):
        """Stands one thing on the crest."""
        return draw(x, self.y(x) + sink, size, **options)

    def grove(self, count, draw, smallest, tallest, seed=0, depth=0, colours=None, clear=(), **options):
        """Many of one thing, but none between the pairs of x in `clear`."""

        def one(x, y, dice):
            tint = {"colour": dice.choice(colours)} if colours else {}
            size = dice.uniform(smallest, tallest)
            # Pines stand in the hill up to their boughs, or the sky would glint between their trunks.
            y += size * 0.14 * (draw is pine)
            return not any(left < x < right for left, right in clear) and draw(
                round(x, 1), round(y, 1), size, **tint, **options
            )

        return self.scatter(count, one, f"{seed}{count}{draw.__name__}", depth)

    def marked(self, *marks):
        return clipped(self.outline(BOTTOM), marks)


FLAT = Land(0, 0, 0)


def seamless(*content):
    return wrapped(WIDTH, content)


def mist(top, colour, opacity=0.8):
    """Thickens from nothing at `top` down to the ground."""
    return rect(0, -top, WIDTH, top + BOTTOM, fade(colour, 0, opacity))


def water(level, colour="#3fa4cf", shallows="#8fdce0", glint=WHITE, seed=0):
    dice = random.Random(seed)
    ripples = [
        line(
            f"M{dice.uniform(4, WIDTH - 70):.0f} {-level * (1 - near) + 3:.1f}q{length / 4:.1f} -2 {length / 2:.1f} 0t{length / 2:.1f} 0",
            glint,
            0.8 + near * 1.2,
            stroke_opacity=dice.uniform(0.25, 0.7),
        )
        for near in (dice.random() for _ in range(level + 40))
        for length in [8 + near * dice.uniform(14, 50)]
    ]
    return [rect(0, -level, WIDTH, level + BOTTOM, linear(colour, shallows)), ripples]


def motes(count, top, colour, seed=0):
    """Fireflies, embers or specks of magic."""
    dice = random.Random(seed)
    return [
        halo(x, y, size * 4.5, colour, 0.7) + circle(x, y, size, light(colour, 0.6))
        for x, y, size in (
            (dice.uniform(15, WIDTH - 15), -dice.uniform(12, top), dice.uniform(0.9, 2)) for _ in range(count)
        )
    ]


def birds(x, y, colour="#5a6a84"):
    return [
        group(line("M-7 -2Q-3 -5 0 0Q3 -5 7 -2", colour, 1.5), x=x + dx, y=y + dy, scale=size)
        for dx, dy, size in ((0, 0, 1.1), (22, -12, 0.9), (38, 5, 0.8), (58, -6, 0.65))
    ]
