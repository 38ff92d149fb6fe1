"""The rule that keeps a strip of scenery, which a wide view shows more than once, from showing one thing twice."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "data")]

from kit.scenery import castle, cottage, repeating, tower, wrapped  # noqa: E402
from wandrel.level.scenery._painting import WIDEST_VIEW, WIDTH  # noqa: E402
from wandrel.level.scenery._wilds import mesa, spire  # noqa: E402

CHALK = "#eee8dc"
# The seaside's sea line as it was: four chalk stacks, cottages on three of them, and four needles.
SEASIDE = [
    [mesa(x, -66, height, colour=CHALK, breadth=breadth) for x, height, breadth in
     ((150, 62, 70), (450, 64, 200), (900, 34, 120), (1250, 50, 130))],
    [cottage(x, y, size) for x, y, size in ((150, -127, 26), (410, -129, 32), (478, -129, 26), (1262, -115, 28))],
    [spire(x, -70, size, colour=CHALK) for x, size in ((650, 46), (730, 58), (1060, 40), (1110, 26))],
]


def strewn(draw, count, width=WIDTH):
    return [draw(width * (index + 0.5) / count, 0, 30) for index in range(count)]


def tall_tower(x, y, width):
    return tower(x, y, width, 90)


class LandmarkTest(unittest.TestCase):
    def test_a_strip_seen_twice_carries_only_what_is_many(self):
        rows = [
            ("the seaside's stacks and cottages", SEASIDE, WIDEST_VIEW, "cottage"),
            ("one cottage", strewn(cottage, 1), WIDEST_VIEW, "cottage"),
            ("five cottages", strewn(cottage, 5), WIDEST_VIEW, "cottage"),
            ("five stacks among many needles", [strewn(mesa, 5), strewn(spire, 12)], WIDEST_VIEW, "mesa"),
            ("two cottages over an edge", wrapped(WIDTH, strewn(cottage, 2)), WIDEST_VIEW, "cottage"),
            ("a castle among many towers", [castle(300, 0, 80), strewn(tall_tower, 9)], WIDEST_VIEW, "a landmark"),
            ("six cottages strewn", strewn(cottage, 6), WIDEST_VIEW, None),
            ("six towers of a wall", [tower(x, 0, 30, 90) for x in range(100, WIDTH, 230)], WIDEST_VIEW, None),
            ("one cottage in a view narrower than the strip", strewn(cottage, 1), WIDTH - 1, None),
        ]
        for name, content, view, refused in rows:
            with self.subTest(name):
                if refused is None:
                    repeating(WIDTH, view, content)
                    continue
                with self.assertRaises(ValueError) as raised:
                    repeating(WIDTH, view, content)
                self.assertIn(refused, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
