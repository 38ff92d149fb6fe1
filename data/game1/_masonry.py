"""Turns descriptions of castles into lists of pieces. Everything is dropped from above, in order, and stays where it
lands. A castle starts with `= x | ...`, its middle; statements end at a line break or `;`, and `#` starts a comment.

    w_s 0 40..200/40 +-300     any type code, or roof, spike, cap, K, Q, P, N, S: a piece at each x
    tower 0 Ss:K ww            storeys 94 wide, from the bottom up
    hall 0 Ss:KQ               202 wide, with room for three people
    pier 0 Ss    post 0 Ww     50 wide: on two walls, or on one
    arcade 0 3 Ww:N.S          bays of a tower's width that share their walls; a person or a dot for each
    gallery 0 2 Ss:KQ/N        bays of a hall's width

A storey names the material of its walls, capital for tall and small for short, then that of its floor or `-` for none.
Only a tall storey has headroom.
"""

import re
from typing import NamedTuple

GROUND = 425
WALL = 18
ELBOW_ROOM = 50
SLABS = {"w": (18, 122), "ws": (18, 60), "fl": (202, 10), "f": (94, 10), "fs": (50, 10)}
# Left, right, top and bottom, from the body's origin.
EXTENTS = {f"{shape}_{kind}": (-width / 2, width / 2, -height / 2, height / 2) for shape, (width, height) in SLABS.items() for kind in "wsi"} | {
    "p_t": (-41.6, 41.6, -48, 24), "p_s": (-5, 5, -28, 28), "p_c": (-8, 8, -23, 23),
    "c_k": (-16, 23, -35, 33), "c_q": (-17, 16, -34, 32), "c_p": (-16, 17, -35, 32), "c_n": (-19, 15, -35, 34), "c_s": (-11, 11, -34, 32)}
ALIASES = {"roof": "p_t", "spike": "p_s", "cap": "p_c"} | {letter: f"c_{letter.lower()}" for letter in "KQPNS"}
# The floor of each kind of building, and whether a number of bays follows its x.
BUILDINGS = {"tower": ("f", False), "hall": ("fl", False), "pier": ("fs", False), "post": ("fs", False), "arcade": ("f", True), "gallery": ("fl", True)}


def _places(word):
    if word.startswith("+-"):
        return [sign * x for x in _places(word[2:]) for sign in (-1, 1)]
    if span := re.fullmatch(r"(-?\d+)\.\.(-?\d+)/(\d+)", word):
        first, last, step = map(int, span.groups())
        return list(range(first, last + 1, step))
    return [float(word)]


class Site:
    def __init__(self):
        self.pieces = []

    def drop(self, code, x):
        left, right, _, bottom = EXTENTS[code]
        under = [(y + EXTENTS[other][2], other) for other, at, y in self.pieces
                 if at + EXTENTS[other][0] < x + right and x + left < at + EXTENTS[other][1]]
        level, support = min(under, default=(GROUND, ""))
        if support.startswith(("c_", "p_")):
            raise ValueError(f"the {code} at {x:g} would land on a {support}")
        self.pieces.append((code, x, level - bottom))

    def build(self, kind, x, bays, storeys):
        floor = BUILDINGS[kind][0]
        pitch = SLABS[floor][0] + 1
        middles = [x + (bay - (bays - 1) / 2) * pitch for bay in range(bays)]
        reach = (bays * pitch - 1 - WALL) / 2
        walls = [x] if kind == "post" else [x - reach, *(middle + pitch / 2 for middle in middles[:-1]), x + reach]
        for storey in storeys:
            (wall, deck), _, people = storey.partition(":")
            for at in walls:
                self.drop(f"{'w' if wall.isupper() else 'ws'}_{wall.lower()}", at)
            for middle, company in zip(middles, people.split("/") if floor == "fl" else people):
                for seat, person in enumerate(company):
                    if person != ".":
                        self.drop(ALIASES[person], middle - 2 + (seat - (len(company) - 1) / 2) * ELBOW_ROOM)
            for middle in middles if deck != "-" else ():
                self.drop(f"{floor}_{deck}", middle)

    def obey(self, verb, *words):
        if verb not in BUILDINGS:
            for x in (x for word in words for x in _places(word)):
                self.drop(ALIASES.get(verb, verb), x)
            return
        counted = BUILDINGS[verb][1]
        for x in _places(words[0]):
            self.build(verb, x, int(words[1]) if counted else 1, words[1 + counted:])


class Castle(NamedTuple):
    #: What follows the x in its heading.
    fields: list
    pieces: str


def castles(description):
    """The castles of a text, in order."""
    for block in re.split(r"^=", re.sub(r"#.*", "", description), flags=re.MULTILINE)[1:]:
        heading, *statements = re.split(r"[\n;]", block)
        middle, *fields = (field.strip() for field in heading.split("|"))
        site = Site()
        for statement in filter(str.strip, statements):
            try:
                site.obey(*statement.split())
            except (ValueError, KeyError) as fault:
                raise ValueError(f"castle '{heading.strip()}', '{statement.strip()}': {fault}") from None
        yield Castle(fields, "".join(f"{code}:{x + float(middle):g},{y:g}|" for code, x, y in site.pieces))
