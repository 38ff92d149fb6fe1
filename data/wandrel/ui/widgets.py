"""The backs of tooltips and badges, and the clips that carry a small script."""

from kit import *

from ._stretching import sliced

CREAM = "#fff8e0"
BADGE = 18.5

# The back reaches a little past the tooltip's own box, so that its gilt line keeps clear of the padding inside it.
TIP = -50, -20, 100, 40
OUT = 2
DROP = 3


def tip_box(grow):
    x, y, width, height = TIP
    return x - grow, y - grow, width + 2 * grow, height + 2 * grow


sliced("ToolTipBackGraphic",
       [group(rect(*tip_box(OUT), SHADE, 6 + OUT, fill_opacity=0.3), y=DROP),
        rect(*tip_box(OUT), linear("#54382a", "#2e1e17"), 6 + OUT, ink=True),
        rect(*tip_box(0.4), None, 6, stroke=GOLD, stroke_width=1)],
       (*tip_box(OUT + 1)[:3], TIP[3] + 2 * OUT + DROP + 2), TIP, (12, 9, 12, 10))

# Lies under a caption on the open ground of a level or a scene: a dark board, so that white letters read on any ground.
sliced("CaptionPlate",
       [group(rect(0, 0, 100, 30, SHADE, 9, fill_opacity=0.3), y=2.5),
        rect(0, 0, 100, 30, linear("#5a3d2c", "#2e1e17"), 9, ink=True, fill_opacity=0.82),
        rect(2.2, 2.2, 95.6, 25.6, None, 7, stroke=GOLD, stroke_width=1, stroke_opacity=0.75)],
       (-1, -1, 102, 34), (0, 0, 100, 30), (12, 12, 12, 12))

sliced("HudNumberBubbleBack", rect(-0.5, -0.5, BADGE + 1, BADGE + 1, lit(RED, 90), BADGE / 2, ink=1.3),
       (-2, -2, 23, 23), (0, 0, BADGE, BADGE), (11, 11, 11, 11))

with clip("HudNumberBubble") as c:
    c.add("HudNumberBubbleBack", "back_mc")
    c.add(line("M0 0C3 -5 6.4 -3.4 6.4 0S3 5 0 0S-6.4 -3.4 -6.4 0S-3 5 0 0Z", WHITE, 1.8), "infinity_mc", BADGE / 2, BADGE / 2,
          visible=False)

clip("REMOVEUI_262").hit(0, 0, 1, 1)

with clip("map_moreLevels_speech_13") as c:
    c.add(path("M-62 -52H62Q72 -52 72 -42V-22Q72 -12 62 -12H12L0 0L-6 -12H-62Q-72 -12 -72 -22V-42Q-72 -52 -62 -52Z",
               linear("#fffdf4", PARCHMENT), ink=True))
    c.text("label_txt", "More castles!", -68, -46, 136, 28, size=18, bold=True, align="center", fit=True, mouse=False)

clip("tutorialText1_196").states([
    lettering(f"{verb} to start the swing, and again to let go.", 0, 0, 20, CREAM, rim=INK) for verb in ("Click", "Tap")])

clip("youWin_scrollSide_314").add([
    rect(-3, -46, 6, 92, lit(DARK_WOOD, 0), 3, ink=True), [circle(0, y, 5.5, lit(GOLD), ink=True) for y in (-47, 47)],
    rect(-10, -37, 20, 74, linear(light(PARCHMENT, 0.5), (0.4, PARCHMENT), mix(PARCHMENT, DARK_WOOD, 0.55), angle=0), 5, ink=True)])
