"""The deep forest teaches the soul reaper, among wizards whose houses need not touch the ground."""

from ._buildings import arcade, house, hull, pillar
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_first, kill_last, never_use, score, shots, spare, use_only
from ._thumbnails import with_thumbnails
from ._works import cage, crag, dolmen, rotor, turret


@castle("forest2_0", "Grim Tidings", "wizardRuins", NIGHT)
def grim_tidings(c):
    c.ammo(stone=2, soul_reaper=4)
    c.medals(shots(2), spare("pig", "Leave the familiar alone"), kill_last("wizard2", "Call on the immortal last"))
    c.before("The soul reaper drifts through walls and takes whoever it touches. It came with no instructions, only a cold draught.", "scared")

    for x in (-120, 120):
        crag(c, x, 60, 240)
    c.room("stone", 0, 180, 120, ["wizard3", "cauldron", "pig"])
    c.row(["wizard4", ("wizard2", {3: "No door, no window, no way in. I shall live for ever!"}), "wizard_table"], 0)
    crag(c, 0, 300, 60, at=240)
    turret(c, "stone", 0, ["lantern"])
    c.put("gargoyle", -120)
    c.put("gargoyle_rev", 120)


@castle("forest2_1", "Single File", "wizardForest", MORNING)
def single_file(c):
    c.ammo(iron=2, soul_reaper=6)
    c.medals(shots(2), use_only("soul_reaper", "Do not scratch the ironwork"), kill_first("wizard5", "Begin with the top of the class"))
    c.before("Graduation day, and all lined up on the steps. One good throw could confer the lot.", "smug")

    graduates = [("wizard5", {3: "Everybody say 'abracadabra'!"}), "wizard6", "wizard7", "wizard8", "wizard3"]
    for step, graduate in enumerate(graduates):
        crag(c, step * 120, 120, 300 - step * 60)
        arcade(c, "iron", step * 120, [graduate])
        c.put("statue" if step == 0 else "lantern", step * 120)
    c.put("stone_stairs_rev", 572)
    c.put("wood_ladder", -74)


@castle("forest2_2", "Castles in the Air", "wizardForest")
def castles_in_the_air(c):
    c.ammo(soul_reaper=1, bomb=2, stone=2)
    c.medals(shots(3), never_use("soul_reaper", "Bring them down the honest way"), kill("cow", "Ground the cow"))
    c.before("They float their houses to avoid the ground rent.", "arguing")

    c.hill(-300, 180, 60, at=120)
    house(c, "wood", -300, [["wizard2", "cauldron", "broom"]], 180)
    c.hill(0, 180, 60, at=300)
    c.hill(0, 60, 60, at=240)
    house(c, "stone", 0, [["wizard3", "chair_rev"], ("wizard4", {3: "Mind the first step."})], wall=10)
    c.hill(290, 180, 60, at=60)
    house(c, "wood", 290, [["book_shelf_60x80", "wizard5"], ["wizard6", "wizard_table"]], 180, 120)
    c.hill(-220, 120, 60, at=470)
    c.put("cow", -220)


@castle("forest2_3", "Drumsticks", "wizardForest", SUNSET)
def drumsticks(c):
    c.ammo(soul_reaper=1, fire_potion=1, chainshot=3)
    c.medals(shots(2), burn("broom", "Ground the witch"), kill_last("peasant", "Save the dinner guest for afters"))
    c.before("A cottage on hen's legs. I shall have a leg, thank you.", "happy")

    for x in (-100, 100):
        c.beam("stone", x, 120)
        pillar(c, "stone_column", x, [120], 20)
        c.put("crate_40x40", x)
        pillar(c, "wood", x, [60])
        c.beam("wood", x * 0.9, 180)
    c.hall("wood", 0, [[("princess3", {3: "It laid a shed last week."}), "broom"], ["cauldron", "wizard7"]], 120, 120)
    c.room("wood", 0, 180, 60, ["bed", "wizard8"])
    c.roof(0, 180)
    c.put("chicken", -150, above=260)
    c.put("lantern", 150, above=260)
    cage(c, 270, "peasant", {7: "She says I'm staying for dinner."})
    house(c, "stone", 400, [["skeleton1", "barrel_side"]])


@castle("forest2_4", "Daylight Saving", "wizardRuins", MORNING)
def daylight_saving(c):
    c.ammo(soul_reaper=2, inv_bomb=2, iron=2)
    c.medals(shots(3), kill_last("wizard4", "Keep the timekeeper till last"), never_use("soul_reaper", "Move the stones yourself"))
    c.before("Twice a year they have to move every stone on by an hour. I shall give them a hand.")

    pillar(c, "stone", -400, [180])
    for x, druid in ((-200, "elf1"), (0, ["wizard_table", "wizard2"]), (200, "elf2")):
        dolmen(c, x, druid, 180)
    for x, druid in ((-100, ("wizard3", {3: "The timekeeper makes it a quarter past June."})), (100, "portal_barrel")):
        dolmen(c, x, druid)
    dolmen(c, 0, "wizard4", 60)
    c.put("gargoyle", -262)
    c.put("gargoyle_rev", 262)
    pillar(c, "stone", 400, [120])
    c.put("ent", 345)


@castle("forest2_5", "Shake Well Before Use", "wizardTown", CLOUDY)
def shake_well(c):
    c.ammo(soul_reaper=1, expando_potion=1, stone=2)
    c.medals(shots(2), electrify("cauldron", "Galvanise the cauldron"), burn("potion_shelf_60x80", "Simmer the stock"))
    c.before("The red one burns, the blue one sparks and the purple one swallows. Let us try them together.", "happy")

    c.hall("stone", 0, [["fire_barrel", "potion_shelf_60x80", "wizard5"], ["wizard6", "electric_barrel", "cauldron"]], 180, 120, ceiling="wood")
    c.room("glass", -110, 120, 120, ["portal_barrel", "wizard7"], ceiling="wood")
    turret(c, "wood", -110, ["fire_barrel"], 120)
    c.room("glass", 90, 180, 120, ["electric_barrel", ("wizard2", {3: "Nobody sneeze."}), "cauldron"], ceiling="iron")
    c.room("glass", 90, 120, 60, "firework_box", ceiling="wood")
    c.post("glass", 90, 120, 40)
    house(c, "iron", 290, [["electric_barrel", "wizard8"], "potion_shelf_60x80", "wizard3"], 120, 120)


@castle("forest2_6", "Heavenly Bodies", "wizardRuins", NIGHT)
def heavenly_bodies(c):
    c.ammo(soul_reaper=2, bomb=2, iron=2)
    c.medals(shots(2), kill("glass_60x60", "Crack the great lens"), kill_first("wizard6", "Surprise the astrologer first"))
    c.before("The observatory swats away shooting stars. Slip between the blades, or send something that does not care.", "explaining")

    rotor(c, -330, 200, "iron_20x180", 1.5)
    rotor(c, -280, 440, "iron_20x180", 1, clockwise=False)
    c.put("stone_stairs", -212)
    arcade(c, "stone", 0, ["wizard2", "explosive_barrel", "wizard3"])
    c.hall("stone_column", 0, [["book_shelf_60x80", "wizard4"], ["wizard_table", "wizard5"]], 180, 120)
    c.put("stone_stairs_tall", -135)
    c.put("stone_stairs_tall_rev", 135)
    c.room("stone", 0, 180, 120, [("wizard6", {3: "I foresee a long and quiet night."}), "portal_barrel"])
    c.put("glass_60x60", 0)
    for x in (-80, 80):
        c.post("stone_column", x)
    c.arch("stone", 0, 180)
    c.put("lantern", 0)


@castle("forest2_7", "Seven Years' Bad Luck", "wizardForest", MORNING)
def bad_luck(c):
    c.ammo(soul_reaper=1, grapeshot=1, stone=2)
    c.medals(shots(2), score(100000), kill_last("queen", "Leave the fairest till last"))
    c.before("A palace of mirrors. I make it four hundred years' bad luck, so let us be quick.", "scared")

    c.hall("glass", 0, ["elf1", "glass_60x60", "wizard7", "statue", "glass_60x60", "elf2"], 120, 120, ceiling="wood")
    for side, lady in ((-1, "princess6"), (1, "princess7")):
        c.tower("glass", side * 300, [lady, "lantern"], 120, 60)
        c.roof(side * 300)
        turret(c, "ice", side * 180, ["lantern"], 120)
    c.hall("glass", 0, [["dresser", "elf3"], "glass_60x60"], 120, 120)
    c.room("glass", 0, 180, 120, ["glass_60x60", ("queen", {3: "Mirror, mirror... what is that behind me?"})])
    c.roof(0, 180)


@castle("forest2_8", "Topsy-Turvy", "wizardRuins", SUNSET)
def topsy_turvy(c):
    c.ammo(soul_reaper=2, inv_bomb=2, iron=2)
    c.medals(shots(3), kill("bed", "Tip them out of bed"), kill_first("wizard8", "Start with the architect"))
    c.before("The builder held the plans upside down. The cellar has a lovely view.", "explaining")

    c.put("stone_stairs_rev", 92)
    c.put("stone_stairs", -92)
    c.room("iron", 0, 120, 120, "wizard2", wall=40)
    c.beam("iron", 0, 180)
    c.room("stone", 0, 180, 120, ["bed", "wizard3"])
    for side in (-1, 1):
        c.hill(side * 180, 60, 60, at=240)
        c.beam("stone", side * 90, 180)
    c.hall("stone", 0, ["explosive_barrel", "wizard4", "barrel_side"], 120, 60)
    for side in (-1, 1):
        c.hill(side * 300, 60, 60, at=340)
        c.beam("wood", side * 210, 180)
        c.beam("wood", side * 60)
    c.hall("wood", 0, ["barrel_side", ["wizard5", "barrel_side"], "treasure_chest", ("wizard8", {3: "I meant to do that."}), "barrel_side"], 120, 120)
    for x in (-240, 0, 240):
        c.put("wood_arch120x60", x, angle=180)


@castle("forest2_9", "Overdue", "wizardTown")
def overdue(c):
    c.ammo(soul_reaper=1, fire_potion=1, iron=2)
    c.medals(shots(2), burn("book_shelf_60x80", "Clear your borrowing record"), never_use("fire_potion", "Respect the books"))
    c.before("I borrowed 'Sieges for Beginners' in the spring. This is cheaper than the fine.", "bashful")

    for x, height in ((-480, 120), (-390, 180), (-300, 180)):
        c.post("stone", x, height, 40)
        c.put("book_shelf_60x80", x)
    c.put("wizard2", -435)
    c.hall("stone_column", 20, ["book_shelf_60x80", "wizard3", "book_shelf_60x80", ["elf4", "chair_rev"]], 120, 120)
    c.hall("wood_column", 20, [["book_shelf_60x80", "wizard4"], ["wizard_table", "elf5"]], 180, 120)
    c.put("statue", -195)
    c.put("statue_rev", 235)
    c.hall("wood_column", 20, ["book_shelf_60x80", ("wizard5", {3: "Shhh!", 9: "I said SHHH."})], 120, 120)
    c.roof(20, 180)
    c.put("wood_ladder", 280)


@castle("forest2_10", "A Fixer-Upper", "wizardRuins", CLOUDY)
def fixer_upper(c):
    c.ammo(soul_reaper=1, expando_potion=1, bomb=2)
    c.medals(shots(2), kill_last("skeleton_king", "Evict the oldest tenant last"), kill("treasure_chest", "Find the deposit"))
    c.before("Somebody has ruined this one already. Amateurs. Look how much they left!", "arguing")
    c.shields()

    for x, drums in ((-480, [60]), (-420, [120, 60]), (-350, [180, 120])):
        pillar(c, "stone_column", x, drums, 20)
    c.hall("stone", -60, ["skeleton2", "explosive_barrel", "wizard6", "treasure_chest"], 120, 120, wall=10)
    c.put("stone_stairs", -260)
    c.hall("stone_column", 0, ["shield_orb", "skeleton3", "statue"], 120, 120)
    c.put("gargoyle", -150)
    c.post("stone", -60, 60)
    c.room("stone", 90, 180, 120, [("skeleton_king", {3: "It was like this when I died."}), "explosive_barrel"])
    c.put("stone_stairs", 90)
    pillar(c, "stone", 150, [120], cap="gargoyle_rev")
    c.row(["headstone"] * 2, 230)
    c.room("stone", 340, 120, 180, "wizard7", wall=10)
    c.arch("stone", 340)


@castle("forest2_11", "The Apprentice", "wizardForest", NIGHT)
def apprentice(c):
    c.ammo(soul_reaper=2, bee_potion=1, bomb=2)
    c.medals(shots(2), kill_first("wizard", "Wake the master first"), use_only("bomb", "Sweep up with bombs alone"))
    c.before("The boy enchanted one broom to fetch the water. That was a week ago.", "explaining")

    for step in range(4):
        x = -420 + step * 120
        c.tower("wood", x, [["broom", "bucket"], "elf2" if step == 2 else "bucket", ["bucket", "broom"], "wizard4"][:step + 1], wall=10)
        c.row(["broom", "bucket"], x)
    c.tower("stone", 100, [["cauldron", "cauldron"], ["wizard3", "explosive_barrel", "bucket"], ["wizard_table", ("peasant", {3: "Stop! Halt! Abraca-don't!"})]], 180, 120)
    house(c, "stone", 100, [("wizard", {8: "Why are my slippers afloat?"})], 120, 120)
    hull(c, 300)
    c.row(["wizard5", "bucket"], 300)
    rotor(c, 300, 330, "wood_10x120", 3)


@castle("forest2_12", "The High Council", "wizardRuins", SUNSET)
def high_council(c):
    c.ammo(soul_reaper=1, drill=2, bomb=2)
    c.medals(shots(3), kill_last("wizard", "Let the archmage have the last word"), score(170000))
    c.before("Three islands, two orbs and the eight wisest heads in the land. Not one of them thought to look left.", "smug")
    c.after("No more forest! Now she can see... a volcano. She says it is smoking in her direction.", "crying")
    c.shields()

    c.hill(-420, 180, 60, at=100)
    c.hill(-420, 60, 60, at=40)
    c.room("stone", -420, 180, 120, ["explosive_barrel", "wizard2"])
    c.room("glass", -420, 120, 60, "shield_orb", ceiling="wood")
    c.roof(-420)
    c.hill(0, 180, 60, at=30)
    crag(c, 0, 480, 60, at=90)
    c.hall("stone_column", 0, ["wizard3", "portal_barrel", "explosive_barrel", "wizard4"], 120, 120)
    for side in (-1, 1):
        turret(c, "stone", side * 210, ["lantern", "bucket"])
    c.hall("stone", 0, [["wizard5", "treasure_chest"], ["firework_box", "wizard6"]], 180, 120)
    c.put("statue", -150)
    c.put("statue_rev", 150)
    c.room("stone_column", 0, 180, 120, [("wizard", {3: "All those in favour of ducking?"}), "cauldron"])
    c.room("glass", 0, 120, 60, "shield_orb", ceiling="stone")
    c.roof(0)
    c.hill(400, 180, 60, at=60)
    c.tower("wood", 400, [["wizard7", "explosive_barrel"], ["firework_box", "wizard8"]], 180, 120)
    c.roof(400, 180)


CASTLES = with_thumbnails(
    grim_tidings, single_file, castles_in_the_air, drumsticks, daylight_saving, shake_well, heavenly_bodies, bad_luck,
    topsy_turvy, overdue, fixer_upper, apprentice, high_council)
