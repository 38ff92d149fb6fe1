"""The fourth region belongs to the wizard: fire, lightning and ice."""

from game2.castles._castle import castle


@castle("Light the Fuse", "tt mt bd wl in", gold=1, pieces=37, people=5)
def light_the_fuse(c):
    """A boardwalk runs from the beach to the long house, and under its powder."""
    c.beam("wood", 300, 200)
    c.beam("wood", 640, 300)
    c.beam("wood", 440, 140)
    c.put("torch", 220)
    c.pile("crate", 300, 7)
    c.house("wood", 660, "powder guard | peasant powder / jester queen | powder king", bay=120, roof="thatch")
    c.put("stairs_down", 850)
    c.row("spear", 950, 4)


@castle("Remove Tab Before Use", "tj mj bc wc ia", gold=1, pieces=54, people=1)
def remove_tab_before_use(c):
    """A tin of king. One wooden tab holds the lid and its load off him."""
    c.post("iron", 760, 180, 40)
    c.post("wood", 520, 180, 10)
    c.put("king", 600)
    c.put("barrel", 690)
    c.beam("iron", 640, 280, 20)
    c.wall("stone", 620, 5, 4)
    c.courses("iron", 620, 200)
    c.roof("battlements", 620, 200)
    c.put("stairs_down", 840)
    c.pile("crate", 970, 13)
    c.row("spike", 330, 6)


@castle("Sacrifice", "td mj bj wc id", gold=1, pieces=59, people=6)
def sacrifice(c):
    """A stepped temple, an altar on top, and a congregation sitting on the fuel."""
    c.theme = "jungle"
    c.house("stone+wood wood", 620,
            "barrel | powder guard | wizard powder | barrel / peasant | powder jester | knight / princess", bay=100)
    c.put("brazier", 590)
    c.put("brazier", 650)
    c.put("gargoyle", 520)
    c.put("gargoyle_right", 720)
    c.put("torch", 440)
    c.put("torch", 800)
    c.put("stairs_up", 365)
    c.put("stairs_down", 875)
    c.row("spear", 230, 11)
    c.row("spear", 1005, 10)


@castle("Fire Proof Walls", "tt mt bd wc ie", gold=1, pieces=62, people=8)
def fire_proof_walls(c):
    """Nobody said anything about the floors."""
    c.beam("wood", 620, 300)
    c.house("stone+wood", 620,
            "guard powder | knight barrel | powder guard / jester | powder queen | prince / "
            "princess king", bay=100, roof="thatch")
    c.put("brazier", 500)
    c.put("brazier", 740)
    for x in 400, 840:
        c.wall("stone", x, 2, 3, height=50)
        c.roof("battlements", x, 80)
    c.row("spike", 270, 10)


@castle("Broken Circuit", "tm mm bj wc id", gold=2, pieces=45, people=1)
def broken_circuit(c):
    """The line has a gap, and the missing piece is propped up above it."""
    c.house("iron", 350, " | ", bay=100, height=100, wall=10)
    c.put("torch", 270)
    c.house("wood", 500, "crate / ", bay=60, height=80, wall=10)
    c.beam("iron", 500, 200)
    c.put("brazier", 500)
    c.beam("iron", 760, 240)
    c.house("iron", 760, "coffer | wizard / barrel | ", bay=110, slab=10)
    c.courses("stone", 760, 220, 160)
    c.put("cone", 760)
    c.wall("stone", 930, 1, 4, height=50)
    c.put("spire", 930)
    c.row("spike", 150, 8)


@castle("Power Station", "tj mm bm wc id", gold=1, pieces=56, people=8)
def power_station(c):
    """Two chimneys, and the whole shift standing on one iron floor."""
    c.beam("iron", 620, 300)
    c.house("iron:city", 620, "peasant guard | wizard | peasant guard / knight | king jester | barrel", bay=100,
            wall=10)
    for x in 520, 720:
        c.house("stone", x, " / ", bay=50, height=70, wall=10, roof="brazier")
    c.put("torch", 620)
    c.pile("barrel", 880, 6)
    c.row("spear", 380, 11)


@castle("Antenna", "tm mm bm wc id", gold=1, pieces=49, people=1)
def antenna(c):
    """Excellent reception, all the way down to the cellar."""
    c.ground((0, 280, 0), (480, 780, 50), (950, 1100, 0))
    c.beam("iron", 630, 280)
    c.house("iron", 630, " | wizard | / | ", bay=70, wall=10)
    for width in 70, 60, 50:
        c.house("iron", 630, "", bay=width, height=60, wall=10)
        c.beam("iron", 630, width + 60)
    c.put("torch", 630)
    c.put("brazier", 545)
    c.put("brazier", 715)
    c.wall("stone", 505, 1, 2, width=30)
    c.wall("stone", 755, 1, 2, width=30)
    c.row("spike", 200, 10)
    c.pile("crate", 1010, 6)


@castle("Electrical Problems", "tj mj bm wl id", gold=2, pieces=70, people=2)
def electrical_problems(c):
    """Two houses, wired by different hands, with a wooden junction box between them."""
    c.beam("iron:city", 400, 140)
    c.house("iron:city", 400, "guard / barrel / ladder", bay=110, wall=10, roof="torch torch")
    c.house("wood", 590, "crate | crate / crate | crate / charge", bay=70, height=60, wall=10, roof="cone")
    c.beam("iron", 820, 220)
    c.house("stone+iron:desert iron:desert", 820, "king | chest / | coffer / ", bay=100, wall=10, roof="torch")
    c.put("gargoyle", 740)
    c.put("gargoyle_right", 900)
    c.row("spear", 230, 8)
    c.row("spike", 1010, 8)


@castle("Thick Walls", "tm mm bj wr id", gold=2, pieces=28, people=3)
def thick_walls(c):
    """Too thick to break, until they are brittle."""
    for x in 470, 770:
        c.wall("stone", x, 3, 2, height=100)
    c.house("stone", 620, "guard powder knight / king powder", bay=170, wall=40, slab=20)
    c.put("gargoyle", 440)
    c.put("gargoyle_right", 800)
    c.put("cone", 620)
    c.row("spike", 360, 2)


@castle("Iron Temple", "tj mj bd wc ir", gold=2, pieces=84, people=4)
def iron_temple(c):
    """Colonnade on colonnade, and not a splinter of wood."""
    c.house("iron:desert", 620,
            "brazier | torch | guard | knight | torch | brazier / coffer | wizard | barrel | coffer / "
            "brazier | king", bay=80, wall=10)
    c.courses("iron:desert", 620, 140, 100, 60)
    c.put("spire", 620)
    for reach in 140, 220:
        c.put("gargoyle", 620 - reach)
        c.put("gargoyle_right", 620 + reach)
    for x in 300, 940:
        c.courses("stone", x, 100, 80, 60)
        c.put("column", x)
        c.put("brazier", x)
    for x in 150, 1045:
        c.house("iron", x, "torch / barrel", roof="battlements")
    c.row("spear", 50, 3, gap=2)


@castle("Deep Within", "tm mj bm wc ir", gold=2, pieces=68, people=6)
def deep_within(c):
    """A mine, three galleries down, with its winding tower on top."""
    c.ground((0, 340, 180), (450, 790, -20), (900, 1100, 180))
    c.house("wood+stone", 620, "peasant powder | king chest | peasant powder / guard | powder peasant | knight",
            bay=110)
    c.wall("stone", 620, 8, 1)
    c.house("wood", 620, "ladder / barrel", bay=80, wall=10, roof="cone")
    c.pile("crate", 515, 6)
    c.pile("barrel", 725, 3)
    c.row("spear", 250, 9)
    c.pile("crate", 990, 9)


@castle("Precarious", "tm mm bg wc id", gold=2, pieces=50, people=5)
def precarious(c):
    """Each floor is wider than the one that holds it up."""
    c.ground((0, 350, 0), (580, 700, 90), (900, 1100, 0))
    c.house("stone", 640, "", bay=110, height=70, wall=30, slab=20)
    c.beam("iron", 640, 200)
    c.house("wood", 640, "guard | knight", bay=90, wall=10)
    c.beam("iron", 640, 290)
    c.house("wood", 640, "jester | king | queen", bay=90, wall=10)
    c.put("cone", 640)
    c.put("spire", 540)
    c.put("spire", 740)
    c.house("wood", 250, "barrel / ladder", bay=70, wall=10, roof="spire")
    c.row("spike", 130, 8)
    c.row("spike", 1000, 8)


PROVINCES = [
    [light_the_fuse, remove_tab_before_use, sacrifice, fire_proof_walls],  # fire
    [broken_circuit, power_station, antenna, electrical_problems],  # lightning
    [thick_walls, iron_temple, deep_within, precarious],  # ice
]
