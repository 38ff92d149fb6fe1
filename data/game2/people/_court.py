"""The nine people, and what can befall any of their parts."""

from kit import *
from kit.people import CAST, Person

COURT = {code: CAST[code] for code in ("king", "queen", "prince", "princess", "knight")} | {
    "guard": CAST["soldier"], "wizard": CAST["wizard"], "jester": CAST["jester"], "peasant": CAST["peasant"]}
SKELETON = Person(folk="skeleton", outfit="bones", skin="#fbf3dc")

UNDEAD = {code: person.but(skin="#9cc47c", cloth=mix(person.cloth, "#5c6858", 0.3), eye_white="#f4f0a0", iris="#c03028",
                           mark="scar", tool=None, offhand=None) for code, person in COURT.items()}

# The middle and the radius of the area that shows soot, acid and wounds.
EXPOSED = {"head": (0, -9, 8), "torso": (0, -7, 6.5)}


def add_overlays(part, x, y, radius, wounds=True):
    """The game shows `burnt` and `acid` when their time comes, and picks one frame of `damage`."""
    if wounds:
        plaster = group([group(rect(-2.6, -0.8, 5.2, 1.6, "#f4dcb0", ink=0.35), rotate=turn) for turn in (35, -55)], x=x + radius * 0.75, y=y + radius * 0.35)
        stitches = group(line("M-2 0H2M-1 -1V1M1 -1V1", "#8c3030", 0.5), x=x + radius * 0.7, y=y + radius * 0.4, rotate=-40)
        part.clip("damage").states([None, plaster, stitches])
    spots = [polar(radius * 0.55, turn, x, y) for turn in (40, 160, 280)]
    part.add([halo(*spot, radius * 0.85, "#140c0c", 0.95) for spot in spots], "burnt")
    part.add([[stain(*spot, radius * 0.42, "#9cf02c", 0.9, spot[0]), line(f"M{spot[0]} {spot[1]}v{radius * 0.7}", "#9cf02c", 1.3)] for spot in spots], "acid")
