"""The frames of the builder and its viewer, and what follows the pointer there."""

from kit import *

from game2.builder import _icons as icons
from game2.builder._bench import BAR_MIDDLE, BAR_TOP, COLUMN, add_command, add_zoom, bottom_bar, caption, plate_looks, plate_rim
from game2.hud._furniture import CREAM, EBONY, WINE
from game2.screens._dialogs import DUSK, MOSS

with clip("Editor") as editor:
    editor.clip("workArea_mc", COLUMN, 0)
    nav = editor.clip("globalNav_mc")
    nav.add([planks(0, 0, COLUMN, BAR_TOP, EBONY, nails=False), parchment(2.5, 35, COLUMN - 5, BAR_TOP - 37),
             rect(2.5, 35, COLUMN - 5, BAR_TOP - 37, None, 3, ink=1.1), rect(COLUMN, 0, 7, BAR_TOP, fade(SHADE, 0.4, 0, 0))])
    # The widest view is a little wider than the world, whose end this post hides.
    nav.add(rect(796.6, -2, 6, BAR_TOP + 4, lit(EBONY, 0), ink=0.8), box=(796, 0, 4, BAR_TOP))
    nav.add(bottom_bar(), box=(0, BAR_TOP, 800, 40))
    for index, (name, icon) in enumerate((("dizero", icons.TOWER), ("terrain", icons.LAND), ("environment", icons.WEATHER))):
        left = 4 + 35 * index
        # The chosen tab is white in overlay blending, which makes this backing shine.
        nav.add(rect(0, 0, 32, 29, lit("#c07428", 90), 3), None, left, 3)
        nav.button(f"{name}_btn", plate_looks(32, 29, "#6c4450"), left, 3)
        nav.add([plate_rim(32, 29), group(icon, x=16, y=14.5)], None, left, 3, mouse=False)
    add_command(nav, "menu_btn", "Menu", 8, 94, icon="left")
    for index, name in enumerate(("new", "save", "load", "share")):
        add_command(nav, f"{name}_btn", name.title(), 118 + 72 * index, 67, DUSK)
    add_zoom(nav, 476)
    nav.button("help_btn", round_looks(13, caption("?", 0, 6, 18), DUSK), 566, BAR_MIDDLE)
    add_command(nav, "test_btn", "Settle", 596, 94, icon="down")
    add_command(nav, "play_btn", "Play", 697, 96, MOSS, "play")

with clip("DizeroViewer") as viewer:
    viewer.clip("world_mc")
    viewer.add(bottom_bar(), box=(0, BAR_TOP, 800, 40))
    add_command(viewer, "back_btn", "Back", 8, 94, icon="left")
    add_zoom(viewer, 400)
    add_command(viewer, "savePositions_btn", "Save Positions", 540, 150, DUSK, "tick")
    add_command(viewer, "play_btn", "Play", 697, 96, MOSS, "play")

with clip("ToolTip") as tip:
    back = tip.clip("back_mc")
    back.fill(0, 0, 100, 22, INK, 0.92)
    back.fill(0, 21, 100, 1, GOLD)
    tip.text("label_txt", "", 1.5, 0, 260, 22, size=14, color=CREAM)

with clip("EditorCursor") as cursor:
    marquee = [rect(-6, -5, 12, 10, None, stroke=INK, stroke_width=2.6), rect(-6, -5, 12, 10, None, stroke=CREAM, stroke_width=1.2, stroke_dasharray="2.4 2")]
    badges = [caption("?", 0, 5, 16), symbol("plus", 12, "#9ce070"), icons.four_arrows(8.5), marquee]
    cursor.add(icons.POINTER, "arrow_mc", frames=(1, 5))
    cursor.states([None, *(group(badge, x=19, y=21) for badge in badges), icons.four_arrows(13), symbol("retry", 20), icons.arrow(26)])

picture("TransformCornerMC", [rect(-4, -4, 8, 8, CREAM, 1.5, ink=1.1), rect(-1.8, -1.8, 3.6, 3.6, "#00a8ff")], (-5, -5, 10, 10))

with clip("TerrainToolsMC") as brush:
    for name in ("left_mc", "right_mc"):
        brush.add(line(f"M0 0V{BAR_TOP}", WHITE, 1.5, stroke_dasharray="7 5", stroke_opacity=0.85), name)
    brush.clip("graphic_mc").states(list(icons.BRUSH_SIGNS.values()))
