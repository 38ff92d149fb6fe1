"""The swamp teaches stone and leverage: heavy things on thin legs, the iron ball and chainshot."""

from ._buildings import arcade, blockhouse, gatehouse, house, keep, lodge, lookout, pillar, ridge, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import kill, kill_all, kill_first, kill_last, never_use, score, shots, spare, use_only
from ._thumbnails import with_thumbnails


@castle("swamp_0", "Damp Course", "swamp", MORNING)
def damp_course(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill("duck", "Evict the lodger"), score(26000))
    c.before("Lizards build in stone, on legs of wood. I am no architect, but I have a suggestion.", "smug")

    c.hall("wood", 0, ["duck", "bucket"], 120, 180, wall=10)
    c.room("stone", 0, 180, 120, [("lizard1", {3: "Sssolid as a rock."}), "cauldron", "lizard2"])
    c.roof(0, 180)
    c.put("wood_ladder", -140)


@castle("swamp_1", "Ironing Day", "swamp", CLOUDY)
def ironing_day(c):
    c.ammo(stone=1, iron=3)
    c.medals(shots(2), use_only("iron", "Press on with iron alone"), kill("treasure_chest", "Go through the pockets"))
    c.before("An iron ball! It goes through stone the way I go through pudding.", "happy")

    pillar(c, "stone", -150, [180], cap="gargoyle")
    c.room("stone", 0, 180, 120, ["cauldron", ("lizard3", {3: "I have just done these walls."})], wall=40)
    c.room("stone", 0, 180, 120, ["lizard4", "treasure_chest", "broom"])
    c.arch("stone", 0, 180)
    c.battlements(0, 180)


@castle("swamp_2", "The Scales of Justice", "jungle")
def scales_of_justice(c):
    c.ammo(iron=1, stone=3)
    c.medals(shots(1), kill_first("lizard2", "Rule against the plaintiff first"),
             never_use("iron", "Leave the iron at home"))
    c.before("Their court is perfectly balanced. I should like to submit some evidence.", "explaining")

    c.arch("stone", 0, 120)
    pillar(c, "stone", 0, [120])
    c.beam("stone", 0, 180)
    for side, party in ((-1, ("lizard2", {2: "He ate my fly!"})), (1, ("lizard5", {5: "It was in my sssoup."}))):
        c.beam("wood", side * 90, 180)
        c.row([party], side * 135)
    c.room("stone", 0, 180, 120, ["book_shelf_60x80", "lizard_king"])
    c.put("statue", 0)


@castle("swamp_3", "Stilt Street", "swamp", SUNSET)
def stilt_street(c):
    c.ammo(stone=1, chainshot=3)
    c.medals(shots(2), use_only("chainshot", "Mow it down with chainshot alone"),
             kill_last("lizard6", "Call at the end house last"))
    c.before("Two balls and a chain. It is a scythe for architecture.", "explaining")

    for x, legs, storeys in ((0, [120], [["lizard1", "bucket"]]),
                             (170, [180, 60], [[("lizard3", {3: "We moved up for the schools."}), "chair_rev"]]),
                             (340, [180], ["dresser", "lizard4"]),
                             (510, [180, 120], [["lantern", "lizard6"]])):
        for height in legs:
            stilts(c, "wood", x, height=height)
        house(c, "wood", x, storeys)
    c.put("boat", -190)
    c.put("duck", -190)


@castle("swamp_4", "Boghenge", "swamp", NIGHT)
def boghenge(c):
    c.ammo(iron=2, stone=3)
    c.medals(shots(3), kill_last("lizard_king", "Let the high priest finish the service"),
             kill("pig", "Complete the sacrifice"))
    c.before("Nobody knows who raised these stones, or why. Everybody will know who knocked them down.", "smug")

    c.room("stone", 0, 120, 180, "lizard1", slab=40)
    c.room("stone", 180, 180, 180, ["lizard2", "pig", "lantern"], slab=40)
    c.room("stone", 360, 120, 180, "lizard5", slab=40)
    c.room("stone", 90, 180, 120, "headstone", slab=40)
    c.room("stone", 270, 180, 120, [("lizard_king", {3: "The stones say it is... Tuesday."}), "cauldron"], slab=40)
    c.put("gargoyle", 30)
    c.put("gargoyle_rev", 330)
    lookout(c, "stone", 760, "lizard4", 60, "statue_rev")


@castle("swamp_5", "Rolling Stock", "jungle", MORNING)
def rolling_stock(c):
    c.ammo(chainshot=1, stone=3)
    c.medals(shots(1), never_use("chainshot", "Win without chainshot"), kill("treasure_chest", "Flatten the strongbox"))
    c.before("They keep their millstones uphill of the village. Give one a nudge.", "smug")

    ridge(c, 0, [180, 120, 60], 120)
    c.room("wood", 0, 120, 120, [("lizard4", {3: "Safest job in the swamp."})], wall=10)
    c.row(["wood_10x60", "iron_wheel", "wood_10x60"], 0, gap=8)
    c.put("iron_wheel", 120)
    c.put("iron_wheel", 240)
    c.hall("wood", 460, [["lizard1", "treasure_chest"], ["lizard6", "barrel_side"]], 120, 180, wall=10)
    house(c, "stone", 460, [["table", "lizard2"]], 180, 120, ceiling="wood")


@castle("swamp_6", "Top Heavy", "jungle", CLOUDY)
def top_heavy(c):
    c.ammo(chainshot=1, iron=1, stone=4)
    c.medals(shots(2), use_only("stone", "Use plain stones only"), score(90000))
    c.before("Each king added a bigger floor than his father's. Nobody added a bigger cellar.", "explaining")

    c.room("stone", 0, 120, 120, [("lizard1", {3: "Do you hear creaking?"})], wall=40, slab=40)
    c.room("stone", 0, 120, 60, "barrel_side")
    c.beam("stone", 0, 180, 40)
    for side in (-90, 90):
        c.beam("stone", side, 180)
    c.hall("stone", 0, [["lizard3", "chair_rev"], ["dresser", "lizard5"]], 120, 120)
    c.room("stone", 0, 180, 120, ["lizard_king", "treasure_chest"], slab=40)
    c.battlements(0, 180)
    c.put("gargoyle", -155)
    c.put("gargoyle_rev", 155)
    lodge(c, "wood", 560, ["wizard_table", "lizard2"], ["bed", "lizard6"], 60)


@castle("swamp_7", "The Leaning Tower of Ooze", "swamp")
def leaning_tower(c):
    c.ammo(chainshot=2, stone=3)
    c.medals(shots(3), kill_first("lizard3", "Start with the tourist at the top"),
             kill("cow", "Drop in on the cowshed"))
    c.before("It has been about to fall for two hundred years. I hate a tease.", "demanding")

    guests = ["barrel_side", ("lizard1", {3: "Look, I'm holding it up!"}), (), "lantern", (), "lizard2"]
    for storey, inside in enumerate(guests):
        c.room("stone_column", storey * 9, 120, 60, inside)
        c.beam("wood", storey * 9 + 5, 120, 10)
    c.put("lizard3", 50)
    c.hall("wood", 380, [["cow", "bucket"], [("lizard6", {7: "The rent here is ssso cheap."}), "table"]], 180, 120)
    c.roof(290, 180)
    house(c, "wood", 470, [["bed", "lizard4"]], 180)
    blockhouse(c, "stone", 850, "barrel_side", "lizard5")


@castle("swamp_8", "The Aqueduct", "jungle", SUNSET)
def aqueduct(c):
    c.ammo(chainshot=1, iron=1, stone=3)
    c.medals(shots(3), kill_all("duck", "Get the ducks out of their row"), never_use("iron", "Win without iron"))
    c.before("It carries water from one end of the swamp to the other. Both ends are delighted.", "talking")

    for x, inside in ((-180, ()), (0, "lizard1"), (180, ())):
        c.room("stone_column", x, 180, 120, inside)
    arcade(c, "stone", 0, ["lizard2", (), "lizard5"], 180)
    stilts(c, "stone_column", 0, 4, height=60, wall=20)
    c.row(["duck", "duck", ("lizard4", {3: "It is an aque-DUCK."}), "duck"], -110, gap=18)
    house(c, "wood", 170, [["lizard6", "bucket"]])
    lookout(c, "stone", 600, "lizard3", 180, "cauldron")


@castle("swamp_9", "Egg Sitting", "swamp", MORNING)
def egg_sitting(c):
    c.ammo(iron=2, stone=3)
    c.medals(spare("chicken", "Do not harm the hen"), shots(2), kill_last("lizard_king", "Wake the king last"))
    c.before("They have kidnapped my best hen to hatch their eggs. She is at the front. Aim high!", "arguing")

    stilts(c, "wood", 0, height=60)
    house(c, "wood", 0, ["chicken"], wall=10)
    c.hill(240, 180, 120)
    c.hill(420, 180, 60)
    c.room("wood", 240, 180, 120, ["lizard1", "barrel_top", "lizard3"])
    keep(c, 240, [[("lizard5", {3: "Why are they all hatching yellow?"}), "bucket"]], 180, 120)
    stilts(c, "wood", 430, height=180, wall=20)
    c.room("stone", 430, 120, 120, "potion_shelf_60x80")
    house(c, "stone", 430, ["dresser", "lizard_king"])
    gatehouse(c, "stone", 860, (), ["lizard2", "table", "lizard6"])


@castle("swamp_10", "Temple of the Lost Tail", "jungle", NIGHT)
def lost_tail(c):
    c.ammo(chainshot=1, iron=3, stone=1)
    c.medals(shots(3), kill("treasure_chest", "Loot the inner shrine"), kill_first("lizard_king", "Begin at the altar"))
    c.before("A lost temple! Let us see that it stays lost.", "smug")

    c.put("stone_stairs_tall", -282)
    c.put("stone_stairs_tall_rev", 282)
    c.hall("stone", 0, ["statue", "lizard1", "treasure_chest", "statue_rev"], 120, 120)
    c.hall("stone_column", 0, ["lizard2", "cauldron", "lizard6"], 120, 120)
    c.put("gargoyle", -215)
    c.put("gargoyle_rev", 215)
    c.put("stone_stairs", -125)
    c.put("stone_stairs_rev", 125)
    c.room("stone_column", 0, 180, 120, ["lantern", ("lizard_king", {3: "It grows back, you know."}), "lantern"])
    c.arch("stone", 0)
    gatehouse(c, "stone", 680, "lizard3", ["cauldron", "lizard4"], "statue")


@castle("swamp_11", "The Sinking Palace", "swamp", SUNSET)
def sinking_palace(c):
    c.ammo(chainshot=2, iron=2, stone=1)
    c.medals(shots(2), kill_last("lizard_king", "Let the king go down with his palace"), score(165000))
    c.before("The first three palaces sank. This one only needs a little encouragement.", "smug")
    c.after("Swamp drained! Now she says the mountains look cold. I am to do something about it.", "sad")

    pillar(c, "stone", -440, [120, 60], cap="gargoyle")
    c.hall("wood", 0, ["duck", "barrel_side", (), "lizard1", (), "bucket"], 120, 120)
    c.room("stone", -300, 120, 120, "lizard2")
    house(c, "stone", -300, ["lantern"])
    c.hall("stone_column", 0, [["chair", "table", "lizard3"], ["lizard4", "cauldron"]], 180, 120)
    arcade(c, "stone", 0, [(), "treasure_chest", ()])
    c.room("stone", 0, 180, 120, [("lizard_king", {3: "THIS one will stay up."}), "chair_rev"], ceiling="wood")
    c.roof(0, 180)
    c.put("statue", -145)
    c.put("statue_rev", 145)
    c.tower("stone", 300, ["barrel_side", "lizard5"], 120, 120, ceiling="wood")
    house(c, "wood", 300, [("lizard6", {7: "Were we always this close to the water?"})])
    blockhouse(c, "stone", 680, "treasure_chest", ["lizard3", "lizard4"], 120)


CASTLES = with_thumbnails(
    damp_course, ironing_day, scales_of_justice, stilt_street, boghenge, rolling_stock, top_heavy, leaning_tower,
    aqueduct, egg_sitting, lost_tail, sinking_palace)
