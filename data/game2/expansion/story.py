"""The expansion's story: the campaign with its two endings, and the beginning and end of the undead mode."""

from kit import *
from kit.people import CAST
from kit.scenery import dead_tree, flower

from game2.people._court import UNDEAD
from game2.screens._dialogs import MASON, TINKER, WIZARD, rays
from game2.screens._story import GROUND, painting, story
from game2.screens._tableau import DAWN, GOLDEN, NIGHT, NOON, SUNSET, actor, far_castle, rubble, trebuchet, turret
from game2.siege.projectiles import LOOKS, chicken

KING = CAST["king"]


def headstone(x, y, lean, scale=1):
    return group(
        solid("M-15 0V-26A15 15 0 0 1 15 -26V0Z", "#8c94a0", line("M0 -32V-14M-6 -26H6", "#545c6c", 2.4)),
        ellipse(0, 1, 22, 5, dark(SOIL, 0.3)),
        x=x,
        y=y,
        rotate=lean,
        scale=scale,
    )


def unpermitted():
    follies = [
        group(turret(0, 50, 150, BLUE, ICE, glazing), x=520, y=GROUND - 14, rotate=-4),
        group(
            turret(0, 36, 96, None, WOOD, planks),
            slab(-62, -128, 124, 10),
            group(turret(0, 84, 58, ROOF), y=-128, scale=0.95),
            x=690,
            y=GROUND - 12,
            rotate=3,
        ),
    ]
    return painting(
        NOON,
        (290, 70),
        [far_castle(330, 300, 70, NOON, GREEN), far_castle(425, 306, 48, NOON, PURPLE)],
        follies,
        actor(CAST["peasant"].but(tool="hammer"), 600, GROUND + 14, 2.2, "happy", left_arm=120),
        actor(CAST["maid"], 450, GROUND + 12, 2.1, "smug"),
        actor(KING, 215, GROUND + 16, 3.2, "angry", True, left_arm=110, right_arm=50),
        actor(CAST["monk"], 100, GROUND + 14, 2.3, "scared", True),
        seed=4,
    )


def tidied():
    return painting(
        SUNSET,
        (560, 255),
        [group(rubble(0, 0, 150, x, ICE if x == 690 else STONE), x=x, y=318, scale=0.5) for x in (330, 480, 690)],
        trebuchet(150, GROUND, 0.95, 95),
        rubble(640, GROUND + 8, 220, 9),
        group(chicken(), x=640, y=GROUND - 74, scale=1.9, flip=True),
        actor(KING, 400, GROUND + 16, 2.9, "smug", True),
        actor(MASON, 305, GROUND + 14, 2.2, "happy", True, left_arm=120),
        actor(CAST["peasant"], 500, GROUND + 14, 2.1, "crying"),
        seed=5,
    )


def honoured():
    statue = CAST["knight"].but(cloth=GOLD, trim=GOLD, hat_colour=GOLD, skin=GOLD, boots=GOLD)
    return painting(
        GOLDEN,
        (400, 150),
        group(rays(420, "#fff4c0", 0.7, 18), x=400, y=150),
        slab(345, GROUND - 70, 110, 70, masonry),
        slab(332, GROUND - 80, 136, 14, plating, colour=GOLD),
        medal(400, GROUND - 34, 22),
        actor(statue, 400, GROUND - 80, 3.6, left_arm=150),
        group(LOOKS["rsl"], x=705, y=GROUND - 46, scale=1.5),
        actor(KING, 265, GROUND + 16, 2.6, "happy", True, left_arm=130),
        actor(TINKER, 170, GROUND + 14, 2.2, "happy", True),
        actor(MASON, 85, GROUND + 16, 2.2, "crying", True),
        actor(WIZARD, 545, GROUND + 16, 2.3, "smug"),
        [sparkle(x, y, size) for x, y, size in ((345, 150, 11), (462, 190, 9), (440, 95, 8))],
        seed=6,
    )


def risen():
    horde = [
        actor(UNDEAD[code], x, GROUND + dy, scale, "angry", left_arm=70, right_arm=-110, stride=18, head=-8)
        for code, x, dy, scale in (
            ("jester", 640, -12, 1.8),
            ("guard", 745, 0, 2.1),
            ("queen", 565, 8, 2.4),
            ("king", 680, 20, 2.9),
        )
    ]
    return painting(
        NIGHT,
        (520, 90),
        [dead_tree(470, 325, 130, "#1c2430"), dead_tree(770, 320, 170, "#1c2430")],
        trebuchet(150, GROUND, 0.95),
        headstone(470, GROUND - 6, -9),
        headstone(420, GROUND + 14, 7, 1.2),
        horde,
        [halo(x, GROUND + 10, 170, "#a8e0b0", 0.3, 22) for x in (480, 700)],
        actor(WIZARD.but(tool="flask"), 320, GROUND + 16, 2.6, "bashful", True, left_arm=60),
        seed=7,
    )


def laid_to_rest():
    graves = [
        [headstone(x, GROUND + dy, lean, 1.3), flower(x + 24, GROUND + dy + 6, 20, PINK)]
        for x, dy, lean in ((480, -8, -5), (560, 12, 4), (640, -6, 8), (725, 14, -6))
    ]
    return painting(
        DAWN,
        (600, 245),
        far_castle(725, 305, 80, DAWN),
        trebuchet(140, GROUND, 0.95, 95, True),
        graves,
        group(chicken(), x=562, y=GROUND - 62, scale=1.9, flip=True),
        actor(KING, 385, GROUND + 16, 2.7, "yawn", True, right_arm=150),
        actor(WIZARD, 290, GROUND + 14, 2.3, "happy", True),
        seed=8,
    )


story(
    "StoryIntroKPS2BZ",
    (
        unpermitted(),
        "All that rubble had to go somewhere. The good folk of Keeptania carted it over the hills to an empty land, "
        "named it Keepstania, and built forty castles of their own there: on stilts, out of ice, and every one "
        "without a permit. King Osbert has considered the matter. You are the building inspector.",
    ),
)
story(
    "StoryEndKPS2BZ",
    (
        tidied(),
        "Forty castles inspected, and forty found to be unsound, shortly after you arrived. The King is delighted, and "
        "the wizard has a secret potion for you. Win gold at every castle, and the mason promises something bigger.",
    ),
    (
        honoured(),
        "Gold at every castle! The King has put up a statue of you, with a permit. The mason could not think what to "
        "give the crusher who has everything, so he has brought you a really, really big rock.",
    ),
)
story(
    "StoryUndeadIntroKPS2BZ",
    (
        risen(),
        "The wizard swears that he only poured the leftovers behind the churchyard. Now everyone you ever flattened is "
        "up again, and walking this way. The brew wears off in ten days. Keep them from the trebuchet until then, "
        "and spend their coins wisely.",
    ),
)
story(
    "StoryUndeadEndKPS2BZ",
    (
        laid_to_rest(),
        "On the eleventh morning the dead lay down again, and this time they were tucked in firmly. The King "
        "has gilded your trebuchet. And one hen, who drank from the same puddle and fears nothing, has "
        "volunteered for the campaign.",
    ),
)
