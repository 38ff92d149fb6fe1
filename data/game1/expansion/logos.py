"""The logos of the publisher, a studio and the sponsor, and the loading screen."""

from kit import *

from game1._ink import *
from game1._things import block, burst, shot

with clip("VZIntro", 130) as intro:
    intro.add(page(), None, -380, -275, box=(WIDTH, HEIGHT))
    intro.add(logo("Tarvex", 0, 30, 104), y=-380).tween(8, 40, "bounceOut", y=0)
    intro.add(group(shot(4), scale=1.5), x=-430, y=-190).tween(44, 70, "quadIn", x=-178, y=12, rotation=300)
    intro.add([flourish(0, 62, 340), lettering("presents", 0, 98, 24, SEPIA, bold=False, italic=True)], alpha=0).tween(72, 96, alpha=1)
    intro.sound(8, "LogoWhoosh").sound(70, "LogoThud").sound(80, "LogoChime")

with clip("BriskoLogo", 80) as studio:
    studio.add(card(0, 0, 300, 210))
    for index, (markup, x, y) in enumerate(((block(18, 60, "s"), 116, 98), (block(18, 60, "s"), 184, 98), (block(94, 10, "w"), 150, 63), (crown(0, 0, 40), 150, 45))):
        studio.add(markup, x=x, y=y - 30, alpha=0).tween(2 + 9 * index, 14 + 9 * index, "bounceOut", y=y, alpha=1)
    studio.add(lettering("Brisko", 150, 178, 48, INDIGO), alpha=0).tween(42, 60, alpha=1)
    studio.sound(44, "LogoChime")

with clip("WumbloLogo", 80) as sponsor:
    sponsor.add(card(0, 0, 560, 398))
    for index, letter in enumerate("Wumblo"):
        sponsor.add([seal_looks(38, None, (MADDER, INDIGO, MOSS)[index % 3])[0], lettering(letter, 0, 15, 48, PAPER)], x=80 + 80 * index, y=185, scale=0).tween(
            3 + 6 * index, 20 + 6 * index, "backOut", scale=1)
    sponsor.add(lettering("games for idle hours", 280, 275, 26, SEPIA, bold=False, italic=True), alpha=0).tween(46, 62, alpha=1)
    sponsor.sound(3, "LogoWhoosh").sound(48, "LogoChime")

with clip("LoadingScreenMC") as loading:
    loading.add(page(logo("Keepsmash", 380, 110, 76, MADDER), ribbon(380, 146, 200, 32, INDIGO, "Bonanzo"),
                     wash(box_points(233, 185, 300, 250), "#dcd6bc", grain(233, 185, 300, 250)), wash(box_points(231, 448, 304, 16), FADED)), box=(WIDTH, HEIGHT))
    loading.clip("bar_mc", 233, 450).fill(0, 0, 300, 12, MADDER)
    loading.button("credit_btn", tag_looks(150, 30, "The First Keepsmash"), 110, 508)
    loading.button("vzLogo_mc", tag_looks(150, 30, "Tarvex"), 650, 508)

button("LoadingPlayBtn", tag_looks(170, 42, "Play", MOSS))
clip("RingMC").flipbook([group(burst(age / 5), scale=0.4) for age in range(6)], hold=3).stop()
