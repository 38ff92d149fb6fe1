"""The base edition's map. Its frame n shows the road as far as the nth dizero."""

from kit import *

from game1._chart import *
from game1._ink import *

ISLAND = [(44, 420), (60, 330), (36, 250), (70, 170), (130, 116), (230, 104), (300, 128), (380, 100), (500, 90), (590, 56), (690, 70), (726, 150), (700, 240),
          (728, 320), (690, 410), (610, 440), (540, 476), (440, 456), (350, 490), (250, 468), (190, 490), (90, 480)]
STOPS = [(104, 432), (180, 440), (256, 412), (340, 440), (420, 404), (506, 424), (586, 388), (664, 344), (620, 286), (540, 316), (462, 296), (384, 330),
         (300, 304), (214, 336), (124, 316), (96, 238), (156, 176), (232, 214), (312, 186), (396, 216), (470, 160), (552, 206), (644, 186), (640, 112)]

shore = coast(ISLAND)
with clip("KPS1_MapMC", len(STOPS) + 1) as chart:
    chart.add(page(shallows(shore), land(shore, "#b3b06a", [road(*leg, FADED, 1) for leg in zip(STOPS, STOPS[1:])]),
                   countryside(ISLAND, ("oak", "hill", "fir", "peak", "oak", "house"), way(STOPS), 4, 2500, 16),
                   waves((380, 44), (470, 52), (300, 510), (420, 505), (28, 120)), compass(690, 482), serpent(560, 520), colour=SEA), box=(WIDTH, HEIGHT))
    for index, leg in enumerate(zip(STOPS, STOPS[1:])):
        chart.add(road(*leg), frames=(index + 2, len(STOPS) + 1))
    for index, (x, y) in enumerate(STOPS):
        chart.add(halo(x, y, 42, GOLD), frames=index + 1)
    for index, (x, y) in enumerate(STOPS):
        marker = dizero_button(chart, f"c{index}", x, y, index + 1, alpha=0.5 if index else 1)
        if index:
            marker.layer.key(index + 1, "hold", alpha=1)
    chart.add(card(24, 20, 250, 70))
    chart.text("level_txt", "Main Map", 28, 26, 242, size=24, bold=True, align="center", color=MADDER)
    chart.text("score_txt", "Choose a Dizero", 28, 56, 242, size=17, italic=True, align="center")
    chart.button("mainMenu_btn", tag_looks(140, 32, "Main Menu"), 96, 515)
    chart.stop(1)
