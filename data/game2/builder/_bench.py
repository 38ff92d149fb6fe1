"""What the builder's screens and panels are made from. A panel is 110 by 475, in a column left of the work area."""

from kit import *

from game2.hud._furniture import CREAM, EBONY, WINE

COLUMN, PANEL_HEIGHT, BAR_TOP, BAR_MIDDLE = 110, 475, 510, 530
LEFT, INNER = 6, 98
PLATE = "#d9c08c"
SCROLL_BAR = 12


def plate_looks(width, height, colour=PLATE):
    """The game paints a chosen plate in one colour, so its outline and its picture lie over it."""
    return tuple(rect(0, 0, width, height, linear(light(tone, 0.25), tone, dark(tone, 0.12)), 3)
                 for tone in (colour, light(colour, 0.55), dark(colour, 0.2)))


def plate_rim(width, height):
    return rect(1.3, 1.3, width - 2.6, height - 2.6, None, 2, stroke=SUNLIGHT, stroke_width=0.8, stroke_opacity=0.45) + rect(
        0, 0, width, height, None, 3, ink=1.1)


def add_plate(parent, name, x, y, width, height, face=None, colour=PLATE):
    """`face` is markup centred on the origin."""
    parent.button(name, plate_looks(width, height, colour), x, y)
    parent.add([plate_rim(width, height), face and group(face, x=width / 2, y=height / 2)], None, x, y, mouse=False)


def caption(words, x=0, y=0, size=12, **options):
    """Reads on a plain plate as well as on a chosen one."""
    return lettering(words, x, y, size, CREAM, rim=INK, rim_width=2.4, **options)


def captioned(icon, words):
    return [group(icon, y=-6), caption(words, 0, 15, 11, fit=43)]


def heading(words, y, x=COLUMN / 2):
    return lettering(words, x, y, 13, WINE)


def add_tick_row(parent, stem, words, y):
    add_plate(parent, f"{stem}_btn", LEFT, y, INNER, 19, lettering(words, -28, 4.4, 13, align="left"))
    box = rect(-6, -6, 12, 12, CREAM, 2, ink=1.1)
    parent.clip(f"{stem}Box_mc", LEFT + 11, y + 9.5, mouse=False).states([box, box + symbol("tick", 13, "#7cc860")])


def add_scrolling_list(parent, name, x, y, width, height):
    """The game puts a scroll bar into `scrollBar_mc`, and cuts the list to the window beside it."""
    parent.add(rect(x - 1, y - 1, width + 2, height + 2, "#6c4c38", 2, ink=1))
    rows = parent.clip(name, x, y)
    parent.clip("scrollBar_mc", x + width - SCROLL_BAR, y).hit(0, 0, SCROLL_BAR, height)
    return rows


def add_slider(parent, name, x, y, width):
    parent.clip(name, x, y).hit(0, 0, width, 16)


def add_palette(parent, top):
    add_scrolling_list(parent.clip("placePanel_mc"), "shapesPanel_mc", LEFT, top, INNER, PANEL_HEIGHT - 7 - top)


def bottom_bar():
    return [planks(0, BAR_TOP, 800, 40, EBONY, nails=False), rect(0, BAR_TOP, 800, 2.5, lit(GOLD, 90), ink=0.8)]


def add_command(bar, name, words, left, width, colour=WINE, icon=None):
    bar.button(name, button_looks(width, 27, words, colour, icon and symbol(icon, 11), 15), left + width / 2, BAR_MIDDLE)


def add_zoom(bar, x):
    minus = rect(-6, -1.9, 12, 3.8, CREAM, ink=1)
    bar.button("zoomOut_btn", round_looks(13, minus, BRONZE), x - 41, BAR_MIDDLE)
    bar.add(panel(x - 25, BAR_MIDDLE - 12, 50, 26, frame=2.5, wood=GOLD, cast_shadow=False))
    bar.text("zoom_txt", "0%", x - 25, BAR_MIDDLE - 11, 50, size=15, bold=True, align="center")
    bar.button("zoomIn_btn", round_looks(13, symbol("plus", 14), BRONZE), x + 41, BAR_MIDDLE)
