"""How each entity is drawn: the "renderer" bundle of its prototype. The assets are declared in ../level."""

from kit.people import JOINTS

from ..level.people._cast import PEOPLE
from ..level.scenery._places import PLACES

BLOCK_ATLAS = "GameAtlas0Texture"
JOINT_LAYER = 10
# The expanding projectile grows from 15 to 110, and its picture is drawn at full size.
EXPANDER_RADIUS = 110
EXPANDER_START_SCALE = 15 / EXPANDER_RADIUS

PERSON_MOODS = ("calm", "blink", "happy", "yawn", "scared")
PERSON_FIDGET_SECONDS = {"fiddle1": 1.2, "fiddle2": 1.5, "fiddle3": 1.1, "fiddle4": 2.9}
ANIMAL_FIDGET_SECONDS = {"fiddle1": 2.0, "fiddle2": 1.2, "fiddle3": 1.0}

WHEELS = {"left_wheel": "engine_wheel", "right_wheel": "engine_wheel"}


def look(classname, targetname=None):
    """None where a prototype adds nothing to the looks of its class."""
    if not targetname:
        return CLASS_LOOKS.get(classname)
    if classname in KIND_LOOKS:
        return KIND_LOOKS[classname](targetname)
    asset = f"projectile_{targetname}" if classname.startswith("Projectile") else targetname
    return {
        "assetKey": BLOCK_ATLAS,
        "displayObjects": [{"asset": asset}],
        "rotateToPath": targetname in ("drill", "soul_reaper") or None,
    }


def icon(classname, targetname):
    """None where the editor's catalogue can show the first of the entity's pictures."""
    return f"icon_{targetname}" if targetname and classname in ("BlockCharacter", "BlockCannon") else None


def named(assets):
    return [{"asset": asset, "name": name} for name, asset in assets.items()]


def own(stem, *parts):
    return {part: f"{stem}_{part}" for part in parts}


def figure(assets, **keys):
    """Each picture is moved by the animations' part of the same name."""
    return {"displayObjects": named(assets), "partGraphics": {name: name for name in assets}, **keys}


def person(name):
    drawn, heads = PEOPLE[name].parts(), [f"head_{mood}" for mood in PERSON_MOODS]
    return figure(
        own(name, *(part for joint in JOINTS for part in (heads if joint == "head" else [joint] * (joint in drawn))))
    )


def animal(name):
    legs = dict.fromkeys(("far_front", "far_back", "near_front", "near_back"), f"{name}_leg")
    return figure(
        legs | own(name, "tail", "body", "head_calm", "head_scared"),
        animations=named(own(name, "idle", *ANIMAL_FIDGET_SECONDS) | {"dying": f"{name}_on_fire"}),
    )


CLASS_LOOKS = {
    "Joint": {"layer": JOINT_LAYER},
    "BlockPerson": {
        "shieldDisplayObject": {"asset": "shield"},
        "animations": named(own("person", "idle", *PERSON_FIDGET_SECONDS) | {"dying": "person_on_fire"}),
    },
    "Trebuchet": {"displayObjects": named(own("trebuchet", "decorations", "weight", "arm", "chain", "body") | WHEELS)},
    "Cannon": {
        "displayObjects": named(
            own("cannon", "decorations", "arm")
            | {"barrel": "cannon_gun"}
            | own("cannon", "base", "cog", "barrel_wheel", "hand_wheel")
            | WHEELS
        )
    },
    "Ballista": {
        "displayObjects": named(
            own("ballista", "decorations", "base", "back", "stock", "rope", "arm", "wheel", "frame") | WHEELS
        ),
        "animations": named(own("ballista", "fire")),
        "partGraphics": {"back": "back", "base": "stock", "arm": "arm", "rope": "rope", "wheel": "wheel"},
    },
    "Catapult": figure(
        own("catapult", "decorations", "arm", "body") | WHEELS, animations=named(own("catapult", "reload", "fire"))
    ),
}

KIND_LOOKS = {
    "Joint": lambda name: {"displayObjects": [{"asset": f"joint_{name}"}]},
    "BlockPerson": person,
    "BlockCharacter": animal,
    "BlockTerrain": lambda name: {
        "displayObjects": named({key: f"{place.ground}_{name}" for key, place in PLACES.items()})
    },
    "BlockChest": lambda name: {"assetKey": BLOCK_ATLAS, "displayObjects": named({"chest": name})},
    "BlockPiston": lambda name: {"assetKey": BLOCK_ATLAS, "displayObjects": named({"base": name, "head": "piston_head"})},
    "BlockCannon": lambda name: {
        "assetKey": BLOCK_ATLAS,
        "displayObjects": named({"base": name, "barrel": "cannon_barrel"}),
    },
    "ProjectileExpanding": lambda name: {
        "assetKey": BLOCK_ATLAS,
        "startScale": EXPANDER_START_SCALE,
        "displayObjects": named({"projectile": f"projectile_{name}", "expander": "projectile_expander"}),
    },
}
