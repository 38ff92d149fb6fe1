"""The icons of the editors' buttons. Each is drawn about its centre, within 16 units; the joints have 26."""
from kit import *

EDGE = 0.9
PAPER = "#fdfaf0"
LENS = "#cfe9f7"


def icon(name, *markup, side=17):
    picture(f"Icon{name}", markup, (-side / 2, -side / 2, side, side))


def shape(data, colour):
    return path(data, lit(colour), ink=EDGE)


def block(x, y, width, height, colour):
    return rect(x, y, width, height, lit(colour), 0.7, ink=EDGE)


def knob(x, y, radius, colour):
    return circle(x, y, radius, lit(colour), ink=EDGE)


def arrow(colour, **pose):
    """Points right, and is 10 long."""
    return group(shape("M-5 -1.7H0V-4.4L5 0L0 4.4V1.7H-5Z", colour), **pose)


def sheet(*detail):
    return [shape("M-5.5 -7.5H2L5.5 -4V7.5H-5.5Z", PAPER), line("M2 -7.5V-4H5.5", INK, EDGE), detail]


def cog(radius, colour, teeth=8):
    corners = [
        polar(reach * radius, (tooth + share) * 360 / teeth)
        for tooth in range(teeth)
        for reach, share in [(0.74, -0.3), (1, -0.18), (1, 0.18), (0.74, 0.3)]
    ]
    return [shape(corners, colour), circle(0, 0, radius * 0.3, PAPER, ink=EDGE)]


def magnifier(sign):
    return [inked_line("M2.6 2.6L6.4 6.4", DARK_WOOD, 1.8, ink=0.7), knob(-1.8, -1.8, 5.4, LENS), line(sign, INK, 1.4)]


TURNING_BACK = shape("M-7.5 -2L-1.5 -7V-4Q7.5 -4 7 7Q5 0 -1.5 0.2V3Z", BLUE)
TRAY = shape("M-7.5 1.5H-5V5H5V1.5H7.5V7.5H-7.5Z", STEEL)

icon("Exit", block(-1, -7.5, 8, 15, WOOD), circle(1.3, 0.5, 0.8, INK), arrow(RED, x=-3, flip=True))
icon("Undo", TURNING_BACK)
icon("Redo", group(TURNING_BACK, flip=True))
icon("Settle", block(-7.5, 4.5, 15, 3, GRASS), group(block(-3, -3, 6, 6, WOOD), x=-3.5, y=-3, rotate=20),
     arrow(ORANGE, x=4.3, y=-2, rotate=90, scale=0.85))
icon("Play", shape("M-5 -7L7 0L-5 7Z", GREEN))

icon("Selection", shape("M-4.5 -7.5V5L-1.3 2.2L1 7.5L3.5 6.4L1.2 1.3L5.3 1Z", WHITE))
icon("Blocks", block(-7.5, 0, 7.5, 7, STONE), block(0, 0, 7.5, 7, ICE), block(-3.75, -7, 7.5, 7, WOOD))
icon("Joints", group(block(-2.5, -2.5, 12, 5, WOOD), x=-3.5, y=3.5, rotate=-80),
     group(block(-2.5, -2.5, 13, 5, STONE), x=-3.5, y=3.5, rotate=-5), knob(-3.5, 3.5, 2.4, GOLD))
icon("Environment", rect(-7.5, -6.5, 15, 13, SKY, 1), circle(3.8, -2.8, 2, "#ffe680"),
     path("M-7.5 3L-3 -2.5L1 2.5L3.5 0.8L7.5 4V6.5H-7.5Z", lit(GRASS)), rect(-7.5, -6.5, 15, 13, r=1, ink=EDGE))
icon("Camera", shape("M2 -0.5L7.5 -4V5L2 1.5Z", STEEL), block(-7.5, -4, 10.5, 9, IRON), circle(-4.8, -1.4, 1.1, RED))
icon("Settings", cog(7.6, STEEL))

icon("New", sheet(sparkle(0, 1.5, 4.6, GOLD)))
icon("Export", TRAY, arrow(GREEN, y=-2.5, rotate=-90))
icon("Import", TRAY, arrow(BLUE, y=-2.3, rotate=90))
icon("Save", shape("M-7 -7H4.5L7 -4.5V7H-7Z", BLUE), block(-4, -7, 7, 4.5, STEEL), block(-4.5, 0.5, 9, 6.5, PAPER))
icon("Load", shape("M-7.5 -6H-2.5L-1 -4H5.5V6H-7.5Z", dark(GOLD, 0.2)), shape("M-5 -1.5H7.8L5.5 6H-7.5Z", GOLD))
icon("Delete", shape("M-4.8 -3.5H4.8L3.8 7H-3.8Z", RED), block(-2, -7, 4, 2, STEEL), block(-6, -5.5, 12, 2.2, STEEL),
     line("M-1.6 -1V4.8M1.6 -1V4.8", INK, EDGE))
icon("Share", line("M4.5 -4.6L-4.5 0L4.5 4.6", INK, 1.4), [knob(x, y, 2.9, GREEN) for x, y in [(4.5, -4.6), (-4.5, 0), (4.5, 4.6)]])
icon("Duplicate", block(-7, -7, 9.5, 9.5, light(WOOD, 0.4)), block(-2.5, -2.5, 9.5, 9.5, WOOD))
icon("ZoomIn", magnifier("M-4.4 -1.8H0.8M-1.8 -4.4V0.8"))
icon("ZoomOut", magnifier("M-4.4 -1.8H0.8"))

icon("WeldJoint", block(-12, -4, 12, 8, WOOD), block(0, -4, 12, 8, STONE), block(-6, -6, 12, 12, IRON),
     [circle(x, y, 1.1, STEEL) for x in (-3.2, 3.2) for y in (-3.2, 3.2)], side=26)
icon("PivotJoint", block(-12, 0.5, 15, 7, WOOD), group(block(-3.5, -3.5, 16, 7, STONE), y=4, rotate=-45), knob(0, 4, 4.2, GOLD),
     circle(0, 4, 1.2, INK), side=26)
icon("MotorJoint", cog(7.8, ORANGE), inked_line("M-10.5 2A10.7 10.7 0 0 1 4 -10", GREEN, 1.5, ink=0.7),
     shape("M3.8 -12.4L9 -7.4L2 -6.6Z", GREEN), side=26)

AGAINST_LEFT = [block(-6, -5.8, 13, 4.6, WOOD), block(-6, 1.2, 8, 4.6, STONE), line("M-6.6 -7.5V7.5", RED, 1.5)]
SPACED = [block(x - 1.7, -height / 2, 3.4, height, colour) for x, height, colour in [(-5.8, 14, STONE), (0, 9, WOOD), (5.8, 14, STONE)]]
icon("AlignLeft", AGAINST_LEFT)
icon("AlignRight", group(AGAINST_LEFT, flip=True))
icon("AlignTop", group(AGAINST_LEFT, rotate=90))
icon("AlignBottom", group(AGAINST_LEFT, rotate=-90))
icon("AlignHoriSpace", SPACED)
icon("AlignVertSpace", group(SPACED, rotate=90))
