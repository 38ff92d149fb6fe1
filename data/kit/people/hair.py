"""Hair, beards and what else is worn on a face, about the centre of the head."""

from ..colour import GOLD, INK, WHITE, dark, light
from ..shapes import circle, ellipse, mirrored
from .pen import bead, part, stroke

PARTED = (
    "M-11.8 1C-13 -9 -6 -12.2 0 -12.2S13.4 -9 11.8 2.4Q8 -1 7 -5.6Q1 -5.6 -2.6 -8.6Q-6 -5.6 -9.6 -5.4Q-10 -1 -11.8 1Z"
)
CROPPED = "M-11.4 -2C-12.4 -10 -6 -12.4 0 -12.4S13 -10 11.6 0L9 -1L8 -6L4 -7.4L2 -6.2L-2 -7.8L-4.6 -6.4L-9 -6.8Z"


def _locks(shape, colour):
    return part(shape, colour, stroke("M-8 -8Q-5 -10.6 -1 -10.6M-12.4 3V11M12.6 4V12", light(colour, 0.45), 0.9))


def _braid(x, colour):
    return [bead(x + i * 0.3 * (x > 0 or -1), 4 + i * 3.2, 2.5 - i * 0.2, colour) for i in (3, 2, 1, 0)]


# style: colour -> (behind the head, in front of it)
HAIR = {
    "short": lambda c: ("", _locks(CROPPED, c)),
    "bob": lambda c: (_locks("M-11 -5Q-16 8 -10 9.4H11Q16.6 8 11.6 -5Z", c), _locks(CROPPED, c)),
    "long": lambda c: (
        _locks("M-11 -5Q-14.6 4 -13.6 10Q-15.6 16 -9 16H10Q17 16 14.6 10Q15.4 3 11.6 -5Z", c),
        _locks(PARTED, c),
    ),
    "braids": lambda c: ("", [_braid(-11, c), _braid(11.2, c), _locks(PARTED, c)]),
    "buns": lambda c: (mirrored(bead(12, -2, 4.4, c)), _locks(PARTED, c)),
    "topknot": lambda c: (bead(3, -13.6, 4.6, c), _locks(PARTED, c)),
    "ponytail": lambda c: (_locks("M7 -10Q18 -14 17.4 -2Q16.6 7 19.6 11Q10 10 11 -2Z", c), _locks(PARTED, c)),
    "curls": lambda c: (
        [
            bead(x * side, y, 3.9, c)
            for x, y in ((10, 9), (12.4, 4), (12.2, -2), (9.4, -7.6), (4, -10.6))
            for side in (1, -1)
        ],
        [bead(x, y, 3, c) for x, y in ((8, -6.6), (-8.4, -7), (3.4, -8.8), (-3, -9.2))],
    ),
    "fringe": lambda c: (mirrored(part("M9 -6Q15 -5 14 -1Q16 3 11 5Z", c)), ""),
    "mohawk": lambda c: (part("M-6 -9L-8 -16L-3.4 -13.6L-2 -19L1.4 -14L5 -18L5.6 -12.6L10.6 -14L8 -7Z", c), ""),
}


def _moustache(colour):
    return part(
        "M-1.8 4.2Q-5.6 2.8 -7.4 5.2Q-9 6 -10 4.6Q-9.4 8.2 -5.4 7.4Q-2.8 6.8 -1.8 5.6Q-.6 6.8 2 7.4Q6 8.2 6.6 4.6"
        "Q5.4 6 4 5.2Q2 2.8 -1.8 4.2Z",
        colour,
    )


def _beard(tip, colour):
    return part(
        f"M-11 1.6Q-8 5.6 -1.8 4.8Q6 5.6 10.6 1Q11.6 9 6 12.4{tip}Q-12 9 -11 1.6Z",
        colour,
        stroke("M-6 10l1 3.6M3.4 10l-1 3.6M-1.4 12v4", dark(colour, 0.25), 0.55),
    )


# style: colour -> (under the mouth, over it)
BEARDS = {
    "moustache": lambda c: ("", _moustache(c)),
    "goatee": lambda c: (part("M-4.6 9.4H1.4L-1.8 15.6Z", c), _moustache(c)),
    "full": lambda c: (_beard("Q3 16 -1.6 16T-8 12", c), _moustache(c)),
    "long": lambda c: (_beard("Q4 19 -3 24Q-3 18 -8 12", c), _moustache(c)),
    "forked": lambda c: (_beard("L3.6 20L-1.4 14.6L-6.6 20L-8 12", c), _moustache(c)),
    "plaited": lambda c: (part("M-3.6 10.4H.4L1 17H-4.2Z", c, stroke("M-5 12.6H2M-5 14.8H2", GOLD)), ""),
    "stubble": lambda c: (
        [circle(x, y, 0.35, dark(c)) for x, y in ((-7, 7), (-5, 9), (-2, 9.6), (1, 9.4), (3.6, 8.4), (5.6, 6.8))],
        "",
    ),
}

MARKS = {
    "patch": stroke("M-9 -7.6L11 2.6", width=0.9) + ellipse(2.2, -0.5, 3.3, 3.5, INK),
    "spectacles": "".join(
        circle(x, -0.5, 3.7, WHITE, fill_opacity=0.2, stroke="#a9772f", stroke_width=0.9) for x in (-5.7, 2.3)
    ),
    "scar": stroke("M6 2L8 7M5.6 4.6L8 3.6M6.4 6.2L8.6 5.2", "#9c4038", 0.6),
    "earring": circle(11.6, 5.4, 2, stroke=GOLD, stroke_width=1.1),
    "freckles": "".join(
        circle(x, y, 0.38, "#b4653c")
        for x, y in ((-8.4, 3.6), (-7, 4.6), (-6.6, 3.4), (3.4, 3.8), (5, 3.4), (4.6, 4.9))
    ),
    "kohl": stroke("M-8.4 -.4L-10.6 -1.4M5 -.4L8.2 -1.4", width=1),
    "warpaint": stroke("M-9.6 3.4H-6M-9 5.4H-6.4M3.4 3.4H8M3.8 5.4H7.4", "#3d6fb4", 1.1),
}
