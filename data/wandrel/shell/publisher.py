"""The publisher's intro, centred on its origin. The shell closes the gate at frame 180 and moves on at 210."""

import random

from kit import *

from ._emblems import publisher_shield
from ._props import HEIGHT, WIDTH

LANDING = 34

with clip("KPS_TARVEX_INTRO", 214) as intro:
    intro.fill(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, "#141024")
    intro.add(halo(0, 0, 430, "#3a62b0", 0.75, 288), alpha=0, resolution=0.5).tween(LANDING, LANDING + 30, "out", alpha=1)
    rays = [path([(0, 0), polar(280, turn - 4), polar(280, turn + 4)], WHITE) for turn in range(0, 360, 24)]
    (intro.add(clipped("".join(rays), halo(0, 0, 280, "#ffe9a8", 0.5)), None, 0, -60, alpha=0, resolution=1)
     .tween(LANDING, LANDING + 30, alpha=1).key(214, rotation=40))
    dice = random.Random(3)
    for _ in range(26):
        x, y = polar(dice.uniform(150, 330), dice.uniform(170, 370))
        (intro.add(sparkle(0, 0, 9, "#ffd36a"), None, 0, 20, frames=(LANDING, LANDING + 44), scale=dice.uniform(0.5, 1.3))
         .key(LANDING + 44, "cubicOut", x=x, y=y * 0.7, rotation=200).tween(LANDING + 18, LANDING + 44, alpha=0))
    (intro.add(group(publisher_shield(), scale=1.55), None, 0, -420).tween(14, LANDING, "cubicIn", y=-60)
     .tween(LANDING, LANDING + 3, scaleY=0.86, scaleX=1.1).key(LANDING + 26, "elasticOut", scale=1))
    intro.add(logo("Tarvex", 0, 0, 84), None, 0, 160, alpha=0).tween(56, 78, "backOut", y=132, alpha=1)
    intro.add(lettering("presents", 0, 0, 24, PARCHMENT, bold=False, italic=True), None, 0, 180, alpha=0).tween(92, 116, alpha=1)
    intro.add(sparkle(0, 0, 26), None, -66, -138, scale=0).tween(112, 122, scale=1, rotation=45).key(136, scale=0, rotation=90)
    intro.sound(14, "LogoWhoosh").sound(LANDING, "LogoThud").sound(112, "LogoChime").stop()
