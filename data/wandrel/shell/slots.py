"""The save slots and the edition chooser."""

from kit import *
from kit.scenery import tuft

from ._emblems import game_logo, vignette
from ._props import KING, LADY, actor, heart, trebuchet

SLOT = (170, 50)
CREAM = "#fff8e0"


def slot_looks(colour):
    return button_looks(SLOT[0], SLOT[1] - 4, None, colour, centred=False)


with clip("SaveSlotNewBtn") as new:
    new.button("btn", slot_looks(GREEN))
    new.text("label_txt", "NEW GAME", 0, 7, SLOT[0], size=20, bold=True, align="center", color=CREAM, outline=dark(GREEN, 0.7), mouse=False)

with clip("SaveSlotBtn") as saved:
    saved.button("btn", slot_looks(BLUE))
    words = {"color": CREAM, "bold": True, "outline": dark(BLUE, 0.7), "mouse": False}
    saved.text("name_txt", "SLOT 1", 8, 2, 140, size=15, **words)
    saved.text("date_txt", "", 8, 21, 90, size=13, **words)
    saved.add(path("M-8 7V-7h4v3h2v-3h4v3h2v-3h4V7H2.5V2a2.5 2.5 0 0 0 -5 0V7Z", lit(SILVER), ink=1.1), "dizero_mc", 113, 32, mouse=False)
    saved.text("castles_txt", "0", 123, 19, 42, size=16, **words)
    saved.button("delete_btn", round_looks(10, symbol("close", 10), RED), 164, 6)

# A slot whose save cannot be read: it opens nothing, and can only be deleted.
with clip("SaveSlotDamagedBtn") as damaged:
    damaged.add(slot_looks(IRON)[0], mouse=False)
    words = {"color": CREAM, "bold": True, "outline": dark(IRON, 0.7), "mouse": False}
    damaged.text("name_txt", "SLOT 1", 8, 2, 140, size=15, **words)
    damaged.text("label_txt", "DAMAGED", 8, 21, 140, size=13, **words)
    damaged.button("delete_btn", round_looks(10, symbol("close", 10), RED), 164, 6)

text_button("TryAgainBtn", "Try again", 130, 36, centred=False)

with clip("EditionPicture") as edition:
    edition.states({game: group(vignette(game), scale=0.92) for game in ("KPS1", "KPS1BZ", "KPS2", "KPS2BZ")})

with clip("EditionBtn") as choice:
    frame = panel(-101, -69, 202, 150, 9)
    choice.button("frame_btn", (frame, halo(0, 6, 140, GOLD, 1, 112) + frame, frame))
    choice.add("EditionPicture", "BG", mouse=False)
    choice.add([rect(-92, -60, 184, 120, ink=True), ribbon(0, 66, 150, 30)], mouse=False)
    choice.text("label_txt", "MAIN GAME", -75, 52, 150, size=17, bold=True, align="center", color=CREAM, outline=dark(RED, 0.65), mouse=False)

COURTSHIP = group(ellipse(0, 0, 112, 12, linear(GRASS, dark(GRASS, 0.25))), group(trebuchet(), x=-42, scale=0.52),
                  group(actor(KING, "bashful", 1.5, "right"), x=32, y=4), group(actor(LADY, "stern", 1.5, "right"), x=80, y=3),
                  group(heart(16), x=52, y=-92), [tuft(x, 6, 9) for x in (-96, -10, 56, 102)], x=280, y=282)

with clip("LOGO_IN") as game:
    with game.clip("LOGO", mouse=False) as mark:
        mark.states({key: group(game_logo(key), x=-14, y=-34) for key in ("KPS1", "KPS2", "KPS3")})
        mark.add(COURTSHIP, frames="KPS3")
    game.text("DESC", "", -176, 46, 324, 276, size=19, wrap=True, align="center", mouse=False)
    with game.clip("VINTARA", 288) as chooser:
        chooser.add("EditionBtn", "btn_1", 0, 14)
        chooser.add("EditionBtn", "btn_2", 0, 200)
