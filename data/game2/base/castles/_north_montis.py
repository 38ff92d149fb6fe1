"""The third region: parachutes over the snow, and remote bombs among the volcanoes."""

from game2.castles._castle import castle


@castle("The Great Wall", "ts ms bs ws ir", gold=1, pieces=13, people=2)
def the_great_wall(c):
    """No way through, so go over."""
    c.wall("iron", 500, 2, 2, height=200)
    c.roof("battlements", 500, 80)
    c.house("wood", 620, "king queen", bay=120, roof="brazier")


@castle("Chain Reaction", "ts ms bs wl ir", gold=1, pieces=75, people=2)
def chain_reaction(c):
    """From the little heap in the open, by way of every barrel, to the bunker."""
    c.pile("charge", 200, 10)
    c.row("charge", 330, 5, gap=14)
    c.house("wood", 540, "powder | powder | powder / powder | powder / powder", bay=80, height=70, wall=10,
            roof="spire")
    c.put("powder", 685)
    c.house("iron", 800, "powder king | powder wizard", slab=20)
    c.wall("stone", 800, 5, 2)
    c.roof("battlements", 800, 200)
    c.row("spear", 980, 10)


@castle("High Bridge", "ts ms bs wc ie", gold=1, pieces=64, people=3)
def high_bridge(c):
    """A toll house in the middle of a long way down."""
    c.ground((0, 330, 150), (420, 780, -20), (870, 1100, 150))
    c.house("stone wood", 600, " | | / | | / | | ", bay=110, height=80, wall=10)
    c.house("wood", 600, "guard | king guard", bay=90, wall=10, roof="tiles")
    c.put("torch", 450)
    c.put("torch", 750)
    for x in 270, 930:
        c.house("door+arch", x, "", roof="battlements")
    c.row("spike", 100, 8)
    c.row("spike", 1050, 8, gap=2)


@castle("I Re-Fuse", "ts ms bs wc id", gold=1, pieces=58, people=1)
def i_re_fuse(c):
    """He will not come out. But the fuse goes in."""
    c.ground((0, 60, 30), (200, 1100, 60))
    c.pile("charge", 260, 6)
    c.row("charge", 470, 14, gap=4)
    c.post("iron", 645, 40, 10)
    c.put("powder", 670)
    c.house("iron", 760, "powder king", bay=140, wall=20, slab=20)
    c.courses("iron", 760, 200, 160, 120)
    c.house("stone", 760, "brazier", bay=80, height=50, roof="battlements")
    c.wall("stone", 900, 2, 4)
    c.roof("battlements", 900, 80)
    c.row("spear", 1020, 10)


@castle("From Above", "tv mv bv wl ie", gold=2, pieces=28, people=2)
def from_above(c):
    """Two wells with thick sides and thin lids."""
    for x, person in (480, "knight"), (760, "wizard"):
        c.posts("iron:city", x - 60, x + 60, height=200, width=40)
        c.put(f"{person} charge", x)
        c.beam("wood", x, 120)
        c.put("imp", x - 70)
        c.put("imp_right", x + 70)
        c.put("brazier", x)
    c.house("column+arch", 620, "torch", roof="cone")
    c.row("spike", 330, 7)


@castle("Open the Hatch", "tv mv bv wl id", gold=3, pieces=33, people=3)
def open_the_hatch(c):
    """An iron hold under the ash. Lift the lid, then drop something in."""
    c.ground((0, 380, 130), (470, 770, -20), (860, 1100, 130))
    c.house("iron:desert", 620, "guard barrel | king queen", bay=140, height=130, wall=30, slab=10)
    c.courses("wood", 620, 200, 120)
    c.put("brazier", 620)
    c.put("imp", 498)
    c.put("imp_right", 742)
    c.house("wood", 300, "ladder", bay=70, height=120, wall=10, roof="spire")
    c.put("stairs_down", 930)
    c.row("spear", 150, 7)
    c.row("spike", 1040, 6)


@castle("Weak Foundation", "tv mv bv wl id", gold=2, pieces=36, people=2)
def weak_foundation(c):
    """Iron above, and charred sticks below."""
    c.house("wood+iron", 620, " | | | ", bay=70, height=80, wall=10)
    c.house("iron", 620, "knight | chest / king", bay=120, slab=20, roof="cone")
    c.put("imp", 490)
    c.put("imp_right", 750)
    c.put("spire", 530)
    c.put("spire", 710)
    c.put("stairs_up", 420)
    c.row("spike", 850, 10)


@castle("Well Set Stone", "tv mv bv wl id", gold=2, pieces=22, people=3)
def well_set_stone(c):
    """Few stones, but big ones."""
    c.ground((0, 250, 0), (420, 840, 50), (1000, 1100, 0))
    c.house("stone", 630, "guard | knight / king", bay=170, height=100, wall=40, slab=40)
    c.courses("stone", 630, 130, 80, thickness=40)
    c.put("brazier", 630)
    c.put("imp", 490)
    c.put("imp_right", 770)
    c.put("column", 440)
    c.put("column", 820)
    c.row("spike", 200, 4, gap=10)


PROVINCES = [
    [the_great_wall, chain_reaction, high_bridge, i_re_fuse],  # the parachute bomb
    [from_above, open_the_hatch, weak_foundation, well_set_stone],  # the remote bomb
]
