"""The three whom the king can send for. In each clip, frame n belongs to the n-th of them."""

from dataclasses import dataclass

from kit import *
from kit.people import CAST
from kit.scenery import bush, cloud

from ..level.blocks._containers import BLAST, barrel
from ..level.people.animals import standing
from ._motion import effect_pictures

CARD = (160, 222)
# At 60 frames a second, as long as the strike takes to arrive.
CALL_FRAMES = 180
RELEASE_FRAME = 95
HOVER_FRAMES = 40


@dataclass
class Ally:
    title: str
    person: object
    sky: str
    missile: list
    trail: str
    blast: str


COMET = [halo(0, 0, 30, "#b8e4ff", 0.9), ball(0, 0, 15, "#7a5cf0"), path(star_points(0, 0, 10, 4.4), "#fff3b0")]
ALLIES = [
    Ally("Wizard's Comet", CAST["wizard"].but(tool=None), "#6a64b8", COMET, "#9fd0ff", "electric_explosion"),
    Ally("Powder Keg", CAST["soldier"].but(tool=None, offhand=None), "#e89a5a",
         [group(barrel(RED, BLAST), x=-15, y=-20), flame(0, -20, 13, 2)], "#ffb43c", "barrel_explosion"),
    Ally("Flying Cow", CAST["peasant"].but(tool=None), SKY, group(standing("cow"), scale=0.62, flip=True), WHITE,
         "bomb_explosion"),
]


def lifting(ally, mood, arms=158):
    return group(ally.person.figure(mood, left_arm=arms, right_arm=arms), scale=1.9, flip=True)


def card(ally):
    width, height = CARD
    view = [
        rect(6, 6, width - 12, 172, linear(ally.sky, light(ally.sky, 0.7))),
        cloud(36, 52, 56, seed=2),
        cloud(130, 84, 44, seed=5),
        ellipse(width / 2, 186, 130, 36, lit(GRASS, 90)),
        bush(22, 166, 40),
        bush(142, 164, 32, seed=3),
        halo(width / 2, 170, 34, SHADE, 0.4, 6),
    ]
    return [
        panel(0, 0, width, height, 6, brackets=False),
        clipped(box_points(6, 6, width - 12, 172), view),
        line(f"M6 178H{width - 6}"),
        lettering(ally.title, width / 2, 203, 19, fit=width - 22),
    ]


with clip("BackupSelectableGraphic") as c:
    c.states([card(ally) for ally in ALLIES])
    for frame, ally in enumerate(ALLIES, 1):
        with c.clip("graphic_mc", CARD[0] / 2, 170, frames=frame, mouse=False) as hover:
            hover.add(lifting(ally, "smug", 130), frames=1)
            hover.add(lifting(ally, "happy"), frames=(2, HOVER_FRAMES)).each(
                2, HOVER_FRAMES, lambda t: dict(y=-8 * math.sin(t * math.pi))
            )
            hover.add(ally.missile, scale=1.2).each(
                1,
                HOVER_FRAMES,
                lambda t: dict(y=-116 - 16 * math.sin(t * math.pi), rotation=14 * math.sin(t * math.tau))
            )
    with c.clip("click_mc") as area:
        area.hit(0, 0, *CARD)

# The ally pops up at the bottom left of the stage, winds up, hurls and ducks away again.
with clip("BackupAnimGraphic") as c:
    for frame, ally in enumerate(ALLIES, 1):
        with c.clip("graphic_mc", frames=frame, length=CALL_FRAMES) as call:
            with call.clip("ally_mc", 80, 200, scale=1.4) as figure:
                figure.add(lifting(ally, "stern"), frames=(1, RELEASE_FRAME - 1)).tween(
                    45, RELEASE_FRAME - 6, scaleY=0.84, scaleX=1.08
                ).key(RELEASE_FRAME - 1, scaleY=1.08, scaleX=0.96)
                figure.add(lifting(ally, "happy", 120), frames=(RELEASE_FRAME, CALL_FRAMES)).each(
                    RELEASE_FRAME, CALL_FRAMES, lambda t: dict(y=-9 * abs(math.sin(t * 4 * math.pi)))
                )
                missile = figure.add(ally.missile, y=-114, scale=1.2, frames=(1, RELEASE_FRAME + 26))
                missile.tween(45, RELEASE_FRAME - 6, y=-96, rotation=-16)
                missile.key(RELEASE_FRAME + 26, "linear", y=-480, rotation=200)
                figure.layer.key(22, "backOut", y=0).tween(CALL_FRAMES - 22, CALL_FRAMES, "backIn", y=200)
            call.stop(CALL_FRAMES)
    c.stop(1)

# They fly towards +x.
clip("BackupProjectileGraphic").states(
    [
        [path("M0 -17L-130 0L0 17Z", fade(ally.trail, 0, 0.9, angle=0)), group(ally.missile, scale=1.3)]
        for ally in ALLIES
    ]
)

with clip("BackupExplosionGraphic") as c:
    for frame, ally in enumerate(ALLIES, 1):
        with c.clip("graphic_mc", frames=frame) as blast:
            for x, y, first in ((-62, 24, 5), (66, 14, 8), (6, -58, 11)):
                blast.flipbook(effect_pictures("dust_explosion"), first, 3, x=x, y=y, scale=1.3)
            blast.flipbook(effect_pictures(ally.blast), 1, 3, scale=2.5)
            blast.stop()
    c.stop(1)

with clip("HudBackupTargetGraphic") as c:
    ring = disc(0, 0, 74) + disc(0, 0, 42)
    ticks = "".join("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(22, a), *polar(94, a)) for a in range(0, 360, 90))
    c.add([halo(0, 0, 80, RED, 0.35), line(ring + ticks, "#fff8e0", 9), inked_line(ring + ticks, RED, 4.4),
           circle(0, 0, 7, RED, ink=True)]).key(90, rotation=90)
