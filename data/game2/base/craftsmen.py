"""The popups in which the three craftsmen introduce themselves and their projectiles."""

from kit import *

from game2.hud._castle_hud import MASON, TECH, WIZARD
from game2.hud._furniture import fitted, socket
from game2.screens._dialogs import CRAFTSMEN, FADED, WINE, add_button, add_prose, frame, portrait, rays

INTRODUCTIONS = [
    (
        "Dougal the Mason",
        "Thirty years I spent puttin' walls up, and never a word o' thanks. I know just where they "
        "come down. Take a province, and I'll find ye somethin' heavier to throw.",
    ),
    (
        "Fizzwick the Tinker",
        "Rocks? How quaint! I have been barred from eleven guilds, sire, and nine of them still "
        "have no roof. Keep conquering, and I shall keep you in things that go bang.",
    ),
    (
        "Orrin the Wizard",
        "I was told there would be lunch. No matter. Fire, frost, lightning: it all goes in a bottle "
        "if you are firm with it. Do try not to drop any on our side.",
    ),
]

with clip("CharacterIntroPopup") as popup:
    popup.add(frame(540, 280, "A New Ally"))
    for page, ((person, colour), (name, words)) in enumerate(zip(CRAFTSMEN, INTRODUCTIONS), 1):
        popup.add(portrait(person, colour, "happy", right_arm=120), None, -172, 10, frames=page)
        popup.text(None, name, -88, -98, 330, size=24, bold=True, color=WINE, frames=page)
        add_prose(popup, None, words, -88, -62, 330, 126, 18, "left", frames=page)
    add_button(popup, "continue_btn", "Continue", 162, 92, 150, icon="right")
    popup.stop(1)

with clip("ProjectileUnlockPopup") as popup:
    popup.add(
        [
            frame(540, 280, "New Projectile"),
            group(rays(58, GOLD, 1), socket(33)[0], x=-48, y=-56),
            line("M-82 -12H238", FADED, 1, opacity=0.5),
        ]
    )
    popup.clip("people_mc", -172, 10).states([portrait(*craftsman, right_arm=70) for craftsman in CRAFTSMEN])
    shown = popup.clip("projectiles_mc", -48, -56)
    for page, code in enumerate(MASON[2] + TECH[2] + WIZARD[2], 1):
        shown.add(code, frames=page, **fitted(code, 31))
    shown.stop(1)
    popup.text("name_txt", "", -4, -73, 250, size=22, bold=True, color=WINE, fit=True)
    add_prose(popup, "desc_txt", "", -86, -6, 330, 78, 17, "left", italic=True)
    add_button(popup, "ok_btn", "OK", 172, 94, icon="tick")
