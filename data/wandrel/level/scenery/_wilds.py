"""Plants, rocks and waters of the environments. Each stands on (x, y) and is drawn 100 units large, then scaled."""

import functools
import random

from kit import *
from kit.scenery import foliage, landmark


def standing(draw):
    """Gives a drawing at size 100 the arguments (x, y, size), and dice of its own that depend on where it stands."""

    @functools.wraps(draw)
    def placed(x, y, size, flip=False, **options):
        return group(draw(random.Random(x), **options), x=x, y=y, scale=size / 100, flip=flip)

    return placed


def monument(draw):
    """Marks a drawing as one of a kind, a landmark, which no layer may carry: each layer repeats within a view."""

    @functools.wraps(draw)
    def marked(*arguments, **options):
        return landmark(draw(*arguments, **options))

    return marked


def known(draw):
    """Marks a drawing as a building or a feature that a player knows again, which a layer carries only among many of
    its kind: each layer repeats within a view."""

    @functools.wraps(draw)
    def marked(*arguments, **options):
        return landmark(draw(*arguments, **options), kind=draw.__name__)

    return marked


def sidelit(colour):
    return linear(light(colour, 0.2), (0.5, colour), dark(colour, 0.24), angle=0)


def shaded(shape, colour, *detail, shade_from=12):
    """A flat colour with a hard shadow down its right side."""
    return path(shape, dark(colour, 0.2)) + clipped(shape, group(path(shape, colour), x=-shade_from), detail)


@standing
def poplar(dice, colour="#5b9a4c"):
    return [
        rect(-2, -14, 4, 14, "#74533a"),
        shaded("M0 -100C15 -78 19 -12 0 -10C-19 -12 -15 -78 0 -100Z", colour, shade_from=7),
    ]


@standing
def birch(dice, colour="#e8a23c"):
    return [
        path("M-3 0L-1.6 -70H1.6L3 0Z", "#f2ece0"),
        [line(f"M{dice.choice((-2.4, 0))} {-y}h2.4", "#5a4c48", 1.2) for y in range(6, 48, 7)],
        foliage(-9, -56, 17, 14, colour, dice.random()),
        foliage(10, -62, 17, 15, colour, dice.random()),
        foliage(0, -80, 21, 20, colour, dice.random()),
    ]


@standing
def giant_tree(dice, colour="#4c9448", bark="#7a5a40"):
    trunk = "M-17 0Q-7 -4 -6 -22Q-5 -50 -22 -70L-18 -72L-3 -58L0 -80H4L5 -57L21 -72L24 -69Q6 -50 6.6 -24Q8 -4 19 0Z"
    return [
        shaded(
            trunk,
            bark,
            line("M-3 -4Q-1 -24 -3 -44M2 -12V-40M-9 -1Q-4 -8 -4 -16", dark(bark), 0.5),
            ellipse(-1, -30, 1.8, 3, dark(bark, 0.55)),
            shade_from=4,
        ),
        [
            foliage(x, y, rx, ry, tone, dice.random())
            for x, y, rx, ry, tone in (
                (27, -70, 20, 13, dark(colour, 0.1)),
                (-27, -71, 21, 13, colour),
                (12, -84, 22, 14, colour),
                (-10, -85, 22, 14, light(colour, 0.08)),
            )
        ],
    ]


@standing
def willow(dice, colour="#7f9a58", bark="#5c5040"):
    moss = [
        line(
            f"M{x} {-72 + abs(x) * 0.14:.1f}q{dice.uniform(-2, 2):.1f} 12 0 {dice.uniform(18, 44):.1f}",
            dice.choice((colour, dark(colour, 0.2), light(colour, 0.2))),
            dice.uniform(1.4, 3),
        )
        for x in range(-40, 42, 3)
    ]
    return [
        line("M-3 -20Q-18 -16 -22 0M3 -20Q16 -14 20 0M-2 -14Q-9 -8 -9 0M2 -14Q8 -8 8 0", bark, 3.6),
        shaded("M-6 -14Q0 -40 -14 -72H-7L1 -56L9 -74H15Q3 -44 6 -14Z", bark, shade_from=3),
        moss,
        foliage(0, -80, 45, 19, colour, dice.random()),
    ]


@standing
def fern(dice, colour="#4f9c4a"):
    return [
        group(
            path("M0 0Q-17 -50 8 -100Q20 -46 0 0Z", (colour, dark(colour, 0.18), light(colour, 0.14))[index % 3]),
            line("M0 0Q0 -50 7 -90", light(colour, 0.35), 1.6),
            rotate=turn + dice.uniform(-6, 6),
            scale=1 - abs(turn) / 300,
        )
        for index, turn in enumerate((-72, 66, -46, 42, -22, 18, -2))
    ]


@standing
def reeds(dice, colour="#7d9444"):
    stalks = [(dice.uniform(-22, 22), dice.uniform(60, 88)) for _ in range(7)]
    return [
        line(f"M{lean * 0.4:.1f} 0Q{lean * 0.5:.1f} {-tall * 0.6:.1f} {lean:.1f} {-tall:.1f}", colour, 3.4)
        + (index % 2 and line(f"M{lean:.1f} {-tall + 6:.1f}v-14", "#74492c", 8) or "")
        for index, (lean, tall) in enumerate(stalks)
    ]


@standing
def cactus(dice, colour="#6fa060"):
    limbs = f"M0 0V-91M0 -34H-14Q-22 -34 -22 -44V{-dice.uniform(58, 70):.0f}M0 -48H13Q21 -48 21 -58V{-dice.uniform(68, 80):.0f}"
    return [line(limbs, dark(colour, 0.2), 14), group(line(limbs, colour, 9), line(limbs, light(colour), 1.6), x=-2)]


@standing
def toadstool(dice, colour="#d8544c", glows=False):
    cap = "M-46 -58C-42 -112 42 -112 46 -58Q0 -48 -46 -58Z"
    spots = [
        ellipse(x, y, r, r * 0.7, light(colour, 0.75))
        for x, y, r in ((-26, -72, 7), (-4, -86, 9), (22, -76, 6), (2, -64, 5), (37, -63, 4))
    ]
    return [
        glows and halo(0, -66, 70, colour, 0.4, 46),
        shaded("M-13 0Q-3 -30 -8 -58H8Q8 -26 14 0Z", "#eee0cc", shade_from=6),
        ellipse(0, -57, 44, 8, dark(mix(colour, "#eee0cc"), 0.25)),
        shaded(cap, colour, spots),
    ]


@standing
def crystals(dice, colour="#62d8e0"):
    def spike(turn, tall):
        return group(
            path([(-9, 6), (-12, -tall + 18), (0, -tall), (12, -tall + 18), (9, 6)], colour),
            path([(0, 6), (0, -tall), (12, -tall + 18), (9, 6)], dark(colour, 0.25)),
            line([(-7, -tall + 20), (-5, -12)], WHITE, 1.6, stroke_opacity=0.6),
            rotate=turn,
        )

    return [
        halo(0, -40, 72, colour, 0.45, 58),
        spike(-38, 56),
        spike(34, dice.uniform(50, 70)),
        spike(dice.uniform(-10, 6), 96),
        spike(-68, 32),
    ]


@known
@standing
def spire(dice, colour="#6a6690"):
    """A stalagmite, a sea stack or a needle of lava."""
    flank = [
        (dice.uniform(-2.4, 2.4) + 24 * t**1.5 + 2, -100 * (1 - t)) for t in (0.04, 0.2, 0.38, 0.55, 0.72, 0.86, 1)
    ]
    shape = [(-x + dice.uniform(-2, 2), y) for x, y in flank[::-1]] + [(0, -100)] + flank
    return shaded(
        shape, colour, [line(f"M-20 {-y}q12 4 24 1", dark(colour, 0.15), 1) for y in (18, 36, 58)], shade_from=8
    )


@known
@standing
def mesa(dice, colour="#cf7f54", breadth=60, cap=None):
    def flank(side):
        return [
            (side * (breadth / 2 + out + dice.uniform(-1.6, 1.6)), y)
            for out, y in ((-3, -100), (1, -95), (0, -78), (4, -74), (3, -46), (9, -41), (22, -18), (44, 0))
        ]

    strata = [
        rect(-breadth - 50, y, 2 * breadth + 100, depth, tone, fill_opacity=0.2)
        for y, depth, tone in (
            (-92, 5, SUNLIGHT),
            (-76, 3, SHADE),
            (-64, 9, SUNLIGHT),
            (-44, 4, SHADE),
            (-27, 5, SUNLIGHT),
        )
    ]
    cracks = [
        line(
            f"M{dice.uniform(-0.45, 0.45) * breadth:.1f} {dice.uniform(-94, -66):.1f}v{dice.uniform(10, 26):.1f}",
            dark(colour, 0.25),
            0.7,
        )
        for _ in range(breadth // 7)
    ]
    return shaded(
        flank(-1)[::-1] + flank(1),
        colour,
        strata,
        cracks,
        cap and path(smooth(blob_points(0, -101, breadth * 0.62, 8, dice.random(), 0.3, 16)), cap),
        shade_from=breadth * 0.24,
    )


@monument
@standing
def rock_arch(dice, colour="#cf7f54"):
    shape = "M-78 0L-62 -30L-60 -68Q-48 -102 0 -100Q50 -102 60 -70L62 -34L82 0H34L37 -44Q30 -76 0 -76T-36 -46L-32 0Z"
    return shaded(
        shape, colour, [rect(-90, y, 180, 5, SUNLIGHT, fill_opacity=0.2) for y in (-90, -60, -30)], shade_from=9
    )


@known
@standing
def falls(dice, colour="#bfe9f5", foam=WHITE, breadth=14):
    streaks = [
        line(
            f"M{dice.uniform(-0.42, 0.42) * breadth:.1f} {dice.uniform(-98, -30):.1f}v{dice.uniform(8, 26):.1f}",
            foam,
            0.7,
            stroke_opacity=0.85,
        )
        for _ in range(16)
    ]
    return [
        path(
            [(-breadth * 0.42, -100), (breadth * 0.42, -100), (breadth * 0.6, 0), (-breadth * 0.6, 0)],
            linear(colour, mix(colour, foam, 0.6)),
        ),
        streaks,
        [
            circle(x * breadth / 14, -dice.uniform(0, 3), dice.uniform(3, 6), foam, fill_opacity=0.85)
            for x in range(-12, 13, 4)
        ],
    ]


@known
@standing
def volcano(dice, colour="#6c5660", smoke="#8a7c84"):
    cone = "M-125 0Q-48 -34 -19 -100L-9 -97L-2 -100L8 -96L19 -100Q48 -34 125 0Z"
    flows = "M-9 -98Q-12 -76 -24 -62T-38 -28M3 -98Q6 -80 2 -66T12 -38T16 -8M13 -98Q20 -78 33 -60"
    plume = [
        circle(i * i * 0.5 + dice.uniform(-7, 7) + shift, -102 - i * 4.4 + shift, (9 + i * 1.1) * size, tone)
        for shift, size, tone in ((0, 1, dark(smoke, 0.15)), (-2, 0.78, smoke))
        for i in range(10)
    ]
    return [
        plume,
        halo(0, -100, 40, "#ff9a3a", 0.9),
        shaded(
            cone,
            colour,
            line(flows, "#ff6a24", 8, stroke_opacity=0.25),
            line(flows, "#f5622a", 3.4),
            line(flows, "#ffd25a", 1.1),
            ellipse(0, -100, 19, 5, "#ffb43c"),
            shade_from=22,
        ),
    ]


@standing
def basalt(dice, colour="#5e5260"):
    columns = [(x, (100 - abs(x) * 1.3) * dice.uniform(0.7, 1)) for x in range(-48, 49, 16)]
    return [
        rect(x - 8, -tall, 16.4, tall, colour)
        + rect(x + 2, -tall, 6.4, tall, dark(colour, 0.25))
        + path(
            [(x - 8, -tall), (x - 3, -tall - 3), (x + 5, -tall - 3), (x + 8, -tall), (x + 2, -tall + 3)],
            light(colour, 0.25),
        )
        for x, tall in columns
    ]


@known
@standing
def floating_isle(dice, colour="#8a78a8", turf="#6fd0b0"):
    """Its top is at y; it is 100 wide."""
    return [
        shaded(
            "M-50 0L-40 20L-29 24L-20 46L-9 42L0 70L12 40L22 44L32 20L42 16L50 0Z",
            colour,
            line("M-44 12H46M-26 30H28", dark(colour, 0.15), 1),
        ),
        path("M-52 1Q0 -9 52 1Q46 8 38 5Q28 11 18 6Q4 12 -8 6Q-22 11 -32 5Q-44 9 -52 1Z", turf),
        path("M-38 44l7 -2l-3 11ZM30 56l6 1l-4 8Z", colour),
    ]


@known
@standing
def iceberg(dice, colour="#e4f3fb"):
    shape = [(-70, 0), (-54, -38), (-40, -44), (-18, -100), (2, -66), (20, -78), (44, -30), (58, -24), (72, 0)]
    return (
        path(shape, colour)
        + path("M-18 -100L-10 -50L-24 0H72L58 -24L44 -30L20 -78L2 -66Z", "#a8cfe8")
        + path("M20 -78L14 -34L28 0H-2L2 -66Z", "#c8e4f4")
    )


@standing
def ribcage(dice, colour="#f0e4c8"):
    """What is left of a dragon; 100 long."""
    ribs = [
        line(f"M{x} {-tall}q-11 {tall * 0.4} -4 {tall}", colour, 2.6)
        for x, tall in ((-12, 24), (-2, 29), (8, 29), (18, 25), (28, 18))
    ]
    return [
        ribs,
        line("M-30 -10Q0 -46 50 0", colour, 3.4),
        path("M-26 -17L-14 -24L-24 -12L-24 0H-54Q-56 -7 -44 -9Q-38 -18 -26 -17Z", colour),
        circle(-34, -9.6, 2.6, dark(colour, 0.55)),
    ]
