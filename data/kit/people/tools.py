"""What a hand holds, upright about the grip: each is a function of the holder's trim."""

from ..colour import DARK_WOOD, GOLD, GREEN, IRON, RED, STEEL, WHITE, WOOD, light
from ..shapes import circle, group, halo, path, star_points
from ..surfaces import disc, flame
from .pen import bead, part, rod, stroke

BONE = "#f3e9cf"


def _pole(top=-24, colour=WOOD):
    return rod(f"M0 11V{top}", colour, 1.3)


def _hilt():
    return rod("M0 3V-2", DARK_WOOD) + rod("M-3.2 -2.6H3.2", GOLD, 1.2)


TOOLS = {
    "sword": lambda c: [part("M-1.6 -3V-17L0 -20.6L1.6 -17V-3Z", STEEL, stroke("M-.5 -4V-17", WHITE, 0.6)), _hilt()],
    "cutlass": lambda c: [part("M-1.2 -3Q-4.6 -13 1.6 -20Q.6 -12 1.6 -3Z", STEEL), _hilt()],
    "dagger": lambda c: [part("M-1.4 -3L0 -12L1.4 -3Z", STEEL), _hilt()],
    "khopesh": lambda c: [rod("M0 3V-8Q-7 -13 0 -19", GOLD, 1.9)],
    "spear": lambda c: [_pole(), part("M0 -32Q-3.6 -25 0 -22Q3.6 -25 0 -32Z", STEEL), stroke("M-1 -21.4H1", c, 1.6)],
    "halberd": lambda c: [
        _pole(-27),
        part("M-1 -26L0 -33L1 -26Z", STEEL),
        part("M0 -25L-6 -28Q-8.6 -23 -6 -18L0 -21L3.6 -23Z", STEEL),
    ],
    "pitchfork": lambda c: [_pole(-20), rod("M-3.4 -28V-23Q0 -18 3.4 -23V-28M0 -20V-29", STEEL, 0.8)],
    "trident": lambda c: [_pole(-20, GOLD), rod("M-4 -28Q-4.6 -20 0 -20T4 -28M0 -20V-31", GOLD, 1.2)],
    "scythe": lambda c: [_pole(-26, DARK_WOOD), part("M1 -27Q-9 -30 -14 -20Q-7 -24.6 1 -23Z", STEEL)],
    "axe": lambda c: [rod("M0 5V-17", WOOD), part("M1.6 -16L-2 -16L-6.6 -19.6Q-9.6 -14 -6.6 -8.6L-2 -12H1.6Z", STEEL)],
    "hammer": lambda c: [
        rod("M0 5V-13", WOOD),
        part("M-5.4 -18H5V-11.6H-5.4Z", IRON, stroke("M-3 -18V-11M2.6 -18V-11", c, 0.8)),
    ],
    "pick": lambda c: [rod("M0 5V-16", WOOD), part("M-8.6 -12Q0 -21.6 8.6 -12Q0 -16.4 -8.6 -12Z", STEEL)],
    "club": lambda c: [
        part(
            "M-1 4L-3.6 -14Q0 -20 3.6 -14L1 4Z",
            WOOD,
            [circle(x, y, 0.7, BONE) for x, y in ((-1.4, -13), (1.4, -10), (-0.6, -7))],
        )
    ],
    "mace": lambda c: [rod("M0 4V-11", DARK_WOOD), part(star_points(0, -14, 5.8, 3.4, 8), IRON)],
    "bone": lambda c: [rod("M0 3V-12", BONE, 2), bead(-1.5, -13, 1.9, BONE), bead(1.5, -13, 1.9, BONE)],
    "bow": lambda c: [stroke("M3.6 -14V12", BONE, 0.5), rod("M3.6 -14Q-4.6 -1 3.6 12", WOOD, 1.4)],
    "sceptre": lambda c: [
        rod("M0 5V-11", GOLD, 1.2),
        bead(0, -13, 2.7, GOLD),
        bead(0, -13, 1.2, RED),
        rod("M0 -16V-18.6M-1.2 -17.4H1.2", GOLD, 0.6),
    ],
    "staff": lambda c: [
        halo(0, -26, 7.6, light(c, 0.4), 0.9),
        rod("M0 11Q1 -8 0 -20Q-4.4 -23 -3 -27M0 -20Q4.4 -23 3 -27", DARK_WOOD, 1.4),
        bead(0, -26, 2.7, c),
    ],
    "crook": lambda c: [
        rod("M0 9V-17C0 -24 -7 -23 -6 -17", GOLD),
        stroke("M0 8V-17", "#3d6fb4", 1.6, stroke_dasharray="2 2", stroke_linecap="butt"),
    ],
    "ankh": lambda c: [rod("M0 4V-9M-3.6 -8H3.6M0 -9C-5 -17 5 -17 0 -9", GOLD, 1.3)],
    "wand": lambda c: [rod("M0 2V-10", DARK_WOOD, 0.9), part(star_points(0, -12.4, 4, 1.8), c)],
    "torch": lambda c: [rod("M0 4V-9", DARK_WOOD, 1.8), flame(0, -8, 11)],
    "flower": lambda c: [
        stroke("M0 2Q-1 -4 -1 -8", GREEN, 1),
        [bead(x - 1, y - 9, 1.6, RED) for x, y in star_points(0, 0, 1.9, 1.9)[::2]],
        circle(-1, -9, 1, GOLD),
    ],
    "fan": lambda c: [part("M0 0L-7 -7Q-1 -12 5 -8.6Z", c, stroke("M0 0L-4 -9M0 0L-1 -10M0 0L2 -10", WHITE, 0.5))],
    "mirror": lambda c: [rod("M0 2V-5", GOLD, 1.1), bead(0, -8, 3.6, GOLD), circle(0, -8, 2.3, "#d6f1fb")],
    "book": lambda c: [part("M-6 -8H2V2H-6Z", RED, path(star_points(-2, -3, 2.4, 1), GOLD))],
    "flask": lambda c: [part("M-1.2 -10H1.2V-7Q5 -5 3.4 -1H-3.4Q-5 -5 -1.2 -7Z", "#d6f1fb", path("M-5 -5H5V0H-5Z", c))],
    "tankard": lambda c: [
        part("M-7 -5H-1.6V2.4H-7Z", WOOD, stroke("M-7 -3H0M-7 .6H0", IRON)),
        part("M-7.6 -5Q-7 -8.6 -4.4 -7.4Q-1 -8.6 -1 -5Z", WHITE),
    ],
    "spyglass": lambda c: [part("M-1.1 3L-2.2 -12H2.2L1.1 3Z", GOLD, stroke("M-3 -3H3M-3 -8H3", DARK_WOOD, 1))],
    "hook": lambda c: [group(rod("M0 0V-4C-5 -5 -4 -11 .6 -9", STEEL, 1.2), rotate=-30)],
    "icicle": lambda c: [part("M-2 4L0 -24L2.4 4Z", "#cdeffb")],
    "fish": lambda c: [part("M0 -2Q-5 -10 0 -16Q5 -10 0 -2L2.6 2H-2.6Z", "#7fb6cf"), circle(-0.6, -12.6, 0.6, IRON)],
    "lute": lambda c: [
        rod("M0 0V-15", DARK_WOOD),
        part("M0 -7Q-6 2 -3 5H3Q6 2 0 -7Z", WOOD),
        circle(0, 1, 1.3, DARK_WOOD),
    ],
    "banner": lambda c: [_pole(-31), part("M0 -31H-11L-8 -27L-11 -23H0Z", c)],
    "shield": lambda c: [part("M-5.6 -7H5.6Q6.4 4 0 7.6Q-6.4 4 -5.6 -7Z", c, stroke("M0 -7V8M-6 -2H6", BONE, 1.7))],
    "buckler": lambda c: [
        part(disc(0, -1, 6.2), BONE, path("M0 -1V-8H7V-1ZM0 -1V6H-7V-1Z", c)),
        bead(0, -1, 1.9, STEEL),
    ],
}
# These hide the hand that holds them.
WORN = {"shield", "buckler"}
