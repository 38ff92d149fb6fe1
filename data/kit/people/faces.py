"""Eyes and mouths by mood, about the centre of a head of radius 11."""

from ..colour import INK, WHITE, dark
from ..shapes import circle, clipped, ellipse, group, path
from .pen import stroke

EYES_X = (-5.6, 2.2)
EYES_Y = -0.6
GULLET = "#7c2630"
TEAR = "#8fd4f7"

# mood: (eyes, tilt of the brows towards the nose, lift of the brows, mouth)
MOODS = {
    "calm": ("open", 0, 0, "smile"),
    "blink": ("shut", 0, 0, "smile"),
    "happy": ("glad", -6, 0.8, "laugh"),
    "talking": ("open", -6, 0.8, "open"),
    "smug": ("lidded", 8, 0, "smirk"),
    "angry": ("open", 26, -0.9, "shout"),
    "stern": ("lidded", 22, -0.7, "frown"),
    "sad": ("open", -24, 0.3, "frown"),
    "crying": ("tearful", -26, 0.4, "wail"),
    "bashful": ("glad", -18, 0.4, "smile"),
    "scared": ("wide", -22, 1.7, "scream"),
    "yawn": ("shut", -12, 1, "scream"),
    "dead": ("crossed", -14, 0, "tongue"),
}


def _gaping(shape, *inside):
    return path(shape, GULLET) + clipped(shape, inside) + path(shape, ink=0.7)


MOUTHS = {
    "smile": stroke("M-2.6 -.2Q0 2 2.8 -.4", width=0.85),
    "smirk": stroke("M-2.6 .6Q1 1.6 3.2 -1.1", width=0.85),
    "frown": stroke("M-2.5 1.3Q0 -.8 2.6 1.3", width=0.85),
    "open": _gaping("M-2.2 -.3H2.4Q2 2.9 0 2.9T-2.2 -.3Z", circle(0.3, 3.2, 1.6, "#e8747c")),
    "laugh": _gaping(
        "M-3.6 -.8H3.8Q3.2 4 0 4T-3.6 -.8Z", stroke("M-4 -.4H4", WHITE, 1.6), circle(0.3, 4.4, 2.2, "#e8747c")
    ),
    "shout": _gaping("M-3.4 3Q-3.2 -1 0 -1T3.6 3Z", stroke("M-4 -.6H4", WHITE, 1.8)),
    "wail": _gaping("M-4 3.4Q-3.6 -1 0 -1T4.2 3.4Q0 2.4 -4 3.4Z"),
    "scream": _gaping("M-2.5 1.8Q-2.5 -1.3 0 -1.3T2.6 1.8Q2.6 4.6 0 4.6T-2.5 1.8Z", circle(0, 5, 2, "#e8747c")),
    "tongue": path("M0 .5H2.6V2.6Q1.3 4.4 0 2.6Z", "#e8747c", ink=0.6) + stroke("M-3 .6Q0 -.2 3 .6", width=0.85),
}


def _eye(kind, person):
    if kind in ("shut", "glad", "tearful"):
        lid = stroke("M-2.5 .8Q0 -2.2 2.5 .8" if kind == "glad" else "M-2.6 0Q0 2 2.6 0", width=1)
        return lid + (stroke("M0 1.8Q-.6 5 0 8.5", TEAR, 1.9) if kind == "tearful" else "")
    if kind == "crossed":
        return stroke("M-2 -2L2 2M2 -2L-2 2", width=1.1)
    wide = kind == "wide"
    white = ellipse(0, 0, 3.3 if wide else 2.8, 4 if wide else 3.3, person.eye_white, ink=0.7)
    pupil = (
        circle(-0.4, -0.3, 0.95, INK)
        if wide
        else circle(-0.8, 0.3, 1.75, person.iris) + circle(-0.85, 0.3, 1.05, INK) + circle(-1.4, -0.5, 0.55, WHITE)
    )
    lid = path("M-2.8 -.4A2.8 3 0 0 1 2.8 -.4Z", dark(person.skin, 0.1), ink=0.7) if kind == "lidded" else ""
    return white + pupil + lid


def eyes(person, mood):
    kind, tilt, lift, _ = MOODS[mood]
    brow = stroke(
        "M-2.3 .2Q0 -.7 2.3 .2",
        dark(person.hair_colour if person.hair or person.beard else person.skin, 0.5),
        0.7 if person.lashes else 1.15,
    )
    drawn = []
    for x, inward in zip(EYES_X, (1, -1)):
        lashes = person.lashes and group(stroke("M-2.3 -1.6l-1.5 -.9M-2.7 -.4l-1.5 -.3"), flip=inward < 0)
        drawn.append(
            group(
                _eye(kind, person),
                lashes,
                group(brow, y=-4.9 - lift, rotate=(tilt + person.scowl) * inward),
                x=x,
                y=EYES_Y,
            )
        )
    return "".join(drawn)


def mouth(mood, y=6):
    return group(MOUTHS[MOODS[mood][3]], x=-1.7, y=y)


def cheeks(mood):
    strength = 0.75 if mood in ("bashful", "angry") else 0.35
    return "".join(ellipse(x, 4.2, 2.2, 1.4, "#ee6f62", fill_opacity=strength) for x in (-7.8, 5.2))
