"""The farm animals: their parts, and how they graze, call and panic. They face left, about their body's centre."""

from dataclasses import dataclass

from kit import *
from kit.people.pen import bead, part, rod, stroke

from ...prototypes._looks import ANIMAL_FIDGET_SECONDS as FIDGETS
from .._assets import Assets
from .motions import FPS, held, wave

ASSETS = Assets("AnimalAtlasTexture")

MILK, SNOUT, HOOF, CHESTNUT, MANE, BEAK = "#faf5ea", "#f4aeb0", "#4a3a34", "#a9683a", "#4c3024", "#f5a62a"


def eye(x, y, size, scared):
    size *= 1.25 if scared else 1
    return ellipse(x, y, size, size * 1.15, WHITE, ink=0.6) + circle(
        x - size * 0.25, y, size * (0.3 if scared else 0.55), INK
    )


def hoofed(length, width, colour):
    return part(
        rounded_box(-width / 2, -3, width, length + 2.5, 1.5), colour, rect(-width, length - 3.6, 2 * width, 4, HOOF)
    )


BIRD_LEG = rod("M0 0V4.6H-3", BEAK, 0.9)


@dataclass
class Animal:
    """`head` takes whether the animal is scared. Each part is drawn about its joint."""

    body: str
    head: callable
    tail: str
    leg: str
    neck: tuple
    rump: tuple
    hips: tuple


ANIMALS = {
    "cow": Animal(
        [
            ellipse(12, 9, 6, 4.6, SNOUT, ink=0.9),
            part(
                rounded_box(-19, -17, 48, 27, 11),
                MILK,
                [
                    path(smooth(blob_points(x, y, r, seed=x)), HOOF)
                    for x, y, r in ((0, -13, 8), (21, -3, 7), (-7, 5, 5))
                ],
            ),
        ],
        lambda scared: [
            [rod(f"M{x} -9q{lean} -1 {lean} -5", "#f3e2b0", 1.8) for x, lean in ((-9, -3), (1, 3))],
            part("M3 -7Q11 -9 11 -4Q7 -1 3 -3Z", HOOF),
            bead(0, 13, 2.8, GOLD),
            part(rounded_box(-12.5, -11, 17, 20, 7.5), MILK, circle(2, -6, 6, HOOF)),
            part(rounded_box(-16, 0.5, 19, 10.5, 5), SNOUT),
            [circle(x, 4, 0.9, INK) for x in (-12, -5)],
            ellipse(-8, 8.4, 2.6, 2, INK) if scared else stroke("M-11 8Q-7 9.4 -3 7.6"),
            eye(-8, -4, 2.4, scared),
            eye(-1.4, -4, 2.4, scared),
        ],
        [rod("M0 0Q4 4 3 13", MILK, 1.4), bead(3, 15, 2.2, HOOF)],
        hoofed(13, 6, MILK),
        (-16, -7),
        (27, -10),
        (-10, 20, 8),
    ),
    "pig": Animal(
        part(rounded_box(-12, -12, 29, 21, 10), SNOUT, stain(8, -3, 5, SOIL, 0.3)),
        lambda scared: [
            part("M-7 -6L-8 -12L-1 -8Z", SNOUT),
            bead(-2, 0, 8.4, SNOUT),
            part("M0 -7L6 -11L6 -3Z", dark(SNOUT, 0.1)),
            ellipse(-8, 2, 3.8, 3.2, "#ec8c98", ink=0.9),
            [ellipse(x, 2, 0.6, 1, INK) for x in (-9.2, -6.8)],
            circle(-3, 6, 1.6, INK) if scared else stroke("M-4 6Q-1 6.4 .6 4.4"),
            eye(-5.4, -3, 1.8, scared),
            eye(-0.6, -2.6, 1.8, scared),
        ],
        rod("M0 0C6 1 5 -6 2 -4S4 0 6 -3", SNOUT, 0.9),
        hoofed(7, 4.6, SNOUT),
        (-8, -2),
        (15, -5),
        (-5, 11, 6),
    ),
    "chicken": Animal(
        part("M-8 -2Q-3 -4 8 -3Q9 7 0 7T-8 -2Z", MILK, stroke("M-2 0Q1 5 6 0")),
        lambda scared: [
            [bead(x, y, 1.7, RED) for x, y in ((-3, -8), (1.4, -8), (-0.8, -9), (-3.6, 0))],
            part(rounded_box(-4.4, -8, 8, 11, 4), MILK),
            part("M-4 -5L-8 -6L-5 -3.4L-8 -1L-4 -2Z" if scared else "M-4 -5L-7.6 -3.2L-4 -2Z", BEAK),
            eye(-1, -4.4, 1.6, scared),
        ],
        part("M-2 2Q-2 -7 2 -7L2 -4L5 -5L3.6 -1.6L5.6 0L1 3Z", "#d08a48"),
        BIRD_LEG,
        (-3.5, -2),
        (5, -1),
        (-1, 3, 5.6),
    ),
    "duck": Animal(
        part("M-8 0Q-2 -3 9 -1Q8 7 0 7T-8 0Z", "#b89068", path("M-1 0Q3 6 8 0Z", BLUE, ink=0.6)),
        lambda scared: [
            part(rounded_box(-2.6, -3, 5, 6, 2), MILK),
            bead(-0.6, -5, 4.6, "#3c9a5c"),
            part("M-4 -6L-9 -8L-5 -4L-9 -1L-4 -2.6Z" if scared else "M-4 -5.4Q-10 -5 -9 -3.2Q-6 -2 -3.6 -2.8Z", BEAK),
            eye(-1.2, -6, 1.6, scared),
        ],
        part("M-2 3L-1 -1L4 -4L2.6 2Z", MILK),
        BIRD_LEG,
        (-3.5, -0.5),
        (7, 0),
        (-1, 3, 4.6),
    ),
    "horse": Animal(
        part(
            rounded_box(-18, -10, 46, 23, 11),
            CHESTNUT,
            path("M-4 -11H14V6Q5 10 -4 6Z", RED, stroke=GOLD, stroke_width=1.6),
            path("M-2 -11Q5 -2 12 -11Z", MANE),
        ),
        lambda scared: [
            part("M-3 -25Q10 -22 11 -2L6 -6L0 -18Z", MANE),
            part("M-3 -22L-1 -29L2 -21Z", CHESTNUT),
            part(
                "M-6 6L-6 -8Q-10 -6 -15 -4Q-21 -5 -20 -11L-9 -22Q0 -27 4 -18L9 2Z",
                CHESTNUT,
                circle(-18, -7, 6, "#e2c2a0"),
                stroke("M-13 -18L-9 -6", RED, 1.3),
            ),
            part("M-2 -24Q-10 -25 -10 -19Q-5 -22 0 -21Z", MANE),
            circle(-17, -10, 0.8, INK),
            ellipse(-16, -5, 2.4, 1.6, INK) if scared else stroke("M-18 -6.4Q-15 -6 -13 -7.4"),
            eye(-5.4, -17, 2.3, scared),
        ],
        part("M0 0Q9 -2 7 12Q6 18 8 22Q-1 18 0 5Z", MANE),
        hoofed(20, 5.4, CHESTNUT),
        (-12, -2),
        (25, -5),
        (-10, 20, 9),
    ),
}


def posed(animal, nod=0, swish=0, kick=0, hop=0, breath=0, scared=False):
    front, back, hip_y = animal.hips
    head = {"x": animal.neck[0], "y": animal.neck[1] - hop - breath, "rotation": nod}
    legs = {
        name: {"x": x, "y": hip_y - hop, "rotation": turn * kick}
        for name, x, turn in (
            ("far_front", front - 2.5, -1),
            ("far_back", back - 2.5, 1),
            ("near_front", front + 1, 1),
            ("near_back", back + 1, -1),
        )
    }
    return {
        **legs,
        "tail": {"x": animal.rump[0], "y": animal.rump[1] - hop, "rotation": swish},
        "body": {"y": -hop - breath / 2},
        "head_calm": head | {"visible": not scared},
        "head_scared": head | {"visible": scared},
    }


def standing(name):
    """The whole animal, about the centre of its body."""
    animal = ANIMALS[name]
    parts = {"tail": animal.tail, "body": animal.body, "head_calm": animal.head(False)}
    return [
        group(parts.get(part, animal.leg), x=pose.get("x", 0), y=pose["y"])
        for part, pose in posed(animal).items()
        if pose.get("visible", True)
    ]


# name: (seconds, loops, the pose at t)
MOTIONS = {
    "idle": (2, True, lambda t: dict(breath=0.5 * wave(t), swish=6 * wave(t), nod=2 * wave(t))),
    "fiddle1": (FIDGETS["fiddle1"], False, lambda t: dict(nod=-held(t) * (42 + 7 * wave(t, 5)))),
    "fiddle2": (FIDGETS["fiddle2"], False, lambda t: dict(swish=-held(t) * (25 + 25 * wave(t, 3)), nod=6 * wave(t, 2))),
    "fiddle3": (
        FIDGETS["fiddle3"],
        False,
        lambda t: dict(nod=22 * held(t), scared=0.2 < t < 0.8, hop=2 * abs(wave(t))),
    ),
    "on_fire": (
        0.5,
        True,
        lambda t: dict(
            nod=14 + 12 * wave(t),
            kick=32 * wave(t, 2),
            hop=2.5 * abs(wave(t)),
            swish=-50 + 20 * wave(t, 2),
            scared=True,
        ),
    ),
}

for name, animal in ANIMALS.items():
    for key, markup in {
        "body": animal.body,
        "head_calm": animal.head(False),
        "head_scared": animal.head(True),
        "tail": animal.tail,
        "leg": animal.leg,
    }.items():
        ASSETS.image(f"{name}_{key}", markup)
    ASSETS.icon(name, standing(name))
    for key, (seconds, loop, motion) in MOTIONS.items():
        ASSETS.animation(f"{name}_{key}", round(seconds * FPS), lambda t: posed(animal, **motion(t)), FPS, loop)
