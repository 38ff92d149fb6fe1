"""The story of the King and Lady Catapult, told before the first castle and after the last. 48 frames a second."""

import math
import random

from kit import *
from kit.people import CAST

from ._backdrops import GROUND, STAGE_BOX, SUNSET, bunting, castles, countryside, pavilions, ruins, throne_room
from ._props import *

FADE = 14
FEET = GROUND + 18

picture("StoryThroneRoom", throne_room(), **STAGE_BOX)
picture("StoryTourney", [countryside(far=pavilions, seed=4), bunting(14)], **STAGE_BOX)
picture("StoryCastles", countryside(far=castles), **STAGE_BOX)
picture("StoryRuins", countryside(far=ruins, **SUNSET), **STAGE_BOX)
picture("StoryMeadow", countryside(seed=9), **STAGE_BOX)


def story(name, *scenes):
    """Plays scenes one after another. Each is a function that fills a clip, its length, its backdrop and its caption."""
    with clip(name) as film:
        first = 1
        for fill, length, backdrop, caption in scenes:
            last = first + length - 1
            with film.clip(length=length, frames=(first, last)) as scene:
                scene.add(backdrop)
                fill(scene)
                with scene.clip(None, 384, 600) as plate:
                    plate.add(panel(-350, -28, 700, 56))
                    plate.text("caption_txt", caption, -340, -17, 680, size=20, bold=True, align="center")
                plate.layer.tween(FADE, FADE + 16, "backOut", y=524)
                scene.fill(0, 0, WIDTH, HEIGHT, BLACK).key(FADE, alpha=0).tween(length - FADE, length, "linear", alpha=1)
                scene.stop()
            first = last + 1
        film.stop()


def catapult(scene, x, moment):
    _, arm = swinging(scene, catapult_frame(), catapult_arm(), CATAPULT_PIVOT, x, FEET, 8, 1.25)
    arm.tween(moment, moment + 5, "in", rotation=88).key(moment + 24, "elasticOut", rotation=80)
    scene.sound(moment, "LogoWhoosh")


def launch(scene, markup, x, moment, last, end, rise):
    """Something that lies in the cup of a catapult at x, and is thrown at that moment."""
    catapult(scene, x, moment)
    load = scene.add(markup, None, x - 94, FEET - 66, frames=(1, last))
    return fly(load.tween(moment, moment + 4, "in", x=x - 10, y=FEET - 150), moment + 5, last, (x + 20, FEET - 160), end, rise)


def boredom(scene):
    slumped = {"head": -10, "tool": 40}
    acting(scene, KING, 432, 414, [("sad", slumped)] * 3 + [("blink", slumped), ("yawn", {"head": 8, "left_arm": 120, "right_arm": 120})], 22, 3.4)
    acting(scene, CAST["jester"], 650, FEET, cheer(), 12).each(1, scene.frames, lambda t: dict(y=FEET - 22 * abs(math.sin(t * 28))))
    acting(scene, CAST["soldier"], 250, FEET - 10, [("blink", {"head": tilt}) for tilt in (6, 12)], 30, faces="right")


def first_sight(scene):
    collapsing_keep(scene, 720, FEET - 14, 96, 0.8, BLUE)
    launch(scene, ball(0, 0, 14, STONE), 330, 50, 96, (700, 380), 170)
    acting(scene, LADY, 490, FEET + 4, [("stern", {"left_arm": 80})], faces="right", frames=(1, 104))
    acting(scene, LADY, 490, FEET + 4, cheer("smug"), 16, faces="right", frames=(105, scene.frames))
    acting(scene, KING, -50, FEET + 8, walk(), 6, faces="right", frames=(1, 60)).key(60, x=96)
    acting(scene, KING, 96, FEET + 8, [("scared", {})], faces="right", frames=(61, 112))
    acting(scene, KING, 96, FEET + 8, [("bashful", {"head": tilt, "right_arm": 30}) for tilt in (-7, 7)], 18, faces="right", frames=(113, scene.frames))
    rising_hearts(scene, 96, 300, 112, scene.frames + 30)


def flowers(scene):
    launch(scene, group(bouquet(), scale=1.5), 520, 110, 170, (900, 60), 150).tween(116, 170, "linear", scale=0.4)
    acting(scene, LADY, 340, FEET + 6, [("stern", {})], frames=(1, 100))
    acting(scene, LADY, 340, FEET + 6, [("smug", {"left_arm": 100, "head": 8})], faces="right", frames=(101, scene.frames))
    acting(scene, SUITOR, 200, FEET + 8, [("bashful", {"left_arm": 70, "head": tilt}) for tilt in (-6, 6)], 18, faces="right", frames=(1, 114))
    acting(scene, KING, 200, FEET + 8, [("scared", {"left_arm": 60, "right_arm": 60})], faces="right", frames=(115, 150))
    acting(scene, KING, 200, FEET + 8, [("crying", {"head": tilt}) for tilt in (-5, 5)], 7, faces="right", frames=(151, scene.frames))


def the_task(scene):
    acting(scene, KING, 90, FEET + 22, [("calm", {})] * 4 + [("blink", {})], 10, 3.8, "right")
    acting(scene, LADY, 226, FEET + 22, [(mood, {"left_arm": lift}) for mood, lift in (("angry", 92), ("stern", 84), ("talking", 96), ("stern", 88))], 9, 3.8, "right")
    for index, (x, y) in enumerate(((370, 300), (420, 270), (560, 282), (640, 262), (750, 290))):
        moment = 70 + 22 * index
        scene.add(group(symbol("close", 34, RED)), None, x, y + 30, scale=0).tween(moment, moment + 10, "backOut", scale=1)


def to_arms(scene):
    engine, arm = swinging(scene, trebuchet_frame(), trebuchet_arm(), TREBUCHET_PIVOT, -190, FEET, -38, 1.45)
    engine.key(90, "out", x=290)
    arm.tween(140, 158, "in", rotation=112).key(210, "elasticOut", rotation=90)
    scene.sound(146, "LogoWhoosh")
    for lag, person in ((150, CAST["soldier"]), (215, CAST["peasant"])):
        acting(scene, person, -190 - lag, FEET + 6, walk("stern", left_arm=80), 5, 2.6, "right", frames=(1, 90)).key(90, "out", x=290 - lag)
        acting(scene, person, 290 - lag, FEET + 6, cheer(), 11, 2.6, "right", frames=(91, scene.frames))
    acting(scene, KING, 470, FEET + 12, [("smug", {})], faces="right", frames=(1, 125))
    acting(scene, KING, 470, FEET + 12, [("angry", {"left_arm": 110, "tool": 40})], faces="right", frames=(126, scene.frames))
    fly(scene.add(ball(0, 0, 16, STONE), frames=(155, 215)), 155, 215, (290, 120), (642, 310), 110).key(215, scale=0.25)
    scene.add(puff(0, 0, 30), None, 642, 320, scale=0.2, frames=(215, scene.frames)).key(245, "cubicOut", scale=1.8)
    scene.sound(215, "LogoThud")


story("CutsceneCampaignIntro",
      (boredom, 230, "StoryThroneRoom", "Once there was a King who had everything, and nobody to show it to."),
      (first_sight, 260, "StoryTourney", "At the spring tourney he saw Lady Catapult. What aim! What range!"),
      (flowers, 230, "StoryMeadow", "He brought her flowers. They flew beautifully."),
      (the_task, 250, "StoryCastles", "“If you would please me,” said she, “those dizeros are spoiling my view.”"),
      (to_arms, 260, "StoryCastles", "So the King sent for his trebuchet."))


def last_castle(scene):
    collapsing_keep(scene, 590, FEET, 70, 1.6, PURPLE)
    fly(scene.add(ball(0, 0, 18, IRON), frames=(24, 70)), 24, 70, (-30, 220), (540, 300), 130)
    acting(scene, KING, 150, FEET + 8, [("stern", {})], faces="right", frames=(1, 84))
    acting(scene, KING, 150, FEET + 8, cheer(), 10, faces="right", frames=(85, scene.frames))


def the_view(scene):
    for span, faces in (((1, 70), "right"), ((71, 130), "left")):
        acting(scene, LADY, 250, FEET + 22, [("stern", {"left_arm": 115, "tool": 60})], size=3.8, faces=faces, frames=span)
    acting(scene, LADY, 250, FEET + 22, cheer(), 14, 3.8, "right", frames=(131, scene.frames))


def won_over(scene):
    acting(scene, KING, 366, FEET + 22, [("bashful", {"head": tilt}) for tilt in (-6, 6)], 18, 3.8, "right")
    acting(scene, LADY, 760, FEET + 22, walk("happy"), 7, 3.8, frames=(1, 90)).key(90, x=480)
    acting(scene, LADY, 480, FEET + 22, [("bashful", {"head": -12, "right_arm": 40})], size=3.8, frames=(91, scene.frames))
    rising_hearts(scene, 424, 280, 92, scene.frames + 30)


def wedding(scene):
    acting(scene, CAST["bishop"], 432, FEET - 22, [("talking", {"right_arm": 80}), ("calm", {"right_arm": 90})], 10, 2.9)
    for x, who in ((80, "knight"), (165, "maid"), (250, "jester"), (620, "princess"), (705, "archer"), (790, "wizard")):
        acting(scene, CAST[who], x, FEET - 4, cheer(), 9 + x % 5, 2.5, "right" if x < 432 else "left")
    acting(scene, KING, 366, FEET + 16, [("happy", {"left_arm": 50})], size=3.3, faces="right")
    acting(scene, BRIDE, 498, FEET + 16, [("happy", {"left_arm": 50})], size=3.3)
    dice = random.Random(2)
    for index in range(50):
        x, start = dice.uniform(0, WIDTH), dice.randint(1, 110)
        (scene.add(ellipse(0, 0, 5, 3, (PINK, WHITE, GOLD)[index % 3]), None, x, -10)
         .tween(start, start + 110, "linear", x=x + dice.uniform(-70, 70), y=590, rotation=dice.uniform(-700, 700)))


def bouquet_toss(scene):
    collapsing_keep(scene, 690, FEET - 8, 112, 1.25)
    launch(scene, group(bouquet(), scale=1.5), 170, 46, 112, (680, 260), 170)
    for person, x, after in ((BRIDE.but(tool=None), 300, "bashful"), (KING, 390, "scared")):
        acting(scene, person, x, FEET + 10, cheer(), 12, faces="right", frames=(1, 116))
        acting(scene, person, x, FEET + 10, [(after, {"right_arm": 50})], faces="right", frames=(117, scene.frames))


story("CutsceneCampaignOutro",
      (last_castle, 210, "StoryMeadow", "And so the last dizero in the land came tumbling down."),
      (the_view, 230, "StoryRuins", "Lady Catapult looked east. She looked west. She could see for miles."),
      (won_over, 230, "StoryRuins", "“Nobody,” she whispered, “has ever flattened so much for me.”"),
      (wedding, 210, "StoryTourney", "They were married by Tuesday."),
      (bouquet_toss, 280, "StoryMeadow", "The bride threw the bouquet. They are now looking for a new home."))

with clip("CutsceneFrame") as frame:
    frame.fill(0, 0, WIDTH, HEIGHT, BLACK)
    frame.clip("container_mc")
    frame.add("WoodBorderPanel", mouse=False)
    frame.button("skip_btn", button_looks(92, 38, "Skip", WOOD, symbol("right", 15)), 794, 523)

with clip("EndGameAnim", 60) as end:
    end.add("StoryRuins")
    for index, (x, y, colour) in enumerate(((130, 130, GOLD), (740, 110, PINK), (260, 240, ICE), (610, 220, "#b8f08a"))):
        sparks = [[line([polar(34, turn), polar(52, turn)], colour, 2), sparkle(*polar(60, turn), 6, light(colour, 0.6))] for turn in range(0, 360, 24)]
        with end.clip(None, x, y, length=84 + 17 * index) as firework:
            start = 1 + 14 * index
            firework.add([halo(0, 0, 70, colour, 0.4), sparks], scale=0.1, frames=(start, start + 44)).key(start + 44, "cubicOut", scale=1.2).tween(start + 18, start + 44, alpha=0)
    end.add(group(trebuchet(62), scale=1.1), None, 730, FEET)
    acting(end, KING, 376, FEET, [("happy", {"head": tilt, "right_arm": 100 + 4 * tilt}) for tilt in (-5, 5)], 20, 3.3, "right")
    acting(end, BRIDE, 484, FEET, [("bashful", {"head": tilt}) for tilt in (-10, 0)], 20, 3.3)
    end.add([logo("The End", 0, 0, 92), ribbon(0, 52, 500, 32, words="But dizeros still stand across the sea")], None, 432, 140, scale=0).tween(8, 34, "backOut", scale=1)
    end.add("WoodBorderPanel", mouse=False)
    end.button("continue_mc", button_looks(190, 46, "Continue"), 432, 520)
    end.stop()
