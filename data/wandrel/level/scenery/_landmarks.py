"""What people have built in the environments. Each stands on (x, y) and is drawn 100 units high, then scaled."""

from kit import *
from kit.scenery import tower

from ._wilds import known, monument, shaded, sidelit, standing

PLASTER, TIMBER, TILE, SANDSTONE, LAMP, OPENING = "#f0e2c2", "#7d5c40", "#c0664e", "#e6bf7e", "#ffe08a", "#54465c"


def arched(x, y, width, height, colour=OPENING):
    """An opening that stands on (x, y)."""
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z", colour)


@known
@standing
def windmill(dice):
    sail = rect(0, -39, 9.6, 31, "#faf3df") + line(
        "M0 0V-40M4.8 -8V-39M0 -16H9.6M0 -24H9.6M0 -32H9.6M0 -39H9.6V-8H0", TIMBER, 0.7
    )
    lean = dice.uniform(15, 40)
    return [
        path("M-17 0L-10 -56H10L17 0Z", sidelit(PLASTER)),
        path("M-13 -55Q0 -82 13 -55Z", sidelit(TILE)),
        arched(-1, 0, 8, 13, TIMBER),
        arched(0, -28, 5, 8),
        [group(sail, y=-59, rotate=lean + turn) for turn in range(0, 360, 90)],
        circle(0, -59, 2.4, TIMBER),
    ]


@standing
def haystack(dice):
    return [
        line("M0 -80V-100", TIMBER, 4),
        shaded(
            "M-52 0Q-50 -70 0 -86Q50 -70 52 0Z",
            "#e8c45c",
            line("M-30 -8l4 -22M-8 -40l2 -22M12 -10l-2 -24M-46 -34Q0 -22 46 -34", "#c49a3c", 3),
            shade_from=20,
        ),
    ]


@standing
def fence(dice, colour="#b08c60", posts=5):
    return [
        line(
            f"M-14 -68L{posts * 70 - 56} -64M-14 -32L{posts * 70 - 56} -35",
            dark(colour, 0.15),
            12,
            stroke_linecap="butt",
        ),
        [
            group(path("M-8 6V-88L0 -100L8 -88V6Z", sidelit(colour)), x=i * 70, rotate=dice.uniform(-5, 5))
            for i in range(posts)
        ],
    ]


@standing
def sheep(dice):
    return group(
        line("M-26 -30V0M28 -30V0", "#54484c", 10),
        [
            circle(x, y, 27, tone)
            for shift, tone in ((0, "#d8d4d0"), (-6, "#fbf8f0"))
            for x, y in ((-26, -50 + shift), (0, -62 + shift), (28, -50 + shift), (0, -42 + shift))
        ],
        ellipse(-56, -46, 15, 19, "#54484c"),
        flip=dice.random() < 0.5,
    )


@standing
def scarecrow(dice):
    return [
        line("M0 0V-70M-34 -58H34", TIMBER, 4),
        path("M-28 -65H28V-52H12L15 -26H-15L-12 -52H-28Z", "#7f9cc4"),
        circle(0, -75, 11, "#e8d09a"),
        path("M-21 -80L-9 -85L0 -100L9 -85L21 -80Z", "#a87844"),
    ]


@known
@standing
def barn(dice):
    return [
        rect(0, -56, 96, 56, dark(TILE, 0.22)),
        path("M-44 0V-56L-28 -86L0 -100L28 -86L44 -56V0Z", TILE),
        path("M0 -102H70L92 -86L104 -54H46L29 -87Z", "#8c7a78"),
        line("M-47 -53L-29 -87L0 -101L29 -87L47 -53M-20 0V-42H20V0L-20 -42M20 -42L-20 0", PLASTER, 3.4),
        rect(-7, -74, 14, 14, OPENING),
    ]


@monument
@standing
def henge(dice, colour="#aaa8a4"):
    return [
        [
            shaded([(x - 14, 0), (x - 11, -tall), (x + 10, -tall - 3), (x + 14, 0)], colour, shade_from=8)
            for x, tall in ((-130, 52), (-72, 76), (-24, 76), (40, 76), (88, 76), (142, 44))
        ],
        [
            shaded([(x - 44, -76), (x - 42, -97), (x + 42, -100), (x + 44, -78)], light(colour, 0.1), shade_from=6)
            for x in (-48, 64)
        ],
    ]


@known
@standing
def aqueduct(dice, colour="#d4c8b0", arches=7):
    span = arches * 50
    holes = "".join(f"M{x + 8} 0V-56a17 17 0 0 1 34 0V0Z" for x in range(0, span, 50))
    return group(
        path(f"M0 0V-92H{span}V0Z{holes}", linear(colour, dark(colour, 0.15)), fill_rule="evenodd"),
        rect(-3, -100, span + 6, 9, light(colour, 0.2)),
        [
            rect(x + 3, -56, 5, 56, dark(colour, 0.25)) + arched(x + 25, -79, 6, 9, dark(colour, 0.3))
            for x in range(0, span, 50)
        ],
        x=-span / 2,
    )


@known
@standing
def townhouse(dice, colour=PLASTER, roofs=(TILE, "#6f88b0", "#a8704c", "#8a6a8c"), window=OPENING):
    half, roof = dice.uniform(21, 29), dice.choice(roofs)
    framing = f"M{-half} -64H{half}M{-half} -34H{half}M0 -96V-34M{-half + 1} -64V-34M{half - 1} -64V-34M{-half} -64L-6 -78M{half} -64L6 -78"
    return [
        rect(half * 0.4, -98, 7, 26, dark(colour, 0.35)),
        rect(-half + 3, -35, 2 * half - 6, 45, dark(colour, 0.18)),
        path([(-half, -33), (-half, -66), (0, -96), (half, -66), (half, -33)], sidelit(colour)),
        line(framing, TIMBER, 1.7),
        line([(-half - 3, -63), (0, -97), (half + 3, -63)], roof, 6.5),
        [
            rect(side * half / 2 - 4.5, -57, 9, 13, dice.choice((window, LAMP)), 1, stroke=TIMBER, stroke_width=1)
            for side in (-1, 1)
        ],
        arched(-half * 0.35, 2, 11, 23, TIMBER),
        rect(half * 0.15, -23, 11, 10, window, 1),
        dice.random() < 0.4 and path(f"M{half * 0.05:.1f} -28h15l3 8h-21Z", roof),
    ]


@monument
@standing
def cathedral(dice, colour="#d8d0c4", roof="#6f94a8"):
    return [
        rect(0, -34, 62, 34, dark(colour, 0.12)),
        path("M0 -48H54L64 -33H0Z", roof),
        [arched(x, -10, 5, 17) for x in (33, 43, 53)],
        [
            rect(x - 7, -66, 14, 66, sidelit(colour))
            + path([(x - 8, -66), (x, -100), (x + 8, -66)], sidelit(roof))
            + arched(x, -48, 4, 13)
            + arched(x, -24, 4, 13)
            for x in (-19, 19)
        ],
        path("M-12 0V-46L0 -62L12 -46V0Z", colour),
        circle(0, -38, 6.5, "#8fa8dc", stroke=dark(colour), stroke_width=1.2),
        arched(0, 0, 11, 21),
    ]


@known
@standing
def chalet(dice, roof="#f4f8fc"):
    return [
        rect(22, -100, 13, 34, "#8a8490"),
        rect(-52, -26, 104, 30, "#d8d2c8"),
        path("M-52 -24V-52L0 -86L52 -52V-24Z", sidelit("#a8764c")),
        line("M-58 -26H58M-52 -38H52M-52 -50H52", "#7a5436", 2),
        line("M-68 -44L0 -88L68 -44", "#6a4a34", 8),
        line("M-67 -50L0 -94L67 -50", roof, 10),
        [rect(x - 7, -56, 14, 15, LAMP, 2) for x in (-19, 19)],
        arched(0, 2, 16, 24, "#6a4a34"),
    ]


@known
@standing
def longhouse(dice):
    return [
        rect(-96, -34, 192, 38, sidelit("#8a6444")),
        path("M-112 -28L-78 -80Q0 -92 78 -80L112 -28Q0 -38 -112 -28Z", linear("#fbfdff", "#cfe0f0")),
        mirrored(line("M70 -78Q92 -84 90 -100l10 3", "#6a4a34", 6)),
        arched(0, 2, 24, 32, LAMP),
        [circle(x, -15, 9, (RED, GOLD)[i % 2]) for i, x in enumerate((-72, -42, 42, 72))],
    ]


@standing
def snowman(dice):
    return [
        line("M-14 -48L-40 -64M14 -48L38 -58", TIMBER, 3),
        [shaded(disc(0, y, r), "#fbfdff", shade_from=r / 3) for y, r in ((-18, 25), (-49, 18), (-74, 13))],
        path("M-5 -75L-22 -71L-5 -70Z", ORANGE),
        [circle(x, y, 1.8, INK) for x, y in ((-7, -79), (2, -79), (-3, -50), (-3, -42))],
        line("M-11 -63H11L14 -48", RED, 5),
        path("M-14 -84H14V-88H9V-100H-9V-88H-14Z", IRON),
    ]


@known
@standing
def pyramid(dice, colour=SANDSTONE):
    shape = [(-92, 0), (0, -100), (92, 0)]
    return path(shape, colour) + clipped(
        shape,
        [line([(-92, y), (92, y)], dark(colour, 0.14), 0.5) for y in range(-84, 0, 7)],
        rect(-20, -100, 40, 13, "#ffe27a"),
        path([(0, -100), (92, 0), (30, 0)], "#70405a", fill_opacity=0.3),
    )


@monument
@standing
def sphinx(dice, colour=SANDSTONE):
    return [
        shaded(
            "M-104 0V-12Q-102 -18 -50 -19V-52H0Q50 -58 80 -44Q100 -30 98 0Z",
            colour,
            line("M44 0Q40 -30 70 -32M-60 -10H-6", dark(colour), 1.6),
            shade_from=10,
        ),
        shaded(
            "M-54 -46L-62 -62Q-58 -100 -32 -100T0 -62L-8 -46Z",
            dark(colour, 0.08),
            [line([(-70, y), (10, y)], "#6f94b8", 3) for y in range(-92, -44, 9)],
            shade_from=8,
        ),
        path("M-50 -86H-24V-66Q-36 -48 -50 -66Z", light(colour, 0.2)),
        line("M-47 -78h6M-34 -78h6M-42 -65h8", dark(colour, 0.5), 1.8),
        rect(-41, -58, 6, 14, dark(colour, 0.25)),
    ]


@known
@standing
def obelisk(dice, colour=SANDSTONE):
    return [
        shaded(
            "M-10 0L-6.6 -88L0 -100L6.6 -88L10 0Z",
            colour,
            line("M-4 -80h4M-2 -74v5M-4 -62l4 -2M-4 -54h4v4M-2 -42v6M-4 -28h4", dark(colour, 0.35), 1.2),
            shade_from=5,
        ),
        rect(-14, -8, 28, 10, dark(colour, 0.1)),
    ]


@monument
@standing
def war_camp(dice, hide="#b8946c"):
    stakes = [
        path([(x - 4, 2), (x - 4, -tall), (x, -tall - 8), (x + 4, -tall), (x + 4, 2)], sidelit(TIMBER))
        for x in range(-124, 128, 8)
        if abs(x) > 16
        for tall in [dice.uniform(20, 28)]
    ]
    tents = [
        group(
            line("M-8 -100L10 -60M8 -100L-10 -60", TIMBER, 2.4),
            shaded(
                "M-48 0L0 -84L48 0Z",
                hide,
                line("M-40 -30l13 -9l13 9l14 -9l14 9l13 -9l13 9", RED, 4),
                path("M-12 0L0 -26L12 0Z", OPENING),
            ),
            x=x,
            scale=size,
        )
        for x, size in ((-74, 0.7), (78, 0.76), (0, 1))
    ]
    return [tents, stakes]


@monument
@standing
def lighthouse(dice):
    shaft = "M-13 0L-7.6 -72H7.6L13 0Z"
    return [
        halo(0, -80, 22, LAMP, 0.8),
        shaded(shaft, "#fbf6ea", [rect(-14, y, 28, 12, RED, fill_opacity=0.85) for y in (-60, -36, -12)], shade_from=5),
        rect(-6, -86, 12, 12, LAMP, stroke=IRON, stroke_width=1),
        rect(-11, -75, 22, 3.4, IRON),
        path("M-9 -86L0 -97L9 -86Z", RED),
        arched(-1, 0, 6, 10),
    ]


@known
@standing
def ship(dice, sails="#fbf3df", flag=RED, jolly=False):
    def mast(x, tall, half):
        return [
            line([(x, -14), (x, -tall)], TIMBER, 1.8),
            path(f"M{x} {-tall}l12 3l-12 4Z", flag),
            [
                shaded(
                    f"M{x - w} {top}h{2 * w}q-5 {h / 2} 0 {h}q{-w} -5 {-2 * w} 0q-7 {-h / 2} 0 {-h}Z",
                    sails,
                    shade_from=4,
                )
                for top, w, h in ((10 - tall, half * 0.7, tall * 0.24), (12 - tall * 0.76, half, tall * 0.36))
            ],
        ]

    emblem = jolly and [
        line("M-9 -40L7 -48M7 -40L-9 -48", WHITE, 1.8),
        circle(-1, -52, 5, WHITE),
        [circle(x, -52, 1.2, INK) for x in (-3, 1)],
    ]
    return [
        line("M-72 -30L-30 -78L0 -98L30 -74L54 -30", TIMBER, 0.4),
        mast(-30, 80, 13),
        mast(30, 76, 12),
        mast(0, 100, 17),
        emblem,
        line("M-46 -20L-74 -31", TIMBER, 2),
        shaded(
            "M-54 -24H-34V-17H28V-24H38V-30H56Q54 -8 44 2H-38Q-50 -8 -54 -24Z",
            "#8a5c3c",
            line("M-54 -13H56", GOLD, 1.4),
            [rect(x, -10, 4, 3.6, OPENING) for x in range(-30, 40, 12)],
            shade_from=6,
        ),
    ]


@known
@standing
def stilt_hut(dice, wall="#94785a", roof="#b8a05c"):
    return [
        line(
            "M-28 4L-24 -36M28 4L24 -36M0 4V-36M-26 -6L0 -30L26 -6M36 -34L52 4M42 -34L58 4M41 -22h6M46 -10h6",
            dark(wall, 0.3),
            2.6,
        ),
        rect(-28, -68, 56, 33, sidelit(wall)),
        rect(-38, -37, 82, 4, dark(wall, 0.2)),
        arched(10, -37, 13, 22),
        rect(-19, -58, 11, 10, LAMP, 2),
        shaded("M-46 -60Q-16 -76 0 -100Q16 -76 46 -60l-9 1l-5 -3l-8 4l-8 -4l-8 3l-8 -3l-8 3l-8 -3l-8 4l-8 -4Z", roof),
    ]


@monument
@standing
def step_temple(dice, colour="#b0b090"):
    tiers = [
        shaded(
            [(-half, -i * 15), (4 - half, -15 - i * 15), (half - 4, -15 - i * 15), (half, -i * 15)],
            colour,
            rect(-half, -15 - i * 15, 2 * half, 2.4, light(colour)),
            [ellipse(dice.uniform(-half, half), -14 - i * 15, dice.uniform(4, 10), 3.6, "#5f9c50") for _ in range(3)],
        )
        for i in range(5)
        for half in [76 - i * 12]
    ]
    return [
        tiers,
        shaded("M-17 -75V-93H-20V-100H20V-93H17V-75Z", colour, shade_from=6),
        rect(-6, -90, 12, 15, OPENING),
        path("M-17 0L-9 -75H9L17 0Z", light(colour, 0.25)),
        [line([(-16 + y / 9.4, -y), (16 - y / 9.4, -y)], dark(colour, 0.2), 0.7) for y in range(4, 75, 5)],
    ]


@monument
@standing
def idol(dice, colour="#9aa088"):
    return shaded(
        "M-30 4L-27 -84Q0 -112 27 -84L30 4Z",
        colour,
        line("M-24 -68H20M-2 -68L-10 -36H6M-14 -20H10", dark(colour, 0.4), 4),
        [rect(x, -63, 12, 7, dark(colour, 0.5), 2) for x in (-22, 6)],
        ellipse(-8, -98, 26, 12, "#5f9c50"),
    )


@monument
@standing
def skull_rock(dice, colour="#a89c94"):
    return shaded(
        "M-82 0L-54 -26Q-62 -100 0 -100T56 -28L86 0Z",
        colour,
        [ellipse(x, -58, 13, 15, OPENING) for x in (-22, 16)],
        path("M-3 -44L-10 -29H4Z", OPENING),
        path("M-30 0V-18l7 8l6 -9l7 9l7 -9l7 9l6 -9l7 9l7 -8V0Z", OPENING),
        ellipse(-6, -102, 38, 11, "#6fa860"),
        shade_from=16,
    )


@standing
def pillar(dice, colour="#d4cce0"):
    top = dice.choice((-92, -92, -62, -44))
    return [
        shaded(
            [(-10, 0), (-9, top), (-2, top + (top > -90) * 7), (3, top - 2), (9, top + (top > -90) * 9), (10, 0)],
            colour,
            line(f"M-4 -8V{top + 12}M2 -8V{top + 12}", dark(colour, 0.2), 1),
            shade_from=5,
        ),
        rect(-14, -7, 28, 11, dark(colour, 0.08)),
        top < -90 and rect(-15, -100, 30, 9, light(colour, 0.15), 2),
        line("M-9 -10Q12 -18 8 -26T-8 -40", "#58b890", 2.4),
    ]


@monument
@standing
def portal(dice, colour="#c4bcd8", magic="#9fe8ff"):
    stones = [
        group(rect(-8.4, -54, 16.8, 15, sidelit(colour), 2), line("M-3 -50l3 7l3 -7", magic, 1.3), y=-46, rotate=turn)
        for turn in range(-132, 133, 22)
        if turn != 44
    ]
    return [
        halo(0, -46, 62, magic, 0.6),
        circle(0, -46, 40, radial(WHITE, magic, "#8a6fe0"), fill_opacity=0.85),
        line(
            smooth([polar(step * 1.15, step * 30, 0, -46) for step in range(32)], False), WHITE, 1.6, stroke_opacity=0.7
        ),
        stones,
        rect(-46, -10, 92, 7, colour),
        rect(-56, -4, 112, 9, dark(colour, 0.12)),
    ]


@known
@standing
def crooked_tower(dice, colour="#cfc4e0", roofs=("#5f62c0", "#a45cb8", "#48a0b0")):
    roof, lean = dice.choice(roofs), dice.uniform(-5, 5)
    top = [
        rect(-13, -70, 26, 18, sidelit(light(colour, 0.15)), 2),
        path("M-13 -52L-8 -45H8L13 -52Z", dark(colour, 0.25)),
        [arched(x, -56, 5, 10, LAMP) for x in (-6, 5)],
        shaded(
            "M-18 -68Q-6 -78 -3 -92Q2 -102 12 -96Q4 -95 5 -88Q8 -76 18 -68Q0 -65 -18 -68Z",
            roof,
            sparkle(-2, -76, 3, LAMP),
            shade_from=5,
        ),
    ]
    return [
        path(f"M-12 4Q-7 -24 {lean - 8:.1f} -48h16Q7 -24 12 4Z", sidelit(colour)),
        arched(lean / 2, -26, 4, 8, LAMP),
        arched(0, 2, 8, 13),
        group(top, x=lean),
    ]


@monument
@standing
def dark_fortress(dice, colour="#5a4a5c"):
    return [
        [
            tower(x, 0, width, height, colour, dark(colour, 0.2), "#ffa43c")
            for x, width, height in ((-22, 12, 52), (24, 12, 46), (0, 17, 70), (-44, 13, 32), (46, 13, 30))
        ],
        path("M-44 2V-20" + "l4 -7l4 7" * 11 + "V2Z", dark(colour, 0.1)),
        halo(0, -6, 20, "#ff8a2a", 0.7),
        arched(0, 2, 14, 19, "#ffa43c"),
        line("M-3.6 -15V2M0 -17V2M3.6 -15V2", dark(colour), 1),
    ]


@standing
def lamp_post(dice, colour=LAMP):
    return [
        halo(0, -80, 20, colour, 0.7),
        line("M0 0V-70", "#5c5468", 4),
        rect(-7, -90, 14, 19, colour, 2, stroke="#5c5468", stroke_width=2.4),
        path("M-11 -89L0 -100L11 -89Z", "#5c5468"),
    ]


@known
@standing
def market_stall(dice, colour=RED):
    return [
        line("M-52 0V-76M52 0V-76", TIMBER, 6),
        [circle(x, -36, 9, dice.choice((ORANGE, GREEN, RED))) for x in range(-38, 40, 15)],
        rect(-56, -34, 112, 34, sidelit("#b08c60")),
        [
            path(f"M{x * 0.8} -100h16L{x + 20} -72a10 9 0 0 1 -20 0Z", (colour, PLASTER)[i % 2])
            for i, x in enumerate(range(-70, 70, 20))
        ],
    ]


def bunting(left, right, y, colours=(RED, GOLD, BLUE, GREEN)):
    points = [(left + (right - left) * i / 12, y + 22 * (1 - (i / 6 - 1) ** 2)) for i in range(13)]
    return [
        line(points, TIMBER, 0.9),
        [
            path([(x - 4, at), (x + 4, at), (x, at + 10)], colours[i % len(colours)])
            for i, (x, at) in enumerate(points[1:-1])
        ],
    ]
