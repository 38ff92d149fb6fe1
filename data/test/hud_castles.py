"""Castles for the tests of the level's HUD and renderers."""

from wandrel.castles._medals import ANYONE, kill_all, shots

from .castles import fixture


@fixture
def talkative(c):
    c.ammo(bomb=1, stone=2)
    c.medals(kill_all(ANYONE, "Leave nobody"), shots(1))
    c.before("First line.")
    c.before("Second line.", "smug")
    c.after("Last line.")
    c.tower("wood", 0, ["crate_20x20", (), [("king", {2: "Early remark.", 14: "Late remark."})]], 180, 120)
    c.roof(0, 180)


@fixture
def gadgets(c):
    c.ammo(expando_potion=1)
    c.put("treasure_chest", -200)
    c.put("shield_orb", -100)
    c.room("wood", 40, 120, 120)
    c.put("king", 40, at=16)
    c.piston(200)
    c.cannon(320, aim=165)
    c.hill(480, 120, 60)
