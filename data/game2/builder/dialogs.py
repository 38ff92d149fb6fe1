"""The builder's popups for saving, loading, castle codes and help."""

from kit import *

from game2.builder import _icons as icons
from game2.builder._bench import SCROLL_BAR, add_scrolling_list, plate_looks, plate_rim
from game2.builder._forms import add_name_field, well
from game2.hud._furniture import CREAM, WINE
from game2.screens._dialogs import DUSK, add_button, add_close, add_prose, frame

LIST_WIDTH, ROW_HEIGHT = 380, 32

with clip("SavePopupItemMC") as row:
    width = LIST_WIDTH - SCROLL_BAR
    row.hit(0, 0, width, ROW_HEIGHT)
    row.button("back_btn", plate_looks(width - 4, ROW_HEIGHT - 3, "#54405c"), 2, 2)
    row.add([plate_rim(width - 4, ROW_HEIGHT - 3), group(icons.TOWER, x=17, y=14.5, scale=0.85)], None, 2, 2, mouse=False)
    row.text("name_txt", "", 34, 3, width - 42, 27, size=17, color=CREAM, fit=True, mouse=False)


def add_saved_list(popup, title, height):
    popup.add(frame(440, 410, title))
    add_close(popup, 440, 410)
    add_scrolling_list(popup, "items_mc", -LIST_WIDTH / 2, -160, LIST_WIDTH, height)
    popup.add(lettering("No dizeros have been saved yet.", 0, height / 2 - 156, 17, CREAM, bold=False, italic=True), "empty_mc")


with clip("EditorSavePopup") as popup:
    add_saved_list(popup, "Save Dizero", 224)
    add_name_field(popup, "name_txt", "Name", -LIST_WIDTH / 2, 92, LIST_WIDTH)
    add_button(popup, "export_btn", "Export Code", -90, 158, 150, DUSK)
    add_button(popup, "save_btn", "Save", 90, 158, 150)

with clip("EditorLoadPopup") as popup:
    add_saved_list(popup, "Load Dizero", 284)
    add_button(popup, "import_btn", "Import Code", -120, 158, 140, DUSK)
    add_button(popup, "delete_btn", "Delete", 14, 158, 110, WINE)
    add_button(popup, "load_btn", "Load", 134, 158, 110)


def add_code_form(popup, title, advice, editable):
    popup.add([frame(500, 350, title), lettering(advice, 0, -116, 17, bold=False), well(-220, -102, 440, 192)])
    add_close(popup, 500, 350)
    popup.text("label_txt", "", -215, -98, 430, 184, size=13, wrap=True, editable=editable)


with clip("ExportPopup") as popup:
    add_code_form(popup, "Export Dizero", "Anyone who imports this code gets your castle.", False)
    add_button(popup, "copy_btn", "Copy Code", 0, 126, 160)

with clip("ImportPopup") as popup:
    add_code_form(popup, "Import Dizero", "Paste a code here. It replaces the castle you are building.", True)
    add_button(popup, "import_btn", "Import", 0, 126, 160)

with clip("ShareSuccessPopupMC") as popup:
    popup.add([frame(500, 240, "Dizero Shared!"), lettering("Your castle awaits its attackers at this address:", 0, -52, 18, bold=False),
               well(-220, -32, 340, 32)])
    popup.text("url_txt", "", -215, -28, 330, 26, size=15, fit=True)
    add_button(popup, "copy_btn", "Copy", 175, -17, 90, DUSK, height=32)
    add_button(popup, "viewDizero_btn", "View Dizeros", -90, 60, 160, DUSK)
    add_button(popup, "done_btn", "Done", 90, 60, 160)

LESSONS = (
    (icons.TOWER, "Build", "Pick a piece and click to place it. Drag pieces to move them, or drag a box to select several. A castle needs at least one person."),
    (icons.TRANSFORM, "Shape", "With the Shape tool (Q), a corner turns a piece and an edge sizes a block. D copies the selection and DELETE removes it."),
    (icons.LAND, "Landscape", "The second tab moulds the ground, and the third sets the scenery and the weather. Zoom in, then hold SPACE and drag to look around."),
    (symbol("play", 20, "#9ce070"), "Try it", "Settle shows whether your castle stands, and can keep the pieces where they come to rest. Play lets you lay siege to it."),
)

with clip("EditorTutorialPopup") as popup:
    popup.add(frame(600, 450, "The Dizero Builder"))
    add_close(popup, 600, 450)
    for index, (icon, title, advice) in enumerate(LESSONS):
        top = -182 + 82 * index
        popup.add([circle(-238, top + 34, 28, rounded(DUSK), stroke=GOLD, stroke_width=2.5), circle(-238, top + 34, 29.5, ink=1),
                   group(icon, x=-238, y=top + 34, scale=1.6), lettering(title, -194, top + 18, 19, WINE, align="left")])
        add_prose(popup, None, advice, -196, top + 22, 468, 52, 16, "left")
    add_button(popup, "video_btn", "Online Guide", 0, 178, 180, DUSK)
