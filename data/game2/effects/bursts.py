"""Explosions, which play once, and the particles of fire and acid."""

import random

from kit import *

ACID = "#9cf02c"


def ring(colour):
    return circle(0, 0, 30, radial((0.6, colour, 0), (0.9, colour, 0.8), (1, colour, 0)))


def billow(radius, colour, seed):
    """A round cloud with one lit side."""
    lumps = "".join(circle(x, y, radius * 0.52, colour) for x, y in blob_points(0, 0, radius * 0.48, seed=seed, roughness=0.3, count=6) + [(0, 0)])
    return lumps + clipped(lumps, halo(radius * 0.6, radius * 0.7, radius * 1.3, SHADE, 0.35), halo(-radius * 0.4, -radius * 0.45, radius, light(colour, 0.6), 0.7))


def swell(burst, markup, last, start, end):
    """Grows from the middle and fades."""
    burst.add(markup, frames=(1, last), scale=start).key(last, "cubicOut", scale=end).tween(max(1, last // 3), last, "linear", alpha=0)


def scatter(burst, markup, count, reach, last, sizes=(0.5, 1), fall=0, pointing=False):
    """Throws copies outwards, which sink by `fall`. A `pointing` copy is turned so that its top leads."""
    dice = random.Random(f"{burst.name}{count}{reach}")
    for index in range(count):
        heading, distance, size = (index + dice.random()) * 360 / count, reach * dice.uniform(0.55, 1), dice.uniform(0.7, 1.1)
        end, turn = dice.randint(last * 3 // 4, last), heading + 90 if pointing else dice.uniform(-25, 25)

        def pose(t):
            out = 1 - (1 - t) ** 3
            x, y = polar(distance * out, heading)
            return {"x": x, "y": y + fall * t * t, "scale": size * (sizes[0] + (sizes[1] - sizes[0]) * out), "alpha": min(1, 2.2 * (1 - t))}

        burst.add(markup, frames=(1, end), rotation=turn).each(1, end, pose)


SPARK = path("M0 -6L1.3 0L0 6L-1.3 0Z", "#ffe488")
FIREBALL = billow(16, "#f4701c", 2) + halo(-2, -2, 13, "#ffec90")

with clip("BombExplosionAnim", 36) as burst:
    scatter(burst, billow(16, "#5c5058", 1), 9, 36, 36, (0.5, 1.3), -16)
    swell(burst, ring("#ffe8c0"), 14, 0.3, 2.3)
    scatter(burst, FIREBALL, 8, 25, 20, (0.6, 1.2), -6)
    scatter(burst, SPARK, 14, 66, 22, (1.3, 0.6), 12, pointing=True)
    swell(burst, halo(0, 0, 40, "#ffd060") + path(star_points(0, 0, 26, 12, 9), "#fffbe0"), 9, 0.6, 1.4)

with clip("DustExplosionAnim", 28) as burst:
    scatter(burst, group(billow(9, "#cdbca8", 3), opacity=0.8), 8, 16, 28, (0.4, 1.1), -5)

with clip("BloodExplosionAnim", 28) as burst:
    scatter(burst, billow(10, "#e8dcd8", 4), 7, 14, 24, (0.5, 1.1), -6)
    scatter(burst, path("M0 -3.4Q4 1 0 3Q-4 1 0 -3.4Z", lit("#d0303c")), 10, 28, 26, (1.1, 0.8), 20)
    scatter(burst, path(star_points(0, 0, 4.4, 2), "#ffe070", ink=0.6), 5, 30, 28, (0.6, 1), -6)

with clip("FireExplosionAnim", 30) as burst:
    swell(burst, halo(0, 0, 40, "#ff8a28"), 24, 0.4, 1.3)
    scatter(burst, flame(0, 10, 26, 1), 11, 24, 30, (0.5, 1.1), -22)
    scatter(burst, SPARK, 10, 44, 24, (1, 0.5), -10, pointing=True)

with clip("FreezeExplosionAnim", 34) as burst:
    swell(burst, halo(0, 0, 40, "#d4f2ff"), 34, 0.5, 2)
    swell(burst, ring("#9cdcff"), 20, 0.3, 2.5)
    scatter(burst, path("M0 -10L3 0L0 6L-3 0Z", lit(ICE, 0, 1.5), stroke=WHITE, stroke_width=0.5), 16, 66, 28, (0.6, 1), pointing=True)
    scatter(burst, sparkle(0, 0, 4), 14, 54, 34, fall=10)

with clip("LightningExplosionAnim", 22) as burst:
    swell(burst, halo(0, 0, 44, "#78c0ff") + halo(0, 0, 18, WHITE), 22, 0.7, 1.6)
    fork = "M0 0L6 -12L-3 -20L7 -33L1 -40L5 -54M-3 -20L-13 -29L-11 -38"
    bolts = [group(line(fork, "#4aa8ff", 5, stroke_opacity=0.55), line(fork, "#fffbd0", 1.7), rotate=turn, scale=size) for turn, size in ((0, 1), (80, 0.7), (140, 1.1), (215, 0.8), (290, 0.95))]
    burst.add(bolts).each(1, 22, lambda t: {"rotation": int(t * 10) * 97 % 360, "scale": 0.7 + 0.5 * t, "alpha": min(1, 3 * (1 - t))})

DROP = path("M0 -4.5Q5 1.5 0 3.6Q-5 1.5 0 -4.5Z", rounded(ACID), stroke="#3c7c14", stroke_width=0.5)
with clip("AcidExplosionAnim", 30) as burst:
    scatter(burst, group(billow(13, "#8cd03c", 5), opacity=0.75), 7, 20, 30, (0.4, 1.2), -10)
    scatter(burst, DROP, 16, 38, 28, (1.3, 0.9), 30)

for number in (1, 2):
    picture(f"SmokeGraphic{number}", group(billow(15 + 3 * number, ("#6c6068", "#4c444c")[number - 1], number), opacity=0.7))
    picture(f"FireGraphic{number}", [halo(0, 0, 17, "#ff9030", 0.5), flame(0, 10, 21 + 4 * number, number)])
picture("AcidGraphic1", [halo(0, 0, 8, ACID, 0.5), circle(0, 0, 3.2, ACID, fill_opacity=0.35, stroke="#d8ff88", stroke_width=0.8), circle(-1, -1.2, 0.8, WHITE)])
picture("AcidGraphic2", DROP)
