"""How each siege engine is worked. The engines are the level's own pictures, at less than half their size."""

from kit import *

from ..level.engines.others import ballista_pose
from ..level.engines.trebuchet import BODY_Y, PIVOT_Y, SLING_HOOK, SLING_LENGTH
from ._lesson import BACKDROP, CREAM, GROUND, Lesson
from ._motion import on_arc, turned

picture("LessonBackdrop", BACKDROP)

SIZE = 0.4
SITE = (-160, GROUND)
#: Far enough from the left edge that the trebuchet's stone, swung out behind it, stays in the picture.
TREBUCHET_SITE = (-130, GROUND)


def at(x, y, site=SITE):
    return site[0] + x * SIZE, site[1] + y * SIZE


def part(lesson, name, x=0, y=0, site=SITE, **options):
    return lesson.scene.add(f"level_{name}", None, *at(x, y, site), scale=SIZE, **options)


def posed(point, turn=0, site=SITE):
    x, y = at(*point, site)
    return dict(x=x, y=y, rotation=turn)


def wheels(lesson, *places, site=SITE):
    for x in places:
        part(lesson, "engine_wheel", x, -21, site)


def target(lesson, hit):
    """A hut that falls on its king at that frame."""
    lesson.person("king", 176, panics=hit - 10, dies=hit + 8)
    left, right, beam = lesson.room("wood", 176, width=60, breaks=(None, None, hit))
    left.fling(hit, 128, 6, -90, 20)
    right.fling(hit, 203, 6, 90, 20)
    lesson.effect("dust_explosion", hit, 172, 34, 0.7)


def dotted(start, end, rise, upto=1):
    points = [on_arc(start, end, rise, step / 30 * upto) for step in range(31)]
    return line(points, WHITE, 2, stroke_dasharray="5 5")


with Lesson("TutorialTrebuchet", "Trebuchet", 330) as lesson:
    SWING, HOLD, RELEASE, HIT = 40, 95, 185, 235

    def rig(frame):
        """The angles of arm and sling. Time stands still at the moment of letting go, to show the choice."""
        swing = min(1, max(0, (frame - SWING) / (HOLD - SWING))) ** 2
        after = max(0, frame - RELEASE) / 22
        settle = 1 - math.exp(-after * 0.9) * math.cos(after * 2.4)
        return -42 + 104 * swing + 28 * settle, -62 + 200 * swing**1.4 + 222 * (1 - math.exp(-after * 1.2))

    def hook(frame):
        return turned(SLING_HOOK, rig(frame)[0], (0, PIVOT_Y))

    def load(frame):
        return turned((0, SLING_LENGTH), rig(frame)[1], hook(frame))

    def follow(layer, pose, last=lesson.length):
        for frame in range(1, last + 1):
            layer.key(frame, **pose(frame))

    part(lesson, "trebuchet_decorations", site=TREBUCHET_SITE)
    follow(
        part(lesson, "trebuchet_weight", site=TREBUCHET_SITE),
        lambda f: posed(turned((47, 4), rig(f)[0], (0, PIVOT_Y)), site=TREBUCHET_SITE),
    )
    follow(part(lesson, "trebuchet_arm", site=TREBUCHET_SITE), lambda f: posed((0, PIVOT_Y), rig(f)[0], TREBUCHET_SITE))
    follow(
        part(lesson, "projectile_stone", site=TREBUCHET_SITE, frames=(1, RELEASE)),
        lambda f: posed(load(f), site=TREBUCHET_SITE),
        RELEASE,
    )
    follow(part(lesson, "trebuchet_chain", site=TREBUCHET_SITE), lambda f: posed(hook(f), rig(f)[1], TREBUCHET_SITE))
    part(lesson, "trebuchet_body", 0, BODY_Y, site=TREBUCHET_SITE)
    wheels(lesson, -78, 87, site=TREBUCHET_SITE)

    start = at(*load(RELEASE), TREBUCHET_SITE)
    choices = [
        dotted(start, (14, -102), 30),
        dotted(start, (40, GROUND), 22),
        lettering("early: high", 64, -68, 16, CREAM, rim=INK),
        lettering("late: low", 66, 78, 16, CREAM, rim=INK),
    ]
    lesson.scene.add(choices, alpha=0, frames=(HOLD, RELEASE + 10)).key(HOLD + 10, alpha=1).tween(
        RELEASE, RELEASE + 10, alpha=0
    )
    lesson.shot("stone", RELEASE, HIT, (172, 30), start, 62, scale=SIZE)
    target(lesson, HIT)
    lesson.pointer(-10, 10, [(SWING - 4, -10, 10), (RELEASE - 4, -10, 10)])
    lesson.scene.add("tutorialText1_196", y=GROUND + 31, scale=0.95)

with Lesson("TutorialBallista", "Ballista", 290) as lesson:
    PRESS, RELEASE, HIT, PIVOT = 70, 150, 195, (-3, -127)

    def bow(frame):
        aim = -24 * min(1, max(0, (frame - 15) / 40))
        drawn = min(1, max(0, (frame - PRESS) / 65)) - min(1, max(0, (frame - RELEASE) / 4))
        return aim, ballista_pose(1 - drawn)

    def bow_part(name, joint, last=lesson.length):
        layer = part(lesson, name, frames=(1, last))
        for frame in range(1, last + 1):
            aim, pose = bow(frame)[0], bow(frame)[1][joint]
            place = turned((pose.get("x", 0), pose.get("y", 0)), aim, PIVOT)
            layer.key(frame, **posed(place, aim + pose.get("rotation", 0)), scaleX=SIZE * pose.get("scaleX", 1))

    part(lesson, "ballista_decorations")
    part(lesson, "ballista_base", -36, -26)
    for joint in ("back", "base", "rope", "arm", "wheel"):
        bow_part("ballista_" + ("stock" if joint == "base" else joint), joint)
    bow_part("projectile_stone", "projectile", RELEASE)
    part(lesson, "ballista_frame", -36, -26)
    wheels(lesson, -104, 69)

    start = at(40, -172)
    for step in range(5):
        reach = (step + 1) / 5
        first = PRESS + step * 13
        preview = dotted(start, (start[0] + (172 - start[0]) * reach, 30), 38 * reach, min(1, 0.5 / reach))
        lesson.scene.add(preview, frames=(first, first + 12 if step < 4 else RELEASE))
    lesson.shot("stone", RELEASE, HIT, (172, 30), start, 38, scale=SIZE)
    target(lesson, HIT)
    lesson.scene.add(halo(0, 0, 22, GOLD), x=0, y=-26, frames=(PRESS, RELEASE))
    lesson.pointer(0, 46, [(PRESS, 0, -26), (RELEASE, 0, -26)]).tween(15, 55, y=-26)
    lesson.caption("Point where you want to shoot.", (1, PRESS - 1))
    lesson.caption("Hold to draw the bow...", (PRESS, RELEASE - 1))
    lesson.caption("...and let go to fire.", (RELEASE, lesson.length))

with Lesson("TutorialCannon", "Cannon", 300) as lesson:
    MARK, FIRE, HIT, PIVOT, AIM = 60, 175, 220, (0, -118), (172, 30)
    RISES = [(MARK + 8 * step, 22 + 7 * step) for step in range(11)]

    def elevation(rise):
        return -math.degrees(math.atan2(4 * rise, 290))

    def muzzle(rise):
        return at(*turned((130, -28), elevation(rise), PIVOT))

    part(lesson, "cannon_decorations")
    for name in ("cannon_arm", "cannon_gun"):
        layer = part(lesson, name, *PIVOT).key(MARK - 6, rotation=0)
        for frame, rise in RISES:
            layer.key(frame, rotation=elevation(rise))
    for name, x, y in (("base", 0, -22), ("cog", 0, -71), ("barrel_wheel", *PIVOT), ("hand_wheel", 27, -42)):
        part(lesson, f"cannon_{name}", x, y)
    wheels(lesson, -95, 93)

    target(lesson, HIT)
    for frame, rise in RISES:
        lesson.scene.add(dotted(muzzle(rise), AIM, rise), frames=(frame, FIRE if rise == RISES[-1][1] else frame + 7))
    lesson.scene.add("CursorReticuleGraphic", x=AIM[0] - 15, y=AIM[1] - 15, frames=(MARK, HIT))
    rise = RISES[-1][1]
    lesson.shot("iron", FIRE, HIT, AIM, muzzle(rise), rise, scale=SIZE)
    lesson.effect("smoke_puff", FIRE, *muzzle(rise), 0.5)
    pointer = lesson.pointer(40, -10, [(MARK - 4, *AIM), (FIRE - 4, 110, -50)])
    pointer.tween(12, MARK - 12, x=AIM[0], y=AIM[1]).tween(MARK + 4, RISES[-1][0], x=110, y=-50)
    lesson.caption("Mark your target.", (1, MARK + 9))
    lesson.caption("Move to shape the arc...", (MARK + 10, FIRE - 15))
    lesson.caption("...and press again to fire.", (FIRE - 14, lesson.length))
