"""The marks of the publisher and of the games, centred on the origin."""

from kit import *
from kit.people import CAST, Person
from kit.scenery import Ridge, castle, cloud, dead_tree, moon, mountain, pine, stars, sun, tree

from ._props import KING, actor, keep, trebuchet

ZOMBIE = Person("smock", "#6d6a58", "#55503f", skin="#9dba84", hair="short", hair_colour="#3d4a3a", eye_white="#f2efb0")


def publisher_shield():
    shape = "M-50 -56Q0 -44 50 -56V2Q50 42 0 66Q-50 42 -50 2Z"
    anvil = path("M-34 -18H26Q30 -18 36 -22Q34 -2 12 0Q8 12 20 22V30H-22V22Q-10 12 -14 0Q-30 -4 -34 -18Z", lit(STEEL, 70), ink=2)
    return [line(shape, INK, 12), line(shape, lit(GOLD), 8), solid(shape, "#28508f", rect(0, -70, 60, 140, SHADE, fill_opacity=0.22)),
            anvil, sparkle(-4, -32, 11, "#ffe98c"), sparkle(14, -34, 6, "#ffe98c"), sparkle(-20, -30, 5, "#ffe98c")]


def vignette(game):
    """A 200 by 130 glimpse of a game: "KPS1", "KPS1BZ", "KPS2", "KPS2BZ" or "KPS3"."""
    first, second, expansion = game.startswith("KPS1"), game.startswith("KPS2"), game.endswith("BZ")
    skies, hills, grass = ((("#e6d3a4", "#f6ecce"), "#bfae84", "#94835a") if first else
                           (("#2f2a5e", "#96507c", "#f09a5c"), "#54406a", "#3c5238") if second else
                           (("#5aa5dc", "#d4eef0"), "#93c072", GRASS))
    ridge = Ridge(200, 92, 12, len(game))
    light_source = moon(44, 28, 12) if second else sun(40, 26, 9)
    background = [rect(0, 0, 200, 110, linear(*skies)), second and stars(200, 70, 40), light_source, not second and cloud(110, 34, 56, light(skies[-1], 0.8), skies[-1]),
                  mountain(90, 100, 150, 56, mix(hills, skies[0], 0.55), skies[-1], None if first or second else WHITE), ridge.hill(130, hills),
                  [(dead_tree if second else pine if first else tree)(x, ridge.y(x) + 5, 26, dark(hills, 0.2)) for x in (84, 102, 192)],
                  rect(0, 112, 200, 18, linear(grass, dark(grass, 0.25)))]
    shots = ((88, 34), (100, 46), (104, 26)) if first and expansion else ((98, 34),)
    missile = [[group(flame(0, 0, 24), x=x + 3, y=y, rotate=-85) if second else line(f"M{x - 44} {y + 14}q16 -16 36 -15", WHITE, 2, stroke_dasharray="0.1 6"),
                ball(x, y, 5.5, IRON if expansion else STONE, ink=1)] for x, y in shots]
    if second and expansion:
        target = [castle(160, 108, 64, "#4b4160", "#33294a", "#ffd36a"),
                  [group(actor(ZOMBIE, "yawn", 0.95, left_arm=85), x=x, y=y) for x, y in ((112, 118), (146, 122), (178, 119))]]
    else:
        roof = "#8a6a48" if first else PURPLE if second else ROOF
        target = [group(keep(roof), x=154, y=116, scale=0.44), group(actor(CAST["queen"] if expansion else KING, "scared", 0.44), x=154, y=81)]
    wash = first and rect(0, 0, 200, 130, "#c9a562", fill_opacity=0.3)
    return group(clipped(box_points(0, 0, 200, 130), background, group(trebuchet(66), x=42, y=118, scale=0.36), missile, target, wash), x=-100, y=-65)


def game_logo(game):
    colour, numeral = {"KPS1": ("#d9b877", None), "KPS2": ("#f08a4a", "2"), "KPS3": (GOLD, None)}[game]
    band, words = {"KPS1": (DARK_WOOD, "The First Siege"), "KPS2": (PURPLE, "The Second Siege"), "KPS3": (RED, "Wandrel")}[game]
    return [logo("Keepsmash" + (f" {numeral}" if numeral else ""), 0, 0, 54, colour, fit=300), ribbon(0, 38, 190, 32, band, words)]
