"""The parts that are built or that just stand there: houses, tents, bridges, signs and hills."""

from kit import *
from kit.scenery import boulder, bush, cottage, flower, palm, pine, tree, tuft

from ..level.scenery._landmarks import TIMBER, arched, chalet, fence, stilt_hut
from ..level.scenery._wilds import reeds, shaded, sidelit, toadstool
from ._land import peak, ripple
from ._parts import cycle, grounded, part, rising, swing

SNOW = "#f4f9fd"


def igloo(x, y, size):
    dome = "M-20 0A20 19 0 0 1 20 0Q0 5 -20 0Z"
    joints = line("M-19 -6Q0 -1 19 -6M-15 -12Q0 -8 15 -12M-10 1V-4M2 2V-3M13 1V-4M-5 -4V-10M8 -4V-10M1 -10V-18", "#9cb8d4", 0.7)
    return group(grounded(36), shaded(dome, SNOW, joints, shade_from=6), path(dome, stroke="#8ca8c8", stroke_width=0.8),
                 arched(-8, 3, 15, 13, "#c9dcee"), arched(-8, 3, 9, 10, "#44507c"), x=x, y=y, scale=size / 40)


def pavilion(cloth, stripe):
    shape = "M-22 0L-19 -14Q-6 -19 0 -30Q6 -19 19 -14L22 0Q0 4 -22 0Z"
    stripes = [path([(0, -30), (x, 4), (x + 6, 4)], stripe) for x in range(-39, 36, 13)]
    return [grounded(42), line("M0 -28V-38M-19 -14L-28 1M19 -14L28 1", TIMBER, 0.9), path("M0 -38l8 2.4l-8 2.4Z", stripe),
            path(shape, cloth), clipped(shape, stripes, rect(4, -30, 20, 36, SHADE, fill_opacity=0.16)), path("M-6 2L0 -14L6 2Z", "#4a3438")]


def hide_tent(hide):
    return [grounded(34), line("M-4 -35L3 -22M4 -35L-3 -22", TIMBER, 1.4),
            shaded("M-17 0L0 -29L17 0Q0 4 -17 0Z", hide, line("M-14 -8l4 -4l4 4l4 -4l4 4l4 -4l4 4l4 -4", PARCHMENT, 1.3), shade_from=7),
            path("M-5 2L0 -11L5 2Z", "#3a2a30")]


def signpost(wood, *extra):
    return [grounded(14), rect(-1.4, -26, 2.8, 26, sidelit(wood)),
            [group(path("M-9 -3H8L12 0L8 3H-9Z", light(wood, 0.3), stroke=dark(wood, 0.4), stroke_width=0.6), line("M-6 0H6", dark(wood, 0.5), 0.9, stroke_dasharray="3 2"),
                   y=y, rotate=turn, flip=turn > 0) for y, turn in ((-21, -8), (-13, 6))], extra]


part("AlpineHill", grounded(70), peak("#8f9ca4")(0, 0, 44), pine(-26, 3, 24), pine(24, 4, 20), pine(33, 2, 16))
part("AlpineHouse1", grounded(44), chalet(0, 0, 34))
part("AlpineHouse2", grounded(54), pine(22, -2, 34), chalet(-4, 0, 30, roof="#b8503c"))
part("AlpineHouse3", grounded(56), chalet(14, -4, 22, roof="#6c7c94"), chalet(-10, 2, 27, roof="#8c6444"))
part("IglooCamp1", igloo(0, 0, 44))
part("IglooCamp2", igloo(16, -6, 30), igloo(-12, 2, 38))
part("IglooCamp3", igloo(-18, -6, 28), igloo(20, -3, 26), igloo(0, 6, 32), line("M-34 8H-20q3 0 3 -3M-31 8v-3H-21v3", TIMBER, 1.2))
part("BogHut1", ripple(0, 1, 40), stilt_hut(0, 0, 46))
part("BogHut2", ripple(0, 1, 40), stilt_hut(0, 0, 40, flip=True, roof="#7c8c4c"), reeds(22, 3, 18))
part("BogHut3", ripple(0, 1, 50), stilt_hut(13, -3, 30, roof="#8c6c54"), stilt_hut(-11, 1, 38, flip=True, wall="#74685c"))
part("DesertTent1", pavilion("#fbf0d8", RED))
part("DesertTent2", pavilion("#f0dcb4", "#3c88a8"))
part("VolcanoTent1", hide_tent("#b8583c"))
part("VolcanoTent2", group(hide_tent("#7c6c8c"), x=16, y=-5, scale=0.75), group(hide_tent("#c49460"), x=-6))
part("ForestHouse1", grounded(44), cottage(0, 0, 38, "#b08858", "#5c8444", window="#ffe08a"), bush(-20, 2, 14))
part("ForestHouse2", grounded(40), toadstool(0, 0, 46), rect(-9, -24, 18, 24, sidelit("#f4e8d0"), 4), arched(-2, 0, 8, 13, TIMBER),
     circle(4, -18, 2.4, "#ffd45c"), toadstool(19, 2, 12))
part("GrasslandHouse", grounded(52), tree(-24, -4, 36), cottage(0, 0, 38, roof="#d4ac54"), fence(12, 9, 8))
part("SeasideHouse1", grounded(44), cottage(0, 0, 38, "#fbf4e2", "#3f7cc0"), palm(-24, 2, 38, lean=-10))
part("SeasideHouse2", grounded(40), stilt_hut(0, 0, 42, wall="#e8f0f0", roof="#d4573f"))
part("SeasideHill", grounded(70), shaded("M-40 0L-33 -22L22 -28L38 0Q0 6 -40 0Z", "#eee6d4", line("M-22 -20L-25 0M-6 -22L-5 2M10 -22L15 0", "#c8bca8", 1.2)),
     path("M-35 -20Q-12 -40 24 -29Q26 -22 16 -22Q4 -17 -8 -21Q-22 -15 -35 -20Z", lit("#84bc54")), palm(2, -27, 26))
part("GrasslandSignPost", signpost(WOOD, flower(6, 2, 8), tuft(-4, 2, 6)))
part("ForestSignPost", signpost(DARK_WOOD, toadstool(6, 2, 8), toadstool(-5, 2, 6)))
part("SnowCave", grounded(70), shaded("M-38 0L-28 -26L-6 -40L20 -32L38 0Z", "#94a4c0", path("M-34 -20L-20 -24L-10 -19L2 -27L16 -21L30 -24L20 -44H-26Z", SNOW)),
     arched(-2, 0, 26, 20, "#2c3050"), [path([(x - 2, -19 + abs(x + 2) / 2.4), (x, -10 + abs(x + 2) / 3), (x + 2, -19 + abs(x + 2) / 2.4)], ICE) for x in (-9, -3, 4)])
part("Bridge1", path("M-26 2Q0 -14 26 2V-5Q0 -21 -26 -5Z", lit(WOOD)), line("M-26 -1.5Q0 -17.5 26 -1.5", DARK_WOOD, 7, stroke_dasharray="0.7 4", stroke_linecap="butt"),
     line("M-25 -7Q0 -23 25 -7M-25 3V-8M25 3V-8M-9 -5V-14M9 -5V-14", DARK_WOOD, 1.6))
ARCH = "M-30 2V-10Q0 -24 30 -10V2H15A15 12 0 0 0 -15 2Z"
part("Bridge2", clipped(ARCH, masonry(-30, -24, 60, 26, course=4.5, length=8)), line("M-30 -10Q0 -24 30 -10", light(STONE), 3), boulder(-30, 3, 9))

drift = part("SnowDrift", shaded("M-34 0Q-14 -4 -2 -16Q8 -20 14 -13Q6 -13 12 -7Q20 -2 34 0Q0 6 -34 0Z", WHITE, shade_from=5), frames=90)
rising(drift, [circle(x, y, 1.1, "#b4cce8") for x, y in ((0, 0), (6, -3), (-5, 3), (10, 3))], 8, -16, 6, drift=30)

rising(part("HouseSmoke", frames=150), puff(0, 0, 4.5), 0, 0, 26, 4, 10)

SAIL = rect(0, -27, 7, 21, "#faf3df") + line("M0 0V-28M0 -13H7M0 -20H7M0 -27H7V-6H0", TIMBER, 0.7)
mill = part("GrasslandWindmill", grounded(32), path("M-13 0L-8 -38H8L13 0Z", sidelit("#f0e2c2")), path("M-10 -37Q0 -58 10 -37Z", sidelit(ROOF)),
            arched(0, 0, 7, 11, TIMBER), frames=80)
cycle(mill, [[group(SAIL, rotate=turn) for turn in range(0, 360, 90)], circle(0, 0, 2, TIMBER)], lambda t: dict(y=-39, rotation=20 + 89 * t))

flag = part("Flag1", grounded(10), line("M0 0V-34", TIMBER, 1.6), circle(0, -35, 1.7, GOLD))
flag.flipbook([path(f"M1 -33Q7 {-33 + 3 * swing(step / 6)} 11 -31T22 {-28 - 2 * swing(step / 6)}Q15 {-26 - 2 * swing(step / 6)} 11 -25T1 -23Z", lit(BLUE))
               for step in range(6)], hold=6)

fire = part("Fire", halo(0, -4, 22, ORANGE, 0.5, 14), line("M-8 1L8 -3M-8 -3L8 1", DARK_WOOD, 3), [boulder(x, 4 - abs(x) / 4, 6) for x in (-11, -4, 4, 11)])
fire.flipbook([flame(0, -1, 19, seed) for seed in range(5)], hold=5)
