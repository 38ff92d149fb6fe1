"""Bombs of every kind, among dunes and harbours."""

from game2.castles._castle import castle


@castle("Powder Monkey", "td md bd wc id", gold=1, by="Fizzle")
def powder_monkey(c):
    """He sleeps on top of his work."""
    c.rock(480, "(#####)")
    c.house("wood", 620, "powder powder | powder powder / jester guard", wall=10, roof="thatch")
    c.put("banner", 540)
    c.put("banner", 700)
    c.pile("charge", 420, 6)


@castle("The Pyramid Scheme", "td md bd wc ia", gold=2, by="Pharaoh Nuff")
def the_pyramid(c):
    """Those at the bottom hold up the one at the top."""
    c.house("stone", 620, "barrel | peasant | powder | peasant | barrel / coffer | guard | chest / king", bay=90,
            slab=20, roof="cone")
    c.put("stairs_up", 340)
    c.put("stairs_down", 900)
    c.put("thatch_left", 450)
    c.put("thatch_right", 790)
    c.put("thatch_left", 540)
    c.put("thatch_right", 700)


@castle("Wishing Well", "td md bd wc in", gold=1, by="Penny Dropper")
def wishing_well(c):
    """Drop something in, and make a wish."""
    c.rock(480, "#....# #....# #....# #....#")
    c.put("princess powder prince", 600, gap=10)
    c.posts("wood", 500, 700, height=100, width=10)
    c.beam("wood", 600, 220)
    c.put("barrel", 600)
    c.put("flag", 505)
    c.put("torch", 430)
    c.put("torch", 770)


@castle("The Lighthouse", "tt mt bt wc in", gold=1, by="Wick Trimmer")
def the_lighthouse(c):
    """A lamp room of glass, at the end of the mole."""
    c.ground((0, 250, 30), (420, 1100, -20))
    c.rock(560, ".(###) (#####)")
    c.house("stone:city stone stone:city", 700, "guard / ladder / peasant", bay=100)
    c.beam("iron", 700, 150)
    c.house("window+iron", 700, "torch", bay=80, roof="cone")
    c.put("merlon", 632)
    c.put("merlon", 768)
    c.pile("barrel", 480, 3)


@castle("Pinball", "td md bd wc ie", gold=2, by="Tilt")
def pinball(c):
    """Bumpers in the air, and the prizes underneath."""
    c.house("wood", 480, "guard charge", wall=10, roof="battlements")
    c.house("wood", 760, "king powder", bay=120, wall=10, roof="tiles")
    c.pile("powder", 615, 6)
    c.rock(360, "() <>", at=280)
    c.rock(560, "() <>", at=360)
    c.rock(760, "() <>", at=280)


@castle("Smugglers' Cave", "tt mt bt wc ie", gold=2, by="One-Eyed Una")
def smugglers_cave(c):
    """The only way in is the way the brandy came."""
    c.put("powder", 540)
    c.put("peasant powder guard", 630)
    c.put("chest king", 745)
    c.pile("crate", 460, 6)
    c.rock(560, ".(####) <###### ......# ......# ......#")
    c.put("flag", 700)
    c.put("brazier", 760)


@castle("The Aqueduct", "td md bd wc im", gold=2, by="Archie Way")
def the_aqueduct(c):
    """Arches upon arches, and the inspectors on top."""
    c.rock(280, "# # # # # # #")
    c.rock(920, "# # # # # # #")
    c.house("column+arch", 620, " | | barrel | | / | powder | | powder | ")
    c.put("guard", 430)
    c.put("knight wizard", 620)
    c.put("prince", 810)
    c.put("banner", 300)
    c.put("banner", 940)


@castle("The Twin Forts", "td md bd wc ir", gold=2, by="Castor and Bollard")
def twin_forts(c):
    """One for each brother, and a shared magazine that neither will guard."""
    c.rock(320, "<##> .##.")
    c.rock(720, "<##> .##. .##. .##.")
    c.house("stone", 400, "guard / prince", bay=130, slab=20, roof="battlements")
    c.house("stone", 800, "knight / prince", bay=130, slab=20, roof="battlements")
    c.house("wood", 600, "powder | powder / powder powder", bay=90, wall=10, roof="flag")


CASTLES = [powder_monkey, the_pyramid, wishing_well, the_lighthouse, pinball, smugglers_cave, the_aqueduct, twin_forts]
