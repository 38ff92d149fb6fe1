"""Four potions, and for each a castle that asks for it."""

from game2.castles._castle import castle


@castle("The Paper Pagoda", "tj mj bj wc im", gold=1, by="Lantern Lin")
def the_pagoda(c):
    """Dry bamboo from the doorstep to the finial."""
    c.rock(480, "(#####)")
    for bay, person in (170, "guard barrel"), (130, "princess"), (90, "wizard"):
        c.house("wood", 620, person, bay=bay)
        c.beam("wood:coast", 620, bay + 100)
        c.put("brazier", 582 - bay / 2)
        c.put("brazier", 658 + bay / 2)
    c.put("cone", 620)


@castle("The Birdcage", "tj mm bj wl id", gold=1, by="Polly Volt")
def the_birdcage(c):
    """Iron bars and an iron perch."""
    c.rock(520, "<###> ..#.. ..#..")
    c.beam("iron", 620, 240)
    c.house("iron", 620, "queen | jester | princess", bay=70, height=120, wall=10)
    c.courses("iron", 620, 190, 140, 80)
    c.put("flag", 620)


@castle("Layer Cake", "tv mv bv wc ia", gold=2, by="Baker Brimstone")
def layer_cake(c):
    """Iron, stone and iron again, with candles. Best served with something that soaks through."""
    c.rock(440, "<#######>")
    c.house("iron+stone:city", 620, "guard | chest | knight / prince | princess", bay=100, wall=30, slab=40)
    c.row("torch", 620, 5, gap=20)
    c.put("brazier", 495)
    c.put("brazier", 745)


@castle("The Wooden Horse", "tj mj bm wc ie", gold=1, by="Odd Ysseus")
def the_wooden_horse(c):
    """A gift, with a suspicious cough."""
    c.beam("wood", 640, 300, 20)
    c.house("wood", 640, "", bay=240, height=120, wall=30, slab=20)
    c.house("wood", 640, "knight guard | guard king", bay=120, slab=20)
    c.post("wood", 550, 80, 40)
    c.beam("wood", 535, 100, 40)
    c.put("spike", 560)
    c.put("banner", 750)
    c.put("thatch_left thatch_right", 660, gap=0)


@castle("The Crater", "tv mv bv wc ie", gold=2, by="Magma Meg")
def the_crater(c):
    """A hermitage where nobody else would build."""
    c.ground((0, 120, 0), (340, 380, 200), (520, 720, 40), (860, 900, 220), (1060, 1100, 60))
    c.house("column+arch stone", 620, "wizard | powder guard / king", roof="cone")
    c.put("imp", 540)
    c.put("imp_right", 700)
    c.put("flag", 360)
    c.put("flag", 880)


@castle("Sky Islands", "tj mj bj wc id", gold=2, by="Cloud Nina")
def sky_islands(c):
    """Three rocks that forgot to fall, each with a tenant."""
    c.rock(280, "<##> .<>.", at=80)
    c.rock(520, "<##> .<>.", at=240)
    c.rock(760, "<##> .<>.", at=120)
    c.house("wood", 360, "peasant", bay=120, roof="thatch")
    c.house("iron", 600, "wizard", bay=110, roof="flag")
    c.house("ice+stone", 840, "queen", bay=110, roof="cone")


@castle("Hammer and Anvil", "tv mv bv wc id", gold=1, by="Smithy Sparks")
def the_anvil(c):
    """The hammer is raised, on a stick."""
    c.rock(480, "<#####> ..###.. .(###).")
    c.put("knight guard", 620)
    c.posts("wood", 540, 700, height=170, width=10)
    c.beam("iron", 620, 200, 20)
    c.courses("iron", 620, 160, 160, thickness=40)
    c.put("flag", 620)
    c.put("brazier", 440)
    c.pile("barrel", 850, 3)


@castle("The Four Elements", "tv mv bv wc ir", gold=2, by="Alchemist Al")
def four_elements(c):
    """Wood, iron, stone and ice: a laboratory for each."""
    c.rock(440, "# # #")
    c.rock(600, "# # # #")
    c.rock(760, "# # #")
    for x, material, person in [(380, "wood:jungle", "peasant"), (540, "iron", "knight"), (700, "stone", "king"),
            (850, "ice", "wizard")]:
        c.house(material, x, f"barrel / {person}", bay=90, roof="spire")
    for x in 460, 620, 780:
        c.put("brazier", x)


CASTLES = [the_pagoda, the_birdcage, layer_cake, the_wooden_horse, the_crater, sky_islands, the_anvil, four_elements]
