"""The table of outlines as the physics reads it."""

from bake import text

from ._bundles import Entity, prototypes
from ._shapes import BODIES, Circle


def shape(part):
    if isinstance(part, Circle):
        return {"type": "circle", "radius": float(part.radius), "position": f"{part.x:g},{part.y:g}"}
    return {"type": "polygon", "verts": [f"{x:g},{y:g}" for x, y in part]}


text("Assets_BlockShapesXML", prototypes(Entity("bodies", bodies=[
    {"name": name, "shapes": [shape(part) for part in body.parts]} for name, body in BODIES.items()])))
