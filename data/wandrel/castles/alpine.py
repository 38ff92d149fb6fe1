"""The alps teach joints, motors and pistons, and the drill that goes through them all."""

from ._buildings import house, hull, keep, lodge, lookout, pillar, ridge
from ._castle import CLOUDY, MORNING, NIGHT, SUNSET, castle
from ._medals import burn, electrify, kill, kill_all, kill_first, kill_last, never_use, score, shots, use_only
from ._thumbnails import with_thumbnails


def rotor(c, x, mast, blade="wood_20x180", speed=1.5, clockwise=False):
    """A blade that turns on the top of a mast. The mast is fixed to its place, or the motor would walk it away."""
    hub = mast.top - 10
    c.lap(blade, x, hub, angle=90)
    c.motor(x, hub, speed, clockwise)
    c.weld(x, mast.bottom + 10)


def seesaw(c, x, height, material="wood"):
    """A plank pinned to the top of a fixed post."""
    post = c.post("stone", x, height, 40)
    c.lap(f"{material}_20x180", x, post.top - 5, angle=90)
    c.pivot(x, post.top - 5)
    c.weld(x, post.bottom + 10)


def hanging(c, name, x, ceiling, length):
    """A block on a rod that swings from a pin just under a ceiling."""
    c.lap(f"iron_10x{length}", x, ceiling - length / 2 - 2)
    c.pivot(x, ceiling - 8)
    end = ceiling - length + 4
    c.lap(name, x, end - 10)
    c.weld(x, end)


@castle("alpine_0", "This Is Not a Drill", "alpine", MORNING)
def not_a_drill(c):
    c.ammo(stone=1, drill=3)
    c.medals(shots(2), use_only("drill", "Use only the drill"), kill("treasure_chest", "Bore into the savings"))
    c.before("It IS a drill, actually. It goes straight through walls, and whatever is behind them.", "explaining")

    for x, heights in ((-210, [180]), (-165, [180, 60]), (-120, [180, 120])):
        pillar(c, "iron" if x == -165 else "stone", x, heights)
    c.room("stone", 0, 180, 120, [("viking1", {3: "Three walls. Nothing gets through three walls."}), "treasure_chest"])
    house(c, "stone", 0, [["viking2", "table"]], 180, 120)


@castle("alpine_1", "Tilting at Windmills", "alpine")
def windmills(c):
    c.ammo(drill=2, stone=4)
    c.medals(shots(3), never_use("drill", "Get past the sails without the drill"),
             kill_last("viking3", "Leave the miller till last"))
    c.before("Giants! ...No? Windmills? Well, they turn, so mind WHEN you throw as well as where.", "scared")

    c.room("stone", 0, 120, 120, "viking4", wall=40)
    rotor(c, 0, c.post("wood", 0, 180, 40))
    c.hall("stone", 300, ["barrel_side", "viking1"], 120, 120, ceiling="wood")
    house(c, "wood", 300, [["crate_40x40", ("viking3", {3: "It's a daily grind."}), "chicken"]], 180, 120)
    c.hill(560, 120, 120)
    c.room("stone", 560, 120, 60, "barrel_side")
    rotor(c, 560, c.post("wood", 560, 180, 40), clockwise=True)


@castle("alpine_2", "Ups and Downs", "alpine", CLOUDY)
def ups_and_downs(c):
    c.ammo(iron=1, stone=3)
    c.medals(shots(2), kill_first("viking2", "Launch the nearest viking first"),
             use_only("stone", "Play with stones only"))
    c.before("Fearsome raiders, on their day off. Press one end and see what the other does.", "smug")

    for x, height, riders in ((0, 120, [("viking2", {3: "Wheee. I mean: RAAARGH."}), "viking5"]),
                              (240, 180, ["viking1", "viking6"])):
        seesaw(c, x, height)
        c.row(riders, x, gap=110)
    c.room("wood", 500, 180, 180, ["wood_ladder", "pig"])
    house(c, "wood", 500, [["viking_king", "chair_rev"]], 120, 120)
    c.put("wood_stairs_tall_rev", 635)


@castle("alpine_3", "For Whom the Bell Tolls", "alpine", SUNSET)
def bell(c):
    c.ammo(drill=1, iron=1, stone=2)
    c.medals(shots(2), kill_first("viking6", "Ring for the bell ringer first"),
             never_use("drill", "Win without the drill"))
    c.before("Every quarter of an hour. Ask not for whom: it is for them.", "arguing")

    c.room("stone", 0, 180, 120, ["viking1", "barrel_side"], wall=40)
    c.room("stone", 0, 180, 60, ("viking6", {3: "WHAT? SPEAK UP!"}), ceiling="wood")
    belfry = c.room("stone_column", 0, 180, 180)
    c.lap("iron_10x120", 0, belfry.top - 65)
    c.pivot(0, belfry.top - 10)
    c.lap("cauldron", 0, belfry.top - 130, angle=180)
    c.weld(0, belfry.top - 120)
    c.roof(0, 180)
    c.hall("stone", 290, [["chair", "viking2", "chair", "viking4"], ["table", "viking3"]], 180, 120, ceiling="wood")
    c.row(["rooftop_wide", "rooftop_wide"], 290, gap=0)
    c.row(["headstone", "headstone"], 540, gap=20)
    lookout(c, "stone", 820, "viking5", 180)


@castle("alpine_4", "Going Up", "alpine", NIGHT)
def going_up(c):
    c.ammo(stone=2, electric_potion=2)
    c.medals(shots(2), electrify("viking1", "Give the lift attendant a jolt"),
             kill("treasure_chest", "Shake out the penthouse safe"))
    c.before("A house on pistons. One spark, and one side of it goes up in the world.", "explaining")

    for x in (0, 180, 360):
        c.beam("iron", x, 180)
    c.put("electric_barrel", -60)
    c.put("viking1", -15, says={3: "Mind the doors."})
    for x, jack in ((120, 50), (330, 400)):
        floor = c.piston(jack).top + 10
        c.post("stone", 2 * x - jack, 60)
        c.beam("wood", jack, 60, 10, at=floor)
        c.beam("stone", x, 180)
    c.tower("stone", 120, ["viking2", "dresser", "viking4"], 120, 120)
    c.roof(120)
    c.tower("stone", 330, ["barrel_side", "viking5"], 120, 120)
    house(c, "wood", 330, [["treasure_chest", "viking3"]])


@castle("alpine_5", "The Cable Car", "alpine", MORNING)
def cable_car(c):
    c.ammo(drill=2, chainshot=1, stone=2)
    c.medals(shots(3), kill_first("viking4", "Drop the passenger first"),
             never_use("chainshot", "Win without chainshot"))
    c.before("It has been stuck halfway since Tuesday. Let us get them down.", "explaining")

    c.hill(0, 120, 180)
    c.tower("stone", 0, ["viking1", "iron_wheel"], 120, 120)
    ridge(c, 600, [300], 120)
    c.room("stone", 600, 120, 120, "viking_king")
    c.roof(600)
    c.roof(0)
    for x, length in ((150, 180), (300, 120), (450, 180)):
        c.lap(f"wood_10x{length}", x, 440, angle=90)
    for x in (70, 300, 530):
        c.weld(x, 440)
    for x, rider in ((190, ("viking4", {3: "Lovely view. Same as yesterday."})), (410, "viking2")):
        c.lap("iron_10x120", x, 383)
        c.pivot(x, 440)
        c.lap("iron_cage", x, 294)
        c.weld(x, 326)
        c.row(rider, x, at=265)
    c.put("viking6", 300, above=0)
    c.arch("wood", 300, 180, above=0)
    c.roof(300, 180, above=60)


@castle("alpine_6", "The Longship", "alpine", CLOUDY)
def longship(c):
    c.ammo(fire_potion=1, drill=1, stone=2)
    c.medals(shots(3), burn("viking1", "Give an oarsman a proper send-off"), kill("gargoyle", "Behead the dragon"))
    c.before("How did they get a ship up a mountain? And why has nobody told them?", "talking")

    ridge(c, 0, [60, 60, 60, 60])
    for x, deck in ((0, "wood"), (180, "stone"), (360, "wood"), (540, "stone")):
        hull(c, x, "crate_20x20", deck)
    neck = c.post("wood", -65, 120, 40)
    c.weld(-65, neck.bottom + 10)
    c.put("gargoyle", -65)
    c.row([("viking1", {3: "Row harder! I think we moved."}), "oar"], 20, gap=12)
    c.row(["viking2", "oar"], 140, gap=12)
    c.put("sail", 235)
    c.room("wood", 360, 120, 120, ["viking4", "oar"])
    c.put("sail", 360)
    house(c, "stone", 530, [["viking5", "barrel_side"], ["viking_king", "treasure_chest"]], ceiling="wood")
    pillar(c, "wood", 612, [120], 20, "lantern")


@castle("alpine_7", "The Wrecking Ball", "alpine")
def wrecking_ball(c):
    c.ammo(drill=2, iron=4)
    c.medals(shots(4), use_only("iron", "Use only iron balls"),
             kill_last("viking3", "Leave the site manager till last"))
    c.before("They have invented a machine for knocking down castles. Amateurs.", "smug")

    ridge(c, 0, [360], 60)
    c.hill(60, 180, 60, at=360)
    hanging(c, "iron_wheel", 115, 360, 180)
    c.put("viking1", 20)
    c.tower("stone", 240, ["viking2", "barrel_side", "viking4"], 120, 120)
    c.battlements(240)
    c.tower("stone", 400, ["crate_40x40", "viking5"], 120, 180)
    c.roof(400)
    c.room("stone", 620, 180, 60, [("viking3", {3: "Hard hats, everyone. Horns OUTSIDE."}), "table"], wall=20, slab=40)
    c.roof(620, 180)


@castle("alpine_8", "The Cuckoo Clock", "alpine", MORNING)
def cuckoo_clock(c):
    c.ammo(drill=2, bomb=2, stone=2)
    c.medals(shots(3), kill("chicken", "Silence the cuckoo"), kill_last("viking6", "Let the clockmaker run down last"))
    c.before("Hand carved, keeps perfect time, and goes off at four in the morning.", "demanding")

    case = c.hall("stone", 0, ["viking1", (), ("viking6", {3: "Tick."})], 120, 180, ceiling="wood")
    c.lap("iron_10x120", 0, case.top - 65)
    c.lap("iron_wheel", 0, case.top - 135)
    c.weld(0, case.top - 115)
    c.pivot(0, case.top - 10)
    c.tower("stone", -135, [("viking2", {4: "Tock."}), ()], 60, 60, wall=10, ceiling="wood")
    c.tower("stone", 135, ["viking4", ()], 60, 60, wall=10, ceiling="wood")
    face = c.room("stone", 0, 180, 180, ceiling="wood")
    c.lap("wood_10x120", 0, face.bottom + 90, angle=30)
    c.motor(0, face.bottom + 90, 0.5, clockwise=True)
    c.roof(-135, 60)
    c.roof(135, 60)
    house(c, "wood", 0, [["chicken", "viking3"]], 180)
    lodge(c, "wood", 520, ["cow", "viking5"], ["viking_king", "bed_rev"])


@castle("alpine_9", "The Sawmill", "alpine", SUNSET)
def sawmill(c):
    c.ammo(fire_potion=1, drill=2, iron=2)
    c.medals(shots(3), burn("viking2", "Light up the lumberjack"), kill_all("barrel_top", "Split every log"))
    c.before("This is where all those wooden castles come from. I am going to the source.", "explaining")

    c.post("wood", -70, 60)
    c.row(["barrel_top"] * 3, 0, gap=2)
    c.post("wood", 70, 60)
    c.beam("wood", 0, 180)
    house(c, "wood", 0, [[("viking2", {3: "I'm all right."}), "crate_40x40"]], 180, 120)
    shed = c.hall("stone", 300, ["viking1", "viking5"], 180, 180, ceiling="wood")
    for x, clockwise in ((215, True), (385, False)):
        c.lap("iron_wheel", x, shed.top - 70)
        c.motor(x, shed.top - 70, 8, clockwise)
    c.hall("wood", 300, ["table", "viking4"], 120, 60)
    c.row(["rooftop", "rooftop"], 300, gap=0)
    c.hill(680, 180, 120)
    c.room("stone", 680, 180, 120, ["viking6", "barrel_side"], wall=40)
    rotor(c, 680, c.post("stone", 680, 120, 40), speed=2.5, clockwise=True)


@castle("alpine_10", "Hall of the Mountain King", "alpine", NIGHT)
def mountain_king(c):
    c.ammo(bomb=2, drill=2, iron=2)
    c.medals(shots(3), kill_last("viking_king", "Save the mountain king for the finale"),
             kill("treasure_chest", "Mine the gold"))
    c.before("Nothing goes through a mountain, not even the drill. But he has left the front door open.", "explaining")

    c.put("statue", -150)
    c.room("iron", -50, 120, 120, "viking1")
    c.battlements(-50)
    king = ("viking_king", {3: "It starts quietly, and gets faster."})
    c.hall("stone_column", 200, [["viking2", "explosive_barrel", "table"],
                                 ["treasure_chest", king, "explosive_barrel"]], 180, 180)
    ridge(c, 450, [420], 120)
    c.hill(300, 180, 60, at=300)
    c.hill(330, 120, 60, at=360)
    hanging(c, "cauldron", 260, 300, 60)
    c.room("stone", 360, 180, 120, ["viking4", "barrel_side", "viking5"], ceiling="wood")
    c.roof(360, 180)
    house(c, "wood", 90, ["viking6"])


@castle("alpine_11", "Valhalla Heights", "alpine", SUNSET)
def valhalla_heights(c):
    c.ammo(electric_potion=1, bomb=2, drill=2, iron=2)
    c.medals(shots(3), kill_first("viking_king", "Send the chief on ahead"), score(200000))
    c.before("Feasting all night and fighting all day, for ever. The neighbours have asked me to have a word.",
             "talking")
    c.after("She can see clear to the capital now. Oh no. She can see the CAPITAL.", "scared")

    c.room("stone", -520, 120, 120, "viking1", wall=40)
    rotor(c, -520, c.post("stone", -520, 180, 40), "iron_20x180", 2)
    ridge(c, -300, [60, 120, 120, 120, 60])
    keep(c, -300, [["viking2", "barrel_side"], "explosive_barrel"], 120, 120)
    c.hall("stone", 60, [[("viking3", {3: "Skol!"}), "table", "chair_rev"], ["fireplace_100x60", "viking4"],
                         ["pig", "treasure_chest", "viking5"]], 180, 120)
    c.hall("wood_column", 60, [["barrel_side", ("viking6", {7: "Is it fighting or feasting now?"})],
                               ["cauldron", "explosive_barrel"]], 180, 120)
    c.put("gargoyle", -175)
    c.put("gargoyle_rev", 295)
    c.put("wood_stairs", -65)
    c.put("wood_stairs_rev", 185)
    house(c, "stone", 60, [["treasure_chest", "viking_king", "chair_rev"]], 180, 120)
    c.tower("iron", 440, ["viking1", "electric_barrel", "viking5"], 120, 120)
    rotor(c, 440, c.post("wood", 440, 120, 40), clockwise=True)


CASTLES = with_thumbnails(
    not_a_drill, windmills, ups_and_downs, bell, going_up, cable_car, longship, wrecking_ball, cuckoo_clock, sawmill,
    mountain_king, valhalla_heights)
