"""What the two layers of scenery share. They tile sideways, and the ground hides their lowest 60 units."""

from kit import *
from kit.scenery import repeating

WIDTH = 760
#: The undead mode sees the most of a layer: its whole field, 2250 units at zoom 0.9. Even a castle's level shows more
#: than one tile, so a layer carries no landmark, only what is many.
WIDEST_VIEW = 2250 * 0.9


def hazed(content, colour, amount):
    """The content as seen through air of that colour, so that the castle stands out against it."""
    rows = [" ".join(f"{number:.3f}" for number in (*((1 - amount) * (column == row) for column in range(4)), amount * level / 255))
            for row, level in enumerate(bytes.fromhex(colour[1:]))]
    air = define("filter", 'color-interpolation-filters="sRGB"', f'<feColorMatrix values="{" ".join(rows)} 0 0 0 1 0"/>')
    return f'<g filter="{air}">{group(content)}</g>'


def layer(name, height, *content, haze=None):
    """The content is drawn with y 0 at the line of flat ground, so things on it rise to `60 - height`."""
    content = repeating(WIDTH, WIDEST_VIEW, content)
    picture(name, hazed(content, *haze) if haze else content, (0, 60 - height, WIDTH, height), tile=True)


def mist(top, colour, opacity=0.7):
    return rect(0, top, WIDTH, 60 - top, linear((0, colour, 0), (-top / (60 - top), colour, opacity), (1, colour, opacity)))
