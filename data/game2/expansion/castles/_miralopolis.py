"""The capital: everything at once."""

from game2.castles._castle import castle


@castle("The City Gate", "tc mc bc wc im", gold=2, by="Portia Cullis")
def city_gate(c):
    """Two solid piers, and a guardroom slung between them."""
    c.rock(440, "##....## ##....## ##....## ##....##")
    c.row("spear", 600, 6, gap=14)
    c.beam("wood", 600, 220, 20)
    c.house("stone", 600, "guard | knight / king", bay=100, roof="battlements")
    c.put("banner", 460)
    c.put("banner", 740)
    c.put("gargoyle", 520)
    c.put("gargoyle_right", 680)


@castle("The Clock Tower", "tc mc bc wc id", gold=1, by="Tick Tock Tess")
def the_clock_tower(c):
    """The weights hang over the winder's head."""
    c.rock(520, "(###)")
    c.house("stone column+stone", 620, "peasant / guard", bay=120)
    c.beam("iron", 620, 160)
    c.house("window+iron", 620, "wizard", bay=140)
    c.courses("iron", 620, 120, 100, thickness=30)
    c.put("cone", 620)
    c.put("torch", 480)
    c.put("torch", 760)


@castle("The Royal Mint", "tc mc bc wl ia", gold=2, by="Miser Moe")
def the_royal_mint(c):
    """Walls that nothing will shift, and a skylight."""
    c.rock(440, "##....## #......# #......# #......#")
    c.put("chest king coffer guard chest", 600, under=100)
    c.beam("iron", 600, 220)
    c.house("column+arch", 600, "torch | torch", roof="tiles")
    c.put("gargoyle", 460)
    c.put("gargoyle_right", 740)


@castle("The Scales of Justice", "tc mc bg wc id", gold=1, by="Judge Jolly")
def the_scales(c):
    """Perfectly balanced, for now."""
    c.rock(600, ".#. .#. .#. .#. (#)")
    c.beam("iron", 660, 300, 20)
    for x, person in (555, "king"), (765, "peasant"):
        c.house("wood", x, person, bay=80, wall=10, roof="spire")
    c.put("column", 660)
    c.put("flag", 660)


@castle("Bringing the House Down", "tc mc bc wc in", gold=2, by="Prompter Pip")
def the_theatre(c):
    """A jester on the stage, royalty in the boxes, and the effects under the boards."""
    c.house("wood", 500, "powder | charge | powder", bay=80, height=50, wall=10)
    c.house("column+wood", 500, "torch jester torch", bay=240, roof="tiles")
    c.house("window+wood", 730, "peasant guard / prince princess / king queen", bay=120, roof="cone")
    c.put("stairs_up", 325)
    c.put("stairs_down", 845)
    c.put("flag", 500)


@castle("The Crown", "tc mt bc wc ie", gold=2, by="Goldie Locks")
def the_crown(c):
    """Five points, with a jewel in each gap."""
    c.rock(400, "<#########>")
    c.house("stone:desert", 620, "guard | queen | king | knight", bay=100, slab=20)
    for x, height in (440, 120), (530, 70), (620, 160), (710, 70), (800, 120):
        c.post("stone:desert", x, height, 40)
        c.put("spire:desert", x)
    for x in 485, 575, 665, 755:
        c.put("window", x)


@castle("The Hourglass", "tc mc bd wc ir", gold=2, by="Father Thyme")
def the_hourglass(c):
    """Time is running out for those underneath."""
    c.house("window+wood", 620, "guard | king | wizard")
    c.courses("stone:desert", 620, 220, 140, 60, 140, 220, 300)
    c.house("window+wood", 620, "charge | jester | charge")
    c.put("banner", 490)
    c.put("banner", 750)
    c.rock(360, "# # # #")
    c.rock(840, "# # # #")
    c.put("brazier", 380)
    c.put("brazier", 860)


@castle("The Last Dizero", "tc mc bc wc ie", gold=2, by="The Old Guard")
def last_stand(c):
    """A barbican, a keep on its rock and a tower behind, with everyone who is left."""
    c.rock(480, ".#####. (#####)")
    c.house("door+arch iron", 340, " / guard", roof="battlements")
    c.house("stone+iron window+stone ice+wood", 620, "knight barrel | coffer wizard / queen | prince / king",
            roof="cone")
    c.put("banner", 535)
    c.put("banner", 705)
    c.house("iron stone wood", 830, "jester / barrel / princess", slab=20, bay=100, roof="spire")
    c.put("flag", 792)
    c.row("spear", 220, 5)


CASTLES = [city_gate, the_clock_tower, the_royal_mint, the_scales, the_theatre, the_crown, the_hourglass, last_stand]
