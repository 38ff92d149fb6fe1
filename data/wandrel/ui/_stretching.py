"""Art whose corners keep their shape when code resizes it (see ui::SlicedClip)."""

from kit import *


def sliced(name, art, box, size, margins):
    """Declares the clip `name` and returns it with its child "plate_mc", which holds the art about its centre.

    `size` is the rectangle that counts as the clip's own, `box` that of the art, which may stick out of it.
    `margins` (left, top, right, bottom) are the parts of the art that are never stretched.
    """
    picture(f"{name}Plate", art, box)
    centre = size[0] + size[2] / 2, size[1] + size[3] / 2
    made = clip(name, plate=f"{name}Plate", size=size, margins=margins)
    plate = made.clip("plate_mc", *centre)
    plate.add(f"{name}Plate", x=-centre[0], y=-centre[1])
    return made, plate
