"""The capital, where acid joins all the rest."""

from game2.castles._castle import castle


@castle("Bomb Shelter", "tc mt bc wc id", gold=2, pieces=26, people=2)
def bomb_shelter(c):
    """Proof against anything that goes bang. Nobody thought of anything that drips."""
    c.ground((0, 360, 70), (460, 780, -20), (880, 1100, 70))
    c.house("iron", 620, "king coffer | queen barrel", bay=140, wall=40, slab=20)
    c.courses("iron", 620, 280, 240)
    c.courses("stone", 620, 200, 140, 80)
    c.put("brazier", 620)
    c.row("merlon", 290, 6, gap=14)
    c.row("merlon", 950, 5, gap=14)


@castle("Valley Palace", "tm mc bc wc id", gold=1, pieces=63, people=4)
def valley_palace(c):
    """Sheltered on both sides, and open to the sky."""
    c.ground((0, 150, 140), (380, 860, -10), (960, 1100, 130))
    c.theme = "city"
    c.house("column+arch stone+wood", 620, "barrel | guard | powder knight | barrel / queen | powder king / chest",
            wall=10, roof="cone")
    for x in 460, 780:
        c.house("wood", x, "brazier / ", bay=60, height=70, wall=10, roof="spire")
    c.put("gargoyle", 540)
    c.put("gargoyle_right", 700)
    c.put("torch", 395)
    c.put("torch", 845)
    c.house("door+arch stone", 80, " / torch", roof="battlements")
    c.house("door+arch", 1010, "")
    c.put("brazier brazier", 1010)


@castle("Dizero Miralopolis", "tt mt bc wc id", gold=1, pieces=75, people=4)
def miralopolis(c):
    """The seat of the crown: gate, keep and spires, over the royal arsenal."""
    c.theme = "city"
    c.house("door+arch stone", 340, " / torch", roof="battlements")
    c.house("door+arch stone", 900, " / torch", roof="battlements")
    c.house("stone column+arch stone wood", 620,
            "powder powder | powder guard | powder powder / chest | knight powder | coffer / queen | powder king / "
            "brazier", roof="cone")
    c.put("spire", 494)
    c.put("spire", 746)
    c.put("gargoyle", 540)
    c.put("gargoyle_right", 700)
    c.row("spear", 200, 6)
    c.row("spear", 1020, 6)


@castle("Solid City", "tc mt bg wc ir", gold=2, pieces=65, people=3)
def solid_city(c):
    """Blocks of flats, with the stress on blocks."""
    c.wall("stone", 380, 2, 5, height=50)
    c.put("tiles_left tiles_right", 380, gap=0)
    c.house("stone+iron", 530, "peasant / barrel / guard", bay=130, wall=40, slab=20, roof="battlements")
    c.wall("iron", 650, 1, 4, height=70)
    c.put("spire", 650)
    c.house("stone", 770, "chest / king", bay=130, wall=30, slab=30, roof="tiles")
    c.wall("stone", 920, 3, 3, height=50)
    c.roof("tiles", 920, 120)
    c.row("spike", 250, 9)


@castle("Sewer Rats", "tc mc bc wc in", gold=1, pieces=39, people=6)
def sewer_rats(c):
    """They plot under the street, next to what they mean to blow it up with."""
    c.ground((0, 380, 90), (470, 770, -20), (860, 1100, 90))
    c.house("column+wood", 620, "powder jester | peasant powder | powder peasant")
    c.house("wood", 620, "guard wizard peasant", bay=120, wall=10, roof="tiles")
    c.put("torch", 500)
    c.put("torch", 740)
    c.house("stone", 280, "door", bay=120, height=110, roof="tiles")
    c.pile("barrel", 950, 3)
    c.row("merlon", 110, 7, gap=14)


@castle("Ballroom Dance", "tc mc bd wc ie", gold=1, pieces=59, people=12)
def ballroom_dance(c):
    """Six couples on two floors, and fireworks for midnight."""
    c.house("column+wood", 620,
            "king queen powder | prince princess | powder knight princess / "
            "guard peasant powder | jester queen | powder wizard princess", bay=130)
    c.house("wood", 620, "powder brazier | charge charge | brazier powder", bay=100, height=60, wall=10, roof="tiles")
    c.put("gargoyle", 445)
    c.put("gargoyle_right", 795)
    c.put("stairs_up", 370)
    c.put("stairs_down", 870)
    c.row("torch", 190, 8, gap=10)


PROVINCES = [
    [bomb_shelter, valley_palace, miralopolis, solid_city, sewer_rats, ballroom_dance],  # acid
]
