"""The HUD of a castle, which each edition declares with a wheel of its own."""

from kit import *

from ._furniture import CREAM, EBONY, MIDDLE, WINE, add_body_count, add_menu, add_projectile, fitted, plate, socket, strip

WHEEL_X, WHEEL_RADIUS, SLOT_RING, SLOT_RADIUS = 405, 106, 84, 13.5

# Name, colour and projectiles.
MASON = ("MASON", "#7c5c3c", ["rw", "rwc", "rs", "rsc", "ri", "ric"])
TECH = ("TINKER", WINE, ["rb", "rbc", "rfb", "rpb", "rrb"])
WIZARD = ("WIZARD", "#44408c", ["rf", "rl", "rr", "ra", "rp"])
BONUS = ("BONUS", "#34704c", ["rc", "rsl"])

MAP_ICON = (solid("M-10 -6L-3.5 -9L3.5 -6L10 -9V6L3.5 9L-3.5 6L-10 9Z", CREAM, line("M-3.5 -9V6M3.5 -6V9", "#b89c6c", 1), ink=1.2)
            + line("M-7 4Q-2 -4 2 1", RED, 1.1, stroke_dasharray="1.4 2") + line("M4.5 -4L8 -0.5M8 -4L4.5 -0.5", RED, 1.3))


def add_wheel(hud, sections, spacing):
    """`sections` are by the angle, clockwise from the top, at which each lies; `spacing` parts its slots."""
    wheel = hud.clip("shotWheel_mc", WHEEL_X, 510).clip("wheel_mc")
    wedges = []
    for centre, (name, colour, codes) in sections.items():
        half = spacing * len(codes) / 2
        rim = [polar(100, -90 + half * step / 10) for step in range(-10, 11)]
        wedges.append(group(solid([(0, 0), *rim], colour, ink=1, angle=90), lettering(name, 0, -50, 13, CREAM, rim=dark(colour, 0.6), fit=half * 1.6), rotate=centre))
    wheel.add([circle(0, 0, WHEEL_RADIUS - 1, EBONY, ink=True), wedges, circle(0, 0, 102, stroke=GOLD, stroke_width=3.4), circle(0, 0, 100, ink=0.8)])

    index = 0
    for centre, (_, _, codes) in sections.items():
        for place, code in enumerate(codes):
            at = polar(SLOT_RING, centre - 90 + (place - (len(codes) - 1) / 2) * spacing)
            wheel.button(f"btn{index:02}", socket(SLOT_RADIUS), *at, rotation=centre)
            add_projectile(wheel, f"mc{index:02}", code, *at, SLOT_RADIUS, rotation=centre)
            index += 1


def hanging_sign(width, height):
    """It hangs by chains from above the screen, so that it may overshoot."""
    chains = [line(f"M{side * width * 0.34} -30V14", tone, girth, stroke_dasharray="4 3") for side in (-1, 1) for tone, girth in ((INK, 5), (STEEL, 2.6))]
    return [chains, panel(-width / 2, 10, width, height, frame=6, wood=EBONY)]


def add_top_panels(hud, hints):
    with hud.clip("shotsPanel_mc", 400, 0) as sign:
        sign.add([hanging_sign(176, 48), lettering("SHOTS", -22, 41, 20)])
        sign.clip("shots_mc", 18, 15).text("shots_txt", "0", 0, 0, 60, size=26, bold=True, align="center", color=WINE, html=True)
    with hud.clip("detonatePanel_mc", 400, 0) as sign:
        sign.add(hanging_sign(196, 68))
        sign.button("detonate_btn", button_looks(168, 40, "DETONATE", RED, size=21), 0, 42)
    with clip("ParachuteTextContainer_91") as sign:
        hud.add(sign, "parachute_txt", 110, 6, mouse=False)
        sign.add(hanging_sign(200, 58))
        for frame, words in enumerate(hints, 1):
            sign.text("parachute_txt", words, -90, 17, 180, 48, size=15, bold=True, align="center", wrap=True, frames=frame)
        sign.stop(1)


def castle_hud(sections, spacing, hints):
    hud = clip("GameHud")
    add_wheel(hud, sections, spacing)
    add_menu(hud, with_help=True)
    hud.add([strip(), plate(6, 224), plate(486, 134), medal(508, 522, 13)])

    hud.text("dizeroName_txt", "", 12, 503, 214, size=16, bold=True)
    hud.text("creator_txt", "", 12, 522, 214, size=12, italic=True, color="#6c4c34")
    add_body_count(hud, 234)
    hud.clip("goldShots_mc", 522, 510).text("shots_txt", "1 SHOT", 0, 0, 94, size=17, bold=True, align="center", html=True)
    hud.text("unlimited_txt", "UNLIMITED", 521, 512, 96, size=14, bold=True, align="center")
    hud.add(inked_line("M-11 -11L11 11M11 -11L-11 11", RED, 4) + line("M18 0H102", RED, 2.2), "x_mc", 508, 522, mouse=False)

    hud.add([circle(WHEEL_X, 512, 33, lit(GOLD), ink=True), circle(WHEEL_X, 512, 28, rounded("#f0dcac"), ink=1)])
    loaded = hud.clip("projectile_mc", WHEEL_X, 512, mouse=False)
    for frame, code in enumerate((code for _, _, codes in sections.values() for code in codes), 1):
        loaded.add(code, frames=frame, **fitted(code, 26))
    loaded.stop(1)
    hud.button("rotateLeft_btn", round_looks(14, symbol("left", 15), WINE), WHEEL_X - 50, MIDDLE)
    hud.button("rotateRight_btn", round_looks(14, symbol("right", 15), WINE), WHEEL_X + 50, MIDDLE)

    hud.button("reset_btn", round_looks(21, symbol("retry", 22), WINE), 658, MIDDLE)
    hud.button("map_btn", round_looks(21, group(MAP_ICON, scale=1.15), WINE), 712, MIDDLE)
    hud.button("menu_btn", round_looks(21, symbol("menu", 20), WINE), 766, MIDDLE)
    hud.button("back_btn", button_looks(98, 38, "Back", WINE, symbol("left", 16), 19), 741, MIDDLE)
    add_top_panels(hud, hints)
    return hud
