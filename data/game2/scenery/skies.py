"""The six times of day, the overcast that replaces them, and falling weather. The horizon lies near y 430."""

import math
import random

from kit import *
from kit.scenery import cloud, moon, sky, stars, sun

WIDTH, HEIGHT, SCREEN_WIDTH = 760, 550, 800


def wisp(x, y, length, colour, opacity, depth):
    return group(halo(0, 0, length, colour, opacity), x=x, y=y, scale=(1, depth / length))


def streaks(colour, seed, top=120, bottom=380, count=9):
    """Long, thin clouds that catch the light."""
    dice = random.Random(seed)
    return [wisp(dice.uniform(0, WIDTH), dice.uniform(top, bottom), dice.uniform(110, 240), colour, dice.uniform(0.3, 0.6), dice.uniform(5, 13))
            for _ in range(count)]


def clouds(colour, shade, *places, opacity=0.9):
    return group([cloud(x, y, width, colour, shade, x) for x, y, width in places], opacity=opacity)


def declare(name, colours, *content):
    """The game stretches a sky to the screen's width, so it is drawn that much narrower."""
    stops = zip((0, 0.3, 0.56, 0.8), colours)
    picture(name, [sky(WIDTH, HEIGHT, *stops), group(content, scale=(WIDTH / SCREEN_WIDTH, 1))], (WIDTH, HEIGHT), resolution=1.5)


declare("TimeEarlyMorningTexture", ("#2c2f66", "#6a5a9c", "#d98ca0", "#ffd49a"), group(stars(WIDTH, 170, 50), opacity=0.6),
        sun(150, 372, 24, "#ffe0a8"), streaks("#ffc0b0", 1), clouds("#f4b8b4", "#8a6ca4", (560, 200, 190), (300, 270, 110), opacity=0.75))
declare("TimeMorningTexture", ("#33629e", "#6fa0c4", "#d8d0bc", "#ffe2a4"), sun(130, 235, 25, "#fff0b8"), streaks("#fff0d0", 2),
        clouds("#fff2dc", "#b8b0c8", (420, 160, 170), (660, 255, 130), (250, 310, 90)))
declare("TimeMiddayTexture", ("#1f4f8c", "#4288b4", "#98c4c4", "#f6dfae"), sun(190, 105, 24), streaks("#fff4dc", 3, 240),
        clouds("#fff6e4", "#a4b4d0", (590, 170, 210), (360, 265, 120), (80, 290, 140)))
declare("TimeAfternoonTexture", ("#34548c", "#7c8cb0", "#e4b890", "#ffc878"), sun(210, 250, 28, "#ffdc90"), streaks("#ffdca8", 4),
        clouds("#ffe0b4", "#a88ca8", (520, 150, 230), (90, 140, 130), (670, 300, 120)))
declare("TimeEveningTexture", ("#261c4e", "#74356e", "#dc5c50", "#ffb44c"), group(stars(WIDTH, 130, 36, 2), opacity=0.55),
        sun(230, 352, 40, "#ffbc60"), streaks("#ff9c6c", 5, count=12), streaks("#4c2458", 6, 90, 300, 6),
        clouds("#e87c6c", "#5c2c64", (590, 220, 220), (110, 185, 150), opacity=0.8))
declare("TimeNightTexture", ("#090c28", "#161e4c", "#2a3870", "#565c94"), [halo(x, 340 - 0.4 * x, 110, "#8c8cdc", 0.1) for x in range(120, 860, 45)],
        stars(WIDTH, 400, 230, 3), moon(170, 125, 30), streaks("#6c74ac", 7, 220, count=6), clouds("#4c5688", "#232a58", (560, 270, 200), opacity=0.7))


def cloud_bank(level, colour, size):
    """A ceiling of cloud that hangs down to `level` in billows, whose undersides catch the light."""
    dice = random.Random(level)
    billows = [(x + dice.uniform(-12, 12), level - size + 26 * math.sin(x / 130 + level) + dice.uniform(-8, 8), size * dice.uniform(0.7, 1.2))
               for x in range(-40, SCREEN_WIDTH + 60, size)]
    return [[circle(x - 2, y + 4, radius, mix(colour, "#ffe4c8", 0.3)) for x, y, radius in billows],
            rect(0, 0, SCREEN_WIDTH, max(0, level - size), colour), [circle(*billow, colour) for billow in billows]]


declare("WeatherRainTexture", ("#5c6494", "#8c94b8", "#c4c0cc", "#f4dcc0"), wisp(220, 340, 380, "#fff0d0", 0.7, 120), streaks("#8c8cb0", 8, 270, 400, 7),
        cloud_bank(250, "#9c9cbc", 30), cloud_bank(190, "#8488b0", 38), cloud_bank(125, "#6c729e", 48), cloud_bank(55, "#545a88", 60))


def falling(name, sheets):
    """Each sheet is (picture of a 200 by 200 square, frames it takes to fall that far), repeated over the screen."""
    loop = max(frames for _, frames in sheets)
    with clip(name, loop, mask=(0, 0, 800, 550)) as weather:
        for index, (markup, frames) in enumerate(sheets):
            square = picture(f"{name}Sheet{index}", [group(markup, x=dx, y=dy) for dx in (-200, 0, 200) for dy in (-200, 0, 200)], (200, 200))
            sheet = weather.clip()
            for x in range(0, 800, 200):
                for y in range(-200, 550, 200):
                    sheet.add(square, None, x, y)
            for frame in range(loop):
                sheet.layer.key(frame + 1, y=frame % frames * 200 / frames)


def specks(count, draw, seed):
    dice = random.Random(seed)
    return [draw(dice.uniform(0, 200), dice.uniform(0, 200), dice.uniform(0.6, 1)) for _ in range(count)]


falling("RainEffectAnim", [(specks(34, lambda x, y, k: line([(x, y), (x - 1, y + 15 * k)], "#d4e0f4", 0.8, stroke_opacity=0.4), 1), 22),
                           (specks(12, lambda x, y, k: line([(x, y), (x - 2, y + 28 * k)], "#e8f0ff", 1.1, stroke_opacity=0.55), 2), 11)])
falling("SnowEffectAnim", [(specks(36, lambda x, y, k: halo(x, y, 1.8 * k, WHITE), 3), 240),
                           (specks(14, lambda x, y, k: halo(x, y, 3.2 * k, WHITE) + circle(x, y, k, WHITE), 4), 120)])
