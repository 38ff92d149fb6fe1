"""The five castles that stand for levels. Their frames are those of LevelNodeRenderer::Look."""

import math
import random

from kit import *
from kit.scenery import hazed

WON, ALL_MEDALS, STANDING, DEMOLISHED, DEMOLISHED_ALL_MEDALS = range(1, 6)
MARKER_FRAMES = 30
LINE = 1.1


def cone(x, top, half, colour):
    shape = f"M{x - half - 2.5} {top + 1}Q{x - half / 3} {top - half} {x} {top - half * 2.1}Q{x + half / 3} {top - half} {x + half + 2.5} {top + 1}Q{x} {top + 4} {x - half - 2.5} {top + 1}Z"
    return solid(shape, colour, [line(f"M{x - 20} {top - rise}Q{x} {top - rise + 6} {x + 20} {top - rise}", dark(colour, 0.3), 0.6) for rise in (6, 10, 14)], ink=LINE, angle=10)


def dome(x, top, half, colour):
    return solid(f"M{x - half} {top + 1}C{x - half * 1.9} {top - half * 1.3} {x - half * 0.2} {top - half * 1.4} {x} {top - half * 2.2}"
                 f"C{x + half * 0.2} {top - half * 1.4} {x + half * 1.9} {top - half * 1.3} {x + half} {top + 1}Z", colour, ink=LINE, angle=10)


def battlements(x, top, half, colour):
    teeth = max(2, round(half / 3))
    step = (2 * half + 3) / (2 * teeth - 1)
    return solid(f"M{x - half - 1.5} {top + 3}v-7" + f"h{step}v3h{step}v-3" * (teeth - 1) + f"h{step}v7Z", colour, ink=LINE, angle=0)


class Castle:
    """`blocks` are (x, width, height, cap, the cap's colour), from the back to the front. The last holds the gate."""

    def __init__(self, material, colour, blocks, window=INK):
        self.material, self.colour, self.blocks, self.window = material, colour, blocks, window
        self.height = max(height + (width if cap in (cone, dome) else 4) for _, width, height, cap, _ in blocks)

    def _block(self, x, width, height, cap, tone, standing):
        left, right, top = x - width / 2, x + width / 2, -height * standing
        dice = random.Random(x + width)
        edge = [(left + width * i / 5, top + (standing < 1) * ((i % 2) * 4 + dice.uniform(-2, 2) + (i - 2.5) * (1 if x > 0 else -1))) for i in range(6)]
        shape = [(left, 0), *((px, min(py, -2)) for px, py in edge), (right, 0)]
        surface = (masonry(left, -height - 8, width, height + 8, self.colour, course=4.5, length=8) if self.material is masonry else
                   [rect(left, -height - 8, width, height + 8, self.colour), [line(f"M{left + log} 0v-60", dark(self.colour, 0.4), 0.7) for log in range(3, width, 4)]])
        slit = width < 24 and height * standing > 22 and rect(x - 1.5, top + 8, 3, 6.5, self.window, 1.5)
        return [clipped(shape, surface, rect(left, -70, width, 70, linear((0, SUNLIGHT, 0.3), (0.45, SUNLIGHT, 0), (0.55, SHADE, 0), (1, SHADE, 0.4), angle=0)), slit),
                path(shape, ink=LINE), standing == 1 and cap and cap(x, top, width / 2, tone or self.colour)]

    def drawn(self, standing=1):
        """With that share of each tower's height left."""
        gate = path("M-5 0V-7A5 5 0 0 1 5 -7V0Z", DARK_WOOD if standing == 1 else INK, ink=LINE) + line("M0 0V-12", INK, 0.6)
        return [halo(3, 0, 36, SHADE, 0.45, 9), [self._block(*block, standing if block[2] > 20 or standing < 0.5 else 1) for block in self.blocks], standing > 0.5 and gate]

    def rubble(self, count):
        dice = random.Random(count)
        tones = [self.colour, self.colour, self.blocks[0][4] or self.colour]
        return [group(rect(-3.4, -2.2, 6.8, 4.4, lit(dice.choice(tones)), 0.8, ink=0.8), x=dice.choice((-1, 1)) * dice.uniform(9 if count < 9 else 0, 27),
                      y=-5 + 10 * (i + 1) / count, rotate=dice.uniform(-40, 40)) for i in range(count)]


# Each with its size in the world, since the larger areas are seen from farther off.
CASTLES = {
    "MapDizero": (1.85, Castle(masonry, "#c9c2b4", [(0, 18, 30, cone, ROOF), (0, 40, 14, battlements, None)])),
    "MapDizero2": (1.95, Castle(planks, "#c08848", [(-15, 13, 30, cone, "#e0bc58"), (16, 12, 23, cone, "#e0bc58"), (0, 22, 16, battlements, None)])),
    "MapDizero3": (2.25, Castle(masonry, "#b4b8c0", [(0, 15, 32, cone, BLUE), (0, 34, 15, battlements, None), (-19, 12, 24, battlements, None), (19, 12, 24, battlements, None)])),
    "MapDizero4": (2.55, Castle(masonry, "#f0dcb0", [(0, 20, 25, dome, "#2fa8a0"), (0, 36, 14, battlements, None), (-20, 9, 27, dome, GOLD), (20, 9, 27, dome, GOLD)])),
    "MapDizero5": (2.6, Castle(masonry, "#948ca4", [(0, 16, 42, cone, PURPLE), (-13, 11, 31, cone, PURPLE), (13, 11, 34, cone, PURPLE), (0, 42, 16, battlements, None),
                                                    (-24, 11, 24, battlements, None), (24, 11, 24, battlements, None)], "#ffd45c")),
}


def banner(colour, wave):
    """The king's, on a pole that stands on the origin."""
    sway = 2.2 * math.sin(wave * math.tau)
    cloth = f"M0 -40Q6 {-42 + sway} 11 -40T23 {-40 - sway}L19 {-33.5 - sway / 2}L23 {-27 - sway}Q17 {-25 + sway} 11 -27T0 -27Z"
    return [inked_line("M0 0V-41", light(WOOD), 1.3, 0.7), path(cloth, lit(colour), ink=0.9), crown(9.5, -33.5, 10, RED if colour == GOLD else GOLD), circle(0, -42, 1.8, GOLD, ink=0.7)]


for name, colour in (("MapBannerRed", RED), ("MapBannerGold", GOLD)):
    clip(name).flipbook([banner(colour, step / 6) for step in range(6)], hold=6)

with clip("MapCastleArrow", 40) as c:
    c.add(path("M-3.6 -15H3.6V-8H8L0 0L-8 -8H-3.6Z", lit("#ffd84c"), ink=LINE)).each(1, 40, lambda t: dict(y=-5 * abs(math.sin(t * math.pi))))


def add_siege_marker(node, castle, scale):
    """Locked on its first frame; the castle then springs to life."""
    with node.clip("marker_mc", length=MARKER_FRAMES, frames=STANDING, scale=scale) as marker:
        marker.add(hazed("#8c8c98", 0.5, castle.drawn()), frames=1, scale=0.88)
        marker.add(symbol("lock", 15, "#e4e0d8"), None, 0, -6, frames=1)
        shown = 2, MARKER_FRAMES
        marker.add(halo(0, -14, 44, "#fff4b0", 0.95, 36), frames=shown, alpha=0).key(14, alpha=1)
        marker.add(castle.drawn(), frames=shown, scaleX=1.15, scaleY=0.5).key(MARKER_FRAMES - 4, "elasticOut", scaleX=1, scaleY=1)
        marker.add("MapCastleArrow", None, 0, -castle.height - 1, frames=(10, MARKER_FRAMES), scale=0).key(22, "backOut", scale=1)
        marker.stop(1, MARKER_FRAMES)


def add_victory_marker(node, frames, gilded, scale):
    """The king's banner drops into the ruin."""
    with node.clip("marker_mc", length=MARKER_FRAMES, frames=frames, scale=scale) as marker:
        marker.add("MapBannerGold" if gilded else "MapBannerRed", None, 0, -50, frames=(2, MARKER_FRAMES), alpha=0).key(8, alpha=1).key(20, "bounceOut", y=-10)
        for side in (-1, 1):
            marker.add(puff(0, 0, 8), None, side * 6, -10, frames=(12, MARKER_FRAMES - 1)).key(MARKER_FRAMES - 1, "out", x=side * 26, alpha=0)
        if gilded:
            marker.add(medal(0, 0, 7.5), None, 0, 3, frames=(16, MARKER_FRAMES), scale=0).key(MARKER_FRAMES, "backOut", scale=1)
        marker.stop(1, MARKER_FRAMES)


for name, (scale, castle) in CASTLES.items():
    with clip(name, 5) as node:
        node.hit(-28 * scale, -46 * scale, 56 * scale, 56 * scale)
        node.add([castle.drawn(0.7), castle.rubble(6)], frames=(WON, ALL_MEDALS), scale=scale)
        node.add([castle.drawn(0.3), castle.rubble(20)], frames=(DEMOLISHED, DEMOLISHED_ALL_MEDALS), scale=scale)
        add_siege_marker(node, castle, scale)
        add_victory_marker(node, [WON, DEMOLISHED], False, scale)
        add_victory_marker(node, [ALL_MEDALS, DEMOLISHED_ALL_MEDALS], True, scale)
        node.stop(WON)
