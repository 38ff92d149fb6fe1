"""The base edition's castle editor."""

from game1._editor import entry_field, layout, pop_up
from game1._places import PLACES

HELP = ("Choose a piece or a royal on the left, then click where it should go. Drag a piece to move it. Hold SHIFT and click to remove it.\n"
        "TEST DIZERO lets you knock it down. Save gives you a code to keep or share, and Load reads one back.")

editor = layout("KPS1_LevelEditorMC", [PLACES[number] for number in (1, 2, 0, 3, 4)],
                (("load_btn", "Load", 77, 444, 132), ("save_btn", "Save", 77, 483, 132), ("clear_btn", "Clear", 77, 522, 132)), ("low", "high", "medium"))

entry_field(pop_up(editor, "save_mc", "Your Dizero Code", 300, (("copy_btn", "Copy"), ("ok_btn", "OK"))), -76, 156)
entry_field(pop_up(editor, "load_mc", "Paste a Dizero Code", 300, (("ok_btn", "OK"), ("cancel_btn", "Cancel"))), -76, 156)
pop_up(editor, "help_mc", "Build Your Own", 290, (("ok_btn", "OK"),), 450).text(None, HELP, -200, -74, 400, 156, size=17, align="center", wrap=True)
