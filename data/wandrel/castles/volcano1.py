"""The volcano's foot teaches wall cannons, which go off when they are hit, burnt or shocked."""

from ._buildings import arcade, cart, house, hull, keep, palisade, pillar
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, use_only
from ._thumbnails import with_thumbnails
from ._works import bastion, crag, gun, roofs, turret


@castle("volcano1_0", "Friendly Fire", "volcano", MORNING)
def friendly_fire(c):
    c.ammo(stone=5)
    c.medals(shots(1), kill_first("rockman2", "Hit the sergeant with his own gun"), score(25000))
    c.before("One knock and a wall cannon goes off. Somebody has mounted that one back to front.", "smug")

    bastion(c, 0, ["barrel_side"], 120, 120)
    gun(c, 0, 20, (420, 150), "bomb")
    crag(c, 210, 60, 120)
    c.room("stone", 450, 180, 120, ["rockman1", "explosive_barrel", "table"])
    c.room("stone", 450, 180, 60, ["explosive_barrel", ("rockman2", {3: "Pointy end TOWARDS the enemy, Gravel!"})])
    c.battlements(450, 180)


@castle("volcano1_1", "Hedge Fund", "volcano")
def hedge_fund(c):
    c.ammo(fire_potion=1, stone=4)
    c.medals(shots(2), use_only("stone", "Just throw the first stone"), kill_first("rockman4", "Start with the owner of the hedge"))
    c.before("They have kept the peace for years by aiming at each other. It only needs a nudge.", "explaining")

    bastion(c, -280, ["rockman1", ["explosive_barrel", "rockman3"], "explosive_barrel"])
    bastion(c, 280, ["rockman2", [("rockman4", {3: "It is MY hedge."}), "explosive_barrel"], "explosive_barrel"])
    for x in (-280, 280):
        c.beam("wood", x, 180)
    gun(c, -320, 50, (250, 350), "bomb")
    gun(c, -230, 10, (200, 160), "bomb")
    gun(c, 250, 165, (-200, 160), "bomb")
    c.put("gargoyle_rev", 340)
    palisade(c, 0)


@castle("volcano1_2", "What Goes Up", "volcano2", SUNSET)
def what_goes_up(c):
    c.ammo(stone=3, fire_potion=2)
    c.medals(shots(2), use_only("fire_potion", "Only light the touchpaper"), kill_last("rockman5", "Let the gunner see the whole show"))
    c.before("A birthday salute, fired straight up. Fire sets cannons off too, and that deck is wood.", "happy")

    c.hall("stone", -240, ["barrel_side", "crate_40x40", "rockman5"], wall=40, ceiling="wood")
    for x, target in ((-360, 60), (-280, 240), (-200, 420), (-120, 240)):
        gun(c, x, 76, (target, 200), "bomb")
    c.hall("iron", 240, [["rockman1", "table"], ["explosive_barrel", "rockman2", "explosive_barrel"], ["table", "rockman3"]], 180, 60)
    c.room("stone_column", 240, 180, 120, ["firework_box", ("rock_king", {3: "Four million today!"})])
    c.roof(240, 180)
    for x in (60, 420):
        c.put("firework_box", x)


@castle("volcano1_3", "Pass It On", "cave")
def pass_it_on(c):
    c.ammo(bomb=1, iron=4)
    c.medals(shots(3), never_use("bomb", "Use only their ammunition"), kill_first("orc1", "Start at the start"))
    c.before("This is how they send messages down here. The message is always 'bang'.")

    for x, rock, crew, target in ((-480, 60, "orc1", (-150, 270)), (-150, 180, "orc2", (180, 330)), (180, 240, "orc3", (520, 180))):
        crag(c, x, 120, rock)
        c.room("stone", x, 120, 60, [crew, "explosive_crate_20x20"])
        gun(c, x, 50, target, "bomb")
    bastion(c, 520, [["treasure_chest", "orc4"], ["explosive_barrel", ("orc5", {3: "Anything for me?"})]])
    c.battlements(520, 180)


@castle("volcano1_4", "Battery Included", "volcano", NIGHT)
def battery_included(c):
    c.ammo(iron=3, electric_potion=2)
    c.medals(shots(2), electrify("rockman1", "Charge the gunner"), score(140000))
    c.before("Three guns on one iron frame. A single spark should fire the lot.", "explaining")

    c.hall("iron", -300, ["rockman1", "electric_barrel", "rockman2"])
    gun(c, -440, 70, (480, 220), "bomb")
    c.hall("iron", -240, ["electric_barrel", "crate_40x40"])
    gun(c, -320, 60, (210, 340), "bomb")
    c.room("iron", -180, 120, 60, ("rockman3", {3: "Which end is positive?"}))
    gun(c, -170, 15, (130, 160), "bomb")
    bastion(c, 210, [["rockman4", "barrel_side"], ["explosive_barrel", "rockman5"], ["rockman6", "explosive_barrel"]])
    c.battlements(210, 180)
    bastion(c, 480, [["explosive_barrel", "orc1"], ["orc2", "explosive_barrel"]])
    c.roof(480, 180)


@castle("volcano1_5", "Meals on Wheels", "volcano2", MORNING)
def meals_on_wheels(c):
    c.ammo(fire_potion=1, grapeshot=2, stone=2)
    c.medals(shots(3), burn("table", "Flambe at the table"), kill_last("orc6", "Serve the head waiter last"))
    c.before("The kitchen delivers by cannon. I do not think those guns are loaded with iron.", "scared")

    bastion(c, -400, [["cauldron", "orc1"]], height=120)
    c.beam("wood", -400, 180)
    gun(c, -455, 60, (330, 330), "cow")
    gun(c, -360, 35, (60, 220), "pig")
    cart(c, -200, "bucket")
    gun(c, -150, 40, (200, 260), "cauldron")
    c.hall("stone", 200, [["table", "orc2"], ["chair", "table", "orc3"], ["barrel_side", "orc4"]], 180, 60)
    c.hall("wood_column", 200, [["orc5", "table"], ["fireplace_100x60"], ["table", ("orc6", {3: "Who ordered the beef?"})]], 180, 120)
    roofs(c, 200, 3, 180)


@castle("volcano1_6", "Quality Control", "cave")
def quality_control(c):
    c.ammo(electric_potion=1, drill=1, iron=2)
    c.medals(shots(2), score(75000), never_use("drill", "Win without drills"))
    c.before("The gun foundry tests every piece indoors. Staff turnover is remarkable.")

    pillar(c, "stone", -430, [180, 180, 60], cap="stone_rampart")
    c.hall("stone", -200, ["fireplace_100x60", ["rockman1", "cauldron"]], 180, 120, wall=40, ceiling="iron")
    for x in (-370, -190):
        c.post("iron", x, 120)
    c.put("rockman2", -330)
    gun(c, -270, 0, (-190, 150))
    c.beam("iron", -280, 180)
    c.roof(-280, 180)
    gun(c, -90, 10, (200, 150), "bomb")
    c.hall("iron", 320, [["explosive_barrel", "rockman3"], ["rockman4", "cauldron"]], 180, 120)
    c.hall("stone", 320, [["explosive_barrel", "crate_40x40"], [("rockman5", {3: "That one works. Next!"}), "table"]], 180, 60, slab=40)
    c.battlements(230, 180)
    gun(c, 420, 120, (-100, 140), "bomb")


@castle("volcano1_7", "The Lava Navy", "volcano", SUNSET)
def lava_navy(c):
    c.ammo(fire_potion=1, bomb=2, chainshot=2)
    c.medals(shots(2), kill_all("sail", "Strike both sails"), kill_first("skeleton_king", "Sink the admiral first"))
    c.before("Two ironclads, waiting for the lava to come in. They are on manoeuvres against each other.", "smug")

    for x, crew, captain, aim in ((-330, ["skeleton1", "explosive_barrel", "skeleton2"], ("skeleton_king", {3: "A skeleton crew, as usual."}), 25),
                                  (330, ["skeleton3", "explosive_barrel", "skeleton4"], "skeleton5", 155)):
        outward = 1 if x > 0 else -1
        c.put("anchor", x + outward * 215)
        for keel in (-90, 90):
            hull(c, x + keel, deck="iron")
        c.hall("iron", x, crew)
        house(c, "wood", x + outward * 120, [[captain, "barrel_side"], "explosive_barrel"])
        c.post("wood", x, 120, 40)
        c.beam("wood", x, 60)
        c.put("sail", x)
        gun(c, x - outward * 130, aim, (-x, 180), "bomb")
    crag(c, 0, 120, 120)
    turret(c, "stone", 0, ["skeleton6"])


@castle("volcano1_8", "Over the Hill", "volcano2", CLOUDY)
def over_the_hill(c):
    c.ammo(inv_bomb=2, iron=4)
    c.medals(shots(3), use_only("iron", "Stick to iron"), kill("bed", "End the afternoon nap"))
    c.before("The veterans have retired behind a mountain. They left their old mortars on this side.", "explaining")

    c.room("wood", -480, 180, 60, ["orc1", "explosive_barrel"])
    gun(c, -520, 72, (450, 200), "bomb")
    gun(c, -440, 74, (230, 280), "bomb")
    for x, width, height in ((-210, 120, 180), (-90, 120, 360), (0, 60, 240)):
        crag(c, x, width, height)
    turret(c, "stone", -90, ["orc2"])
    c.hall("stone", 340, [["bed", "orc3"], ["explosive_barrel", "table"], ["orc4", "bed_rev"]], 180, 60)
    c.hall("wood", 340, [["chair", ("orc5", {3: "In my day we threw the rocks by hand."}), "explosive_barrel"], "dresser", ["explosive_barrel", "orc6"]], 180, 120)
    roofs(c, 340, 3, 180)


@castle("volcano1_9", "Loose Cannons", "volcano", NIGHT)
def loose_cannons(c):
    c.ammo(expando_potion=1, bomb=1, iron=3)
    c.medals(shots(3), kill_first("rockman6", "Silence the inspector first"), never_use("iron", "Win without iron"))
    c.before("Guns on poles, loaded with whatever was lying about. I have no idea what will happen. Marvellous!", "happy")

    for x, lengths, aim, target, load in ((-480, [120], 45, (0, 280), "fire_potion"), (-330, [180, 60], 30, (420, 200), "bee_potion"),
                                          (210, [180, 180], 150, (-60, 200), "inv_bomb")):
        pillar(c, "stone", x, lengths)
        c.beam("wood", x, 120)
        gun(c, x, aim, target, load)
    c.hall("stone", -40, [["rockman1", "fire_barrel"], ["explosive_barrel", "rockman2"]], 180, 60, wall=40, slab=40)
    house(c, "wood", -40, [["fire_barrel", ("rockman6", {3: "None of this is up to code."}), "table"], ["rockman3", "dresser"]], 180)
    bastion(c, 420, [["rockman4", "treasure_chest"], ["rockman5", "barrel_side"]], material="iron")
    c.battlements(420, 180)


@castle("volcano1_10", "The Back Door", "cave")
def back_door(c):
    c.ammo(soul_reaper=1, bomb=3, iron=2)
    c.medals(shots(2), kill_first("rock_king", "Surprise the king first"), never_use("soul_reaper", "Win without the reaper"))
    c.before("The orb is in a cave that only opens to the rear. Now, who has a gun back there?", "smug")
    c.shields()

    c.tower("stone", -400, [["rockman1", "explosive_barrel"], ["explosive_barrel", "rockman2"]], 180, 120)
    c.battlements(-400, 180)
    crag(c, -150, 60, 120)
    c.put("shield_orb", -70)
    c.put("explosive_barrel", -20)
    c.row(["explosive_barrel", "crate_40x40", "explosive_barrel"], 105)
    crag(c, -90, 180, 60, at=120)
    c.room("stone", -90, 180, 120, [("rock_king", {3: "Nobody ever tries the back."}), "firework_box"])
    c.roof(-90, 180)
    c.room("wood", 330, 180, 60, ["explosive_barrel", "crate_40x40"])
    gun(c, 290, 178, (-20, 30), "bomb")
    gun(c, 385, 130, (-90, 300), "bomb")
    keep(c, 482, ["explosive_barrel", "barrel_side"], height=120, wall=10)


@castle("volcano1_11", "Rock Concert", "volcano2", NIGHT)
def rock_concert(c):
    c.ammo(electric_potion=1, bomb=2, iron=2)
    c.medals(shots(3), electrify("rock_king", "Make the singer go electric"), kill_all("firework_box", "Set off the whole finale"))
    c.before("The overture is scored for organ, heavy metal and two cannons. I shall conduct.", "happy")

    c.hall("stone", -420, [["chair", "orc1"], ["chair", "orc2"]], slab=40)
    c.room("stone", -480, 120, 60, ["chair", "orc3"])
    c.hall("iron", 120, ["firework_box", "electric_barrel", "rockman1", "explosive_barrel", "firework_box"])
    gun(c, -140, 130, (-440, 140), "bomb")
    c.row([("rock_king", {3: "Are you ready to be ROCKS?"}), "barrel_side", "rockman2"], -40)
    for index, pipes in enumerate(([120], [180], [180, 60], [180, 120], [180, 60], [180], [120])):
        pillar(c, "iron", 60 + index * 41, pipes)
    gun(c, 375, 70, (580, 240), "bomb")
    keep(c, 580, ["rockman3", ["explosive_barrel", "rockman4"], "firework_box"])


@castle("volcano1_12", "Fort Backfire", "volcano", SUNSET)
def fort_backfire(c):
    c.ammo(electric_potion=1, bomb=2, iron=2)
    c.medals(shots(3), kill_first("rock_king", "Prove the general right first"), score(320000))
    c.before("Six guns, and every one covers another part of the fort. The general trusts nobody.", "explaining")
    c.after("He was right not to.", "smug")

    c.put("stone_stairs_tall", -612)
    bastion(c, -480, [["rockman1", "barrel_side"], ["explosive_barrel", "rockman2"]])
    gun(c, -520, 62, (480, 330), "bomb")
    gun(c, -430, 35, (-60, 330), "bomb")
    arcade(c, "iron", -330, ["orc1"])
    c.battlements(-330)
    c.hall("stone", 0, [["rockman3", "explosive_barrel"], ["treasure_chest", "orc2"], ["explosive_barrel", "rockman4"]], 180, 120, wall=40, slab=40)
    gun(c, -225, 120, (-480, 200), "bomb")
    gun(c, 225, 40, (420, 150), "bomb")
    c.hall("iron", 0, [["orc3", "explosive_barrel"], ["electric_barrel", "rockman5"]], 180, 60)
    c.hall("stone", 0, ["explosive_barrel", "orc4"], 120, 120, slab=40)
    bastion(c, 0, [[("rock_king", {3: "I am watching ALL of you."}), "treasure_chest"]])
    gun(c, 0, 85, (140, 240), "bomb")
    arcade(c, "iron", 330, ["explosive_barrel"])
    c.battlements(330)
    bastion(c, 480, [["rockman6", "treasure_chest"], ["explosive_barrel", "orc5"], ["explosive_barrel", "orc6"]])
    gun(c, 470, 140, (60, 420), "bomb")
    c.put("gargoyle_rev", 545)


CASTLES = with_thumbnails(
    friendly_fire, hedge_fund, what_goes_up, pass_it_on, battery_included, meals_on_wheels, quality_control, lava_navy,
    over_the_hill, loose_cannons, back_door, rock_concert, fort_backfire)
