"""The scenery and the props of the painted screens, which are 800 by 550."""

import random

from kit import *
from kit.scenery import Ridge, castle, cloud, hazed, moon, mountain, pine, sky, stars, sun, tuft

from game2.siege import trebuchet as engine

WIDTH, HEIGHT = 800, 550
LAMP = "#ffd070"

# From the zenith down to the horizon, then the colour of the near ground.
SUNSET = ("#2a2458", "#7a3f78", "#e0745c", "#ffcf84", "#55703c")
DAWN = ("#33407c", "#8a6ca4", "#eea0a0", "#ffe0a8", "#5f8a48")
NOON = ("#2f5a94", "#6c94b8", "#e0c8a0", "#ffdc98", "#6c9440")
GOLDEN = ("#5c2c5c", "#c05c48", "#f4a83c", "#fff0a8", "#8c8c38")
NIGHT = ("#10122c", "#1f2a50", "#36566c", "#7ca488", "#2f4a3c")


def heavens(light_of, sun_at, horizon=340):
    night = light_of is NIGHT
    return [
        sky(WIDTH, HEIGHT, *zip((share * horizon / HEIGHT for share in (0, 0.38, 0.72, 1)), light_of[:4])),
        group(stars(WIDTH, horizon * (0.8 if night else 0.35), 110), opacity=1 if night else 0.5),
        moon(*sun_at, 44) if night else sun(*sun_at, 30, "#ffe0a0"),
        group(
            [
                cloud(x, y * horizon, width, light(light_of[2], 0.25), light_of[1], x)
                for x, y, width in ((110, 0.36, 190), (420, 0.55, 130), (690, 0.3, 220))
            ],
            opacity=0.55,
        ),
    ]


def distance(light_of, horizon=340, seed=0):
    """Mountains, and a wooded ridge before them."""
    haze, ridge = light_of[2], Ridge(WIDTH, horizon, 18, seed)
    rock_colour = mix(light_of[1], light_of[0], 0.25)
    return [
        hazed(
            haze,
            0.35,
            [
                mountain(x, horizon + 20, width, height, rock_colour, light_of[3], light(haze, 0.5), seed)
                for x, width, height in ((40, 340, 130), (250, 300, 95), (560, 280, 85), (760, 380, 150))
            ],
        ),
        hazed(
            light_of[1],
            0.55,
            ridge.scatter(46, lambda x, y, dice: pine(x, y, dice.uniform(18, 34)), seed, 3),
            ridge.hill(HEIGHT, light_of[4]),
        ),
    ]


def meadow(light_of, level, seed=0):
    ground, dice = Ridge(WIDTH, level, 7, seed), random.Random(seed)
    return [
        ground.hill(HEIGHT, light_of[4], dark(light_of[4], 0.65)),
        [
            tuft(
                dice.uniform(0, WIDTH),
                dice.uniform(level + 12, HEIGHT),
                dice.uniform(6, 12),
                dark(light_of[4], dice.uniform(0, 0.4)),
            )
            for _ in range(90)
        ],
    ]


def far_castle(x, y, width, light_of, roof=ROOF, haze=0.35):
    return [
        hazed(light_of[1], haze, ellipse(x, y + width * 0.3, width, width * 0.36, light_of[4])),
        halo(x, y - width * 0.3, width * 0.8, LAMP, 0.25),
        castle(x, y, width, mix("#d8c4b4", light_of[1], haze), mix(roof, light_of[1], haze), LAMP),
    ]


def turret(x, width, height, roof=None, colour=STONE, material=masonry):
    """A near tower that stands on y = 0: roofed, or else with battlements."""
    left = x - width / 2
    if roof:
        peak = -height - width * 1.05
        top = [
            inked_line(f"M{x} {peak + 4}v-22", DARK_WOOD, 1.4, 0.8),
            solid(f"M{x + 1} {peak - 18}q10 -2 20 5q-10 1 -20 6Z", GOLD, ink=1),
            piece([(left - 7, -height), (x, peak), (left + width + 7, -height)], shingles, colour=roof),
        ]
    else:
        top = [
            [
                slab(left - 4 + i * (width + 8) * 0.38, -height - 20, (width + 8) * 0.24, 14, material, colour=colour)
                for i in range(3)
            ],
            slab(left - 4, -height - 8, width + 8, 12, material, colour=colour),
        ]
    windows = [
        halo(x, y + 6, 16, LAMP, 0.5) + path(f"M{x - 5} {y + 16}v-12a5 5 0 0 1 10 0v12Z", LAMP, ink=True)
        for y in range(18 - int(height), -45, 48)
    ]
    return [
        slab(left, -height, width, height, material, colour=colour),
        rect(left, -height, width, height, fade(SHADE, 0, 0.4, 0)),
        windows,
        top,
    ]


def keep(x, y, scale=1, roof=ROOF, colour=STONE):
    gate = "M-17 0V-30A17 17 0 0 1 17 -30V0Z"
    return group(
        halo(0, 2, 150, SHADE, 0.5, 12),
        turret(0, 58, 165, roof, colour),
        slab(-80, -72, 160, 72, masonry, colour=colour),
        bevelled(gate, planks(-17, -48, 34, 48, DARK_WOOD, board=8)),
        turret(-84, 44, 108, None, colour),
        turret(84, 44, 122, roof, colour),
        x=x,
        y=y,
        scale=scale,
    )


def rubble(x, y, width, seed=0, colour=STONE):
    dice = random.Random(seed)
    spread = sorted(((dice.uniform(-0.5, 0.5), dice.random()) for _ in range(int(width / 4.5))), key=lambda p: -p[1])
    stones = [
        group(
            slab(-14, -8, 28, 16, masonry, colour=colour, seed=i) if i % 5 else slab(-24, -4, 48, 8),
            x=across * width,
            y=-5 - up * (0.5 - abs(across)) * width * 0.62,
            rotate=dice.uniform(-40, 40),
        )
        for i, (across, up) in enumerate(spread)
    ]
    heap = path(f"M{-width / 2} 0Q0 {-width * 0.5} {width / 2} 0Z", dark(colour, 0.6))
    return group(halo(0, 2, width * 0.7, SHADE, 0.5, 10), heap, stones, x=x, y=y)


def trebuchet(x, y, scale, swing=-38, upgraded=False):
    wood, metal = (engine.EBONY, GOLD) if upgraded else (engine.OAK, IRON)
    hook = polar(42, swing, *engine.PIVOT)
    return group(
        engine.far_side(wood, metal),
        group(engine.arm(wood, metal), y=engine.PIVOT[1], rotate=swing),
        group(engine.ballast(), x=hook[0], y=hook[1]),
        engine.trestle(wood, metal),
        x=x,
        y=y,
        scale=scale,
    )


def actor(person, x, y, scale, mood="calm", flip=False, **angles):
    """People face left unless flipped."""
    return halo(x, y, 17 * scale, SHADE, 0.45, 3 * scale) + group(
        person.figure(mood, **angles), x=x, y=y, scale=scale, flip=flip
    )


def vignette():
    return rect(0, 0, WIDTH, HEIGHT, radial((0.6, SHADE, 0), (1, SHADE, 0.55), radius=0.75))


def timbered_wall():
    """A quiet ground for screens that are full of text."""
    return [
        masonry(0, 0, WIDTH, HEIGHT, "#54485c", course=28, length=62),
        rect(0, 0, WIDTH, HEIGHT, SHADE, opacity=0.35),
        vignette(),
    ]
