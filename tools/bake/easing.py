"""Curves from 0 to 1 that shape the way from one keyframe to the next."""

import math

OVERSHOOT = 1.70158


def _bounce_out(t):
    for end, middle, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t * 2.75 < end:
            return 7.5625 * (t - middle / 2.75) ** 2 + floor


_EASE_IN = {
    "quad": lambda t: t * t,
    "cubic": lambda t: t ** 3,
    "sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "back": lambda t: t * t * ((OVERSHOOT + 1) * t - OVERSHOOT),
    "elastic": lambda t: t and -(2 ** (10 * t - 10)) * math.sin((t * 10 - 10.75) * math.tau / 3),
    "bounce": lambda t: 1 - _bounce_out(1 - t),
}

EASES = {"linear": lambda t: t, "hold": math.floor}
for _name, _curve in _EASE_IN.items():
    EASES[_name + "In"] = _curve
    EASES[_name + "Out"] = lambda t, curve=_curve: 1 - curve(1 - t)
    EASES[_name + "InOut"] = lambda t, curve=_curve: curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2
EASES.update({"in": EASES["quadIn"], "out": EASES["quadOut"], "inOut": EASES["sineInOut"]})


def sample(keys, frame):
    """The value at a frame of keys {frame: (value, ease)}, each ease shaping the way to its own key."""
    before = max((at for at in keys if at <= frame), default=min(keys))
    after = min((at for at in keys if at > frame), default=None)
    if after is None or frame <= before:
        return keys[before][0]
    (start, _), (end, ease) = keys[before], keys[after]
    return start + (end - start) * EASES[ease]((frame - before) / (after - before))
