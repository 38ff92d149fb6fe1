"""The publisher's intro, laid out around its centre: a stone brings a wall down, and the name stands behind it."""

import random

from kit import *

from ._dialogs import CREAM, rays

STRIKE = 44

with clip("VZIntro", 130) as intro:
    intro.add(rays(260, GOLD, 0.45), alpha=0).tween(STRIKE, STRIKE + 24, alpha=1)
    intro.add(logo("Tarvex", 0, 30, 96), frames=(STRIKE, 130))
    dice = random.Random(1)
    for x, y in ((x, y) for x in range(-150, 151, 60) for y in (-40, 0, 40)):
        stone = intro.add(slab(-30, -20, 60, 40, rock, seed=x + y), x=x, y=y, alpha=0).key(12, alpha=1)
        stone.tween(STRIKE, STRIKE + 34, "quadOut", x=x * 1.6 + 90, rotation=dice.uniform(-200, 200))
        stone.tween(STRIKE, STRIKE + 34, "quadIn", y=y + dice.uniform(120, 220), alpha=0)
    intro.add(ball(0, 0, 20, IRON), x=-380, y=-200, frames=(20, STRIKE)).key(STRIKE, x=-160).key(
        STRIKE, "quadIn", y=-10
    )
    intro.add(lettering("presents", 0, 84, 24, CREAM, bold=False, italic=True), alpha=0).tween(80, 104, alpha=1)
    intro.sound(20, "LogoWhoosh").sound(STRIKE, "LogoThud").sound(80, "LogoChime")
