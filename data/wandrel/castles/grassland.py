"""The grassland teaches the timing of a throw."""

from ._castle import MORNING, castle
from ._medals import kill, score, shots
from ._thumbnails import with_thumbnails
from ._unbuilt import unbuilt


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


CASTLES = [*with_thumbnails(toll_gate), *unbuilt("grassland", 12, 1)]
