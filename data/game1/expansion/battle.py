"""The expansion's battle."""

from kit import *

from game1._battle import engine, hud, pop_ups, publisher_looks, tutorials, upgrades
from game1._ink import *

KINDS = 10

engine("", KINDS, 7)
tutorials("")
pop_ups("", upgrades(KINDS))
picture("ProjectileMarkerMC", path("M0 0L15 22H6V34H-6V22H-15Z", MADDER, ink=2))

with hud("", KINDS, ("high", "medium", "low")) as ui:
    ui.button("vzLogo2_mc", publisher_looks(), 68, 539)
    with ui.clip("medals_mc", 604, 10) as medals:
        medals.add(card(0, 0, 146, 62))
        for column, (name, metal) in enumerate(METALS.items()):
            x = 29 + 44 * column
            medals.clip(f"{name}_mc", x, 22).states([medal(0, 0, 13, metal), [group(medal(0, 0, 13, metal), opacity=0.3), line("M-10 -10L10 10M10 -10L-10 10", MADDER, 2.6)]])
            medals.text(f"{name}_txt", "", x - 20, 33, 40, size=16, bold=True, align="center")

with clip("DizeroNameCreatorMC") as label:
    label.add(card(0, 0, 280, 56))
    label.text("level_txt", "", 10, 4, 262, size=19, bold=True)
    label.text("name_txt", "", 10, 27, 262, size=15, italic=True, color=SEPIA)

with clip("WinMedalPopUpMC") as notice:
    notice.add([card(-190, -125, 380, 250), lettering("DIZERO CRUSHED", 0, -80, 30, MADDER), flourish(0, -63, 250), lettering("in", 78, -28, 18, SEPIA, bold=False, italic=True)])
    notice.clip("medals_mc", -78, -10).states([award(0, 0, 36, None), *([halo(0, 0, 62, metal, 0.6), award(0, 0, 36, metal)] for metal in METALS.values())])
    notice.text("shots_txt", "", 18, -32, 120, 66, size=48, bold=True, align="center")
    notice.text("plural_txt", "", 18, 26, 120, size=20, bold=True, align="center")
    notice.button("ok_btn", tag_looks(120, 34, "OK"), 0, 90)
