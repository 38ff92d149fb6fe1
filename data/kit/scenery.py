"""Landscape without outlines. Things stand on (x, y). Pale far layers with `hazed`."""

import collections
import math
import random
import re

from bake.declarations import joined
from bake.definitions import recoloured

from .colour import SHADE, SUNLIGHT, WHITE, dark, fade, light, linear, mix
from .shapes import blob_points, circle, clipped, ellipse, group, halo, line, path, rect, smooth, through


def hazed(haze, distance, *content):
    """The content with every colour mixed towards the haze, by a distance from 0 to 1."""
    return recoloured(joined(content), lambda colour: mix(colour, haze, distance))


def sky(width, height, *colours):
    return rect(0, 0, width, height, linear(*colours))


def sun(x, y, radius=26, colour="#fff4c4"):
    return (
        halo(x, y, radius * 8, colour, 0.6)
        + halo(x, y, radius * 2.4, colour)
        + circle(x, y, radius, mix(colour, WHITE, 0.6))
    )


def moon(x, y, radius=26, colour="#eef0dc"):
    craters = [
        circle(x + dx * radius, y + dy * radius, size * radius, dark(colour, 0.12))
        for dx, dy, size in ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.27), (0.3, -0.45, 0.11), (-0.35, 0.45, 0.12))
    ]
    return halo(x, y, radius * 5, colour, 0.35) + circle(x, y, radius, colour) + "".join(craters)


def stars(width, height, count=120, seed=0):
    dice = random.Random(seed)
    return "".join(
        circle(
            dice.uniform(2, width - 2),
            dice.random() ** 1.5 * height,
            dice.uniform(0.4, 1.3),
            WHITE,
            fill_opacity=dice.uniform(0.3, 1),
        )
        for _ in range(count)
    )


def cloud(x, y, width, colour=WHITE, shade="#c9dcec", seed=0):
    dice = random.Random(f"{seed}{width}")
    lumps = []
    for i in range(9):
        across = (i - 4) / 4
        radius = width * (0.065 + 0.115 * (1 - abs(across)) * dice.uniform(0.6, 1.15))
        lumps.append((x + across * width * 0.42, y - radius * dice.uniform(0.45, 1), radius))
    body = "".join(circle(*lump, shade) for lump in lumps) + rect(
        x - width * 0.45, y - width * 0.07, width * 0.9, width * 0.07, shade
    )
    tops = [
        circle(cx - r * shift, cy - r * shift * 2, r * size, tone)
        for shift, size, tone in ((0.08, 0.92, mix(colour, shade)), (0.2, 0.78, colour))
        for cx, cy, r in lumps
    ]
    return clipped(rect(x - width, y - width, 2 * width, width, WHITE), body, clipped(body, tops))


def wrapped(width, *content):
    """The content and its copies one width to either side, so that what overhangs a tile comes back in. The copies
    are the same landmarks, not more of them."""
    markup = joined(content)
    copy = markup.replace(f'{LANDMARK}="', 'data-copy="')
    return "".join(group(copy if shift else markup, x=shift) for shift in (-width, 0, width))


LANDMARK = "data-landmark"
#: The kind of a landmark that is one of a kind: a monument, a castle, a lighthouse.
ONE_OF_A_KIND = "1"
#: How many of one kind a period of a strip must hold for one of them not to be known again beside its twin: among
#: fewer, a view that shows the strip more than once shows which two are the same.
MANY = 6
_MARK = re.compile(f'{LANDMARK}="([^"]*)"')


def landmark(*content, kind=ONE_OF_A_KIND):
    """Something a player would know again: a building, a monument, a ship, a singular rock. A strip that a view shows
    more than once side by side may not carry one that is one of a kind, or it would be seen twice, and carries a
    building or a feature of some `kind` only among MANY of that kind. What it holds is part of it, not counted."""
    inner = joined(content).replace(f'{LANDMARK}="', 'data-part="')
    return f'<g {LANDMARK}="{kind}">{inner}</g>'


def is_landmark(markup):
    """Whether the markup is, at its top, a landmark that is one of a kind."""
    return isinstance(markup, str) and markup.startswith(f'<g {LANDMARK}="{ONE_OF_A_KIND}">')


def without_landmarks(content):
    """The content, nested lists and all, less what is marked at its top a landmark that is one of a kind."""
    if isinstance(content, (list, tuple)):
        return [without_landmarks(item) for item in content if not is_landmark(item)]
    return content


def landmarks(markup):
    """How many of each kind of landmark the markup holds, leaving out the copies that `wrapped` makes."""
    return collections.Counter(_MARK.findall(markup))


def repeating(period, widest_view, *content):
    """The content of a strip that repeats every `period` units, refused if the widest view of it, in the strip's own
    units, would show one of its landmarks twice."""
    markup = joined(content)
    if widest_view <= period:
        return markup
    few = {kind: count for kind, count in landmarks(markup).items() if kind == ONE_OF_A_KIND or count < MANY}
    if few:
        named = ", ".join(
            "a landmark" if kind == ONE_OF_A_KIND else f"{count} {kind}" for kind, count in sorted(few.items())
        )
        raise ValueError(
            f"a strip that repeats every {period} units is seen twice in a view {widest_view:.0f} wide, and so is "
            f"what it has fewer than {MANY} of: {named}"
        )
    return markup


class Ridge:
    """A rolling line that repeats every `width`, so that a layer made from it tiles."""

    def __init__(self, width, level, height, seed=0, waves=(1, 2, 3, 5)):
        dice = random.Random(seed)
        self.width, self.level = width, level
        self.waves = [
            (count, height * dice.uniform(0.6, 1) / (1.4 + rank), dice.uniform(0, math.tau))
            for rank, count in enumerate(waves)
        ]

    def y(self, x):
        return self.level + sum(
            size * math.sin(count * x * math.tau / self.width + phase) for count, size, phase in self.waves
        )

    def outline(self, bottom):
        return through(self._crest()) + f"V{bottom}H-8Z"

    def hill(self, bottom, colour, foot=None):
        """Filled down to `bottom`, shading to the colour `foot`, with sunlight along the crest."""
        return path(self.outline(bottom), linear(colour, foot or dark(colour, 0.12))) + group(
            line(self._crest(), light(colour, 0.3), 2.4, stroke_opacity=0.7), y=1.2
        )

    def scatter(self, count, draw, seed=0, depth=0):
        """Stands `draw(x, y, dice)` along the crest and up to `depth` below it, back to front, seamlessly."""
        dice = random.Random(seed)
        places = sorted(
            (dice.uniform(0, depth), (i + dice.uniform(-0.7, 0.7)) * self.width / count % self.width)
            for i in range(count)
        )
        drawn = []
        for below, x in places:
            thing = group(draw(x, self.y(x) + 2 + below, dice))
            drawn.append(
                thing + group(thing, x=self.width if x < self.width / 2 else -self.width)
                if min(x, self.width - x) < self.width / 5
                else thing
            )
        return "".join(drawn)

    def _crest(self):
        return [(x, self.y(x)) for x in range(-8, int(self.width) + 12, 4)]


def mountain(x, y, width, height, colour="#8fa9c8", haze=None, snow="#f4f7fa", seed=0):
    """A craggy peak with a shaded face; `snow` may be None. Its foot melts into `haze`."""
    dice = random.Random(f"{seed}{width}{height}")

    def slope(reach, wander):
        return [
            (x + reach * t + dice.uniform(-wander, wander) * width * (t < 1), y - height * (1 - t) ** 1.15)
            for t in (0.1, 0.22, 0.33, 0.48, 0.62, 0.8, 1)
        ]

    peak = [(x, y - height)]
    left, right, spine = slope(-width / 2, 0.022), slope(width / 2, 0.022), slope(width * 0.06, 0.05)
    shape = left[::-1] + peak + right
    snowline = [
        (x + (i - 8) * width / 34, y - height * (0.7 + (i % 2 - 0.5) * dice.uniform(0.03, 0.14))) for i in range(17)
    ]
    gullies = [
        path(
            [(gx, gy), (gx - width * 0.07, gy + height * 0.3), (gx + width * 0.012, gy + height * 0.17)],
            SHADE,
            fill_opacity=0.08,
        )
        for gx, gy in (((lx + sx) / 2, ly) for (lx, ly), (sx, _) in zip(left[1:5], spine[1:5]))
    ]
    return path(shape, colour) + clipped(
        shape,
        snow and path(snowline + [(x + width / 2, y - height), (x - width / 2, y - height)], snow),
        gullies,
        path(peak + spine + [(x + width, y), (x + width, y - height)], mix(colour, "#2a3470", 0.7), fill_opacity=0.26),
        haze and rect(x - width / 2, y - height * 0.6, width, height * 0.6 + 1, fade(haze, 0, 0.9)),
    )


def foliage(x, y, radius_x, radius_y, colour, seed=0):
    """A leafy mass in three tones, centred on (x, y)."""
    dice = random.Random(f"{seed}{x}")
    size = min(radius_x, radius_y)
    clumps = [
        (cx, cy, size * dice.uniform(0.36, 0.5))
        for cx, cy in blob_points(x, y, radius_x - size * 0.38, radius_y - size * 0.38, dice.random(), 0.14, 10)
        + blob_points(x, y, radius_x * 0.3, radius_y * 0.3, dice.random(), 0.3, 4)
    ]
    leaves = [ellipse(x, y, radius_x * 0.75, radius_y * 0.75, dark(colour, 0.22))]
    leaves += [circle(*clump, dark(colour, 0.22)) for clump in clumps]
    leaves += [
        circle(cx - r * 0.14, cy - r * 0.22, r * 0.8, colour) for cx, cy, r in clumps if cy - y < radius_y * 0.45
    ]
    leaves += [
        circle(cx + r * dx, cy + r * dy, r * share, light(colour, 0.22))
        for cx, cy, r in clumps
        if (cx - x) / radius_x + (cy - y) / radius_y < 0.1
        for dx, dy, share in ((-0.3, -0.42, 0.42), (0.16, -0.56, 0.26), (-0.58, -0.05, 0.22))
    ]
    return "".join(leaves)


def tree(x, y, height, colour="#5b9a4c", trunk="#74533a", seed=0):
    stem = path(
        "M-11 0Q-4 -6 -4 -28L-16 -48L-12 -50L-1 -37L3 -58L7 -57L5 -38L16 -49L18 -46L5 -28Q5 -6 12 0Z",
        linear(light(trunk, 0.15), dark(trunk, 0.25), angle=0),
    )
    return group(
        ellipse(4, 0, 26, 3, SHADE, fill_opacity=0.12),
        stem,
        foliage(0, -68, 40, 32, colour, f"{seed}{x}"),
        x=x,
        y=y,
        scale=height / 100,
    )


def bush(x, y, width, colour="#5b9a4c", seed=0):
    return foliage(x, y - width * 0.16, width / 2, width * 0.3, colour, seed)


def pine(x, y, height, colour="#47805a", snow=None):
    tiers = [rect(-3, -16, 6, 16, dark(mix(colour, "#74533a"), 0.15))]
    for base, reach in ((-10, 27), (-30, 22), (-49, 17), (-67, 11)):
        top = base - 33
        tiers += [
            path(
                f"M0 {top}Q{-reach * 0.4} {base - 12} {-reach} {base}q{reach / 2} 4 {reach} 1q{reach / 2} 3 {reach} -1Q{reach * 0.4} {base - 12} 0 {top}Z",
                colour,
            ),
            path(
                f"M0 {top}L{reach * 0.12} {base + 1.4}q{reach / 2} 2 {reach * 0.88} -1.4Q{reach * 0.4} {base - 12} 0 {top}Z",
                dark(colour, 0.2),
            ),
            snow
            and path(
                f"M0 {top}Q{-reach * 0.35} {base - 14} {-reach * 0.78} {base - 4}q{reach * 0.3} 1 {reach * 0.5} -4q{reach * 0.3} 4 {reach * 0.55} -1"
                f"l{reach * 0.4} 2Q{reach * 0.3} {base - 15} 0 {top}Z",
                snow,
            ),
        ]
    return group(tiers, x=x, y=y, scale=height / 100)


def palm(x, y, height, colour="#4f9c4a", trunk="#a07a4c", lean=14):
    frond = "M0 0Q20 -17 44 4L36 0L35 5L28 -2L26 3L19 -3L16 2L10 -2Z"
    fronds = [
        group(path(frond, (dark(colour, 0.2), colour, light(colour, 0.15))[i % 3]), rotate=turn * side, flip=side < 0)
        for i, turn in enumerate((32, -42, -4))
        for side in (1, -1)
    ]
    stem = f"M0 0Q{lean * 0.1} -45 {lean} -80"
    return group(
        line(stem, trunk, 6),
        line(stem, dark(trunk, 0.25), 6, stroke_dasharray="1.4 5", stroke_linecap="butt"),
        group(fronds, [circle(dx, 3, 3, dark(trunk, 0.4)) for dx in (-3, 3)], x=lean, y=-80),
        x=x,
        y=y,
        scale=height / 100,
    )


def dead_tree(x, y, height, colour="#54463c", seed=0):
    dice = random.Random(f"{seed}{x}")

    def limb(start, angle, length, girth):
        end = start[0] + length * math.sin(angle), start[1] - length * math.cos(angle)
        bend = (start[0] + end[0]) / 2 + dice.uniform(-0.2, 0.2) * length, (start[1] + end[1]) / 2
        yield line(smooth([start, bend, end], False), colour, girth)
        if girth > 1.6:
            for side in (-1, 1):
                yield from limb(
                    end, angle * 0.7 + side * dice.uniform(0.3, 0.8), length * dice.uniform(0.55, 0.8), girth * 0.58
                )

    return group(
        path("M-12 0Q-4 -4 -4 -20H4Q4 -4 12 0Z", colour),
        list(limb((0, -4), dice.uniform(-0.1, 0.1), 40, 9)),
        x=x,
        y=y,
        scale=height / 100,
    )


def boulder(x, y, width, colour="#9a9890", seed=0):
    shape = [
        (px, min(py, y)) for px, py in blob_points(x, y - width * 0.16, width / 2, width * 0.42, f"{seed}{x}", 0.16, 8)
    ]
    return path(shape, dark(colour, 0.18)) + clipped(
        shape,
        group(path(shape, colour), x=-width * 0.16, y=-width * 0.08),
        group(path(shape, SUNLIGHT, fill_opacity=0.25), x=-width * 0.3, y=-width * 0.36),
    )


def tuft(x, y, height, colour="#6fae3f"):
    return group(
        path("M-5 0Q-5 -4 -8 -7Q-3 -6 -2 -2Q-2 -7 0 -10Q2 -6 2 -2Q4 -6 8 -7Q5 -4 5 0Z", colour),
        x=x,
        y=y,
        scale=height / 10,
    )


def flower(x, y, height, colour="#fff3b0", stem="#5b9a4c"):
    petals = [
        circle(1.7 * math.sin(i * math.tau / 5), -10 - 1.7 * math.cos(i * math.tau / 5), 1.3, colour) for i in range(5)
    ]
    return group(
        line("M0 0Q1.5 -5 0 -10", stem, 0.9), petals, circle(0, -10, 1, "#eaa22c"), x=x, y=y, scale=height / 12
    )


def tower(x, y, width, height, colour="#b9b4ac", roof=None, window=None):
    """A far tower: battlements, or a cone in the colour `roof`."""
    left, top, paint = (
        x - width / 2,
        y - height,
        linear(light(colour, 0.18), (0.55, colour), dark(colour, 0.2), angle=0),
    )
    if roof:
        cap = path(
            [(left - width * 0.16, top), (x, top - width * 1.15), (left + width * 1.16, top)],
            linear(light(roof, 0.15), dark(roof, 0.22), angle=0),
        ) + path(
            f"M{x} {top - width * 1.1}v{-width * 0.5}l{width * 0.45} {width * 0.13}l{-width * 0.4} {width * 0.14}z",
            roof,
        )
    else:
        tooth = width * 1.2 / 5
        cap = path(
            f"M{left} {top + tooth}l{-width * 0.1} {-tooth * 0.6}v{-tooth * 1.6}"
            + f"h{tooth}v{tooth * 0.8}h{tooth}v{-tooth * 0.8}" * 2
            + f"h{tooth}v{tooth * 1.6}l{-width * 0.1} {tooth * 0.6}z",
            paint,
        )
    slits = "".join(
        rect(
            x - width * 0.08,
            top + width * (0.4 + i * 0.9),
            width * 0.16,
            width * 0.34,
            window or dark(colour, 0.4),
            width * 0.08,
        )
        for i in range(int(height / width * 0.9))
    )
    return landmark(rect(left, top, width, height, paint) + slits + cap, kind="tower")


def castle(x, y, width, colour="#b9b4ac", roof="#c0665a", window=None):
    wall = path("M-42 0V-26" + "h4v3h4v-3" * 10 + "h4V0Z", dark(colour, 0.06)) + path(
        "M-7 0V-10A7 7 0 0 1 7 -10V0Z", dark(colour, 0.45)
    )
    return landmark(
        group(
            tower(-15, 0, 15, 54, colour, roof, window),
            tower(21, 0, 13, 46, colour, roof, window),
            tower(3, 0, 19, 68, colour, roof, window),
            wall,
            [tower(side * 42, 0, 16, 36, colour, None, window) for side in (-1, 1)],
            x=x,
            y=y,
            scale=width / 100,
        )
    )


def cottage(x, y, width, wall="#eadcbc", roof="#b8704e", timber="#7d5c40", window=None):
    return landmark(
        group(
            rect(8, -52, 6, 16, dark(wall, 0.3)),
            rect(-22, -24, 44, 24, wall),
            rect(4, -24, 18, 24, dark(wall, 0.14)),
            path("M-22 -24L-9 -44L4 -24Z", wall),
            line("M-22 -24H4M-9 -43V-24M-21.5 -24V0M4 -24V0", timber, 1.4),
            path("M-9 -46H15L27 -22H5Z", roof),
            line("M-25 -22L-9 -45", dark(roof, 0.2), 2.6),
            rect(-13, -14, 8, 14, timber, 2),
            rect(9, -17, 7, 7, window or dark(timber, 0.3)),
            x=x,
            y=y,
            scale=width / 50,
        ),
        kind="cottage",
    )
