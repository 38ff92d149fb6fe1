"""Two trinkets that a person could wear. Each has a hidden marker at the point where it is fastened."""

from kit import *


def accessory(name, looks, rests_on):
    with clip(name) as trinket:
        trinket.flipbook(looks).stop(rests_on)
        trinket.add(circle(0, 0, 1.5, RED), "marker_mc", visible=False)


accessory("backAccessory_242", [solid("M-4 -10H4L3 12H-3Z", DARK_WOOD, ink=1) + line("M-2 -10L-3 -16M2 -10L3 -17", PARCHMENT, 1.4)], 1)
accessory("frontAccessory_280", [medal(0, 4, 3, BRONZE), medal(0, 4, 3)], 2)
