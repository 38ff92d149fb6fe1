"""Explosions and puffs, frame by frame. Each is a function of t, from 0 to 1, within a box 128 units square."""

import math
import random

from kit import *

from ...prototypes._bundles import point
from .._assets import Assets
from ..blocks._containers import spiral
from ..blocks._shots import BEE
from ._clips import LIVES

ASSETS = Assets()

FPS = 26
FEWEST_FRAMES = 4
BOX = (-64, -64, 128, 128)
FIRE = ("#fff7c8", "#ffd23c", "#f7822a", "#b8402c", "#5e5058", "#8a8288")
DUST = ("#f1e6cc", "#dccaa4", "#c4b490")
SMOKE = ("#ffffff", "#e4e2e4", "#c4c2ca")
POWDER_SMOKE = ("#8a8288", "#b4b0b6", "#d4d2d8")


def burst(t):
    return 1 - (1 - t) ** 3


def shade_at(ramp, t):
    place = min(0.999, max(0, t)) * (len(ramp) - 1)
    return mix(ramp[int(place)], ramp[int(place) + 1], place % 1)


def billows(t, ramp, seed, reach=34, count=13, size=17):
    """Lumps that fly out, cool along the ramp from the outside in, and shrink away."""
    dice = random.Random(seed)
    lumps = []
    for index in range(count):
        depth = 1 - index / count
        x, y = polar(
            reach * depth**0.6 * dice.uniform(0.8, 1.1) * (0.25 + 0.85 * burst(t)),
            index * 137.5 + dice.uniform(-15, 15),
        )
        radius = (
            size
            * dice.uniform(0.75, 1.1)
            * (0.35 + 0.65 * burst(min(1, t * 2.2)))
            * min(1, (1.04 - t) * dice.uniform(1.7, 3))
        )
        lumps.append((x, y - 8 * t * t, radius, t * 0.95 + depth * 0.3 - 0.1))
    return [
        [circle(x, y, r + 1, dark(shade_at(ramp, heat + 0.25), 0.35)) for x, y, r, heat in lumps],
        [
            circle(x, y, r, shade_at(ramp, heat + 0.12))
            + circle(x - r * 0.16, y - r * 0.2, r * 0.72, shade_at(ramp, heat - 0.04))
            for x, y, r, heat in lumps
        ],
    ]


def ring(t, colour):
    return t < 0.6 and circle(
        0, 0, 16 + 44 * burst(t / 0.6), stroke=colour, stroke_width=5 * (1 - t / 0.6), stroke_opacity=0.8
    )


def sparks(t, colour, seed, count=14):
    dice = random.Random(seed)
    rays = [(dice.uniform(0, 360), dice.uniform(42, 61)) for _ in range(count)]
    return t < 0.8 and [
        line([polar(reach * burst(max(0, t - 0.13)), angle), polar(reach * burst(t), angle)], colour, 2.2 * (1 - t))
        for angle, reach in rays
    ]


def flash(t, colour):
    return t < 0.22 and [
        path(star_points(0, 0, 36 + 110 * t, 17 + 50 * t, 11), colour),
        path(star_points(0, 0, 24 + 70 * t, 12 + 30 * t, 9), WHITE),
    ]


def explosion(t, seed=1):
    return [
        halo(0, 0, 62, "#ffb43c", max(0, 0.9 - 1.5 * t)),
        ring(t, "#fff3c4"),
        billows(t, FIRE, seed),
        flash(t, "#ffd84a"),
        sparks(t, "#ffe98c", seed),
    ]


def fireball(t):
    tongues = [
        group(
            flame(0, -6 - 22 * burst(t), 34 * math.sin(min(1, t * 1.05 + 0.1) * math.pi) + 0.1, index + round(t * 40)),
            rotate=index * 36,
        )
        for index in range(10)
    ]
    return [
        halo(0, 0, 62, "#ff8a2a", 0.9 * (1 - t)),
        tongues,
        billows(t, FIRE[:4], 5, 20, 9, 14),
        sparks(t, "#ffd23c", 8),
    ]


def lightning(start, end, dice, width):
    points = [
        (
            start[0] + (end[0] - start[0]) * i / 5 + dice.uniform(-2.2, 2.2) * width * (0 < i < 5),
            start[1] + (end[1] - start[1]) * i / 5 + dice.uniform(-2.2, 2.2) * width * (0 < i < 5),
        )
        for i in range(6)
    ]
    return line(points, "#2f7cff", width * 2.4, stroke_opacity=0.75) + line(points, "#fffcd0", width)


def discharge(t):
    dice = random.Random(round(t * 100))
    bolts = [
        lightning(
            polar(30 * t * t, angle), polar(28 + 28 * burst(t), angle + dice.uniform(-14, 14)), dice, 3.2 * (1.25 - t)
        )
        for angle in range(0, 360, 45)
    ]
    return [halo(0, 0, 62, "#6fc8ff", 0.9 * (1 - t)), ring(t, "#d6f2ff"), bolts, flash(t, "#9fe0ff")]


def implosion(t):
    size = math.sin((0.12 + 0.86 * t) ** 0.7 * math.pi)
    arms = [
        group(line(spiral(54, 0.9), colour, 4.5), rotate=turn - 520 * t)
        for turn, colour in zip(range(0, 360, 60), ("#b070f5", "#f0d0ff") * 3)
    ]
    return [
        group(
            halo(0, 0, 62, "#8a3ff0"),
            circle(0, 0, 34, "#2a1250", fill_opacity=0.85),
            arms,
            halo(0, 0, 22, "#0c0420"),
            scale=size,
        ),
        circle(0, 0, 61 * (1.02 - t), stroke="#f0d0ff", stroke_width=1.6, stroke_opacity=t),
        t > 0.8 and sparkle(0, 0, 30),
    ]


def swarm(t):
    return [
        billows(t, ("#fff3b0", "#f7cf4a", "#dca030"), 7, 26, 9, 13),
        group(
            [
                group(BEE, x=x, y=y, flip=x > 0)
                for i in range(14)
                for x, y in [polar((24 + i * 13 % 30) * burst(t), i * 137.5 + 70 * t)]
            ],
            opacity=min(1, 4.2 - 4 * t),
        ),
    ]


def droplets(t, colour, seed, reach, fall, size):
    dice = random.Random(seed)
    drops = [
        (
            *polar(reach * dice.uniform(0.35, 1) * burst(t), dice.uniform(0, 360)),
            size * dice.uniform(0.5, 1) * (1.05 - t),
        )
        for _ in range(14)
    ]
    return [
        circle(x, y + fall * t * t, r, lit(colour), stroke=dark(colour, 0.4), stroke_width=0.5) for x, y, r in drops
    ]


def muzzle_blast(t):
    tongue = t < 0.3 and group(flame(0, 0, 60 - 110 * t, round(t * 40)), rotate=90)
    smoke = billows(t, POWDER_SMOKE, 3, 20, 11, 11)
    return [group(smoke, x=10 + 18 * burst(t), scale=(1.15, 0.85), opacity=min(1, 2.6 - 2.5 * t)), tongue]


# name: (drawing, scale in the level)
BLASTS = {
    "bomb_explosion": (explosion, 1.9),
    "barrel_explosion": (lambda t: explosion(t, 6), 2.1),
    "fire_barrel_explosion": (fireball, 1.5),
    "electric_explosion": (discharge, 1.5),
    "portal_explosion": (implosion, 2),
    "bee_explosion": (swarm, 1.8),
    "dust_explosion": (lambda t: billows(t, DUST, 2), 1.1),
    "smoke_puff": (lambda t: billows(t, SMOKE, 4, 26, 9), 0.8),
    "expando_potion_pop": (
        lambda t: [
            circle(
                0,
                0,
                44 + 16 * t,
                stroke="#8fe87c",
                stroke_width=7 * (1.1 - t),
                stroke_dasharray=f"{22 - 16 * t} {8 + 22 * t}",
            ),
            droplets(0.3 + t * 0.5, "#62cf58", 3, 56, 0, 8),
        ],
        2,
    ),
    "cannon_fire": (muzzle_blast, 1.7),
    "blood_splatter": (lambda t: droplets(t, "#d8343c", 9, 34, 24, 4.6), 1),
}

for name, (draw, scale) in BLASTS.items():
    count = max(FEWEST_FRAMES, round(LIVES[name] * FPS))
    ASSETS.flipbook(
        f"effect_{name}",
        [draw((frame + 0.5) / count) for frame in range(count)],
        BOX,
        round(count / LIVES[name]),
        loop=False,
        atlas=f"{name.title().replace('_', '')}AtlasTexture",
        scale=point(scale, scale),
    )
