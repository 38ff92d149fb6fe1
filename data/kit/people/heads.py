"""The bare head of each kind of folk, about its centre."""

from ..colour import INK, WHITE, dark, light, mix
from ..shapes import circle, ellipse, group, mirrored, path, polar
from .faces import EYES_X, EYES_Y, MOODS, cheeks, eyes, mouth
from .pen import FINE, bead, part, rod, stroke

SKULL = "M-11.3 0C-11.3 -7.5 -6.5 -11 0 -11S11.3 -7.5 11.3 0S6 11 -1 11S-11.3 7 -11.3 0Z"
IVORY = "#fbf3dc"


def _nose(person, size=1):
    return group(
        path("M1.2 -1.3C-1.4 -2 -2.9 -.6 -2.4 .7S.6 2 1.8 1", mix(person.skin, "#e0705a", 0.3), ink=0.7),
        x=-2,
        y=3,
        scale=size,
    )


def human(person, mood):
    return [
        bead(11, 1.4, 2.3, person.skin),
        part(SKULL, person.skin),
        cheeks(mood),
        eyes(person, mood),
        mouth(mood),
        _nose(person, 0.65 if person.lashes else 1),
    ]


def elf(person, mood):
    ears = mirrored(part("M9 -2L19.5 -7.5Q17 3 9.5 4.5Z", person.skin, stroke("M11 1.5L16.5 -4", dark(person.skin))))
    return [ears, human(person, mood)[1:]]


def orc(person, mood):
    jaw = "M-10 -3C-10 -9 -5 -10.5 0 -10.5S10 -9 10.5 -3Q14 11 -1 11T-10 -3Z"
    tusks = [
        part(f"M{x - 1.4} 7.8Q{x - 1.6} 4 {x + lean} 2.4Q{x + 1} 5 {x + 1.4} 7.8Z", IVORY)
        for x, lean in ((-7, -1.2), (3.8, 1.2))
    ]
    return [
        mirrored(part("M9 -3L17.5 -4.5Q16 3 10 3.5Z", person.skin)),
        part(jaw, person.skin),
        eyes(person, mood),
        stroke("M-8 7.8H5"),
        mouth(mood, 6.6),
        tusks,
        ellipse(-1.8, 3.2, 2.6, 1.6, dark(person.skin, 0.15), ink=0.6),
        [circle(x, 3.4, 0.5, INK) for x in (-2.8, -0.8)],
    ]


def skeleton(person, mood):
    kind, gape = MOODS[mood][0], 2.6 if mood in ("scared", "yawn", "happy", "angry") else 0
    teeth = stroke("M-4.6 -1.4v2.6M-2.4 -1.2v2.8M-.2 -1.2v2.8M2 -1.4v2.6", width=0.55)
    glints = kind not in ("shut", "crossed") and [
        circle(x - 0.5, EYES_Y, 1.5 if kind == "wide" else 1, person.iris) for x in EYES_X
    ]
    return [
        path("M-6 5H4V11H-6Z", INK),
        group(part("M-7.2 6.6H5Q5 11.4 -1 11.4T-7.2 6.6Z", person.skin), y=gape),
        part(
            "M-11 -1C-11 -8 -6 -11 0 -11S11 -8 11 -1Q11 5 5 5.2L4.4 8H-6.8L-7.4 5Q-11 4 -11 -1Z",
            person.skin,
            stroke("M5 -11L3.6 -7.6L5.8 -6", width=0.55),
        ),
        [ellipse(x, EYES_Y, 3.1, 3.6 if kind == "wide" else 3.1, INK) for x in EYES_X],
        glints,
        path("M-1.7 2.2L-3 4.8H-.4Z", INK),
        group(teeth, y=7.6),
    ]


def lizard(person, mood):
    crest = [
        group(part("M-2.6 0L0 -5.5L2.6 0Z", person.hair_colour), x=x, y=y, rotate=angle + 90)
        for angle in (-80, -50, -20, 10)
        for x, y in [polar(9.6, angle)]
    ]
    agape = MOODS[mood][3] in ("scream", "laugh", "shout", "open")
    jaw = group(part("M0 0H-17Q-17 4.6 -9 4.8T3 2Z", light(person.skin, 0.45)), x=1.5, y=6.2, rotate=-22 * agape)
    scales = [circle(x, y, 1.1, dark(person.skin, 0.22)) for x, y in ((7, -3), (8.4, 1), (5.6, 3.6), (4.6, -7))]
    return [
        crest,
        agape and path("M-13 6L2 5V9L-11 11Z", "#7c2630"),
        jaw,
        part(
            "M-9.5 -1C-10 -8 -5 -10.5 0 -10.5S11 -7 11 0Q11 9 2 9Q1 7 -3 7H-14Q-18.5 6.6 -17.5 2.6Q-16.5 -.6 -9.5 -1Z",
            person.skin,
            scales,
        ),
        [path(f"M{x} 7l1 2l1 -2Z", WHITE, ink=0.45) for x in (-13.5, -9.5, -5.5)],
        circle(-14.6, 2.2, 0.7, INK),
        group(eyes(person, mood), y=-2),
    ]


def yeti(person, mood):
    fur = [polar(13.4 if i % 2 else 11.2, i * 360 / 26) for i in range(26)]
    return [
        part(fur, person.hair_colour),
        path("M-9.4 0Q-10 -7 -5 -6.4Q-1.8 -4.6 1.6 -6.4Q7 -7 6.6 0Q8 9.6 -1.6 9.6T-9.4 0Z", person.skin, ink=0.6),
        eyes(person, mood),
        mouth(mood, 5.6),
        [path(f"M{x} 7l.9 -2.8l1 2.8Z", WHITE, ink=0.45) for x in (-6.2, 1.2)],
        ellipse(-1.7, 2.9, 1.7, 1, INK),
    ]


def _faceted(shape, person, mood, *marks):
    return [
        part(
            shape,
            person.skin,
            path("M4 -12L7 -2L3 12H14V-12Z", INK, fill_opacity=0.16),
            path("M-13 -3L-4 -7L4 -13H-13Z", WHITE, fill_opacity=0.28),
            marks,
        ),
        eyes(person, mood),
        mouth(mood, 6.4),
    ]


def rock(person, mood):
    return [
        _faceted(
            "M-11.5 -4L-7 -10.5L3 -11.5L10 -8L12.4 2L8 10.4L-6 11.4L-12 5Z",
            person,
            mood,
            stroke("M8 -9L6 -4L9 -1M-11 5L-8 6L-7 10", width=0.55),
        ),
        part("M-1 .6L-4.6 4.6H.4Z", light(person.skin, 0.15)),
    ]


def ice(person, mood):
    return [
        _faceted(
            "M-11 -5L-10 -14L-5.5 -10L-2 -18L2 -10.6L7.5 -15.5L8.4 -8L11.6 -4L10.6 6L3 11L-1 15L-4 11L-10.6 6Z",
            person,
            mood,
            stroke("M6 5L9 -1", WHITE),
        ),
        part("M-1 1.4L-8.4 4.2L-.8 4.6Z", light(person.skin, 0.5)),
    ]


def crab(person, mood):
    shell = "M-13 3L-15.5 -1L-11.6 -1.4Q-8 -7 0 -7T11.6 -1.4L15.5 -1L13 3Q11 11 0 11T-13 3Z"
    spots = [circle(x, y, 0.9, light(person.skin, 0.45)) for x, y in ((-9, 1), (8, 0), (10, 3), (6, 3.4))]
    return [
        part(shell, person.skin, ellipse(-1, 11, 10, 6.6, light(person.skin, 0.5)), spots),
        [rod(f"M{x + 0.6} 1V-4", person.skin, 2) for x in EYES_X],
        group(eyes(person, mood), y=-4),
        mouth(mood, 5.6),
    ]


def mummy(person, mood):
    bands = stroke("M-12 -7L12 -4.6M-12 -4L12 -9M-12 3.4L12 6M-12 7.6L12 2.8M-8 11L12 7.6", dark(person.skin, 0.45))
    return [
        part("M9 -3Q16 -1 15 8L12.6 6.4Q13 1.6 9 1Z", person.skin),
        part(SKULL, person.skin, bands, path("M-12 -4.2L8 -3.6L7 3.2L-12 2.8Z", "#4a3a34")),
        eyes(person, mood),
        mood != "calm" and mouth(mood, 6.6),
    ]


def ent(person, mood):
    bark = stroke("M-8 -10V-5M7 -10Q8.6 -2 7 9M-8.6 4V10M-2 -11V-7M4 6V11", dark(person.skin, 0.45))
    leaves = [
        bead(x, y, r, mix(person.hair_colour, "#d8e86a", glow))
        for x, y, r, glow in (
            (10, -13, 5, 0),
            (-11, -13, 5, 0.2),
            (4.6, -17, 5.6, 0.1),
            (-4.6, -17.6, 6, 0.3),
            (0, -12.6, 4, 0.15),
        )
    ]
    return [
        part("M-10 11Q-11.6 0 -10.6 -12H10.4Q11.4 0 10 11Q0 13 -10 11Z", person.skin, bark),
        leaves,
        eyes(person, mood),
        mouth(mood, 6.8),
        rod("M-1.6 3L-8 4.4", light(person.skin, 0.15), 2),
        path("M-6 3.6q-1 -3 -4 -2.4q1 3 4 2.4", person.hair_colour, ink=FINE / 2),
    ]


HEADS = {draw.__name__: draw for draw in (human, elf, orc, skeleton, lizard, yeti, rock, ice, crab, mummy, ent)}
