"""The developer's logo: a shield drops in, a boulder completes its Q, and the name unrolls beneath it."""
from kit import *

SHIELD = "M-78 -92Q0 -112 78 -92V-14Q78 52 0 92Q-78 52 -78 -14Z"
FIELD = "M-67 -83Q0 -100 67 -83V-15Q67 44 0 79Q-67 44 -67 -15Z"
LANDING, STRIKE, END = 14, 32, 100


def shield():
    return [
        solid(SHIELD, GOLD),
        solid(FIELD, dark(BLUE, 0.25),
              path([(-70, 22), (0, -8), (70, 22), (70, 90), (-70, 90)], lit(dark(RED, 0.15))),
              line([(-70, 22), (0, -8), (70, 22)], dark(GOLD, 0.15), 2.5),
              halo(-34, -66, 70, WHITE, 0.28)),
        [circle(x, y, 2.4, rounded(GOLD), ink=0.7)
         for side in (-1, 1) for x, y in ((side * 72.5, -87), (side * 72.5, -30), (side * 52, 44))],
        logo("V", 0, 54, 62),
    ]


def rays():
    glow_paint = radial((0, SUNLIGHT, 0.75), (0.55, GOLD, 0.25), (1, GOLD, 0))
    star = [path([(0, 0), polar(190, angle - 6), polar(190, angle + 6)], WHITE) for angle in range(0, 360, 24)]
    return [halo(0, 0, 180, GOLD, 0.45), clipped("".join(star), circle(0, 0, 190, glow_paint))]


def name_plate():
    return [panel(-112, -27, 224, 54), lettering("PEMBY", 0, 11, 33, INK)]


with clip("QVLogo", END) as c:
    c.add(rays(), None, 0, -34, scale=0.2, alpha=0, resolution=1) \
        .tween(STRIKE, STRIKE + 14, "cubicOut", scale=1, alpha=1).key(END, rotation=18)

    c.add(shield(), None, 0, -380, frames=(2, END)) \
        .key(LANDING, "quadIn", y=-34).key(LANDING + 4, "quadOut", y=-48).key(LANDING + 8, "quadIn", y=-34) \
        .tween(STRIKE, STRIKE + 2, rotation=5).key(STRIKE + 22, "elasticOut", rotation=0)
    c.add(logo("Q", 0, 20, 72), None, 0, -84, scale=0.2, frames=(STRIKE, END)) \
        .key(STRIKE + 14, "backOut", scale=1)
    c.add(ball(0, 0, 13, STONE), None, -380, 40, frames=(18, END)).each(
        18, STRIKE, lambda t: dict(x=-380 * (1 - t), y=40 - 128 * t - 420 * t * (1 - t), rotation=720 * t))
    c.add(name_plate(), None, 0, 108, scaleX=0.05, frames=(44, END)).key(58, "backOut", scaleX=1)
    for first, x, y in ((48, -62, -118), (56, 70, -44), (62, 92, 88)):
        c.add(sparkle(0, 0, 13), None, x, y, scale=0.1, frames=(first, first + 12)) \
            .key(first + 5, "quadOut", scale=1).key(first + 12, "quadIn", scale=0.1)

    c.sound(3, "LogoWhoosh").sound(LANDING, "LogoThud").sound(STRIKE, "LogoChime")
