"""Castles for the tests and the benchmark of the simulation. Each is the text "castle_" and its id."""

from bake import text
from wandrel.castles._castle import ENDLESS, castle
from wandrel.castles._medals import ANYONE, kill_all, score, shots
from wandrel.prototypes._catalogue import ANIMALS, DECORATION, PROJECTILES, SPECIAL


def fixture(describe):
    text(f"castle_{describe.__name__}", castle(describe.__name__, "Fixture", "grassland")(describe).code())


@fixture
def tower(c):
    c.ammo(bomb=1, stone=2)
    c.medals(shots(1), kill_all(ANYONE, "Leave nobody"), score(900000))
    c.tower("wood", 0, ["crate_20x20", (), "king"], 180, 120)
    c.roof(0, 180)


@fixture
def bunker(c):
    """No throw reaches the king."""
    c.ammo(stone=1)
    c.hill(-120, 180, 180), c.hill(120, 180, 180)
    c.put("king", 0)
    c.hill(0, 180, 60)
    c.put("crate_40x40", 0)


@fixture
def town(c):
    """People among every kind of wall, roof and joint."""
    c.hill(-480, 180, 60)
    c.tower("stone", -480, ["knight", "soldier", ["queen", "chair_rev"], ()], 120)
    c.battlements(-480)
    c.hall("stone_column", -100, ["cow", ["table", "peasant"], "explosive_barrel"], 120, 120)
    c.hall("wood", -100, ["princess", ["bed", "lantern"], "prince"], ceiling="stone")
    c.hall("ice", -100, ["yeti1", "fire_barrel"])
    c.roof(-160), c.roof(-40)
    c.put("wizard", 200)
    c.arch("iron", 200)
    c.room("glass", 200, inside="elf1", ceiling="iron")
    c.cannon(200, aim=165)
    c.tower("wood", 400, ["king", *[()] * 6, "chicken"], wall=10, slab=10)
    c.post("iron", 600, 180, 40)
    c.weld(600, 10)
    c.lap("wood_10x120", 600, 170)
    c.motor(600, 170)


@fixture
def spire(c):
    c.tower("stone", 0, ["king"] * 9)
    c.roof(0)


@fixture
def furniture(c):
    """Every loose thing, on shelves of ground."""
    x, shelf = 0, 0
    for kind in DECORATION + SPECIAL + ANIMALS:
        if x + kind.body.width > 1260:
            x, shelf = 0, shelf + 210
            for slab in range(7):
                c.hill(90 + 180 * slab, at=shelf - 60)
        c.put(kind.name, x + kind.body.width / 2, at=shelf)
        x += kind.body.width + 20


@fixture
def timber_yard(c):
    c.ammo(**{kind.name: ENDLESS for kind in PROJECTILES})
    c.hall("wood", 0, ["peasant", "fire_barrel", "pig"], 120, 120)
    c.hall("wood", 0, [(), "explosive_barrel", "soldier"], 120, 120)
    c.hall("stone", 0, ["king", "electric_barrel", ()], ceiling="iron")
    c.weld(-170, 10)


@fixture
def citadel(c):
    """Five hundred blocks."""
    c.ammo(bomb=ENDLESS)
    for storey in range(11):
        c.hall("stone" if storey < 4 else "wood", 0, [()] * 22, 60, wall=10, slab=10)
    c.row(["king", "queen", "prince", "wizard", "knight"], 0, gap=100)
