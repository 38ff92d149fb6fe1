"""The castle panel and the environment panel. The game fills the lists of pieces from its own tables."""

from kit import *

from game2.builder import _icons as icons
from game2.builder._bench import (COLUMN, INNER, LEFT, PANEL_HEIGHT, add_palette, add_plate, add_scrolling_list, add_slider,
                                  add_tick_row, caption, captioned, heading, plate_looks, plate_rim)
from game2.hud._furniture import CREAM, WINE

for name, side in (("PaletteSlot", 43), ("MaterialSlot", 24.5)):
    with clip(name) as slot:
        slot.hit(0, 0, side, side)
        slot.button("button", plate_looks(side - 2, side - 2), 1, 1)
        slot.add(plate_rim(side - 2, side - 2), None, 1, 1, mouse=False)

picture("RemovalSign", group(icons.REMOVE, scale=1.3))


def add_readouts(parent):
    for name, label, x, y in (("x", "X", 0, 0), ("y", "Y", 50, 0), ("w", "W", 0, 21), ("h", "H", 50, 21), ("a", "Angle", 50, 42)):
        parent.add([lettering(label, 12, 13.5, 12, WINE, align="right"), rect(14, 0, 34, 18, CREAM, 2, ink=0.8)], None, LEFT + x, 134 + y)
        parent.text(f"{name}_txt", "--", LEFT + x + 13, 133 + y, 36, 20, size=13, align="center", fit=True)


def add_modifiers(parent):
    hint = ("Select a piece", "to turn, size", "or align it.")
    parent.add([lettering(words, COLUMN / 2, 228 + 16 * row, 13, "#7a5c40", bold=False, italic=True) for row, words in enumerate(hint)])
    modifiers = parent.clip("modifiers_mc")
    modifiers.add([rect(LEFT - 1, 198, INNER + 2, 271, "#ecd9a8", 3, stroke="#b89860", stroke_width=0.8), heading("Arrange", 212), heading("Material", 290)])
    tools = (("leftAlign", icons.aligned(0)), ("rightAlign", icons.aligned(180)), ("horiSpace", icons.spaced(90)),
             ("topAlign", icons.aligned(90)), ("bottomAlign", icons.aligned(-90)), ("vertSpace", icons.spaced(0)))
    for index, (name, icon) in enumerate(tools):
        add_plate(modifiers, f"{name}_btn", LEFT + 1 + 33 * (index % 3), 218 + 29 * (index // 3), 30, 26, icon)
    modifiers.clip("materials_mc", LEFT, 295)


with clip("DizeroEditor") as castle:
    castle.hit(0, 0, COLUMN, PANEL_HEIGHT)
    tools = (("place", icons.PLACE, "Place"), ("transform", icons.TRANSFORM, "Shape"),
             ("duplicate", icons.DUPLICATE, "Copy"), ("delete", icons.REMOVE, "Delete"))
    for index, (name, icon, words) in enumerate(tools):
        add_plate(castle, f"{name}_btn", LEFT + 50 * (index % 2), 5 + 41 * (index // 2), 48, 38, captioned(icon, words))
    add_tick_row(castle, "toggleGrid", "Snap to grid", 87)
    add_tick_row(castle, "showGrid", "Grid lines", 108)
    add_palette(castle, 133)
    transform = castle.clip("transformPanel_mc")
    add_readouts(transform)
    add_modifiers(transform)

GROUNDS = ("Grassland", "Desert", "Jungle", "Snow", "Mossy", "Tribal", "City", "Volcano")
# For each theme, the scale at which its layer's skyline fills a swatch.
MIDDLES = dict(Grassland=0.3, Desert=0.24, Jungle=0.11, Snow=0.12, Forest=0.2, Tribal=0.12, City=0.19, Volcano=0.24)
BACKS = dict(Grassland=0.18, Desert=0.2, Jungle=0.07, Snow=0.16, Forest=0.13, Tribal=0.2, City=0.08, Volcano=0.2)
SWATCH, SECTION = 33, 190


def add_swatch(parent, name, index, top, texture, scale, x, y):
    left, top = 1 + 43 * (index % 2), top + 21 + 42 * (index // 2)
    add_plate(parent, name, left, top, 41, 40)
    window = parent.clip(None, left + 4, top + 3.5, mask=(0, 0, SWATCH, SWATCH), mouse=False)
    window.add(rect(0, 0, SWATCH, SWATCH, linear("#5c8cbc", "#f0d8b0")))
    window.add(texture, None, x, y, scale=scale)
    parent.add(rect(0, 0, SWATCH, SWATCH, ink=1), None, left + 4, top + 3.5, mouse=False)


with clip("EnvironmentEditor") as environment:
    environment.hit(0, 0, COLUMN, PANEL_HEIGHT)
    environment.add(heading("Scenery", 12))
    swatches = add_scrolling_list(environment, "textures_mc", LEFT, 15, INNER, 322)
    swatches.hit(0, 0, 86, 3 * SECTION)
    for section, words in enumerate(("Ground", "Foreground", "Distance")):
        swatches.add(caption(words, 43, SECTION * section + 15, 13))
    for index, theme in enumerate(GROUNDS):
        add_swatch(swatches, f"t{index}_btn", index, 0, f"Terrain{theme}Texture", 0.12, -20, -12)
    for section, (letter, kind, themes) in enumerate((("m", "Middle", MIDDLES), ("b", "Back", BACKS)), 1):
        for index, (theme, scale) in enumerate(themes.items()):
            add_swatch(swatches, f"{letter}{index}_btn", index, SECTION * section, f"{kind}{theme}Texture", scale, -90 * scale, SWATCH - 30 * scale)
    environment.text("timeOfDay_txt", "Midday", LEFT - 2, 342, INNER + 4, size=13, bold=True, color=WINE, align="center", fit=True)
    add_slider(environment, "timeOfDay_mc", LEFT + 2, 364, INNER - 4)
    environment.add(heading("Weather", 400))
    for row, name in enumerate(("Rain", "Snow", "Clouds")):
        add_tick_row(environment, f"toggle{name}", name, 406 + 21.5 * row)
