"""What the siege engines have in common."""

from kit import *

from ..blocks._pieces import board, filled

ENGINE_ATLAS = "GameAtlas1Texture"
OAK = "#a86f38"


def strap(x, y, width, height, rotate=0):
    """An iron band centred on (x, y)."""
    return group(
        board(-width / 2, -height / 2, width, height, light(IRON, 0.1)),
        [rivet(0, side * height / 4, 1.2, STEEL) for side in (-1, 1)],
        x=x,
        y=y,
        rotate=rotate,
    )


def lashing(x, y, height, turns=3):
    return [
        inked_line([(x + 3 * turn, y - height / 2), (x + 3 * turn + 1.5, y + height / 2)], ROPE, 2, 0.6)
        for turn in range(turns)
    ]


def chassis(left, right, y, depth=20):
    return [
        slab(left, y - depth / 2, right - left, depth, colour=OAK, r=3),
        [strap(x, y, 8, depth + 3) for x in (left + 14, right - 14)],
    ]


def coat_of_arms(x, y, size=1):
    return group(
        filled("M-12 -14H12Q14 8 0 16Q-14 8 -12 -14Z", RED, line("M-12 -14H12Q14 8 0 16Q-14 8 -12 -14Z", GOLD, 5)),
        crown(0, -1, 15),
        x=x,
        y=y,
        scale=size,
    )


def camp(left, right):
    """The shadow under an engine, its standard and its stores."""
    pennant = "M0 0Q18 -7 34 2T62 4L50 14L60 26Q44 30 32 25T0 26Z"
    return [
        halo((left + right) / 2, 1, (right - left) * 0.68, SHADE, 0.4, 7),
        board(right + 22, -150, 4.5, 152, DARK_WOOD),
        ball(right + 24.2, -152, 4.6, GOLD, ink=1),
        group(filled(pennant, RED, line(pennant, GOLD, 5), crown(24, 12, 18)), x=right + 26, y=-144),
        [ball(right + dx, y, 9, STONE, ink=1.2) for dx, y in ((40, -8.5), (58, -8.5), (49, -23.5))],
    ]
