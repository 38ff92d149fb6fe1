"""The badland teaches fire: it runs along wood, stops at stone, and loves a barrel of pitch."""

from ._buildings import blockhouse, cart, gatehouse, house, keep, lodge, lookout, palisade, pillar, ridge, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, kill, kill_all, kill_first, kill_last, never_use, score, shots, spare, use_only
from ._thumbnails import with_thumbnails


@castle("badland_0", "Housewarming", "badland", SUNSET)
def housewarming(c):
    c.ammo(stone=1, fire_potion=3)
    c.medals(burn("orc1", "Give the host a warm welcome"), shots(2), use_only("fire_potion", "Bring nothing but fire"))
    c.before("The orcs have a new house. I have brought a bottle.", "smug")
    c.before("Fire creeps through any wood that touches. Throw it, then sit back.", "explaining")

    c.hall("wood", 0, [["barrel_side", "orc2"], ["table", "chair_rev"]], 180, 120)
    c.hall("wood", 0, [("orc1", {3: "Come in! Wipe feet on skeleton."}), "skeleton1"], 120, 120)
    c.row(["rooftop", "rooftop"], 0, gap=0)


@castle("badland_1", "The Long Fuse", "badland")
def long_fuse(c):
    c.ammo(stone=2, fire_potion=2)
    c.medals(burn("orc4", "Smoke out the chief"), shots(2), kill("fire_barrel", "Set off a barrel of pitch"))
    c.before("The chief is safe in his stone hut. He has also laid a wooden path right up to it.", "explaining")

    house(c, "wood", 0, [("orc3", {3: "Nice and dry, this path."})], 120, 180)
    for x in (150, 330):
        c.beam("wood", x, 180)
    c.beam("wood", 510, 180)
    c.put("fire_barrel", 170)
    palisade(c, 270)
    c.put("fire_barrel", 385)
    c.room("stone", 510, 180, 120, ["fire_barrel", "orc4"], wall=40, slab=40)
    c.battlements(510, 180)


@castle("badland_2", "Firebreak", "badland", MORNING)
def firebreak(c):
    c.ammo(stone=1, fire_potion=2)
    c.medals(shots(2), burn("pig", "Roast the hog"), kill_last("skeleton2", "Finish with the far side"))
    c.before("Stone does not burn. Two houses, then: two bottles.", "explaining")

    c.room("wood", 0, 180, 120, ["pig", "orc1", "barrel_side"])
    house(c, "wood", 0, [["orc5", "bed_rev"]], 180)
    pillar(c, "stone", 130, [180, 120], cap="gargoyle")
    c.hall("wood", 300, ["crate_40x40", "fire_barrel"], 120, 180)
    c.hall("wood", 300, ["skeleton1", "dresser"], 120, 120)
    house(c, "wood", 300, [[("skeleton2", {3: "I feel it in my bones: we're fine."}), "table"]], 180, 120)


@castle("badland_3", "The Barbecue", "badland", SUNSET)
def barbecue(c):
    c.ammo(stone=2, fire_potion=1)
    c.medals(burn("cow", "Cook the beef through"), kill_all("chicken", "Do all the chicken"), shots(1))
    c.before("They have been trying to light it since noon. Stand back, I am good at this.", "smug")

    c.row(["fire_barrel", "crate_40x40", "fire_barrel"], -90, gap=2)
    c.row(["crate_40x40", "fire_barrel", "crate_40x40"], 90, gap=2)
    stilts(c, "iron", 0, 2, 180, 60, wall=20, ceiling="wood")
    c.hall("wood", 0, [["chicken", "cow"], ["pig", "chicken"]], 180, 120)
    c.row([("orc6", {3: "Blow on it harder."}), "cauldron", "orc2"], 0, gap=20)
    c.room("wood", 280, 180, 180, ["chair", "table", "orc3"])
    house(c, "wood", 280, [["barrel_side", ("skeleton3", {7: "I brought ribs."})]], 180, 120)


@castle("badland_4", "Skeletons in the Closet", "cave")
def closet(c):
    c.ammo(iron=2, stone=2, fire_potion=2)
    c.medals(shots(3), burn("dresser", "Burn the family drawers"),
             kill_first("skeleton_king", "Expose the top secret first"))
    c.before("Every family has a few. This one had to have the closet extended.", "talking")

    c.put("stone_40x60", -160)
    c.put("stone_40x60", 0)
    c.put("stone_40x60", 160)
    c.beam("wood", -90, 180)
    c.beam("wood", 90, 180)
    c.hall("stone", 0, ["dresser", "skeleton1", "dresser"], 120, 60, ceiling="wood")
    c.hall("stone", 0, [["broom", "skeleton4", "wood_ladder"],
                        [("skeleton5", {3: "Shh. Somebody's coming."}), "book_shelf_60x80"]], 180, 180, ceiling="wood")
    c.hall("stone", 0, ["skeleton6", "crate_40x40", "skeleton_king"], 120, 60, ceiling="wood")
    c.put("wood_stairs", -120)
    c.arch("wood", 0)
    c.put("wood_stairs_rev", 120)
    lookout(c, "stone", 560, "orc2", 120, "fire_barrel")


@castle("badland_5", "A Gift Horse", "badland")
def gift_horse(c):
    c.ammo(stone=3, fire_potion=1)
    c.medals(shots(2), never_use("fire_potion", "Win without fire"), burn("orc2", "Light the lookout in its mouth"))
    c.before("The orcs have left me a present. It keeps coughing.", "scared")

    for x in (-2, 182):
        cart(c, x, ["crate_20x20"])
    for x in (-60, 240):
        c.post("wood", x, 120, 40)
    c.post("wood", 70, 120)
    c.post("wood", 110, 120)
    c.beam("wood", 0, 180)
    c.beam("wood", 180, 180)
    c.hall("wood", 90, [["orc1", ("orc3", {3: "Neigh."})], "orc5", ["orc6", "bucket"]], 120, 120)
    c.put("wood_stairs_rev", 235)
    c.room("wood", -30, 120, 120, wall=40)
    c.beam("wood", -45, 180)
    c.room("wood", -45, 180, 60, [("orc2", {6: "Do not look in mouth."}), "lantern"])
    palisade(c, 15, 2)
    gatehouse(c, "stone", 720, (), ["orc4", "fire_barrel", "skeleton2"])


@castle("badland_6", "Burning Bridges", "cave")
def burning_bridges(c):
    c.ammo(chainshot=1, stone=1, fire_potion=2)
    c.medals(shots(1), burn("skeleton4", "Singe the toll keeper"),
             kill("treasure_chest", "Drop the takings down the gorge"))
    c.before("Mother always said not to burn my bridges. These are somebody else's.", "smug")

    ridge(c, 0, [240, 0, 0, 300], 120)
    ridge(c, 720, [240], 120)
    stilts(c, "wood", 180, 2, 120, 120, wall=20)
    c.hall("wood", 180, [(), "fire_barrel"], 120, 120, wall=10)
    stilts(c, "wood", 540, 2, 120, 180, wall=20)
    stilts(c, "wood", 540, 2, 120, 60)
    c.row(["orc1", "barrel_side", ("orc4", {3: "Don't look down."})], 180, gap=30)
    house(c, "wood", 0, ["skeleton1"])
    keep(c, 360, ["skeleton4"], ceiling="wood")
    c.row(["treasure_chest", "skeleton3"], 540, gap=20)
    c.put("statue_rev", 720)


@castle("badland_7", "The Chimney Sweep", "badland", CLOUDY)
def chimney_sweep(c):
    c.ammo(iron=1, fire_potion=2, stone=2)
    c.medals(shots(3), kill_first("skeleton6", "Knock the sweep off first"), burn("orc5", "Warm the orc by the hearth"))
    c.before("The smoke from this foundry gets in her washing.", "demanding")

    c.hall("stone", 0, [["fireplace_100x60"], ["fire_barrel", "orc5", "cauldron"]], 180, 120, ceiling="wood")
    c.tower("stone", -110, ["fire_barrel", "wood_ladder"], 120, 180, ceiling="wood")
    c.row([("skeleton6", {3: "Forty years up here. Never felt better."}), "broom"], -110)
    c.room("wood", 80, 180, 60, ["orc1", "crate_40x40"])
    c.roof(80, 180)
    c.row(["crate_40x40", "fire_barrel"], 230, gap=1)
    c.room("wood", 360, 180, 120, ["anchor", "orc3", "barrel_side"])
    house(c, "wood", 360, [["table", "orc6"]], 180)
    lodge(c, "stone", 820, ["fire_barrel", "skeleton1"], ["orc2", "dresser"])


@castle("badland_8", "Rest in Pieces", "badland", NIGHT)
def rest_in_pieces(c):
    c.ammo(iron=2, fire_potion=3)
    c.medals(shots(3), burn("bed", "Cremate a bed"), kill("treasure_chest", "Prove you cannot take it with you"))
    c.before("They are dead already, so really this is only tidying up.", "explaining")

    c.row(["headstone", "headstone", "headstone"], -160, gap=22)
    c.put("skeleton1", 0, says={3: "Five more minutes..."})
    c.arch("stone", 0)
    c.put("gargoyle", 0)
    c.hill(250, 180, 60)
    c.hill(430, 180, 60)
    c.hall("stone_column", 340, [["bed", "skeleton2"], ["skeleton3", "fire_barrel", "treasure_chest"]], 180, 120,
           ceiling="wood")
    c.put("statue", 195)
    c.put("statue_rev", 485)
    c.room("stone_column", 340, 180, 120, ["lantern", "skeleton_king", "fire_barrel"], ceiling="wood")
    c.roof(340, 180)
    c.row(["headstone", "skeleton5", "headstone"], 610, gap=16)


@castle("badland_9", "Do Not Burn the Horse", "badland", MORNING)
def do_not_burn_the_horse(c):
    c.ammo(fire_potion=2, iron=2, stone=1)
    c.medals(spare("horse", "Bring the horse home unharmed"), burn("orc6", "Toast the horse thief"), shots(2))
    c.before("That is MY horse in their stable, next to all that pitch. Burn everything else.", "arguing")

    c.room("stone", 0, 120, 60, "horse", slab=40)
    c.roof(0)
    c.hill(150, 60, 180)
    c.hill(270, 180, 120)
    c.hill(450, 180, 120)
    c.hall("wood", 360, ["orc1", "fire_barrel", "orc2"], 120, 120)
    c.room("stone", 270, 180, 120, ["orc4", "table"], ceiling="wood")
    c.battlements(270, 180)
    house(c, "wood", 460, ["barrel_side", ("orc6", {3: "Finders keepers."})], 120, 120)
    blockhouse(c, "stone", 860, "fire_barrel", ["orc3", "skeleton4"], 120)


@castle("badland_10", "The Siege Works", "cave")
def siege_works(c):
    c.ammo(iron=2, chainshot=1, fire_potion=2)
    c.medals(shots(3), burn("wood_wheel", "Set a wheel alight"), kill_last("orc4", "Keep the foreman till last"))
    c.before("They are building siege engines! What sort of person DOES that?", "arguing")

    cart(c, 0, ["orc1", "fire_barrel"])
    stilts(c, "iron", 0, 1, 180, 60, ceiling="wood")
    c.roof(0, 180)
    pillar(c, "stone", 150, [180, 60], cap="gargoyle")
    cart(c, 300, ["barrel_side"])
    c.tower("wood", 300, ["orc2", ["fire_barrel", "crate_40x40"], ["orc3", "skeleton2"]], 180, 120)
    palisade(c, 300, 7)
    c.tower("stone", 520, [["anchor", "skeleton4"], ["table", ("orc4", {3: "Ours throws TWO stones."})]], 180, 120,
            ceiling="wood")
    c.roof(520, 180)
    lookout(c, "iron", 900, "skeleton6", 180, "fire_barrel")


@castle("badland_11", "Fort Tinderbox", "badland", NIGHT)
def fort_tinderbox(c):
    c.ammo(iron=3, stone=2, fire_potion=3)
    c.medals(shots(4), burn("skeleton_king", "Give the bone king a pyre"), score(195000))
    c.before("The warlord had it faced with stone. He had it filled with firewood, too.", "smug")
    c.after("She loved the glow! But beyond it she has spotted some pyramids. They are too pointy.", "sad")

    palisade(c, -500, 4)
    keep(c, -380, ["orc1", "fire_barrel"], 120, 120, wall=40, ceiling="wood")
    c.hall("wood", -130, [["barrel_side", "orc2", "pig"], ["fire_barrel", "table", "chair_rev"]], 180, 120)
    c.hall("wood", -130, ["orc3", "bed", "skeleton1"], 120, 60)
    c.row(["rooftop_wide", "rooftop_wide"], -130, gap=0)
    pillar(c, "stone", 75, [180, 180], cap="gargoyle")
    c.hall("stone", 280, ["orc5", "treasure_chest", "fire_barrel"], 120, 120, ceiling="wood")
    c.hall("wood", 280, [["skeleton3", "cauldron"], ["book_shelf_60x80", "orc6"]], 180, 120)
    c.hall("wood", 280, ["fire_barrel", "skeleton5"], 120, 120)
    palisade(c, 130, 2)
    palisade(c, 430, 2)
    house(c, "wood", 280, [["lantern", ("skeleton_king", {3: "No smoking, please."}), "chair_rev"]], 180, 120)
    lookout(c, "wood", 700, "orc4", 180, "treasure_chest")


CASTLES = with_thumbnails(
    housewarming, long_fuse, firebreak, barbecue, closet, gift_horse, burning_bridges, chimney_sweep, rest_in_pieces,
    do_not_burn_the_horse, siege_works, fort_tinderbox)
