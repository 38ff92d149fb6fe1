"""The world's five regions, in the coordinates of the world view, and how to paint them at any magnification."""

import math
import random
from dataclasses import dataclass

from kit import *
from kit.scenery import boulder, cottage, dead_tree, mountain, palm, pine, tower, tree

from game2.scenery.middles import cactus

from ._tableau import HEIGHT, LAMP, WIDTH

SEA, SHALLOWS, SAND = "#27486c", "#5c9ca4", "#ecd49c"


def sized(draw, height):
    return lambda x, y, size: draw(x, y, height * size)


def peak(colour, snow):
    return lambda x, y, size: mountain(x, y, 46 * size, 32 * size, colour, None, snow, seed=x)


def fire_mountain(x, y, size):
    return mountain(x, y, 46 * size, 32 * size, "#5c4048", None, "#ff8a30", x) + halo(x, y - 31 * size, 10 * size, LAMP)


@dataclass
class Region:
    corners: list
    #: Its castles stand along this.
    road: list
    colour: str
    features: list
    #: Where its name stands on the world map. Its flag stands above that.
    label_at: tuple
    name: str

    @property
    def outline(self):
        return [point for ends in zip(self.corners, self.corners[1:] + self.corners[:1]) for point in _ragged(*ends)]

    def view(self):
        """The magnification and the shift that fill the screen with the region."""
        xs, ys = zip(*self.corners)
        scale = min(700 / (max(xs) - min(xs)), 410 / (max(ys) - min(ys)))
        return scale, WIDTH / 2 - scale * (min(xs) + max(xs)) / 2, 280 - scale * (min(ys) + max(ys)) / 2

    def road_in_view(self):
        return _rounded_off(seen(self.road, *self.view()))

    def winding_road(self):
        """The road as the world view would draw it."""
        return _rounded_off(self.road)


REGIONS = [
    Region(
        [
            (36, 310),
            (78, 252),
            (150, 234),
            (215, 250),
            (276, 256),
            (306, 318),
            (288, 385),
            (228, 424),
            (150, 430),
            (82, 412),
            (40, 368),
        ],
        [
            (66, 345),
            (100, 392),
            (165, 404),
            (235, 396),
            (282, 345),
            (205, 340),
            (140, 340),
            (84, 298),
            (140, 268),
            (205, 284),
            (268, 284),
        ],
        "#7ca84c",
        [sized(tree, 24), sized(tree, 20), sized(cottage, 16), sized(pine, 24)],
        (170, 345),
        "Morvonian Island",
    ),
    Region(
        [
            (400, 345),
            (480, 355),
            (570, 370),
            (665, 365),
            (684, 415),
            (638, 464),
            (560, 490),
            (480, 502),
            (400, 496),
            (335, 472),
            (362, 432),
            (368, 388),
        ],
        [(378, 468), (450, 478), (525, 470), (600, 458), (660, 425), (650, 388), (570, 400), (500, 408), (410, 382)],
        "#dcb060",
        [sized(palm, 25), sized(cactus, 18), sized(palm, 21), peak("#c08850", None)],
        (510, 442),
        "South Promontori",
    ),
    Region(
        [
            (235, 150),
            (265, 95),
            (345, 72),
            (430, 82),
            (520, 78),
            (560, 135),
            (535, 205),
            (440, 222),
            (360, 225),
            (290, 200),
        ],
        [(280, 165), (350, 198), (430, 194), (520, 178), (520, 116), (430, 132), (365, 112), (298, 116)],
        "#d4dce8",
        [peak("#8890b8", WHITE), peak("#7880a8", WHITE), lambda x, y, size: pine(x, y, 22 * size, "#3c6858", WHITE)],
        (398, 165),
        "North Montis",
    ),
    Region(
        [
            (360, 225),
            (440, 222),
            (535, 205),
            (630, 215),
            (720, 215),
            (758, 270),
            (736, 335),
            (665, 365),
            (570, 370),
            (480, 355),
            (400, 345),
            (350, 295),
        ],
        [(392, 308), (470, 326), (560, 340), (660, 338), (740, 292), (680, 244), (590, 268), (510, 250), (410, 256)],
        "#4f8458",
        [
            lambda x, y, size: tree(x, y, 26 * size, "#2f6c48"),
            sized(dead_tree, 22),
            sized(boulder, 13),
            lambda x, y, size: tree(x, y, 22 * size, "#b0803c"),
        ],
        (555, 302),
        "Terra Magnus",
    ),
    Region(
        [(520, 78), (580, 62), (660, 70), (732, 105), (760, 165), (720, 215), (630, 215), (535, 205), (560, 135)],
        [(575, 186), (645, 196), (730, 180), (705, 128), (635, 140), (588, 100)],
        "#9c6c70",
        [
            fire_mountain,
            lambda x, y, size: tower(x, y, 8 * size, 17 * size, "#e4d0c0", PURPLE, LAMP),
            lambda x, y, size: cottage(x, y, 16 * size, roof="#6c4880", window=LAMP),
            sized(boulder, 11),
            sized(dead_tree, 17),
        ],
        (648, 165),
        "Miralopolis",
    ),
]


def _ragged(start, end, steps=4):
    """Both neighbours of a border get the same line."""
    if start > end:
        return [start, *_ragged(end, start, steps)[:0:-1]]
    dice = random.Random(f"{start}{end}")
    return [start] + [
        tuple(a + (b - a) * i / steps + dice.uniform(-5.5, 5.5) for a, b in zip(start, end)) for i in range(1, steps)
    ]


def _rounded_off(points):
    for _ in range(3):
        cut = [
            tuple(a + (b - a) * share for a, b in zip(p, q))
            for p, q in zip(points, points[1:])
            for share in (0.25, 0.75)
        ]
        points = [points[0], *cut, points[-1]]
    return points


def seen(points, scale=1, x=0, y=0):
    return [(x + px * scale, y + py * scale) for px, py in points]


def along(points, count):
    """So many places, evenly spaced from one end of a line to the other."""
    lengths = [math.dist(*ends) for ends in zip(points, points[1:])]
    places = []
    for index in range(count):
        left = sum(lengths) * index / (count - 1)
        for (p, q), length in zip(zip(points, points[1:]), lengths):
            if left <= length + 1e-6:
                places.append(tuple(a + (b - a) * left / length for a, b in zip(p, q)))
                break
            left -= length
    return places


def _inside(x, y, polygon):
    edges = zip(polygon, polygon[1:] + polygon[:1])
    return sum((ay > y) != (by > y) and x < ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in edges) % 2


def landmarks(region, outline, size, is_clear):
    """The region's features, strewn where `is_clear(x, y)` allows."""
    dice, places = random.Random(region.name), []
    xs, ys = zip(*outline)
    for _ in range(900):
        x, y = dice.uniform(min(xs), max(xs)), dice.uniform(min(ys), max(ys))
        on_land = all(
            _inside(x + dx * size, y + dy * size, outline) for dx, dy in ((-17, 0), (17, 0), (0, 7), (0, -29))
        )
        if on_land and is_clear(x, y) and all(math.dist((x, y), other) > 24 * size for other in places):
            places.append((x, y))
    return [
        dice.choice(region.features)(x, y, size * dice.uniform(0.85, 1.1))
        for x, y in sorted(places, key=lambda p: p[1])
    ]


def sea(seed):
    dice = random.Random(seed)
    waves = [
        line(f"M{dice.uniform(0, WIDTH)} {dice.uniform(0, HEIGHT)}q4 -5 8 0q4 -5 8 0", SHALLOWS, 1.1, opacity=0.5)
        for _ in range(150)
    ]
    return [rect(0, 0, WIDTH, HEIGHT, linear("#3c3c74", SEA, "#1f4058", angle=65)), waves]


def lands(outlines, scale=1):
    """The shallows, the cliffs, and then each region's ground with its border."""
    dice = random.Random(7)
    painted = [
        line(through(outline) + "Z", SHALLOWS, width * scale, opacity=0.2)
        for width in (34, 22, 11)
        for outline in outlines
    ]
    painted += [group(path(outline, "#54382c", ink=2), y=4 * scale) for outline in outlines]
    for region, outline in zip(REGIONS, outlines):
        mottles = [
            halo(
                x + dice.uniform(-50, 50) * scale,
                y + dice.uniform(-50, 50) * scale,
                dice.uniform(20, 45) * scale,
                dice.choice((light, dark))(region.colour, 0.4),
                0.5,
            )
            for x, y in outline
        ]
        painted += [
            path(outline, lit(region.colour, 50, 0.7)),
            clipped(outline, mottles, line(through(outline) + "Z", SAND, 6 * scale, opacity=0.55)),
            path(outline, ink=1.6),
        ]
    return painted


def compass(x, y):
    points = [
        group(
            path("M0 -34L6 -6L0 0Z", dark(GOLD, 0.3)),
            path("M0 -34L-6 -6L0 0Z", light(GOLD)),
            line("M-6 -6L0 -34L6 -6", INK, 0.9),
            rotate=turn,
            scale=0.62 if turn % 90 else 1,
        )
        for turn in (45, 135, 225, 315, 0, 90, 180, 270)
    ]
    return group(circle(0, 0, 24, stroke=GOLD, stroke_width=1.2), points, lettering("N", 0, -38, 13, GOLD), x=x, y=y)


def cog(x, y):
    return group(
        inked_line("M0 0V-30", DARK_WOOD, 1.2, 0.6),
        solid("M-10 -27H11Q16 -17 11 -7H-10Q-6 -17 -10 -27Z", PARCHMENT, line("M-10 -17H16", RED, 5), ink=1),
        solid("M-20 -7L-12 -3H12L21 -8Q17 6 9 7H-10Q-18 5 -20 -7Z", WOOD, ink=1.1),
        line("M-26 8q6 -4 12 0t12 0t12 0t12 0", light(SHALLOWS), 1.4),
        x=x,
        y=y,
    )


def serpent(x, y):
    coils = "M-44 0q9 -24 18 0M-15 0q9 -28 18 0M15 0q6 -12 2 -20q-2 -9 9 -9"
    return group(
        inked_line(coils, "#58b078", 6),
        solid("M21 -34Q36 -37 39 -28Q34 -22 22 -25Z", "#58b078", ink=1.1),
        circle(29, -31, 1.4, INK),
        line("M39 -27l6 1", RED, 1.2),
        line("M-52 3q6 -4 12 0t12 0t12 0t12 0t12 0t12 0", light(SHALLOWS), 2.4),
        x=x,
        y=y,
    )
