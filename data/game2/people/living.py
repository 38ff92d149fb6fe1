"""CharacterAnim: one puppet, whose parts each have a frame for every person. Its origin is the body's centre."""

import math

from kit import *
from kit.people import JOINTS, pose

from ._court import COURT, EXPOSED, SKELETON, add_overlays

SCALE, FEET = 1.33, (1, 40)
FLAIL, SHOCK, LAST = 10, 26, 33


def placed(name, lift=0, **angles):
    x, y, turn = pose(**angles)[name]
    return {"x": FEET[0] + x * SCALE, "y": FEET[1] + y * SCALE - lift, "rotation": turn}


def flailing(name, t):
    swing = math.sin(t * math.tau)
    return placed(name, abs(swing) * 1.5, left_arm=115 + 45 * swing, right_arm=115 - 45 * swing, head=9 * swing, stride=22 * swing)


def shocked(name, t):
    jolt = (-1) ** int(t * 4.5)
    return placed(name, 1 + jolt, left_arm=95 + 14 * jolt, right_arm=95 + 14 * jolt, head=6 * jolt, stride=24)


def fidgeting_head(head, person, frame):
    """Blinks, nods and now and then pulls a face, each person in a rhythm of their own."""
    length, mood = 170 + 23 * frame, ("yawn", "smug", "happy", "talking")[frame % 4]
    face = head.clip(length=length, frames=frame)
    for look, spans in (("calm", [(1, 59), (66, length - 41)]), ("blink", (60, 65)), (mood, (length - 40, length))):
        face.add(group(person.head(look), scale=SCALE), frames=spans).each(1, length, lambda t: {"rotation": round(3 * math.sin(2 * t * math.tau), 1)})


def fill(part, name):
    for frame, (code, person) in enumerate((COURT | {"electrocute": SKELETON}).items(), 1):
        part.label(code, frame)
        if name == "head" and person is not SKELETON:
            fidgeting_head(part, person, frame)
        elif markup := person.head("scared") if name.endswith("head") else person.parts().get(name):
            part.add(group(markup, scale=SCALE), frames=frame)
    if exposed := EXPOSED.get(name.removeprefix("scared_")):
        add_overlays(part, *(SCALE * number for number in exposed))
    part.stop(1)


with clip("CharacterAnim", LAST) as puppet:
    for frame, code in enumerate(COURT, 1):
        puppet.label(code, frame)
    puppet.label("flail", FLAIL).goto(SHOCK - 1, "flail").label("electrocute", SHOCK).goto(LAST, "electrocute").stop(1)

    puppet.add(halo(1, 5, 38, "#a0dcff", 0.9, 48), frames=[(SHOCK, SHOCK + 1), (SHOCK + 4, SHOCK + 5)])
    for name in (*JOINTS, "scared_head"):
        joint = name.removeprefix("scared_")
        part = puppet.clip(name, **placed(joint))
        fill(part, name)
        part.layer.key(FLAIL - 1, **placed(joint))
        part.layer.each(FLAIL, SHOCK - 1, lambda t: flailing(joint, t)).each(SHOCK, LAST, lambda t: shocked(joint, t))
        if joint == "head":
            part.layer.key(1, visible=name == "head").key(FLAIL, visible=name != "head")

    iceberg = [(-21, 40), (-23, 4), (-18, -32), (-3, -42), (18, -35), (24, -6), (22, 40)]
    puppet.add(piece(iceberg, glazing, opacity=0.6, ink_colour="#3c6c94"), "ice")
