"""The makings of a background strip. Strips repeat every 758 units and overlap by 2, so all but the air is opaque."""

import random

from kit import *
from kit.scenery import Ridge, landmark, repeating, stars, without_landmarks, wrapped

from ._ink import *

PERIOD = 758
#: What the castle view shows of the strips, zoomed out to 0.6 over the 760 units of the battle's width.
WIDEST_VIEW = 760 / 0.6
GROUND = 425
BOTTOM = 620
TOP = -390
HORIZON_TOP = 50


class Light:
    """The sky of a place, into which its colours fade with distance."""

    def __init__(self, sky, haze=None, night=False):
        self.sky, self.haze, self.night = sky, haze or sky, night

    def tone(self, colour, far):
        return mix(mix(colour, "#2c3c58", 0.55) if self.night else colour, self.haze, far)

    def pen(self, far):
        return mix("#0b1018" if self.night else SEPIA, self.haze, min(0.8, far + 0.12))

    def wash(self, shape, colour, far, *detail):
        return wash(shape, self.tone(colour, far), detail, pen=self.pen(far), width=0.8)

    def line(self, data, far, width=0.7):
        return line(data, self.pen(far), width)

    def shade(self, shape, far):
        return path(shape, SHADE, fill_opacity=0.1 * (1 - far)) + path(shape, hatching(self.pen(far), 0.7))

    def window(self, x, y, width, height, far):
        return (halo(x + width / 2, y + height / 2, height * 1.6, "#f6c55a", 0.45) + rect(x, y, width, height, "#f6cf72", 1)
                if self.night else rect(x, y, width, height, self.pen(far), 1))

    def hills(self, ridge, colour, far, seed=0):
        dice = random.Random(seed)
        strokes = [self.line(f"M{x:.0f} {ridge.y(x) + drop:.0f}q{run / 2:.0f} {(ridge.y(x + run) - ridge.y(x)) / 2 - 1.5:.1f} {run:.0f} {ridge.y(x + run) - ridge.y(x):.1f}",
                             far + 0.2, 0.55)
                   for x, drop, run in ((dice.uniform(0, PERIOD - 40), dice.uniform(5, 46), dice.uniform(10, 38)) for _ in range(46))]
        tone = self.tone(colour, far)
        return self.wash(ridge.outline(GROUND + 30), colour, far, rect(-9, 0, PERIOD + 20, GROUND + 30, tone),
                         wrapped(PERIOD, mottle(0, ridge.level, PERIOD, GROUND - ridge.level, tone, 16, seed, 0.08, 30)), strokes)

    def peak(self, x, foot, width, height, colour, far, snow=None):
        top = (x, foot - height)
        shape = rough([(x - width / 2, foot), (x - width * 0.2, foot - height * 0.55), top, (x + width * 0.24, foot - height * 0.5), (x + width / 2, foot)], 4, 20)
        spine = rough([top, (x - width * 0.04, foot - height * 0.5), (x + width * 0.1, foot)], 5, 18, closed=False)
        cap = [(x + (i - 6) * width / 22, foot - height * (0.62 + 0.1 * (i % 2))) for i in range(13)] + [(x + width, top[1] - 9), (x - width, top[1] - 9)]
        return self.wash(shape, colour, far, snow and self.wash(cap, snow, far * 0.5),
                         self.shade(spine + [(x + width, foot), (x + width, top[1])], far), self.line(spine, far))

    def oak(self, x, y, height, colour, far):
        dice = random.Random(f"{x:.0f}")
        crown_ = [polar(dice.uniform(29, 37), turn, 0, -62) for turn in range(0, 360, 36)]
        lobes = f"M{crown_[-1][0]:.1f} {crown_[-1][1]:.1f}" + "".join(f"A12 12 0 0 1 {px:.1f} {py:.1f}" for px, py in crown_) + "Z"
        curls = "".join(f"M{dice.uniform(-24, 16):.0f} {dice.uniform(-84, -46):.0f}q4 5 9 0" for _ in range(7))
        return group(self.wash("M-9 0Q-3 -8 -4 -40H5Q3 -8 10 0Z", "#7b5c40", far),
                     self.wash(lobes, colour, far, self.shade("M-40 -36Q14 -40 22 -100H50V-20H-40Z", far), self.line(curls, far, 0.9)), x=x, y=y, scale=height / 100)

    def fir(self, x, y, height, colour, far, snow=None):
        side = [(0, -100), (11, -72), (5, -73), (18, -44), (9, -46), (25, -12), (3, -14), (3, 0)]
        drifts = snow and [path(f"M-26 {top}h52v9q-20 -5 -26 3q-8 -7 -26 -2z", self.tone(snow, far)) for top in (-98, -72, -45)]
        return group(self.wash(side + [(-px, py) for px, py in side[:0:-1]], colour, far, drifts, self.shade(box_points(2, -100, 30, 100), far)),
                     x=x, y=y, scale=height / 100)

    def house(self, x, y, scale, far, roof="#a8674a", wall="#e6d8b8"):
        return landmark(group(self.wash(box_points(9, -50, 6, 14), ASHLAR, far),
                     self.wash([(-22, 0), (-22, -24), (-9, -44), (4, -24), (24, -24), (24, 0)], wall, far, self.shade(box_points(4, -24, 22, 24), far)),
                     self.wash([(-10, -46), (17, -46), (29, -22), (5, -22)], roof, far), self.line("M-25 -21L-10 -46M-22 -24H4M-9 -44V-24", far, 1.2),
                     self.window(-13, -17, 7, 8, far), self.window(11, -17, 6, 7, far), x=x, y=y, scale=scale), kind="house")

    def turret(self, x, y, width, height, far, colour=ASHLAR, roof=None):
        left, top, tooth = x - width / 2, y - height, width / 5
        head = f"h{width}" if roof else f"v{-tooth}" + f"h{tooth}v{tooth}h{tooth}v{-tooth}" * 2 + f"h{tooth}v{tooth}"
        return [self.wash(f"M{left - 1} {y}L{left} {top}{head}L{left + width + 1} {y}Z", colour, far, self.shade(box_points(x + width * 0.15, top - 20, width, height + 20), far)),
                roof and self.wash([(left - 3, top), (x, top - width * 1.3), (left + width + 3, top)], roof, far),
                self.window(x - width * 0.18, top + width * 0.4, width * 0.2, width * 0.36, far)]

    def ship(self, x, y, scale, far, sail=PAPER):
        stripes = [rect(left, -60, 6, 50, self.tone(MADDER, far)) for left in (-13, -1, 11)]
        return group(self.line("M0 -8V-62", far, 1.4), self.wash("M-17 -54H17Q24 -36 19 -17H-15Q-10 -36 -17 -54Z", sail, far, stripes),
                     self.wash("M-36 -22Q-30 -9 -22 -9H22Q31 -9 35 -24Q38 2 18 2H-18Q-38 2 -36 -22Z", "#74563c", far), x=x, y=y, scale=scale)

    def water(self, level, colour, far):
        dice = random.Random(level)
        ripples = "".join(f"M{dice.uniform(0, PERIOD - 30):.0f} {dice.uniform(level + 5, GROUND):.0f}q4 3 8 0q4 3 8 0q4 3 8 0" for _ in range(70))
        return [rect(-4, level, PERIOD + 10, GROUND - level, linear(self.tone(colour, far + 0.2), self.tone(colour, far))),
                self.line(f"M-4 {level}H{PERIOD + 6}", far + 0.2), line(ripples, self.tone(WHITE, far), 0.8, stroke_opacity=0.7)]

    def birds(self, x, y, count=5):
        dice = random.Random(x)
        return [group(self.line("M-7 -2Q-3 -5 0 0Q3 -5 7 -3", 0.15, 1.1), x=x + dice.uniform(-45, 45), y=y + dice.uniform(-20, 20), scale=dice.uniform(0.6, 1.1))
                for _ in range(count)]

    def ground(self, turf, soil, blades=True):
        dice = random.Random(turf)
        turf, soil, pen = self.tone(turf, 0), self.tone(soil, 0), self.pen(-0.12)
        strata = [Ridge(PERIOD, level, 9, level, (2, 5, 9, 14)) for level in (443, 486, 545)]
        layers = [path(ridge.outline(BOTTOM), dark(soil, 0.12 * depth), stroke=pen, stroke_width=0.7, stroke_opacity=0.6) for depth, ridge in enumerate(strata)]
        pebbles = [wash(smooth(blob_points(dice.uniform(0, PERIOD), dice.uniform(458, 610), size * 1.4, size, dice.random(), 0.2, 7)), light(soil, dice.uniform(0.05, 0.3)),
                        pen=pen, width=0.6) for size in [dice.uniform(2, 6.5) for _ in range(54)]]
        tufts = "".join(f"M{dice.uniform(0, PERIOD):.0f} {GROUND + dice.choice((1, 1, 8, 12))}" + ("l-3 -6m4 6l1 -8m1 8l4 -5" if blades else "m0 3q6 -2 14 0") for _ in range(64))
        return [rect(-4, GROUND, PERIOD + 10, 40, linear(light(turf, 0.15), dark(turf, 0.12))), layers, path(strata[0].outline(BOTTOM), hatching(pen, 0.22, 379 / 76)),
                wrapped(PERIOD, mottle(0, 470, PERIOD, 150, soil, 18, 3, 0.07, 34), pebbles, line(tufts, mix(pen, turf, 0.3), 0.8)),
                line(f"M-4 {GROUND + 0.4}H{PERIOD + 6}", pen, 1.5)]

    def horizon(self):
        return rect(0, HORIZON_TOP, WIDTH, GROUND - HORIZON_TOP, linear((0, self.sky, 0), (0.12, self.sky), (1, self.haze)))

    def air(self, seed):
        """Translucent, so that the sky's own colour shows through, and therefore exactly one period wide."""
        dice = random.Random(seed)
        veil = 0.045 if self.night else 0.2
        clouds = []
        for x, y, width in ((130, 105, 190), (520, 40, 250), (330, -130, 210), (680, -260, 170), (90, -300, 140)):
            x, y, lobe = x + dice.uniform(-50, 50), y + dice.uniform(-25, 25), width / 6
            rises = [-0.45, -0.5, -0.2, 0.3, 0.45, 0.4]
            crest = f"M{x - width / 2:.0f} {y:.0f}" + "".join(f"a{lobe * 0.62:.1f} {lobe * 0.62:.1f} 0 0 1 {lobe:.1f} {lobe * rise:.1f}" for rise in rises)
            clouds += [path(crest + "Z", linear((0, "#fffaf0", veil * 2.8), (1, "#fffaf0", veil * 0.4))),
                       line(crest + f"m14 3h{-width * 0.5:.0f}m-16 2h{-width * 0.4:.0f}", self.pen(0.3), 0.7, stroke_opacity=0.55)]
        return [self.night and group(stars(PERIOD, 680, 170, seed), y=TOP),
                wrapped(PERIOD, mottle(0, TOP, PERIOD, 700, self.sky, 26, seed, 0.014 if self.night else 0.04, 80), clouds),
                grain(0, TOP, PERIOD, GROUND - TOP, 0.3 if self.night else 0.8)]


def backdrop(number, place):
    """Declares the pictures of a place, and the clip `Scenery<number>` that stands them together. The battle sets five
    of these strips side by side and its castle view shows more than one period of them, so the strip leaves out the
    place's landmarks."""
    lighting, far_things, ground = place()
    with clip(f"Scenery{number}") as strip:
        strip.add(lighting.horizon(), box=(0, HORIZON_TOP, WIDTH, GROUND - HORIZON_TOP), resolution=1)
        strip.add(lighting.air(number), box=(0, TOP, PERIOD, GROUND - TOP), resolution=1)
        land = repeating(PERIOD, WIDEST_VIEW, without_landmarks(far_things), ground, grain(0, 380, WIDTH, BOTTOM - 380, 0.6))
        strip.add(land, box=(0, 100, WIDTH, BOTTOM - 100))
