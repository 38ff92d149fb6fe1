"""The full pages that both editions have: the menu, the story pages and the credits."""

from kit import *

from ._ink import *
from ._things import burst, pile, royal, shot, trebuchet

KEEP = [("w_s", -92, -61), ("w_s", 0, -61), ("w_s", 92, -61), ("fl_w", 0, -127), ("c_n", -46, -34), ("c_s", 46, -32),
        ("w_w", -38, -193), ("w_w", 38, -193), ("c_k", 0, -165), ("f_w", 0, -259), ("p_t", 0, -288), ("p_c", -90, -155), ("p_c", 90, -155)]
RUIN = [("w_s", -70, -9, 90), ("w_s", 70, -40, 55), ("fl_w", -10, -36, -12), ("ws_w", 120, -30), ("p_t", -140, -34, -28), ("f_w", 30, -72, 24), ("p_c", 160, -8, 90)]


def plate(place, *things):
    """One of the battle's landscapes, without its air, under things that stand on its ground at y 425."""
    light_, land, ground = place()
    return [rect(0, -70, WIDTH, 495, linear(mix(light_.sky, PAPER, 0.1 if light_.night else 0.45), light_.haze)),
            clipped(box_points(0, -70, WIDTH, 495), light_.air(3)), land, ground, things]


def _flight(start, bend, end):
    return line("M{} {}Q{} {} {} {}".format(*start, *bend, *end), SEPIA, 1.6, stroke_dasharray="1 8")


def main_menu(name, place, ammunition, subtitle, entries):
    with clip(name) as menu:
        menu.add(page(group(plate(place, group(trebuchet(62), x=128, y=307, scale=0.76), group(pile(*KEEP), x=640, y=425, scale=0.74),
                                  _flight((72, 152), (96, 130), (132, 118)), group(shot(ammunition), x=156, y=112, scale=0.8)), y=62)), box=(WIDTH, HEIGHT))
        menu.add([logo("Keepsmash", 380, 112, 96, MADDER if subtitle else GOLD),
                  ribbon(380, 156, 230, 38, INDIGO, subtitle) if subtitle else lettering("Being a true account of four and twenty sieges", 390, 182, 18, SEPIA, bold=False, italic=True)])
        top = 356 - 21.5 * len(entries)
        menu.add(card(266, top - 14, 228, 43 * len(entries) + 26))
        for row, (button_name, words) in enumerate(entries):
            menu.button(button_name, tag_looks(196, 36, words), 380, top + 21 + 43 * row)

        with menu.clip("CONFIRM_NEW", 380, 300) as question:
            question.fill(-380, -300, WIDTH, HEIGHT, INK, 0.5)
            question.add([card(-190, -95, 380, 190), lettering("Start a new game?", 0, -48, 28, MADDER), flourish(0, -30, 240),
                          lettering("Every dizero you have crushed will be rebuilt.", 0, 6, 17, INK, bold=False)])
            question.button("btn_yes", tag_looks(130, 36, "Yes"), -78, 52)
            question.button("btn_no", tag_looks(130, 36, "No"), 78, 52)


def _illustration(place, things):
    frame = box_points(60, 36, 640, 226)
    return [clipped(frame, group(plate(place, things), x=60, y=-118, scale=640 / 758)), path(rough(frame, 0.5, 30), stroke=SEPIA, stroke_width=1.6)]


def _story(screen, place, things, heading, words, frame=None):
    screen.add(page(_illustration(place, things), lettering(heading, 380, 304, 30, MADDER), flourish(380, 322, 300)), box=(WIDTH, HEIGHT), frames=frame)
    screen.text(None, words, 70, 336, 620, 140, size=19, align="center", wrap=True, frames=frame)


def story(name, *pages):
    """A frame for each page of (place, things, heading, words)."""
    with clip(name) as screen:
        for frame, content in enumerate(pages, 1):
            _story(screen, *content, frame)
        screen.button("continue_mc", tag_looks(180, 38, "Continue"), 380, 500)
        screen.stop(1)


def standing(code, x, mood="calm", scale=1.5, flip=False, **angles):
    return group(group(royal(code, mood, **angles), y=-33), x=x, y=425, scale=scale, flip=flip)


def siege_scene():
    return [group(trebuchet(), x=170, y=301, scale=0.8), standing("c_k", 310, "angry", flip=True, left_arm=110), standing("c_s", 372, "scared"),
            group(pile(*KEEP), x=620, y=425, scale=0.7)]


def victory_scene(*extra):
    return [group(pile(*RUIN), x=590, y=425, scale=0.85), group(burst(0.8), x=600, y=330), standing("c_n", 150, "happy", flip=True, right_arm=120),
            standing("c_k", 235, "happy", 1.8, True, left_arm=130, right_arm=130), standing("c_q", 325, "smug", 1.6), extra]


def credits(name, edition):
    entries = (("Published by", "Tarvex"), ("Devised and built by", "Pemby"), ("Drawn in", "oak-gall ink and weak tea"),
               ("Music by", "whoever was left in the gallery"), ("Dizeros raised by", edition))
    with clip(name) as screen:
        screen.add(page(lettering("Credits", 380, 86, 46, MADDER), flourish(380, 106, 320),
                        [[lettering(role, 380, 146 + 56 * row, 16, SEPIA, bold=False, italic=True), lettering(who, 380, 170 + 56 * row, 23, fit=400)] for row, (role, who) in enumerate(entries)],
                        lettering("No royalty was consulted in the making of this game.", 380, 440, 16, SEPIA, bold=False, italic=True),
                        [[halo(x, 426, 70, SEPIA, 0.35, 8), standing(code, x, mood, 2.6, x < 380)] for code, x, mood in (("c_p", 112, "bashful"), ("c_n", 648, "calm"))]), box=(WIDTH, HEIGHT))
        screen.button("back_btn", tag_looks(170, 38, "Back"), 280, 492)
        screen.button("credit_btn", tag_looks(170, 38, "Visit Tarvex"), 480, 492)
