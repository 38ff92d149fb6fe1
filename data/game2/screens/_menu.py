"""Lays out an edition's main menu: a tower on either side, from behind which the roll-over panels slide."""

from kit import *

from ._dialogs import CREAM, DUSK, EBONY, FADED, MOSS, WINE, heart
from ._tableau import HEIGHT, LAMP, WIDTH, heavens

MAIN_X, SIDE_X = 115, 750
WALL = "#6c6078"


def sconce(x, y):
    return [halo(x, y - 18, 70, "#ffa840", 0.55), solid(f"M{x - 7} {y}h14l-5 24h-4Z", IRON), flame(x, y, 28, x)]


def towers():
    merlons = [slab(x, 124, 22, 22, masonry, colour=WALL) for x in (696, 738, 780)]
    return [
        rect(230, 0, 22, HEIGHT, fade(SHADE, 0.45, 0, 0)),
        slab(-4, -4, 236, HEIGHT + 8, masonry, colour=WALL, course=22, length=44),
        merlons,
        slab(700, 150, 104, 404, masonry, colour=WALL, course=22, length=44),
        slab(694, 142, 110, 16, masonry, colour=WALL),
        rect(0, 0, 231, HEIGHT, fade(SHADE, 0.15, 0.55)),
        rect(700, 158, 100, 392, fade(SHADE, 0.15, 0.55)),
        solid("M72 -2H158V62L115 88L72 62Z", WINE, line("M78 -2V59L115 81L152 59V-2", GOLD, 1.6)),
        crown(115, 36, 46),
        sconce(34, 58),
        sconce(196, 58),
    ]


def two_lines(upper, lower):
    return [lettering(words, 0, y, 14, CREAM, rim=dark(DUSK, 0.7), fit=70) for words, y in ((upper, -3), (lower, 13))]


BIRD = path("M-8 3Q-2 3 -1 -1Q0 -7 5 -6L9 -5L6 -3Q6 7 -8 3ZM-1 0Q-7 -1 -8 -6Q-3 -3 0 -3Z", CREAM, ink=1)
FRIENDS = [circle(x, -4, 3, CREAM, ink=1) + path(f"M{x - 5} 7q0 -7 5 -7t5 7Z", CREAM, ink=1) for x in (-3.5, 3.5)]
NEWS = [circle(-5, 5, 2, CREAM, ink=0.8), inked_line("M-6 -1A7 7 0 0 1 1 6M-6 -6A12 12 0 0 1 6 6", CREAM, 1.8, 0.8)]


def add_roll_over(menu, name, x, top, width):
    slider = menu.clip(name, x, 200, mouse=False)
    slider.add(panel(-8, top, width + 14, 38, frame=4, wood=EBONY))
    slider.text("label_txt", "", 4, top + 7, width - 8, size=16, bold=True, align="center", fit=True)


def add_main_column(menu, modes):
    step = min(58, 348 / len(modes))
    for index, (name, words, colour) in enumerate(modes):
        y = 128 + index * step
        menu.button(name, button_looks(196, step - 10, words, colour, size=21), MAIN_X, y)
        if name == "continue_btn":
            cover = [
                button_looks(196, step - 10, None, "#4c4654")[0],
                lettering(words, 8, 6.5, 21, "#8c8494"),
                group(symbol("lock", 16, "#8c8494"), x=-56),
            ]
            menu.add(cover, "continueOverlay_mc", MAIN_X, y, mouse=False)
    for index, (name, icon) in enumerate((("facebook_btn", FRIENDS), ("twitter_btn", BIRD), ("rss_btn", NEWS))):
        menu.button(name, round_looks(15, icon, DUSK), MAIN_X + (index - 1) * 44, 476)
    menu.button("resetSaves_btn", button_looks(124, 26, "Reset Saves", EBONY), MAIN_X, 520)


def main_menu(name, light_of, sun_at, foreground, title, modes, side_links):
    """`modes` are rows of (name, words, colour), and `side_links` of (name, upper words, lower words)."""
    menu = clip(name, mask=(0, 0, WIDTH, HEIGHT))
    menu.add(heavens(light_of, sun_at, 400), box=(WIDTH, HEIGHT), resolution=1.5)
    menu.add("WorldChart", "map_mc", 465, 260, mouse=False)
    menu.add(foreground, box=(WIDTH, HEIGHT))
    menu.add(title)
    add_roll_over(menu, "rollOverPanel_mc", 230, -9, 290)
    add_roll_over(menu, "rollOverSide_mc", 425, -24, 275)
    menu.add(towers(), box=(WIDTH, HEIGHT))
    add_main_column(menu, modes)
    for index, (button_name, upper, lower) in enumerate(side_links):
        menu.button(button_name, button_looks(84, 48, None, DUSK, two_lines(upper, lower)), SIDE_X, 204 + index * 62)
    gift = [group(heart(), y=-9), lettering("Donate", 0, 15, 14, CREAM, rim=dark(WINE, 0.7))]
    menu.button("donate_btn", button_looks(84, 48, None, WINE, gift), SIDE_X, 204 + len(side_links) * 62)
    menu.button("zento_btn", button_looks(84, 30, "Arcade", MOSS), SIDE_X, 516)
    menu.clip("savePanel_mc", mouse=False).states(
        [
            [panel(422, 128, 262, 76, wood=EBONY), lettering("Log in to keep your saves online", 553, 190, 14, FADED)],
            panel(422, 13, 262, 32, wood=EBONY),
        ]
    )
