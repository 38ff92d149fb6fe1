"""Inside the volcano are the works: machines and chain reactions, each waiting for its first push."""

from ._buildings import cart, house, keep, pillar
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, use_only
from ._thumbnails import with_thumbnails
from ._works import bastion, cabin, chute, crag, gun, hang, jack, rollers, roofs, rotor, turret, wrecking_ball


@castle("volcano2_0", "One Thing After Another", "cave")
def one_thing_after_another(c):
    c.ammo(iron=4)
    c.medals(shots(1), kill_first("skeleton1", "Start with the man who set them up"), score(55000))
    c.before("It took him eleven years to stand those up. It would be rude not to.", "smug")

    for index, lengths in enumerate(([120], [180], [180], [180], [180], [180])):
        pillar(c, "stone" if index < 3 else "iron", -480 + index * 100, lengths, 20)
    c.put("skeleton1", -30, says={3: "Just one more. Nobody breathe."})
    c.room("wood", 170, 120, 120, ["explosive_barrel", "explosive_barrel"], wall=10)
    c.put("explosive_barrel", 170)
    c.tower("stone", 330, [["explosive_barrel", "skeleton2", "table"], ["skeleton3", "bed_rev"]], 180, 120)
    c.battlements(330, 180)
    crag(c, 270, 360, 60, at=380)
    crag(c, 120, 60, 120, at=260)


@castle("volcano2_1", "Planning Permission", "volcano", MORNING)
def planning_permission(c):
    c.ammo(grapeshot=3, iron=5)
    c.medals(shots(2), kill("bed", "Get the objector out of bed"), use_only("iron", "Use only iron"))
    c.before("A wrecking ball, parked on a pane of glass. The paperwork is taking ages, so I shall skip it.", "explaining")

    wrecking_ball(c, 0, 330)
    c.tower("stone_column", 110, ["orc1", ["explosive_barrel", "orc2"]], 120, 120)
    c.put("explosive_barrel", 110)
    c.tower("stone", 270, [["table", "orc4"], ["explosive_barrel", "dresser"], ["bed", ("orc3", {3: "This building is LISTED!"})]], 180, 120)
    c.roof(270, 180)
    bastion(c, 470, [["orc5", "explosive_barrel"]])
    c.battlements(470, 180)


@castle("volcano2_2", "Mind Your Head", "cave")
def mind_your_head(c):
    c.ammo(bomb=2, electric_potion=2)
    c.medals(shots(2), kill_first("skeleton4", "Start on the top floor"), never_use("bomb", "Let the machinery do it"))
    c.before("They have invented the lift. They have not yet invented the hole in the ceiling.", "smug")

    for x, floors, riders in ((-300, 1, ["skeleton1"]), (0, 3, ["skeleton2", "skeleton3", ("skeleton4", {3: "Third floor: hats and headaches."})]), (300, 2, ["skeleton5", "skeleton6"])):
        c.beam("iron", x, 180)
        for rider in riders:
            for side in (-80, 80):
                c.post("iron", x + side, 120)
            jack(c, x, "stone", 60)
            c.row(rider, x)
            c.beam("iron", x, 180)
        c.put("iron_wheel" if floors == 3 else "rooftop_wide", x)
    for x in (-150, 150):
        c.beam("iron", x, 120)
        c.put("electric_barrel", x)


@castle("volcano2_3", "Losing Their Marbles", "volcano2")
def marbles(c):
    c.ammo(fire_potion=1, iron=3)
    c.medals(shots(2), never_use("fire_potion", "Win without fire"), kill_first("rockman1", "Bowl the front pin first"))
    c.before("Four iron marbles and two wooden pegs. And at the bottom of the hill, the skittles club.", "happy")

    chute(c, -420, 480, ["iron_wheel", "iron_wheel"])
    chute(c, -300, 250, ["iron_wheel", "iron_wheel"])
    for x, height in ((-210, 385), (-110, 175)):
        c.lap("iron_20x180", x, height, angle=105)
        c.weld(x, height)
    for x, pin in ((90, "rockman1"), (170, "rockman2")):
        turret(c, "wood", x, ["explosive_barrel", pin], 120)
    c.hall("stone", 420, [["explosive_barrel", "rockman3"], ["table", "rockman4"]], 180, 120, wall=40)
    c.hall("stone", 420, ["explosive_barrel", ("rockman5", {3: "Did somebody say 'strike'?"})], 120, 120)
    c.battlements(420, 240)


@castle("volcano2_4", "Special Delivery", "cave")
def special_delivery(c):
    c.ammo(inv_bomb=2, stone=4)
    c.medals(shots(2), use_only("stone", "Use only stones"), kill_all("explosive_barrel_top", "Deliver every parcel"))
    c.before("Powder kegs in the hopper, rollers underneath, and the sorting office at the far end.", "explaining")

    for x in (-440, -300):
        c.hill(x, 60, 60, at=200)
    c.beam("glass", -370, 180)
    for x in (-450, -290):
        c.post("glass", x, 120)
    c.row(["explosive_barrel_top"] * 3, -370)
    c.beam("wood", -370, 180)
    cabin(c, -370, ["orc1", "crate_40x40"], 180)
    rollers(c, -420, 60, 7)
    c.hall("iron", 260, [["explosive_barrel", "orc2", "crate_40x40"], ["explosive_barrel", "orc3", "table"]], 180, 120)
    c.hall("stone", 260, [["crate_40x40", "explosive_barrel"], ["dresser", ("orc4", {3: "This one is ticking. Is that extra?"})]], 180, 60, slab=40)
    house(c, "stone", 260, [["orc5", "treasure_chest"]], 180)


@castle("volcano2_5", "A Long Fuse", "volcano", NIGHT)
def long_fuse(c):
    c.ammo(iron=2, fire_potion=2)
    c.medals(shots(2), burn("explosive_barrel", "Burn the fuse to its end"), use_only("fire_potion", "Use nothing but a light"))
    c.before("The boardwalk runs from the porch, under the rock, to the magazine. I am a patient man.", "smug")

    for x in range(-500, 400, 180):
        c.beam("wood", x, 180)
    cabin(c, -500, ["fire_barrel", "skeleton1", "chair_rev"], 180)
    c.put("fire_barrel", -330)
    c.put("fire_barrel", -150)
    crag(c, -240, 240, 120, at=90)
    keep(c, -240, [["skeleton2", "barrel_side"]], 180, ceiling="wood")
    gun(c, -40, 110, (-240, 320), "bomb")
    c.room("iron", 220, 180, 120, ["explosive_barrel", "skeleton3"])
    c.put("explosive_barrel", 90)
    c.tower("stone", 220, [["explosive_barrel", "skeleton4"], ["explosive_barrel", ("skeleton5", {3: "I am very slow to anger."})]], 180)
    c.battlements(220, 180)
    bastion(c, 405, [["explosive_barrel", "skeleton6"]], height=120)
    c.roof(405, 180)


@castle("volcano2_6", "Executive Toy", "volcano2", SUNSET)
def executive_toy(c):
    c.ammo(bomb=6, iron=3)
    c.medals(shots(4), kill("treasure_chest", "Claw back the bonus"), kill_last("skeleton1", "Keep the caretaker till last"))
    c.before("Tap the first ball and the last one swings into the boardroom. So relaxing.", "happy")

    crag(c, -200, 360, 60, at=380)
    for index in range(5):
        hang(c, -322 + index * 61, 380, 180, "iron_wheel")
    cabin(c, -200, ["skeleton1", "bucket"])
    c.tower("glass", 60, ["skeleton2", ["explosive_barrel", "skeleton3"], "explosive_barrel"], 120, 120, ceiling="wood")
    c.tower("stone", 220, [["table", "skeleton4"], ["explosive_barrel", "table", "chair_rev"], ["treasure_chest", ("skeleton_king", {3: "Cut everything to the bone."})]], 180, 120, ceiling="iron")
    c.put("statue", 220)
    bastion(c, 402, [["skeleton5", "explosive_barrel"], ["explosive_barrel", "skeleton6"]])
    c.roof(402, 180)


@castle("volcano2_7", "The Daily Grind", "volcano", CLOUDY)
def windmills(c):
    c.ammo(drill=2, bomb=2, iron=2)
    c.medals(shots(4), kill_last("orc4", "Leave the miller till last"), never_use("drill", "Win without drills"))
    c.before("They grind rocks to make their bread. Time your throw, or the sails will bat it away.", "explaining")

    for x, storeys, speed in ((-400, [["orc1", "barrel_side"]], 2), (0, [["explosive_barrel", "orc2"], ["orc3", "crate_40x40"]], 3),
                              (400, [["orc5", "barrel_side"], ["explosive_barrel", "crate_40x40"], [("orc4", {3: "Same old grind."}), "barrel_side"]], 1.5)):
        bastion(c, x, storeys)
        c.put("stone_stairs", x - 122)
        c.put("stone_stairs_rev", x + 122)
        mast = c.post("iron", x, 120, 40)
        rotor(c, x, mast.top - 15, "wood_20x180", speed)
    c.row(["orc6", "crate_40x40"], 200)


@castle("volcano2_8", "Mine All Mine", "cave")
def mine_all_mine(c):
    c.ammo(bee_potion=1, soul_reaper=2, bomb=4)
    c.medals(shots(2), kill_all("treasure_chest", "Strike gold on every level"), never_use("soul_reaper", "Dig them out without the reaper"))
    c.before("Three galleries and one shaft, with a keg of powder dangling over it.", "explaining")

    for level, (west, east) in enumerate(((["rockman1", "explosive_barrel"], ["explosive_barrel", "treasure_chest", "rockman2"]),
                                          (["treasure_chest", "explosive_barrel"], ["explosive_barrel", "rockman3", "chicken"]),
                                          (["rockman4", "explosive_barrel"], ["explosive_barrel", ("rockman5", {3: "I think I just dug up my aunt."})]))):
        for x, seam in ((-160, west), (160, east)):
            c.row(seam, x)
            c.post("wood", x + (80 if x > 0 else -80))
            c.hill(x, 180, 60, at=60 + level * 120)
    c.row(["explosive_barrel", "bucket", "explosive_barrel"], 0, gap=14)
    for x in (-80, 80):
        c.post("wood", x, 180)
    hang(c, 0, c.beam("wood", 0, 180).bottom, 120, "explosive_barrel", "wood")
    c.put("iron_wheel", 0)
    cabin(c, 185, ["orc1", "table"])
    c.put("crate_40x40", -190)
    cart(c, -400, ["crate_40x40", "orc2", "explosive_barrel"], "iron")


@castle("volcano2_9", "It's Alive", "volcano2", NIGHT)
def its_alive(c):
    c.ammo(electric_potion=1, bomb=1, iron=2)
    c.medals(shots(2), electrify("skeleton1", "Wake the patient"), kill_last("wizard7", "Leave the doctor till last"))
    c.before("The doctor has waited all year for lightning. I happen to have some in a bottle.", "smug")

    crag(c, -420, 180, 120)
    c.put("stone_stairs_tall", -552)
    keep(c, -420, [["orc1", "potion_shelf_60x80"]], 180, 120)
    c.hall("iron", 0, [["electric_barrel", "orc2", "cauldron"], ["skeleton1", "bed_rev"], ["electric_barrel", "orc3"]], 180, 120)
    gun(c, -210, 120, (-420, 280), "bomb")
    c.tower("iron", 0, [["wizard_table", "electric_barrel"], "electric_barrel"], 180, 60)
    pillar(c, "iron", 0, [180, 120], 20, cap="lantern")
    jack(c, 200, "wood", 60)
    c.put("explosive_barrel_top", 200)
    gun(c, 135, 65, (430, 340), "bomb")
    bastion(c, 430, [["orc4", "explosive_barrel"], ["explosive_barrel", "dresser"], [("wizard7", {3: "They called me mad! They had a point!"}), "firework_box"]])
    c.roof(430, 180)


@castle("volcano2_10", "A Weight Off Their Minds", "cave")
def weight_off(c):
    c.ammo(fire_potion=2, chainshot=3, grapeshot=4)
    c.medals(shots(4), burn("wood_10x120", "Burn through a rope"), never_use("fire_potion", "Cut them down without fire"))
    c.before("Three great weights on wooden ropes, and they have built the dormitories underneath.", "explaining")

    for x, roof_height, storeys in ((-340, 400, [["bed", "orc1"], ["orc2", "explosive_barrel"]]),
                                    (0, 520, [["orc3", "bed_rev"], ["table", "explosive_barrel"], ["bed", ("orc4", {3: "I feel something hanging over me."})]]),
                                    (340, 460, [["orc5", "bed_rev"], ["explosive_barrel", "orc6"]])):
        c.tower("stone", x, storeys, 180, 60)
        c.hill(x, 120, 60, at=roof_height + 40)
        hang(c, x, roof_height + 40, 120, "iron_40x120", "wood")
    for x in (-170, 170):
        crag(c, x, 60, 180)
        c.put("gargoyle", x)


@castle("volcano2_11", "Health and Safety", "volcano")
def health_and_safety(c):
    c.ammo(electric_potion=1, drill=1, bomb=2)
    c.medals(shots(3), never_use("drill", "Use no power tools"), score(90000))
    c.before("All staff must wear a shield. The orb is kept somewhere safe: inside the steam press.", "smug")
    c.shields()

    c.beam("iron", -400, 180)
    for x in (-480, -320):
        c.post("iron", x, 120)
    jack(c, -400, "stone", 60)
    c.put("shield_orb", -400)
    c.beam("iron", -400, 180, 40)
    c.room("iron", -400, 120, 60, "electric_barrel")
    gun(c, -400, 45, (60, 320), "bomb")
    rotor(c, -200, 110, "iron_20x180", 2)
    c.hall("stone", 200, [["rockman1", "explosive_barrel"], ["rockman2", "cauldron"], ["explosive_barrel", "rockman3"]], 180, 120, ceiling="iron")
    c.hall("stone", 110, [["explosive_barrel", "rockman4"], [("rock_king", {3: "Nought days since the last accident."}), "dresser"]], 180, 120)
    roofs(c, 110, 2, 180)
    for x, lengths in ((350, [180, 120]), (430, [180, 60])):
        pillar(c, "stone", x, lengths, cap="cauldron")


@castle("volcano2_12", "The Breakfast Machine", "volcano2", MORNING)
def breakfast_machine(c):
    c.ammo(fire_potion=1, bomb=3, iron=3)
    c.medals(shots(3), kill("chicken", "Crack the egg department"), score(185000))
    c.before("The marble trips the gun, the gun drops the ball, the ball lights the stove, and the king gets an egg.", "explaining")
    c.after("I only wanted toast.", "bashful")

    c.room("stone", -560, 180, 120, ["orc1", "explosive_barrel", "table"], slab=40)
    c.room("wood", -410, 120, 120, "orc2")
    gun(c, -420, 62, (-250, 330), "cannonball")
    chute(c, -600, 330, ["iron_wheel"])
    wrecking_ball(c, -60, 330)
    c.hall("stone_column", 110, ["fire_barrel", ["skeleton1", "cauldron"]], 120, 120)
    c.hall("wood", 110, ["explosive_barrel", ["chicken", "skeleton2"]], 120, 120)
    gun(c, 80, 65, (560, 420), "bomb")
    gun(c, 175, 30, (330, 240), "electric_potion")
    c.tower("iron", 330, ["skeleton3", "electric_barrel", "skeleton4"])
    gun(c, 320, 20, (480, 160), "bomb")
    bastion(c, 560, [["orc3", "treasure_chest"], ["explosive_barrel", "orc4"], ["explosive_barrel", "table"]])
    house(c, "stone", 560, [["bed", ("skeleton_king", {3: "Runny, please. It goes right through me."})]], 180, 120)


CASTLES = with_thumbnails(
    one_thing_after_another, planning_permission, mind_your_head, marbles, special_delivery, long_fuse, executive_toy,
    windmills, mine_all_mine, its_alive, weight_off, health_and_safety, breakfast_machine)
