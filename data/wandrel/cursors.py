"""Mouse cursors. Each fills a square of at most 32 from its origin; the code that registers it gives the hot spot."""
from kit import *

ARROW = [(1, 1), (1, 17.5), (5.2, 13.8), (8, 20.4), (11.2, 19), (8.4, 12.6), (13.6, 12.4)]


def cursor(name, side, *frames):
    with clip(name) as c:
        for frame, markup in enumerate(frames, 1):
            c.add(markup, box=(0, 0, side, side), frames=frame)


def arrow(colour):
    return path(ARROW, lit(colour, strength=0.5), ink=1.3)


def reticule():
    marks = "".join(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" for angle in range(0, 360, 90)
                    for (x1, y1), (x2, y2) in [(polar(6, angle, 15, 15), polar(13, angle, 15, 15))])
    ring = "M5.5 15a9.5 9.5 0 1 0 19 0a9.5 9.5 0 1 0 -19 0"
    return [inked_line(ring + marks, PARCHMENT, 1.7, ink=1), circle(15, 15, 1.9, RED, ink=0.9)]


def cross(beat):
    reach = 5.6 + 0.9 * math.sin(beat * 2 * math.pi)
    low, high = 10 - reach, 10 + reach
    return inked_line(f"M{low} {low}L{high} {high}M{high} {low}L{low} {high}", light(RED, 0.12), 3.4)


def four_ways():
    arm = [(-1.3, -1.3), (-1.3, -4), (-3.2, -4), (0, -7.6), (3.2, -4), (1.3, -4)]
    outline = [(x * cos - y * sin, x * sin + y * cos) for cos, sin in ((1, 0), (0, 1), (-1, 0), (0, -1)) for x, y in arm]
    return group(path(outline, lit(GOLD, strength=0.5), ink=1.1), x=20, y=20)


def turning_arrow():
    return [inked_line("M12.6 5.4A5.4 5.4 0 1 0 12.9 10.6", PARCHMENT, 2, ink=1),
            path([(15.2, 1.4), (15.2, 7.4), (9.4, 6.6)], GOLD, ink=1)]


def fist():
    outline = ("M4.6 15.2V13.6L1.4 9.4Q0.8 7.2 3.4 7V4.2Q4.8 2 6.4 3.6Q7.9 1.4 9.4 3.4Q11 1.8 12.3 4"
               "Q14.9 3 14.9 6V10Q14.9 12 13 13.8V15.2Z")
    return [path(outline, lit(PARCHMENT, strength=0.5), ink=1.1),
            line("M3.4 7V9M6.4 3.6V6.4M9.4 3.4V6.4M12.3 4V6.6", INK, 0.8)]


cursor("CursorReticuleGraphic", 30, reticule())
cursor("CursorXGraphic", 20, *(cross(frame / 20) for frame in range(20)))
cursor("CursorDefaultGraphic", 22, arrow(PARCHMENT))
cursor("CursorSelectGraphic", 22, arrow(GOLD))
cursor("CursorMoveGraphic", 29, [arrow(PARCHMENT), four_ways()])
cursor("CursorRotateGraphic", 16, turning_arrow())
cursor("CursorGrabGraphic", 16, fist())
