"""Paints each castle for its level's dialog on the map, from the pictures of its blocks."""

import math

from bake.declarations import joined
from bake.definitions import recoloured
from bake.layers import colour_number
from kit import *
from kit.scenery import cloud, moon, sun

from ..level.blocks import building, furnishings, specials, structure
from ..level.people import animals
from ..level.people._cast import PEOPLE
from ..level.scenery import coasts, cold, dry, enchanted, meadows, terrain, towns, woods  # noqa: F401 (they paint)
from ..level.scenery._painting import DRAWINGS as SCENERY
from ..level.scenery._places import LIGHT, PLACES
from ._castle import CLOUDY, MIDDAY, MORNING, NIGHT, SUNSET

WIDTH, HEIGHT = 864, 576
HORIZON = 516
MARGIN = 36
LARGEST_SCALE = 1.7
SKIES = {
    MORNING: ("#5b9fd6", "#fbe4c0"),
    MIDDAY: ("#3f8cd4", "#dcf0f4"),
    SUNSET: ("#7c62a0", "#ffcf96"),
    NIGHT: ("#1e2c66", "#7ca0cc"),
    CLOUDY: ("#8f9cb2", "#e8e8e0"),
}
CAVE = ("#262448", "#5c6498")
# The place's own layers, as the level shows them at its widest: each is 1400 wide and fills the width. Nearer layers
# scroll faster, so they are drawn larger.
SCENERY_SCALES = {"foreground": 0.7, "midground": 0.66, "background": 0.64, "farground": 0.62}
LIGHTS = {MORNING: "Morning", SUNSET: "Sunset", NIGHT: "Night", CLOUDY: "Cloudy"}
DRAWINGS = {
    key: markup
    for module in (building, furnishings, specials, structure, terrain)
    for key, markup in module.ASSETS.drawings.items()
}


def with_thumbnails(*castles):
    """Declares the castles' thumbnails, and returns the castles."""
    for castle in castles:
        picture(f"{castle.id}_thumb", [_backdrop(castle), _building(castle)], (WIDTH, HEIGHT), resolution=0.5)
    return castles


def _backdrop(castle):
    place = PLACES[castle.environment]
    outdoors, dark_hour = not place.sky, castle.time_of_day == NIGHT
    top, haze = SKIES[castle.time_of_day] if outdoors else CAVE
    layers = [group(SCENERY[layer.name], x=WIDTH / 2 - 700 * SCENERY_SCALES[layer.depth], y=HORIZON,
                    scale=SCENERY_SCALES[layer.depth]) for layer in reversed(place.layers)]
    light = (place.light or LIGHT).get(LIGHTS.get(castle.time_of_day))
    return [
        rect(0, 0, WIDTH, HEIGHT, linear(top, haze)),
        outdoors and (moon(120, 100) if dark_hour else [sun(120, 100), cloud(700, 130, 200, seed=castle.id)]),
        recoloured(joined(layers), lambda colour: _lit(colour, light)) if light else layers,
    ]


def _lit(colour, light):
    """A colour under the light of a time of day, as the level tints its scenery."""
    channels = zip(colour_number(colour).to_bytes(3, "big"), light.to_bytes(3, "big"))
    return "#" + "".join(f"{round(a * b / 255):02x}" for a, b in channels)


def _building(castle):
    whole = castle.extent()
    scale = min(LARGEST_SCALE, (WIDTH - 2 * MARGIN) / (whole.right - whole.left), (HORIZON - MARGIN) / whole.top)
    ground = PLACES[castle.environment].ground
    pieces = [group(_look(piece, ground, castle.shielded), x=piece.x - whole.x, y=-piece.y, rotate=piece.angle) for piece in castle.pieces]
    joints = [group(DRAWINGS[f"joint_{kind}"], x=x - whole.x, y=-height) for kind, x, height, _ in castle.joints]
    return group(pieces, joints, x=WIDTH / 2, y=HORIZON, scale=scale)


def _look(piece, ground, shielded):
    name = piece.kind.name
    if name in PEOPLE:
        return [group(PEOPLE[name].figure(), y=piece.kind.body.height / 2), shielded and DRAWINGS["shield"]]
    if name in animals.ANIMALS:
        return animals.standing(name)
    barrel = name == "naval_cannon" and group(DRAWINGS["cannon_barrel"], y=-12, rotate=math.degrees(piece.keys["a"]))
    head = name == "piston" and group(DRAWINGS["piston_head"], y=-55 if piece.keys["e"] else -25)
    return [barrel, head, next(DRAWINGS[key] for key in (name, f"{name}_00", f"{ground}_{name}") if key in DRAWINGS)]
