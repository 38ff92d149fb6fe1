"""The coins and stamps of a level's result."""

from kit import *

STAMP_FRAMES = 8

picture(
    "ObjectiveCoinBack",
    [
        circle(0, 0, 12, linear(dark(PARCHMENT, 0.4), dark(PARCHMENT, 0.12), angle=45), ink=0.8),
        group(crown(0, 0, 13, dark(PARCHMENT, 0.25)), opacity=0.35),
    ],
)

with clip("ObjectiveCoin") as c:
    c.add(medal(0, 0, 12.5), scale=2.6, alpha=0).key(4, alpha=1).key(10, "in", scale=0.88).key(14, "out", scale=1)
    c.add(sparkle(0, 0, 12), x=-6, y=-7, frames=(9, 17)).key(13, scale=1.3).key(17, scale=0.1)
    c.stop(18)


def stamp(name, words, colour, width, height, turn):
    """The origin is the top left corner of the place that it takes."""
    box = (-width / 2, -height / 2, width, height)
    dice = random.Random(name)
    wear = [
        circle(dice.uniform(-0.5, 0.5) * width, dice.uniform(-0.5, 0.5) * height, dice.uniform(0.4, 1.1), PARCHMENT,
               fill_opacity=0.7)
        for _ in range(90)
    ]
    print_ = [
        rect(*box, colour, 7, fill_opacity=0.1, stroke=colour, stroke_width=3.6),
        rect(box[0] + 5, box[1] + 5, width - 10, height - 10, None, 4, stroke=colour, stroke_width=1.2),
        lettering(words, 0, height * 0.17, height * 0.54, colour, rim=colour, rim_width=0.8, fit=width - 22),
        wear,
    ]
    with clip(name) as c:
        landing = c.add(print_, x=width / 2, y=height / 2 + 20, rotation=turn - 12, scale=2.6, alpha=0.2,
                        frames=(2, STAMP_FRAMES))
        landing.key(STAMP_FRAMES, "in", scale=1, alpha=1, rotation=turn)
        c.stop(STAMP_FRAMES)


stamp("WinSuccessAnim", "Success!", dark(GREEN, 0.15), 170, 52, -7)
stamp("WinCrushedAnim", "Crushed!", RED, 176, 54, -8)
stamp("WinDestroyedAnim", "Destroyed!", dark(ORANGE, 0.25), 240, 56, -5)
stamp("WinDemolishedAnim", "Demolished!", RED, 236, 56, -7)

# It sprays to the right.
with clip("StarBurstAnim") as c:
    dice = random.Random(3)
    for angle in range(-72, 73, 18):
        x, y = polar(dice.uniform(36, 66), angle)
        star = c.add(symbol("star", 16, light(GOLD, 0.25)), scale=0.3, frames=(2, 33))
        star.key(33, "cubicOut", x=x, y=y, rotation=dice.uniform(-200, 200))
        star.key(9, "out", scale=dice.uniform(0.7, 1.2)).tween(22, 33, scale=0.1)
    c.stop(34)
