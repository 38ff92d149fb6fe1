"""The backs of all dialogs. Each is named for its natural size, and has its origin at its top left corner."""

from kit import *

from ._stretching import sliced

OPENING_FRAMES = 12
FRAME = 8
# Content is laid out across the whole width, so the frame's sides lie outside it.
OVERHANG = 12
BLUEPRINT = "#cfe6f2"


def back(name, width, height, inset=(5, 5), paper=PARCHMENT, wood=DARK_WOOD):
    art = panel(-OVERHANG, -1, width + 2 * OVERHANG, height + 2, FRAME, paper, wood, brackets=False)
    studs = [medal(x, y, 5.2, emblem="") for x in (3 - OVERHANG, width + OVERHANG - 3) for y in (2, height - 2)]
    made, plate = sliced(name, [art, studs], (-OVERHANG - 4, -5, width + 2 * OVERHANG + 8, height + 12), (0, 0, width, height), (24, 20, 24, 22))
    # The first frame is a blank plate, which the map also uses as it is.
    plate.layer.key(1, scale=0.86).key(OPENING_FRAMES, "backOut", scale=1)
    made.clip("container_mc", *inset, alpha=0).layer.tween(4, OPENING_FRAMES - 2, "out", alpha=1)
    made.stop(1, OPENING_FRAMES)


for size in ((200, 200), (400, 100), (400, 200), (400, 400), (600, 300), (600, 400), (650, 450)):
    back("DialogBack{}x{}".format(*size), *size)
back("DialogBack300x200", 300, 200, inset=(0, 10))
for size in ((500, 300), (600, 400)):
    back("BlueDialogBack{}x{}".format(*size), *size, paper=BLUEPRINT)
