"""The map's own controls, and the pictures that stand in for a missing thumbnail."""

from kit import *
from kit.people import CAST
from kit.scenery import Ridge, castle, cloud, pine, sky

from ..level.scenery._landmarks import dark_fortress, ship
from ..level.scenery._wilds import giant_tree, volcano
from ._land import ripple

BAR = 894, 45
CREAM = "#fff8e0"

picture("HudBase", [planks(0, 0, *BAR, mix(DARK_WOOD, WOOD, 0.3), board=15, nails=False), rect(0, 0, *BAR, fade(SHADE, 0, 0.4)),
                    rect(0, 0, BAR[0], 5, lit(GOLD, 90)), line(f"M0 0.6H{BAR[0]}M0 5H{BAR[0]}", INK, 1.2),
                    [rivet(x, 2.8, 1.3, GOLD) for x in range(18, BAR[0], 36)]], BAR)

HAMMER = group(inked_line("M0 -4V10", light(WOOD), 2.6), rect(-7, -10, 14, 7, lit(STEEL), 1.4, ink=True), rotate=35)
text_button("WorkshopBtn", "Workshop", 132, 32, colour=BLUE, icon=HAMMER, centred=False)
text_button("PlayBtn", "Play", 140, 42, icon=symbol("play"), centred=False)


def pan_arrow(colour):
    shape = "M-62 -13H-38V-29L-7 0L-38 29V13H-62Z"
    return [group(path(shape, SHADE, fill_opacity=0.3), y=4), bevelled(shape, path(shape, lit(colour, 80)), ink=1.8, depth=2.4), rivet(-55, 0, 2, GOLD)]


with clip("MapPanBtn") as c:
    c.hit(-66, -34, 66, 68)
    c.states([pan_arrow(GOLD), [halo(-34, 0, 33, WHITE, 0.9), pan_arrow(light(GOLD, 0.45))]])

with clip("MoreLevelsBoat", 40) as c:
    c.add([ship(0, 30, 100), group(CAST["king"].figure("happy", right_arm=110), x=-44, y=6, scale=0.6, flip=True)], rotation=-3).key(
        20, "sineInOut", rotation=3).key(40, "sineInOut", rotation=-3)
    c.add([ripple(x, 31, 40, opacity=0.95) for x in (-76, -38, 0, 38)])


def stand_in(name, skies, ground, *sights):
    picture(name, [sky(864, 576, *skies), cloud(170, 150, 220), sights, Ridge(864, 490, 16, name).hill(576, ground), logo("?", 720, 220, 190)],
            (864, 576), resolution=0.5)


stand_in("DLC_LEVEL_UNKNOWN", (SKY, "#eef0d4"), GRASS, castle(400, 500, 380))
stand_in("DLC_LEVEL_FOREST", ("#7fc0c8", "#e4f0c0"), GREEN, castle(420, 500, 300), giant_tree(130, 510, 360), pine(730, 510, 260))
stand_in("DLC_LEVEL_VOLCANO", ("#5c3858", "#f0a060"), "#54424a", volcano(250, 500, 300), dark_fortress(540, 505, 280))
