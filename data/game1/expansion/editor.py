"""The expansion's castle editor."""

from kit import *

from game1._editor import entry_field, layout, pop_up
from game1._ink import *
from game1._places import PLACES

LIST_TOP, LIST_HEIGHT, ROW_WIDTH = -103, 195, 340
OK, CANCEL = ("ok_btn", "OK"), ("cancel_btn", "Cancel")

editor = layout("LevelEditorMC", PLACES,
                (("save_btn", "Save", 41, 444, 70), ("load_btn", "Load", 113, 444, 70), ("share_btn", "Share", 41, 483, 70),
                 ("import_btn", "Import", 113, 483, 70), ("clear_btn", "Clear", 77, 522, 132)), ("high", "medium", "low"))

with pop_up(editor, "generic_mc", None, 270, (OK,)) as message:
    message.text("title_txt", "", -200, -122, 400, size=26, bold=True, align="center", color=MADDER)
    message.text("label_txt", "", -190, -64, 380, 140, size=17, align="center", wrap=True)

entry_field(pop_up(editor, "name_mc", "Name Your Dizero", 190, (OK, CANCEL)), -16, 32, size=19)
entry_field(pop_up(editor, "load_mc", "Paste a Dizero Code", 300, (("import_btn", "Import"), CANCEL)), -76, 156)
entry_field(pop_up(editor, "share_mc", "Share This Link", 190, (("copy_btn", "Copy"), OK)), -14, 28)
pop_up(editor, "shareWait_mc", "Sharing", 180, (CANCEL,)).add(lettering("The herald is on his way...", 0, 6, 18, bold=False, italic=True))
pop_up(editor, "clear_mc", "Clear the Dizero?", 180, (("yes_btn", "Yes"), ("no_btn", "No"))).add(lettering("Every piece will be carted away.", 0, 6, 18, bold=False))

with pop_up(editor, "save_mc", "Saved Dizeros", 350, (("edit_btn", "Edit"), ("erase_btn", "Erase"), CANCEL)) as saved:
    saved.add(wash(box_points(-186, LIST_TOP - 2, ROW_WIDTH + 4, LIST_HEIGHT + 4), "#fbf6e6"))
    saved.clip("window_mc", mask=(-184, LIST_TOP, ROW_WIDTH, LIST_HEIGHT)).clip("data_mc", -184, LIST_TOP)
    with saved.clip("scrollBar_mc", 168, LIST_TOP) as bar:
        bar.add(wash(box_points(0, 0, 16, LIST_HEIGHT), mix(PAPER, FADED, 0.4)))
        bar.add(rect(1, 1, 14, 34, lit(MADDER), 4, ink=1), "marker_mc", box=(16, 36))
    saved.button("up_btn", seal_looks(10, symbol("up", 11)), 176, LIST_TOP - 13)
    saved.button("down_btn", seal_looks(10, symbol("down", 11)), 176, LIST_TOP + LIST_HEIGHT + 12)

with clip("SavedDizeroMC") as row:
    row.hit(0, 0, ROW_WIDTH, 25)
    row.clip("highlight_mc").fill(0, 0, ROW_WIDTH, 25, OCHRE, 0.55)
    row.text("name_txt", "", 6, 0, ROW_WIDTH - 12, 25, size=16, bold=True)
