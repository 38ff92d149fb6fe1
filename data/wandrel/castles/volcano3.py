"""The summit holds the master sieges: the largest buildings, with every trick in them."""

from ._buildings import arcade, cart, house, keep, palisade, pillar, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill_all, kill_first, kill_last, never_use, score, shots, swarm, use_only
from ._thumbnails import with_thumbnails
from ._works import bastion, crag, gibbet, gun, roofs, turret


@castle("volcano3_0", "Wall After Wall", "volcano", MORNING)
def wall_after_wall(c):
    c.ammo(drill=2, bomb=3, iron=3)
    c.medals(shots(3), kill_last("orc6", "Peel it from the outside in"), score(215000))
    c.before("A wall of wood, a wall of stone and a wall of iron. I have heard this story, and I am the wolf.", "smug")

    palisade(c, -620)
    house(c, "wood", -490, [["orc1", "pig"], ["explosive_barrel", "orc2"]], 180, wall=40)
    arcade(c, "wood", -340, ["barrel_side"])
    bastion(c, -190, [["orc3", "pig"], ["explosive_barrel", "crate_40x40"], ["orc4", "table"]])
    c.battlements(-190, 180)
    arcade(c, "stone", 20, ["rockman1", "explosive_barrel"])
    c.battlements(20, 240)
    c.hall("iron", 320, [["orc5", "explosive_barrel"], ["treasure_chest", "rockman2"]], 180, 120, wall=40)
    c.hall("iron", 320, [["explosive_barrel", "rockman3"], ["pig", "explosive_barrel"]], 180, 120)
    c.put("gargoyle", 165)
    c.put("gargoyle_rev", 475)
    keep(c, 320, [["explosive_barrel", ("orc6", {3: "Huff all you like."}), "treasure_chest"]], 180, 120)


@castle("volcano3_1", "The Lavaduct", "volcano2", SUNSET)
def lavaduct(c):
    c.ammo(inv_bomb=2, chainshot=2, bomb=4)
    c.medals(shots(4), kill_all("fire_barrel", "Cut off the hot supply"), kill_last("rock_king", "Let the king finish his bath"))
    c.before("Hot and hotter running lava, piped straight to the royal bath. Time to call a plumber.")

    c.hall("stone", -150, ["rockman1", (), "explosive_barrel", "rockman2", (), "rockman3"], 120, 120, wall=40)
    arcade(c, "stone", -150, ["crate_20x20", "rockman4", (), "explosive_barrel"], 180)
    arcade(c, "stone", -150, [(), "bucket", "rockman5", (), "bucket", "orc1"])
    for x in range(-450, 200, 120):
        c.put("fire_barrel" if x % 240 == 30 else "stone_rampart", x)
    crag(c, -570, 120, 240)
    turret(c, "stone", -570, ["orc2"])
    c.hall("iron", 420, [["fireplace_100x60"], ["orc3", "explosive_barrel"]], 180, 120)
    c.hall("stone_column", 420, [["cauldron", ("rock_king", {3: "Has anybody seen my pumice? He's my nephew."}), "duck"], ["statue", "rockman6"]], 180, 120)
    roofs(c, 420, 2, 180)


@castle("volcano3_2", "Bread and Circuses", "volcano")
def bread_and_circuses(c):
    c.ammo(bee_potion=2, bomb=3, iron=2)
    c.medals(shots(3), kill_first("skeleton1", "Give the champion the thumbs down"), swarm("cow", "Enrage the wild beast"))
    c.before("A full house at the arena. They could not get a lion.", "explaining")

    for side, fans in ((-1, ["orc1", "orc2", "orc3", "orc4"]), (1, ["rockman1", "rockman2", "rockman3", "rockman4"])):
        arcade(c, "stone", side * 380, ["barrel_side", "explosive_barrel", fans[0], "crate_40x40"][::-side])
        arcade(c, "stone", side * 440, [fans[1], "explosive_barrel", "bucket"])
        arcade(c, "stone", side * 500, ["explosive_barrel", fans[2]])
        c.put(fans[3], side * 200)
        for x in (320, 440):
            c.put("chair" if side < 0 else "chair_rev", side * x)
    c.room("stone_column", -560, 120, 120, "statue")
    c.roof(-560)
    house(c, "stone_column", 560, [("skeleton_king", {3: "Am I not entertained?"})], 120, 120)
    c.row([("skeleton1", {7: "Nice kitty."}), "cow"], 0, gap=50)


@castle("volcano3_3", "The Bone Idle", "cave")
def bone_idle(c):
    c.ammo(soul_reaper=3, bee_potion=2, bomb=3)
    c.medals(shots(3), kill_all("bed", "Get everybody out of bed"), never_use("bee_potion", "Win without bees"))
    c.before("Three floors of eternal rest, with a chapel on top. Rise and shine!", "demanding")

    floors = [[["treasure_chest", "orc1"], ["headstone", "skeleton2"], "explosive_barrel", ["bed", "skeleton1"]],
              [["headstone", "headstone"], ["skeleton3", "bed_rev"], "explosive_barrel", ["skeleton4", "headstone"]],
              [["skeleton5", "explosive_barrel"], "treasure_chest", ["bed", ("skeleton6", {3: "Five more centuries."})], "explosive_barrel"]]
    for bays in floors:
        c.hall("stone", 0, bays, 180, 60, wall=40, slab=40)
    crag(c, -420, 120, 180)
    crag(c, -510, 60, 60)
    crag(c, 420, 120, 300)
    c.put("statue", -420)
    c.row(["headstone", "orc2", "headstone"], -270, gap=20)
    c.hall("stone_column", 60, [["table", "skeleton_king"], ["explosive_barrel", "statue_rev"]], 180, 120)
    c.roof(-30, 180)
    turret(c, "stone", 150, ["lantern"], 120)
    c.row(["headstone"] * 2, 305)
    c.put("gargoyle_rev", 420)


@castle("volcano3_4", "The Midnight Express", "volcano2", NIGHT)
def midnight_express(c):
    c.ammo(electric_potion=1, bomb=3, iron=3)
    c.medals(shots(3), kill_all("treasure_chest", "Rob the mail van"), electrify("orc1", "Electrify the line"))
    c.before("An armoured train, and running on time. That cannot be allowed.", "arguing")

    c.put("stone_stairs", -600)
    cart(c, -470, "fire_barrel", "iron")
    c.room("iron", -470, 180, 60)
    pillar(c, "iron", -520, [120], cap="cauldron")
    c.put("barrel_side", -430)
    cart(c, -285, ["orc1", "explosive_barrel"], "iron")
    c.room("iron", -285, 180, 120)
    c.roof(-285, 180)
    carriages = [("stone", ["treasure_chest", "orc2", "treasure_chest"], ["explosive_barrel", "orc3"]),
                 ("wood", ["chair", "skeleton1", "table"], ["bed", ("skeleton2", {3: "I died waiting at the last station."})]),
                 ("iron", ["explosive_barrel", "rockman1"], ["rockman2", "explosive_barrel"]),
                 ("stone", ["orc4", "cow"], ["explosive_barrel", "orc5"])]
    for index, (material, below, upstairs) in enumerate(carriages):
        x = -80 + index * 205
        cart(c, x, below, "iron")
        c.room(material, x, 180, 60)
        c.room(material, x, 180, 60, upstairs)
        if material == "iron":
            gun(c, x, 140, (-80, 230), "bomb")
        else:
            c.arch(material, x, 180)


@castle("volcano3_5", "Fire and Ice", "volcano", CLOUDY)
def fire_and_ice(c):
    c.ammo(fire_potion=1, grapeshot=1, bomb=2)
    c.medals(shots(2), burn("yeti_king", "Thaw the ambassador"), kill_last("yeti1", "Leave the doorman out in the cold till last"))
    c.before("The yetis have opened an embassy on a volcano. Relations are expected to thaw.", "smug")

    c.hall("ice", -380, ["yeti1", "fire_barrel", "iceman1"], 120, 120, wall=40, ceiling="stone")
    c.hall("ice", -380, ["iceman2", ["yeti2", "dresser"]], 120, 120, ceiling="wood")
    house(c, "ice", -380, [[("yeti_king", {3: "Is it me, or is it warm?"}), "fire_barrel"]], 180, ceiling="wood")
    crag(c, -60, 120, 300)
    c.room("stone_column", -60, 120, 120, ["table"])
    gun(c, -60, 45, (330, 440), "fire_potion")
    c.hall("iron", 330, [["rockman1", "fire_barrel"], ["explosive_barrel", "rockman2"], ["rockman3", "cauldron"]], 180, 120, wall=40, ceiling="stone", slab=40)
    turret(c, "stone", 100, ["orc1"], 120)
    turret(c, "stone", 560, ["orc2"], 120)
    c.hall("stone", 330, [["explosive_barrel", "rockman4"], ["fireplace_100x60"]], 180, 120, ceiling="wood")
    house(c, "stone", 330, [["explosive_barrel", ("rock_king", {7: "Put another log on."})]], 180, 120, ceiling="wood")


@castle("volcano3_6", "Babble", "volcano2")
def babble(c):
    c.ammo(inv_bomb=4, drill=2, iron=3)
    c.medals(shots(3), kill_first("wizard", "Silence the interpreter first"), score(275000))
    c.before("Everybody I ever evicted is building one tower together. Luckily nobody understands the foreman.", "explaining")

    storeys = [("iron", ["lizard1", "barrel_side", "yeti3", "explosive_barrel", "crabman1", "crate_40x40", "viking1"]),
               ("stone", ["crate_40x40", "pirate1", "explosive_barrel", "mummy1", "bucket", "elf1"]),
               ("stone", ["egyptian1", "explosive_barrel", ("orc1", {3: "Grah?"}), "table", "knight"]),
               ("stone", ["barrel_side", ("crabman2", {6: "Clack."}), "explosive_barrel", "viking2"]),
               ("stone", ["lizard2", "crate_40x40", "pirate2"]),
               ("wood", ["bucket", ("wizard", {9: "He says 'duck'."})])]
    for material, bays in storeys:
        c.hall(material, 0, bays, slab=40 if material == "stone" else 20)
        for side, stairs in ((-1, "stone_stairs"), (1, "stone_stairs_rev")):
            c.put(stairs, side * (len(bays) * 60 + 30), above=c.extent().top - (100 if material == "stone" else 80))
    stilts(c, "wood", 0, 1, 120, 120)
    c.row(["crate_40x40", "bucket"], 0)


@castle("volcano3_7", "The Sleeping Dragon", "volcano", NIGHT)
def sleeping_dragon(c):
    c.ammo(expando_potion=1, bomb=3, iron=3)
    c.medals(shots(3), kill_all("treasure_chest", "Take the whole hoard"), kill_first("orc2", "Go for the throat"))
    c.before("A dragon! At last! ...It is orcs in a big stone costume, isn't it.", "sad")

    c.hall("stone", -380, ["orc1"], 120, 180, wall=40)
    c.room("stone", -380, 120, 120, ["fire_barrel", "orc2"])
    c.beam("iron", -400, 180)
    c.put("fire_barrel", -380)
    c.put("lantern", -470)
    c.room("stone", -380, 120, 60)
    gun(c, -410, 165, (-900, 200), "fire_potion")
    c.put("wood_spike", -340)
    c.hall("stone", -40, [["treasure_chest"] * 2, ["treasure_chest", "explosive_barrel"], ["orc3", "treasure_chest"]], 180, 120, wall=40, slab=40)
    c.hall("stone", -40, [["orc4", "fire_barrel"], ["fire_barrel", ("orc5", {3: "Why am I always the stomach?"})], ["explosive_barrel", "orc6"]], 180, 60, slab=40)
    c.roof(-250)
    c.put("stone_stairs_tall", -140)
    c.tower("stone", -40, ["skeleton1", "explosive_barrel"])
    c.roof(-40)
    c.put("stone_stairs_tall_rev", 60)
    c.roof(170)
    for x, height, inside in ((290, 120, ["skeleton2", "explosive_barrel"]), (410, 60, ["explosive_barrel", ("skeleton3", {7: "Swish. Swish."})])):
        c.room("stone", x, 120, height, inside, slab=40)
        c.roof(x)
    c.put("stone_stairs_rev", 502)
    c.roof(565, 60)


@castle("volcano3_8", "Suspended Sentence", "cave")
def suspended_sentence(c):
    c.ammo(electric_potion=2, soul_reaper=2, bomb=5)
    c.medals(shots(3), electrify("iron_cage", "Rattle a cage"), score(230000))
    c.before("The dungeon of no return. I am granting everybody an early release.", "happy")

    bastion(c, -480, [["orc1", "barrel_side"], ["explosive_barrel", "orc2"], "table"])
    c.battlements(-480, 180)
    for x in (-270, -90, 90, 270):
        pillar(c, "iron", x, [180, 180])
    for x, length, prisoner, says in ((-180, 180, "pirate3", None), (0, 60, "viking3", {3: "I only came to read the meter."}), (180, 120, "lizard3", None)):
        c.row(["wood_spike", "explosive_barrel", "wood_spike"], x)
        gibbet(c, x, c.beam("iron", x, 180).bottom, length, prisoner, says)
    c.hall("stone", 0, ["orc3", "electric_barrel", ["table"], "orc4"], slab=40)
    house(c, "stone_column", 0, [["wizard_table", ("skeleton_king", {7: "Order! Order!"})]], 180, 120)
    c.put("gargoyle", -200)
    c.put("gargoyle_rev", 200)
    bastion(c, 480, [["skeleton1", "treasure_chest"], ["explosive_barrel", "skeleton2"], ["orc5", "explosive_barrel"], "barrel_side"])
    gun(c, 470, 140, (0, 600), "bomb")


@castle("volcano3_9", "Three Peaks Challenge", "volcano2", MORNING)
def three_peaks(c):
    c.ammo(soul_reaper=2, bomb=3, iron=3)
    c.medals(shots(2), never_use("soul_reaper", "Win without the reaper"), kill_last("rock_king", "Climb the highest peak last"))
    c.before("Three forts on three peaks, with an orb in the first two. Low, middle, high: mind your timing.", "explaining")
    c.shields()

    for x, rock, lord, upstairs in ((-480, 60, "orc1", "shield_orb"), (-40, 180, "skeleton1", "shield_orb"),
                                    (400, 120, "rockman1", ("rock_king", {3: "It is lonely at the top."}))):
        crag(c, x, 240, rock)
        c.hall("stone", x, [lord, "explosive_barrel"], 120, 120)
        c.room("stone", x, 180, 120, [upstairs, "explosive_barrel"], ceiling="iron")
    gun(c, -480, 55, (-40, 420), "bomb")
    gun(c, -40, 40, (400, 420), "bomb")
    house(c, "stone", 400, ["treasure_chest", "firework_box"])
    for x, villager in ((-260, "orc2"), (180, "rockman2")):
        house(c, "wood", x, [[villager, "explosive_barrel"]], 180, 120)
    keep(c, 585, ["explosive_barrel", "rockman3"], height=120, wall=10)


@castle("volcano3_10", "The Summit Meeting", "volcano", SUNSET)
def summit_meeting(c):
    c.ammo(bee_potion=1, drill=2, bomb=1)
    c.medals(shots(3), kill_first("pirate_king", "Make the pirate walk first"), use_only("drill", "Bore them all to death"))
    c.before("Every king I have toppled, under one roof, plotting revenge. How considerate.", "smug")

    for side, guards in ((-1, ["orc1", "orc2"]), (1, ["orc3", "orc4"])):
        bastion(c, side * 560, [[guards[0], "barrel_side"], ["explosive_barrel", guards[1]]], material="iron" if side < 0 else "stone")
        gun(c, side * 560, 90 + side * 35, (side * 150, 420), "bomb")
    c.hall("iron", 0, [["lizard_king", "cauldron"], ["explosive_barrel", "table"], ["yeti_king", "treasure_chest"], ["table", "explosive_barrel"], ["crabman_king", "barrel_side"]], 180, 120)
    c.hall("stone_column", 0, ["statue", ["chair", "egyptian_king"], "table", "explosive_barrel", ["viking_king", "chair_rev"], "statue_rev"], 120, 120, slab=40)
    c.put("gargoyle", -420)
    c.put("gargoyle_rev", 420)
    c.hall("stone", 0, [["elf_king", "dresser"], ["explosive_barrel", ("king", {3: "Item one: that man."})]], 180, 120)
    for side in (-1, 1):
        turret(c, "stone", side * 300, ["lantern"], 120)
        c.roof(side * 140, 60)
    house(c, "stone", 0, [["treasure_chest", ("pirate_king", {7: "Item two: incoming."})]], 180, 120)


@castle("volcano3_11", "The Last Thing in the Way", "volcano2", SUNSET)
def last_thing_in_the_way(c):
    c.ammo(soul_reaper=2, drill=2, iron=2, bomb=3)
    c.medals(shots(3), never_use("bomb", "Finish the job without a bomb"), score(500000))
    c.before("The greatest fortress in the world, on the last spot that blocks her view.", "demanding")
    c.before("Bring me everything that is left in the cart. And my good crown.", "happy")
    c.after("Done! She can see for ever, in every direction!")
    c.after("...She says it looks a bit empty, and could I build her a castle.", "crying")

    for side, guards in ((-1, ["orc1", "orc2"]), (1, ["orc3", "orc4"])):
        crag(c, side * 600, 180, 180)
        c.room("stone", side * 600, 180, 60, guards, wall=40, slab=40)
        gun(c, side * 600, 90 + side * 40, (side * 200, 440), "bomb")
    c.hall("iron", 0, ["skeleton1", "treasure_chest", "explosive_barrel", "skeleton2", "treasure_chest", "explosive_barrel", "skeleton3", "treasure_chest"])
    c.hall("stone", 0, ["barrel_side", ("rockman1", {3: "His Majesty says he IS the view."}), "statue", "explosive_barrel", ["table"], "statue_rev", "rockman2", "explosive_barrel"], 120, 120, slab=40)
    for side, lookout in ((-1, "skeleton4"), (1, "skeleton5")):
        c.tower("stone", side * 420, ["explosive_barrel", lookout])
        c.battlements(side * 420)
    c.hall("stone", 0, ["rockman3", "firework_box", "bed", ["dresser", "rockman4"], "portal_barrel", "treasure_chest"], slab=40)
    for side in (-1, 1):
        turret(c, "stone", side * 320, ["lantern", "crate_20x20"], 120)
    c.hall("stone_column", 0, ["explosive_barrel", ("skeleton_king", {7: "I told you we should have moved."}), "rockman5", "explosive_barrel"], 120, 120)
    for side, beast in ((-1, "gargoyle"), (1, "gargoyle_rev")):
        turret(c, "stone", side * 160, ["lantern"], 120)
        c.put(beast, side * 220)
    c.hall("stone", 0, ["firework_box", "treasure_chest"], slab=40)
    c.room("stone", 0, 180, 120, ["chair", "rock_king", "treasure_chest"])
    c.room("glass", 0, 120, 60, "firework_box", ceiling="stone")
    c.roof(0, 180)


CASTLES = with_thumbnails(
    wall_after_wall, lavaduct, bread_and_circuses, bone_idle, midnight_express, fire_and_ice, babble, sleeping_dragon,
    suspended_sentence, three_peaks, summit_meeting, last_thing_in_the_way)
