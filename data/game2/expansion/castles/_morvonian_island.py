"""Masonry that never moves, and the glass and flags that do. Logs, stones and iron."""

from game2.castles._castle import castle


@castle("First Footing", "tg mg bg wc im", gold=1, by="Mortar Mabel")
def first_footing(c):
    """The plinth will be there long after the house."""
    c.rock(440, ".(####) (######)")
    c.house("wood", 600, "guard | king", bay=80, height=130, wall=10)
    c.beam("wood", 600, 220)
    c.roof("tiles", 600, 220)
    c.put("flag", 600)
    c.put("banner", 400)
    c.put("barrel crate", 820)


@castle("Glass Houses", "tg mg bm wc id", gold=1, by="Pane Jane")
def glass_houses(c):
    """You know what they say about stones."""
    c.rock(440, "########")
    c.house("window+wood", 600, "barrel | queen | barrel / princess | peasant / torch", roof="cone")
    c.put("banner", 470)
    c.put("banner", 730)


@castle("The Mushroom", "tm mm bm wr ia", gold=1, by="Sir Toadstool")
def the_mushroom(c):
    """A stalk of rock, and a cap with lodgers."""
    c.rock(520, "<###> ..#.. ..#.. .(#).")
    c.house("wood", 620, "wizard | jester", bay=90, wall=10)
    c.courses("wood:coast", 620, 280, 250, 200, 120)
    c.put("flag", 620)
    c.put("barrel", 460)
    c.put("coffer", 780)


@castle("Domino Rally", "tg mj bg wc ir", gold=1, by="Tipsy Tom")
def domino_rally(c):
    """Push the first, and watch."""
    for x, height in (240, 120), (320, 150), (410, 180), (510, 220), (620, 260):
        c.post("stone", x, height)
        c.put("brazier", x)
    c.house("wood", 770, "barrel / king jester", bay=110, height=80, wall=10, roof="thatch")
    c.rock(880, "# # #")
    c.put("flag", 900)


@castle("The Ramp", "tm mm bg wc id", gold=2, by="Rolling Rolf")
def the_ramp(c):
    """What falls short is sent on its way."""
    c.rock(320, "..(# .(## (###")
    c.put("banner", 460)
    c.rock(680, "#### <##> .##.")
    c.house("wood", 760, "knight / prince", bay=130, wall=10, roof="tiles")
    c.house("wood", 570, "guard", wall=10, roof="spire spire")


@castle("The Good Ship Aground", "tt mt bt wc ia", gold=2, by="Captain Puddle")
def the_good_ship(c):
    """High and dry, with all hands."""
    c.ground((0, 250, 20), (400, 1100, -20))
    for x in 540, 700:
        c.post("stone", x, 20, 40)
    c.courses("wood", 620, 220, 260, 300)
    c.house("wood", 620, "barrel | peasant | guard", height=80, wall=10)
    c.house("wood", 725, "king", bay=80, wall=10, roof="banner")
    c.put("gargoyle", 485)
    c.post("wood", 590, 130)
    c.beam("wood", 590, 130)
    c.post("wood", 590, 70)
    c.beam("wood", 590, 80)
    c.put("flag", 590)
    c.rock(880, ".() (##)")


@castle("Upstairs, Downstairs", "tg mg bg wc ia", gold=2, by="Lady Landing")
def upstairs_downstairs(c):
    """A house for every step of society."""
    c.rock(360, "........### ....####### ###########")
    c.house("wood", 420, "peasant", wall=10, roof="thatch")
    c.house("wood", 590, "knight", bay=120, wall=10, roof="tiles")
    c.house("window+stone", 740, "queen / king", roof="cone")


@castle("The Cathedral", "tg mg bm wc ie", gold=2, by="Brother Buttress")
def the_cathedral(c):
    """Two spires, a nave of glass, and a full house."""
    c.rock(360, "(###########)")
    for x in 450, 790:
        c.house("stone window+stone wood", x, "door / / brazier", bay=90, height=100, roof="spire")
    c.house("column+arch window+wood", 620, "peasant guard | queen / king | wizard", roof="tiles")
    c.put("flag", 620)


CASTLES = [first_footing, glass_houses, the_mushroom, domino_rally, the_ramp, the_good_ship, upstairs_downstairs,
           the_cathedral]
