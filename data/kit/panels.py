"""Interface furniture: parchment in wooden frames, ribbons, medals and buttons."""

import random

from bake import button

from .colour import (
    DARK_WOOD,
    GOLD,
    GREEN,
    INK,
    PARCHMENT,
    RED,
    SHADE,
    WHITE,
    WOOD,
    dark,
    light,
    linear,
    lit,
    mix,
    radial,
)
from .shapes import circle, clipped, ellipse, group, halo, lettering, line, path, rect
from .surfaces import bevelled, disc, planks, rivet, rounded_box

AGED = "#a9772f"


def parchment(x, y, width, height, colour=PARCHMENT, r=4, seed=0):
    """Paper that darkens towards its edges, mottled too faintly to disturb text."""
    dice = random.Random(f"{seed}{width}{height}")
    outline = rounded_box(x, y, width, height, r)
    blotches = [
        halo(
            x + dice.uniform(0, width),
            y + dice.uniform(0, height),
            dice.uniform(14, 52),
            dice.choice((AGED, WHITE)),
            0.1,
        )
        for _ in range(min(60, int(width * height / 2600) + 1))
    ]
    rim = min(width, height, 130) / 26
    return path(
        outline, radial(light(colour, 0.3), (0.6, colour), mix(colour, AGED, 0.24), centre=(0.42, 0.36), radius=0.85)
    ) + clipped(outline, blotches, [line(outline, AGED, rim * step, stroke_opacity=0.055) for step in range(1, 6)])


def drop_shadow(x, y, width, height, r=8, distance=4):
    return "".join(
        rect(
            x - spread,
            y + distance - spread,
            width + 2 * spread,
            height + 2 * spread,
            SHADE,
            r + spread,
            fill_opacity=0.1,
        )
        for spread in (-1, 0.5, 2)
    )


def corner_brackets(x, y, width, height, size, colour=GOLD):
    arm = size * 2.1
    bracket = path(
        f"M0 4Q0 0 4 0H{arm}l{size * 0.35} {size / 2}l{-size * 0.35} {size / 2}H{size * 1.3}Q{size} {size} {size} {size * 1.3}"
        f"V{arm}l{-size / 2} {size * 0.35}L0 {arm}Z",
        lit(colour),
        ink=1.2,
    ) + rivet(size * 0.55, size * 0.55, size * 0.17, colour)
    return "".join(
        group(bracket, x=x + right * width, y=y + low * height, scale=(1 - 2 * right, 1 - 2 * low))
        for right in (0, 1)
        for low in (0, 1)
    )


def panel(x, y, width, height, frame=None, colour=PARCHMENT, wood=DARK_WOOD, brackets=None, cast_shadow=True):
    """Parchment in a wooden frame; big ones get gilt corners. The frame lies inside the rectangle."""
    frame = frame or max(4, min(13, min(width, height) / 11))
    inner = x + frame, y + frame, width - 2 * frame, height - 2 * frame
    timber = {"colour": mix(wood, WOOD, 0.35), "nails": False}
    return "".join(
        [
            drop_shadow(x, y, width, height, distance=frame / 2.5) if cast_shadow else "",
            bevelled(
                rounded_box(x, y, width, height, min(8, frame * 1.4)),
                [planks(left, y, frame + 4, height, **timber) for left in (x, x + width - frame - 4)],
                [planks(x, top, width, frame, **timber) for top in (y, y + height - frame)],
            ),
            parchment(*inner, colour, 3),
            rect(*inner, r=3, ink=1.1),
            corner_brackets(x - 1, y - 1, width + 2, height + 2, frame + 1)
            if (frame >= 9 if brackets is None else brackets)
            else "",
        ]
    )


def scroll(x, y, width, height, colour=PARCHMENT):
    """A sheet with a roll at the top and at the bottom."""
    paint = linear(light(colour, 0.5), (0.4, colour), mix(colour, DARK_WOOD, 0.55))
    rolls = [
        rect(x - 16, top - 3, width + 32, 6, lit(DARK_WOOD, 90), 3, ink=True)
        + "".join(circle(end, top, 5.5, lit(GOLD), ink=True) for end in (x - 17, x + width + 17))
        + rect(x - 7, top - 9, width + 14, 18, paint, 5, ink=True)
        for top in (y, y + height)
    ]
    return (
        drop_shadow(x, y, width, height)
        + parchment(x, y, width, height, colour, 1)
        + rect(x, y, width, height, ink=True)
        + "".join(rolls)
    )


def ribbon(x, y, width, height=34, colour=RED, words=None):
    """A swallow-tailed banner centred on (x, y)."""
    half, top, dip = width / 2, -height / 2, height * 0.3
    tail = path(
        [
            (half - dip, top + dip),
            (half + height, top + dip),
            (half + height * 0.62, dip),
            (half + height, dip - top),
            (half - dip, dip - top),
        ],
        lit(dark(colour, 0.2), 90),
        ink=True,
    ) + path([(half, -top), (half - dip, dip - top), (half - dip, -top)], dark(colour, 0.6), ink=1)
    trim = [
        line([(3 - half, level), (half - 3, level)], light(GOLD), 1, stroke_opacity=0.8)
        for level in (top + 3.5, -top - 3.5)
    ]
    return group(
        tail,
        group(tail, flip=True),
        rect(-half, top, width, height, lit(colour, 90, 0.8), 2, ink=True),
        trim,
        words and lettering(words, 0, height * 0.2, height * 0.62, PARCHMENT, rim=dark(colour, 0.65), fit=width - 16),
        x=x,
        y=y,
    )


def logo(words, x, y, size, colour=GOLD, **options):
    """Gilt letters with a deep rim, centred on x."""
    paint = linear(light(colour, 0.8), (0.45, light(colour, 0.15)), (0.55, colour), mix(colour, "#a8481a", 0.55))
    return (
        lettering(words, x, y + size * 0.045, size, INK, rim=INK, rim_width=size * 0.2, drop=size * 0.06, **options)
        + lettering(words, x, y, size, INK, rim=INK, rim_width=size * 0.2, **options)
        + lettering(words, x, y, size, paint, rim=mix(colour, "#7a3410", 0.6), rim_width=size * 0.06, **options)
    )


def crown(x, y, width, colour=GOLD):
    """Centred on (x, y)."""
    return group(
        path("M-9 7L-11 -5L-5 0L0 -8L5 0L11 -5L9 7Z", lit(light(colour, 0.15), 60), ink=1.1),
        line("M-8.6 4H8.6", dark(colour, 0.35), 0.8),
        [circle(*tip, 1.6, light(colour, 0.5), ink=0.8) for tip in ((-11, -5), (0, -8), (11, -5))],
        x=x,
        y=y,
        scale=width / 24,
    )


def medal(x, y, radius, colour=GOLD, emblem=None):
    """A coin that bears a crown, or other markup centred on the origin."""
    return group(
        bevelled(disc(0, 0, radius), circle(0, 0, radius, lit(colour, 55, 1.3)), ink=min(1.4, radius / 8)),
        circle(
            0, 0, radius * 0.74, lit(dark(colour, 0.08), 235, 0.6), stroke=dark(colour, 0.35), stroke_width=radius / 18
        ),
        crown(0, 0, radius * 1.1, colour) if emblem is None else emblem,
        x=x,
        y=y,
    )


def _three_looks(outline, gloss, colour, face):
    def look(tone, sink):
        return (
            group(path(outline, SHADE, fill_opacity=0.28), y=4.5)
            + group(path(outline, dark(colour, 0.55), ink=True), y=3)
            + group(
                path(outline, linear(light(tone, 0.28), tone, dark(tone, 0.2))),
                gloss,
                path(outline, ink=True),
                face,
                y=sink,
            )
        )

    return look(colour, 0), look(light(colour, 0.24), -0.5), look(dark(colour, 0.14), 2.5)


def button_looks(width, height, words=None, colour=GREEN, icon=None, size=None, centred=True):
    """The up, over and down looks of a button. `icon` is markup centred on the origin."""
    x, y, r = -width / 2, -height / 2, min(9, height / 3.2)
    size = size or height * 0.56
    gloss = rect(
        x + 2.6,
        y + 2.6,
        width - 5.2,
        height - 5.2,
        None,
        r - 1.8,
        stroke=light(GOLD, 0.4),
        stroke_width=1,
        stroke_opacity=0.75,
    ) + rect(x + 4, y + 4, width - 8, height * 0.36, WHITE, r - 2.5, fill_opacity=0.13)
    room = height * 0.8 if icon and words else 0
    face = [
        icon and group(icon, x=x + height * 0.6 if words else 0),
        words
        and lettering(words, room / 2, size * 0.31, size, "#fff8e0", rim=dark(colour, 0.7), fit=width - 16 - room),
    ]
    looks = _three_looks(rounded_box(x, y, width, height, r), gloss, colour, face)
    return looks if centred else tuple(group(look, x=-x, y=-y) for look in looks)


def round_looks(radius, icon, colour=WOOD):
    """The three looks of a round button, centred on the origin."""
    gloss = circle(0, 0, radius - 2.6, stroke=light(GOLD, 0.4), stroke_width=1, stroke_opacity=0.75) + ellipse(
        0, -radius * 0.42, radius * 0.6, radius * 0.36, WHITE, fill_opacity=0.14
    )
    return _three_looks(disc(0, 0, radius), gloss, colour, icon)


def text_button(name, words, width=140, height=40, **options):
    """Declares a button with the options of `button_looks`, and returns its clip."""
    return button(name, button_looks(width, height, words, **options))


_SYMBOLS = {
    "play": "M-5 -8L8 0L-5 8Z",
    "pause": "M-7 -7h5v14h-5ZM2 -7h5v14h-5Z",
    "close": "M-8 -4.5L-4.5 -8L0 -3.5L4.5 -8L8 -4.5L3.5 0L8 4.5L4.5 8L0 3.5L-4.5 8L-8 4.5L-3.5 0Z",
    "tick": "M-9 1L-5.5 -2.5L-2 1L6 -8L9.5 -4.5L-2 8Z",
    "right": "M-8 -3H0V-8L9 0L0 8V3H-8Z",
    "left": "M8 -3H0V-8L-9 0L0 8V3H8Z",
    "up": "M-3 8V0H-8L0 -9L8 0H3V8Z",
    "down": "M-3 -8V0H-8L0 9L8 0H3V-8Z",
    "plus": "M-8 -2.5H-2.5V-8H2.5V-2.5H8V2.5H2.5V8H-2.5V2.5H-8Z",
    "menu": "M-8 -8h16v3.6h-16ZM-8 -1.8h16v3.6h-16ZM-8 4.4h16v3.6h-16Z",
    "retry": "M8.2 2A8.4 8.4 0 1 1 5.4 -6.4L8 -9V-1H0L2.6 -3.6A4.4 4.4 0 1 0 4.2 1.2Z",
    "sound": "M-9 -3H-5L1 -8V8L-5 3H-9ZM4 -5Q9 0 4 5L6 7Q13 0 6 -7Z",
    "star": "M0 -9.5L2.8 -3.4L9.4 -2.7L4.5 1.8L5.8 8.3L0 5L-5.8 8.3L-4.5 1.8L-9.4 -2.7L-2.8 -3.4Z",
    "lock": "M-7 -1H-5V-4A5 5 0 0 1 5 -4V-1H7V9H-7ZM-2.4 -1H2.4V-4A2.4 2.4 0 0 0 -2.4 -4Z",
}


def symbol(name, size=20, colour="#fff8e0"):
    """An inked sign for a button, centred on the origin; the names are those of _SYMBOLS."""
    return group(path(_SYMBOLS[name], INK, ink=2.6), path(_SYMBOLS[name], colour), scale=size / 20)
