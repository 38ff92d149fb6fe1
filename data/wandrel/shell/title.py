"""The title menu. Code puts a scrolling landscape directly above `background_mc`."""

from kit import *
from kit.scenery import cloud, sky, sun

from ._emblems import publisher_shield, vignette
from ._props import HEIGHT, WIDTH, keep

SKIES = [(("#4f9bd8", "#a9d8ec", "#f1efd2"), (140, 110), WHITE, "#c9dcec"),
         (("#6f9fd8", "#f3c9c0", "#ffe9b8"), (110, 200), "#fff4ec", "#e4c4cf"),
         (("#3f86c8", "#8fd0e8", "#e2f4ee"), (720, 80), WHITE, "#bcd6ea")]


def backdrop(colours, sun_at, white, shade):
    clouds = ((90, 70, 150), (330, 46, 110), (610, 130, 190), (810, 60, 130), (220, 200, 120))
    return [sky(WIDTH, HEIGHT, *colours, colours[-1]), sun(*sun_at), [cloud(*place, white, shade, sun_at[0]) for place in clouds]]


def title():
    """The name, with a stone on its way to the tower that stands on it."""
    trail = line("M-250 -66Q-90 -140 96 -96", WHITE, 5, stroke_dasharray="0.1 17", stroke_opacity=0.9)
    return [group(keep(), x=214, y=-34, scale=0.4, rotate=7), trail, ball(122, -88, 15, STONE),
            logo("Keepsmash", 0, 12, 116), ribbon(0, 74, 330, 38, words="Vintara Collection")]


def card(game, words, colour, scale):
    """The three looks of a framed picture that starts a game: at rest, lifted into a gilt glow, and pressed in."""
    face = group(panel(-111, -80, 222, 176, 11), group(vignette(game), y=-4), rect(-100, -69, 200, 130, ink=True),
                 ribbon(0, 76, 164, 32, colour, words), scale=scale)
    lit_rim = [rect(-118, -87, 236, 190, None, 15, stroke=light(GOLD, 0.55), stroke_width=7, stroke_opacity=0.55),
               rect(-115, -84, 230, 184, None, 13, stroke=GOLD, stroke_width=3)]
    glow = group(halo(0, 6, 190, light(GOLD, 0.5), 0.9, 160), lit_rim, scale=scale)
    cast = group(rect(-108, -70, 216, 176, SHADE, 14, fill_opacity=0.3), scale=scale, y=14)
    over = group(cast, glow, face, scale=1.08, y=-7)
    down = group(group(rect(-110, -78, 220, 176, SHADE, 12, fill_opacity=0.35), scale=scale, y=3), face,
                 scale=0.97, y=3)
    return face, over, down


def cog():
    teeth = [polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in ((8.5, -16), (12, -9), (12, 9), (8.5, 16))]
    return path(teeth, "#fff8e0", ink=1.3) + circle(0, 0, 3.8, WOOD, ink=1.3)


def quill():
    return path("M-9 11Q-7 -9 11 -12Q10 4 -4 6Z", "#fff8e0", ink=1.3) + line("M-9 11L5 -6", INK, 1)


with clip("MainMenuGraphic") as menu:
    with menu.clip("background_mc") as background:
        background.states([backdrop(*each) for each in SKIES], box=(WIDTH, HEIGHT), resolution=1)
    menu.add(title(), "logo_mc", 432, 146)
    for name, game, words, colour, x, scale in (("play_mc_1", "KPS1", "Keepsmash", DARK_WOOD, 156, 0.94),
                                                ("play_mc_2", "KPS2", "Keepsmash 2", PURPLE, 708, 0.94),
                                                ("play_mc_3", "KPS3", "Wandrel", RED, 432, 1.2)):
        looks = card(game, words, colour, scale)
        menu.button(name, looks, x, 372)
    menu.add([group(publisher_shield(), scale=0.3), logo("Tarvex", 22, 8, 24, align="left")], "tarvex_mc", 32, 542)
    menu.button("medals", round_looks(22, medal(0, 0, 13)), 718, 540)
    menu.button("credits_mc", round_looks(22, quill()), 772, 540)
    menu.button("settings_mc", round_looks(22, cog()), 826, 540)
