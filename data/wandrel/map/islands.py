"""The islands. Each area of one is a region, with a picture, a shape to click and a label (see MapIslandRenderer)."""

import math
import random

from kit import *
from kit.scenery import boulder, castle, cottage, dead_tree, palm, pine, tree, tuft

from ..level.scenery._landmarks import (cathedral, chalet, haystack, idol, lighthouse, longhouse, obelisk, pyramid, ship, skull_rock,
                                        step_temple, stilt_hut, townhouse, windmill)
from ..level.scenery._wilds import basalt, birch, cactus, crystals, giant_tree, mesa, reeds, spire, toadstool, volcano, willow
from ._areas import ISLANDS
from ._land import curve, inside, mound, near, peak, ripple, tinted

WIDTH, HEIGHT = ISLANDS["campaign"].size
SEA = "#3d9ac8"
CREAM = "#fff8e0"


def pool(colour):
    return lambda x, y, size: path(smooth(blob_points(x, y - 3, size * 0.6, size * 0.26, x)), colour, stroke=dark(colour, 0.25), stroke_width=1.4)


def hill(colour):
    return lambda x, y, size: mound(x, y, size * 2, colour)


# For each region: where its label is, its ground, its landmarks (what, x, y, size), and what covers it (what, how many, size).
REGIONS = {
    "grassland": ((215, 405), "#8cc451", [(windmill, 170, 372, 52), (castle, 262, 468, 44)],
                  [(cottage, 3, 22), (hill("#8cc451"), 5, 26), (tree, 22, 27), (haystack, 5, 10), (tinted(tuft, "colour", "#5f9e3c"), 30, 5)]),
    "swamp": ((180, 245), "#6f8f52", [(stilt_hut, 225, 220, 36)], [(pool("#4d7f74"), 7, 28), (willow, 18, 32), (dead_tree, 4, 24), (reeds, 24, 13)]),
    "snow": ((330, 150), "#e8f1f8", [(peak("#9db2d6"), 350, 118, 56), (longhouse, 300, 215, 20)],
             [(peak("#9db2d6"), 4, 34), (tinted(pine, "colour", "#3f7468", snow=WHITE), 32, 25)]),
    "badland": ((545, 150), "#d08f5c", [(mesa, 520, 122, 38)], [(mesa, 7, 26), (tinted(spire, "colour", "#b8603f"), 9, 24), (cactus, 12, 15)]),
    "desert": ((745, 205), "#f0cf86", [(pyramid, 735, 172, 44), (pyramid, 785, 180, 26), (obelisk, 690, 262, 32)],
               [(hill("#eec476"), 10, 26), (palm, 8, 28), (cactus, 6, 14)]),
    "seaside": ((735, 385), "#b4d470", [(lighthouse, 812, 372, 56)],
                [(tinted(cottage, "roof", "#4f86c0", wall="#fbf4e2"), 6, 21), (palm, 20, 28), (boulder, 6, 9)]),
    "alpine": ((500, 438), "#7cb070", [(peak(), 470, 412, 58), (peak(), 535, 408, 46), (chalet, 570, 474, 20)], [(peak(), 4, 32), (pine, 34, 25)]),
    "city": ((460, 285), "#c9bc98", [(cathedral, 415, 262, 54), (castle, 490, 260, 66)], [(townhouse, 34, 27), (tree, 10, 20)]),
    "forest1": ((310, 310), "#5c9a4c", [(giant_tree, 300, 270, 96), (idol, 220, 400, 32)],
                [(pool("#4fb0c4"), 3, 44), (giant_tree, 9, 50), (tinted(tree, "colour", "#3a8048", "#4c9448", "#2f7050"), 100, 34), (toadstool, 20, 11)]),
    "forest2": ((635, 300), "#b8a44c", [(castle, 640, 264, 76)],
                [(pool("#4c9cb8"), 3, 44), (tinted(tree, "colour", "#d8702c", "#c44c30", "#e4a030"), 80, 34), (birch, 36, 34)]),
    "volcano1": ((270, 365), "#8f8480", [(idol, 210, 330, 34)], [(basalt, 12, 24), (palm, 30, 32), (tinted(boulder, "colour", "#6c6468"), 24, 11)]),
    "volcano2": ((660, 395), "#5c5480", [(skull_rock, 665, 362, 56)],
                 [(spire, 30, 34), (tinted(crystals, "colour", "#62d8e0", "#d884e8"), 24, 22)]),
    "volcano3": ((490, 255), "#64484c", [(volcano, 490, 226, 104)],
                 [(pool("#f2702a"), 9, 30), (tinted(spire, "colour", "#40323e"), 24, 30), (tinted(dead_tree, "colour", "#2e2630"), 10, 24)]),
    "lagoon": ((280, 340), "#ecd698", [(skull_rock, 260, 300, 48)], [(pool("#3fd0cc"), 5, 50), (palm, 30, 32)]),
    "jungle": ((500, 220), "#4c9450", [(step_temple, 500, 190, 58)], [(giant_tree, 16, 44), (palm, 44, 32)]),
    "pirateTown": ((670, 380), "#c4b47c", [(lighthouse, 770, 370, 60)], [(townhouse, 26, 30), (stilt_hut, 6, 26), (palm, 14, 30)]),
}

COASTS = {
    "campaign": [(95, 420), (118, 335), (78, 270), (110, 185), (205, 150), (250, 92), (360, 76), (445, 104), (540, 78), (645, 108), (745, 112),
                 (835, 170), (842, 250), (790, 300), (850, 360), (815, 445), (715, 470), (650, 445), (590, 505), (470, 520), (375, 478), (270, 508), (160, 490)],
    "forest": [(130, 330), (160, 215), (260, 140), (380, 125), (465, 175), (560, 118), (700, 135), (800, 220), (790, 330), (740, 440), (610, 480),
               (490, 425), (400, 470), (270, 485), (175, 430)],
    "volcano": [(125, 390), (170, 280), (280, 225), (330, 140), (470, 98), (610, 135), (670, 225), (790, 290), (810, 400), (720, 485), (570, 490),
                (470, 440), (350, 495), (210, 480)],
    "pirate": [(130, 340), (200, 230), (330, 190), (400, 110), (560, 100), (660, 190), (790, 270), (815, 400), (690, 475), (560, 440), (470, 365),
               (390, 450), (220, 455)],
}


def ragged(points):
    """The same place always moves the same way, so that neighbours keep a common border."""
    return [(x + 7 * math.sin(y / 23) + 2.5 * math.sin(y / 7.7 + x / 31), y + 7 * math.sin(x / 29) + 2.5 * math.sin(x / 8.3)) for x, y in points]


def territory(site, rivals):
    """The outline of all that is nearer to the site than to any rival."""
    corners = box_points(0, 0, WIDTH, HEIGHT)
    for rival in rivals:
        def lead(point):
            return math.dist(point, rival) ** 2 - math.dist(point, site) ** 2

        kept = []
        for a, b in zip(corners, corners[1:] + corners[:1]):
            if lead(a) >= 0:
                kept.append(a)
            if (lead(a) >= 0) != (lead(b) >= 0):
                t = lead(a) / (lead(a) - lead(b))
                kept.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        corners = kept
    return ragged((ax + (bx - ax) * step / 50, ay + (by - ay) * step / 50)
                  for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]) for step in range(50))


def compass(x, y):
    points = [group(path([(0, -reach), (5, -5), (0, 0)], dark(GOLD, 0.25), ink=0.7), path([(0, -reach), (-5, -5), (0, 0)], CREAM, ink=0.7), rotate=turn)
              for first, reach in ((45, 22), (0, 36)) for turn in range(first, 360, 90)]
    return group(circle(0, 0, 26, stroke=CREAM, stroke_width=1.4), circle(0, 0, 22, stroke=CREAM, stroke_width=2.4, stroke_dasharray="1 3", stroke_linecap="butt"),
                 points, lettering("N", 0, -40, 15, CREAM, rim=INK), x=x, y=y)


def serpent(x, y):
    scales = "#4fae7c"
    return group([inked_line(f"M{left} 0a9 12 0 0 1 18 0", scales, 6, 0.8) for left in (14, 42)], inked_line("M2 0Q6 -16 -2 -24", scales, 7, 0.8),
                 path("M3 -27Q-6 -34 -17 -25Q-14 -18 1 -20Z", lit(scales), ink=0.8), circle(-6, -27, 2, WHITE), circle(-6.6, -27, 1, INK),
                 [ripple(left, 2, 16, opacity=0.9) for left in (2, 14, 32, 42, 60)], x=x, y=y)


def sea(coast, dice):
    waves = [(dice.uniform(12, WIDTH - 12), dice.uniform(8, HEIGHT - 8)) for _ in range(260)]
    return [rect(0, 0, WIDTH, HEIGHT, radial(light(SEA, 0.25), (0.6, SEA), dark(SEA, 0.3), radius=0.75)),
            [ripple(x, y, dice.uniform(12, 24), opacity=0.3) for x, y in waves],
            group([path(coast, stroke="#a8ecec", stroke_width=width, stroke_opacity=0.2) for width in (74, 50, 30)],
                  path(coast, stroke=WHITE, stroke_width=19, stroke_opacity=0.8), path(coast, "#ecd8a0", stroke="#ecd8a0", stroke_width=14), y=9),
            [group(path(coast, dark("#a8784c", depth / 30)), y=depth) for depth in (11, 7, 4)], compass(878, 510), serpent(48, 84)]


def region_picture(name, border, coast):
    (label_x, label_y), ground, landmarks, cover = REGIONS[name]
    dice = random.Random(name)
    things = [(x, y, size * 0.42, draw(x, y, size)) for draw, x, y, size in landmarks]
    for draw, count, size in cover:
        for _ in range(count * 60):
            x, y = dice.gauss(label_x, 130), dice.gauss(label_y, 110)
            if (count and not (abs(x - label_x) < 62 and -16 < y - label_y < 22 + size * 0.7)
                    and all(math.hypot(x - other[0], y - other[1]) > other[2] + size * 0.27 for other in things)
                    and all(inside(edge, x, y) and not near(edge, x, y, 4 + size * 0.4) for edge in (border, coast))):
                things.append((x, y, size * 0.27, draw(x, y, size * dice.uniform(0.85, 1.15))))
                count -= 1
    patches = [halo(dice.gauss(label_x, 90), dice.gauss(label_y, 70), 60, tone, 0.6, 30) for tone in (light(ground), dark(ground, 0.16)) * 7]
    return [clipped(coast, clipped(border, path(border, ground), patches, path(coast, stroke=light(ground, 0.45), stroke_width=5),
                                   path(border, stroke=dark(ground, 0.3), stroke_width=9, stroke_opacity=0.25),
                                   path(border, stroke=dark(ground, 0.55), stroke_width=2))),
            [markup for *_, markup in sorted(things, key=lambda thing: thing[1])]]


for island in ISLANDS.values():
    coast = ragged(curve(COASTS[island.name], closed=True))
    areas = sorted(island.areas, key=lambda area: REGIONS[area.name][0][1])
    sites = {area.name: REGIONS[area.name][0] for area in areas}
    borders = {name: territory(site, [rival for rival in sites.values() if rival != site]) for name, site in sites.items()}
    with clip(island.symbol) as c:
        c.add(sea(coast, random.Random(island.name)), box=island.size, resolution=1.85)
        with c.clip(None, 760, 552, length=150, mouse=False) as mooring:
            mooring.add([ship(0, 0, 46, jolly=island.name == "pirate"), ripple(0, 1, 56, opacity=0.8)]).each(
                1, 150, lambda t: dict(y=1.5 * math.sin(t * math.tau), rotation=2.5 * math.cos(t * math.tau)))
        for name in sites:
            c.add(region_picture(name, borders[name], coast), f"{name}_map")
        for name in sites:
            c.add(clipped(coast, path(borders[name], WHITE)), name, resolution=1, alpha=0)
        for area in areas:
            with c.clip(f"{area.name}_name", *sites[area.name]) as label:
                label.text("name_txt", area.title, -100, -20, 200, size=21, color=CREAM, bold=True, align="center", outline=INK)
                label.add(medal(10, 10, 10), "coin_mc", box=(20, 20), visible=False)
                label.text("total_txt", "", 0, 0, 70, size=16, color=CREAM, bold=True, outline=INK, visible=False)
