"""The nearer scenery. Each has things of its own, but many of them, since a layer repeats within one view."""

from kit import *
from kit.scenery import Ridge, boulder, bush, cottage, dead_tree, foliage, landmark, palm, pine, tower, tree, wrapped

from ._layers import WIDTH, layer

LAMP = "#ffd070"


def windmill(x, y, scale=1):
    sails = [group(rect(0, -1, 19, 1.4, "#5c4030"), rect(5, 0, 14, 5, "#ecdcb8"), rotate=turn) for turn in (25, 115, 205, 295)]
    return landmark(group(path("M-8 0L-5 -24H5L8 0Z", lit("#d0bc9c", 0)), path("M-7 -23L0 -32L7 -23Z", "#94483c"), rect(-2, -7, 4, 7, "#5c4030"), group(sails, y=-24), x=x, y=y, scale=scale),
                    kind="windmill")


def cactus(x, y, height):
    stems = "M0 0V-36M0 -12H-7Q-10 -12 -10 -16V-25M0 -18H6Q9 -18 9 -22V-30"
    return group(line(stems, "#4c7050", 6), group(line(stems, "#7a9c60", 2), x=-1.2), x=x, y=y, scale=height / 40)


def giant(x, height, colour):
    """A rainforest tree, hung with lianas."""
    bark = mix("#5c4a38", colour, 0.3)
    lianas = [line(f"M{x + dx} {34 - height}q{dx / 5} {height * 0.3} 0 {height * drop}", dark(colour, 0.2), 1.5) for dx, drop in ((-40, 0.5), (-22, 0.3), (30, 0.6), (48, 0.35))]
    return [path(f"M{x - 22} 10Q{x - 5} -14 {x - 5} {70 - height}l-24 -32h7l22 22l22 -24h7l-24 36Q{x + 7} -14 {x + 24} 10Z", lit(bark, 0, 0.7)), lianas,
            foliage(x - 34, 40 - height, 42, 21, dark(colour, 0.1), 1), foliage(x + 36, 38 - height, 42, 22, dark(colour, 0.1), 2), foliage(x, 26 - height, 50, 25, colour, 3)]


def stilt_hut(x, y):
    return landmark(group(line("M-20 0V-30M20 0V-30M-20 -4L20 -26M20 -4L-20 -26M0 0V-30", "#6c4c34", 2.4), rect(-28, -32, 56, 4, "#6c4c34"), planks(-20, -56, 40, 24, "#b88c54", board=5, nails=False),
                          rect(-5, -50, 10, 18, "#4c3028", 4), clipped("M-33 -50L0 -84L33 -50Q0 -56 -33 -50Z", thatch(-34, -85, 68, 36, "#c89c50")), x=x, y=y), kind="stilt_hut")


def town_wall(colour):
    merlons = [rect(x, -47, 11, 9, colour) for x in range(0, WIDTH, 19)]
    banners = [path(f"M{x} -36h12v22l-6 -5l-6 5Z", "#9c3444") + circle(x + 6, -28, 2.4, GOLD) for x in (30, 230, 520, 710)]
    return [merlons, masonry(0, -39, WIDTH, 100, colour, course=10, length=19), rect(0, -39, WIDTH, 100, colour, fill_opacity=0.55), banners,
            [tower(x, 20, 30, height, colour, roof, LAMP) for x, height, roof in ((20, 84, None), (130, 90, "#4c5c98"), (340, 96, None), (420, 96, None), (520, 86, "#4c5c98"), (630, 90, "#4c5c98"))]]


def basalt(x, y, dice):
    return [path(f"M{x + i * 8} {y + 8}v{-height:.1f}l4 -3l4 2v{height + 1:.1f}Z", lit("#4c3c4c", 0, 0.7)) for i, height in enumerate(dice.uniform(14, 50) for _ in range(4))]


far, near = Ridge(WIDTH, -16, 12, 1), Ridge(WIDTH, -3, 8, 2)
layer("MiddleGrasslandTexture", 120, far.hill(60, "#6c9450"), far.scatter(6, lambda x, y, dice: windmill(x, y + 12, dice.uniform(0.6, 1)), 14, 4),
      far.scatter(5, lambda x, y, dice: cottage(x, y + 7, dice.uniform(18, 24), window=LAMP), 15, 4),
      far.scatter(13, lambda x, y, dice: tree(x, y + 4, dice.uniform(22, 34), "#4c7c48"), 1), near.hill(60, "#588440"),
      near.scatter(16, lambda x, y, dice: bush(x, y, dice.uniform(14, 26), "#44743c"), 2))

far, near = Ridge(WIDTH, -22, 20, 3, (2, 3, 4)), Ridge(WIDTH, -5, 12, 4, (3, 4))
layer("MiddleDesertTexture", 149, far.hill(60, "#d8a068", "#b87850"), palm(150, -6, 70, "#6c8c48"), palm(178, -4, 54, "#5c8044", lean=-16),
      near.hill(60, "#cc9058"), near.scatter(7, lambda x, y, dice: [cactus(x, y + 2, dice.uniform(24, 44)), boulder(x + 22, y + 4, 14, "#a87454")], 3))

near = Ridge(WIDTH, -8, 10, 5)
layer("MiddleJungleTexture", 308, wrapped(WIDTH, [giant(x, height, "#4c8c68") for x, height in ((30, 170), (290, 190), (560, 160))],
                                           [giant(x, height, "#2e7448") for x, height in ((150, 240), (660, 225))]),
      near.scatter(9, lambda x, y, dice: palm(x, y, dice.uniform(60, 105), "#3c8850", "#6c5c40", dice.uniform(-18, 18)), 4), near.hill(60, "#28603c"),
      near.scatter(24, lambda x, y, dice: bush(x, y + 4, dice.uniform(34, 58), dice.choice(("#2a6c40", "#38804a"))), 5),
      haze=("#9cc4b4", 0.26))

far, near = Ridge(WIDTH, -30, 22, 6), Ridge(WIDTH, -6, 10, 7)
layer("MiddleSnowTexture", 279, far.hill(60, "#c0d0ec", "#9cacd4"), far.scatter(18, lambda x, y, dice: pine(x, y + 4, dice.uniform(44, 84), "#5c7c94", "#dce8f8"), 6, 10),
      near.hill(60, "#dce6f8"),
      [pine(x, 4, height, "#35586a", "#f2f8ff") for x, height in ((90, 190), (150, 130), (270, 100), (560, 150), (630, 212), (690, 110))],
      haze=("#b8c8ec", 0.3))

near = Ridge(WIDTH, -6, 8, 8)
layer("MiddleForestTexture", 168, near.scatter(26, lambda x, y, dice: pine(x, y, dice.uniform(60, 94), "#44685a"), 7),
      near.scatter(12, lambda x, y, dice: tree(x, y + 6, dice.uniform(70, 98), dice.choice(("#4c7c3c", "#b87830", "#7c8c34", "#a04c2c")), "#54402c"), 8),
      near.hill(60, "#445e30"), near.scatter(14, lambda x, y, dice: bush(x, y + 3, dice.uniform(20, 34), "#3c6034"), 9), haze=("#a8b8a8", 0.28))

near = Ridge(WIDTH, -4, 8, 9)
layer("MiddleTribalTexture", 285, [palm(x, 4, height, "#3c8450", "#8c6844", lean) for x, height, lean in ((90, 205, 18), (128, 140, -14), (590, 170, -20), (640, 215, 12), (300, 96, 10))],
      near.scatter(6, lambda x, y, dice: group(stilt_hut(0, 0), x=x, y=y + 4, scale=dice.uniform(0.5, 0.85)), 16, 3), near.hill(60, "#dcbc84"),
      near.scatter(8, lambda x, y, dice: boulder(x, y + 3, dice.uniform(14, 30), "#8c8078"), 10), haze=("#d4ccb8", 0.2))

street = Ridge(WIDTH, -32, 4, 10)
layer("MiddleCityTexture", 183, street.scatter(17, lambda x, y, dice: cottage(x, y, dice.uniform(44, 62), dice.choice(("#dccca8", "#c8b4a0")), dice.choice(("#a0504c", "#5c6490", "#8c6850")), window=LAMP), 11),
      town_wall("#a0948e"), haze=("#9ca0cc", 0.42))

far, near = Ridge(WIDTH, -22, 14, 11, (2, 5, 9, 17)), Ridge(WIDTH, -3, 7, 12, (3, 7, 13))
layer("MiddleVolcanoTexture", 147, far.scatter(6, basalt, 12), far.hill(60, "#543c48"), Ridge(WIDTH, -11, 4, 13).hill(60, "#ffb040", "#d02c10"),
      [halo(x, -12, 80, "#ff7a26", 0.4, 34) for x in (100, 290, 480, 670)], near.hill(60, "#382c38"),
      near.scatter(7, lambda x, y, dice: dead_tree(x, y, dice.uniform(46, 76), "#281e28"), 13))
