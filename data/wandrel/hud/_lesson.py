"""The little stage on which a lesson is acted: 480 by 280 about its origin, at 48 frames a second."""

from kit import *
from kit.people import CAST
from kit.scenery import bush, cloud, hazed, tree

from ..prototypes._catalogue import KINDS
from ._motion import effect_pictures, on_arc, toss

LEFT, TOP, WIDTH, HEIGHT = -240, -140, 480, 280
GROUND = 98
CREAM = "#fff8e0"
STOREY = 70
SHARD_SURFACES = {"wood": planks, "stone": masonry, "iron": plating}

BACKDROP = clipped(
    box_points(LEFT, TOP, WIDTH, HEIGHT),
    rect(LEFT, TOP, WIDTH, HEIGHT, linear(SKY, (0.8, "#dcefe6"))),
    cloud(-60, -66, 90, seed=1),
    cloud(-170, -100, 70, seed=4),
    hazed("#dcefe6", 0.55, ellipse(-130, 110, 220, 66, GRASS), ellipse(190, 116, 200, 60, GRASS), tree(-60, 56, 44),
          tree(-26, 62, 32, seed=2), bush(214, 62, 30)),
    rect(LEFT, GROUND, WIDTH, 50, linear(SOIL, dark(SOIL, 0.45))),
    rect(LEFT, GROUND, WIDTH, 7, linear(light(GRASS, 0.25), dark(GRASS, 0.15))),
)
# A pointing hand, which reads as a click with a mouse and as a tap on a touch screen; the fingertip is the hot spot.
POINTER = group(
    path("M-2.4 2V11.2L-4.3 9.6Q-6.4 8.4 -6.6 10.6Q-6.6 11.6 -5.8 12.6L-2.6 17.4Q-1 20 2.2 20H6.8Q10.2 20 10.2 16.4V11"
         "Q10.2 9.3 8.6 9.3Q7.2 9.3 7 10.4Q7 8.6 5.5 8.6Q4.1 8.6 4 9.7Q4 7.9 2.4 7.9V2Q2.4 -0.4 0 -0.4Q-2.4 -0.4 -2.4 2Z",
         WHITE, ink=1.2),
    scale=1.5,
)


class Prop:
    """A block of the scene, which can be sent flying, dropped or broken once."""

    def __init__(self, lesson, name, x, y, turn, until):
        self.lesson, self.name, self.place, self.turn = lesson, name, (x, y), turn
        self.layer = lesson.scene.add(f"level_{name}", x=x, y=y, rotation=turn, frames=(1, until or lesson.length))
        if until:
            self._shatter(until)

    def fling(self, first, x, rise=20, turn=90, time=30, y=GROUND - 6):
        toss(self.layer, first, first + time, self.place, (x, y), rise, (self.turn, turn))

    def _shatter(self, frame):
        dice = random.Random(f"{self.place}")
        surface = SHARD_SURFACES[self.name.split("_")[0]]
        for index in range(4):
            start = self.place[0] + dice.uniform(-8, 8), self.place[1] + dice.uniform(-14, 14)
            shard = piece(blob_points(0, 0, 9, 6, seed=index, roughness=0.3, count=5), surface, ink=1)
            toss(self.lesson.scene.add(shard, frames=(frame, self.lesson.length)), frame, frame + dice.randint(24, 34),
                 start, (min(228, start[0] + dice.uniform(-25, 70)), GROUND - 5), dice.uniform(14, 50),
                 (0, dice.choice((-360, 180, 360))))


class Lesson:
    def __init__(self, name, title, length=210):
        self.length = length
        self.title = title
        # It holds no animated clips, so that everything follows the frame that the card sets. It is cut to its picture
        # and the ink line round it, so that nothing that swings or flies passes over the card's paper and frame.
        self.scene = clip(name, length, mask=(LEFT - 1, TOP - 1, WIDTH + 2, HEIGHT + 2))
        self.scene.add("LessonBackdrop")
        self._deaths = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for frame, (x, y) in self._deaths:
            middle = y - KINDS["headstone"].body.height / 2
            self.scene.add("level_headstone", x=x, y=middle, frames=(frame, self.length))
            self.effect("smoke_puff", frame - 2, x, y - 22, 0.7)
        veil = self.scene.fill(LEFT, TOP, WIDTH, HEIGHT, "#dcefe6")
        veil.key(8, alpha=0).tween(self.length - 8, self.length, alpha=1)
        self.scene.add(ribbon(LEFT + WIDTH - 106, TOP + 22, 144, 26, words=self.title))
        self.scene.add(rect(LEFT, TOP, WIDTH, HEIGHT, None, 2, stroke=INK, stroke_width=2))

    def caption(self, words, frames=None):
        self.scene.add(lettering(words, 0, GROUND + 31, 19, CREAM, rim=INK, fit=WIDTH - 24), frames=frames)

    def block(self, name, x, y, turn=0, breaks=None):
        return Prop(self, name, x, y, turn, breaks)

    def room(self, material, x, storey=0, width=120, breaks=(None, None, None)):
        """Gives the left post, the right post and the beam. `breaks` holds the frame at which each does."""
        floor, post = GROUND - storey * STOREY, f"{material}_10x60"
        return (
            self.block(post, x - width / 2 + 5, floor - 30, breaks=breaks[0]),
            self.block(post, x + width / 2 - 5, floor - 30, breaks=breaks[1]),
            self.block(f"{material}_10x{width}", x, floor - 65, 90, breaks[2]),
        )

    def person(self, who, x, storey=0, panics=None, dies=None, lands=None):
        """`lands` is where a fall from the panic on ends; otherwise the headstone stands on the spot."""
        feet = x, GROUND - storey * STOREY
        panics = panics or self.length + 1
        self.scene.add(CAST[who].figure("smug"), x=feet[0], y=feet[1], frames=(1, panics - 1))
        if not dies:
            return
        flailing = self.scene.add(CAST[who].figure("scared", left_arm=140, right_arm=140), frames=(panics, dies))
        if lands is None:
            flailing.each(panics, dies, lambda t: dict(x=x + 2 * math.sin(t * (dies - panics) * 0.9), y=feet[1]))
        else:
            toss(flailing, panics, dies, feet, (lands, GROUND), 24, (0, math.copysign(50, lands - x)))
            feet = lands, GROUND
        self._deaths.append((dies, feet))

    def effect(self, name, frame, x, y, scale=1):
        self.scene.flipbook(effect_pictures(name), frame, 2, x=x, y=y, scale=scale)

    def shot(self, name, first, last, end, start=(-218, -20), rise=50, spin=360, until=None, scale=0.8):
        """Leaves a dotted trail. The picture lasts to the frame `until`, or vanishes as it arrives."""
        self.trail(first, last, start, end, rise)
        layer = self.scene.add(f"level_projectile_{name}", scale=scale, frames=(first, until or last))
        return toss(layer, first, last, start, end, rise, (0, spin))

    def trail(self, first, last, start, end, rise, until=None):
        for frame in range(first + 3, last, 3):
            x, y = on_arc(start, end, rise, (frame - first) / (last - first))
            self.scene.add(circle(0, 0, 1.8, WHITE), x=x, y=y, alpha=0.8, frames=(frame + 1, until or self.length))

    def click(self, frame, x, y):
        ring = circle(0, 0, 20, stroke=GOLD, stroke_width=4) + circle(0, 0, 22.5, stroke=INK, stroke_width=1)
        self.scene.add(ring, x=x, y=y, scale=0.2, frames=(frame, frame + 16)).key(frame + 16, "out", scale=1.3).tween(
            frame + 8, frame + 16, alpha=0
        )

    def pointer(self, x, y, clicks):
        """`clicks` holds (frame, x, y)."""
        for click in clicks:
            self.click(*click)
        return self.scene.add(POINTER, x=x, y=y)
