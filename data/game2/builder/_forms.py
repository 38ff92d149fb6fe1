"""The fields of the builder's dialogs, and the dialog for sharing, which differs between the editions."""

from kit import *

from game2.builder._bench import add_slider
from game2.hud._furniture import WINE, fitted, socket
from game2.screens._dialogs import add_button, frame

LONGEST_NAME = 24
PROJECTILES = "rw rwc rs rsc ri ric rb rbc rfb rpb rrb rf rl rr ra rp".split()


def well(x, y, width, height):
    return rect(x, y, width, height, linear("#e8dcb8", (0.2, "#fffaea"), "#fffaea"), 4, ink=1.1)


def add_name_field(popup, name, label, x, y, width):
    popup.add([lettering(label, x + 2, y - 6, 15, WINE, align="left"), well(x, y, width, 30)])
    popup.text(name, "", x + 5, y + 2, width - 10, 27, size=17, editable=True, max_chars=LONGEST_NAME)


def declare_share_popup(projectiles, with_author):
    with clip("EditorSharePopup") as popup:
        popup.add([frame(500, 440, "Share Your Dizero"), rect(-220, -173, 141, 96, lit(GOLD), 2, ink=True)])
        popup.clip("thumbnail_mc", -217, -170)
        add_name_field(popup, "dizeroName_txt", "Dizero name", -60, -158 if with_author else -132, 280)
        if with_author:
            add_name_field(popup, "playerName_txt", "Your name", -60, -106, 280)

        popup.add(lettering("Projectiles that the attacker may use", 0, -46, 16, WINE))
        columns = len(projectiles) // 2
        for index, code in enumerate(projectiles):
            x, y = 49 * (index % columns - (columns - 1) / 2), -13 + 48 * (index // columns)
            popup.button(f"p{index:02}_btn", socket(20), x, y)
            popup.clip(None, x, y, mouse=False).add(code, start=1 if code == "rpb" else None, **fitted(code, 17))
            popup.add([circle(0, 0, 20, SHADE, fill_opacity=0.45), symbol("close", 26, "#e8584c")], f"x{index:02}_mc", x, y, mouse=False)

        popup.text("throws_txt", "", -150, 68, 300, size=17, bold=True, align="center")
        add_slider(popup, "throws_mc", -150, 98, 300)
        popup.text("warning_txt", "", -220, 122, 440, size=16, bold=True, color=RED, align="center")
        add_button(popup, "cancel_btn", "Cancel", -80, 174, colour=WINE)
        add_button(popup, "submit_btn", "Submit", 80, 174)
