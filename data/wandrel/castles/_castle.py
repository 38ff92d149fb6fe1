"""The vocabulary in which castles are written. docs/castles.md is the guide.

Every `x` is the centre of what is placed, on an axis of the author's choosing: the finished castle is moved to the
middle of the building area. Heights run upwards from the ground. Angles are degrees, clockwise.
"""

import json
import math
from dataclasses import dataclass

from ..prototypes._bundles import Entity, object_form
from ..prototypes._catalogue import KINDS
from ..prototypes._shapes import ball
from ._placing import TOLERANCE, Piece, blocked_lifts

MORNING, MIDDAY, SUNSET, NIGHT, CLOUDY = range(5)
ENDLESS = math.inf

GROUND_HEIGHT = 125
AREA_WIDTH, AREA_HEIGHT = 1400, 1000
ROOFS = {60: "rooftop_small", 120: "rooftop", 180: "rooftop_wide"}
SHIELD = ball(40)


@dataclass(frozen=True)
class Extent:
    """The box around the pieces that one word placed."""
    left: float
    right: float
    bottom: float
    top: float

    @property
    def x(self):
        return (self.left + self.right) / 2


def castle(level_id, name, environment, time_of_day=MIDDAY):
    """Turns a function that builds on a `Castle` into that castle."""
    def build(describe):
        result = Castle(level_id, name, environment, time_of_day)
        describe(result)
        return result
    return build


def level_table(castles):
    """The text of a level table."""
    return "".join('{},{},"{}"\n'.format(castle.id, castle.name, castle.code().replace('"', '""'))
                   for castle in castles)


class Castle:
    def __init__(self, level_id, name, environment, time_of_day):
        if "," in name or '"' in name:
            raise ValueError(f"a level table cannot hold the comma or quote in {name!r}")
        self.id, self.name, self.environment, self.time_of_day = level_id, name, environment, time_of_day
        self.pieces, self.joints = [], []
        self.player = {}
        self.shielded = False

    # The rules of the level.

    def ammo(self, **shots):
        """`ammo(bomb=1, stone=4)`. The last one named is selected at the start."""
        self.player["projectiles"] = [
            {"classname": KINDS[name].classname, "targetname": name, "total": 1 if count == ENDLESS else count,
             "isInfinite": count == ENDLESS} for name, count in shots.items()]

    def medals(self, *medals):
        self.player["objectives"] = list(medals)

    def shields(self):
        """For a castle with a `shield_orb`: people are placed as the balls, 80 across, that they will wear."""
        self.shielded = True

    def before(self, line, pose="talking"):
        """The king's poses: happy, sad, demanding, crying, explaining, arguing, scared, bashful, talking, smug."""
        self.player.setdefault("startLevelDialog", []).append({"text": line, "data": {"frameLabel": f"king_{pose}"}})

    def after(self, line, pose="happy"):
        self.player.setdefault("endLevelDialog", []).append({"text": line, "data": {"frameLabel": f"king_{pose}"}})

    # Single blocks.

    def put(self, name, x, *, angle=0, above=None, at=None, says=None, **keys):
        """Lowers a block of the catalogue onto the top of what has been built, and returns it as a `Piece`.

        `above` puts it in the lowest gap at or over that height instead: inside a finished room, say. `at` hangs
        its underside at exactly that height. `says` maps seconds to a character's lines.
        """
        if says:
            if min(says) <= 0:
                raise ValueError("a line at time 0 is never spoken")
            keys["dialogs"] = [{"text": line, "time": float(time)} for time, line in says.items()]
        piece = Piece(KINDS[name], x, angle, keys, self._body(name))
        piece.raise_by(-piece.bottom)
        blocked = sorted(blocked_lifts(piece, self.pieces), key=lambda lifts: lifts[0])
        lift = at if at is not None else above if above is not None else max([0, *(high for _, high, _ in blocked)])
        for low, high, other in blocked:
            if low + TOLERANCE < lift < high - TOLERANCE:
                if at is not None:
                    raise ValueError(f"{name} at x {x:g}, height {at:g} overlaps {other}")
                lift = high
        piece.raise_by(lift)
        self.pieces.append(piece)
        return piece

    def post(self, material, x, height=60, width=20, **placing):
        """`material` may also be a column: "stone_column"."""
        return self.put(f"{material}_{width}x{height}", x, **placing)

    def beam(self, material, x, length=120, thickness=20, **placing):
        return self.put(f"{material.removesuffix('_column')}_{thickness}x{length}", x, angle=90, **placing)

    def arch(self, material, x, width=120, **placing):
        return self.put(f"{material}_arch{width}x60", x, **placing)

    def roof(self, x, width=120, **placing):
        return self.put(ROOFS[width], x, **placing)

    def hill(self, x, width=180, height=60, **placing):
        """Ground that never moves."""
        return self.put(f"terrain_{width}x{height}", x, **placing)

    def cannon(self, x, aim=15, speed=500, fires="cannonball", **placing):
        """`aim` is in degrees above the level, from 0 (to the right) to 180 (to the left)."""
        return self.put("naval_cannon", x, a=math.radians(180 - aim), s=float(speed), c=KINDS[fires].classname,
                        t=fires, **placing)

    def piston(self, x, extended=False, **placing):
        """Its head, which things are placed on `at` its top + 10 (+ 40 when extended), moves when it is electrified."""
        return self.put("piston", x, e=extended, **placing)

    # Buildings. Each returns its `Extent`.

    def row(self, names, x, gap=6, **placing):
        """Blocks side by side around x. An entry may be a pair of a name and its `says`."""
        start = len(self.pieces)
        alone = isinstance(names, str) or isinstance(names[-1], dict)
        entries = [(entry, None) if isinstance(entry, str) else entry for entry in ([names] if alone else names)]
        widths = [self._body(name).width for name, _ in entries]
        left = x - (sum(widths) + gap * (len(widths) - 1)) / 2
        for (name, says), width in zip(entries, widths):
            self.put(name, left + width / 2, says=says, **placing)
            left += width + gap
        return self._extent(start)

    def room(self, material, x, width=120, height=60, inside=(), *, ceiling=None, wall=20, slab=20):
        """Two posts under a beam, around a `row`. `wall` and `slab` are the posts' and the beam's thickness."""
        return self.hall(material, x, [inside], width, height, ceiling=ceiling, wall=wall, slab=slab)

    def hall(self, material, x, bays, width=120, height=60, *, ceiling=None, wall=20, slab=20):
        """Rooms side by side that share their inner posts. `bays` lists what is in each."""
        start = len(self.pieces)
        left = x - len(bays) * width / 2
        edges = [left + wall / 2, *(left + width * i for i in range(1, len(bays))), 2 * x - left - wall / 2]
        for edge in edges:
            self.post(material, edge, height, wall)
        for inside, first, second in zip(bays, edges, edges[1:]):
            if inside:
                self.row(inside, (first + second) / 2)
        for i in range(len(bays)):
            self.beam(ceiling or material, left + width * (i + 0.5), width, slab)
        return self._extent(start)

    def tower(self, material, x, storeys, width=120, height=60, **room):
        """Rooms on top of each other. `storeys` lists what is in each, from the ground up."""
        start = len(self.pieces)
        for inside in storeys:
            self.room(material, x, width, height, inside, **room)
        return self._extent(start)

    def battlements(self, x, width=120):
        return self.row(["stone_rampart"] * (width // 60), x, gap=0)

    # Joints hold the last two blocks placed under their point, or a single block to the world.

    def pivot(self, x, height):
        self._joint("pivot", x, height)

    def weld(self, x, height):
        self._joint("weld", x, height)

    def motor(self, x, height, speed=2, clockwise=False):
        self._joint("motor", x, height, s=float(speed), r=clockwise)

    def lap(self, name, x, height, *, angle=0):
        """Places a block by its centre, across others. Pin it to each block that it crosses with a joint."""
        piece = Piece(KINDS[name], x, angle, {})
        piece.raise_by(height)
        self.pieces.append(piece)
        return piece

    def extent(self):
        return self._extent(0)

    def code(self):
        """The level code."""
        whole = self.extent()
        if whole.right - whole.left > AREA_WIDTH or whole.top > AREA_HEIGHT - GROUND_HEIGHT:
            raise ValueError(f"{self.id} does not fit the building area")
        shift = 5 * round((AREA_WIDTH / 2 - whole.x) / 5)

        def place(x, height):
            return {"x": float(round(x + shift, 2)), "y": float(round(-GROUND_HEIGHT - height, 2))}

        entities = [
            Entity("Environment", self.environment, t=self.time_of_day),
            Entity("Player", **self.player),
            *(Entity(piece.kind.classname, piece.kind.name, **place(piece.x, piece.y), r=float(piece.angle) or None,
                     **piece.keys) for piece in self.pieces),
            *(Entity("Joint", kind, **place(x, height), **keys) for kind, x, height, keys in self.joints)]
        return json.dumps(object_form({"entities": entities}), separators=(",", ":"))

    def _body(self, name):
        return SHIELD if self.shielded and KINDS[name].classname == "BlockPerson" else KINDS[name].body

    def _joint(self, kind, x, height, **keys):
        self.joints.append((kind, x, height, keys))

    def _extent(self, start):
        pieces = self.pieces[start:]
        return Extent(min(piece.left for piece in pieces), max(piece.right for piece in pieces),
                      min(piece.bottom for piece in pieces), max(piece.top for piece in pieces))
