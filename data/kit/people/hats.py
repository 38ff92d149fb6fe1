"""Headgear, about the centre of the head: each is a function of its colour and of the wearer's trim."""

from ..colour import GOLD, INK, RED, STEEL, WHITE, dark, light
from ..shapes import circle, group, mirrored, path, star_points
from ..surfaces import flame
from .pen import bead, part, rod, stroke

BONE = "#f3e9cf"
DOME = "M-11.8 -4.6C-12 -16.6 12 -16.6 11.8 -4.6Q0 -7.4 -11.8 -4.6Z"


def _band(colour):
    return part(
        "M-12.2 -4.2L-11.8 -7.2Q0 -10 11.8 -7.2L12.2 -4.2Q0 -7 -12.2 -4.2Z",
        colour,
        [circle(x, -7.2 + abs(x) * 0.14, 0.55, light(colour, 0.7)) for x in range(-9, 10, 3)],
    )


def _plume(colour, x=2, y=-14):
    return group(part("M0 0C-1 -8 9 -10 13 -2Q9 -4 9.6 1Q6 -2 5.6 1.6Q3 -1 0 0Z", colour), x=x, y=y)


def _gleam():
    return stroke("M-8 -9Q-6.4 -11.6 -3 -12.2", WHITE, 1, stroke_opacity=0.75)


def crown(colour, trim):
    tips = ((-11.4, -18), (-4, -20.4), (4, -20.4), (11.4, -18))
    return [
        part("M-8 -12Q0 -23 8 -12Z", RED),
        part(
            "M-9.4 -7.4L-11.4 -18L-6.6 -13L-4 -20.4L0 -13.4L4 -20.4L6.6 -13L11.4 -18L9.4 -7.4Q0 -9.4 -9.4 -7.4Z",
            colour,
            stroke("M-10 -10.4Q0 -12.4 10 -10.4", dark(colour)),
        ),
        [bead(*tip, 1.4, light(colour, 0.5)) for tip in tips],
        bead(-0.6, -10.4, 1.6, RED),
        [bead(x, -9.8, 1, "#4fb0d8") for x in (-6, 5.4)],
    ]


def tiara(colour, trim):
    return [
        part("M-7 -9.4L-7.6 -14L-3.8 -12.4L-.6 -17.4L2.6 -12.4L6.6 -14L6 -9.4Q0 -11 -7 -9.4Z", colour),
        bead(-0.6, -12.4, 1.3, "#e85a8a"),
    ]


def cone(colour, trim):
    return [
        path("M6 -26Q17 -22 15 -10Q14.6 -3 19 2Q10 0 11 -10Q11.6 -19 6 -26Z", WHITE, fill_opacity=0.75, ink=0.5),
        part(
            "M-8.6 -8.4L6 -27L9.4 -6.6Q0 -10.4 -8.6 -8.4Z",
            colour,
            stroke("M-9 -9.4Q0 -11.6 10 -7.6M-3 -16Q3 -17 9 -14", trim, 1.7),
        ),
    ]


def wizard(colour, trim):
    return [
        part(
            "M-9 -8Q-5 -17 -1.6 -24Q3 -29.6 12.4 -23.4Q5.6 -23.4 5.6 -19L9.4 -8Z",
            colour,
            path(star_points(-0.4, -17, 2.8, 1.2), trim),
            stroke("M-10 -10.4Q0 -12.6 10 -10.4", trim, 2),
        ),
        part("M-16.4 -5.6Q-10 -10.4 0 -10.2T16.4 -5.6Q0 -7.4 -16.4 -5.6Z", colour),
    ]


def kettle(colour, trim):
    return [
        part("M-9.6 -8C-9.6 -18.6 9.6 -18.6 9.6 -8Z", colour, stroke("M0 -16V-8", dark(colour))),
        group(_gleam(), x=1, y=-2),
        part("M-15.4 -4.6L-9.8 -9Q0 -10.6 9.8 -9L15.4 -4.6Q0 -8 -15.4 -4.6Z", colour),
    ]


def great_helm(colour, trim):
    shell = "M-12 -4C-12 -17 12.4 -17 12.4 -4V8Q0 14.6 -12 8V3.4H6.6V-4.6H-12Z"
    return [
        _plume(trim, 0, -13),
        part(shell, colour, stroke("M-1.8 3.4V12M-7.6 5.6V8M-5 5.8V9M1.6 5.8V9M4.2 5.6V8.4")),
        _gleam(),
        part("M-13.4 -5L-11 -9.4L8.6 -7.6V-4Z", light(colour, 0.2)),
        bead(9, -4.6, 1.6, GOLD),
    ]


def nasal(colour, trim):
    return [
        part("M-11.6 -5Q-10 -14 0 -18Q10 -14 11.6 -5Z", colour, stroke("M0 -18L-1.6 -6", dark(colour))),
        _band(trim),
        part("M-2.8 -6H-.6V2H-2.8Z", trim),
    ]


def horned(colour, trim):
    return [
        mirrored(part("M8 -11.6Q15 -12.4 15 -21Q21 -9.6 10.6 -6.6Z", BONE)),
        part(DOME, colour),
        _gleam(),
        _band(trim),
    ]


def winged(colour, trim):
    return [
        mirrored(part("M9 -8Q10 -18 17 -22Q17.6 -18 16 -16Q18 -14 15 -12Q16.6 -9 11 -6Z", WHITE)),
        part(DOME, colour),
        _gleam(),
        _band(trim),
    ]


def spiked(colour, trim):
    return [
        [group(part("M-2 -11L0 -19.6L2 -11Z", STEEL), rotate=turn) for turn in (-38, 0, 38)],
        part(DOME, colour),
        _gleam(),
        _band(dark(colour)),
    ]


def cap(colour, trim):
    return [
        part("M3 -11Q7 -21 15 -22Q14 -14 5 -9Z", trim),
        part(
            "M-15 -5.4Q-6 -17 4 -15.4Q11 -13 12.6 -4.4Q0 -8.6 -15 -5.4Z",
            colour,
            stroke("M-12 -6.6Q2 -12 12 -8", dark(colour), 1),
        ),
    ]


def beret(colour, trim):
    return [
        _plume(WHITE, 2, -13),
        part("M-10 -7Q-17 -11 -8 -14.6Q4 -17.6 12 -12.6Q16 -8 10.4 -6.4Z", colour),
        group(_band(trim), scale=(0.9, 1), y=-1),
    ]


def straw(colour, trim):
    return [
        part("M-8 -9Q-7 -17 0 -17T8.4 -9Z", colour, stroke("M-9 -10.4H9", trim, 2)),
        part(
            "M-18 -5Q-10 -10.6 0 -10.2T18 -5Q0 -7.8 -18 -5Z",
            colour,
            stroke("M-13 -8l-1 3M-8 -9l-1 3M8 -9l1 3M13 -8l1 3", dark(colour), 0.5),
        ),
    ]


def hood(colour, trim):
    return part(
        "M-13 3C-15 -12 -4 -15 3 -15.4Q11 -16 16.6 -12Q13 -11 13.4 -4Q15 10 6 13L-1 11.4Q8.6 9 8.4 -1Q7 -8.6 -2 -8.4Q-11 -8 -10.8 1"
        "Q-11 7 -7 10.6Q-12.4 9 -13 3Z",
        colour,
        stroke("M8.8 6Q11 -9.4 -2 -9.2Q-12 -9 -11.6 2", trim, 0.9),
    )


def bandana(colour, trim):
    return [
        part("M10.6 -5L17.6 -6.4L15 -2.6L17 2L11.4 -2.4Z", colour),
        part(
            "M-11.6 -4.4C-11 -15 11.6 -15.6 12 -3Q0 -8.4 -11.6 -4.4Z",
            colour,
            [circle(x, y, 0.9, WHITE) for x, y in ((-7, -8), (-2, -10.4), (2, -8), (6, -9.6), (9, -6))],
        ),
    ]


def tricorn(colour, trim):
    brim = "M-17.4 -6Q-11 -8 -8.6 -15Q0 -22.6 8.6 -15Q11 -8 17.4 -6Q0 -8.4 -17.4 -6Z"
    return [
        part(brim, colour, stroke(brim, trim, 2.6)),
        stroke("M-4.2 -9.8L3 -13M3 -9.8L-4.2 -13", BONE, 0.9),
        circle(-0.6, -13.6, 2.3, BONE),
        [circle(x, -13.6, 0.55, INK) for x in (-1.5, 0.3)],
    ]


def nemes(colour, trim):
    cloth = "M-10.6 -5.4Q0 -8 10 -5.4L9.4 15H14L17.4 4Q14 -14 0 -14T-17 4L-14 15H-10Z"
    return [
        part(cloth, colour, [stroke(f"M-18 {y}Q0 {y - 4} 18 {y}", trim, 1.6) for y in range(-10, 18, 4)]),
        rod("M-.6 -7Q-2.6 -11 -.6 -13T-2 -16.6", GOLD, 1.8),
    ]


def jackal(colour, trim):
    return [
        mirrored(part("M3 -11L8.6 -25L11 -8Z", colour, path("M6.4 -12L8.4 -20L9.2 -11Z", trim))),
        part(DOME, colour),
        _band(trim),
        part("M-4 -12.6L-17 -9.6Q-18 -6.6 -15 -6.4L-3 -7Z", colour),
        circle(-3, -10.6, 1, trim),
    ]


def turban(colour, trim):
    return [
        part(
            "M-12 -4C-17 -13 -7 -19 0 -19S17 -13 12 -4Q0 -8.6 -12 -4Z",
            colour,
            stroke("M-12 -6Q0 -10 8 -17M12 -6Q0 -10 -8 -17M-13 -10Q-4 -13 2 -19", dark(colour)),
        ),
        bead(-0.6, -10.4, 2.1, trim),
    ]


def circlet(colour, trim):
    return [group(_band(colour), y=-1.4, scale=(0.94, 0.9)), bead(-1.6, -8.2, 1.6, trim)]


def wreath(colour, trim):
    return [
        bead(x, -9.4 + abs(x) ** 2 * 0.03, 2.1, (colour, WHITE)[i % 2])
        + circle(x, -9.4 + abs(x) ** 2 * 0.03, 0.7, GOLD)
        for i, x in enumerate(range(-10, 11, 4))
    ]


def antlers(colour, trim):
    return [mirrored(rod("M6 -9Q11 -15 10 -24M9 -14L16 -18M10.2 -18L5.4 -22", BONE, 1.5)), circlet(colour, trim)]


def feathers(colour, trim):
    return [
        [
            group(part("M-1.6 -8Q-4.6 -17 0 -24Q4.6 -17 1.6 -8Z", (colour, trim)[i % 2]), rotate=turn)
            for i, turn in enumerate((-44, 44, -22, 22, 0))
        ],
        _band(GOLD),
    ]


def shell(colour, trim):
    return group(
        part(
            "M-9 -8Q-9 -14 -3 -17L5 -25Q10 -14 9.4 -8Q0 -10.6 -9 -8Z",
            colour,
            stroke("M-8 -13Q1 -16 9 -12M-2 -18Q3 -20 8 -17", trim, 1.2),
        ),
        y=-2,
    )


def crystals(colour, trim):
    return [
        group(
            part(
                f"M-2.4 -8L-3 {-tall + 4}L0 {-tall}L3 {-tall + 4}L2.4 -8Z",
                colour,
                path("M0 0V-30H4V0Z", INK, fill_opacity=0.2),
            ),
            rotate=turn,
        )
        for turn, tall in ((-34, 18), (32, 19), (-2, 23))
    ]


def moss(colour, trim):
    return [
        part("M-10.6 -6Q-11 -13 -3 -13.4Q9 -15 11.4 -6Q8 -4 6 -7.6Q3 -5.6 0 -8Q-3 -6 -5 -8Q-8 -5 -10.6 -6Z", colour),
        rod("M4 -13V-16", BONE),
        part("M-.4 -16Q4 -23 8.4 -16Z", RED, circle(3, -17.8, 0.8, WHITE)),
    ]


def embers(colour, trim):
    return [flame(x, -8.6, height, x) for x, height in ((-6, 10), (6, 11), (0, 16))]


def jester(colour, trim):
    point = "M0 -8Q2 -22 17 -15Q10 -14 11.4 -5Z"
    return [part(point, colour), group(part(point, trim), flip=True), mirrored(bead(17, -14, 1.9, GOLD)), _band(GOLD)]


def mitre(colour, trim):
    return part(
        "M-9 -7Q-11.6 -17 0 -26Q11.6 -17 9 -7Q0 -9.4 -9 -7Z",
        colour,
        stroke("M0 -26V-8M-10 -9Q0 -11.4 10 -9", trim, 2.4),
    )


HATS = {
    draw.__name__: draw
    for draw in (
        crown,
        tiara,
        cone,
        wizard,
        kettle,
        great_helm,
        nasal,
        horned,
        winged,
        spiked,
        cap,
        beret,
        straw,
        hood,
        bandana,
        tricorn,
        nemes,
        jackal,
        turban,
        circlet,
        wreath,
        antlers,
        feathers,
        shell,
        crystals,
        moss,
        embers,
        jester,
        mitre,
    )
}
