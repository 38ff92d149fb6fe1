"""The pictures of the campaign map, which both editions share: the world, each region, and the marks on them."""

import math

from bake.declarations import joined
from kit import *

from ._dialogs import CREAM, EBONY, WINE, rays
from ._tableau import HEIGHT, LAMP, WIDTH, vignette
from ._world import REGIONS, SAND, along, cog, compass, landmarks, lands, sea, seen, serpent

OUTLINES = [region.outline for region in REGIONS]


def border():
    return [
        vignette(),
        rect(3, 3, WIDTH - 6, HEIGHT - 6, stroke=EBONY, stroke_width=10),
        rect(8, 8, WIDTH - 16, HEIGHT - 16, stroke=GOLD, stroke_width=1.6),
        corner_brackets(0, 0, WIDTH, HEIGHT, 13),
    ]


def named(region):
    x, y = region.label_at
    reach = lettering_width(region.name, 17) / 2 + 14
    return [
        landmarks(region, region.outline, 1, lambda px, py: abs(px - x) > reach or not -16 < py - y < 32),
        lettering(region.name, x, y, 17, CREAM, rim=INK, rim_width=3.6),
    ]


picture(
    "WorldMap",
    [
        sea(0),
        lands(OUTLINES),
        [named(region) for region in REGIONS],
        compass(110, 135),
        cog(322, 392),
        cog(215, 205),
        serpent(740, 440),
        border(),
    ],
    (WIDTH, HEIGHT),
)

for index, region in enumerate(REGIONS):
    picture(f"RegionShape{index}", path(region.outline, WHITE), resolution=1)

    outlines = [seen(outline, *region.view()) for outline in OUTLINES]
    road = region.road_in_view()
    verge = along(road, 70)
    picture(
        f"RegionMap{index}",
        [
            sea(index + 1),
            lands(outlines, 1.5),
            [path(outline, "#2c3050", fill_opacity=0.62) for other, outline in enumerate(outlines) if other != index],
            line(road, dark(region.colour, 0.45), 9, opacity=0.6),
            line(road, SAND, 6),
            landmarks(region, outlines[index], 1.3, lambda x, y: all(math.dist((x, y - 4), at) > 34 for at in verge)),
            border(),
        ],
        (WIDTH, HEIGHT),
    )

# The map of the world that drifts, faintly, across the menu's sky, as if seen through it: pale lands without their sea,
# their dotted roads and a ghost of what stands on them, but no names, which could not be read through the haze.
picture(
    "WorldChart",
    group(
        [
            [line(through(outline) + "Z", LAMP, 16, opacity=0.12) for outline in OUTLINES],
            [path(outline, mix(region.colour, LAMP, 0.35), fill_opacity=0.42) for region, outline in zip(REGIONS, OUTLINES)],
            group([landmarks(region, region.outline, 1, lambda x, y: True) for region in REGIONS], opacity=0.4),
            [line(region.winding_road(), CREAM, 2.2, opacity=0.6, stroke_dasharray="5 5") for region in REGIONS],
            [line(through(outline) + "Z", CREAM, 1.6, opacity=0.75) for outline in OUTLINES],
        ],
        x=-400 * 0.8,
        y=-280 * 0.8,
        scale=0.8,
    ),
    resolution=1.5,
)


def pennant(x, y, colour, size=1):
    return group(
        inked_line("M0 0V-24", DARK_WOOD, 1.6, 0.8),
        solid("M1 -24Q9 -27 19 -19Q10 -18 1 -12Z", colour, ink=1.1),
        x=x,
        y=y,
        scale=size,
    )


def standing():
    walls = "M-19 10V-12h3v3h4v-3h3v9H-7V-16H7V-3H9V-12h3v3h4v-3h3V10Z"
    return [
        solid(walls, "#d8ccc0", masonry(-20, -17, 40, 28, "#d8ccc0", course=5, length=8)),
        solid("M-10 -16L0 -31L10 -16Z", "#c83c44"),
        path("M-4 10V3a4 4 0 0 1 8 0v7Z", EBONY, ink=1),
        rect(-1.5, -12, 3, 5, LAMP, ink=0.7),
    ]


def fallen(flag):
    walls = "M-19 10V-8l4 -2l2 5l4 1v6l7 -2l5 3l6 -3l2 -5l4 3l4 -1V10Z"
    return [
        pennant(-1, 0, flag, 1.2),
        solid(walls, "#948c90", masonry(-20, -11, 40, 22, "#948c90", course=5, length=8)),
        [piece(blob_points(x, y, 4, seed=x, count=5), rock, ink=1) for x, y in ((-9, 10), (7, 11), (20, 10))],
    ]


def mound(rim):
    return ellipse(0, 13, 25, 8, SHADE, fill_opacity=0.35) + ellipse(0, 10, 24, 8, lit(rim, 90), ink=1.2)


with clip("CastleButton") as castle_button:
    castle_button.add(rays(46, "#fff4b0", 1), y=-6, frames=4, mouse=False)
    castle_button.hit(-23, -30, 46, 48)
    looks = (
        [mound(WINE), standing()],
        [mound("#6c7488"), fallen(BLUE)],
        [mound(GOLD), fallen(GOLD), medal(14, 6, 9.5)],
        [mound(WINE), standing(), sparkle(17, -22, 7), sparkle(-18, -17, 5)],
    )
    for frame, look in enumerate(looks, 1):
        castle_button.button(None, joined(look), frames=frame)
    castle_button.stop(1)

clip("RegionFlag").states(
    [
        [halo(0, 0, 16, SHADE, 0.6, 5), pennant(0, 0, BLUE, 2)],
        [halo(8, -34, 34, LAMP, 0.8), pennant(0, 0, GOLD, 2), crown(0, -55, 18)],
    ]
)
