"""The king who speaks to the player, and his speech bubble."""

from kit import *
from kit.people import CAST

from ._stretching import sliced

CENTRE = (118, 132)
RADIUS = 100
FIGURE_SCALE = 4.7
ENTRANCE_FRAMES = 18
KING = CAST["king"].but(cape=PURPLE)


def drop(x, y, size=1):
    return group(path("M0 -9Q7 2 5 5A5.5 5.5 0 0 1 -5 5Q-7 2 0 -9Z", lit("#8fd4f7"), ink=1.6), x=x, y=y, scale=size)


def mark(sign, x, y, turn, colour):
    return group(lettering(sign, 0, 0, 54, colour, rim=INK, rim_width=6), x=x, y=y, rotate=turn)


def heart(x, y, size):
    return group(path("M0 8C-16 -3 -7 -13 0 -5C7 -13 16 -3 0 8Z", lit(PINK), ink=1.6), x=x, y=y, scale=size)


def sparkles(*places):
    return [sparkle(x, y, size, light(GOLD, 0.6)) for x, y, size in places]


# label: (mood, pose, the colour behind him, what floats about him)
POSES = {
    "happy": ("happy", dict(left_arm=105, right_arm=105, head=-4), "#f2c14e", sparkles((-66, -52, 13), (70, -44, 10))),
    "sad": ("sad", dict(left_arm=-12, right_arm=-12, head=-9), "#6f8bab", None),
    "demanding": ("stern", dict(left_arm=98, right_arm=-20, head=-3, tool=8), "#d9793a", mark("!", -68, -22, -12, GOLD)),
    "crying": ("crying", dict(left_arm=40, right_arm=60, head=7), "#5a86b8",
               [drop(-66, -8), drop(-78, 16, 0.7), drop(68, -26, 0.9)]),
    "explaining": ("talking", dict(left_arm=70, right_arm=82, head=6), "#69b0a0", sparkles((-70, -42, 12))),
    "arguing": ("angry", dict(left_arm=112, right_arm=125, head=-6), "#c8483c",
                [mark("!", -72, -34, -16, PARCHMENT), mark("?", -46, -58, -8, PARCHMENT)]),
    "scared": ("scared", dict(left_arm=120, right_arm=135, head=8, tool=18), "#8468b0", [drop(-62, -46), drop(-76, -24, 0.7)]),
    "bashful": ("bashful", dict(left_arm=-25, right_arm=-40, head=12), "#f0a9c0", [heart(-68, -34, 1.4), heart(70, -50, 1)]),
    "talking": ("talking", dict(left_arm=35, right_arm=25), SKY, None),
    "smug": ("smug", dict(left_arm=50, right_arm=-35, head=9), "#8fbf62", sparkles((-34, -92, 12), (-70, -30, 8))),
}


def portrait(mood, pose, colour, floating):
    """He faces his bubble, and leans out of the top of a round gilt frame."""
    window = circle(0, 0, RADIUS - 8, INK)
    rays = [path([(0, 0), polar(130, angle), polar(130, angle + 15)], WHITE, fill_opacity=0.16) for angle in range(0, 360, 30)]
    # A lowered sceptre would be cut off by the frame.
    king = KING if pose["left_arm"] > 90 else KING.but(tool=None)
    figure = group(king.figure(mood, **pose), y=150, scale=FIGURE_SCALE, flip=True)
    return [circle(0, 5, RADIUS + 1, SHADE, fill_opacity=0.3),
            circle(0, 0, RADIUS, lit(GOLD, 55, 1.3), ink=2),
            [rivet(*polar(RADIUS - 4, angle), 2, GOLD) for angle in range(0, 360, 15)],
            circle(0, 0, RADIUS - 8, radial(light(colour, 0.6), colour, dark(colour, 0.25))), clipped(window, rays),
            circle(0, 0, RADIUS - 8, ink=2),
            clipped(window + rect(-160, -140, 320, 175, INK), figure), floating]


with clip("CharacterOverlayGraphic", ENTRANCE_FRAMES) as c:
    with c.clip("character_mc", CENTRE[0] - 90, CENTRE[1], alpha=0, scale=0.5, rotation=-18) as king:
        king.states({f"king_{label}": portrait(*look) for label, look in POSES.items()})
    king.layer.key(5, alpha=1)
    king.layer.tween(1, ENTRANCE_FRAMES, "backOut", x=CENTRE[0], scale=1, rotation=0)
    c.stop()

BUBBLE = "M92 -82H130Q146 -82 146 -66V-14Q146 2 130 2H92Q78 2 78 -12V-15Q48 -16 26 -38Q54 -28 78 -34V-68Q78 -82 92 -82Z"
sliced("CharacterSpeechBubbleGraphic",
       [group(path(BUBBLE, SHADE, fill_opacity=0.3), y=4), path(BUBBLE, linear("#fffdf4", PARCHMENT), ink=2)],
       (0, -86, 150, 94), (0, -80, 140, 80), (96, 18, 22, 47))
