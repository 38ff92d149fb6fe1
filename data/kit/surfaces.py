"""What things are made of.

A material paints a box: `planks(x, y, width, height)`. `piece` cuts one to an outline, bevels and inks it, all inside
the outline, so that a picture fills its physical body exactly.
"""

import math
import random

from .colour import ICE, INK, IRON, ROOF, SHADE, STONE, SUNLIGHT, WHITE, WOOD, dark, light, linear, lit, mix, rounded
from .shapes import (
    INK_WIDTH,
    blob_points,
    box_points,
    circle,
    clipped,
    ellipse,
    group,
    line,
    path,
    rect,
    smooth,
    through,
)


def _along_length(paint_flat, x, y, width, height):
    """Paints a lying box, transposed for a standing one so that the lit side stays at the upper left."""
    if width >= height:
        return group(paint_flat(width, height), x=x, y=y)
    return group(paint_flat(height, width), x=x, y=y, rotate=90, scale=(1, -1))


def rivet(x, y, radius=1.3, colour=IRON):
    return circle(x + 0.3, y + 0.4, radius + 0.2, SHADE, fill_opacity=0.5) + circle(
        x, y, radius, rounded(light(colour))
    )


def planks(x, y, width, height, colour=WOOD, seed=0, board=22, nails=True):
    """Boards along the longer side, with grain, knots and nailed ends."""
    dice = random.Random(f"{seed}{width}{height}")

    def one_board(length, top, depth):
        tone = mix(colour, dice.choice((SUNLIGHT, SHADE)), dice.uniform(0, 0.08))
        yield rect(0, top, length, depth, linear(light(tone, 0.25), tone, dark(tone, 0.22)))
        for _ in range(int(length * depth / 95) + 2):
            start, level, run = dice.uniform(-10, length), top + dice.uniform(0.12, 0.88) * depth, dice.uniform(14, 46)
            yield line(
                f"M{start:.1f} {level:.1f}q{run / 4:.1f} {dice.uniform(-1.3, 1.3):.1f} {run / 2:.1f} 0t{run / 2:.1f} 0",
                dice.choice((dark(tone, 0.5), dark(tone, 0.5), light(tone, 0.55))),
                0.6,
                stroke_opacity=0.5,
            )
        for _ in range(int(length / 70 + dice.random() * 0.7) if depth > 8 else 0):
            at = dice.uniform(0.2, 0.8) * length, top + dice.uniform(0.35, 0.65) * depth
            yield ellipse(*at, 4.4, 2.2, tone, stroke=dark(tone, 0.4), stroke_width=0.6)
            yield ellipse(*at, 2, 1, dark(tone, 0.45))
        if top:
            yield line([(0, top), (length, top)], dark(colour, 0.65), 1)
        if nails and length > 18:
            yield [rivet(end, top + depth / 2, min(1.3, depth / 8)) for end in (5, length - 5)]

    def flat(length, depth):
        count = max(1, round(depth / board))
        return [one_board(length, i * depth / count, depth / count) for i in range(count)]

    return _along_length(flat, x, y, width, height)


def masonry(x, y, width, height, colour=STONE, seed=0, course=12, length=22):
    """Courses of dressed stones, each of its own tone."""
    dice = random.Random(f"{seed}{width}{height}")
    rows, columns = max(1, round(height / course)), max(1, round(width / length))
    across, down = width / columns, height / rows
    stones = [rect(x, y, width, height, dark(colour, 0.5))]
    for row in range(rows):
        for column in range(columns + row % 2):
            left, top = x + (column - row % 2 / 2) * across + 0.45, y + row * down + 0.45
            tone = mix(colour, dice.choice((SUNLIGHT, SHADE, "#b9a27e", "#7f93a8")), dice.uniform(0, 0.16))
            stones += [
                rect(left, top, across - 0.9, down - 0.9, lit(tone, 70, 0.5), 1.6),
                line([(left + 1.6, top + 1), (left + across - 3, top + 1)], light(tone, 0.6), 0.7, stroke_opacity=0.7),
            ]
            stones += [
                circle(
                    left + dice.uniform(0.1, 0.9) * across,
                    top + dice.uniform(0.3, 0.85) * down,
                    dice.uniform(0.35, 0.8),
                    dark(tone, 0.3),
                )
                for _ in range(2)
            ]
            if dice.random() < 0.14:
                stones.append(
                    line(
                        f"M{left + across * dice.uniform(0.3, 0.7):.1f} {top:.1f}l-1.5 {down * 0.25:.1f}"
                        f"l2 {down * 0.2:.1f}",
                        dark(tone, 0.5),
                        0.6,
                    )
                )
    return clipped(box_points(x, y, width, height), stones)


def plating(x, y, width, height, colour=IRON, seed=0, plate=44):
    """Riveted metal with a sheen."""
    dice = random.Random(f"{seed}{width}{height}")

    def flat(length, depth):
        yield rect(
            0,
            0,
            length,
            depth,
            linear(light(colour, 0.38), (0.3, light(colour, 0.1)), (0.65, colour), dark(colour, 0.35)),
        )
        plates = max(1, round(length / plate))
        step = length / plates
        for left in (i * step for i in range(plates)):
            shine = left + dice.uniform(0.3, 0.6) * step
            yield path(
                [(shine, 0), (shine + 6, 0), (shine + 6 - depth / 2, depth), (shine - depth / 2, depth)],
                WHITE,
                fill_opacity=0.1,
            )
            if left:
                yield line([(left, 0), (left, depth)], dark(colour, 0.6), 0.9)
                yield line([(left + 1, 0), (left + 1, depth)], light(colour, 0.4), 0.6)
            count = max(1, round((step - 10) / 12))
            for level in (depth / 2,) if depth < 17 else (4.8, depth - 4.8):
                yield [rivet(left + 5 + i * (step - 10) / count, level, 1.25, light(colour)) for i in range(count + 1)]

    return _along_length(flat, x, y, width, height)


def glazing(x, y, width, height, colour=ICE, seed=0, opacity=0.92):
    """Ice or glass: facets, glints and bubbles."""
    dice = random.Random(f"{seed}{width}{height}")

    def flat(length, depth):
        yield rect(
            0,
            0,
            length,
            depth,
            linear(mix(colour, WHITE, 0.7), colour, mix(colour, "#2f74b0", 0.4)),
            fill_opacity=opacity,
        )
        at = dice.uniform(0, 14)
        while at < length + depth:
            for offset, breadth in ((0, dice.uniform(3, 7)), (9.5, 1.4)):
                top = at + offset
                yield path(
                    [(top, 0), (top + breadth, 0), (top + breadth - depth * 0.8, depth), (top - depth * 0.8, depth)],
                    WHITE,
                    fill_opacity=0.5,
                )
            at += dice.uniform(30, 48)
        for _ in range(int(length * depth / 260)):
            yield circle(
                dice.uniform(0, length),
                dice.uniform(0, depth),
                dice.uniform(0.5, 1.3),
                stroke=WHITE,
                stroke_width=0.45,
                stroke_opacity=0.8,
            )

    return _along_length(flat, x, y, width, height)


def shingles(x, y, width, height, colour=ROOF, seed=0, size=10):
    """Rounded roof tiles, each row lapping the one below."""
    dice = random.Random(f"{seed}{width}{height}")
    tiles, step = [rect(x, y, width, height, colour)], size * 0.7
    for row in range(math.ceil(height / step) + 1):
        for column in range(-1, math.ceil(width / size) + 1):
            tone = mix(colour, dice.choice((SUNLIGHT, SHADE)), dice.uniform(0, 0.13))
            tiles.append(
                path(
                    f"M{x + (column + row % 2 / 2) * size:.1f} {y + height - (row + 1.5) * step:.1f}v{step:.1f}"
                    f"a{size / 2} {size * 0.42:.1f} 0 0 0 {size} 0v{-step:.1f}z",
                    linear(dark(tone, 0.3), (0.6, tone), light(tone, 0.18)),
                    stroke=dark(colour, 0.5),
                    stroke_width=0.6,
                )
            )
    return clipped(box_points(x, y, width, height), tiles)


def thatch(x, y, width, height, colour="#d9b257", seed=0):
    dice = random.Random(f"{seed}{width}{height}")
    straws = [
        line(
            f"M{x + dice.uniform(0, width):.1f} {y + dice.uniform(-6, height):.1f}l{dice.uniform(-1.5, 1.5):.1f} "
            f"{dice.uniform(5, 11):.1f}",
            dice.choice((dark(colour, 0.38), light(colour, 0.5))),
            0.7,
        )
        for _ in range(int(width * height / 13))
    ]
    return rect(x, y, width, height, lit(colour, 80)) + clipped(box_points(x, y, width, height), straws)


def rock(x, y, width, height, colour=STONE, seed=0):
    """Undressed stone: facets, pits and cracks."""
    dice = random.Random(f"{seed}{width}{height}")
    marks, grain = [rect(x, y, width, height, lit(colour, 50))], min(16, max(3, min(width, height) / 5))
    for index in range(int(width * height / grain**2 / 3) + 3):
        at, size = (x + dice.uniform(0, width), y + dice.uniform(0, height)), dice.uniform(0.4, 1.2) * grain
        facet = blob_points(*at, size, size * 0.7, dice.random(), 0.3, 5)
        marks.append(path(facet, (SHADE, SUNLIGHT)[index % 2], fill_opacity=0.13))
        if index % 3 == 0:
            marks.append(line(facet[:3], dark(colour, 0.5), 0.6, stroke_opacity=0.7))
    return clipped(box_points(x, y, width, height), marks)


def bevelled(shape, *content, ink=INK_WIDTH, ink_colour=INK, depth=1.5):
    """The content cut to path data or corners, with a lit and a shaded edge and an outline inside the shape."""
    data = shape if isinstance(shape, str) else through(shape) + "Z"

    def edge(shift, colour, opacity):
        return group(line(data, colour, 2 * ink, stroke_opacity=opacity), x=shift, y=shift)

    return clipped(
        data, content, edge(depth * 0.7, SUNLIGHT, 0.5), edge(-depth, SHADE, 0.28), line(data, ink_colour, 2 * ink)
    )


def piece(corners, material, *detail, ink=INK_WIDTH, ink_colour=INK, **options):
    """A polygon made of a material; other keywords go to the material."""
    xs, ys = zip(*corners)
    face = material(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys), **options)
    return bevelled(corners, face, detail, ink=ink, ink_colour=ink_colour)


def rounded_box(x, y, width, height, r):
    """Path data of a rectangle with round corners."""
    return (
        f"M{x + r} {y}h{width - 2 * r}a{r} {r} 0 0 1 {r} {r}v{height - 2 * r}a{r} {r} 0 0 1 {-r} {r}"
        f"h{2 * r - width}a{r} {r} 0 0 1 {-r} {-r}v{2 * r - height}a{r} {r} 0 0 1 {r} {-r}Z"
    )


def disc(x, y, radius):
    """Path data of a circle."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 1 {2 * radius} 0a{radius} {radius} 0 1 1 {-2 * radius} 0Z"


def slab(x, y, width, height, material=planks, r=1.2, **options):
    """A rectangle made of a material."""
    return bevelled(rounded_box(x, y, width, height, r), material(x, y, width, height, **options))


def beam(start, end, thickness, material=planks, **options):
    """A slab from one point to another."""
    if end[0] < start[0]:
        start, end = end, start
    dx, dy = end[0] - start[0], end[1] - start[1]
    return group(
        slab(0, -thickness / 2, round(math.hypot(dx, dy), 1), thickness, material, **options),
        x=start[0],
        y=start[1],
        rotate=math.degrees(math.atan2(dy, dx)),
    )


def ball(x, y, radius, colour, *detail, ink=INK_WIDTH):
    """A shiny sphere whose outline lies inside the radius."""
    return (
        circle(x, y, radius - ink / 2, rounded(colour))
        + clipped(disc(x, y, radius - ink / 2), detail)
        + group(ellipse(0, -radius * 0.56, radius * 0.3, radius * 0.14, WHITE, fill_opacity=0.65), x=x, y=y, rotate=-40)
        + circle(x, y, radius - ink / 2, ink=ink)
    )


def flame(x, y, height, seed=0, colours=("#e8481f", "#fb9a2a", "#ffe98c")):
    """A tongue of fire standing on (x, y). Step the seed to make it flicker."""
    dice = random.Random(seed)
    lean, left, right = dice.uniform(-0.16, 0.16), dice.uniform(0.55, 0.78), dice.uniform(0.5, 0.72)
    data = (
        f"M0 0C-.42 0 -.42 -.35 -.27 {-left:.2f}Q-.22 -.5 -.13 -.46Q-.2 -.75 {lean:.2f} -1Q.06 -.7 .16 -.46"
        f"Q.25 -.5 .28 {-right:.2f}C.42 -.3 .4 0 0 0Z"
    )
    return group(
        [group(path(data, colour), scale=1 - 0.28 * i, flip=i == 1) for i, colour in enumerate(colours)],
        x=x,
        y=y,
        scale=height,
    )


def puff(x, y, radius, colour="#f1ece2", seed=0):
    """A billow of smoke or dust."""
    lumps = blob_points(x, y, radius * 0.55, seed=seed, count=7) + [(x, y)]
    return "".join(
        circle(px + shift * radius, py + shift * radius, radius * size, tone)
        for shift, size, tone in (
            (0, 0.46, dark(colour, 0.22)),
            (-0.08, 0.34, colour),
            (-0.16, 0.16, light(colour, 0.25)),
        )
        for px, py in lumps
    )


def stain(x, y, radius, colour, opacity=0.1, seed=0):
    return path(smooth(blob_points(x, y, radius, radius * 0.7, seed, 0.3)), colour, fill_opacity=opacity)
