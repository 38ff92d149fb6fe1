"""The base edition's HUD: three sections on the wheel, and a parachute hint for the mouse and one for touch."""

from kit import *

from game2.hud._castle_hud import MASON, TECH, WIZARD, castle_hud

hud = castle_hud({0: MASON, 120: TECH, 240: WIZARD}, 21, ["Click again to open the parachute!", "Tap again to open the parachute!"])

# While a layout carries this marker, the U key hides and shows it.
hud.add(picture("REMOVEUI_90", lettering("U", 0, 0, 14, WHITE, rim=INK)), "removeUi_mc", 12, 20)
