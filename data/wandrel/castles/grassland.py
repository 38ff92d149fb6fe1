"""The grassland teaches the timing of a throw: wood, then a first stone wall, then grapeshot."""

from ._buildings import arcade, cart, house, keep, lodge, lookout, palisade, pillar, ridge, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import kill, kill_all, kill_first, kill_last, score, shots, spare, use_only
from ._thumbnails import with_thumbnails


@castle("grassland_0", "The Toll Gate", "grassland", MORNING)
def toll_gate(c):
    c.ammo(stone=6)
    c.medals(kill("king", "Topple the toll king"), shots(2), score(25000))
    c.before("My cousin has put a toll gate on MY road, and crowned himself king of it!", "arguing")
    c.before("It is only sticks. Pay him in stones.", "smug")
    c.after("Keep the change!")

    # Tall and spindly, with everyone at the top: wherever it is hit, they fall.
    c.room("wood", 0, 180, 180, ["barrel_side", "chicken"])
    c.room("wood", 0, 180, 180, wall=10)
    c.room("wood", 0, 180, 120, [("soldier", {2: "Halt! Two pennies a wheel."}), "table",
                                 ("king", {6: "Is that a trebuchet? That's four wheels."})], wall=10)
    c.roof(0, 180)


@castle("grassland_1", "Barn Dance", "grassland2", MORNING)
def barn_dance(c):
    c.ammo(stone=5)
    c.medals(shots(2), kill("pig", "Bring home the bacon"), score(26000))
    c.before("Lady Catapult says this barn spoils her view. It is a low barn, so let go LATE.", "explaining")
    c.after("She can see a whole extra field now. She is bound to notice me.", "bashful")

    c.hall("wood", 0, [["cow", "bucket", "pig"], [("peasant", {3: "Take your partners!"}), "barrel_side"]], 180, 120)
    house(c, "wood", 0, [["crate_40x40", ("princess3", {7: "Mind my toes."}), "chicken"]], 180, 120, wall=10)
    c.put("duck", -140)
    c.put("crate_40x40", 140)


@castle("grassland_2", "Head in the Clouds", "grassland3")
def head_in_the_clouds(c):
    c.ammo(stone=4)
    c.medals(shots(2), spare("cow", "Leave the cow in peace"), kill_first("prince", "Ground the prince first"))
    c.before("A prince on a hill, looking down on ME. Let go EARLY and the stone flies high.", "demanding")

    ridge(c, 0, [60, 180, 180], 120)
    c.put("cow", -110)
    c.put("wood_stairs", 25)
    c.room("wood", 180, 180, 120, ["soldier", "barrel_side"])
    c.room("wood", 180, 120, 120, "dresser", wall=10)
    house(c, "wood", 180, [[("prince", {3: "You all look like ants from here."}), "chair_rev"]], 120, 120, wall=10)


@castle("grassland_3", "Good Neighbours", "grassland", SUNSET)
def good_neighbours(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill_last("peasant", "Let the gardener have the last word"),
             kill("chicken", "Silence the rooster"))
    c.before("These two have been arguing about a fence for thirty years. Let us settle it.", "smug")
    c.after("No houses, no boundary, no dispute.")

    c.room("wood", 0, 180, 120, ["table", "chair_rev"])
    house(c, "wood", 0, [["bed", ("soldier", {2: "That fence is on MY side!"})]], 180, 120, wall=10)
    palisade(c, 170, 2)
    c.room("wood", 330, 120, 120, ["barrel_side", "broom"])
    c.room("wood", 330, 120, 60, ["chicken", "bucket"])
    house(c, "wood", 330, [[("peasant", {5: "So is the trebuchet."})]], 120, 120, wall=10)


@castle("grassland_4", "Domino Manor", "grassland2")
def domino_manor(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill("horse", "Unseat the horse as well"), score(39000))
    c.before("The duke collects standing stones. It would be a shame if one of them stopped standing.", "smug")

    for x in (0, 100, 200, 300):
        pillar(c, "stone", x, [180], 20, "lantern")
    c.room("wood", 480, 180, 120, ["horse", "soldier"], wall=10)
    c.room("wood", 480, 180, 120, [("king", {4: "Nobody touch the first one."}), "table", "queen"], wall=10)
    c.roof(480, 180)


@castle("grassland_5", "A Bridge Too Few", "grassland3", MORNING)
def bridge_too_few(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill("treasure_chest", "Crack the toll chest"),
             kill_first("soldier", "Relieve the sentry first"))
    c.before("They built a bridge and forgot the river. Go for the legs.", "explaining")

    c.hill(-330, 120, 120)
    c.hill(330, 120, 120)
    c.hall("wood", 0, ["duck", (), ["duck", "duck"]], 180, 180, wall=10)
    c.put("wood_stairs", -305)
    c.put("wood_stairs_rev", 305)
    c.put("soldier", -180, says={3: "The river is on order."})
    c.room("wood", 0, 180, 120, ["knight", "treasure_chest"], wall=10)
    house(c, "wood", 0, ["princess2"])
    c.row(["barrel_side", "lantern"], 190)


@castle("grassland_6", "The Third Little Pig", "grassland")
def third_little_pig(c):
    c.ammo(stone=5)
    c.medals(shots(1), kill_all("pig", "Get all three pigs"), kill_last("knight", "Blow the stone house down last"))
    c.before("One house of twigs, one of planks, and one of... what is that grey stuff?", "scared")
    c.before("Stone! It does not splinter. Hit it high and it tips over.", "explaining")

    house(c, "wood", 0, [["pig", "peasant"]], 120, 120, wall=10, slab=10)
    house(c, "wood", 190, ["pig", ("soldier", {3: "Not by the hair on my chin."})], 120, 120, wall=20)
    c.room("stone", 380, 120, 120, "pig")
    c.room("stone", 380, 120, 120, "dresser")
    house(c, "stone", 380, [("knight", {7: "I did tell them."})], 120, 60)


@castle("grassland_7", "Over the Garden Wall", "grassland2", CLOUDY)
def garden_wall(c):
    c.ammo(stone=5)
    c.medals(shots(2), spare("statue", "Leave the statue whole"), kill("cow", "Disturb the prize cow"))
    c.before("A garden party, and my invitation is lost again. The wall is thick, so go over it.", "sad")

    c.put("statue", -90)
    for x in (-20, 20):
        c.post("stone", x, 180, 40)
    c.battlements(0, 60)
    c.put("cow", 130)
    c.hall("wood_column", 400,
           [[("queen", {3: "More tea, anyone?"}), "table", "princess4"], ["chair", "table", "prince"]], 180, 180)
    c.roof(310, 180)
    house(c, "wood", 490, [["lantern", "soldier"]], 120, 120, wall=10)
    lookout(c, "wood", 820, "knight", 60)


@castle("grassland_8", "Birds on a Wire", "grassland3", SUNSET)
def birds_on_a_wire(c):
    c.ammo(stone=1, grapeshot=3)
    c.medals(use_only("grapeshot", "Throw nothing but grapeshot"), shots(2),
             kill_all("chicken", "Clear the perches of chickens"))
    c.before("Grapeshot! Five little balls for the price of one. Ideal for spindly things.", "happy")

    perches = [(120, "soldier"), (180, "chicken"), (180, "peasant"),
               (120, "princess5"), (180, "chicken"), (120, ("knight", {3: "Best seats in the kingdom."}))]
    for index, (height, sitter) in enumerate(perches):
        x = index * 85
        if index in (2, 3, 5):
            c.room("wood", x, 60, 120 if index != 3 else 180, wall=10, slab=10)
        c.room("wood", x, 60, height, wall=10, slab=10)
        c.row([sitter], x)


@castle("grassland_9", "The Hostage Situation", "grassland", NIGHT)
def hostage_situation(c):
    c.ammo(grapeshot=1, stone=4)
    c.medals(spare("princess", "Rescue the princess unharmed"), shots(2),
             kill("treasure_chest", "Take back the ransom"))
    c.before("They have Lady Catapult's sister in the cellar. Mind where the roof lands!", "scared")
    c.after("She says she was only there for the cheese.", "sad")

    c.hill(-90, 60, 120)
    c.hill(90, 60, 120)
    c.row([("princess", {4: "Take your time. There is cheese."}), "table"], 0)
    c.hill(0, 120, 60, at=60)
    c.room("stone", 0, 180, 120, ["knight", "treasure_chest"], ceiling="wood")
    house(c, "wood", 0, [["bed", "soldier"]], 180, 120, wall=10)
    stilts(c, "wood", 280, height=180)
    house(c, "wood", 280, [["barrel_side"], [("peasant", {8: "All quiet!"}), "lantern"]], wall=10)
    lodge(c, "wood", 700, ["horse", "bucket"], ["prince", "table"], 60)


@castle("grassland_10", "Market Day", "grassland2", MORNING)
def market_day(c):
    c.ammo(grapeshot=3, stone=4)
    c.medals(shots(3), kill_all("duck", "Buy up every duck"), score(90000))
    c.before("They charged me full price for a turnip. Me!", "arguing")

    cart(c, -60, ["crate_40x40", ("peasant", {2: "Turnips! Royal prices!"}), "duck"])
    arcade(c, "stone", 270, ["pig", "barrel_side", "duck"])
    c.hall("wood", 270, [["table", "princess6"], ["soldier", "crate_40x40", "chicken"]], 180, 120)
    c.roof(150)
    c.roof(390)
    c.room("wood", 270, 120, 120, [("prince", {6: "Order! Order in the market!"})], wall=10)
    house(c, "wood", 270, ["lantern"])
    c.room("wood", 560, 120, 120, ["barrel_side", "princess9"], wall=10, slab=10)
    c.roof(560)
    lookout(c, "stone", 880, "knight")


@castle("grassland_11", "Cousin Humphrey's Castle", "grassland3", SUNSET)
def humphreys_castle(c):
    c.ammo(grapeshot=2, stone=3)
    c.medals(shots(2), kill_last("king", "Make Humphrey watch to the end"), kill("treasure_chest", "Raid the treasury"))
    c.before("Cousin Humphrey sent Lady Catapult flowers. And his tower is taller than mine!", "crying")
    c.after("The meadows are clear, my lady! ...She says now she can see the swamp.", "sad")

    palisade(c, -130)
    c.arch("stone", 0)
    keep(c, 0, [("soldier", {2: "Who goes there?"})], 120, 120, ceiling="wood")
    c.hall("stone", 280, [["horse", "bucket"], ["fireplace_100x60"]], 180, 120, ceiling="wood")
    c.hall("wood", 280, [["chair", "table", "knight"], ["queen", "treasure_chest"]], 180, 120)
    c.roof(160)
    c.room("wood", 370, 180, 120, ["bed", "princess7"])
    house(c, "wood", 370, [[("king", {6: "Mine is taller, cousin!"}), "chair_rev"]], 120, 120)
    c.tower("stone", 560, ["barrel_side", ()], 120, 120, ceiling="wood")
    house(c, "wood", 560, ["prince"])
    lodge(c, "stone", 960, ["cow", "peasant"], ["dresser", "princess10"])


CASTLES = with_thumbnails(
    toll_gate, barn_dance, head_in_the_clouds, good_neighbours, domino_manor, bridge_too_few, third_little_pig,
    garden_wall, birds_on_a_wire, hostage_situation, market_day, humphreys_castle)
