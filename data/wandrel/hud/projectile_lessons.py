"""What each special projectile does to a castle."""

from kit import *

from ..level.blocks._shots import BEE
from ._lesson import GROUND, STOREY, Lesson
from ._motion import toss

THROW, HIT = 20, 66


def flicker(lesson, pictures, first, last, x, y):
    lesson.scene.flipbook([pictures[step % len(pictures)] for step in range((last - first) // 4)], first, 4, x=x, y=y)


with Lesson("TutorialBomb", "Bomb") as lesson:
    lesson.person("knight", 90, panics=HIT - 12, dies=HIT + 4)
    lesson.person("king", 100, 1, panics=HIT, dies=HIT + 34, lands=170)
    lesson.room("stone", 90, breaks=(HIT, HIT + 2, HIT + 1))
    for prop, x, rise, turn in zip(lesson.room("stone", 90, 1), (-40, 196, 110), (50, 50, 70), (-270, 270, 450)):
        prop.fling(HIT, x, rise, turn, 42)
    lesson.shot("bomb", THROW, HIT, (22, 50))
    lesson.effect("bomb_explosion", HIT, 34, 40, 1.35)
    lesson.caption("It explodes on impact, and breaks all that it reaches.")

with Lesson("TutorialDrill", "Drill") as lesson:
    lesson.person("king", 180, panics=HIT + 10, dies=HIT + 62)
    for index, material in enumerate(("stone", "iron", "stone")):
        x, reached = 20 + 50 * index, HIT + 6 + 17 * index
        lesson.block(f"{material}_20x60", x, GROUND - 30, breaks=reached)
        lesson.block(f"{material}_20x60", x, GROUND - 90).fling(reached + 4, x, 15, 0, 16, GROUND - 30)
        lesson.effect("dust_explosion", reached - 2, x, 62, 0.5)
    drill = lesson.shot("drill", THROW, HIT, (-4, 58), (-218, 20), 14, 8, until=HIT + 74, scale=1)
    drill.key(HIT + 74, x=212, y=78)
    lesson.caption("It bores straight through walls, even iron ones.")

with Lesson("TutorialSoulReaper", "Soul Reaper") as lesson:
    for who, x, frame in (("soldier", 10, 86), ("wizard", 90, 108), ("king", 170, 130)):
        lesson.person(who, x, panics=frame - 22, dies=frame)
    for x in (-30, 50, 130, 210):
        lesson.block("iron_20x60", x, GROUND - 30)
    for x in (30, 150):
        lesson.block("iron_20x120", x, GROUND - 70, 90)
    reaper = lesson.shot("soul_reaper", THROW, HIT, (-62, 60), (-210, 10), 12, 0, until=140)
    reaper.key(140, x=206, y=76).tween(132, 140, alpha=0)
    lesson.caption("It drifts through any wall, and takes only the living.")

with Lesson("TutorialFireball", "Fire Potion", 250) as lesson:
    lesson.person("peasant", 10, panics=HIT + 20, dies=HIT + 75)
    lesson.person("king", 130, panics=HIT + 70, dies=HIT + 125)
    lesson.room("wood", 10, breaks=(HIT + 60, HIT + 100, HIT + 78))
    lesson.room("wood", 130, breaks=(HIT + 104, HIT + 140, HIT + 126))
    flames = [flame(0, 0, 26, seed) for seed in range(4)]
    # (x, y, catches, goes out), from the impact.
    for x, y, first, last in ((-45, 66, 0, 60), (-45, 96, 8, 60), (-30, 34, 10, 78), (6, 34, 22, 78), (10, 70, 22, 75),
                              (42, 34, 34, 78), (70, 70, 46, 104), (92, 34, 52, 126), (130, 34, 64, 126),
                              (130, 70, 72, 125), (166, 34, 76, 126), (185, 76, 88, 140)):
        flicker(lesson, flames, HIT + first, HIT + last, x, y)
    lesson.shot("fire_potion", THROW, HIT, (-56, 52), rise=36)
    lesson.effect("fire_barrel_explosion", HIT, -48, 48, 0.8)
    lesson.caption("Fire spreads through wood, and to all who touch it.")

with Lesson("TutorialElectricball", "Electric Potion", 230) as lesson:
    lesson.person("knight", 30, 1, panics=HIT + 26, dies=HIT + 70)
    lesson.person("king", 150, 1, panics=HIT + 58, dies=HIT + 102)
    lesson.room("iron", 30)
    lesson.room("iron", 150)

    def arcs(seed):
        dice = random.Random(seed)
        bolt = [(x, dice.uniform(-9, 9)) for x in range(-18, 19, 6)]
        return [halo(0, 0, 22, "#6fc8ff", 0.7), line(bolt, "#3f9ff0", 4), line(bolt, WHITE, 1.6)]

    charge = [(-25, 70, 0), (-14, 33, 8), (24, 33, 18), (30, 4, 26), (62, 33, 28), (90, 70, 38), (106, 33, 40),
              (144, 33, 50), (150, 4, 58), (186, 33, 60), (205, 70, 68)]
    for index, (x, y, first) in enumerate(charge):
        flicker(lesson, [arcs((index + step) % 5) for step in range(3)], HIT + first, HIT + first + 48, x, y)
    lesson.shot("electric_potion", THROW, HIT, (-36, 62), rise=36)
    lesson.effect("electric_explosion", HIT, -28, 56, 0.7)
    lesson.caption("The charge runs along iron, and shocks all who touch it.")

with Lesson("TutorialBeehive", "Bee Potion", 230) as lesson:
    victims = (("soldier", 50, 0, 96), ("queen", 100, 0, 108), ("king", 76, 1, 102))
    for who, x, storey, frame in victims:
        lesson.person(who, x, storey, panics=frame, dies=frame + 66)
    lesson.room("stone", 76)
    lesson.room("stone", 76, 1)
    lesson.shot("bee_potion", THROW, HIT, (8, 36))
    lesson.effect("bee_explosion", HIT, 12, 30, 0.9)
    for _, x, storey, frame in victims:
        head = GROUND - STOREY * storey - 32
        for phase in range(0, 360, 72):
            bee = lesson.scene.add(BEE, x=12, y=30, frames=(HIT + 4, frame + 66))
            bee.each(frame, frame + 66, lambda t: dict(
                x=x + 19 * math.cos(math.radians(phase) + t * 17),
                y=head + 15 * math.sin(math.radians(2 * phase) + t * 23)))
    lesson.caption("No wall keeps the bees from anyone nearby.")

with Lesson("TutorialInflater", "Expando Potion", 240) as lesson:
    SWELL, POP = HIT + 6, HIT + 84
    for side, who in ((-1, "soldier"), (1, "king")):
        x = 70 + side * 62
        lesson.person(who, x, 1, panics=SWELL + 26, dies=SWELL + 62, lands=70 + side * 140)
        left, right, beam = lesson.room("stone", x, width=60)
        outer, inner = (left, right) if side < 0 else (right, left)
        inner.fling(SWELL + 20, 70 + side * 108, 8, side * 90, 40, GROUND - 15)
        outer.fling(SWELL + 34, 70 + side * 128, 4, side * 90, 26)
        beam.fling(SWELL + 26, 70 + side * 122, 30, 90 + side * 180, 40, GROUND - 25)
    lesson.shot("expando_potion", THROW, HIT, (70, GROUND - 12), (-90, -100), 62, until=SWELL)
    lesson.scene.add("level_projectile_expander", x=70, y=GROUND - 12, scale=0.1, frames=(SWELL, POP)).key(
        POP, scale=0.68, y=GROUND - 70
    )
    lesson.effect("expando_potion_pop", POP, 70, GROUND - 70, 1.3)
    lesson.caption("It swells where it lands, and shoves everything aside.")

with Lesson("TutorialPortal", "Portal Bomb") as lesson:
    for x, who in ((-10, "soldier"), (170, "king")):
        lesson.person(who, x, 1, panics=HIT + 2, dies=HIT + 30, lands=80 + (x - 80) * 0.25)
        for index, prop in enumerate(lesson.room("stone", x, width=60)):
            turn = 90 + math.copysign(180, 80 - x)
            prop.fling(HIT + 2, 80 + (x - 80) * 0.14 * index, 46, turn, 34, GROUND - 6 - 9 * index)
    lesson.shot("inv_bomb", THROW, HIT, (80, GROUND - 14), (-90, -100), 62)
    lesson.effect("portal_explosion", HIT, 80, 36, 1.3)
    lesson.caption("It pulls everything near it into one heap.")

with Lesson("TutorialGrapeshot", "Grapeshot") as lesson:
    lesson.person("archer", 120, 0, panics=HIT - 12, dies=HIT + 8)
    lesson.person("king", 120, 1, panics=HIT - 12, dies=HIT + 26, lands=186)
    lesson.room("wood", 120, breaks=(HIT, HIT + 10, HIT + 2))
    lesson.room("wood", 120, 1, breaks=(HIT, HIT + 12, HIT + 3))
    for index, y in enumerate((-44, -12, 24, 54, 82)):
        shot = lesson.shot("grapeshot", THROW, HIT, (58, y), (-218, -18 + 3 * index), 34, until=lesson.length)
        toss(shot, HIT, HIT + 28, (58, y), (96 + index * 53 % 120, GROUND - 8), 14)
    lesson.caption("Five balls in one throw: they spread as they fly.")

with Lesson("TutorialChainshot", "Chain-shot") as lesson:
    lesson.person("king", 110, 1, panics=HIT, dies=HIT + 30, lands=124)
    beam = lesson.room("stone", 110, breaks=(HIT, HIT + 14, None))[2]
    beam.fling(HIT + 6, 104, 14, 90, 22)
    for prop, x in zip(lesson.room("wood", 110, 1), (30, 190, 150)):
        prop.fling(HIT + 8, x, 26, 90 if prop.turn == 0 else 270, 32, GROUND - (15 if prop.turn else 6))
    chain = lesson.shot("chainshot", THROW, HIT, (50, 62), rise=44, spin=900, until=lesson.length)
    toss(chain, HIT, HIT + 26, (50, 62), (200, GROUND - 9), 6, (900, 1260))
    for x, frame in ((55, HIT), (165, HIT + 14)):
        lesson.effect("dust_explosion", frame, x, 64, 0.5)
    lesson.caption("It whirls as it flies, and sweeps posts away.")
