"""The vocabulary in which castles are written. docs/classic-game2.md is the guide.

Everything is lowered onto what is already there; `under=height` lets it go from that height instead of from the sky.
"""

import json
import math
from xml.sax.saxutils import escape

from ._pieces import MATERIALS, PEOPLE, THEME_OF_TERRAIN, prop_of, split_theme
from ._site import Site

ROOF_END, ROOF_MIDDLE = 60, 100
MERLON_GAP = 14
SIDESTEPS = sorted(range(-16, 17), key=abs)


def castle(name, layers, *, gold, pieces=None, people=None, by=None):
    """Turns a function that builds on a `Castle` into that castle. `pieces` and `people` are counts to hold it to."""
    def build(describe):
        result = Castle(name, layers.split(), gold, by)
        describe(result)
        for what, wanted, placed in (("pieces", pieces, len(result.pieces)),
                                     ("people", people, sum(piece.is_person for piece in result.pieces))):
            if wanted not in (None, placed):
                raise ValueError(f"{name} has {placed} {what} instead of {wanted}")
        return result
    return build


def castle_list(provinces):
    """The text of a campaign, from a list of castles for each province."""
    def element(castle, province):
        fields = {"name": castle.name, "player": castle.author, "province": str(province), "code": castle.code()}
        return "".join(f"<{tag}>{escape(value)}</{tag}>" for tag, value in fields.items() if value)
    return "<data>\n{}</data>\n".format("".join(f"<dizero>{element(castle, province)}</dizero>\n"
                                                for province, castles in enumerate(provinces) for castle in castles))


class Castle(Site):
    def __init__(self, name, layers, gold, author):
        super().__init__(THEME_OF_TERRAIN[layers[0]])
        self.name, self.layers, self.gold, self.author = name, layers, gold, author

    def put(self, names, x, gap=6, under=math.inf):
        """Props and people side by side: "barrel king barrel".

        The row steps aside if someone would stand on the seam of two blocks: they would keep meeting one or the
        other anew, and die of it.
        """
        names = names.split()
        widths = [prop_of(name, self.theme)[1].width for name in names]
        left = x - (sum(widths) + gap * (len(widths) - 1)) / 2
        places = [left + sum(widths[:i]) + gap * i + width / 2 for i, width in enumerate(widths)]
        feet = [(place, width) for name, place, width in zip(names, places, widths) if name in PEOPLE]
        for step in SIDESTEPS:
            if not any(self.is_on_seam(place + step, width, under) for place, width in feet):
                break
        else:
            raise ValueError(f"someone at x {x:g} stands on a seam")
        for name, place in zip(names, places):
            self.prop(name, place + step, under)

    def row(self, name, x, count, gap=4, under=math.inf):
        self.put(f"{name} " * count, x, gap, under)

    def pile(self, name, x, count, under=math.inf):
        """Crates or barrels, as a pyramid where there are enough to finish one."""
        across = math.ceil((math.sqrt(8 * count + 1) - 1) / 2)
        is_round = split_theme(name, self.theme)[0] in ("barrel", "powder")
        while count > 0:
            self.row(name, x, min(across, count), 0 if is_round else 1, under)
            count, across = count - across, across - 1

    def post(self, material, x, height=90, width=20, under=math.inf):
        """`material` may also be a prop that can bear a load: "column", "door", "ladder", "window", "powder"."""
        if self._is_material(material):
            return self.block(material, x, width, height, under)
        return self.prop(material, x, under)

    def posts(self, material, *places, **size):
        for x in places:
            self.post(material, x, **size)

    def beam(self, material, x, length, thickness=10, under=math.inf):
        return self.block(material, x, length, thickness, under)

    def courses(self, material, x, *lengths, thickness=20, under=math.inf):
        """Beams on top of each other: steps, a dome or a hull."""
        for length in lengths:
            self.beam(material, x, length, thickness, under)

    def wall(self, material, x, across, high, width=40, height=40):
        """Blocks in rows and files."""
        for _ in range(high):
            for i in range(across):
                self.block(material, x + (i - (across - 1) / 2) * width, width, height)

    def house(self, materials, x, plan, bay=100, height=90, wall=20, slab=10, roof=None):
        """Storeys of posts and beams, each centred on the one below.

        `plan` tells what is in them: "/" parts the storeys, from the ground up, and "|" the bays of a storey, which
        share their posts. `materials` has a word for each storey, and its last goes for the rest. "column+arch" gives
        the posts and what lies across them. On uneven ground the lowest posts are cut to end level.
        """
        materials = materials.split()
        for level, storey in enumerate(plan.split("/")):
            upright, _, across = materials[min(level, len(materials) - 1)].partition("+")
            bays = storey.split("|")
            self._storey(upright, across or upright, x, bays, bay, height, wall, slab)
        if roof:
            self.roof(roof, x, len(bays) * bay)

    def roof(self, kind, x, width):
        """Makes "tiles", "thatch" or "battlements" over so much width, or else whatever `put` takes."""
        if kind in ("tiles", "thatch"):
            middles = max(0, round((width - 2 * ROOF_END) / ROOF_MIDDLE))
            self.put(f"{kind}_left {f'{kind}_middle ' * middles} {kind}_right", x, gap=0)
        elif kind == "battlements":
            count = int((width + MERLON_GAP) // (10 + MERLON_GAP))
            self.row("merlon", x, count, (width - 10 * count) / (count - 1))
        else:
            self.put(kind, x)

    def code(self):
        record = {"o": self.gold, "l": self.layers, "c": [piece.entry() for piece in self.pieces], "t": self.heights}
        return json.dumps(record | ({"p": self.author} if self.author else {}), separators=(",", ":"))

    def _is_material(self, name):
        return split_theme(name, self.theme)[0] in MATERIALS

    def _storey(self, upright, across, x, bays, bay, height, wall, slab):
        if not self._is_material(upright):
            wall = prop_of(upright, self.theme)[1].width
        left = x - len(bays) * bay / 2
        places = [left + wall / 2, *(left + bay * i for i in range(1, len(bays))), 2 * x - left - wall / 2]
        floors = [self.floor(place, wall) for place in places]
        for place, floor in zip(places, floors):
            self.post(upright, place, max(floors) + height - floor, wall)
        for inside, first, second in zip(bays, places, places[1:]):
            self.put(inside, (first + second) / 2, gap=4)
        for i in range(len(bays)):
            middle = left + bay * (i + 0.5)
            lid = self.beam(across, middle, bay, slab) if self._is_material(across) else self.prop(across, middle)
            if lid.bottom > max(piece.top for piece in self.pieces[:-1] if piece.x in places[i:i + 2]) + 1:
                raise ValueError(f"the storey at x {x:g} is too low for what is in it")
