"""ZombieAnim, from which the game renders its sprite sheets, and the parts into which a zombie falls."""

import math

from kit import *
from kit.people import JOINTS, pose

from game2.people._court import EXPOSED, UNDEAD, add_overlays

# The game draws the clip at this scale into a cell of 66 by 101.
CELL_SCALE = 0.33
SCALE, FEET = 1.5, (29, 100)
# First frame, last frame, steps taken and stride in degrees.
WALKS = [(1, 44, 2, 18), (45, 70, 2, 28), (71, 99, 3, 38)]


def lurching(name, phase, stride):
    swing = math.sin(phase * math.tau)
    x, y, turn = pose(left_arm=62 + 9 * swing, right_arm=-112 + 9 * swing, head=-7 + 5 * swing, stride=stride * swing)[name]
    bob = 0 if name.endswith("leg") else abs(swing) * 1.2
    return {"x": (FEET[0] + x * SCALE) / CELL_SCALE, "y": (FEET[1] + (y + bob) * SCALE) / CELL_SCALE, "rotation": turn}


with clip("ZombieAnim") as zombie:
    for name in (joint for joint in JOINTS if not joint.endswith("tool")):
        part = zombie.clip(name, scale=SCALE / CELL_SCALE)
        part.states({code: person.head("yawn" if code == "king" else "angry") if name == "head" else person.parts().get(name)
                     for code, person in UNDEAD.items()}, resolution=3)
        if name in EXPOSED:
            add_overlays(part, *EXPOSED[name])
        for first, last, steps, stride in WALKS:
            part.layer.each(first, last, lambda t: lurching(name, t * steps * (last - first) / (last - first + 1), stride))
    zombie.add(rect(30, 4, 120, 12, RED, 4, ink=3), "healthBar_mc")


def limb(length, colour, girth, *end):
    return [circle(0, 0, 1.9, "#fbf3dc", ink=0.7), inked_line(f"M0 3V{length}", colour, girth, 0.9), end]


def sleeve(person):
    return STEEL if person.outfit in ("armour", "mail") else person.cloth


# Each fits the box that the game draws it into.
PARTS = {
    "cha": lambda person: group(person.but(hat=None, hair=person.hair and "short", beard=None).head("dead"), x=4, y=10, scale=1.15),
    "claa": lambda person: limb(11, person.skin, 4, circle(0, 12.5, 3.4, lit(person.skin), ink=0.9)),
    "clla": lambda person: limb(12, "#6d5a4c", 4.6, solid("M4 18V11H-3Q-10 13 -10 18Z", person.boots, ink=0.9)),
    "cta": lambda person: group(person.parts()["torso"], y=18, scale=1.4),
    "cuaa": lambda person: limb(11, sleeve(person), 5.6),
    "cula": lambda person: limb(15, "#6d5a4c", 6),
}
for code, draw in PARTS.items():
    clip(code).states({person: draw(look) for person, look in UNDEAD.items()})

with clip("HealthBar") as bar:
    bar.add(slab(0, 0, 300, 36, r=8, colour=DARK_WOOD, board=40) + rect(10, 8, 280, 20, "#2c1820", 3))
    bar.add(rect(0, 0, 280, 20, lit("#d8403c", 90, 1.4), 3), None, 10, 8).each(1, 100, lambda t: {"scaleX": max(t, 0.001)})
    bar.add(line("".join(f"M{10 + 28 * tenth} 8v20" for tenth in range(1, 10)), INK, 2) + rect(10, 8, 280, 20, r=3, ink=2))
    bar.stop(1)

# The field is seen from far away, so the text is large.
with clip("GoldTextFlyup") as flyup:
    amount = flyup.clip("mc", 0, -50, scale=0.4)
    amount.text("txt", "50", -160, -36, 320, size=52, bold=True, align="center", color="#ffd84c", outline=INK)
    amount.layer.key(8, "backOut", scale=1).key(48, "out", y=-170).tween(32, 48, "linear", alpha=0)
