"""What the pictures of all blocks have in common: each fills the box of its body exactly."""

from kit import *

from ...prototypes._catalogue import KINDS


def add_block(assets, name, markup):
    """The markup starts at the box's top left corner. A kind that is named the same plus "_rev" gets its mirror."""
    body = KINDS[name].body
    centred = group(markup, x=-body.width / 2, y=-body.height / 2)
    assets.image(name, centred, body.box)
    if f"{name}_rev" in KINDS:
        assets.image(f"{name}_rev", group(centred, flip=True), body.box)


def corners(name, index=0):
    """A polygon of the body, from the box's top left corner."""
    body = KINDS[name].body
    return [(x + body.width / 2, y + body.height / 2) for x, y in body.parts[index]]


def filled(shape, colour, *detail, ink=1.1, angle=35):
    """A lit shape with its outline on the inside."""
    return bevelled(shape, path(shape, lit(colour, angle)), detail, ink=ink, depth=1)


def board(x, y, width, height, colour=WOOD, r=1):
    """A slab too slim for nails and a full outline."""
    grain = (
        [(x + 2, y + height * 0.55), (x + width * 0.6, y + height * 0.5)]
        if width > height
        else [(x + width * 0.55, y + 2), (x + width * 0.5, y + height * 0.6)]
    )
    return filled(
        rounded_box(x, y, width, height, r),
        colour,
        line(grain, dark(colour, 0.4), 0.5),
        ink=1,
        angle=90 if width > height else 0,
    )


def hoop(x, y, width, colour=IRON, height=4):
    return rect(x, y, width, height, linear(light(colour, 0.45), colour, dark(colour), angle=0), ink=0.7) + "".join(
        rivet(x + width * share, y + height / 2, 0.7) for share in (0.25, 0.5, 0.75)
    )


def wheel(radius, colour, spokes=8):
    """About its hub."""
    rim = radius * 0.2
    return [
        [
            group(board(0, -rim * 0.36, radius - 2, rim * 0.72, colour), rotate=turn * 360 / spokes)
            for turn in range(spokes)
        ],
        circle(0, 0, radius - rim / 2 - 1, stroke=INK, stroke_width=rim + 2),
        circle(0, 0, radius - rim / 2 - 1, stroke=lit(colour), stroke_width=rim),
        circle(0, 0, radius - 1.9, stroke=lit(light(IRON, 0.2)), stroke_width=1.8),
        [rivet(*polar(radius - rim / 2 - 1.6, turn * 360 / spokes), radius / 32) for turn in range(spokes)],
        ball(0, 0, radius * 0.24, light(IRON, 0.15), ink=1),
    ]
