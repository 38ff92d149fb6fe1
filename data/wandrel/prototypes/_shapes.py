"""The outline of every body. The physics, the pictures and the castle sources all read this one table.

A body is a list of convex parts. They are written from the top-left corner of the body's box, y running down, and
stored around the box's centre, which is the body's origin. A name ending in "_rev" is its namesake mirrored.
"""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Circle:
    x: float
    y: float
    radius: float


@dataclass(frozen=True)
class Body:
    """`parts` holds circles, and polygons as tuples of (x, y)."""
    width: float
    height: float
    parts: tuple

    @property
    def box(self):
        return (-self.width / 2, -self.height / 2, self.width, self.height)

    def mirrored(self):
        return Body(self.width, self.height, tuple(
            Circle(-part.x, part.y, part.radius) if isinstance(part, Circle)
            else tuple((-x, y) for x, y in reversed(part)) for part in self.parts))


def rect(x, y, width, height):
    return ((x, y), (x + width, y), (x + width, y + height), (x, y + height))


def body(width, height, *parts):
    """Without parts, the whole box."""
    dx, dy = width / 2, height / 2
    return Body(width, height, tuple(
        Circle(part.x - dx, part.y - dy, part.radius) if isinstance(part, Circle)
        else tuple((round(x - dx, 2), round(y - dy, 2)) for x, y in part)
        for part in parts or [rect(0, 0, width, height)]))


def ball(radius):
    return body(2 * radius, 2 * radius, Circle(radius, radius, radius))


def bevelled(width, height, across, down):
    """A box with its four corners cut off."""
    return body(width, height, ((across, 0), (width - across, 0), (width, down), (width, height - down),
                                (width - across, height), (across, height), (0, height - down), (0, down)))


def roof(width, height):
    return body(width, height, ((width / 2, 0), (width, height), (0, height)))


def arch(width):
    """Flat on top and 60 high, on two legs. A person fits under the wider ones."""
    leg, crown, rise = (12, 10, 20) if width == 60 else (20, 10, 24)
    reach = width / 2 - leg
    angles = [math.radians(degrees) for degrees in (180, 145, 112, 68, 35, 0)]
    curve = [(width / 2 + reach * math.cos(angle), crown + rise * (1 - math.sin(angle) / math.sin(angles[2])))
             for angle in angles]
    slices = [((left[0], 0), (right[0], 0), right, left) for left, right in zip(curve, curve[1:])]
    return body(width, 60, rect(0, 0, leg, 60), *slices, rect(width - leg, 0, leg, 60))


def stairs(width, height, steps):
    """Rising to the right."""
    rise, run = height / steps, width / steps
    return body(width, height, *(rect(width - run * (i + 1), rise * i, run * (i + 1), rise) for i in range(steps)))


def table(width, height, top, leg):
    return body(width, height, rect(0, 0, width, top), rect(3, top, leg, height - top),
                rect(width - 3 - leg, top, leg, height - top))


LENGTHS = (60, 120, 180)

BODIES = {
    **{f"{width}x{height}": body(width, height) for width in (10, 20, 40, *LENGTHS) for height in LENGTHS},
    **{f"arch{width}x60": arch(width) for width in LENGTHS},
    "20x20": body(20, 20),
    "40x40": body(40, 40),
    "20x100": body(20, 100),
    "100x20": body(100, 20),

    "treasure_chest": body(44, 34, ((6, 0), (38, 0), (44, 9), (44, 34), (0, 34), (0, 9))),
    "barrel_side": bevelled(32, 40, 4, 13),
    "barrel_top": ball(16),
    "headstone": body(24, 30, ((7, 0), (17, 0), (24, 7), (24, 30), (0, 30), (0, 7))),
    "broom": body(16, 56, rect(6, 0, 4, 38), ((5, 38), (11, 38), (16, 56), (0, 56))),
    "bucket": body(20, 18, ((0, 0), (20, 0), (17, 18), (3, 18))),
    "table": table(60, 30, 7, 6),
    "chair": body(22, 42, rect(0, 0, 5, 42), rect(5, 22, 17, 5), rect(17, 27, 5, 15)),
    "doorway": body(40, 60, ((0, 0), (40, 0), (40, 60), (0, 60))),
    "dresser": body(40, 40),
    "bed": body(70, 34, rect(0, 0, 7, 34), rect(7, 14, 57, 14), rect(64, 8, 6, 26)),
    "gargoyle": body(36, 40, ((4, 8), (14, 0), (36, 6), (36, 16), (28, 32), (4, 32)), rect(0, 32, 32, 8)),
    "statue": body(30, 80, ((10, 0), (20, 0), (27, 18), (25, 66), (5, 66), (3, 18)), rect(0, 66, 30, 14)),
    "lantern": body(16, 26, ((8, 0), (16, 8), (15, 26), (1, 26), (0, 8))),
    "stone_rampart": body(60, 30, rect(0, 14, 60, 16), rect(0, 0, 14, 14), rect(23, 0, 14, 14), rect(46, 0, 14, 14)),
    "wood_spike": body(20, 60, ((10, 0), (20, 22), (20, 60), (0, 60), (0, 22))),
    "iron_cage": body(60, 70, rect(0, 0, 60, 6), rect(0, 6, 5, 58), rect(55, 6, 5, 58), rect(0, 64, 60, 6)),
    "rooftop": roof(120, 80),
    "rooftop_small": roof(60, 60),
    "rooftop_wide": roof(180, 70),
    "stairs": stairs(60, 60, 3),
    "stairs_tall": stairs(80, 120, 4),
    "wheel": ball(30),
    "ladder": body(24, 120),
    "anchor": body(44, 56, rect(18, 0, 8, 42), ((0, 36), (22, 42), (22, 56), (10, 56)),
                   ((44, 36), (34, 56), (22, 56), (22, 42))),
    "oar": body(12, 90, rect(4, 0, 4, 58), ((3, 58), (9, 58), (12, 66), (12, 90), (0, 90), (0, 66))),
    "boat": body(180, 44, ((0, 0), (20, 0), (38, 30), (30, 44)), ((38, 30), (142, 30), (150, 44), (30, 44)),
                 ((160, 0), (180, 0), (150, 44), (142, 30))),
    "sail": body(100, 140, ((47, 0), (53, 0), (100, 108), (0, 108)), rect(45, 108, 10, 24), rect(28, 132, 44, 8)),
    "wizard_table": table(70, 34, 9, 8),
    "cauldron": body(44, 36, ((4, 0), (40, 0), (44, 16), (36, 36), (8, 36), (0, 16))),
    "100x60": body(100, 60),
    "60x80": body(60, 80),

    "firework_box": body(40, 30),
    "cannon_base": body(50, 24, ((10, 0), (38, 0), (50, 14), (50, 24), (0, 24), (0, 14))),
    "shield_orb": body(32, 46, Circle(16, 16, 16), ((10, 31), (22, 31), (30, 46), (2, 46))),
    "piston": body(40, 40),

    "person": body(24, 48),
    "cow": body(64, 42),
    "pig": body(40, 26),
    "chicken": body(20, 22),
    "duck": body(22, 20),
    "horse": body(66, 58),

    "projectile10": ball(10),
    "projectile15": ball(15),
    "projectile20": ball(20),
    "chainshot": body(72, 22, Circle(11, 11, 11), rect(20, 8, 32, 6), Circle(61, 11, 11)),
}
BODIES |= {f"{name}_rev": BODIES[name].mirrored()
           for name in ("chair", "doorway", "bed", "gargoyle", "statue", "stairs", "stairs_tall")}
# Its origin is the trunnion, and its muzzle lies 46 to the left.
BODIES["cannon_barrel"] = Body(62, 18, (((-46, -7), (16, -9), (16, 9), (-46, 7)),))
