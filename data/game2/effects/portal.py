"""The secret potion's portal. It opens while its force field waits, and lasts as long as the field."""

from kit import *

OPEN, CLOSING, BURST, LAST = 60, 505, 520, 532
VIOLET = "#8c3ce0"


def whirl(radius, colour, arms):
    blade = path(smooth([polar(radius * (0.12 + 0.88 * t), 230 * t) for t in (0, 0.2, 0.4, 0.6, 0.8, 1)]
                        + [polar(radius * (0.1 + 0.72 * t), 230 * t + 12) for t in (0.8, 0.6, 0.4, 0.2)]), colour, fill_opacity=0.6)
    return [group(blade, rotate=arm * 360 / arms) for arm in range(arms)]


def opening(layer):
    return layer.key(OPEN, "backOut", scale=1).tween(CLOSING, BURST, "backIn", scale=0.01)


with clip("PortalBackAnim", LAST) as portal:
    opening(portal.add(halo(0, 0, 170, VIOLET, 0.7) + halo(0, 0, 100, "#14062c"), frames=(1, BURST), scale=0.05, resolution=1))
    for radius, colour, arms, turns in ((125, VIOLET, 5, 5), (88, "#e49cff", 4, 9)):
        opening(portal.add(whirl(radius, colour, arms), frames=(1, BURST), scale=0.05)).key(BURST, rotation=-360 * turns)

# The game makes this flicker, by sending it back from its fourth frame to its first or second.
with clip("portal_flicker_311") as flicker:
    rim = flicker.add([halo(0, 0, 40, "#f0c0ff", 0.8), circle(0, 0, 19, "#0c0420", stroke="#fbe8ff", stroke_width=2)])
    for frame, scale in enumerate((1, 1.08, 0.95, 1.04), 1):
        rim.key(frame, scale=scale)

with clip("PortalFrontAnim", LAST) as portal:
    eye = portal.clip("eye_mc", frames=(1, BURST), scale=0.05)
    eye.add("portal_flicker_311", "flicker_mc")
    opening(eye.layer)
    with portal.clip(frames=(OPEN, CLOSING)) as motes:
        dust = [sparkle(*polar(100 + index * 37 % 60, index * 51), 5, "#f4d8ff") for index in range(14)]
        motes.add(dust).each(1, 30, lambda t: {"scale": 1.3 - 1.2 * t * t, "rotation": -120 * t, "alpha": min(1, 3 * t)})
    portal.add(halo(0, 0, 60, "#f8e4ff"), frames=(BURST, LAST), scale=0.5).key(LAST, "out", scale=7, alpha=0)
