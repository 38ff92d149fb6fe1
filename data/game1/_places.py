"""The eleven places where battles are fought. Each gives its light, its landscape and its ground. What is marked a
landmark is drawn on the pages that show a place once, and left out of its battle strip, which repeats."""

from kit import *
from kit.scenery import Ridge, dead_tree, landmark, palm, wrapped

from ._ink import *
from ._landscape import PERIOD, Light

SNOW = "#f3f4ef"
SAND = "#dcbd82"
FIR = "#4f7058"


def _ridge(level, height, seed, waves=(1, 2, 3, 5)):
    return Ridge(PERIOD, level, height, seed, waves)


def downs():
    day = Light("#e1d5bd", "#efe5cb")
    far, middle, near = _ridge(290, 46, 3), _ridge(346, 30, 8), _ridge(398, 14, 5)
    x, y = 590, middle.y(590) + 5
    sail = day.wash(box_points(6, 0, 42, 10), PAPER, 0.35, day.line("M6 5H48M16 0v10M27 0v10M38 0v10", 0.35, 0.5)) + day.line("M0 0H48", 0.3, 1.3)
    mill = landmark([day.wash([(x - 18, y), (x - 10, y - 58), (x + 10, y - 58), (x + 18, y)], "#d8c8a4", 0.35, day.shade(box_points(x + 4, y - 60, 20, 60), 0.35)),
            day.wash(f"M{x - 13} {y - 57}q13 -26 26 0z", "#96603f", 0.35), day.window(x - 5, y - 15, 8, 14, 0.35),
            [group(sail, x=x - 2, y=y - 60, rotate=turn + 24) for turn in range(0, 360, 90)]])
    ricks = [group(day.wash("M-13 0Q-14 -20 0 -25Q14 -20 13 0Z", OCHRE, 0.25, day.shade(box_points(3, -26, 12, 26), 0.25)), x=at, y=near.y(at) + 12, scale=size)
             for at, size in ((395, 1), (425, 0.75), (700, 0.85))]
    return day, [day.birds(420, 190), day.hills(far, "#8e9c88", 0.62, 1), far.scatter(9, lambda x, y, d: day.oak(x, y, d.uniform(16, 26), MOSS, 0.6), 2, 20),
                 day.hills(middle, "#a9a562", 0.42, 2), mill, landmark(day.house(520, middle.y(520) + 14, 0.7, 0.35)),
                 day.hills(near, "#93a05c", 0.28, 3), ricks, day.oak(62, near.y(62) + 12, 104, MOSS, 0.25), day.oak(116, near.y(116) + 14, 66, "#9aa055", 0.25)], day.ground("#8c9b55", "#8a6c4a")


def shore():
    day = Light("#c1cfd5", "#e9e4d2")
    cliff = rough([(470, 400), (492, 330), (500, 276), (560, 262), (650, 270), (690, 300), (738, 400)], 3, 14)
    clefts = day.line("M520 280l-6 60M556 274l4 84M600 280l-5 50M640 282l10 80", 0.35)
    bands = [rect(560, top, 40, 13, day.tone(MADDER, 0.35)) for top in (200, 228)]
    lighthouse = landmark([day.wash([(566, 266), (571, 186), (589, 186), (594, 266)], PAPER, 0.3, bands, day.shade(box_points(583, 180, 14, 90), 0.3)),
                  day.wash(box_points(573, 173, 14, 13), "#f3d98a", 0.2), day.wash([(568, 173), (580, 160), (592, 173)], "#4b4a52", 0.3), day.line("M566 186h28", 0.3, 1.8)])
    stacks = [day.wash(rough([(x - width, 392), (x - width * 0.5, 392 - height), (x + width * 0.3, 386 - height), (x + width, 392)], 2, 9), "#4b4a52", 0.4,
                       day.shade(box_points(x, 280, 40, 120), 0.4)) for x, width, height in ((430, 15, 62), (398, 9, 26), (84, 20, 34))]
    return day, [day.birds(660, 170, 7), wrapped(PERIOD, day.peak(250, 322, 260, 44, "#6f8090", 0.65)), day.water(320, "#4f7f8c", 0.35), landmark(day.ship(170, 350, 0.75, 0.35)),
                 landmark(day.ship(345, 328, 0.32, 0.55)), stacks,
                 landmark(day.wash(cliff, "#55535a", 0.42, clefts, day.shade([(610, 250), (760, 250), (760, 410), (640, 410)], 0.4), path("M480 250H720V296Q600 268 480 286Z", day.tone(MOSS, 0.35)))),
                 lighthouse, day.hills(_ridge(382, 24, 17, (1, 3, 5)), "#5f5d64", 0.36, 25), day.hills(_ridge(404, 10, 4), "#77726c", 0.25, 4)], day.ground("#69655f", "#6e6256", False)


def forest():
    day = Light("#c1cfd5", "#e3e6d2")
    far, middle, near = _ridge(268, 44, 11), _ridge(340, 24, 14), _ridge(402, 12, 6)
    arches = "".join(f"M{x} 372V296a15 15 0 0 1 30 0V372Z" for x in range(392, 600, 44))
    courses = "".join(f"M378 {y}h250" for y in range(270, 372, 9))
    aqueduct = clipped(path("M378 372V262H588l6 12l10 -3l4 20l8 6V372Z" + arches, INK, clip_rule="evenodd"),
                       rect(370, 250, 260, 130, day.tone("#c4b598", 0.3)), line(courses, day.pen(0.55), 0.5), day.shade(box_points(370, 262, 260, 9), 0.3),
                       day.line("M378 372V262H588l6 12l10 -3l4 20l8 6V372" + arches, 0.3, 1.8))
    return day, [day.hills(far, "#6d8c80", 0.62, 5), far.scatter(54, lambda x, y, d: day.fir(x, y, d.uniform(24, 40), FIR, 0.6), 1, 34), day.hills(middle, "#718f58", 0.45, 6),
                 landmark(aqueduct), [day.oak(x, 378, size, MOSS, 0.38) for x, size in ((368, 62), (628, 74), (500, 34))],
                 [day.fir(x, middle.y(x) + 30, size, FIR, 0.38) for x, size in ((190, 84), (226, 64), (270, 92), (700, 80))], day.hills(near, "#6f8c4c", 0.28, 7),
                 day.fir(52, 414, 190, FIR, 0.27), day.fir(108, 416, 132, "#5d7c50", 0.24)], day.ground("#6f8c48", "#6f573c")


def moor():
    dusk = Light("#c19b99", "#ecc9a4")
    middle, near = _ridge(352, 26, 21), _ridge(402, 12, 23)

    def menhir(x, y, width, height):
        return dusk.wash(rough(box_points(x, y - height, width, height), 1.4, 9), "#857a80", 0.28, dusk.shade(box_points(x + width * 0.6, y - height - 2, width, height + 4), 0.3))

    y = middle.y(560) + 18
    henge = [[menhir(x, y, 13, 46) for x in (510, 540, 586, 614)], menhir(504, y - 46, 55, 10), menhir(581, y - 46, 52, 10), menhir(476, y, 12, 28), menhir(650, y + 2, 34, 10)]
    stones = middle.scatter(7, lambda x, y, d: menhir(x, y + d.uniform(8, 16), d.uniform(6, 10), d.uniform(12, 26)), 24, 6)
    heather = near.scatter(46, lambda x, y, d: path(smooth(blob_points(x, y, d.uniform(6, 13), 4, x)), dusk.tone("#85527a", 0.3), fill_opacity=0.7), 2, 18)
    return dusk, [wrapped(PERIOD, [dusk.peak(x, 380, width, height, "#6b5878", far) for x, width, height, far in ((420, 330, 170, 0.62), (700, 300, 140, 0.58), (200, 380, 200, 0.48))]),
                  dusk.birds(380, 150, 8), dusk.hills(middle, "#80646a", 0.4, 8), landmark(henge), stones, dusk.hills(near, "#766250", 0.26, 9), heather,
                  dead_tree(84, 412, 160, dusk.pen(0.15), 4), dead_tree(392, 404, 70, dusk.pen(0.25), 9)], dusk.ground("#7f7548", "#6a4e44")


def village_by_night():
    night = Light("#071a29", "#2a4660", True)
    far, middle, near = _ridge(296, 40, 31), _ridge(356, 22, 33), _ridge(404, 10, 36)
    homes = middle.scatter(7, lambda x, y, d: night.house(x, y + 6, d.uniform(0.7, 1), 0.25), 37, 16)
    return night, [night.hills(far, "#40586c", 0.55, 10), landmark([night.turret(x, far.y(200) + 12, 15, height, 0.45) for x, height in ((182, 40), (218, 34), (200, 60))]),
                   night.hills(middle, "#4a6650", 0.35, 11), landmark(night.turret(528, middle.y(528) + 10, 24, 78, 0.25, roof="#55607a")), homes, night.hills(near, "#4f6c48", 0.18, 12),
                   night.oak(70, 414, 120, MOSS, 0.12), night.oak(338, 408, 60, MOSS, 0.15),
                   near.scatter(16, lambda x, y, d: halo(x, y - d.uniform(4, 40), 4, "#e8f08a"), 3)], night.ground("#7b9458", "#6a5644")


def dunes():
    day = Light("#c1cfd8", "#f3e3bd")

    def pyramid(x, size, far):
        courses = day.line("".join(f"M{x - size} {y}h{2 * size}" for y in range(356, 356 - size, -9)), far + 0.2, 0.5)
        return day.wash([(x - size, 360), (x, 360 - size * 1.05), (x + size, 360)], "#d0a868", far, courses, day.shade([(x, 360 - size * 1.05), (x + size, 360), (x + size * 0.25, 360)], far))

    obelisk = day.wash([(330, 392), (333, 306), (339, 296), (345, 306), (348, 392)], "#c08f68", 0.3, day.line("M338 316v8m-2 6h5m-3 6v10m-2 6h5m-2 6v9", 0.3), day.shade(box_points(342, 290, 9, 104), 0.3))
    # Water and palms strewn along the strip in small clumps, none of them like another.
    pools = [day.wash(f"M{x} {y}q{width * 0.4} {-width * 0.12} {width} -1q{-width * 0.48} {width * 0.11} {-width} 1z", "#6fa5a8", far)
             for x, y, width, far in ((14, 414, 74, 0.2), (292, 408, 40, 0.3), (520, 415, 58, 0.2))]
    palms = [palm(x, y, size, day.tone("#66864a", far), day.tone("#8d6b45", far), lean)
             for x, y, size, lean, far in ((30, 413, 104, 14, 0.2), (70, 415, 64, -20, 0.2), (196, 404, 54, 18, 0.32), (300, 407, 76, -12, 0.3),
                                           (536, 414, 92, 16, 0.2), (584, 416, 60, -8, 0.2), (700, 405, 48, -16, 0.32))]
    return day, [landmark(pyramid(668, 72, 0.55), pyramid(430, 52, 0.58), pyramid(550, 128, 0.4)), day.hills(_ridge(346, 22, 41, (2, 3, 5)), SAND, 0.4, 13), landmark(obelisk),
                 day.hills(_ridge(392, 22, 44, (2, 3)), "#d6ae6c", 0.22, 14), wrapped(PERIOD, pools, palms)], day.ground("#d9b877", "#a67f50", False)


def mesas():
    day = Light("#c1cfd8", "#f0d9b8")

    def butte(x, width, height, far):
        top, half = 380 - height, width / 2
        shape = rough([(x - half - 50, 380), (x - half - 6, top + height * 0.55), (x - half, top), (x + half, top), (x + half + 8, top + height * 0.55), (x + half + 56, 380)], 2.2, 12)
        beds = [rect(x - width - 60, level, 2 * width + 120, 7, day.tone("#e0b083", far)) for level in range(int(top) + 16, 380, 27)]
        return landmark(day.wash(shape, "#b56a48", far, beds, day.shade([(x + half * 0.4, top - 4), (x + width + 70, top), (x + width + 70, 384), (x + half * 0.8, 384)], far)),
                        kind="butte")

    def cactus(x, y, size):
        shape = "M-5 0V-24H-12Q-19 -24 -19 -32V-46a4 4 0 0 1 8 0V-33H-5V-62a5 5 0 0 1 10 0V-41H10V-52a4 4 0 0 1 8 0V-40Q18 -32 11 -32H5V0Z"
        return group(day.wash(shape, "#6f8c58", 0.22, day.line("M-1.5 -62V0M2 -62V0", 0.35, 0.5)), x=x, y=y, scale=size)

    ribs = [inked_line(f"M{x} 414q-6 {-rise} 9 {-rise * 1.5}", day.tone(PAPER, 0.1), 2, 0.5) for x, rise in ((430, 10), (440, 15), (451, 17), (462, 14), (472, 9))]
    # Six buttes of their own sizes, two of them low and far, so that the strip is a country of buttes, not one twice.
    return day, [day.birds(330, 150, 3), butte(40, 36, 52, 0.66), butte(720, 44, 64, 0.64), butte(380, 90, 92, 0.62), butte(190, 130, 140, 0.45), butte(660, 22, 150, 0.42),
                 butte(560, 84, 186, 0.38),
                 day.hills(_ridge(372, 10, 51), "#cf9d6c", 0.38, 15), day.hills(_ridge(404, 8, 53), "#c48d5c", 0.22, 16), ribs,
                 cactus(70, 416, 1.5), cactus(352, 392, 0.6), cactus(706, 412, 0.95)], day.ground("#c9955f", "#96603f", False)


def desert_by_night():
    night = Light("#242833", "#57506a", True)

    def domed(x, width, height):
        top, half = 366 - height, width / 2
        return [night.wash(f"M{x - half} {top}C{x - half * 1.7} {top - half * 1.3} {x - 2} {top - half * 1.6} {x} {top - half * 2.3}C{x + 2} {top - half * 1.6} {x + half * 1.7} {top - half * 1.3} {x + half} {top}Z", GOLD, 0.3),
                night.wash(box_points(x - half, top, width, height), "#d8c8a8", 0.35, night.shade(box_points(x + half * 0.3, top, width, height), 0.35)), night.window(x - 3, top + 9, 4, 8, 0.3)]

    def tent(x, y, size, far):
        return landmark(group(night.wash("M-34 0L-26 -20Q-8 -24 0 -40Q8 -24 26 -20L34 0Z", PAPER, far, [rect(left, -42, 7, 44, night.tone(MADDER, far)) for left in (-26, -12, 5, 19)]),
                     path("M-7 0L0 -22L7 0Z", "#f0bd5e", fill_opacity=1 - far), x=x, y=y, scale=size), kind="tent")

    def fire(x, y, size):
        return [halo(x, y - size * 0.5, size * 2.2, ORANGE, 0.5), flame(x, y, size)]

    # Camps strewn along the dunes, near and far, each with its own fire, and palms between them.
    camps = wrapped(PERIOD, [tent(x, y, size, far) for x, y, size, far in ((560, 388, 0.42, 0.4), (236, 394, 0.5, 0.3), (690, 396, 0.56, 0.28), (60, 410, 1.05, 0.1),
                                                                            (172, 412, 0.7, 0.1), (452, 411, 0.9, 0.1), (610, 414, 0.62, 0.1))],
                    [fire(x, y, size) for x, y, size in ((590, 389, 7), (266, 396, 8), (118, 412, 19), (508, 413, 16))],
                    [palm(x, y, size, night.tone(MOSS, far), night.tone(TIMBER, far)) for x, y, size, far in ((352, 408, 104, 0.1), (400, 392, 56, 0.3), (734, 411, 78, 0.1), (24, 392, 50, 0.32))])
    return night, [night.hills(_ridge(326, 30, 61, (2, 3)), SAND, 0.6, 17), landmark([domed(*dome) for dome in ((452, 11, 104), (650, 11, 116), (500, 36, 48), (606, 32, 54), (552, 56, 66))],
                            night.wash("M426 372V344" + "h6v4h6v-4" * 21 + "V372Z", "#c0ac88", 0.3)), night.hills(_ridge(378, 16, 63, (2, 3)), SAND, 0.3, 18),
                   night.hills(_ridge(406, 8, 65), SAND, 0.14, 19), camps], night.ground(SAND, "#94744e", False)


def alps():
    day = Light("#6491ca", "#dfe8ee")
    middle, near = _ridge(358, 24, 71), _ridge(402, 12, 73)
    return day, [wrapped(PERIOD, [day.peak(x, 390, width, height, "#667a9c", far, SNOW) for x, width, height, far in
                                  ((50, 300, 190, 0.55), (400, 320, 200, 0.55), (590, 400, 280, 0.34), (230, 340, 236, 0.4))]),
                 day.hills(middle, SNOW, 0.3, 20), middle.scatter(22, lambda x, y, d: day.fir(x, y, d.uniform(26, 44), FIR, 0.4, SNOW), 4, 16),
                 landmark(day.house(440, middle.y(440) + 24, 0.9, 0.25, SNOW, TIMBER)), day.hills(near, SNOW, 0.1, 21),
                 [day.fir(x, 416, size, FIR, 0.2, SNOW) for x, size in ((56, 150), (104, 96), (690, 110))]], day.ground(SNOW, "#77736f", False)


def fjord():
    day = Light("#6491ca", "#e2eef0")

    def berg(x, y, width, height, far):
        shape = rough([(x - width, y), (x - width * 0.7, y - height * 0.6), (x - width * 0.25, y - height * 0.7), (x, y - height), (x + width * 0.5, y - height * 0.75), (x + width, y)], 2, 16)
        return landmark(path([(x - width, y), (x, y + height * 0.25), (x + width, y)], WHITE, fill_opacity=0.25),
                day.wash(shape, "#d9f0f4", far, path([(x, y - height), (x + width, y - height), (x + width, y), (x + width * 0.15, y)], "#5f9fc4", fill_opacity=0.4),
                         day.line(f"M{x} {y - height}l{width * 0.15} {height}M{x - width * 0.25} {y - height * 0.7}l-6 {height * 0.5}", far + 0.1)), kind="iceberg")

    glacier = _ridge(272, 22, 81, (2, 5, 11, 23))
    crevasses = day.line("".join(f"M{x} {glacier.y(x) + 4:.0f}l-3 18l4 {14 + x % 19}" for x in range(9, PERIOD, 17)), 0.6, 0.6)
    return day, [day.wash(glacier.outline(340), "#c6e4ee", 0.45, crevasses), day.water(326, "#35688f", 0.25), berg(330, 344, 34, 30, 0.35), berg(590, 372, 96, 150, 0.2), berg(694, 386, 40, 46, 0.15),
                 berg(60, 352, 22, 18, 0.3), berg(470, 348, 18, 12, 0.32), berg(175, 364, 62, 92, 0.26),
                 landmark(day.ship(170, 380, 1.15, 0.2)), berg(430, 388, 26, 16, 0.15), day.hills(_ridge(406, 8, 83), SNOW, 0.1, 22)], day.ground("#e6f1f2", "#6d8496", False)


def northern_night():
    night = Light("#151c24", "#2b4a54", True)
    far, near = _ridge(340, 30, 91), _ridge(400, 14, 93)
    curtain = _ridge(215, 44, 95, (1, 2, 4))
    aurora = [rect(x, curtain.y(x) - rise, 2, rise, linear((0, "#9a6fd0", 0), (0.7, "#63e0a8", 0.26), (0.93, "#9af5c4", 0.42), (1, "#63e0a8", 0)))
              for x in range(0, PERIOD, 2) for rise in [50 + x // 4 * 37 % 23]]
    return night, [aurora, wrapped(PERIOD, night.peak(300, 370, 340, 130, "#56688a", 0.45, SNOW), night.peak(620, 370, 280, 100, "#56688a", 0.5, SNOW)), night.hills(far, SNOW, 0.4, 23),
                   far.scatter(26, lambda x, y, d: night.fir(x, y, d.uniform(28, 50), FIR, 0.3, SNOW), 6, 24), night.hills(near, SNOW, 0.12, 24),
                   landmark(night.house(560, near.y(560) + 12, 1.2, 0.08, SNOW, TIMBER)), [night.fir(x, 416, size, FIR, 0.08, SNOW) for x, size in ((64, 160), (630, 110), (120, 90))]], night.ground(WHITE, "#66646a", False)


PLACES = [downs, shore, forest, moor, village_by_night, dunes, mesas, desert_by_night, alps, fjord, northern_night]
#: The base edition has only the first so many.
BASE_PLACES = 5
