"""The players and props that the title, the cutscenes and the ending share. Everything stands on the origin."""

import random

from kit import *
from kit.people import CAST, Person

WIDTH, HEIGHT = 864, 576

KING = CAST["king"]
SUITOR = KING.but(tool="flower")
LADY = Person("gown", "#2f8f86", GOLD, "cone", "#2f8f86", "spyglass", cape="#f3d9a0", hair="long", hair_colour="#b8431f",
              lashes=True, iris="#3f8a4a", mark="freckles")
BRIDE = LADY.but(cloth="#fbf6ea", hat_colour="#fbf6ea", cape=PINK, tool="flower")


def actor(person, mood="calm", size=3, faces="left", **angles):
    return group(halo(0, 0, 17, SHADE, 0.4, 3.4), person.figure(mood, **angles), scale=size, flip=faces == "right")


def acting(scene, person, x, y, poses, hold=8, size=3, faces="left", **layer):
    """Adds a person who goes through `poses` (a mood and joint angles each) again and again. Returns the layer."""
    with scene.clip(None, x, y, **layer) as loop:
        loop.flipbook([actor(person, mood, size, faces, **angles) for mood, angles in poses], hold=hold)
    return loop.layer


def walk(mood="calm", **angles):
    return [(mood, {"stride": stride, "head": stride / 9, **angles}) for stride in (24, 0, -24, 0)]


def cheer(mood="happy"):
    return [(mood, {"left_arm": lift, "right_arm": lift, "head": (lift - 115) / 6}) for lift in (95, 135)]


def heart(size, colour="#e2445c"):
    return group(path("M0 9C-15 -1 -9 -13 0 -5C9 -13 15 -1 0 9Z", rounded(colour), ink=1.1),
                 ellipse(-4.5, -4, 2, 1.2, WHITE, fill_opacity=0.7), scale=size / 20)


def rising_hearts(scene, x, y, first, last, seed=0):
    dice = random.Random(seed)
    for start in range(first, last - 50, 13):
        drift = dice.uniform(-55, 55)
        (scene.add(heart(30), None, x + drift / 3, y, scale=0, frames=(start, start + 50))
         .key(start + 14, "backOut", scale=dice.uniform(0.6, 1.2)).key(start + 50, "out", x=x + drift, y=y - 110)
         .tween(start + 32, start + 50, alpha=0))


def bouquet():
    blooms = [(-9, -20, PINK), (9, -21, "#ffd95e"), (0, -29, RED), (0, -16, WHITE)]
    return group([line([(0, 6), (x, y)], GREEN, 2.4) for x, y, _ in blooms],
                 [[[circle(*polar(4.4, turn, x, y), 3.6, colour, ink=0.8) for turn in range(0, 360, 72)], circle(x, y, 2.6, ORANGE)]
                  for x, y, colour in blooms], path("M-6 -6H6L2 10H-2Z", lit(PARCHMENT), ink=1))


def wheel(x, y, radius):
    spokes = [line([polar(radius - 3, turn, x, y), polar(3 - radius, turn, x, y)], DARK_WOOD, 2.6) for turn in (0, 60, 120)]
    return group(spokes, inked_line(disc(x, y, radius - 2), WOOD, 3.4), circle(x, y, 3.4, rounded(IRON), ink=1))


TREBUCHET_PIVOT = (0, -112)


def trebuchet_frame():
    return group(halo(0, 0, 110, SHADE, 0.35, 8), beam((-56, -14), TREBUCHET_PIVOT, 11), beam(TREBUCHET_PIVOT, (56, -14), 11),
                 slab(-40, -58, 80, 9), slab(-84, -24, 168, 13), wheel(-58, -14, 14), wheel(58, -14, 14),
                 ball(*TREBUCHET_PIVOT, 8, IRON))


def trebuchet_arm():
    """About its pivot; the long end points left."""
    return group(slab(-128, -5, 166, 10), slab(20, -19, 38, 38, plating), ellipse(-130, -4, 11, 6, lit(ROPE), ink=True))


def trebuchet(turn=-35):
    return group(group(trebuchet_arm(), y=TREBUCHET_PIVOT[1], rotate=turn), trebuchet_frame())


CATAPULT_PIVOT = (22, -24)


def catapult_frame():
    pennant = path("M34 -112l26 7l-26 8Z", lit("#2f8f86"), ink=1) + inked_line("M34 -78V-112", DARK_WOOD, 1.6)
    return group(halo(0, 0, 90, SHADE, 0.35, 7), pennant, beam((34, -70), (64, -22), 8), slab(28, -80, 12, 60),
                 slab(-66, -30, 136, 12), wheel(-44, -17, 17), wheel(46, -17, 17))


def catapult_arm():
    return group(slab(-92, -4, 96, 8), path("M-116 -9H-84Q-86 8 -100 8Q-114 8 -116 -9Z", lit(IRON), ink=True))


def swinging(scene, frame, arm, pivot, x, y, rest, scale=1):
    """Adds a siege engine. Returns its clip's layer and the layer of its arm, to be keyed."""
    engine = scene.clip(None, x, y, length=scene.frames, scale=scale)
    swing = engine.add(arm, None, *pivot, rotation=rest, resolution=3)
    engine.add(frame, resolution=3)
    engine.stop()
    return engine.layer, swing


def fly(layer, first, last, start, end, rise, spin=500):
    """Keys a thrown thing's arc."""
    return layer.each(first, last, lambda t: dict(x=start[0] + (end[0] - start[0]) * t, rotation=spin * t,
                                                  y=start[1] + (end[1] - start[1]) * t - 4 * rise * t * (1 - t)))


def keep_pieces(roof=ROOF):
    """A small castle as (markup about its own centre, x, y), from the ground up."""
    def block(x, y, width, height, material):
        return slab(-width / 2, -height / 2, width, height, material), x, y

    cone = piece([(-46, 26), (0, -40), (46, 26)], shingles, colour=roof)
    flag = inked_line("M0 -40V-62", DARK_WOOD, 1.4) + path("M0 -62q12 -4 24 3l-7 4l6 6q-12 -5 -23 -1Z", lit(GOLD), ink=1)
    return [*(block(x, -34, 22, 68, masonry) for x in (-66, 0, 66)), block(-42, -74, 84, 12, planks), block(42, -74, 84, 12, planks),
            *(block(x, -108, 18, 56, masonry) for x in (-34, 34)), *(block(x, -91, 16, 22, masonry) for x in (-72, 72)),
            block(0, -142, 100, 12, planks), (flag + cone, 0, -174)]


def keep(roof=ROOF):
    return group([group(markup, x=x, y=y) for markup, x, y in keep_pieces(roof)])


def collapsing_keep(scene, x, y, moment, scale=1, roof=ROOF):
    dice = random.Random(moment)
    with scene.clip(None, x, y, length=scene.frames, scale=scale) as ruin:
        for markup, home_x, home_y in keep_pieces(roof):
            start, lasts = moment + dice.randint(0, 8), 22 - home_y // 8
            lying = dice.choice((-1, 1)) * dice.uniform(75, 105) if home_y in (-34, -108, -91) else dice.uniform(-24, 24)
            (ruin.add(markup, None, home_x, home_y, resolution=3)
             .tween(start, start + lasts, "out", x=home_x * 1.4 + dice.uniform(-10, 70), rotation=lying)
             .tween(start, start + lasts, "bounceOut", y=-10 + home_y / 7))
        for index in range(9):
            start = moment + 4 + index * 2
            (ruin.add(puff(0, 0, 34, seed=index % 3), None, dice.uniform(-100, 130), -10, scale=0.2, frames=(start, start + 60))
             .key(start + 60, "cubicOut", scale=dice.uniform(1.2, 1.9), y=dice.uniform(-80, -25)).tween(start + 20, start + 60, alpha=0))
        ruin.stop()
    scene.sound(moment, "LogoThud")


def rubble(x, y, width, colour=STONE, seed=0):
    """A far ruin, without outlines."""
    dice = random.Random(f"{seed}{x}")
    stump = path("M-34 0V-38l7 5l5 -9l8 14V0Z", linear(light(colour, 0.15), dark(colour, 0.2), angle=0))
    stones = [group(rect(-9, -5, 18, 10, mix(colour, dice.choice((SUNLIGHT, SHADE)), dice.uniform(0, 0.25)), 1),
                    x=(across := dice.uniform(-42, 46)), y=-dice.uniform(2, 24 - abs(across) * 0.42), rotate=dice.uniform(-40, 40))
              for _ in range(16)]
    roof = group(path("M-15 0L0 -28L15 0Z", mix(colour, ROOF, 0.55)), x=24, y=-12, rotate=58)
    return group(stump, ellipse(0, -2, 46, 12, dark(colour, 0.25)), stones, roof, x=x, y=y, scale=width / 100)
