"""What the HUDs of castles and of the undead mode are both made from. They lie over a screen of 800 by 550."""

from kit import *

STRIP_TOP, MIDDLE = 490, 520
WINE = "#8c2c40"
EBONY = "#4c2e2c"
CREAM = "#fff3d4"


def strip(bleed=0):
    """`bleed` carries the wood that far past the screen's sides and bottom, for a screen that shakes; what lies within
    the screen stays as it is."""
    side = max(10, bleed)
    below = [planks(-side, STRIP_TOP + 60, 800 + 2 * side, bleed, EBONY, nails=False)] if bleed else []
    return below + [rect(-bleed, STRIP_TOP - 7, 800 + 2 * bleed, 8, fade(SHADE, 0, 0.35)),
                    planks(-side, STRIP_TOP, 800 + 2 * side, 60, EBONY, nails=False),
                    rect(-2 - bleed, STRIP_TOP, 804 + 2 * bleed, 4, lit(GOLD, 90), ink=1)]


def plate(x, width):
    return panel(x, 499, width, 46, frame=3.5, wood=GOLD, cast_shadow=False)


def skull(x, y):
    return group(solid("M-9 0Q-10 -11 0 -11T9 0Q9 4 5 5V10H-5V5Q-9 4 -9 0Z", "#fffaf0", ink=1.2), [ellipse(side * 3.8, -0.5, 2.4, 2.8, INK) for side in (-1, 1)],
                 line("M-1.7 7V10M1.7 7V10M0 3V4", INK, 1), x=x, y=y)


def add_body_count(hud, x):
    hud.add([plate(x, 104), skull(x + 19, 522), lettering("/", x + 66, 528, 19)])
    hud.text("kills_txt", "0", x + 28, 508, 35, size=19, bold=True, align="right", html=True)
    hud.text("total_txt", "0", x + 69, 508, 35, size=19, bold=True, html=True)


def socket(radius):
    """The looks of a projectile's button, and the clip that lies on it is made by `add_projectile`."""
    return tuple(circle(0, 0, radius, rounded(tone), stroke=rim, stroke_width=2) + circle(0, 0, radius + 1, ink=1)
                 for tone, rim in (("#e8d4a4", BRONZE), ("#fffbe4", light(GOLD)), ("#c4a874", BRONZE)))


def fitted(code, radius):
    """The pose that fits a projectile's picture into a socket."""
    reach = {"rsl": 48, "rwc": 22, "rsc": 21, "ric": 21, "rbc": 23, "rr": 21, "ra": 20}.get(code, 18)
    is_round = code in ("rw", "rs", "ri", "rsl", "rwc", "rsc", "ric", "rc")
    return {"scale": radius / reach, "y": 0 if is_round else radius * 0.14}


def add_projectile(parent, name, code, x, y, radius, **pose):
    """Frame 1 offers the projectile, and frame 2 locks it."""
    shown = parent.clip(name, x, y, **pose)
    shown.add(code, frames=1, **fitted(code, radius))
    shown.add([circle(0, 0, radius, rounded("#5c4c4c")), symbol("lock", radius * 0.95, "#b8a898")], frames=2)
    shown.stop(1)


def add_menu(hud, with_help):
    """Rests behind the strip, from where it can rise."""
    menu = hud.clip("menu_mc", 640, 500)
    menu.add(panel(0, 0, 152, 128, cast_shadow=False))
    menu.button("mainMenu_btn", button_looks(124, 28, "Main Menu", WINE), 76, 29)
    if with_help:
        menu.button("help_btn", button_looks(124, 24, "Help", WINE), 76, 61)
    menu.button("quality_btn", button_looks(82, 28, None, WINE), 55, 96)
    menu.clip("quality_mc", 55, 96, mouse=False).states({name: lettering(name.title(), 0, 5, 15, CREAM) for name in ("high", "medium", "low")})
    menu.button("sound_btn", round_looks(15, None, WINE), 121, 96)
    menu.clip("sound_mc", 121, 96, mouse=False).states([symbol("sound", 16), symbol("sound", 16) + inked_line("M-8 8L8 -8", "#ff6a54", 2)])
