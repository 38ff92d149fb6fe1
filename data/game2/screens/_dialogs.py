"""What the popups are made from. A popup is laid out around its centre."""

from kit import *
from kit.people import CAST, Person

from game2.hud._furniture import CREAM, EBONY, WINE

MOSS = "#3f7d4a"
DUSK = "#44408c"
FADED = "#7a5c40"

MASON = Person(
    "smock", "#9a7550", "#d8d0c0", "bandana", "#c9b48c", "hammer", hair="short", hair_colour="#b5612c", beard="full"
)
TINKER = Person("coat", WINE, GOLD, "beret", "#3c3444", "torch", hair="curls", hair_colour="#3a2c28", beard="moustache")
WIZARD = CAST["wizard"]
CRAFTSMEN = ((MASON, "#7c5c3c"), (TINKER, "#b0603c"), (WIZARD, DUSK))


def frame(width, height, title=None, colour=WINE):
    """Parchment in ebony, with a ribbon across its upper edge."""
    return [
        panel(-width / 2, -height / 2, width, height, frame=12, wood=EBONY),
        title and ribbon(0, 4 - height / 2, min(width - 130, lettering_width(title, 24) + 60), 38, colour, title),
    ]


def add_button(popup, name, words, x, y, width=130, colour=MOSS, icon=None, height=38, **layer):
    looks = button_looks(width, height, words, colour, icon and symbol(icon, height * 0.42), height * 0.5)
    return popup.button(name, looks, x, y, **layer)


def add_close(popup, width, height):
    popup.button("close_btn", round_looks(16, symbol("close", 15), WINE), width / 2 - 6, 6 - height / 2)


def add_prose(popup, name, words, x, y, width, height, size=18, align="center", **field):
    popup.text(name, words, x, y, width, height, size=size, align=align, wrap=True, fit=True, **field)


def rays(radius, colour, opacity=0.5, count=14):
    paint = radial((0, colour, opacity), (1, colour, 0))
    fan = [
        path([(0, 0), polar(radius * 1.1, turn), polar(radius * 1.1, turn + 180 / count)], INK)
        for turn in (i * 360 / count for i in range(count))
    ]
    return clipped("".join(fan), circle(0, 0, radius, paint))


def portrait(person, colour, mood="talking", **angles):
    """An arched niche of 130 by 180, centred on the origin, with someone standing in it."""
    niche = "M-65 90V-30A65 60 0 0 1 65 -30V90Z"
    return [
        path(niche, linear(dark(colour, 0.45), colour, light(colour, 0.35))),
        clipped(
            niche,
            group(rays(130, CREAM, 0.35), y=10),
            halo(0, 86, 70, SHADE, 0.5, 12),
            group(person.figure(mood, **angles), y=84, scale=2.35, flip=True),
        ),
        line(niche, INK, 6.5),
        line(niche, GOLD, 3.6),
    ]


def heart(size=16, colour="#ff9aa8"):
    return group(path("M0 8C-14 -1 -8 -12 0 -4C8 -12 14 -1 0 8Z", colour, ink=1.5), scale=size / 16)


def trophy(colour=GOLD):
    """About 30 high, centred on the origin."""
    return mirrored(inked_line("M-8 -10Q-16 -11 -14 -4Q-13 0 -6 1", colour, 1.8, 0.9)) + solid(
        "M-10 -14H10Q10 2 2.5 4V9H7V14H-7V9H-2.5V4Q-10 2 -10 -14Z",
        colour,
        path(star_points(0, -6, 4.6, 2), light(colour, 0.7)),
        ink=1.2,
    )
