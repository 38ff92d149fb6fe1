"""The second region brings bombs, and castles careless with their powder."""

from game2.castles._castle import castle


@castle("Over a Cliff", "tm mj bm wc ia", gold=1, pieces=61, people=6)
def over_a_cliff(c):
    """The back wall stands on the very edge."""
    c.ground((0, 120, 60), (380, 690, 200), (790, 1100, -20))
    c.house("stone stone wood", 590, "guard powder | knight guard / queen | powder prince / king", wall=10,
            roof="battlements")
    c.put("gargoyle", 510)
    c.put("gargoyle_right", 670)
    c.house("door+arch", 430, "", roof="battlements")
    c.house("wood", 930, "barrel | crate / ladder", bay=70, wall=10, roof="spire")
    c.row("spike", 835, 4, gap=3)
    c.row("spike", 1050, 5, gap=3)
    c.row("spear", 60, 6, gap=3)


@castle("Highly Explosive", "tj mm bm wc ir", gold=1, pieces=58, people=4)
def highly_explosive(c):
    """The powder is kept high up, well out of harm's way."""
    c.house("stone wood", 620,
            "guard | barrel | knight / crate | king queen | crate / "
            "powder powder | powder powder | powder powder", wall=10)
    c.pile("charge", 620, 15)
    c.put("spire", 495)
    c.put("spire", 745)
    c.put("stairs_up", 415)
    c.row("spear", 850, 6)


@castle("Gunpowder Storage", "tj mj bj wr id", gold=1, pieces=39, people=3)
def gunpowder_storage(c):
    """The store is of good stone. Its door is not."""
    c.ground((0, 300, 0), (440, 860, 50), (1000, 1100, 0))
    c.put("powder", 480)
    c.post("wood", 508, 100, 10)
    c.house("stone", 670, "powder powder | powder guard | powder powder / knight charge | charge king", slab=20,
            roof="tiles")
    c.put("brazier", 540)
    c.put("brazier", 800)
    c.pile("charge", 230, 10)


@castle("Privacy Wall", "td md bd wc id", gold=3, pieces=31, people=1)
def privacy_wall(c):
    """He only wants to be left alone."""
    c.wall("stone", 470, 2, 5, height=80)
    c.roof("battlements", 470, 80)
    c.wall("iron", 560, 1, 3, height=100)
    c.put("gargoyle", 560)
    c.house("stone+iron", 730, "king coffer", bay=120, slab=20, roof="tiles")
    c.put("barrel torch", 840)
    c.row("spike", 370, 5)


@castle("Who Left That There?", "tc md bd wc id", gold=2, pieces=76, people=4)
def who_left_that_there(c):
    """Two sound keeps, and between them somebody's delivery of powder."""
    c.theme = "desert"
    c.house("stone", 420, "guard / knight / barrel", bay=110, slab=20, roof="battlements")
    c.house("stone", 800, "chest | queen / king / ladder", bay=90, slab=20, roof="cone")
    c.pile("powder", 590, 21)
    c.put("gargoyle", 730)
    c.put("gargoyle_right", 870)
    c.put("stairs_up", 305)
    c.put("stairs_down", 950)
    c.pile("crate", 160, 18)


@castle("Three Little Princesses", "td md bd wc in", gold=1, pieces=22, people=3)
def three_little_princesses(c):
    """A tower each, in order of age, and close enough to quarrel."""
    for x, height in (520, 80), (610, 150), (700, 220):
        c.post("stone", x, height, 40)
        c.beam("stone", x, 80)
        c.house("wood", x, "princess", bay=70, wall=10, roof="spire")
    c.put("torch", 440)


@castle("Junkyard Keeper", "td md bd wc id", gold=4, pieces=96, people=1)
def junkyard_keeper(c):
    """He has never thrown anything away, and it is all between him and you."""
    c.pile("crate", 200, 21)
    c.courses("iron", 340, 110, 70, 90, 50)
    c.put("imp", 340)
    c.put("ladder spear spike", 430)
    c.pile("barrel", 530, 10)
    c.wall("iron", 640, 2, 3, height=70)
    c.put("chest", 640)
    c.house("iron", 770, "peasant coffer / barrel torch", bay=140, slab=20)
    c.put("stairs_down", 770)
    c.put("arch", 900)
    c.put("door", 900)
    c.put("spire", 900)
    c.pile("crate", 1025, 15)
    c.house("iron:moss", 70, "coffer / crate crate / column", bay=90, height=100, wall=10)
    c.pile("crate", 70, 8)


@castle("Beach Front Dizero", "tt mj bt wc ia", gold=1, pieces=36, people=1)
def beach_front(c):
    """A sand castle, at full size and with one tenant."""
    c.ground((0, 300, -20), (480, 820, 20), (960, 1100, 70))
    c.theme = "desert"
    for x in 520, 780:
        c.wall("stone", x, 1, 3, height=60)
        c.put("spire", x)
    c.house("column+arch column+stone", 650, "barrel | chest / king", roof="battlements")
    c.put("brazier", 570)
    c.put("brazier", 730)
    c.theme = "coast"
    c.row("spear", 190, 10, gap=8)
    c.put("stairs_down", 1015)


@castle("Look Behind You", "tt mt bg wc im", gold=1, pieces=40, people=1)
def look_behind_you(c):
    """Every defence faces front. The powder is at the back, at the foot of a slope."""
    c.ground((0, 800, 0), (960, 1100, 190))
    c.row("spear", 360, 12)
    c.wall("iron", 510, 2, 5, height=50)
    c.roof("battlements", 510, 80)
    c.house("iron+stone", 620, "knight", slab=20, roof="battlements")
    c.pile("powder", 730, 6)
    c.put("torch", 1020)


@castle("Arrow Tower", "tj mm bj wc im", gold=2, pieces=41, people=2)
def arrow_tower(c):
    """It points the way: a thin shaft, with feathers at the foot and a broad head."""
    c.put("stairs_up", 565)
    c.put("stairs_down", 755)
    c.house("stone", 660, "barrel / guard / ladder", bay=80, slab=10)
    c.beam("iron", 660, 220)
    c.house("wood", 660, "barrel | knight | barrel", bay=70, wall=10)
    c.courses("wood", 660, 180, 140, 100)
    c.put("cone", 660)
    c.row("spike", 370, 12, gap=6)


@castle("Unmanned Tower", "tt mj bg wr id", gold=1, pieces=30, people=2)
def unmanned_tower(c):
    """Nobody lives in the tower. They live where it will land."""
    c.house("stone", 480, " / / / ", bay=70, height=100, roof="spire")
    c.house("wood", 720, "peasant barrel | jester", wall=10, roof="thatch")
    c.put("stairs_down", 880)
    c.pile("crate", 360, 5)


PROVINCES = [
    [over_a_cliff, highly_explosive, gunpowder_storage],  # the bomb
    [privacy_wall, who_left_that_there, three_little_princesses, junkyard_keeper],  # three bombs
    [beach_front, look_behind_you, arrow_tower, unmanned_tower],  # the fuse bomb
]
