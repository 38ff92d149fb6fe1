"""Torsos, about the hips: the shoulders are 15 above, and the ground is 8 below."""

from ..colour import GOLD, INK, STEEL, WHITE, dark, light
from ..shapes import circle, ellipse, mirrored, path, rect, sparkle
from .pen import bead, part, rod, stroke

TUNIC = "M-6 -16.6Q-9.4 -14 -9 -6L-10 2Q0 4.4 10 2L9 -6Q9.4 -14 6 -16.6Z"
ROBE = "M-6 -16.6Q-9.6 -13 -9.4 -5L-11.6 6Q0 8.4 11.6 6L9.4 -5Q9.6 -13 6 -16.6Z"
TRUNK = "M-6 -16.6Q-11 -13 -9.6 -4Q-9 3 0 3T9.6 -4Q11 -13 6 -16.6Z"
LEATHER = "#5c3a22"
ERMINE = "#fbf7ee"


def _belt(colour=LEATHER):
    return stroke("M-11 -4.2Q0 -2.2 11 -4.2", colour, 2.4) + rect(-3, -4.9, 3.4, 3.2, GOLD, 0.6, ink=0.5)


def tunic(p):
    return part(
        TUNIC, p.cloth, stroke("M-11 1.4Q0 3.8 11 1.4", p.trim, 2), path("M-5 -16L-1 -10L3 -16Z", p.trim), _belt()
    )


def smock(p):
    return part(
        TUNIC,
        p.cloth,
        path("M-5.6 -12H3.6L5.6 4H-7.6Z", p.trim, ink=0.5),
        rect(-3, -3, 4, 3.4, dark(p.trim, 0.2)),
        stroke("M-10 -5.6Q0 -4 10 -5.6", "#c9a66b", 1.1),
    )


def royal(p):
    spots = [ellipse(x, y, 0.5, 0.9, INK) for x, y in ((-1.2, -6), (-1.2, 0), (-7.6, 5.4), (5.6, 5.6), (-1.2, 5.6))]
    return [
        part(ROBE, p.cloth, _belt(p.trim), stroke("M-1.2 -14V7M-12 5Q0 7.4 12 5", ERMINE, 3.8), spots),
        part(
            "M-7 -17Q-12 -14 -9.6 -10.6Q0 -7.4 9.6 -10.6Q12 -14 7 -17Z",
            ERMINE,
            [ellipse(x, -11.6, 0.5, 0.9, INK) for x in (-7, -3, 3, 7)],
        ),
    ]


def gown(p):
    skirt = "M-5 -7.6Q-12 -3 -12.4 6.6Q0 9.4 12.4 6.6Q12 -3 5 -7.6Z"
    return [
        part(
            skirt,
            p.cloth,
            path("M-1 -7L-6.4 9H4.4Z", light(p.cloth, 0.55)),
            stroke("M-13 5.8Q0 8.6 13 5.8", p.trim, 1.7),
            stroke("M6 -3Q8.4 1 8.4 5M-7 -2Q-9 1 -9.4 5", dark(p.cloth), 0.5),
        ),
        part(
            "M-6 -16.6Q-8 -12 -5.2 -7L-.8 -4.8L5.2 -7Q8 -12 6 -16.6Z",
            p.cloth,
            stroke("M-6 -7.4L-.8 -5.4L6 -7.4M-6 -14Q-1 -10 6 -14", p.trim, 1.4),
        ),
    ]


def robe(p):
    return part(
        ROBE,
        p.cloth,
        stroke("M-12 5.4Q0 7.8 12 5.4", p.trim, 2),
        [sparkle(x, y, 2, p.trim) for x, y in ((-6, 1), (5, 0.4), (5, -10))],
        stroke("M-10 -5.4Q0 -3.4 10 -5.4M-2 -4.4L-3 2M-2 -4.4L0 1", "#d9bd84", 1.1),
    )


def armour(p):
    return part(
        TUNIC,
        STEEL,
        stroke("M-10 -1Q0 1 10 -1M-10 -9H10", dark(STEEL, 0.45), 0.6),
        path("M-5.6 -17H4V2L-.8 4.6L-5.6 2Z", p.cloth, ink=0.6),
        stroke("M-.8 -13V-6M-3.6 -10.2H2", p.trim, 1.6),
        _belt(),
    )


def mail(p):
    rings = [
        stroke(f"M{x + y % 2} {y}q1 1.4 2 0", dark(STEEL, 0.5), 0.4)
        for x in range(-11, 10, 2)
        for y in range(-15, 4, 3)
    ]
    return part(TUNIC, dark(STEEL, 0.12), rings, stroke("M-8 -15L9 -3", p.cloth, 3.4), _belt())


def furs(p):
    return [
        part(
            "M-6 -16.6Q-9.4 -14 -9 -6L-10.4 3L-7 1.4L-4.6 4L-1.6 1.8L1.6 4.2L4.4 1.8L7.4 3.8L10.4 2L9 -6Q9.4 -14 6 -16.6Z",
            p.cloth,
            _belt(),
        ),
        part(
            "M-7 -17L-11.6 -13L-9 -12L-9 -9L-5 -11L-2 -8.6L1 -11L5 -8.8L6 -11.4L10.4 -10L9.6 -13L11.6 -14L7 -17Z",
            p.trim,
        ),
    ]


def stripes(p):
    return part(
        TUNIC,
        ERMINE,
        [stroke(f"M-11 {y}Q0 {y + 2} 11 {y}", p.cloth, 1.7) for y in (-14, -10.6, -7.2)],
        rect(-11, -2, 22, 7, p.boots),
        stroke("M-11 -3Q0 -1 11 -3", p.trim, 2.8),
    )


def coat(p):
    return part(
        "M-6 -16.6Q-9.4 -14 -9 -6L-11.4 4.6L-3 3L-1 0L1.4 3L11.4 4.6L9 -6Q9.4 -14 6 -16.6Z",
        p.cloth,
        rect(-3.6, -17, 5, 18, ERMINE),
        stroke("M-4 -16V4M2 -16V4", p.trim, 1.1),
        [circle(x, y, 0.75, p.trim) for x in (-6.2, 4.4) for y in (-11, -7.6)],
        _belt(),
    )


def kilt(p):
    return part(
        TUNIC,
        p.skin,
        path("M-11 -5H11V5H-11Z", p.cloth, ink=0.6),
        path("M-3.4 -5H1.4L2.6 5H-4.6Z", p.trim, ink=0.5),
        [ellipse(-0.6, -16, r + 1, r, colour) for r, colour in ((8, GOLD), (6.6, p.trim), (5, GOLD))],
        stroke("M-11 -5H11", GOLD, 1.6),
    )


def harness(p):
    return [
        part(
            TRUNK, p.skin, ellipse(-1.4, -6, 5.6, 6, light(p.skin, 0.3)), stroke("M-8 -16L9 -4", LEATHER, 2.4), _belt()
        ),
        part("M-6 -2.6H4L3 4.6L-1 3L-5 4.6Z", p.cloth),
    ]


def bones(p):
    ribs = [
        rod(f"M{-reach} {y + 1.6}Q-.6 {y - 1.6} {reach - 1} {y + 1.6}", p.skin, 1.5)
        for y, reach in ((-7.6, 5.6), (-10.6, 7), (-13.6, 7.4))
    ]
    return [rod("M-.6 -16V0", p.skin, 2), ribs, part("M-7.6 -3H7L8 3L4 1.4L1 4L-3 1.6L-8.4 3.4Z", p.cloth)]


def wraps(p):
    return part(
        TRUNK,
        p.skin,
        stroke("M-11 -14L11 -10M-11 -8L11 -13M-11 -7L11 -3M-11 -1L11 -7M-11 0L11 2", dark(p.skin, 0.45)),
        bead(-1, -10, 2, p.trim),
    )


def pelt(p):
    return part(
        "M-6 -16.6L-11 -13L-9.6 -11L-12 -7L-10 -5.6L-11.4 -1L-8.4 -.6L-8 3.4L-4 2L-1 4.6L2.4 2L7 3.8L8 0L11.4 -1L10 -5.6L12 -7L9.6 -11L11 -13L6 -16.6Z",
        p.hair_colour,
        ellipse(-1.2, -6, 5.2, 6, light(p.skin, 0.4)),
        p.cloth and stroke("M-10 -13L10 -2", p.cloth, 2.6),
    )


def carapace(p):
    return [
        mirrored(rod("M7 -5L13 -6L14.6 -1M7 -2L11 -1L12 4", p.skin, 1.3))
        if p.folk == "crab"
        else part("M5 -5Q14 3 19 -7Q19 6 4 2.6Z", p.skin),
        part(
            TRUNK,
            p.skin,
            ellipse(-1.4, -5, 6, 9, light(p.skin, 0.55)),
            stroke("M-7 -10H4M-7.4 -6.6H4.6M-7 -3.2H4.4M-6 0H3", dark(p.skin, 0.2), 0.55),
            p.cloth and stroke("M-9 -15L10 -2", p.cloth, 3),
        ),
    ]


def slabs(p):
    return part(
        "M-7 -17L-11.4 -11L-9 -3L-7 3H7L9.6 -3L11.4 -12L6 -17Z",
        p.skin,
        path("M3 -17L5 -7L1 4H12V-17Z", INK, fill_opacity=0.16),
        stroke("M-11 -9L-3 -7.6L0 -11M-3 -7.6L-2 -2L-8 0M-2 -2L5 -4L10 -8", p.trim, 0.9),
    )


def bark(p):
    return part(
        "M-8 -17Q-7.6 -4 -11 4L-5 2L-1 5L3 2L11 4Q7.6 -4 8 -17Z",
        p.skin,
        stroke("M-5 -15Q-4 -6 -6.4 1M4.6 -15Q3.6 -6 6 1", dark(p.skin, 0.45)),
        ellipse(-0.6, -6, 2.2, 3, INK),
        circle(-1, -6, 0.6, WHITE),
    )


OUTFITS = {
    draw.__name__: draw
    for draw in (
        tunic,
        smock,
        royal,
        gown,
        robe,
        armour,
        mail,
        furs,
        stripes,
        coat,
        kilt,
        harness,
        bones,
        wraps,
        pelt,
        carapace,
        slabs,
        bark,
    )
}
BARE_ARMED = {"kilt", "harness", "bones", "wraps", "carapace", "slabs", "bark", "furs", "pelt"}
