"""The parts that live, and the figure that can walk a map."""

from kit import *
from kit.people import CAST

from ..level.scenery._landmarks import sheep
from ._parts import cycle, grounded, part, swing

FLEECE = "#fbf8f0"


def bird(span, lift, colour):
    return mirrored(path(f"M0 1.4Q{span * 0.4} {-lift * 0.6} {span} {-lift * 0.5}Q{span * 0.4} {-lift - 2.5} 0 -0.8Z", colour))


def camel(name, coat, frames, *load, resting=False):
    drop = 9 * resting
    legs = not resting and line("M-8 -12L-9 0M-5 -12L-4 0M6 -12L5 0M9 -12L11 0", dark(coat, 0.2), 1.8)
    body = part(name, grounded(28), legs, group(path("M-12 -14Q-9 -20 -5 -21Q0 -29 6 -21Q13 -19 12 -12Q0 -7 -12 -14Z", lit(coat, 70)),
                                                line("M12 -16q3 3 2 8", dark(coat, 0.3), 1), load, y=drop), frames=frames)
    neck = [line("M0 0Q-7 1 -7 -10", coat, 3.6), ellipse(-9.5, -11, 4.4, 2.3, coat), circle(-9, -11.8, 0.6, INK)]
    cycle(body, neck, lambda t: dict(x=-10, y=drop - 15, rotation=-10 + 12 * swing(t)))


flock = part("Birds", frames=600)
for place, (x, y) in enumerate(((0, 0), (-14, -8), (13, -6), (-26, 3))):
    flier = flock.clip()
    flier.flipbook([bird(7, 5 * swing((step + place) / 6), "#4a4458") for step in range(6)], hold=4)
    flier.layer.each(1, 600, lambda t: dict(x=x + 34 * swing(t), y=y + 6 * swing(t + place / 9, 2)))

cycle(part("Vulture", frames=360),
      [mirrored(path("M0 -2Q9 -9 21 -4L18 -2L20 0L15 0L16 2.4L11 1.4Q5 4 0 3Z", "#3c3038")), path("M-3 2L-4 8H4L3 2Z", "#3c3038"),
       circle(0, -3, 2.6, FLEECE), circle(0, -6, 1.9, "#e08c84"), path("M1 -7l3 1.4l-3 1Z", GOLD)],
      lambda t: dict(x=30 * swing(t), y=9 * swing(t + 0.25), rotation=14 * swing(t + 0.25)))

cycle(part("Sheep1", grounded(16), frames=130), sheep(0, 0, 15), lambda t: dict(rotation=-9 * max(0, swing(t)) * (1 + 0.3 * swing(t, 8))))
cycle(part("Sheep2", grounded(16), frames=170), sheep(0, 0, 14, flip=True), lambda t: dict(y=-6 * abs(swing(t, 4)) * (t > 0.75)))
cycle(part("Sheep3", grounded(26), sheep(-4, 0, 15), frames=100), sheep(0, 0, 8), lambda t: dict(x=12, y=2 - 3 * abs(swing(t, 2)) * (t > 0.5)))
cycle(part("Sheep4", grounded(16), frames=150),
      [line("M-4 -4V0M4 -4V0", INK, 1.5), puff(0, -8, 7, "#5c545c"), ellipse(-8, -8, 2.4, 3, "#e8d8c8")], lambda t: dict(x=4 * swing(t)))

camel("DesertCamel1", "#c8945c", 170, path("M-5 -22Q0 -28 6 -22V-13H-5Z", RED), line("M-5 -14H6", GOLD, 1.2))
camel("DesertCamel2", "#b4804c", 210, rect(-7, -23, 7, 9, lit("#3c88a8"), 2), rect(1, -24, 8, 10, lit(PARCHMENT), 2))
camel("DesertCamel3", "#dcb078", 250, resting=True)

FUR = {"stroke": "#7c94b8", "stroke_width": 0.8}
yeti = part("Yeti1", grounded(22), [ellipse(x, -1, 4.4, 2.2, "#8ca8cc") for x in (-5, 5)], frames=70)
cycle(yeti, ellipse(0, -7, 3, 8, FLEECE, **FUR), lambda t: dict(x=7, y=-18, rotation=45 + 25 * swing(t)))
yeti.add([ellipse(-10, -12, 3, 8, FLEECE, **FUR), path(smooth(blob_points(0, -16, 10, 15, 2, 0.1, 16)), lit(FLEECE, strength=0.5), **FUR),
          ellipse(0, -22, 5.4, 4.6, "#8cb4dc"), [circle(x, -23.4, 0.9, INK) for x in (-2.2, 2.2)], path("M-3 -20.6Q0 -17 3 -20.6Z", INK)])

picture("MapTempAvatar", [grounded(50), group(CAST["king"].figure("happy"), scale=1.5)])
