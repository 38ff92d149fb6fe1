"""How people stand, fidget and panic. All share one skeleton, so these serve every person."""

import math

from kit.people import pose

from ...prototypes._catalogue import KINDS
from ...prototypes._looks import PERSON_FIDGET_SECONDS, PERSON_MOODS
from .._assets import Assets

ASSETS = Assets()

FPS = 24
FEET_Y = KINDS["king"].body.height / 2


def wave(t, cycles=1):
    return math.sin(t * cycles * math.tau)


def held(t, ramp=0.2):
    """Rises smoothly to 1, stays, and falls back to 0."""
    return (1 - math.cos(min(1, t / ramp, (1 - t) / ramp) * math.pi)) / 2


def posed(mood="calm", breath=0, hop=0, glance=False, **angles):
    """`breath` lifts what is above the hips, `hop` all of it; a `glance` turns the head round."""
    parts = {
        name: {
            "x": x,
            "y": y + FEET_Y - hop - (0 if "leg" in name else breath * (0.4 if name in ("torso", "cape") else 1)),
            "rotation": turn,
        }
        for name, (x, y, turn) in pose(**angles).items()
    }
    head = parts.pop("head") | ({"scaleX": -1} if glance else {})
    return parts | {f"head_{shown}": head | {"visible": shown == mood} for shown in PERSON_MOODS}


def idle(t):
    sway = 1 - math.cos(t * 2 * math.tau)
    return posed(
        "blink" if 0.7 < t < 0.75 else "calm",
        breath=0.4 * sway,
        left_arm=3 * sway,
        right_arm=3 * sway,
        head=1.5 * wave(t),
    )


def look_round(t):
    return posed(
        "blink" if 0.2 < t < 0.28 or 0.72 < t < 0.8 else "calm",
        glance=0.24 < t < 0.76,
        head=-6 * held(t),
        right_arm=14 * held(t),
    )


def greet(t):
    return posed(
        "happy" if 0.1 < t < 0.9 else "calm",
        right_arm=held(t) * (105 + 22 * wave(t, 4)),
        head=-5 * held(t),
        breath=0.6 * held(t),
    )


def cheer(t):
    bounce = abs(wave(t))
    return posed(
        "happy", hop=4 * bounce, stride=16 * bounce, left_arm=95 * held(t), right_arm=95 * held(t), tool=20 * wave(t, 2)
    )


def doze(t):
    if t < 0.4:
        stretch = held(t / 0.4, 0.4)
        return posed(
            "yawn" if stretch > 0.2 else "calm",
            left_arm=100 * stretch,
            right_arm=100 * stretch,
            head=9 * stretch,
            breath=1.2 * stretch,
        )
    if t < 0.84:
        droop = (t - 0.4) / 0.44
        return posed("blink", head=-15 * droop, breath=-1.4 * droop, tool=22 * droop)
    start = math.sin((t - 0.84) / 0.16 * math.pi)
    return posed("scared", hop=2.5 * start, left_arm=35 * start, right_arm=35 * start)


def panic(t):
    return posed(
        "scared",
        hop=2.2 * abs(wave(t)),
        stride=26 * wave(t, 2),
        head=10 * wave(t),
        left_arm=100 + 32 * wave(t, 2),
        right_arm=100 - 32 * wave(t, 2),
        tool=25 * wave(t),
    )


ASSETS.animation("person_idle", 3 * FPS, idle, FPS, loop=True)
ASSETS.animation("person_on_fire", FPS // 2, panic, FPS, loop=True)
for (key, seconds), motion in zip(PERSON_FIDGET_SECONDS.items(), (look_round, greet, cheer, doze), strict=True):
    ASSETS.animation(f"person_{key}", round(seconds * FPS), motion, FPS, loop=False)
