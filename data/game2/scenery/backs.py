"""The far scenery, paled by the air."""

from kit import *
from kit.scenery import Ridge, cottage, foliage, landmark, mountain, pine, tree, wrapped

from ._layers import WIDTH, layer, mist


def peaks(places, colour, haze, snow):
    return wrapped(WIDTH, [mountain(x, 10, width, height, colour, haze, snow, x) for x, width, height in places])


def mesa(x, width, height, colour):
    shape = [(x - width, 0), (x - width * 0.6, -height * 0.45), (x - width * 0.52, -height), (x + width * 0.45, -height), (x + width * 0.58, -height * 0.4), (x + width, 0)]
    return landmark(path(shape, lit(colour, 0, 0.5)), clipped(shape, [rect(x - width, -height * level, 2 * width, 3, SHADE, fill_opacity=0.08) for level in (0.85, 0.65, 0.5)]), kind="mesa")


def cliff(x, width, height, colour, leaves, waterfall=False):
    """A pillar of rock with a cap of forest."""
    half = width / 2
    shape = smooth([(x - half * 1.3, 60), (x - half, -height * 0.25), (x - half * 0.8, -height * 0.55), (x - half * 0.9, -height * 0.85), (x - half * 0.4, -height),
                    (x + half * 0.6, -height * 0.97), (x + half * 0.85, -height * 0.7), (x + half * 0.8, -height * 0.35), (x + half * 1.3, 60)])
    clefts = [line(f"M{x + half * across} {-height * top}q5 {height * 0.15} 0 {height * 0.35}", dark(colour, 0.2), 2, stroke_opacity=0.5) for across, top in ((-0.5, 0.85), (0.1, 0.6), (0.5, 0.9), (-0.3, 0.4))]
    water = waterfall and [rect(x - 6, -height * 0.93, 13, height, fade("#e8f8f8", 0.9, 0.5), 5), line(f"M{x - 2} {-height * 0.9}V0M{x + 3} {-height * 0.8}V0", WHITE, 1, stroke_dasharray="22 14")]
    ledges = [foliage(x + half * across, -height * level, width * 0.24, width * 0.1, leaves, level) for across, level in ((-0.7, 0.6), (0.66, 0.42), (0.6, 0.76))]
    return landmark(path(shape, lit(colour, 0, 0.5)), clefts, water, ledges, foliage(x - 3, -height + 4, half * 0.95, width * 0.2, leaves), kind="falls" if waterfall else "cliff")


def volcano(x, width, height):
    lip = width * 0.07
    cone = f"M{x - width / 2} 10Q{x - lip * 2} {-height * 0.4} {x - lip} {-height}q{lip} 6 {2 * lip} 0Q{x + lip * 2} {-height * 0.4} {x + width / 2} 10Z"
    flows = [line(smooth([(x + side * lip * 0.4, 3 - height), (x + side * lip * 1.1, -height * 0.65), (x + side * lip * 0.9, -height * 0.45), (x + side * lip * 2.6, -height * 0.1)], False), colour, girth, stroke_opacity=0.8)
             for side in (-1, 0.7) for colour, girth in (("#f04c1c", 3.4), ("#ffc860", 1))]
    smoke = [halo(x + 11 * step, -height - 6 - 3.4 * step, 10 + 3 * step, "#584458", 0.6, 7 + step * 0.6) for step in range(6)]
    return landmark(smoke, halo(x, -height, 28, "#ff8a30", 0.8, 20), path(cone, lit("#6c4c64", 0, 0.6)), flows, kind="volcano")


layer("BackGrasslandTexture", 200, peaks([(60, 300, 112), (330, 380, 146), (590, 300, 120)], "#8488b8", "#c8bcc0", "#fbeee4"),
      Ridge(WIDTH, -40, 16, 1).hill(60, "#8ca494", "#a8b49c"), mist(-40, "#d0ccac", 0.5))

layer("BackDesertTexture", 170, [mesa(x, width, height, colour) for x, width, height, colour in ((90, 80, 84, "#c4908c"), (230, 44, 38, "#d0a090"), (380, 60, 46, "#d0a090"),
                                                                                          (520, 50, 58, "#c4908c"), (660, 90, 70, "#c4908c"), (735, 36, 32, "#d0a090"))],
      Ridge(WIDTH, -30, 14, 2, (2, 3)).hill(60, "#e0b488"), mist(-50, "#f4d4a4", 0.5))

layer("BackJungleTexture", 463, wrapped(WIDTH, [cliff(x, width, height, "#8cacac", "#80ac9c") for x, width, height in ((20, 110, 250), (330, 100, 290), (500, 120, 210))],
                                         cliff(170, 140, 368, "#6c9090", "#548c74"), cliff(420, 90, 330, "#6c9090", "#548c74"), cliff(630, 130, 310, "#6c9090", "#548c74")),
      mist(-170, "#bcd4c0", 0.85), Ridge(WIDTH, -40, 14, 3).scatter(26, lambda x, y, dice: foliage(x, y, 34, 22, "#70a088"), 3), Ridge(WIDTH, -34, 10, 3).hill(60, "#689880"))

layer("BackSnowTexture", 218, peaks([(190, 260, 130), (450, 240, 140), (700, 260, 124)], "#a8b4dc", "#d0d8f0", "#f4f0fc"),
      peaks([(50, 220, 150), (320, 250, 166), (580, 200, 132)], "#7c90c4", "#c4d0ec", WHITE), Ridge(WIDTH, -20, 8, 4).hill(60, "#ccd8f0"))

slopes = [(Ridge(WIDTH, level, 26, level), colour, size) for level, colour, size in ((-140, "#94a4b0", 30), (-96, "#74949a", 38), (-52, "#5c8078", 46))]
layer("BackForestTexture", 265, [[ridge.scatter(64, lambda x, y, dice: pine(x, y + 8, size * dice.uniform(0.7, 1.1), colour), size, 6), ridge.hill(60, colour, "#c0c8b4")] for ridge, colour, size in slopes])

glints = [line(f"M{row * 137 % 700 + 10} {-58 + row * 2.1:.1f}h{14 + row}M{row * 271 % 690 + 10} {-57 + row * 2.1:.1f}h{8 + row}", "#f8f0d8", 0.9, stroke_opacity=0.6) for row in range(28)]
layer("BackTribalTexture", 166, mountain(170, -58, 170, 40, "#7c94a4", "#a4c0c0", None), mountain(600, -58, 90, 16, "#7c94a4", None, None),
      rect(0, -60, WIDTH, 120, linear("#88b8c4", (0.2, "#3c8ca8"), (0.5, "#48b0b0"))), glints)

heights, fields = Ridge(WIDTH, -150, 50, 5, (1, 2, 3)), Ridge(WIDTH, -80, 28, 6)
layer("BackCityTexture", 420, wrapped(WIDTH, mountain(420, -60, 520, 250, "#a0a0c4", "#c4c0cc", None, 2)),
      heights.hill(60, "#9cacac", "#c4c4b4"), heights.scatter(20, lambda x, y, dice: cottage(x, y + 4, 15, "#dcd4c8", "#b08888", "#a0989c"), 5, 50),
      fields.hill(60, "#8ca484", "#b4b894"), fields.scatter(22, lambda x, y, dice: tree(x, y, 22, "#70907a"), 7, 40),
      fields.scatter(15, lambda x, y, dice: cottage(x, y + 4, 23, "#e4d8c0", "#b07468", "#94807c", "#ffd070"), 6, 44))

layer("BackVolcanoTexture", 179, wrapped(WIDTH, volcano(40, 240, 62), volcano(540, 280, 76), volcano(280, 360, 88), volcano(160, 150, 44), volcano(420, 170, 50), volcano(680, 160, 40)),
      Ridge(WIDTH, -22, 10, 7, (3, 7, 13)).hill(60, "#74485c"), mist(-44, "#e8703c", 0.45))
