"""The expansion's HUDs: that of a castle, with a fourth section on its wheel, and that of the undead mode."""

from kit import *

from game2.hud._castle_hud import BONUS, MASON, TECH, WIZARD, castle_hud
from game2.hud._furniture import CREAM, MIDDLE, WINE, add_body_count, add_menu, add_projectile, plate, socket, strip

castle_hud({0: MASON, 110: TECH, 210: WIZARD, 280: BONUS}, 20, ["Click or tap again to open the parachute!"])

with clip("UndeadHud") as hud:
    add_menu(hud, with_help=False)
    # A day's field jolts when a zombie falls or arrives, by up to 10 units.
    hud.add([strip(bleed=10), plate(6, 100), plate(592, 138), medal(614, 522, 13)])
    hud.text("day_txt", "DAY 1", 8, 508, 96, size=19, bold=True, align="center", color=WINE)
    add_body_count(hud, 110)
    for index, code in enumerate(("rw", "rs", "ri", "rwc", "rsc", "ric", "rsl")):
        x = 250 + 51 * index
        hud.button(f"btn{index}", socket(21), x, 522)
        add_projectile(hud, f"mc{index}", code, x, 522, 21)
    hud.text("coins_txt", "0", 628, 508, 94, size=19, bold=True, align="right", html=True)
    hud.button("menu_btn", round_looks(21, symbol("menu", 20), WINE), 766, MIDDLE)

    with hud.clip("dayCntr_mc", 400, 170, mouse=False) as announcement:
        banner = announcement.clip("mc", scale=0.2, alpha=0)
        banner.add(ribbon(0, 0, 250, 58, WINE))
        banner.text("txt", "DAY 1", -120, -29, 240, size=40, bold=True, align="center", color=CREAM)
        banner.layer.key(14, "backOut", scale=1).key(8, alpha=1).tween(70, 90, "in", alpha=0, y=-30)
        announcement.stop()
    # Low over the field, so that the questions that pause a day stand above it. A day that has ended hides it.
    hud.text("paused_txt", "PAUSED", 250, 414, 300, size=36, bold=True, align="center", color=CREAM, outline=INK, mouse=False)
