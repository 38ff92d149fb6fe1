"""Paints an area from above, with whatever stands on it seen from the side, as on an old picture map."""

import math
import random

from kit import *
from kit.scenery import cloud, hazed, mountain

from ._areas import AREAS, SCREEN

WIDTH, HEIGHT = SCREEN
HORIZON = 84
WATER = "#5cb4dc"


def curve(points, closed=False, steps=12):
    """Points along a smooth line through the given ones."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    along = [tuple(0.5 * (2 * q + (r - p) * t + (2 * p - 5 * q + 4 * r - s) * t * t + (3 * q - p - 3 * r + s) * t ** 3)
                   for p, q, r, s in zip(*four))
             for four in zip(ring, ring[1:], ring[2:], ring[3:]) for t in (step / steps for step in range(steps))]
    return along if closed else along + points[-1:]


def inside(outline, x, y):
    crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]))
    return crossings % 2 == 1


def near(points, x, y, reach):
    return any(abs(px - x) < reach and math.hypot(px - x, py - y) < reach for px, py in points)


def winding(start, end, dice):
    """The points of a road that swings to both sides on its way."""
    (ax, ay), (bx, by) = start, end
    swing = dice.choice((-1, 1)) * dice.uniform(0.07, 0.12)
    bends = [(ax + (bx - ax) * t - (by - ay) * aside, ay + (by - ay) * t + (bx - ax) * aside)
             for t, aside in ((0.3, swing), (0.7, -swing * dice.uniform(0.2, 1)))]
    return curve([start, *bends, end], steps=14)


def ripple(x, y, width, colour=WHITE, opacity=0.5):
    return line(f"M{x - width / 2:.1f} {y:.1f}q{width / 4:.1f} 2.6 {width / 2:.1f} 0q{width / 4:.1f} 2.6 {width / 2:.1f} 0",
                colour, 1.1, stroke_opacity=opacity)


def mound(x, y, width, colour, height=0.26):
    """A hill that melts into the ground at its foot."""
    half, top = width / 2, width * height
    crest = f"M{-half} 0C{-half * 0.55} {-top * 0.3} {-half * 0.45} {-top} 0 {-top}"
    return group(
        path(f"{crest}C{half * 0.45} {-top} {half * 0.55} {-top * 0.3} {half} 0Z", fade(light(colour, 0.3), 0.95, 0)),
        path(f"M0 {-top}C{half * 0.45} {-top} {half * 0.55} {-top * 0.3} {half} 0H{half * 0.1}Q{half * 0.3} {-top * 0.6} 0 {-top}Z",
             fade(dark(colour, 0.2), 0.8, 0)), x=x, y=y)


def tinted(draw, option, *colours, **options):
    """`draw`, in one of the colours, which depends on where it stands."""
    return lambda x, y, size: draw(x, y, size, **{option: random.Random(x).choice(colours)}, **options)


class Land:
    """One background, declared on leaving its `with` block. Lay the waters first: the road bridges them, and what is
    scattered keeps clear of them, of the road, of the castles and of the area's parts."""

    def __init__(self, name, ground, road="#e2c68c", sky=("#79b9e4", "#e9f1d8"), clouds=WHITE):
        self.area, self.ground, self.road, self.haze = AREAS[name], ground, road, sky[-1]
        self.dice = random.Random(name)
        self.sites = [castle[:2] for castle in self.area.castles]
        self.roads = [winding(self.sites[before], site, self.dice)
                      for castle, site in enumerate(self.sites) for before in self.area.before(castle)]
        self.road_points = [point for road in self.roads for point in road[::2]]
        self.taken = [(x, y - 10, 24) for _, x, y, *_ in self.area.parts]
        self.lakes, self.rivers, self.isles = [], [], []
        self.distance = [rect(0, 0, WIDTH, HORIZON + 30, linear(*sky)),
                         clouds and [cloud(x, y, size, clouds, mix(clouds, sky[0], 0.35))
                                     for x, y, size in ((70, 40, 90), (215, 26, 56), (650, 30, 70), (790, 48, 96))]]
        self.flats, self.waters, self.things = [], [], []

    def __enter__(self):
        return self

    def far(self, draw, count, sizes, haze=0.4):
        """A row along the horizon."""
        row = [draw((i + self.dice.uniform(-0.3, 0.3)) * WIDTH / (count - 1), HORIZON + 10, self.dice.uniform(*sizes)) for i in range(count)]
        self.dice.shuffle(row)
        self.distance.append(hazed(self.haze, haze, row))

    def mottle(self, *colours, count=34, opacity=0.45):
        for _ in range(count):
            size = self.dice.uniform(50, 130)
            self.flats.append(halo(*self._anywhere(), size, self.dice.choice(colours), opacity, size * 0.5))

    def hills(self, count, sizes=(70, 140), colour=None, height=0.24):
        for x, y in sorted((self._anywhere() for _ in range(count)), key=lambda place: place[1]):
            self.flats.append(mound(x, y + 24, self.dice.uniform(*sizes), colour or self.ground, height))

    def field(self, x, y, width, colour, turn=-8):
        shape = rounded_box(-width / 2, -width / 3, width, width / 1.5, 5)
        furrows = [line(f"M{across} {-width}V{width}", dark(colour, 0.16), 1.8) for across in range(-width // 2, width // 2, 6)]
        self.flats.append(group(group(path(shape, lit(colour, strength=0.5)), clipped(shape, furrows),
                                      line(shape, dark(self.ground, 0.3), 3.4, stroke_dasharray="1 4"), rotate=turn * 2),
                                x=x, y=y, scale=(1, 0.6)))
        self.taken.append((x, y, width * 0.42))

    def lake(self, shore, colour=WATER, bank=None, glint=WHITE):
        outline = curve(shore, closed=True)
        self.lakes.append(outline)
        xs, ys = zip(*outline)
        spots = [(self.dice.uniform(min(xs), max(xs)), self.dice.uniform(min(ys), max(ys)))
                 for _ in range(int((max(xs) - min(xs)) * (max(ys) - min(ys)) / 1100))]
        self.flats.append(path(outline, stroke=bank or dark(self.ground, 0.16), stroke_width=18 if bank else 7))
        self.waters += [path(outline, linear(colour, dark(colour, 0.14))), clipped(
            outline, [path(outline, stroke=light(colour, 0.6), stroke_width=width, stroke_opacity=0.22) for width in (34, 18, 5)],
            group(path(outline, stroke=SHADE, stroke_width=4, stroke_opacity=0.16), y=1.5),
            [ripple(x, y, self.dice.uniform(9, 18), glint) for x, y in spots])]

    def pond(self, x, y, radius_x, radius_y, **look):
        self.lake(blob_points(x, y, radius_x, radius_y, x, 0.16, 10), **look)

    def isle(self, x, y, radius_x, radius_y, beach=None):
        outline = curve(blob_points(x, y, radius_x, radius_y, x, 0.1, 10), closed=True)
        self.isles.append(outline)
        self.waters += [path(outline, stroke=WHITE, stroke_width=18, stroke_opacity=0.22),
                        group(path(outline, dark(beach or self.ground, 0.4)), y=6),
                        path(outline, lit(self.ground, strength=0.5), stroke=beach, stroke_width=6)]

    def river(self, course, width=20, colour=WATER, glint=WHITE, bank=None):
        points = curve(course, steps=16)
        self.rivers.append((points, width / 2))
        self.flats.append(line(points, bank or dark(self.ground, 0.18), width + 9))
        self.waters += [line(points, dark(colour, 0.2), width + 1), group(line(points, colour, width - 3), x=1, y=1),
                        line(points, light(colour, 0.3), width * 0.4, stroke_opacity=0.6),
                        [ripple(x + self.dice.uniform(-0.2, 0.2) * width, y, width * 0.4, glint) for x, y in points[::4]]]

    def chasm(self, course, width):
        """Ledges that step down into the dark. The road bridges it like a river."""
        points = curve(course, steps=5)
        self.rivers.append((curve(course, steps=16), width / 2))
        for depth in range(5):
            half = width / 2 * (1.15 - depth * 0.23)
            sides = [[(x + side * half + self.dice.uniform(-3.5, 3.5), y + depth * 3) for x, y in points] for side in (-1, 1)]
            self.waters.append(path(sides[0] + sides[1][::-1], dark(mix(self.ground, RED, 0.15), 0.1 + depth * 0.19),
                                    stroke=None if depth else light(self.ground, 0.4), stroke_width=1.6))

    def put(self, draw, x, y, size, **options):
        """A landmark, which nothing is scattered in front of."""
        self._stand(draw(x, y, size, **options), x, y, size)
        self.taken.append((x, y - size * 0.2, size * 0.6))

    def scatter(self, draw, count, sizes, within=None, gap=0.3, afloat=False):
        """Up to `count` of a thing, anywhere or within an ellipse (x, y, radius x, radius y), `gap` times its size apart."""
        for _ in range(count * 8):
            x, y = self._within(*within) if within else self._anywhere()
            size = self.dice.uniform(*sizes)
            if y > HORIZON + 10 and self._is_wet(x, y, -1 if afloat else 6) == afloat and self._is_free(x, y, size, size * gap):
                self._stand(draw(x, y, size), x, y, 0 if afloat else size)
                self.taken.append((x, y, size * gap))
                count -= 1
                if not count:
                    return

    def _anywhere(self):
        return self.dice.uniform(0, WIDTH), self.dice.uniform(HORIZON, HEIGHT + 14)

    def _within(self, x, y, radius_x, radius_y):
        across, down = polar(math.sqrt(self.dice.random()), self.dice.uniform(0, 360))
        return x + across * radius_x, y + down * radius_y

    def _is_wet(self, x, y, margin=0):
        if any(inside(isle, x, y) for isle in self.isles):
            return False
        return (any(inside(lake, x, y) or near(lake, x, y, margin) for lake in self.lakes)
                or any(near(points, x, y, half + margin) for points, half in self.rivers))

    def _is_free(self, x, y, size, room):
        body = [(x, y), (x, y - size * 0.55)]
        hides_water = size > 26 and self._is_wet(x, y - size * 0.5)
        return not (hides_water or any(math.hypot(tx - x, ty - y) < (reach + room if reach < 24 else reach + room / 2) for tx, ty, reach in self.taken)
                    or any(near(self.sites, bx, by + 12, 38 + size * 0.3) or near(self.road_points, bx, by, 8 + size * 0.3) for bx, by in body))

    def _stand(self, markup, x, y, size):
        self.things.append((y, [size > 14 and halo(x + size * 0.12, y, size * 0.5, SHADE, 0.3, size * 0.13), markup]))

    def _bridges(self):
        for road in self.roads:
            span = []
            for point in [*road, None]:
                if point and self._is_wet(*point, 7):
                    span.append(point)
                    continue
                if len(span) > 2:
                    yield [group(line(span, SHADE, 15, stroke_opacity=0.3, stroke_linecap="butt"), y=4),
                           line(span, dark(DARK_WOOD, 0.3), 19, stroke_dasharray="3 9", stroke_linecap="butt"),
                           line(span, dark(DARK_WOOD, 0.2), 15, stroke_linecap="butt"),
                           line(span, light(WOOD, 0.2), 12, stroke_dasharray="3.4 1", stroke_linecap="butt")]
                span = []

    def _road(self):
        def all_of(colour, grow):
            return [[line(road, colour, 9 + 2 * grow) for road in self.roads],
                    [ellipse(x, y - 1, 33 + grow, 14 + grow, colour) for x, y in self.sites]]

        return [group(all_of(dark(self.ground, 0.45), 2), y=0.8, opacity=0.45), all_of(dark(self.road, 0.14), 0.6), all_of(self.road, -0.8),
                [line(road, dark(self.road, 0.4), 2, stroke_dasharray="0.1 7", stroke_opacity=0.6) for road in self.roads]]

    def __exit__(self, error, *_):
        if error:
            return
        skyline = [(x, HORIZON + 5 * math.sin(x / 70) + 3 * math.sin(x / 31 + 1)) for x in range(-8, WIDTH + 16, 8)]
        ground = skyline + [(WIDTH + 8, HEIGHT), (-8, HEIGHT)]
        paint = linear(mix(self.ground, self.haze, 0.4), (0.16, self.ground), dark(self.ground, 0.07))
        painting = [self.distance, path(ground, paint), clipped(ground, self.flats, self.waters), self._road(), list(self._bridges()),
                    [markup for _, markup in sorted(self.things, key=lambda thing: thing[0])],
                    rect(0, 0, WIDTH, HEIGHT, radial((0.62, SHADE, 0), (1, SHADE, 0.26), radius=0.74))]
        with clip(self.area.symbol) as background:
            background.add(painting, box=SCREEN, resolution=2 if self.sites else 1,
                           scaleX=self.area.scale, scaleY=self.area.size[1] / HEIGHT)


def peak(colour="#8fa0b8", snow="#f4f7fa"):
    """A mountain to scatter. Its foot is ragged, so that it sits in the ground and not on it."""

    def draw(x, y, size):
        dice = random.Random(x)
        spurs = [(x + size * step / 10, y - size * (0.02 if step % 2 else dice.uniform(0.07, 0.15)) - size * (step / 26) ** 2) for step in range(-9, 10)]
        return clipped([(x - size, y - size * 2), *spurs, (x + size, y - size * 2)], mountain(x, y, size * 1.7, size, colour, snow=snow, seed=x))

    return draw
