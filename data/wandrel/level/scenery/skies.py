"""The skies, which stay still behind the world, and the back wall of the cave."""

import random

from kit import *
from kit.scenery import *

from ._places import PLACES, TIMES_OF_DAY
from ._wilds import crystals, spire

WIDTH, HEIGHT = 1024, 576


def streaks(colour, opacity, seed, top=60, bottom=400, count=9):
    """High, thin cloud."""
    dice = random.Random(seed)
    return [
        halo(
            dice.uniform(0, WIDTH),
            dice.uniform(top, bottom),
            dice.uniform(130, 280),
            colour,
            opacity,
            dice.uniform(7, 18),
        )
        for _ in range(count)
    ]


def clouds(colour, shade, *places):
    return [
        group(cloud(x, y, width, colour, shade, x), opacity=min(0.95, 0.35 + width / 260)) for x, y, width in places
    ]


def rays(x, y, colour, opacity):
    return [
        path([(x, y), polar(900, angle, x, y), polar(900, angle + 7, x, y)], colour, fill_opacity=opacity)
        for angle in range(-170, 180, 22)
    ]


def overcast():
    """Banks of cloud, larger and darker the nearer they hang."""
    dice = random.Random(1)
    banks = (
        (350, 190, "#dde2e8", "#c4ccd8"),
        (255, 260, "#cfd6e0", "#aeb9ca"),
        (160, 330, "#b8c2d2", "#94a1b8"),
        (62, 400, "#a0acc2", "#7c8aa6"),
    )
    return [
        group(
            cloud(
                x + dice.uniform(-40, 40), level + dice.uniform(-26, 26), width * dice.uniform(0.8, 1.15), colour, shade
            ),
            opacity=0.9,
        )
        for level, width, colour, shade in banks
        for x in range(level % 130 - 60, WIDTH + 150, round(width * 0.9))
    ]


def cave_wall():
    dice = random.Random(3)
    hanging = [
        hazed(
            "#34365f",
            distance,
            rect(0, 0, WIDTH, 22 + 90 * distance, "#5c588a"),
            [
                group(
                    spire(x + dice.uniform(-20, 20), 0, dice.uniform(60, 150) * (1 + distance), colour="#5c588a"),
                    y=20 + 90 * distance,
                    scale=(1, -1),
                )
                for x in range(0, WIDTH + 40, 54)
            ],
        )
        for distance in (0.75, 0.45, 0.1)
    ]
    rising = hazed(
        "#444c80",
        0.72,
        [spire(x, HEIGHT, dice.uniform(160, 400)) for x in range(20, WIDTH, 110)],
        [crystals(x, y, 50) for x, y in ((150, 400), (560, 330), (790, 420))],
    )
    return [
        sky(WIDTH, HEIGHT, "#262448", "#3a3e6c", "#4c5488"),
        halo(430, 380, 420, "#58a8c8", 0.3),
        rising,
        path("M250 0H310L560 576H360Z", fade("#c8f0ff", 0.2, 0)),
        hanging,
    ]


SKIES = {
    TIMES_OF_DAY["Morning"]: [
        sky(WIDTH, HEIGHT, "#5b9fd6", (0.42, "#a5d2e8"), (0.72, "#f4e8cc"), "#fbd9b0"),
        rays(190, 160, "#fff8dc", 0.05),
        sun(190, 160, 24),
        streaks(WHITE, 0.45, 1),
        clouds("#fffaf0", "#d8dcec", (400, 150, 170), (720, 105, 130), (610, 250, 84), (70, 250, 90), (900, 220, 150)),
    ],
    TIMES_OF_DAY["Midday"]: [
        sky(WIDTH, HEIGHT, "#3f8cd4", (0.5, "#86c4ec"), "#dcf0f4"),
        sun(250, 104, 25, "#fffbe0"),
        streaks(WHITE, 0.35, 2),
        clouds(WHITE, "#c4daf0", (540, 150, 200), (110, 240, 140), (780, 250, 110), (380, 290, 70), (830, 70, 120)),
    ],
    TIMES_OF_DAY["Sunset"]: [
        sky(WIDTH, HEIGHT, "#56589c", (0.3, "#b078a8"), (0.55, "#f5a078"), "#ffe0a0"),
        rays(220, 290, "#ffe8b0", 0.06),
        sun(220, 290, 40, "#ffd890"),
        streaks("#ffd0a0", 0.6, 3, count=14),
        clouds("#ffc8a8", "#b8789c", (520, 160, 190), (100, 130, 120), (770, 250, 130), (830, 80, 120)),
    ],
    TIMES_OF_DAY["Night"]: [
        sky(WIDTH, HEIGHT, "#1e2c66", (0.3, "#2e468c"), (0.62, "#4466a8"), "#7c94c4"),
        streaks("#b8b0f0", 0.2, 5, 30, 260),
        stars(WIDTH, 440, 260),
        [sparkle(x, y, 5) for x, y in ((420, 90), (640, 200), (770, 120), (90, 260))],
        moon(250, 100, 32),
        clouds("#8fa4d4", "#5a70ac", (350, 160, 150), (700, 270, 120)),
    ],
    TIMES_OF_DAY["Cloudy"]: [
        sky(WIDTH, HEIGHT, "#8f9cb2", (0.6, "#c8d0d8"), "#e8e8e0"),
        overcast(),
        halo(230, 190, 260, "#fff8e0", 0.4),
    ],
    PLACES["cave"].sky: cave_wall(),
}
for name, markup in SKIES.items():
    picture(name, markup, (WIDTH, HEIGHT), resolution=1.5)
