"""The grassland teaches the timing of a throw."""

from ._castle import MORNING, castle
from ._medals import kill_first, score, shots


@castle("grassland_0", "The Toll Gate", "grassland", MORNING)
def toll_gate(c):
    c.ammo(stone=6)
    c.medals(kill_first("king", "Topple the king first"), shots(2), score(25000))
    c.before("My cousin has put a toll gate on MY road, and crowned himself king of it!", "arguing")
    c.before("It is only sticks. Pay him in stones.", "smug")
    c.after("Keep the change!")

    c.room("wood", 0, 180, 120, [("soldier", {2: "Halt! Two pennies a wheel."}), "barrel_side"])
    c.room("wood", 0, 180, 120, ["chair", ("king", {6: "Is that a trebuchet? That's four wheels."})], wall=10)
    c.roof(0, 180)


CASTLES = [toll_gate]
