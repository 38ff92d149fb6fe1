"""The expansion's map: an overview of five territories, and a closer chart of each."""

from kit import *

from game1._chart import *
from game1._ink import *

CONTINENT = [(50, 400), (70, 310), (56, 220), (110, 140), (210, 100), (330, 84), (440, 70), (560, 60), (670, 90), (716, 180), (690, 270), (720, 360), (660, 440),
             (550, 470), (430, 452), (320, 480), (210, 466), (110, 476)]

# Name, colour, signs, share of the overview, place of its label, and its own chart's coast and dizeros.
TERRITORIES = [
    ("Black Shores", "#7d7f88", ("crag", "reed", "hill"), [(20, 320), (150, 300), (260, 340), (300, 500), (20, 500)], (168, 392),
     [(60, 400), (110, 330), (90, 240), (170, 150), (300, 170), (360, 110), (520, 90), (680, 120), (720, 240), (660, 330), (560, 320), (500, 400), (380, 380), (300, 460), (150, 470)],
     [(170, 400), (200, 260), (340, 310), (430, 190), (540, 260), (630, 180)]),
    ("Umbria", MOSS, ("oak", "oak", "hill", "house"), [(20, 320), (20, 60), (250, 60), (300, 170), (380, 260), (260, 340), (150, 300)], (190, 214),
     [(50, 440), (40, 280), (80, 130), (220, 104), (400, 90), (600, 80), (716, 150), (724, 330), (680, 450), (500, 480), (360, 440), (200, 480)],
     [(120, 400), (130, 270), (200, 170), (280, 280), (300, 385), (420, 350), (400, 200), (520, 160), (560, 300), (640, 390)]),
    ("Wintervale", "#dfeaf0", ("peak", "fir", "fir"), [(250, 60), (540, 30), (520, 170), (470, 250), (380, 260), (300, 170)], (410, 150),
     [(70, 450), (44, 300), (100, 170), (230, 110), (330, 150), (420, 70), (600, 60), (710, 140), (690, 270), (724, 400), (610, 470), (470, 430), (300, 484)],
     [(130, 410), (120, 280), (220, 190), (250, 320), (340, 415), (370, 260), (460, 150), (600, 130), (620, 240), (500, 320), (630, 390)]),
    ("Dante Flats", "#e0b566", ("dune", "dune", "tomb", None), [(260, 340), (380, 260), (470, 250), (560, 320), (740, 340), (740, 500), (300, 500)], (450, 372),
     [(40, 380), (70, 250), (50, 150), (200, 110), (380, 120), (540, 84), (700, 120), (726, 280), (690, 420), (540, 480), (380, 460), (200, 484), (90, 460)],
     [(130, 190), (250, 180), (160, 300), (170, 410), (300, 390), (340, 270), (450, 190), (470, 390), (590, 400), (570, 280), (640, 170)]),
    ("Morvonia", "#a8707a", ("crag", "fir", "reed", "crag"), [(540, 30), (740, 30), (740, 340), (560, 320), (470, 250), (520, 170)], (610, 206),
     [(50, 450), (70, 320), (40, 200), (140, 116), (320, 104), (460, 60), (640, 64), (724, 160), (700, 300), (720, 420), (580, 484), (420, 450), (240, 486)],
     [(124, 420), (240, 410), (150, 300), (140, 190), (270, 180), (300, 300), (400, 380), (530, 410), (640, 350), (490, 270), (450, 150), (620, 150)]),
]

shore = coast(CONTINENT, 3)
with clip("NewMapMC") as chart:
    regions = [[path(corners, mix(PAPER, colour, 0.62)), mottle(0, 0, WIDTH, HEIGHT, colour, 5, name), line(through(corners) + "Z", MADDER, 1.2, stroke_dasharray="5 4")]
               for name, colour, _, corners, *_ in TERRITORIES]
    names = [(x + dx, y + dy, 26) for *_, (x, y), _, _ in TERRITORIES for dx in (-48, -16, 16, 48) for dy in (-8, 18)]
    signs = [countryside(corners, kinds, names + [(x, y, 26) for x, y in rough(CONTINENT, 0, 20)], 5, 1500, 17) for _, _, kinds, corners, *_ in TERRITORIES]
    chart.add(page(shallows(shore), land(shore, PAPER, regions, signs, line(shore, SEPIA, 9, stroke_opacity=0.15)),
                   [lettering(name, x, y, 23, INK, italic=True, rim=PAPER, rim_width=5) for name, _, _, _, (x, y), *_ in TERRITORIES],
                   waves((360, 508), (440, 490), (24, 130), (330, 40)), compass(694, 486, 34), serpent(520, 518),
                   card(24, 20, 230, 50), lettering("The Five Lands", 139, 54, 25, MADDER), colour=SEA), box=(WIDTH, HEIGHT))

    for index, (_, _, _, corners, (x, y), *_) in enumerate(TERRITORIES):
        with chart.clip(f"tx{index}", x, y + 22, mouse=False) as label:
            label.add(card(-44, -13, 88, 27, False))
            label.text("score_txt", "", -44, -12, 88, size=15, bold=True, align="center")
            label.add(award(0, 0, 12, GOLD), "medal_mc", 56, -3)
        chart.add(clipped(shore, path(corners, BLACK)), f"t{index}", resolution=1)

    first = 1
    for index, (name, colour, kinds, _, _, outline, stops) in enumerate(TERRITORIES):
        with chart.clip(f"a{index}") as area:
            edge = coast(outline, index)
            area.add(page(shallows(edge), land(edge, colour, [road(*leg) for leg in zip(stops, stops[1:])]), countryside(outline, kinds, way(stops), index, 700, 21),
                          waves((330, 40), (380, 508), (560, 512)), compass(700, 492, 30), card(24, 20, 230, 50), lettering(name, 139, 54, 25, MADDER),
                          colour=mix(SEA, colour, 0.15), seed=index), box=(WIDTH, HEIGHT))
            for number, (x, y) in enumerate(stops):
                dizero_button(area, f"c{number}", x, y, first + number, scale=1.2)
            first += len(stops)

    chart.add([card(160, 498, 130, 32, False), medal(180, 514, 11)])
    chart.text("medals_txt", "", 194, 500, 92, size=17, bold=True, align="center")
    chart.button("back_btn", tag_looks(120, 32, "Back"), 86, 514)

    with chart.clip("popUp_mc", 380, 200) as notice:
        notice.add([card(-150, 0, 300, 118), flourish(0, 60, 220), [medal(-8 + 50 * column, 88, 10, metal) for column, metal in enumerate(METALS.values())]])
        notice.text("name_txt", "", -144, 7, 288, size=19, bold=True, align="center", color=MADDER)
        notice.text("creator_txt", "", -144, 31, 288, size=15, italic=True, align="center")
        notice.clip("medals_mc", -118, 82).states([award(0, 0, 15, metal) for metal in (None, *METALS.values())])
        notice.text("shots_txt", "", -98, 75, 76, size=16, bold=True)
        for column, name in enumerate(METALS):
            notice.text(f"{name}_txt", "", 4 + 50 * column, 75, 24, size=17, bold=True)
