"""How each entity is drawn: the "renderer" bundle of its prototype."""

ATLAS = "GameAtlas0Texture"


def look(classname, targetname=None):
    """None where a prototype adds nothing to the looks of its class."""
    if classname == "Joint":
        return {"displayObjects": [{"asset": f"joint_{targetname}"}]} if targetname else {"layer": 10}
    if not targetname:
        return None
    asset = f"projectile_{targetname}" if classname.startswith("Projectile") else targetname
    return {"assetKey": ATLAS, "displayObjects": [{"asset": asset}]}
