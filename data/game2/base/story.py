"""The base edition's story: how the campaign begins, and its two endings."""

from kit import *
from kit.people import CAST
from kit.scenery import cottage

from game2.screens._dialogs import MASON, TINKER, WIZARD, rays
from game2.screens._story import GROUND, painting, story
from game2.screens._tableau import DAWN, GOLDEN, LAMP, NOON, SUNSET, actor, far_castle, keep, rubble, trebuchet, turret

KING = CAST["king"]


def slighted():
    fireworks = [
        group(
            [line([polar(size * 0.4, turn), polar(size, turn)], colour, 2) for turn in range(0, 360, 24)],
            halo(0, 0, size * 1.3, colour, 0.4),
            x=x,
            y=y,
        )
        for x, y, size, colour in ((520, 130, 34, LAMP), (650, 85, 44, "#ff9ac0"), (725, 165, 26, "#a8e0ff"))
    ]
    return painting(
        SUNSET,
        (420, 262),
        [
            fireworks,
            far_castle(470, 300, 70, SUNSET, BLUE, 0.45),
            far_castle(735, 300, 84, SUNSET, PURPLE, 0.4),
            far_castle(600, 312, 140, SUNSET, ROOF, 0.2),
        ],
        group(turret(0, 62, 130, "#8c7458", "#8c8490"), beam((92, 0), (28, -92), 8), x=84, y=GROUND - 6, rotate=5),
        actor(KING.but(tool="spyglass"), 270, GROUND + 14, 3.3, "angry", True, left_arm=95),
        actor(CAST["jester"], 372, GROUND + 10, 2.1, "sad", True),
    )


def mustered():
    return painting(
        DAWN,
        (660, 250),
        [far_castle(700, 308, 90, DAWN), far_castle(570, 298, 50, DAWN, BLUE, 0.5)],
        trebuchet(230, GROUND + 4, 1.25),
        actor(KING.but(tool="sword"), 500, GROUND + 16, 3, "talking", True, left_arm=125),
        actor(MASON, 410, GROUND + 14, 2.3, "smug", True),
        actor(CAST["soldier"], 62, GROUND + 16, 2.3, "yawn", True),
        seed=1,
    )


def triumphant():
    flag = inked_line("M0 0V-120", DARK_WOOD, 3) + solid(
        "M2 -120Q34 -130 70 -104Q36 -100 2 -80Z", BLUE, crown(26, -105, 20)
    )
    return painting(
        NOON,
        (260, 70),
        [group(puff(0, -50, 30, "#d8c8c0"), rubble(0, 0, 150, x), x=x, y=318, scale=0.5) for x in (90, 250, 700)],
        group(flag, x=478, y=300),
        rubble(410, GROUND + 4, 330, 5),
        actor(KING, 410, GROUND - 88, 2.7, "happy", left_arm=140, right_arm=140),
        actor(MASON, 130, GROUND + 14, 2.3, "happy", True, left_arm=120),
        actor(TINKER, 640, GROUND + 14, 2.3, "happy", left_arm=130),
        actor(WIZARD, 725, GROUND + 16, 2.3, "yawn"),
        seed=2,
    )


def gilded():
    medals = [
        medal(400 + dx, GROUND + 12 - row * 13, 11)
        for row in range(3, -1, -1)
        for dx in range(row * 24 - 100, 101 - row * 24, 17)
    ]
    return painting(
        GOLDEN,
        (400, 170),
        [group(rays(420, "#fff4c0", 0.7, 18), x=400, y=170), cottage(740, 322, 50, window=LAMP)],
        keep(400, GROUND - 12, 1.25, PURPLE, GOLD),
        trebuchet(110, GROUND, 0.7, 100, True),
        medals,
        actor(KING, 270, GROUND + 18, 2.5, "happy", True, left_arm=130),
        actor(CAST["queen"], 560, GROUND + 18, 2.2, "bashful"),
        actor(CAST["prince"], 635, GROUND + 14, 2, "sad"),
        actor(CAST["jester"], 715, GROUND + 18, 2.2, "happy", left_arm=100),
        [sparkle(x, y, size) for x, y, size in ((350, 150, 12), (520, 190, 9), (285, 205, 8), (440, 90, 10))],
        seed=3,
    )


story(
    "StoryIntro",
    (
        slighted(),
        "King Osbert owned one tower, and it leaned. Across the water lay Keeptania, whose lords owned fifty fine "
        "castles and held a feast in one of them every night. In eleven years they had not invited him once.",
    ),
    (
        mustered(),
        '"If I may not come in by the door," said the King, "I shall come in by the wall." He sold the royal '
        "spoons, bought a trebuchet, and sent for the finest shot in the realm. The finest shot was busy, so he "
        "sent for you.",
    ),
)
story(
    "StoryEnd",
    (
        triumphant(),
        "The last wall of Miralopolis came down at noon, and Keeptania has had a splendid view ever since. The "
        "King is nearly content. He only mutters that a true master would have won a gold medal at every "
        "castle...",
    ),
    (
        gilded(),
        "Fifty castles, fifty gold medals! The King had them melted down and built a keep that does not lean at "
        "all. He holds a feast there every night, and everyone is invited. Your seat is the one with the cushion.",
    ),
)
