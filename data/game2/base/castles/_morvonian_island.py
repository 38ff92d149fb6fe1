"""The first region: six provinces, each with a heavier shot than the last."""

from game2.castles._castle import castle


@castle("Dizero of Trainmeton", "tg mj bm wc id", gold=1, pieces=22, people=4)
def trainmeton(c):
    """A target too tall to miss, on legs too thin to stand a knock."""
    c.house("wood", 620, "guard / knight / king queen", bay=120, height=110, wall=10, roof="tiles")
    c.put("stairs_up", 500)
    c.put("barrel chest", 740)
    c.row("spike", 400, 4, gap=8)


@castle("First Day of Spring", "tg mj bg wc im", gold=1, pieces=7, people=1)
def first_day_of_spring(c):
    """A summer house, and the one who could not wait for summer."""
    c.ground((0, 300, 0), (480, 720, 40), (900, 1100, 10))
    c.house("wood", 600, "princess", bay=120, height=150, wall=10, roof="thatch")
    c.put("barrel", 690)


@castle("King of the Hill", "tg mg bt wr id", gold=1, pieces=25, people=2)
def king_of_the_hill(c):
    """All the way up, and all the way down again."""
    c.ground((0, 200, 0), (520, 740, 140), (1000, 1100, 0))
    c.house("wood", 630, "barrel | ladder / guard / king", bay=90, wall=10, roof="cone")
    c.put("brazier", 558)
    c.put("brazier", 702)
    c.put("torch", 528)
    c.put("torch", 735)
    c.row("spike", 130, 5, gap=10)


@castle("Three Little Princes", "tt mg bt wr ie", gold=1, pieces=18, people=3)
def three_little_princes(c):
    """One built with straw, one with sticks and one with stone."""
    c.ground((0, 300, 10), (440, 760, 30), (950, 1100, -20))
    c.house("wood:jungle", 500, "prince", bay=90, wall=10, roof="thatch")
    c.house("wood", 610, "prince", bay=90, height=160, wall=10, roof="tiles")
    c.house("stone", 710, "prince", bay=80, height=120, wall=10, roof="gargoyle gargoyle_right")


@castle("Fort Hilly", "tm mm bg wc id", gold=1, pieces=28, people=4)
def fort_hilly(c):
    """A stockade on the first hill, which does nothing for the fort on the second."""
    c.ground((0, 100, 0), (250, 390, 70), (480, 490, 30), (600, 820, 110), (1000, 1100, 40))
    c.row("spear", 320, 9, gap=4)
    c.house("wood", 710, "guard | guard / knight king / chest", bay=100, wall=10, roof="cone")
    c.put("torch", 630)
    c.put("torch", 790)


@castle("Stoneball Dizero", "tg mg bm wc ir", gold=1, pieces=55, people=1)
def stoneball(c):
    """A great ball of stone on a wooden tee, with its sculptor underneath."""
    c.house("wood+iron wood", 620, "barrel | king | barrel / | ", bay=80, wall=10)
    c.courses("stone", 620, 60, 100, 130, 150, 160, 170, 180, 190, 190, 190, 190, 190, 180, 170, 160, 150, 130, 100, 60,
              thickness=10)
    c.house("wood", 380, "crate / ladder", bay=70, height=100, wall=10)
    c.pile("crate", 860, 12)
    c.put("stairs_down", 1000)


@castle("Great Tower", "tg mg bg wc ie", gold=1, pieces=57, people=4)
def great_tower(c):
    """Five floors, each prouder than the one below."""
    c.house("column+stone stone wood", 640, "barrel | door | barrel / guard | knight / chest | queen / king", bay=90,
            height=90, wall=10)
    c.house("wood", 640, "brazier", bay=50, height=50, wall=10, roof="spire")
    c.put("spire", 528)
    c.put("spire", 752)
    c.put("gargoyle", 572)
    c.put("gargoyle_right", 708)
    c.put("stairs_up", 450)
    c.put("stairs_down", 830)
    c.row("spike", 290, 9, gap=8)
    c.row("spike", 990, 9, gap=8)


@castle("Scaffolding", "tm mj bt wc ir", gold=1, pieces=59, people=4)
def scaffolding(c):
    """The tower is half built, and the whole court has climbed the poles to inspect it."""
    c.wall("stone", 790, 2, 5)
    c.put("merlon merlon", 770)
    c.house("wood:jungle", 600, "barrel | ladder | crate / ladder | | crate / peasant | guard / peasant king", bay=90,
            wall=10)
    c.pile("crate", 380, 16)


@castle("Outpost", "tm mj bj wc id", gold=1, pieces=31, people=4)
def outpost(c):
    """A lookout on long legs, behind a bamboo fence."""
    c.ground((0, 300, 20), (520, 780, 60), (950, 1100, 120))
    c.theme = "jungle"
    c.house("wood", 650, "ladder | barrel", bay=80, height=150, wall=10)
    c.beam("wood", 650, 260)
    c.house("wood", 650, "guard guard | knight guard", bay=100, wall=10, roof="thatch")
    c.put("brazier", 530)
    c.put("brazier", 770)
    c.row("spear", 250, 8, gap=3)
    c.put("stairs_up", 100)


@castle("Beach House", "tt mt bt wc ie", gold=1, pieces=28, people=7)
def beach_house(c):
    """Seven came for the weekend. The stilts were meant for two."""
    c.ground((0, 260, 30), (480, 1100, -20))
    c.house("wood", 640, " | ", bay=120, height=130, wall=10)
    c.house("wood", 640, "queen prince peasant | jester princess guard / king", bay=120, wall=10, roof="thatch")
    c.put("brazier", 545)
    c.put("barrel", 735)
    c.put("stairs_up", 465)
    c.row("spike", 200, 3, gap=12)


@castle("Scenic View", "tj mj bm wc ia", gold=1, pieces=35, people=3)
def scenic_view(c):
    """A balcony that reaches out over the drop, held down by the weight of the house."""
    c.ground((0, 420, 0), (640, 900, 170), (1050, 1100, 200))
    c.house("column+stone", 730, "chest | barrel", bay=90)
    c.beam("wood", 670, 300)
    c.house("wood", 730, "king | barrel / wizard", bay=90, wall=10, roof="cone")
    c.put("merlon queen brazier", 570)
    c.put("gargoyle_right", 800)
    c.put("stairs_down", 875)
    c.row("spear", 310, 10, gap=6)


@castle("Window Shopping", "tg mg bg wl id", gold=1, pieces=49, people=8)
def window_shopping(c):
    """Three floors of shop fronts, with a customer in nearly every one."""
    c.house("column+arch wood", 620,
            "barrel | peasant | chest / queen | coffer princess | jester / "
            "prince | king guard | wizard", wall=10, height=100, roof="tiles")
    c.put("torch", 440)
    c.put("torch", 800)
    c.pile("crate", 880, 10)
    c.put("stairs_up", 370)


@castle("Flooding Plains", "tg mg bm wl im", gold=1, pieces=51, people=6)
def flooding_plains(c):
    """A village that has taken to stilts, with its goods on the jetty."""
    c.ground((0, 200, 50), (380, 900, -20), (1050, 1100, 50))
    c.house("wood", 620, " | | | ", bay=90, height=140, wall=10)
    c.house("wood", 620, "peasant guard | peasant knight / king queen", bay=110, wall=10, roof="thatch")
    c.pile("crate", 475, 6)
    c.pile("barrel", 765, 3)
    c.put("ladder", 425)
    c.put("ladder", 815)
    c.row("spear", 110, 8, gap=6)
    c.row("spike", 870, 7, gap=2)


PROVINCES = [
    [trainmeton, first_day_of_spring],  # the log
    [king_of_the_hill, three_little_princes],  # three logs
    [fort_hilly, stoneball],  # the stone
    [great_tower, scaffolding],  # three stones
    [outpost, beach_house],  # the iron shell
    [scenic_view, window_shopping, flooding_plains],  # three iron shells
]
