"""The snow teaches ice and glass, which shatter and slide, and the expando potion."""

from ._buildings import blockhouse, gatehouse, house, lodge, lookout, pillar, ridge, stilts
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import kill, kill_all, kill_first, kill_last, never_use, score, shots, use_only
from ._thumbnails import with_thumbnails


@castle("snow_0", "Breaking the Ice", "snow", MORNING)
def breaking_the_ice(c):
    c.ammo(stone=4)
    c.medals(shots(2), kill("duck", "Ruffle the penguin (it is a duck)"), score(30000))
    c.before("I am told it is hard to get talking to a yeti. One has to break the ice.", "explaining")

    c.hall("ice", 0, ["duck", "bucket"], 120, 120)
    c.room("ice", 0, 180, 120, [("yeti1", {3: "Lovely weather."}), "table"])
    house(c, "ice", 0, ["yeti2"], 120, 120)


@castle("snow_1", "People in Glass Houses", "snow")
def glass_houses(c):
    c.ammo(grapeshot=1, stone=3)
    c.medals(shots(1), use_only("stone", "Throw stones, as the proverb forbids"),
             kill_last("iceman2", "Leave the gardener till last"))
    c.before("There is a saying about this. I forget how it ends.", "smug")

    c.hall("glass", 0, [["bucket", "iceman1"], ["table"], ["barrel_side", "broom"],
                        [("iceman2", {3: "My tomatoes are nearly ripe."})]], 120, 120)
    c.hall("glass", 0, ["lantern", "iceman3"], 120, 120)
    c.put("glass_60x60", -180)
    c.put("glass_60x60", 180)
    c.row(["rooftop", "rooftop"], 0, gap=0)


@castle("snow_2", "Room to Grow", "snow", CLOUDY)
def room_to_grow(c):
    c.ammo(stone=1, expando_potion=3)
    c.medals(use_only("expando_potion", "Use nothing but expando potions"), shots(1),
             kill("treasure_chest", "Squeeze the savings"))
    c.before("The expando potion sticks where it lands, and swells. Drop it between things that like their space.",
             "explaining")

    c.tower("stone", 0, ["barrel_side", ("yeti3", {3: "It is a bit cramped."})], 120, 120, ceiling="ice")
    c.roof(0)
    c.put("treasure_chest", 100)
    c.tower("stone", 200, ["dresser", "yeti4", "iceman1"], 120, 120, ceiling="ice")
    c.roof(200)


@castle("snow_3", "A Night at the Opera", "snow", NIGHT)
def night_at_the_opera(c):
    c.ammo(expando_potion=1, grapeshot=1, stone=2)
    c.medals(shots(2), kill_last("princess8", "It is not over until the lady sings"),
             kill("treasure_chest", "Hit the box office"))
    c.before("The Ice Opera! Wait a moment before you throw. A man of culture hears the aria first.", "bashful")
    c.after("We brought the house down.")

    c.hall("ice", 0, ["treasure_chest", "barrel_side", "dresser"], 180, 60, slab=20)
    c.tower("ice", -210, [["chair", "yeti1"], ["chair", "iceman2"]], 120, 120)
    c.roof(-210)
    c.put("lantern", -110)
    c.room("glass", 0, 180, 180,
           ("princess8", {8: "O, my tiny hand is frozen...", 13: "...and so is all the REEEEST of me!"}))
    c.arch("wood", 0, 180)
    c.put("statue", 0)
    c.put("lantern", 110)
    c.tower("ice", 210, [["yeti2", "chair_rev"], ["yeti_king", "chair_rev"]], 120, 120)
    c.roof(210)


@castle("snow_4", "The Curling Club", "snow", MORNING)
def curling_club(c):
    c.ammo(iron=2, stone=4)
    c.medals(shots(3), kill_first("yeti1", "Take out the sweeper first"),
             never_use("iron", "Play by the rules: no iron"))
    c.before("The aim is to slide a stone gently into the house. I have improved on the gently.", "smug")

    ridge(c, 0, [60, 60, 60, 60])
    for x in (0, 180, 360, 540):
        c.beam("ice", x, 180)
    c.row(["stone_40x60", "cauldron"], 0, gap=40)
    c.row(["broom", ("yeti1", {3: "Sweep! Sweep!"})], 170)
    c.put("cauldron", 260)
    c.hall("ice", 480, [["iceman1", "bucket"], ["broom", "yeti3"]], 120, 120, wall=10)
    house(c, "wood", 480, [["table", "iceman3", "barrel_side"]], 180, 120)
    lookout(c, "ice", 900, "yeti2", 180, "broom")


@castle("snow_5", "Mind the Icicles", "snow", CLOUDY)
def icicles(c):
    c.ammo(expando_potion=1, grapeshot=2, stone=3)
    c.medals(shots(2), never_use("expando_potion", "Win without the expando potion"),
             kill("pig", "Spoil the winter ham"))
    c.before("They shelter under a cliff, beneath a ton of icicles. Some people deserve me.", "explaining")

    ridge(c, 480, [420], 120)
    c.hill(330, 180, 60, at=360)
    c.hill(150, 180, 60, at=360)
    for x, length in ((90, 120), (170, 60), (250, 120), (330, 60), (395, 120)):
        c.lap(f"ice_20x{length}", x, 360 - length / 2 - 1)
        c.weld(x, 352)
    for x, inside in ((60, ("yeti2", {3: "Was that a drip?"})), (200, ["pig", "yeti4"]), (340, "iceman2")):
        c.post("ice", x - 50, 120, above=0)
        c.post("ice", x + 50, 120, above=0)
        c.row(inside, x, above=0)
        c.beam("stone", x, above=120)
        c.put("stone_rampart", x, above=140)
    house(c, "ice", 200, [["iceman1", "lantern"]])


@castle("snow_6", "The Snowman", "snow")
def snowman(c):
    c.ammo(expando_potion=1, stone=3)
    c.medals(shots(2), kill_first("yeti_king", "Go for the head first"), score(80000))
    c.before("They have built a snowman of ME. I am nothing like that round.", "arguing")
    c.after("The nose was quite good, actually.", "sad")

    c.hall("ice", 0, ["barrel_side", "yeti1", "crate_40x40"], 120, 120, wall=40)
    c.put("ice_40x60", -150)
    c.put("ice_40x60", 150)
    c.hall("ice", 0, ["iceman1", "iceman3"], 120, 120)
    for side in (-1, 1):
        c.beam("wood", side * 90, 180, 10)
        c.put("broom" if side < 0 else "lantern", side * 160)
    c.room("ice", 0, 180, 120, ["barrel_top", ("yeti_king", {3: "It needs more chins."}), "barrel_top"], wall=20)
    c.beam("wood", 0, 180, 10)
    c.row(["wood_40x60"] * 3, 0, gap=0)
    lodge(c, "ice", 540, ["yeti2", "bucket"], ["iceman2", "chair_rev"])


@castle("snow_7", "On Thin Ice", "snow", SUNSET)
def thin_ice(c):
    c.ammo(chainshot=1, grapeshot=2, stone=3)
    c.medals(shots(3), kill_all("duck", "Clear the pond of ducks"), use_only("stone", "Skim stones only"))
    c.before("A whole fishing village, on one frozen lid.", "smug")

    c.hill(-390, 60, 180)
    c.hill(390, 60, 180)
    c.hall("ice", 0, ["duck", "anchor", "treasure_chest", "duck"], 180, 180, slab=10)
    house(c, "wood", -270, [("yeti1", {3: "Any bites?"})])
    c.row(["bucket", "iceman2"], -120)
    house(c, "stone", 60, [["yeti3", "cauldron"], "barrel_side"], 180, ceiling="wood")
    house(c, "wood", 270, ["crate_40x40", ("yeti4", {6: "Only frost."})])
    lookout(c, "stone", 700, "iceman1", 180, "oar")


@castle("snow_8", "The Deep Freeze", "snow", NIGHT)
def deep_freeze(c):
    c.ammo(expando_potion=1, iron=2, stone=2)
    c.medals(shots(2), kill("cow", "Defrost the beef"), kill_last("iceman3", "Leave the bottom shelf till last"))
    c.before("Stone outside, ice inside, and something at the back that has been there for years.", "scared")

    pillar(c, "stone", -205, [180, 180], cap="gargoyle")
    pillar(c, "stone", 205, [180, 180], cap="gargoyle_rev")
    c.hall("ice", 0, [["cow", "barrel_side"], ["crate_40x40", "iceman3"]], 180, 120)
    c.hall("glass", 0, ["pig", "iceman1", "chicken"], 120, 60)
    c.hall("ice", 0,
           [["glass_60x60", ("yeti2", {3: "Shut the door! The warm is getting in."})], ["iceman2", "bucket"]], 180, 120)
    stilts(c, "ice", 0, 3, height=60, wall=20, ceiling="stone")
    c.battlements(0, 360)
    blockhouse(c, "stone", 600, "pig", ["yeti4", "glass_60x60"])


@castle("snow_9", "The Ski Jump", "snow", MORNING)
def ski_jump(c):
    c.ammo(expando_potion=1, chainshot=2, stone=2)
    c.medals(shots(2), kill_first("yeti4", "Launch the jumper first"),
             kill_last("iceman2", "Let the judge give his marks last"))
    c.before("The record is ninety paces. With my help he can double it.", "happy")

    for x, storeys in ((0, [180, 180, 120]), (125, [180, 120]), (250, [180]), (375, [60])):
        for height in storeys:
            stilts(c, "wood", x, height=height, ceiling="ice", wall=20)
        if x:
            c.put("wood_stairs_rev", x - 25)
    house(c, "ice", 0, [("yeti4", {3: "I have changed my mind."})])
    c.room("stone", 620, 180, 120, ["iceman1", "barrel_side"], ceiling="ice")
    house(c, "glass", 620, [[("iceman2", {7: "Four out of ten."}), "chair_rev", "yeti1", "chair_rev"]], 180, 120)
    lodge(c, "stone", 1020, ["fireplace_100x60", "yeti2"], ["iceman3", "bed_rev"])


@castle("snow_10", "The Wedding Cake", "snow")
def wedding_cake(c):
    c.ammo(expando_potion=2, iron=1, stone=2)
    c.medals(shots(3), kill("treasure_chest", "Open the wedding presents"), score(130000))
    c.before("EVERYBODY is getting married except me. Cut the cake.", "crying")

    c.hall("ice", 0, ["yeti1", "table", "treasure_chest", "table", "yeti2"], 120, 60, wall=40, ceiling="stone")
    c.put("lantern", -275)
    c.put("lantern", 275)
    c.hall("glass", 0, ["iceman1", "barrel_side", "dresser", "iceman2"], 120, 120, ceiling="ice", slab=40)
    c.hall("glass", 0, ["chair", "yeti3", "chair_rev"], 120, 60, ceiling="ice", slab=40)
    for x in (-210, 210, -150, 150):
        c.put("lantern", x)
    stilts(c, "glass", 0, 2, height=60, wall=20, ceiling="ice")
    c.row([("yeti_king", {3: "I do."}), ("princess8", {6: "I have cold feet."})], 0, gap=14)
    c.arch("wood", 0, 180)
    gatehouse(c, "stone", 720, "yeti4", ["iceman3", "book_shelf_60x80"], "statue")


@castle("snow_11", "The Winter Palace", "snow", NIGHT)
def winter_palace(c):
    c.ammo(expando_potion=1, iron=2, grapeshot=2)
    c.medals(shots(3), kill_first("yeti_king", "Dethrone the yeti king first"),
             kill_all("treasure_chest", "Unfreeze all the assets"))
    c.before("It glitters so much that she cannot sleep. Put the lights out.", "demanding")
    c.after("Now she complains of a smell of orcs. I suppose the wind gets through.", "sad")

    pillar(c, "stone", -450, [180], cap="statue")
    c.tower("stone", -330, ["yeti1", "lantern"], 120, 120, ceiling="ice")
    house(c, "ice", -330, ["iceman1"])
    c.hall("stone_column", 0, ["statue", "treasure_chest", "yeti2", "statue_rev"], 120, 120)
    c.hall("glass", 0, [["chair", "table", "iceman2"], ["yeti3", "book_shelf_60x80"]], 180, 120, ceiling="ice")
    c.put("ice_20x120", -220)
    c.put("ice_20x120", 220)
    c.hall("ice", 0, ["bed", "treasure_chest"], 120, 120)
    c.put("rooftop_small", -150)
    c.put("rooftop_small", 150)
    house(c, "glass", 0, [[("yeti_king", {3: "Abominable? I prefer 'Your Majesty'."}), "chair_rev"]], 120, 120)
    c.tower("stone", 330, ["barrel_side", "yeti4", "dresser"], 120, 120, ceiling="ice")
    house(c, "ice", 330, ["iceman3"])
    blockhouse(c, "stone", 740, "iceman2", ["yeti2", "yeti3"], 120)


CASTLES = with_thumbnails(
    breaking_the_ice, glass_houses, room_to_grow, night_at_the_opera, curling_club, icicles, snowman, thin_ice,
    deep_freeze, ski_jump, wedding_cake, winter_palace)
