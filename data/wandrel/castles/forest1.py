"""The near forest teaches bees, among the elves' tree houses."""

from ._buildings import arcade, cart, house, hull, palisade, pillar, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, spare, swarm, use_only
from ._thumbnails import with_thumbnails
from ._works import cabin, crag, dolmen, gibbet, roofs, rotor, tree, turret


@castle("forest1_0", "Bee Our Guest", "forest", MORNING)
def bee_our_guest(c):
    c.ammo(stone=2, bee_potion=3)
    c.medals(shots(1), swarm("pig", "Give the pig a buzz"), use_only("bee_potion", "Leave it all to the bees"))
    c.before("With the city gone she can see the forest. She cannot see it for the trees.", "sad")
    c.before("Bees ignore walls and sting everybody near the jar. Do not ask how I filled it.", "scared")

    palisade(c, -135, 2)
    c.room("iron", 0, 180, 60, ["elf1", "table", "elf2"])
    c.room("iron", 0, 180, 60, [("elf3", {3: "Did somebody leave the jam out?"}), "barrel_side", "pig"])
    c.roof(0, 180)
    c.put("bucket", 120)


@castle("forest1_1", "Branch Office", "forest")
def branch_office(c):
    c.ammo(bee_potion=1, stone=4)
    c.medals(shots(2), kill_first("elf4", "Start with the branch manager"), swarm("elf2", "Sting the doorman"))
    c.before("They are thinking of expanding. I am thinking of cuts.", "smug")

    dolmen(c, 0, "elf2", material="wood")
    c.put("wood_ladder", -105)
    tree(c, 0, [60])
    c.row(["elf1", "wood_40x120", "elf3"], 0, gap=22)
    c.beam("wood", 0, 180)
    cabin(c, 0, ["book_shelf_60x80", ("elf4", {3: "Take a leaf, Miss Fern."}), "chair_rev"], 180, 120)
    dolmen(c, 300, ["elf5", "dresser"], 60)
    c.roof(300, 180)


@castle("forest1_2", "The High Street", "forest2", MORNING)
def high_street(c):
    c.ammo(bee_potion=1, fire_potion=1, chainshot=2)
    c.medals(shots(2), burn("bed", "Toast the bed and breakfast"), spare("duck", "Spare the duck"))
    c.before("Three trees, two bridges and no handrail. It is an accident waiting for a king.")

    for x in (-300, 0, 300):
        for side in (-45, 45):
            pillar(c, "wood", x + side, [180, 60])
        c.beam("wood", x, 180)
    for x, walker in ((-150, "elf1"), (150, ("elf2", {3: "Don't look down. Don't look left, either."}))):
        c.beam("wood", x, 180, 10)
        c.row(walker, x)
    c.room("wood", -300, 120, 60, ["elf3", "barrel_side"])
    c.roof(-300)
    house(c, "wood", 0, ["bed", ["elf4", "dresser"], "lantern"])
    house(c, "wood", 300, [["table"], ["chair", "elf5"]])
    c.put("duck", 620)


@castle("forest1_3", "No Picnic", "forest")
def no_picnic(c):
    c.ammo(grapeshot=2, bee_potion=3)
    c.medals(shots(2), swarm("horse", "Put a bee under the saddle"), kill_all("chicken", "Spoil the chicken salad"))
    c.before("A garden party with the whole farmyard invited. And not me. I shall send some friends.", "arguing")

    cart(c, -330, ["barrel_side", "elf1", "crate_40x40"])
    c.put("horse", -200)
    c.hall("wood_column", 0, [["duck", "elf2"], ["table", "chicken"]], 120, 120, ceiling="stone")
    c.room("wood_column", 0, 180, 120, ["chair", ("elf_king", {3: "At least there are no wasps."}), "table"])
    c.roof(0, 180)
    c.row(["pig", "cow"], 190)
    tree(c, 360, [180])
    c.row(["chicken", "elf3", "bucket"], 360, gap=14)
    c.put("elf4", 410, above=0)


@castle("forest1_4", "Down to Earth", "forest2", SUNSET)
def down_to_earth(c):
    c.ammo(bomb=3, bee_potion=5)
    c.medals(shots(3), swarm("elf5", "Find the deepest sleeper"), kill("treasure_chest", "Find the nest egg"))
    c.before("These elves have gone to ground. No stone can follow them, but a bee can.", "explaining")

    c.put("wood_stairs", -362)
    for x in (-300, -60, 180):
        c.hill(x, 60, 60)
    c.row(["elf1", "table", "chair_rev"], -205)
    c.row([("elf5", {3: "Wake me in spring."}), "bed", "dresser"], 55)
    crag(c, -60, 540, 60, at=60)
    dolmen(c, 80, ["elf2", "treasure_chest"], 60, material="wood")
    tree(c, 80, [120])
    cabin(c, 80, ["elf3", "lantern"])
    c.put("wood_spike", 190)
    c.row(["barrel_side", "elf4"], -260)
    house(c, "wood", 275, ["barrel_side", "explosive_barrel"])


@castle("forest1_5", "Run of the Mill", "forest", CLOUDY)
def run_of_the_mill(c):
    c.ammo(bee_potion=1, fire_potion=1, iron=3)
    c.medals(shots(3), never_use("fire_potion", "Obey the no smoking sign"), score(80000))
    c.before("A sawmill, with a year's logs stacked uphill of the canteen.", "smug")

    crag(c, -260, 240, 180)
    c.post("wood", -370, 120)
    c.post("glass", -150, 60)
    c.row(["wood_wheel"] * 3, -260, gap=2)
    for x in (-291, -229):
        c.put("wood_wheel", x)
    c.hall("stone", 50, [["elf1", "table", "elf2"], ["cauldron", "elf3", "barrel_side"]], 180, 120, ceiling="wood")
    c.roof(-40, 180)
    c.room("wood", 140, 180, 180)
    rotor(c, 140, 230, "iron_20x120", 4)
    house(c, "wood", 140, [["elf4", "crate_40x40", "crate_40x40"]], 180)
    dolmen(c, 380, ("ent", {3: "That log was my cousin."}))
    c.put("crate_40x40", 380)


@castle("forest1_6", "The Standing Committee", "forest2", CLOUDY)
def standing_committee(c):
    c.ammo(bomb=4, bee_potion=4, iron=2)
    c.medals(shots(4), kill("statue", "Remove the founder"), swarm("ent", "Give a tree a hive"))
    c.before("The trees have been debating what to do about me since Tuesday. They are still on apologies for absence.")

    for x, height, member in ((-400, 60, "ent"), (-200, 120, "ent"), (200, 120, ("ent", {7: "I... second... the..."})), (400, 60, "ent")):
        dolmen(c, x, [member, "crate_20x20"], height)
        tree(c, x, [height], 120)
        c.roof(x)
    dolmen(c, 0, "statue", 180)
    dolmen(c, 0, ["table", ("elf_king", {3: "Any other business?"})], material="wood")
    tree(c, 0, [60])
    c.roof(0, 180)


@castle("forest1_7", "Hanging Baskets", "forest", SUNSET)
def hanging_baskets(c):
    c.ammo(electric_potion=1, bee_potion=1, iron=3)
    c.medals(shots(2), electrify("iron_cage", "Wire up a basket"), never_use("bee_potion", "Give the bees a day off"))
    c.before("They sleep in iron baskets to be safe from bears. Nobody warned them about kings.", "smug")

    for x in (-270, -90, 90, 270):
        pillar(c, "stone", x, [60])
        pillar(c, "wood", x, [180, 120])
    for x, length, sleeper, says in ((-180, 120, "elf1", None), (0, 180, "elf2", {3: "Rock-a-bye... how does it end?"}), (180, 60, "elf3", None)):
        gibbet(c, x, c.beam("stone", x, 180).bottom, length, sleeper, says)
    c.row(["wood_spike"] * 3, 180, above=0)
    c.put("explosive_barrel", -180, above=0)
    cabin(c, -90, ["elf4", "bucket"])
    house(c, "wood", 90, ["dresser", "elf5"])
    c.put("wood_ladder", 306)


@castle("forest1_8", "Not Much Room", "wizardForest", NIGHT)
def not_much_room(c):
    c.ammo(bee_potion=2, chainshot=2)
    c.medals(shots(2), kill_first("elf3", "Pick the tallest first"), use_only("chainshot", "Pick them with chainshot"))
    c.before("Toadstools! I can never remember which kind you may safely demolish.", "bashful")

    stalks = ((-400, ["elf1"]), (-200, ["crate_20x20", "elf2", "lantern"]),
              (0, ["bucket", "lantern", "crate_20x20", "broom", ("elf3", {3: "I'm a fun guy, once you know me."})]),
              (200, ["elf4", "lantern"]), (400, ["bucket", "crate_20x20", "elf5"]))
    for x, storeys in stalks:
        turret(c, "stone", x, storeys, cap=None)
        c.beam("wood", x, 180, 10)
        c.roof(x, 180)


@castle("forest1_9", "The Hive Mind", "forest2")
def hive_mind(c):
    c.ammo(bomb=3, bee_potion=3)
    c.medals(shots(4), swarm("queen", "Introduce the two queens"), kill("treasure_chest", "Steal the honey money"))
    c.before("They admire bees so much that they live in a honeycomb. Time they met their heroes.", "smug")

    comb = [["elf1", "barrel_side", "crate_20x20", "explosive_barrel", "barrel_side"], ["bucket", "elf3", "elf4", "barrel_side"],
            ["elf5", "treasure_chest", "elf1"], ["barrel_side", "elf2"], [("queen", {3: "One is not a-buzzed."})]]
    for row, cells in enumerate(comb):
        arcade(c, "stone" if row < 2 else "wood", 0, cells)
    c.roof(0)
    for side in (-1, 1):
        tree(c, side * 380, [120, 60], 120)
        cabin(c, side * 380, "barrel_side" if side > 0 else "elf3")


@castle("forest1_10", "Dam Nation", "forest", MORNING)
def dam_nation(c):
    c.ammo(bee_potion=1, bomb=1, iron=2)
    c.medals(shots(2), kill("boat", "Scuttle the houseboat"), kill_last("elf1", "Leave the night watchman till last"))
    c.before("A mighty dam. They will be so pleased with it when they find a river.", "explaining")

    c.put("stone_stairs_tall", -402)
    for x, logs in ((-340, [180]), (-300, [180, 120]), (-260, [180, 180])):
        pillar(c, "wood", x, logs)
    c.tower("stone", -180, ["explosive_barrel", "elf1", ("elf2", {3: "Water level: still nought."})], 120, 120)
    c.battlements(-180)
    c.put("stone_stairs_tall_rev", -78)
    c.put("duck", 0)
    hull(c, 130, ["duck", "duck"])
    cabin(c, 130, ["elf3", "bucket"])
    stilts(c, "wood", 370, 2)
    c.hall("wood", 370, [["elf4", "barrel_side"], ["chair", "elf5"]])
    roofs(c, 370, 2)


@castle("forest1_11", "The Beekeeper's Veil", "wizardForest", SUNSET)
def beekeepers_veil(c):
    c.ammo(bee_potion=3, iron=4)
    c.medals(shots(2), kill_first("wizard3", "Start with the beekeeper"), kill_last("elf1", "Leave the apprentice till last"))
    c.before("Bees cannot get through a shield. First the orb, then the jar.", "explaining")
    c.shields()

    tree(c, -330, [180, 120], 120)
    c.room("glass", -330, 120, 60, "shield_orb", ceiling="wood")
    c.roof(-330)
    for x in (-200, -130):
        c.post("wood", x)
        c.beam("wood", x, 60)
        c.put("barrel_side", x)
    c.hall("iron", 100, [["elf2", "barrel_side"], ["elf3", "cauldron"]], 180, 120)
    c.room("iron", 100, 180, 120, [("wizard3", {3: "Forty years and never stung."}), "bucket"])
    c.roof(100, 180)
    c.put("barrel_side", -40)
    c.put("barrel_side", 240)
    house(c, "stone", 370, ["potion_shelf_60x80", "elf1"], 120, 120, wall=10)


@castle("forest1_12", "The Family Tree", "forest2", SUNSET)
def family_tree(c):
    c.ammo(fire_potion=1, bee_potion=2, iron=3)
    c.medals(shots(3), kill_last("ent", "Leave the family roots till last"), score(215000))
    c.before("Nine generations in one oak, and every branch is feuding. I am here to do some pruning.", "demanding")
    c.after("Timber! And behind it... wizards. Of course there are wizards.", "sad")

    c.put("wood_stairs_tall", -162)
    c.put("wood_stairs_tall_rev", 162)
    c.hall("stone", 0, ["ent", "treasure_chest"], 120, 120, wall=40, slab=40)
    c.hall("wood", 0, ["elf1", "barrel_side"], 120, 120, wall=40)
    for side, cousins in ((-1, ["elf2", "elf3"]), (1, ["elf4", ("elf5", {7: "We are only twigs by marriage."})])):
        pillar(c, "wood", side * 280, [180, 120])
        pillar(c, "wood", side * 440, [180, 120])
        c.beam("wood", side * 190, 180)
        c.beam("wood", side * 370, 180)
        cabin(c, side * 390, [cousins[0], "dresser"])
        c.tower("wood", side * 250, [[cousins[1], "bucket"], "lantern"], wall=10, slab=10)
        c.roof(side * 250)
    c.beam("wood", 0, 180)
    c.hall("wood", 0, ["bed", [("elf2", {3: "I can trace my roots for miles."}), "chair_rev"]], 120, 120)
    c.hall("wood", 0, [["princess4", "lantern"], ["dresser", "elf3"]], 120, 60)
    c.roof(-90, 60)
    c.roof(90, 60)
    cabin(c, 0, ["elf_king", "treasure_chest"], 120, 120)


CASTLES = with_thumbnails(
    bee_our_guest, branch_office, high_street, no_picnic, down_to_earth, run_of_the_mill, standing_committee,
    hanging_baskets, not_much_room, hive_mind, dam_nation, beekeepers_veil, family_tree)
