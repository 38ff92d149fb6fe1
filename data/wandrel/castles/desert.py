"""The desert teaches explosives: theirs first, then the bomb and the portal bomb."""

from ._buildings import blockhouse, cart, gatehouse, house, lookout, pedestal, pillar, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, kill, kill_all, kill_first, kill_last, never_use, score, shots, spare, use_only
from ._thumbnails import with_thumbnails


@castle("desert_0", "Handle With Care", "desert", MORNING)
def handle_with_care(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill("explosive_barrel", "Set off a barrel"), score(35000))
    c.before("Red barrels. I do not read hieroglyphs, but I think that bird means 'hit here'.", "explaining")

    c.hall("wood", 0, [["explosive_barrel", "crate_40x40"], ["explosive_barrel", "barrel_side"]], 120, 120)
    c.hall("stone_column", 0, ["egyptian1", "explosive_barrel"], 120, 120)
    c.room("stone_column", 0, 120, 120, ("egyptian2", {3: "Gently with those!"}))
    c.put("gargoyle", 0)


@castle("desert_1", "Open Sesame", "desert")
def open_sesame(c):
    c.ammo(stone=1, bomb=3)
    c.medals(shots(2), use_only("bomb", "Knock with bombs only"), kill("treasure_chest", "Open the treasure too"))
    c.before("An iron door, and I have forgotten the password. Luckily a bomb breaks anything it touches.", "smug")

    pillar(c, "iron", -125, [180, 120])
    c.room("stone", 0, 180, 120, ["treasure_chest", ("egyptian4", {3: "Is it 'open barley'? No. Try again."})],
           ceiling="iron")
    c.room("stone", 0, 180, 120, ["egyptian3", "barrel_side", "barrel_side"], ceiling="iron")
    c.put("stone_stairs", -60)
    c.post("stone", 0, 120, 40)
    c.put("stone_stairs_rev", 60)


@castle("desert_2", "Pyramid Scheme", "desert", SUNSET)
def pyramid_scheme(c):
    c.ammo(stone=2, bomb=2)
    c.medals(shots(2), kill_first("egyptian_king", "Start with the one at the top"),
             kill("treasure_chest", "Find where the money went"))
    c.before("Each of them recruited two more to hold him up. These things always collapse.", "explaining")

    levels = [["mummy1", "explosive_barrel", "treasure_chest", "egyptian1"],
              ["egyptian2", "explosive_crate_40x40", ("egyptian4", {6: "When do WE get paid?"})],
              ["explosive_barrel", "egyptian3"],
              [("egyptian_king", {3: "Everybody wins!"})]]
    for bays in levels:
        for side, stairs in ((-1, "stone_stairs"), (1, "stone_stairs_rev")):
            c.put(stairs, side * (len(bays) * 60 + 30))
        c.hall("stone", 0, bays)
    c.roof(0)


@castle("desert_3", "Cleopatra's Needles", "desert", MORNING)
def needles(c):
    c.ammo(bomb=1, stone=3)
    c.medals(shots(2), never_use("bomb", "Use only their own powder"),
             kill_last("egyptian3", "Let the queen finish her bath"))
    c.before("Two obelisks, each on a box of fireworks. They do make it easy.", "smug")

    for x in (0, 250):
        c.room("stone", x, 120, 60, "firework_box", wall=20)
        pillar(c, "stone", x, [180, 120], cap="rooftop_small")
    c.row(["egyptian1", "explosive_barrel"], 125)
    c.hall("stone_column", 470, [["egyptian2", "explosive_crate_20x20"], ["mummy1", "bucket"]], 120, 120)
    c.room("wood_column", 470, 180, 120, ["cauldron", ("egyptian3", {3: "More milk!"})])
    c.arch("wood", 470, 180)
    c.put("cow", 650)


@castle("desert_4", "Come Together", "desert", NIGHT)
def come_together(c):
    c.ammo(stone=1, inv_bomb=3)
    c.medals(use_only("inv_bomb", "Use only portal bombs"), shots(1),
             kill("portal_barrel", "Set off their portal barrel"))
    c.before("The portal bomb sucks everything IN. These two families have not spoken for years.", "explaining")
    c.after("I do love a reunion.")

    c.tower("stone_column", 0, ["barrel_side", "egyptian1", ("egyptian3", {3: "Tell them we're not speaking."})], 120,
            120)
    c.put("statue", 0)
    pedestal(c, "wood", 125, 180, "portal_barrel")
    c.tower("stone_column", 250, ["dresser", "mummy2", ("mummy1", {6: "Mmmf."})], 120, 120)
    c.put("statue_rev", 250)


@castle("desert_5", "The Riddle", "desert")
def riddle(c):
    c.ammo(inv_bomb=1, stone=2, bomb=3)
    c.medals(shots(3), kill_first("egyptian4", "Answer the riddler first"), kill("gargoyle", "Knock the nose off"))
    c.before("What has four legs in the morning, and none by teatime?", "smug")

    c.put("stone_stairs", -122)
    c.beam("stone", -60, 60, 40)
    c.hall("stone", 240, ["egyptian1", "explosive_barrel", "mummy1", "treasure_chest"], 120, 60, wall=40, slab=40)
    c.hall("stone", 180, ["explosive_crate_40x40", "egyptian2", "mummy2"], 120, 60, slab=40)
    c.put("stone_stairs_rev", 395)
    c.put("stone_stairs_tall_rev", 225)
    c.room("stone", 90, 180, 60, "firework_box", wall=40)
    c.put("gargoyle", 18)
    c.room("stone", 105, 120, 120, ("egyptian4", {3: "Wrong! The answer is 'man'."}), slab=40)
    c.put("stone_rampart", 105)
    lookout(c, "stone", 820, "egyptian3", 120, "explosive_barrel")


@castle("desert_6", "The Caravan", "desert", SUNSET)
def caravan(c):
    c.ammo(bomb=1, grapeshot=1, stone=2)
    c.medals(shots(2), kill_all("firework_box", "Let off all the fireworks"), spare("horse", "Spare the lead horse"))
    c.before("Fireworks, bound for somebody else's party. And parked nose to tail!", "happy")

    c.put("horse", -260)
    cart(c, 0, ["firework_box", ("egyptian1", {3: "Are we nearly there?"})])
    stilts(c, "wood", 0, 1, 180, 60)
    c.row(["explosive_barrel", "crate_40x40", "explosive_crate_40x40"], 0)
    cart(c, 190, ["explosive_barrel", "mummy1", "firework_box"])
    stilts(c, "wood", 190, 1, 180, 120)
    house(c, "wood", 190, [["firework_box", "egyptian3", "explosive_barrel"]], 180, 120)
    cart(c, 380, ["explosive_barrel", "treasure_chest"])
    stilts(c, "wood", 380, 1, 180, 60)
    c.row(["explosive_crate_20x20", "egyptian4"], 380)
    c.arch("wood", 380, 180)
    gatehouse(c, "stone", 850, "egyptian2", ["mummy2", "table"], "statue")


@castle("desert_7", "Mummy's Boy", "desert", NIGHT)
def mummys_boy(c):
    c.ammo(inv_bomb=1, bomb=2, iron=1)
    c.medals(shots(2), kill_last("mummy2", "Let mummy have the last word"),
             never_use("inv_bomb", "Win without portal bombs"))
    c.before("Four thousand years old, and she still tells him to wrap up warm. The tomb opens at the top.", "talking")

    c.hill(-210, 60, 180)
    c.put("stone_stairs_tall", -282)
    c.hill(210, 60, 180)
    c.hall("stone", 0, [["bed", "mummy1"], ["explosive_barrel", ("mummy2", {6: "Is that a friend of yours, dear?"}),
                                            "treasure_chest"]], 180, 60, ceiling="wood")
    c.hall("wood", 0, ["explosive_barrel", "egyptian2", "explosive_crate_40x40"], 120, 120)
    c.put("statue", -210)
    c.put("statue_rev", 210)
    c.room("stone_column", 0, 180, 180,
           [("egyptian_king", {3: "Mother, I am being BESIEGED."}), "explosive_barrel_top"], slab=40)
    c.put("gargoyle", -60)
    c.put("gargoyle_rev", 60)
    blockhouse(c, "stone", 620, "explosive_crate_40x40", ["egyptian1", "egyptian3"], 120)


@castle("desert_8", "The Hourglass", "desert", MORNING)
def hourglass(c):
    c.ammo(inv_bomb=1, bomb=1, stone=3)
    c.medals(shots(2), use_only("stone", "Do it with stones"), score(95000))
    c.before("The biggest egg timer in the world. Their time is up.", "demanding")

    c.hall("stone", 0, ["egyptian1", "mummy1", ("egyptian2", {3: "Three more minutes for a soft yolk."})], 120, 60, wall=40)
    c.hall("glass", 0, ["barrel_side", "crate_40x40"], 120, 120, ceiling="wood")
    c.room("glass", 0, 120, 60, wall=40, ceiling="wood")
    c.beam("wood", 0, 180)
    for side in (-1, 1):
        pillar(c, "wood_column", side * 170, [180, 60], 20)
        c.beam("wood", side * 90, 180)
    c.hall("glass", 0, [["explosive_barrel_top"] * 2, ["explosive_barrel_top"] * 2], 120, 120, ceiling="wood")
    for side in (-1, 1):
        c.post("wood_column", side * 170, 120)
        c.put("crate_20x20", side * 170)
        c.beam("stone", side * 90, 180)
    c.row(["egyptian3", "egyptian4"], 0, gap=40)


@castle("desert_9", "Hall of a Dozen Pillars", "desert")
def dozen_pillars(c):
    c.ammo(chainshot=1, inv_bomb=2, bomb=2)
    c.medals(shots(3), kill_all("statue", "Break the old gods"), never_use("chainshot", "Win without chainshot"))
    c.before("The brochure said a thousand. I want my money back, in rubble.", "arguing")

    c.hall("stone_column", 0, ["statue", "egyptian1", "explosive_barrel", "mummy1", "explosive_barrel", "egyptian2"],
           120, 180, slab=40)
    c.hall("stone_column", 0, ["egyptian3", "statue", "explosive_crate_40x40",
                               ("egyptian4", {3: "We are getting the rest in on Thursday."})], 120, 120, slab=40)
    c.put("gargoyle", -320)
    c.put("gargoyle_rev", 320)
    c.put("stone_stairs", -92)
    c.put("portal_barrel", 0)
    c.arch("stone", 0)
    c.put("stone_stairs_rev", 92)
    gatehouse(c, "stone", 760, "mummy2", ["egyptian_king", "treasure_chest"])


@castle("desert_10", "Bombproof", "desert", CLOUDY)
def bombproof(c):
    c.ammo(fire_potion=1, inv_bomb=1, bomb=3)
    c.medals(shots(2), burn("explosive_barrel", "Light a fuse by hand"),
             kill_last("egyptian_king", "Keep the inventor till last"))
    c.before("Solid iron, guaranteed against all blasts from outside. Guess where they store the powder.", "smug")

    c.put("stone_stairs_tall", -225)
    c.hall("iron", 0, [["egyptian1", "explosive_barrel", "table"],
                       ["explosive_barrel", "mummy2", "explosive_crate_40x40"]], 180, 120)
    c.room("iron", -90, 120, 60, "explosive_barrel")
    c.room("iron", 90, 120, 120, ["explosive_barrel", "egyptian2"])
    c.put("iron_wheel", -90)
    c.arch("iron", 90)
    c.room("wood", 255, 120, 60, ["explosive_barrel", "explosive_barrel"])
    c.room("iron", 420, 180, 120, ["explosive_crate_40x40", "mummy1", "potion_shelf_60x80"])
    c.room("iron", 420, 180, 120, [("egyptian_king", {3: "Nothing can possibly go wrong."}), "wizard_table"])
    c.battlements(420, 180)
    blockhouse(c, "iron", 860, "explosive_barrel", ["egyptian3", "egyptian4"])


@castle("desert_11", "Valley of the Bangs", "desert", SUNSET)
def valley_of_the_bangs(c):
    c.ammo(iron=1, inv_bomb=1, bomb=1)
    c.medals(shots(1), kill_all("treasure_chest", "Plunder every tomb"), score(245000))
    c.before("The pharaoh means to go out with a bang. I am here to honour his wishes.", "smug")
    c.after("Flat as a pancake! Now she can see the sea. It has BOATS on it, apparently.", "crying")

    pillar(c, "stone", -600, [180, 120], cap="rooftop_small")
    c.room("stone", -480, 120, 120, ["egyptian1", "explosive_barrel"])
    c.put("statue", -480)
    levels = [(120, ["explosive_barrel", "mummy1", "treasure_chest", "explosive_crate_40x40", "mummy2"]),
              (60, ["egyptian2", "explosive_barrel", "portal_barrel", "treasure_chest"]),
              (60, ["firework_box", "egyptian3", "explosive_barrel"]),
              (60, ["treasure_chest", "egyptian4"]),
              (120, [[("egyptian_king", {3: "I am taking ALL of it with me."}), "firework_box"]])]
    for height, bays in levels:
        for side, stairs in ((-1, "stone_stairs"), (1, "stone_stairs_rev")):
            c.put(stairs, side * (len(bays) * 60 + 30))
        c.hall("stone", 0, bays, 120, height)
    c.roof(0)
    c.room("stone", 440, 120, 120, ["explosive_barrel", "egyptian1"])
    c.put("statue_rev", 440)


CASTLES = with_thumbnails(
    handle_with_care, open_sesame, pyramid_scheme, needles, come_together, riddle, caravan, mummys_boy, hourglass,
    dozen_pillars, bombproof, valley_of_the_bangs)
