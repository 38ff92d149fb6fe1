"""Lays an edition's castles out on the campaign map."""

import math

from kit import *

from ._dialogs import CREAM, EBONY, FADED, WINE, add_button, trophy
from ._tableau import WIDTH
from ._world import REGIONS, along

# A castle button's picture about the point on the road where it stands: the flag of a fallen one rises highest.
CASTLE_HALF_WIDTH, CASTLE_RISE, CASTLE_FOOT = 24, 44, 12
NUMERALS = "I II III IV V VI VII VIII IX X XI XII XIII XIV XV".split()


def add_world(screen):
    world = screen.clip("world_mc")
    world.add("WorldMap")
    for index in range(len(REGIONS)):
        world.add(f"RegionShape{index}", f"region{index}_mc")
    for index, region in enumerate(REGIONS):
        world.add("RegionFlag", f"flag{index}_mc", region.label_at[0] - 6, region.label_at[1] - 18, mouse=False)


def plate_half_width(numeral):
    return lettering_width(numeral, 11) / 2 + 5


def milestone(numeral):
    """A province's number, once, on a plate that stands on the road among its castles. Its origin is on the road."""
    half = plate_half_width(numeral)
    return [
        ellipse(0, 1, half + 2, 3, SHADE, fill_opacity=0.35),
        rect(-half, -13, 2 * half, 15, lit(PARCHMENT), 3, ink=1.1),
        lettering(numeral, 0, -2, 11, WINE),
    ]


def meets(x, y, half, castle):
    cx, cy = castle
    return abs(x - cx) < half + CASTLE_HALF_WIDTH and y - 13 < cy + CASTLE_FOOT and y + 2 > cy - CASTLE_RISE


def between(own, castles, half):
    """Halfway along the road between the middle two of a province's castles, moved aside from the road where a
    castle's picture would meet the plate."""
    (ax, ay), (bx, by) = own[max(0, len(own) // 2 - 1)], own[len(own) // 2]
    length = math.hypot(bx - ax, by - ay) or 1
    across = ((ay - by) / length, (bx - ax) / length)
    for shift in (0, 12, -12, 22, -22, 32, -32):
        x, y = (ax + bx) / 2 + across[0] * shift, (ay + by) / 2 + across[1] * shift
        if not any(meets(x, y, half, castle) for castle in castles):
            return x, y
    return (ax + bx) / 2, (ay + by) / 2


def add_region(screen, index, counts, first_province):
    """A province's clip holds nothing but its castles, in order."""
    view = screen.clip(f"region{index}_mc")
    view.add(f"RegionMap{index}")
    places = along(REGIONS[index].road_in_view(), sum(counts))
    everywhere = list(places)
    for number, count in enumerate(counts):
        own, places = places[:count], places[count:]
        for x, y in own:
            view.add(ellipse(0, 0, 13, 5, "#b89868", ink=1), None, x, y + 2)
        if len(counts) > 1:
            numeral = NUMERALS[first_province + number]
            view.add(milestone(numeral), None, *between(own, everywhere, plate_half_width(numeral)))
        province = view.clip(f"province{number}_mc")
        for dizero, (x, y) in enumerate(own):
            province.add("CastleButton", f"castle{dizero}_btn", x, y - 8)


def add_info_panel(screen, with_authors):
    """Its origin is the middle of its lower edge."""
    top = -124 if with_authors else -104
    info = screen.clip("infoPanel_mc", WIDTH / 2, 300, mouse=False)
    info.add([panel(-150, top, 300, -top, frame=6, wood=EBONY), line("M-120 -62H120", FADED, 1, opacity=0.5)])
    info.text("name_txt", "", -138, top + 9, 276, size=21, bold=True, align="center", color=WINE, fit=True)
    if with_authors:
        info.text("player_txt", "", -138, top + 36, 276, size=14, italic=True, align="center", color=FADED, fit=True)
    info.text("label0_txt", "", -110, -59, 220, size=16, bold=True, align="center", fit=True)
    info.text("label1_txt", "", -110, -37, 220, size=16, align="center", fit=True)
    info.add(medal(0, 0, 19), "medal_mc", -112, -34)


def campaign_map(name, castles_per_province, with_authors):
    """`castles_per_province` has a list for each region."""
    screen = clip(name)
    add_world(screen)
    for index, counts in enumerate(castles_per_province):
        add_region(screen, index, counts, sum(map(len, castles_per_province[:index])))
    screen.add(ribbon(WIDTH / 2, 33, 330, 40, WINE), mouse=False)
    screen.text("name_txt", "", 240, 15, 320, size=24, bold=True, align="center", color=CREAM, fit=True, mouse=False)
    add_button(screen, "back_btn", "Back", 84, 511, 116, WINE, "left")
    screen.button(
        "achievements_btn", button_looks(182, 38, "Achievements", WINE, group(trophy(), scale=0.8), 19), 683, 511
    )
    add_info_panel(screen, with_authors)
