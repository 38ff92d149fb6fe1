"""The ground in cross-section, for the front layers and the terrain blocks. Its surface is at y = 0."""

import random
from dataclasses import dataclass

from kit import *
from kit.scenery import Ridge


@dataclass(frozen=True)
class Ground:
    """`edge` is how the cover meets the earth: "blades", "drifts", "slabs" or "boards"."""

    cover: str
    earth: str
    edge: str = "drifts"
    stones: str = None
    veins: str = None
    fossils: bool = True

    def section(self, width, depth, seed=0):
        """Repeats every `width`."""
        dice = random.Random(f"{seed}{width}{depth}")
        built = self.edge in ("slabs", "boards")
        return [self._walling(width, depth) if built else self._earth(width, depth, dice), self._cover(width, dice)]

    def _earth(self, width, depth, dice):
        yield rect(0, 0, width, depth, linear(self.earth, dark(self.earth, 0.34)))
        waves = max(1, round(width / 240))
        for index, level in enumerate(range(40, depth, 31)):
            stratum = Ridge(width, level, 7, index, (waves, 2 * waves + 1))
            yield path(
                stratum.outline(depth), (SHADE, SUNLIGHT, SHADE)[index % 3], fill_opacity=(0.1, 0.05, 0.12)[index % 3]
            )
        for _ in range(width * depth // 260):
            yield circle(
                dice.uniform(2, width - 2),
                dice.uniform(16, depth),
                dice.uniform(0.5, 1.5),
                dice.choice((SHADE, SUNLIGHT)),
                fill_opacity=0.17,
            )
        for _ in range(width * depth // 11000 + 1 if self.veins else 0):
            x, y = dice.uniform(5, width - 50), dice.uniform(24, depth - 8)
            crack = [(x + i * 9, y + dice.uniform(-7, 7)) for i in range(6)]
            yield line(crack, self.veins, 5, stroke_opacity=0.2) + line(crack, self.veins, 1.4, stroke_opacity=0.9)
        for _ in range(width * depth // 1900 + 1):
            x, y, size = dice.uniform(12, width - 12), dice.uniform(28, depth - 4), 2.5 + 7 * dice.random() ** 3
            pebble = smooth(blob_points(x, y, size, size * 0.68, dice.random(), 0.2, 6))
            yield group(path(pebble, SHADE, fill_opacity=0.25), x=0.8, y=1.4) + path(
                pebble, lit(mix(self.stones or light(self.earth, 0.25), self.earth, y / depth * 0.6), 70)
            )
        # A strip repeats within a view, so what lies buried in it is many small bones and shells, none to be known
        # again; a block of terrain is too small for any.
        for index in range(width // _RELIC_SPACING * self.fossils if width >= _STRIP else 0):
            yield group(
                _RELICS[index % len(_RELICS)],
                x=dice.uniform(20, _RELIC_SPACING - 20) + index * _RELIC_SPACING,
                y=dice.uniform(30, depth - 12),
                rotate=dice.uniform(-80, 80),
                scale=dice.uniform(0.45, 0.8),
                opacity=0.45,
            )

    def _walling(self, width, depth):
        return [
            masonry(0, 0, width, depth, self.earth, course=21, length=46),
            rect(0, 0, width, depth, fade(SHADE, 0.08, 0.5)),
        ]

    def _cover(self, width, dice):
        if self.edge == "slabs":
            return [
                rect(0, 12, width, 5, SHADE, fill_opacity=0.3),
                masonry(0, 0, width, 13, self.cover, course=13, length=28),
            ]
        if self.edge == "boards":
            step = width / max(1, round(width / 100))
            piles = [
                planks((i + 0.5) * step - 8, 10, 16, 180, dark(self.cover, 0.35)) for i in range(round(width / step))
            ]
            return [
                piles,
                rect(0, 13, width, 5, SHADE, fill_opacity=0.35),
                [planks(i * step + 0.4, 0, step - 0.8, 14, self.cover) for i in range(round(width / step))],
            ]
        count = round(width / (9 if self.edge == "blades" else 26))
        step = width / count
        if self.edge == "blades":
            hem = "".join(
                f"q{step * 0.1:.2f} {drop * 0.7:.1f} {step * 0.55:.2f} {drop:.1f}q{step * 0.1:.2f} {-drop * 0.6:.1f} {step * 0.45:.2f} {-drop:.1f}"
                for drop in (dice.uniform(4, 10) for _ in range(count))
            )
        else:
            hem = "".join(
                f"c{step * 0.25:.2f} {drop:.1f} {step * 0.7:.2f} {drop:.1f} {step:.2f} 0"
                for drop in (dice.uniform(-2, 10) for _ in range(count))
            )
        sod = f"M0 0V13{hem}H{width}V0Z"
        return [
            group(path(sod, SHADE, fill_opacity=0.28), y=3.5),
            path(sod, linear(light(self.cover, 0.1), dark(self.cover, 0.14))),
            rect(0, 0, width, 3.2, light(self.cover, 0.35)),
        ]


_OLD_BONE = "#eadfc2"
_STRIP = 450
_RELIC_SPACING = 120
_RELICS = (
    line("M-10 0H10", _OLD_BONE, 3.4) + "".join(circle(x, y, 2.6, _OLD_BONE) for x in (-11, 11) for y in (-2, 2)),
    line(smooth([polar(step * 0.42, step * 38) for step in range(22)], False), _OLD_BONE, 2),
    line("M-8 0Q0 -3 8 0", _OLD_BONE, 2.6) + circle(-9, 0, 2.2, _OLD_BONE) + circle(9, 0, 2.2, _OLD_BONE),
)

GROUNDS = {
    "turf": Ground(GRASS, "#86593a", "blades"),
    "stubble": Ground("#b3b548", "#8f6238", "blades"),
    "loam": Ground("#4f9a44", "#63442f", "blades", "#8a8878"),
    "leaves": Ground("#d88a34", "#6e4832", "blades"),
    "peat": Ground("#74883c", "#4c4434", "blades", "#6c7458"),
    "snow": Ground("#eef6fc", "#6d7a98", stones="#b4d8ee"),
    "clay": Ground("#d99a62", "#a85a3c"),
    "sand": Ground("#f3d58e", "#cf9f5c"),
    "beach": Ground("#f8e6b0", "#c8a878", stones="#f4e4dc"),
    "slate": Ground("#7a7698", "#474260", stones="#7c78a0", veins="#62d8e0"),
    "basalt": Ground("#6a5a60", "#42343c", veins="#ff8a2a", fossils=False),
    "enchanted": Ground("#4fb8a0", "#514070", "blades", "#9a80d0", "#e090f5"),
    "paving": Ground("#c4baa8", "#8f8478", "slabs"),
    "arcane_paving": Ground("#b4a8d4", "#6c6294", "slabs"),
    "quay": Ground("#b0824e", "#667478", "boards"),
}
