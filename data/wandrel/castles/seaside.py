"""The seaside teaches electricity, which runs through iron and whoever stands on it, and brings in the ships."""

from ._buildings import arcade, house, hull, keep, pillar, ridge, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, use_only
from ._thumbnails import with_thumbnails


@castle("seaside_0", "Current Affairs", "seaside", MORNING)
def current_affairs(c):
    c.ammo(stone=2, electric_potion=2)
    c.medals(electrify("crabman1", "Give the lifeguard a shock"), shots(1),
             use_only("electric_potion", "Use only bottled lightning"))
    c.before("Iron shrugs off stones. But this is lightning in a bottle, and iron carries it to every foot on the "
             "floor.", "explaining")

    c.hall("iron", 0, ["anchor", "bucket"], 120, 120)
    c.hall("iron", 0, ["crabman2", "crabman3"], 120, 120)
    c.row([("crabman1", {3: "No running! Sideways only!"}), "oar"], 0, gap=30)
    c.put("iron_ladder", -136)


@castle("seaside_1", "The End of the Pier", "seaside", SUNSET)
def end_of_the_pier(c):
    c.ammo(stone=3, electric_potion=2)
    c.medals(shots(2), electrify("crabman4", "Light up the comedian"), kill("treasure_chest", "Empty the slot machine"))
    c.before("One plank of that pier is wood. Lightning will not cross it.", "explaining")

    c.put("stone_stairs_tall", -42)
    stilts(c, "iron", 180, 2, 180, 120, wall=20)
    stilts(c, "iron", 630, 2, 180, 120, wall=20)
    c.beam("wood", 405, 120)
    c.row(["lantern", "crabman1"], 70, gap=20)
    house(c, "iron", 240, [["crabman5", "treasure_chest"]], 180)
    c.hall("iron", 660, ["crabman6", [("crabman4", {3: "I went to a seafood disco. Pulled a mussel."})]], 120, 120)
    c.arch("iron", 660, 180)
    c.roof(660, 180)


@castle("seaside_2", "The Jolly Dodger", "lagoon")
def jolly_dodger(c):
    c.ammo(fire_potion=1, chainshot=3)
    c.medals(shots(1), burn("sail", "Set a sail alight"), kill_first("pirate3", "Empty the crow's nest first"))
    c.before("Pirates! Chainshot was made for masts.", "happy")

    for x, hold in ((0, "firework_box"), (180, "crate_20x20"), (360, "pig")):
        hull(c, x, hold)
    c.put("sail", -30)
    c.put("pirate1", 55, says={6: "Arr. That be all I know how to say."})
    stilts(c, "wood", 180, 1, 120, 180)
    c.put("sail", 180)
    c.post("wood", 270, 180)
    c.post("wood", 270, 180)
    c.beam("wood", 270, 60)
    c.put("pirate3", 270)
    c.room("wood", 385, 120, 60, [("pirate2", {3: "Rock ho! No, wait. It's flying."}), "barrel_side"])
    c.row(["pirate_king", "lantern"], 385)


@castle("seaside_3", "The Lighthouse", "seaside", NIGHT)
def lighthouse(c):
    c.ammo(iron=3, electric_potion=2)
    c.medals(shots(2), electrify("electric_barrel", "Switch on the lamp"),
             kill_last("crabman2", "Leave the keeper's wife till last"))
    c.before("It shines in her window every nine seconds. All night.", "demanding")

    ridge(c, 0, [60, 120, 60])
    c.put("stone_stairs", 58)
    c.put("crabman6", -30)
    c.room("stone", 180, 180, 120, ["barrel_side", "crabman3"], wall=40, ceiling="iron")
    c.tower("stone", 180, ["iron_ladder"], 120, 180, ceiling="iron")
    c.room("iron", 180, 120, 120, ("crabman1", {3: "Round and round and round..."}))
    c.beam("iron", 180, 180, 10)
    house(c, "glass", 180, ["electric_barrel"], ceiling="iron")
    house(c, "stone", 370, [["crabman2", "bucket"]], ceiling="iron")


@castle("seaside_4", "Lobster Pots", "lagoon", MORNING)
def lobster_pots(c):
    c.ammo(bomb=1, stone=2, electric_potion=2)
    c.medals(shots(2), electrify("crabman_king", "Flash-fry the king crab"), never_use("bomb", "Win without the bomb"))
    c.before("They crawled in for the bait, and now they call it a gated community.", "talking")

    stacks = [(0, [("crabman1", {3: "Nobody gets in. Or out."}), "duck"]), (62, ["bucket", "crabman2", "crabman3"]),
              (330, ["crabman5", "electric_barrel"]),
              (392, ["crate_40x40", "crabman6", "lantern", "crabman_king"])]
    for x in (31, 361):
        c.room("stone", x, 180, 120, "barrel_side", ceiling="iron")
    for x, catches in stacks:
        for catch in catches:
            pot = c.put("iron_cage", x)
            c.row(catch, x, at=pot.bottom + 6)
    c.put("boat", 640)
    c.put("pirate4", 640)


@castle("seaside_5", "The Sandcastle", "seaside")
def sandcastle(c):
    c.ammo(electric_potion=1, bomb=1, iron=4)
    c.medals(shots(3), kill("bucket", "Kick the bucket"), use_only("iron", "Use only iron balls"))
    c.before("It won first prize. Mine got 'highly commended'.", "crying")

    for x, guard in ((-300, "crabman1"), (300, "crabman5")):
        c.room("stone", x, 120, 60, guard)
        keep(c, x, [()], wall=40)
        c.put("bucket", x)
    arcade(c, "stone", -180, ["explosive_barrel"])
    arcade(c, "stone", 180, ["explosive_barrel"])
    c.battlements(-180)
    c.battlements(180)
    c.hall("stone", 0, ["crabman2", "treasure_chest"], 120, 120)
    c.room("stone", 0, 180, 120, ["crabman3", "anchor"], wall=40, slab=40)
    keep(c, 0, [("crabman_king", {3: "What time did you say high tide was?"})], wall=40)
    c.put("bucket", 0)


@castle("seaside_6", "Broadside", "pirateTown", CLOUDY)
def broadside(c):
    c.ammo(electric_potion=1, chainshot=2, stone=3)
    c.medals(shots(2), electrify("pirate5", "Give the gunner a spark"),
             kill_last("pirate_king", "Let the captain leave last"))
    c.before("Their guns are loaded, and pointing at their own harbour. A knock or a spark will fire them.", "smug")

    hull(c, 0, "crate_20x20", "iron")
    hull(c, 180, "firework_box", "iron")
    c.cannon(-40, aim=35, speed=600)
    c.put("pirate5", 20, says={3: "Did anybody unload these?"})
    c.put("sail", 100)
    c.cannon(225, aim=20, speed=700, fires="bomb")
    ridge(c, 540, [60, 60])
    c.room("stone", 540, 180, 120, ["pirate1", "explosive_barrel"], wall=40)
    keep(c, 540, [["pirate2", "barrel_side"]], 180, 120)
    c.tower("stone", 720, ["treasure_chest", "pirate6"], 120, 120)
    house(c, "wood", 720, ["pirate_king"])


@castle("seaside_7", "The Admiral's Arms", "pirateTown", NIGHT)
def admirals_arms(c):
    c.ammo(fire_potion=1, electric_potion=1, iron=3)
    c.medals(shots(3), burn("fire_barrel", "Flame the rum"), kill_last("pirate7", "Throw the landlord out last"))
    c.before("Forty verses of the same shanty. It is closing time.", "demanding")

    c.hall("stone", 0, [["chair", "table", "pirate1"], ["fire_barrel", "pirate2", "barrel_side"]], 180, 120,
           ceiling="wood")
    c.hall("wood", 0, ["bed", ("pirate4", {3: "Verse forty-one!"}), "dresser"], 120, 120)
    c.roof(-120)
    house(c, "wood", 0, ["lantern"])
    c.roof(120)
    c.row(["barrel_side", "anchor"], 250)
    c.hill(420, 60, 120)
    c.room("iron", 545, 180, 120, ["pirate6", "electric_barrel", "barrel_side"])
    house(c, "iron", 545, [["treasure_chest", ("pirate7", {7: "Have ye no ships to go to?"})]], 180)


@castle("seaside_8", "Dry Dock", "pirateTown", MORNING)
def dry_dock(c):
    c.ammo(electric_potion=2, chainshot=1, iron=2)
    c.medals(shots(3), electrify("anchor", "Charge the anchor"), kill("boat", "Launch the ship in pieces"))
    c.before("I name this ship Firewood. May she rest on all who stand under her.", "happy")

    c.tower("iron", 0, ["pirate1", (), ("pirate3", {3: "Left a bit. No, MY left."})], 120, 120)
    c.beam("iron", 0, 180)
    c.put("anchor", 60)
    c.put("iron_wheel", -20)
    c.hall("wood", 330, ["crabman2", "oar", "pirate4"], 120, 120)
    hull(c, 240, "bucket")
    hull(c, 420, "crate_20x20")
    c.put("sail", 240)
    house(c, "wood", 440, ["pirate2"])
    c.room("stone", 690, 180, 120, ["table", "pirate6"], wall=40, ceiling="iron")
    house(c, "iron", 690, [["electric_barrel", "crabman4"]], 180)


@castle("seaside_9", "X Marks the Spot", "lagoon", SUNSET)
def x_marks_the_spot(c):
    c.ammo(electric_potion=1, bomb=2, stone=2)
    c.medals(shots(3), kill_all("treasure_chest", "Dig up all the treasure"),
             kill_first("pirate_king", "Maroon the captain first"))
    c.before("Three islands, three chests, and one map that says 'probably here'.", "explaining")

    c.hill(0, 180, 60)
    c.room("wood", 0, 180, 120, ["treasure_chest", "pirate1"])
    c.put("sail", 0)
    c.put("boat", 190)
    c.put("pirate2", 190, says={6: "I be only minding the boat."})
    c.hill(380, 180, 180)
    c.room("stone", 380, 180, 120, ["treasure_chest", "electric_barrel", "pirate5"], ceiling="iron")
    house(c, "iron", 380, [("pirate_king", {3: "Ten paces north. Whose paces, though?"})], 120, 120)
    c.put("duck", 530)
    c.hill(700, 180, 120)
    c.row(["treasure_chest", "crabman6"], 700)
    c.room("stone", 700, 180, 120, slab=40)
    c.put("statue_rev", 700)


@castle("seaside_10", "The Ironclad", "seaside", CLOUDY)
def ironclad(c):
    c.ammo(inv_bomb=1, bomb=2, electric_potion=2)
    c.medals(shots(2), electrify("pirate_king", "Shock the admiral"), never_use("bomb", "Sink her without plain bombs"))
    c.before("A ship made of iron! It will never catch on. It will, however, conduct.", "smug")

    for x, deck in ((0, "iron"), (180, "iron"), (360, "stone"), (540, "iron")):
        hull(c, x, "crate_20x20", deck)
    c.cannon(-55, aim=150, speed=450)
    c.hall("iron", 140, ["pirate1", ["pirate2", "electric_barrel"]], 120, 60)
    pillar(c, "iron", 90, [120])
    pillar(c, "iron", 190, [120])
    c.room("stone", 360, 120, 60, "pirate4")
    c.put("sail", 360)
    c.room("iron", 540, 180, 60, ["pirate6", "explosive_barrel", "pirate7"])
    c.room("iron", 540, 120, 120, ("pirate_king", {3: "Unsinkable! We haven't tried water yet."}))
    c.row(["lantern", "anchor"], 540)


@castle("seaside_11", "Port Plunder", "pirateTown", SUNSET)
def port_plunder(c):
    c.ammo(electric_potion=2, bomb=2, iron=2)
    c.medals(shots(3), electrify("crabman_king", "Shock the harbour master"), score(205000))
    c.before("Every pirate and every crab on the coast, under one roof. Well, six roofs.", "explaining")
    c.after("An unbroken sea view! She finds it a bit flat. She would like to see the mountains.", "sad")

    hull(c, -560, "firework_box")
    c.put("sail", -590)
    c.put("pirate1", -505)
    pillar(c, "stone", -440, [120, 60], cap="lantern")
    arcade(c, "stone", -230, ["crabman1", "barrel_side", "explosive_barrel"])
    c.hall("iron", -230, [["pirate2", "electric_barrel"], ["treasure_chest", "pirate3"]], 180, 120)
    house(c, "wood", -320, [["table", "pirate4"]], 180)
    c.cannon(-110, aim=25, speed=550)
    c.hill(60, 180, 120)
    c.room("stone", 60, 180, 120, ["crabman3", "explosive_barrel"], wall=40, ceiling="iron")
    c.tower("iron", 60, ["iron_ladder"], 120, 180)
    c.room("iron", 60, 120, 60, ("crabman_king", {3: "Mooring fees are payable in advance."}))
    house(c, "glass", 60, ["electric_barrel"], ceiling="iron")
    c.hall("stone", 350, ["treasure_chest", "pirate5", "explosive_barrel"], 120, 120)
    c.hall("wood", 350, [["bed", "pirate6"], ["book_shelf_60x80", "crabman5"]], 180, 120)
    c.roof(230)
    house(c, "wood", 350, [("pirate_king", {7: "I stole this town fair and square."})], 120, 120)
    c.roof(470)


CASTLES = with_thumbnails(
    current_affairs, end_of_the_pier, jolly_dodger, lighthouse, lobster_pots, sandcastle, broadside, admirals_arms,
    dry_dock, x_marks_the_spot, ironclad, port_plunder)
