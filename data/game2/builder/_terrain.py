"""The terrain panel, which in the expansion has a second tool for foundations."""

from kit import *

from game2.builder import _icons as icons
from game2.builder._bench import COLUMN, INNER, LEFT, PANEL_HEIGHT, add_palette, add_plate, add_slider, captioned, heading
from game2.hud._furniture import WINE


def add_shaping(tools, preview_height):
    """The game draws each preset's profile, 75 wide, into the clip over its button."""
    for index, name in enumerate(icons.BRUSH_SIGNS):
        add_plate(tools, f"{name}_btn", LEFT + 50 * (index % 2), 5 + 41 * (index // 2), 48, 38, captioned(icons.brush(name), name.title()))
    tools.add(lettering("Brush size", LEFT + 2, 102, 13, WINE, align="left"))
    tools.text("toolSize_txt", "150", 70, 87, 34, size=13, bold=True, align="right")
    add_slider(tools, "toolSize_mc", LEFT + 2, 107, INNER - 4)
    tools.add(heading("Presets", 141))
    pitch = 50 + (preview_height - 40) * 1.6
    for index in range(5):
        top = 147 + pitch * index
        add_plate(tools, f"p{index}_btn", LEFT, top, INNER, pitch - 3)
        tools.add(rect(0, -2, 75, preview_height + 2, linear("#7c6ca8", "#f4b078"), ink=1), None, 17.5, top + (pitch - 1 - preview_height) / 2, mouse=False)
        tools.clip(f"p{index}_mc", 17.5, top + (pitch - 1 - preview_height) / 2, mouse=False)
    add_plate(tools, "random_btn", LEFT, 147 + pitch * 5, INNER, 27, [group(icons.DIE, x=-32), lettering("Random", 10, 4.5, 14)])


def declare_terrain_panel(with_foundations, preview_height):
    with clip("TerrainEditor") as terrain:
        terrain.hit(0, 0, COLUMN, PANEL_HEIGHT)
        if with_foundations:
            add_plate(terrain, "transform_btn", LEFT, 5, 48, 38, captioned(icons.LAND, "Shape"))
            add_plate(terrain, "place_btn", LEFT + 50, 5, 48, 38, captioned(icons.FOUNDATION, "Footing"))
            add_palette(terrain, 49)
        add_shaping(terrain.clip("transformPanel_mc", 0, 44 if with_foundations else 0), preview_height)
