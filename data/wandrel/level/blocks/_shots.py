"""What is thrown, about its centre and at its true size. The interface shows the same pictures."""

from kit import *

from ._containers import BOLT, spiral
from ._pieces import filled

BEE = (
    ellipse(-1, -3.4, 2, 3, WHITE, fill_opacity=0.85, ink=0.5)
    + solid(disc(0, 0, 3.4), "#ffd23c", line("M-1.2 -4V4M1.6 -4V4", INK, 1.2), ink=0.7)
    + circle(-3.6, 0, 1.7, INK)
)


def flask(colour, sign):
    glass = "M-3.6 -14V-8.6A12 12 0 1 0 3.6 -8.6V-14Z"
    return [
        path(glass, "#e4f6fa", fill_opacity=0.85),
        clipped(glass, path("M-13 -3Q-6 -6 0 -3T13 -3V16H-13Z", rounded(colour))),
        group(sign, y=5, scale=0.8),
        line("M-8.6 1Q-8 -4 -4 -5.6", WHITE, 1.6, stroke_opacity=0.85),
        path(glass, ink=True),
        rect(-3, -17, 6, 4.4, lit(ROPE), 1, ink=1),
        rect(-5, -13.6, 10, 2.8, "#e4f6fa", 1.4, ink=1),
    ]


def bomb(colour, *marks):
    return [
        inked_line("M7 -12Q10 -18 15 -15", ROPE, 1.4, 0.7),
        group(rect(-4, -16, 8, 6, lit(BRONZE, 0), 1, ink=1.1), rotate=30),
        ball(0, 0, 14, colour, marks),
        path(star_points(15, -15, 5, 2, 7), "#ffc23c"),
        circle(15, -15, 1.6, WHITE),
    ]


def skull(bone="#f3ecd6"):
    return [
        path("M-7 0C-7 -9.6 7 -9.6 7 0Q7 3.6 3.8 4V7.4H-3.8V4Q-7 3.6 -7 0Z", bone),
        [circle(x, -0.4, 2.1, INK) for x in (-3, 3)],
        path("M0 2L-1 4H1Z", INK),
        line("M-1.3 5.4V7.4M1.3 5.4V7.4", INK, 0.6),
    ]


def chainshot():
    links = [
        ellipse(x, 0, 4.8, 2.8 if i % 2 else 0.6, stroke=colour, stroke_width=width)
        for i, x in enumerate(range(-14, 15, 7))
        for colour, width in ((INK, 3.2), (STEEL, 1.5))
    ]
    return [links, ball(-25, 0, 11, IRON), ball(25, 0, 11, IRON)]


SHOTS = {
    "stone": bevelled(
        smooth(blob_points(0, 0, 14.8, seed=4, roughness=0.035, count=10)),
        circle(0, 0, 16, rounded(light(STONE, 0.1))),
        [
            ellipse(x, y, r, r * 0.8, SHADE, fill_opacity=0.2)
            for x, y, r in ((4, -5, 2.8), (-5, 4, 2), (3, 6, 1.5), (-6, -5, 1.1))
        ],
        line("M14 2L8 3L7 7L9 11", dark(STONE, 0.55), 0.7),
    ),
    "iron": ball(
        0,
        0,
        15,
        light(IRON, 0.08),
        line("M-15 2Q0 9 15 2", dark(IRON, 0.5), 1),
        [rivet(x, 8.4 - x * x / 60, 1.1, STEEL) for x in (-9, -3, 3, 9)],
    ),
    "grapeshot": ball(0, 0, 10, "#6c6488"),
    "cannonball": ball(0, 0, 10, dark(IRON, 0.3)),
    "chainshot": chainshot(),
    "bomb": bomb("#3c3a4c", group(skull(), y=1.6, scale=0.9)),
    "inv_bomb": bomb("#5c2f9c", halo(0, 0, 12, "#f0c4ff", 0.7), line(spiral(10.5), "#f6e0ff", 1.6)),
    "drill": [
        filled("M-15 -9L-9 -5V5L-15 9Z", RED),
        filled("M-5 -11L18 0L-5 11Z", STEEL, line("M-3 12L2 -12M3 10L8 -10M9 8L13 -8", dark(IRON), 1.5), angle=90),
        filled(rounded_box(-11, -12, 8, 24, 2), GOLD, [rivet(-7, y, 1) for y in (-7, 0, 7)]),
    ],
    "soul_reaper": [
        halo(0, 0, 26, "#7cf5c8", 0.8),
        filled(
            "M-21 -12Q-13 -11 -9 -14Q12 -22 17 -2Q19 16 0 17Q-12 17 -21 11Q-14 9 -14 5Q-19 3 -23 -2Q-14 -3 -14 -6Z",
            "#3a2f58",
        ),
        ellipse(4, 0, 11, 12.4, "#14101f"),
        group(skull(), [circle(x, -0.4, 1, "#5cf5b8") for x in (-3, 3)], x=4, y=0.6, scale=1.3),
    ],
    "fire_potion": flask("#e8481f", flame(0, 8, 16, 3, ("#ffb43c", "#ffe98c", WHITE))),
    "electric_potion": flask("#3f9ff0", BOLT),
    "bee_potion": flask("#f0a820", group(BEE, scale=1.7, y=1)),
    "expando_potion": flask(
        "#62cf58",
        [group(path("M0 -9L4 -4.6H1.4V-2H-1.4V-4.6H-4Z", WHITE, ink=0.6), rotate=turn) for turn in (45, 135, 225, 315)],
    ),
}
