"""The 23 pieces of a castle, each named by its type code, and the particles."""

from kit import *

from ._ink import MADDER
from ._things import MATERIALS, PROPS, ROYALS, SLABS, block, headstone, royal

for shape, (width, height) in SLABS.items():
    for kind in MATERIALS:
        picture(f"{shape}_{kind}", block(width, height, kind), (-width / 2, -height / 2, width, height))

for code, markup in PROPS.items():
    picture(code, markup)

# Frame 1 is alive and frame 2 dead. Each royal fidgets to a beat of their own.
for number, code in enumerate(ROYALS):
    with clip(code) as figure:
        beat = 230 + 47 * number
        with figure.clip(frames=1) as alive:
            alive.add(royal(code), frames=[(1, beat - 1), (beat + 12, 2 * beat - 1)])
            alive.add(royal(code, "blink"), frames=(beat, beat + 11))
            alive.add(royal(code, ("smug", "yawn", "happy", "stern", "scared")[number], right_arm=18, head=4), frames=(2 * beat, 2 * beat + 80))
        figure.add(headstone(code), frames=2)
        figure.stop(1, 2)

picture("BloodMC", path("M-5 0Q1 -2.2 2.4 -1.4T2.4 1.4Q1 2.2 -5 0Z", MADDER))
picture("SparkMC", path("M-11 0L4 -2.4L8 0L4 2.4Z", WHITE))
picture("SmokeMC", group(puff(0, 0, 7, "#8d8478"), opacity=0.6))
