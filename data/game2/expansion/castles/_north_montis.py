"""Ice, which bears any load and no blow at all."""

from game2.castles._castle import castle


@castle("Thin Ice", "ts ms bs wc id", gold=1, by="Nan Frost")
def thin_ice(c):
    """A stone house on legs of ice."""
    c.house("ice+stone", 620, " | ", height=150)
    c.house("stone", 620, "king | queen", roof="tiles")
    c.put("flag", 470)
    c.put("barrel", 770)


@castle("The Igloo", "ts ms bs wc in", gold=1, by="Chilly Willa")
def the_igloo(c):
    """Snug, until the roof comes in."""
    c.house("ice", 620, "peasant brazier jester", bay=220, wall=40, slab=20)
    c.courses("ice", 620, 200, 170, 130, 70)
    c.put("banner", 620)
    c.house("ice", 455, "", bay=100, height=50, slab=20)
    c.post("ice", 755, 60, 40)
    c.pile("barrel", 840, 3)


@castle("The Snowman", "ts ms bs wc im", gold=1, by="Coal Button")
def the_snowman(c):
    """Somebody lives in his hat."""
    c.courses("ice", 620, 120, 170, 190, 170, 120, thickness=30)
    c.courses("ice", 620, 100, 130, 130, 100, thickness=20)
    c.beam("wood", 620, 280)
    c.courses("ice", 620, 70, 90, 70)
    c.beam("iron:volcano", 620, 150)
    c.house("iron:volcano", 620, "jester", bay=90, height=80, wall=10)
    c.put("spear", 492)
    c.put("torch", 748)


@castle("Avalanche", "ts ms bs ws id", gold=1, by="Yodel Ida")
def avalanche(c):
    """One pane of ice holds the winter's snow above the chalet."""
    c.rock(760, "# # # # # #")
    c.house("wood", 650, "peasant princess", bay=120, wall=10, roof="tiles")
    c.post("ice", 520, 240)
    c.beam("stone", 650, 290, 20)
    c.wall("stone", 640, 5, 2)
    c.wall("ice", 640, 3, 1)
    c.put("flag", 640)


@castle("Cold Storage", "ts ms bs wl ia", gold=2, by="Herring Hal")
def cold_storage(c):
    """Packed in ice, and kept in separate drawers."""
    c.rock(600, "# # # # #")
    c.put("banner", 620)
    c.house("ice+iron", 520, "guard barrel / barrel knight", bay=130, wall=30, slab=20)
    c.house("ice+iron", 720, "king coffer / barrel barrel / wizard", bay=130, wall=30, slab=20)
    c.wall("ice", 400, 2, 3, height=60)


@castle("Tip of the Iceberg", "ts ms bt wc ie", gold=2, by="Lookout Lou")
def the_iceberg(c):
    """Nine tenths of the garrison are below."""
    c.ground((0, 330, 130), (440, 800, -20), (910, 1100, 130))
    c.house("ice", 620, "guard | knight powder | guard / wizard | queen", bay=110, wall=30, slab=20)
    c.courses("ice", 620, 170, 120, thickness=40)
    c.put("king flag", 620)
    c.put("torch", 280)


@castle("The Ski Lodge", "ts ms bs wc ir", gold=2, by="Slalom Sal")
def the_ski_lodge(c):
    """A hut at the foot of the run, a lodge at its head, and flags between."""
    c.ground((0, 400, 0), (720, 1100, 200))
    c.house("wood", 330, "peasant barrel", bay=120, wall=10, roof="thatch")
    c.house("ice+wood wood", 820, "prince | barrel / princess", bay=90, roof="tiles")
    c.rock(480, "# #")
    c.rock(600, "# # #", at=80)
    c.put("flag", 500)
    c.put("flag", 620)
    c.row("spike", 1000, 5)


@castle("The Winter Palace", "ts ms bs ws im", gold=2, by="Tsarina Sleet")
def winter_palace(c):
    """Ice and stained glass, three wings wide."""
    c.rock(320, ".....(###)..... (#############)")
    c.house("ice+arch window+stone ice", 620, "knight / queen king / torch", height=100, roof="cone")
    for x, person in (430, "guard"), (810, "princess"):
        c.house("ice window+stone", x, f"{person} / brazier", bay=110, roof="banner spire banner")


CASTLES = [thin_ice, the_igloo, the_snowman, avalanche, cold_storage, the_iceberg, the_ski_lodge, winter_palace]
