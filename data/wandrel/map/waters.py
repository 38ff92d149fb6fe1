"""The parts that flow, bubble or float."""

import math

from kit import *
from kit.scenery import boulder, bush, pine

from ..level.scenery._landmarks import ship
from ..level.scenery._wilds import falls, fern, reeds, shaded, sidelit
from ._land import WATER, ripple
from ._parts import cycle, grounded, part, rising, swing, twinkling

STEAM = puff(0, 0, 5, "#f8f4f0")


def brook(name, colour, bank, *plants):
    """A spring that runs into a pool."""
    course, pool = "M-48 -14Q-30 -22 -22 -10T8 -2", smooth(blob_points(20, 0, 26, 11, name))
    body = part(name, line(course, bank, 12), path(pool, stroke=bank, stroke_width=5), line(course, colour, 7), path(pool, colour),
                boulder(-50, -10, 16), plants, frames=110)
    twinkling(body, ripple(0, 0, 9, opacity=0.9), [(-32, -17), (-14, -3), (12, -3), (28, 2)], 8)


def waterfall(name, rock, turf, *plants):
    cliff = "M-44 2L-38 -26L-24 -42H22L36 -28L44 2Q0 -6 -44 2Z"
    body = part(name, shaded(cliff, rock, line("M-28 -36L-31 -4M-18 -24V-2M20 -34L24 -4M-40 -16h14M18 -18h20", dark(rock, 0.25), 1.1),
                             path("M-44 -26Q-24 -30 0 -36Q24 -30 44 -28V-50H-44Z", turf), shade_from=9),
                ellipse(0, 3, 24, 8, WATER), falls(0, 3, 45, breadth=21), plants, frames=32)
    for i, x in enumerate((-6, -1, 3, 6)):
        cycle(body, line("M0 0v7", WHITE, 1.2), lambda t: dict(x=x, y=-41 + 36 * t), i * 0.37)
    for i, x in enumerate((-9, 0, 9)):
        cycle(body, puff(0, 0, 4.5, WHITE), lambda t: dict(x=x, y=2, scale=1 + 0.2 * swing(t)), i / 3)


def bubbles(name, colour, places):
    body = part(name, frames=100 + 9 * len(places))
    blister = path("M-4 0A4 4.4 0 0 1 4 0Q0 1.6 -4 0Z", rounded(colour)) + ellipse(0, 0, 6.5, 2, stroke=light(colour), stroke_width=0.6)
    for i, (x, y) in enumerate(places):
        cycle(body, blister, lambda t: dict(x=x, y=y, scale=0.2 + 1.2 * t, alpha=min(1, 12 * (1 - t))), 0.6 + i * 0.41)


def boat(name, drawing, width):
    body = part(name, frames=130 + width)
    cycle(body, drawing, lambda t: dict(y=swing(t), rotation=3 * swing(t + 0.25)))
    body.add(ripple(0, 1, width, opacity=0.85))


def hull(colour):
    return shaded("M-17 -7H14L20 -10Q16 2 8 2H-11Q-16 0 -17 -7Z", colour, line("M-17 -5H18", light(colour, 0.5), 1.2), shade_from=3)


def surf(name, colour):
    body = part(name, halo(0, 0, 70, colour, 0.7, 26), frames=170)
    crest = path("M-16 2Q-6 0 -1 -6Q4 -9 8 -5Q3 -5 5 -1Q9 2 16 2Z", fade(WHITE, 0.95, 0.25))
    twinkling(body, crest, [(-40, -6), (4, -12), (38, 0), (-12, 8), (22, 14)], 18)


def geyser(name, height, frames):
    body = part(name, grounded(30), shaded("M-16 0L-6 -9H6L16 0Q0 5 -16 0Z", "#c8b48c", shade_from=5), ellipse(0, -9, 6, 2, "#4c8c9c"), frames=frames)
    jet = [path(f"M-2 0L-5 {-height}H5L2 0Z", fade("#e4f8fc", 1, 0.7)), puff(0, -height, 8, WHITE)]
    cycle(body, jet, lambda t: dict(y=-9, scale=max(0, swing(t)) ** 0.5 * (1 + 0.05 * swing(t, 14))), 0.2)
    rising(body, STEAM, 0, -10, 22)


def droplet(name, fall, frames):
    body = part(name, frames=frames)
    cycle(body, path("M0 -5Q4 1 0 2Q-4 1 0 -5Z", rounded("#9ce8f8")), lambda t: dict(y=-fall * (1 - min(1, 2 * t) ** 2), alpha=min(1, 8 * t) * (t < 0.5)), 0.3)
    cycle(body, ellipse(0, 0, 12, 4, stroke="#c8f8fc", stroke_width=1), lambda t: dict(scale=max(0.1, 2 * t - 1), alpha=(t > 0.5) * (2 - 2 * t)), 0.3)


def fish(name, colour, frames):
    body = part(name, frames=frames)
    shape = [path("M-5 0L-10 -3.6V3.6Z", dark(colour, 0.2)), ellipse(0, 0, 6.5, 3, lit(colour, 90)), circle(3.6, -0.7, 0.7, INK)]

    def leap(t):
        along = min(1, t * 4)
        return dict(x=24 * along - 12, y=-60 * along * (1 - along), rotation=130 * along - 65, alpha=float(along < 1))

    cycle(body, shape, leap, 0.1)
    cycle(body, ellipse(0, 0, 9, 3, stroke=WHITE, stroke_width=1), lambda t: dict(x=12, scale=0.3 + 3 * min(t, 0.3), alpha=max(0, 1 - t / 0.3)), 0.85)


brook("GrasslandRiver", WATER, "#6c9c44", bush(42, -6, 14))
brook("ForestRiver", "#4fb0c4", "#3f7440", fern(44, 2, 14), fern(-20, 2, 11))
brook("BogRiver", "#4d7f74", "#55683e", reeds(44, 2, 20), reeds(-16, -10, 16))
waterfall("GrasslandWaterfall", "#b0a898", "#7cb84c", bush(-36, 4, 18), bush(34, -28, 14))
waterfall("ForestWaterfall", "#84887c", "#4c8c48", pine(-28, -32, 26), fern(-34, 6, 16), fern(36, 6, 14))
bubbles("BogBubbles1", "#9cc46c", [(0, 0), (11, 5)])
bubbles("BogBubbles2", "#84b48c", [(-10, 0), (4, -5), (12, 4)])
bubbles("BogBubbles3", "#b4c45c", [(-16, 2), (-4, -4), (6, 5), (17, -2)])
bubbles("VolcanoBubbles", "#ffb83c", [(-24, 2), (-8, -9), (4, 8), (22, -3), (-12, 14)])
boat("Boat1", [circle(-2, -15, 3, SKIN), path("M-7 -16L-2 -21L3 -16Z", "#e0bc58"), rect(-5, -12, 6, 7, BLUE, 2), line("M0 -9L20 -22V-2", INK, 0.6), hull(WOOD)], 38)
boat("Boat2", [line("M0 -6V-38", DARK_WOOD, 1.4), path("M-1.5 -36Q-8 -20 -16 -10H-1.5Z", sidelit("#fbf3df")), path("M1.5 -34Q14 -24 17 -11H1.5Z", sidelit(RED)), hull("#3f6ca8")], 42)
boat("Boat3", ship(0, 0, 46), 56)
boat("PirateShip", ship(0, 0, 66, sails="#4c4450", flag=INK, jolly=True), 78)
surf("SeasideOcean", "#2c8cc0")
surf("LagoonOcean", "#3fd8cc")
geyser("VolcanoGeyser1", 40, 200)
geyser("VolcanoGeyser2", 26, 150)
droplet("Droplet1", 60, 90)
droplet("Droplet2", 36, 70)
fish("JumpingFish1", ORANGE, 190)
fish("JumpingFish2", "#a8c8d0", 230)
twinkling(part("WaterSparkles1", frames=80), sparkle(0, 0, 4), [(-20, -4), (0, 6), (18, -6), (-6, -10)])
twinkling(part("WaterSparkles2", frames=110), sparkle(0, 0, 3), [(-38, 2), (-20, -8), (-4, 8), (12, -4), (28, 7), (42, -3)])

bath = part("VolcanoBath", ellipse(0, -2, 28, 12, "#5c5458"), ellipse(0, -2, 23, 9, radial("#a8f0e4", "#48b8c0")), circle(6, -6, 3.6, SKIN), crown(6, -11, 7),
            [boulder(26 * math.cos(math.radians(turn)), 11 * math.sin(math.radians(turn)) + 1, 9) for turn in range(0, 181, 30)], frames=140)
rising(bath, STEAM, -9, -5, 24)

fountain = part("CityWater", grounded(70), ellipse(0, -2, 36, 14, "#a09888"), ellipse(0, -6, 36, 14, "#dcd4c4"), ellipse(0, -6, 31, 11, WATER),
                rect(-3, -28, 6, 22, sidelit("#dcd4c4")), path("M-13 -28H13Q0 -16 -13 -28Z", sidelit("#dcd4c4")),
                mirrored(line("M0 -28Q2 -48 10 -40Q18 -30 20 -8", "#d8f4fc", 1.6, stroke_opacity=0.8)), frames=36)
for spout in range(6):
    cycle(fountain, circle(0, 0, 1.4, WHITE), lambda t: dict(x=(-1) ** spout * 21 * t, y=-28 - 72 * t + 93 * t * t), spout / 6)
