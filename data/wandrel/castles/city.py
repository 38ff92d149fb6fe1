"""The city teaches shields, asks for everything learned so far, and ends the campaign."""

from ._buildings import arcade, cart, house, keep
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, spare, use_only
from ._thumbnails import with_thumbnails
from ._works import cabin, crag, hang, roofs, rotor, turret


@castle("city_0", "Living in a Bubble", "city", MORNING)
def bubble(c):
    c.ammo(iron=2, stone=4)
    c.medals(shots(2), use_only("stone", "Burst it with stones alone"), kill_last("prince", "Let the prince gloat till last"))
    c.before("Nobody can be hurt while that orb is glowing. How thoughtful to leave it on the porch.", "explaining")
    c.shields()

    c.room("glass", -150, 120, 120, "barrel_side", ceiling="wood")
    c.room("glass", -150, 120, 60, "shield_orb", ceiling="wood")
    c.roof(-150)
    house(c, "wood", 0, [["knight", "table"], [("prince", {3: "Do your worst! I am insured."}), "dresser"]], 180, 120, wall=10)


@castle("city_1", "Neighbourhood Watch", "city")
def neighbourhood_watch(c):
    c.ammo(fire_potion=2, stone=5)
    c.medals(shots(2), burn("bed", "Warm somebody's bed"), never_use("fire_potion", "Do not start a great fire"))
    c.before("One orb for the whole street. It is number two's turn to keep it in the attic.")
    c.shields()

    house(c, "wood", 0, [["peasant", "bucket"], ["bed", "dresser"]], 180, 120)
    c.room("stone", 150, 120, 120, "soldier", wall=10)
    c.room("wood", 150, 120, 120, ("princess2", {4: "That man has a trebuchet. I am writing it down."}), wall=10)
    cabin(c, 150, "shield_orb")
    c.room("stone", 300, 180, 60, ["fireplace_100x60"], ceiling="wood")
    house(c, "wood", 300, [["princess3", "chair_rev"]], 180, 120)


@castle("city_2", "Market Crash", "city", MORNING)
def market_crash(c):
    c.ammo(bomb=1, chainshot=2, grapeshot=3)
    c.medals(shots(2), spare("duck", "Leave the duck unsold"), kill("treasure_chest", "Empty the till"))
    c.before("No shields here, only very high prices. I shall bring them down.", "smug")

    for x, wares in ((-330, ["pig", "peasant"]), (-200, ["barrel_side", "crate_40x40"])):
        cabin(c, x, wares)
    arcade(c, "stone", 60, ["chicken", "soldier", "explosive_barrel"])
    c.hall("wood_column", 60, [["table", "princess4", "barrel_side"], [("prince", {3: "Sell! Sell!"}), "treasure_chest", "dresser"]], 180, 120)
    c.roof(-60)
    c.roof(180)
    c.room("wood", 60, 120, 120, ["knight", "lantern"])
    turret(c, "wood", 60, ["lantern"])
    cart(c, 350, ["crate_40x40", "peasant", "barrel_side"])
    c.put("duck", 560)


@castle("city_3", "Belt and Braces", "wizardTown", SUNSET)
def belt_and_braces(c):
    c.ammo(bomb=2, iron=4)
    c.medals(shots(2), kill_first("wizard2", "Disprove the professor first"), score(60000))
    c.before("Two orbs, and the shields hold until BOTH are broken. Somebody is a worrier.", "arguing")
    c.shields()

    for x, storeys in ((-210, ["potion_shelf_60x80", "wizard3"]), (210, ["book_shelf_60x80", "wizard4"])):
        c.tower("stone", x, storeys, 120, 120, wall=10)
        c.room("glass", x, 120, 60, "shield_orb", ceiling="wood")
        c.roof(x)
    c.hall("stone_column", 0, ["cauldron", "explosive_barrel"], 120, 60)
    house(c, "wood", 0, [[("wizard2", {3: "The odds against losing both are astronomical."}), "broom"]], 180, 120)


@castle("city_4", "Falling Down", "city", CLOUDY)
def falling_down(c):
    c.ammo(fire_potion=1, bomb=2, iron=3)
    c.medals(shots(3), kill("boat", "Sink the ferry"), kill_last("princess5", "Leave my fair lady till last"))
    c.before("A bridge with houses on. I feel a nursery rhyme coming.", "happy")

    crag(c, -330, 120, 180)
    crag(c, 330, 120, 180)
    c.put("wood_stairs_tall", -432)
    c.put("boat", 485)
    for x, under in ((-180, "explosive_barrel"), (0, ["peasant", "duck"]), (180, "explosive_barrel")):
        c.row(under, x)
        for side in (-80, 80):
            c.post("stone", x + side, 120)
        c.arch("stone", x, 180)
    house(c, "wood", -180, [["soldier", "dresser", "barrel_side"], ["bed", "princess6"]], 180)
    turret(c, "stone", 0, ["knight", "lantern"], 120)
    house(c, "wood", 180, [["table", "knight"], [("princess5", {3: "Wood and clay, they said."}), "chair_rev"], "dresser"], 180)
    keep(c, -330, ["soldier"], height=120)
    c.put("statue_rev", 330)


@castle("city_5", "Killing Time", "city", NIGHT)
def killing_time(c):
    c.ammo(inv_bomb=2, iron=2)
    c.medals(shots(2), kill("cauldron", "Silence the bell"), use_only("iron", "Strike only with iron"))
    c.before("That clock wakes her every hour. The orb is in the belfry, with the bats.", "demanding")
    c.shields()

    c.hall("stone", 0, ["soldier", "explosive_barrel", "knight"], 120, 120, wall=10)
    c.put("gargoyle", -150)
    c.put("gargoyle_rev", 150)
    c.room("stone", 0, 180, 120, [("wizard5", {3: "Is that the time?"}), "crate_40x40"])
    c.room("stone", 0, 180, 180)
    rotor(c, 0, 370, "iron_10x120")
    c.room("stone_column", 0, 180, 120, ["shield_orb", "cauldron"])
    c.roof(0, 180)
    house(c, "wood", 280, [["peasant", "barrel_side"]], 180, 120)


@castle("city_6", "The Bank Job", "city", NIGHT)
def bank_job(c):
    c.ammo(bomb=2, drill=3)
    c.medals(shots(2), kill_all("treasure_chest", "Withdraw everything"), score(390000))
    c.before("The orb is in the vault, and the vault is iron. I have brought my own key.", "smug")
    c.after("I should like to close my account.")
    c.shields()

    c.put("stone_stairs", -395)
    c.hall("stone_column", -240, ["knight", "statue"], 120, 180)
    c.hall("iron", 60, [["treasure_chest", "explosive_barrel", "treasure_chest"]] * 2, 180, 60, slab=40)
    c.hall("iron", 60, [["treasure_chest", "shield_orb", "treasure_chest"], ["treasure_chest", "explosive_barrel", "treasure_chest"]], 180, 60, slab=40)
    c.hall("stone_column", -60, [["soldier", "dresser"], [("queen", {3: "Cashier number three, please."}), "treasure_chest"], ["prince", "treasure_chest"]], 180, 120)
    c.put("gargoyle", -305)
    c.put("gargoyle_rev", 185)
    c.room("stone_column", -60, 180, 60, ["treasure_chest", "treasure_chest"])
    c.roof(-60, 180)


@castle("city_7", "Fowl Play", "city", SUNSET)
def fowl_play(c):
    c.ammo(fire_potion=1, bomb=1, iron=2)
    c.medals(shots(2), kill("chicken", "Find out what is clucking"), burn("barrel_side", "Mull the ale"))
    c.before("The landlord swears that he keeps no poultry. So why is his chimney clucking?", "explaining")

    c.hall("stone", 0, [["barrel_side", "barrel_side", "soldier"], ["table", "knight", "chair_rev"]], 180, 60, ceiling="wood")
    c.hall("wood", 0, [["bed", "princess7"], [("peasant", {3: "Chicken? What chicken?", 8: "That was me. Bawk."}), "fireplace_100x60"]], 180, 120)
    c.room("wood", -90, 180, 60, ["prince", "bed_rev"])
    c.roof(-90, 180)
    c.roof(45, 60)
    c.post("stone", 130, 60, 40)
    c.beam("stone", 130, 60)
    turret(c, "stone", 130, ["chicken"], cap="stone_rampart")
    c.hall("wood", 320, ["horse", ["peasant", "bucket"]], wall=10)
    roofs(c, 320, 2)


@castle("city_8", "Flying Buttresses", "city", MORNING)
def flying_buttresses(c):
    c.ammo(bomb=1, chainshot=1, iron=2)
    c.medals(shots(2), kill_all("glass_60x60", "Let in some fresh air"), never_use("bomb", "No bombs in church"))
    c.before("They are called flying buttresses. Let us see if that is true.", "smug")
    c.shields()

    for side, stairs, beast in ((-1, "stone_stairs_tall", "gargoyle"), (1, "stone_stairs_tall_rev", "gargoyle_rev")):
        c.put(stairs, side * 342)
        c.room("stone", side * 240, 120, 180, "knight" if side < 0 else "soldier", wall=10)
        c.arch("stone", side * 240)
        c.put(beast, side * 280)
    c.hall("stone_column", 0, ["princess8", "table", ("prince", {3: "If anyone knows of any just impediment..."})], 120, 180)
    for side in (-1, 1):
        c.tower("stone", side * 120, ["glass_60x60", "wizard6" if side > 0 else "statue"], 120, 120, wall=10)
        turret(c, "stone", side * 120, ["lantern"], 120)
    c.room("glass", 0, 120, 120, "shield_orb", ceiling="stone")
    c.roof(0)


@castle("city_9", "Bringing the House Down", "city", NIGHT)
def opera(c):
    c.ammo(electric_potion=1, bomb=2, iron=2)
    c.medals(shots(2), kill_last("queen", "It is not over till the queen sings"), electrify("iron_wheel", "Light the chandelier"))
    c.before("Five hours of opera, and the chandelier hangs by one pin. I am doing the audience a kindness.")

    c.tower("stone_column", -130, [["soldier", "chair"], ["chair", "princess9"], ["chair", "prince"]], 120, 120)
    c.tower("stone_column", 130, ["firework_box", ["knight", "chair_rev"], [("king", {7: "Zzz."}), "chair_rev"]], 120, 120)
    c.room("wood", 0, 120, 60, "explosive_barrel")
    c.row([("queen", {3: "LAAAAAAAA!"}), "lantern"], 0)
    hang(c, 0, c.beam("iron", 0, 180).bottom, 120, "iron_wheel")
    c.roof(0, 180)
    c.put("statue", -160)
    c.put("statue_rev", 160)
    c.hall("wood", 320, [["dresser", "peasant"], "explosive_barrel"], 120, 120)
    roofs(c, 320, 2)


@castle("city_10", "Publish or Perish", "wizardTown", NIGHT)
def publish_or_perish(c):
    c.ammo(drill=2, fire_potion=1, bomb=4)
    c.medals(shots(2), never_use("drill", "Pass without drilling"), kill_last("wizard", "Let the dean keep his chair"))
    c.before("The university has floated one orb out of reach. They have never met a really high lob.", "explaining")
    c.shields()

    c.tower("stone", -300, ["wizard7", "potion_shelf_60x80", "wizard8"], 120, 120, wall=10)
    c.roof(-300)
    arcade(c, "stone", 0, ["explosive_barrel", "portal_barrel"], 180)
    c.hall("wood", 0, [["book_shelf_60x80", "book_shelf_60x80"], ["wizard3", "cauldron"]], 180, 120)
    c.hall("stone_column", 0, ["wizard4", "shield_orb"], 120, 120)
    roofs(c, 0, 2)
    c.tower("stone", 300, ["explosive_barrel", "book_shelf_60x80", ("wizard", {3: "I have TENURE."})], 120, 120, wall=10)
    c.roof(300)
    c.hill(0, 120, 60, at=520)
    c.room("glass", 0, 120, 60, "shield_orb", ceiling="wood")
    c.roof(0)


@castle("city_11", "A Room With a View", "city", SUNSET)
def palace(c):
    c.ammo(drill=2, iron=2, bomb=3)
    c.medals(shots(2), kill_last("king", "Save the rival king for last"), score(305000))
    c.before("The royal palace: the last thing between my lady and the horizon.", "demanding")
    c.before("Two orbs, four towers and a cellar full of birthday fireworks. For love!", "happy")
    c.after("There! Nothing but sky. She cannot possibly want anything more.")
    c.shields()

    keep(c, -480, ["soldier", "explosive_barrel"], height=120, wall=10)
    arcade(c, "stone", -360, ["pig"])
    c.battlements(-360)
    c.hall("stone", 0, ["firework_box", "treasure_chest", "explosive_barrel", "treasure_chest", "firework_box"])
    c.hall("stone_column", 0, ["knight", "explosive_barrel", "princess10", "explosive_barrel", "prince"], 120, 120)
    for side in (-1, 1):
        c.tower("stone", side * 240, ["firework_box", "shield_orb"])
        turret(c, "stone", side * 240, ["lantern"], 120)
    c.hall("stone", 0, [["queen", "treasure_chest"], ["explosive_barrel", "wizard"]], 180, 120, wall=10)
    c.put("statue", -150)
    c.put("statue_rev", 150)
    c.room("stone", 0, 180, 120, [("king", {3: "She has a lovely view. Of ME."}), "treasure_chest"])
    c.room("glass", 0, 120, 60, "firework_box", ceiling="stone")
    c.roof(0)
    arcade(c, "stone", 360, ["explosive_barrel"])
    c.battlements(360)
    keep(c, 480, ["explosive_barrel", "knight"], height=120, wall=10)


CASTLES = with_thumbnails(
    bubble, neighbourhood_watch, market_crash, belt_and_braces, falling_down, killing_time, bank_job, fowl_play,
    flying_buttresses, opera, publish_or_perish, palace)
