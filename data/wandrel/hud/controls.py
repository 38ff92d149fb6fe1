"""What lies over a level while it is played."""

from kit import *
from kit.people import CAST
from kit.scenery import castle

from ..level.blocks._shots import SHOTS
from ..ui._stretching import sliced

CREAM = "#fff8e0"

for name, words, colour, icon, width in (
    ("ResumeBtn", "Resume", GREEN, "play", 150),
    ("OptionsBtn", "Options", BLUE, "menu", 150),
    ("ExitBtn", "Exit", RED, "left", 130),
):
    text_button(name, words, width, 42, colour=colour, icon=symbol(icon, 17), centred=False)

SLOT = (0, 0, 68, 64)
with clip("HudProjectileBtn") as c:
    chosen = [
        panel(1, 1, 60, 58, 5, light(PARCHMENT, 0.4), GOLD, brackets=False),
        clipped(box_points(6, 6, 50, 48), path(star_points(31, 30, 44, 13, 10), GOLD, fill_opacity=0.45)),
    ]
    c.states([panel(3, 3, 56, 54, 5, mix(PARCHMENT, DARK_WOOD, 0.18), brackets=False), chosen], box=SLOT)
    c.clip("container_mc", 31, 30).layer.key(2, scale=1.14)

ICONS = SHOTS | {
    "grapeshot": [group(SHOTS["grapeshot"], x=x, y=y, scale=0.85) for x, y in ((0, -8), (-9, 7), (9, 7))],
    "chainshot": group(SHOTS["chainshot"], rotate=-40, scale=0.58),
    "soul_reaper": group(SHOTS["soul_reaper"], x=3, scale=0.72),
}
clip("HudProjectiles").states(ICONS)

with clip("KingHeadGraphic") as c:
    head = group(CAST["king"].head("smug"), x=24, y=48, scale=1.42)
    c.add([medal(24, 33, 22, BLUE, emblem=""), head], box=(0, 0, 48, 58))


def edge_tab(width, height, frame=5, r=8):
    """A framed plate that stands out from the right edge of the stage, where its origin is, hinged to that edge."""
    left = -width
    outline = f"M0 0H{left + r}Q{left} 0 {left} {r}V{height - r}Q{left} {height} {left + r} {height}H0Z"
    timber = {"colour": mix(DARK_WOOD, WOOD, 0.35), "nails": False}
    hinges = [
        [rect(-frame - 4, top, frame + 4, 11, lit(IRON), 1.5, ink=1), rivet(-frame / 2 - 2, top + 5.5, 1.3, STEEL)]
        for top in (7, height - 18)
    ]
    return [
        group(path(outline, SHADE, fill_opacity=0.28), y=3),
        bevelled(
            outline,
            [planks(x, 0, frame + 4, height, **timber) for x in (left, -frame - 4)],
            [planks(left, y, width, frame, **timber) for y in (0, height - frame)],
        ),
        parchment(left + frame, frame, width - 2 * frame, height - 2 * frame, r=3),
        rect(left + frame, frame, width - 2 * frame, height - 2 * frame, r=3, ink=1.1),
        hinges,
    ]


TAB = 60, 62
with clip("CancelShotGraphic", 2) as c:
    c.add(edge_tab(*TAB), box=(-TAB[0], -2, TAB[0], TAB[1] + 8)).key(2, brightness=0.2)
    middle = -TAB[0] / 2 - 1, TAB[1] / 2
    c.add(symbol("close", 32, RED), "x_mc", *middle).key(2, scale=1.15)
    keep = [castle(0, 13, 38, dark(STONE, 0.15), ROOF), group(symbol("right", 12, GOLD), y=15)]
    c.add(keep, "dizero_mc", *middle).key(2, scale=1.15)
    c.stop(1)

clip("BlackBarGraphic").fill(0, 0, 100, 25, "#140d0a")

with clip("HudCountDownGraphic") as c:
    sand = "M-7 -10H7Q7 -3 1 0Q7 3 7 10H-7Q-7 3 -1 0Q-7 -3 -7 -10Z"
    hourglass = [
        path(sand, ICE, ink=1.1),
        path("M-4.6 -5H4.6L0 -.6ZM-6 9.4L0 4L6 9.4Z", ORANGE),
        [rect(-9, y, 18, 3.4, lit(WOOD), 1.4, ink=1) for y in (-13, 9.6)],
    ]
    c.add(panel(0, 0, 104, 52, 5, brackets=False), box=(-2, -2, 108, 60))
    c.add(hourglass, x=28, y=26).tween(40, 60, rotation=180).key(61, "hold", rotation=0)
    c.text("label_txt", "10", 44, 4, 50, size=32, color="#990000", bold=True, align="center")

with clip("PersonArrowGraphic") as c:
    arrow = path("M0 0L-8 -9H-3.4V-17H3.4V-9H8Z", lit(RED), ink=1.3)
    c.add([path("M0 0L-8 -9H-3.4V-17H3.4V-9H8Z", CREAM, stroke=CREAM, stroke_width=4), arrow]).each(
        1, 44, lambda t: dict(y=-4 - 5 * math.sin(t * math.pi))
    )

# Hatches the directions from which a cannon cannot reach its target.
picture(
    "NoArcZoneTexture",
    [
        halo(150, 150, 150, RED, 0.45),
        [
            circle(150, 150, radius, stroke=RED, stroke_width=2, stroke_opacity=0.55 * (1 - radius / 150))
            for radius in range(18, 150, 12)
        ],
    ],
    (300, 300),
    tile=True,
)

with clip("HudTreasureItemGraphic") as c:
    rays = path(star_points(0, 0, 40, 12, 12), radial((0.3, "#fff3b0"), (1, GOLD)), fill_opacity=0.7)
    c.add(rays).key(90, rotation=90)
    c.add([medal(x, y, 9) for x, y in ((-15, 9), (15, 9), (0, 12))] + [crown(0, -6, 34)])
    for x, y, first in ((-20, -16, 1), (22, -8, 30), (6, -26, 60)):
        c.add(sparkle(0, 0, 8), x=x, y=y, scale=0).tween(first, first + 12, scale=1).key(first + 26, scale=0)

# The tip is not part of the plate, so it keeps its shape.
sliced(
    "SpeechBubbleGraphic",
    path(
        "M-13 -34H13Q20 -34 20 -27V-17Q20 -10 13 -10H-13Q-20 -10 -20 -17V-27Q-20 -34 -13 -34Z",
        linear("#fffdf4", PARCHMENT),
        ink=1.2,
    ),
    (-22, -36, 44, 38),
    (-20, -34, 40, 34),
    (10, 10, 10, 20),
)[0].add([path("M-5 -11.2L0 0L5 -11.2Z", PARCHMENT), line("M-4.5 -10L0 0L4.5 -10", INK, 1.2)])
