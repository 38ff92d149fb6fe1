"""A cartographer's signs: coasts, little hills and trees, and the dizeros that are a map's buttons."""

import math
import random

from kit import *

from ._ink import *
from ._landscape import Light

PEN = Light(PAPER)
SEA = "#bccbbf"


def coast(corners, seed=0):
    return smooth(rough(corners, 6, 22, seed))


def shallows(shore):
    """The engraved lines that follow a coast out to sea."""
    return [[line(shore, mix(SEA, INDIGO, 0.55 - reach / 90), reach + 1.2), line(shore, mix(SEA, PAPER, 0.5 - reach / 70), reach)] for reach in (34, 20, 9)]


def land(shore, colour, *detail):
    return wash(shore, mix(PAPER, colour, 0.5), mottle(0, 0, WIDTH, HEIGHT, colour, 50, 2, 0.08), line(shore, colour, 16, stroke_opacity=0.35), detail, width=1.3)


def waves(*places):
    return [line(f"M{x} {y}q5 5 10 0q5 5 10 0q5 5 10 0m-24 7q5 5 10 0q5 5 10 0", INDIGO, 0.8, stroke_opacity=0.7) for x, y in places]


SIGNS = {
    "hill": lambda x, y, size: PEN.wash(f"M{x - size * 0.8} {y}Q{x} {y - size} {x + size * 0.8} {y}", "#c4b57a", 0.1, PEN.shade(box_points(x + size * 0.15, y - size, size, size), 0.1)),
    "peak": lambda x, y, size: PEN.peak(x, y, size * 2.3, size * 1.7, "#a59a90", 0.1, WHITE),
    "crag": lambda x, y, size: PEN.peak(x, y, size * 1.7, size * 1.6, "#665c66", 0.1),
    "oak": lambda x, y, size: PEN.oak(x, y, size * 1.25, MOSS, 0),
    "fir": lambda x, y, size: PEN.fir(x, y, size * 1.4, "#5c7f5c", 0),
    "dune": lambda x, y, size: line(f"M{x - size} {y}q{size * 0.7} {-size * 0.6} {size} {-size * 0.45}q-3 {size * 0.3} {size} {size * 0.45}m{-size} {-size * 0.3}l5 4m0 -3l6 4", SEPIA, 0.8),
    "tomb": lambda x, y, size: PEN.wash([(x - size * 0.7, y), (x, y - size * 0.8), (x + size * 0.7, y)], OCHRE, 0.1, PEN.shade([(x, y - size), (x + size, y), (x + 3, y)], 0.1)),
    "reed": lambda x, y, size: line(f"M{x - 9} {y}h18m-13 3h9M{x} {y}v-9m-3 9l-3 -7m9 7l3 -7", SEPIA, 0.7),
    "house": lambda x, y, size: PEN.house(x, y, size / 42, 0),
}


def _inside(corners, x, y):
    crossings = sum((ay > y) != (by > y) and x < ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]))
    return crossings % 2 == 1


def countryside(corners, signs, keep_clear, seed=0, tries=900, size=19):
    """Scatters signs within the corners, in clumps of a kind, away from circles (x, y, radius)."""
    dice = random.Random(seed)
    centres = [(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), signs[i % len(signs)]) for i in range(36)]
    placed = []
    for _ in range(tries):
        x, y = dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT)
        if (all(_inside(corners, x + dx, y + dy) for dx, dy in ((-22, 0), (22, 0), (0, 14), (0, -26)))
                and all(math.hypot(x - cx, y - 8 - cy) > radius for cx, cy, radius in keep_clear)
                and all(math.hypot(x - px, y - py) > size * 1.05 for py, px in placed)):
            placed.append((y, x))
    kind_at = lambda x, y: min(centres, key=lambda centre: math.hypot(x - centre[0], y - centre[1]))[2]
    return [SIGNS[kind](round(x), round(y), size * dice.uniform(0.8, 1.15)) for y, x in sorted(placed) if (kind := kind_at(x, y))]


def road(start, end, colour=MADDER, width=2.2):
    (ax, ay), (bx, by) = start, end
    return line(f"M{ax} {ay + 8}Q{(ax + bx) / 2 + (by - ay) * 0.14} {(ay + by) / 2 + 8 + (ax - bx) * 0.14} {bx} {by + 8}", colour, width, stroke_dasharray="4 5")


def way(stops):
    """The circles that keep signs off a road and its stops."""
    return [(x, y, 36) for x, y in stops] + [(ax + (bx - ax) * t, ay + 8 + (by - ay) * t, 18) for (ax, ay), (bx, by) in zip(stops, stops[1:]) for t in (0.3, 0.5, 0.7)]


def compass(x, y, radius=38):
    point = lambda reach: path([(0, -reach), (reach * 0.17, -reach * 0.17), (0, 0)], SEPIA) + path([(0, -reach), (-reach * 0.17, -reach * 0.17), (0, 0)], PAPER, stroke=SEPIA, stroke_width=0.7)
    return group(circle(0, 0, radius * 0.68, stroke=SEPIA, stroke_width=0.8), circle(0, 0, radius * 0.6, stroke=MADDER, stroke_width=2.4, stroke_opacity=0.6),
                 [group(point(radius * 0.62), rotate=turn + 45) for turn in range(0, 360, 90)], [group(point(radius), rotate=turn) for turn in range(0, 360, 90)],
                 lettering("N", 0, -radius - 3, 13, MADDER), x=x, y=y)


def serpent(x, y):
    coils = [wash(f"M{left} 0a13 15 0 0 1 26 0h-7a6 8 0 0 0 -12 0z", MOSS) for left in (-4, 28)]
    return group(coils, wash("M-12 0q4 -18 -4 -22l-14 3l2 -5l-5 -3q14 -12 24 -2q9 9 5 29z", MOSS), circle(-19, -28, 1.3, INK), wash("M60 0q2 -12 12 -16q-3 9 -5 16z", MOSS),
                 line("M-22 2q6 4 12 0t12 0t12 0t12 0t12 0t12 0t12 0t12 0", INDIGO, 0.9), x=x, y=y)


def dizero_button(parent, name, x, y, number, **layer):
    """Frame 1 stands, frame 2 is crushed."""
    standing = [wash("M-13 12V-6h4v3h4v-3h10v3h4v-3h4V12Z", ASHLAR, pen=INK), PEN.turret(-14, 12, 9, 22, -0.2, roof=MADDER), PEN.turret(14, 12, 9, 22, -0.2, roof=MADDER),
                PEN.turret(0, -4, 11, 14, -0.2, roof=MADDER), path("M-4 12V5a4 4 0 0 1 8 0v7z", INK)]
    fallen = [line("M5 4V-27", INK, 1.4), wash("M5 -27q7 -3 16 1l-5 4l5 5q-9 -3 -16 -1z", INDIGO, pen=INK),
              wash("M-19 12V-8l4 3l2 -4l3 9l6 3l3 -4l6 5l6 -3l3 -5l5 2V12Z", dark(ASHLAR, 0.15), line("M-19 2h9m3 5h12m3 -2h11", SEPIA, 0.6), pen=INK),
              [wash(blob_points(at, 11, 4, 3, at, count=5), ASHLAR, pen=INK) for at in (-21, -4, 20)]]
    plaque = [rect(-10, 13, 20, 13, PAPER, 3, stroke=SEPIA, stroke_width=0.8), lettering(str(number), 0, 23.5, 12)]
    marker = parent.clip(name, x, y, **layer)
    for frame, look in enumerate((standing, fallen), 1):
        marker.button(None, ([circle(0, 0, 24, PAPER, fill_opacity=0.02), look, plaque], [halo(0, 0, 36, GOLD), group(look, plaque, scale=1.12)], [halo(0, 0, 30, GOLD), look, plaque]), frames=frame)
    return marker.stop(1, 2)
