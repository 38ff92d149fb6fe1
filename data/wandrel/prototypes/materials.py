"""What blocks are made of.

Mass is area x density / 1000. For scale: a thrown stone weighs 4.2 and arrives at about 700 units a second, and
each unit of mass resting on a block presses on it with an impulse of 6.
"""

from bake import text

from ._bundles import Entity, prototypes


def material(name, density, elasticity=0.1, friction=1, rolling=5, breaks=None, impact=None, pieces=None, **flags):
    """`breaks` is the impulse that breaks it and the one that shatters it, or False. `impact` is the impulse that
    is heard. `pieces` is the area below which a piece vanishes and the one below which it is a short-lived shard."""
    keys = {"name": name, "material": {
        "density": float(density), "elasticity": float(elasticity), "staticFriction": float(friction),
        "dynamicFriction": float(friction), "rollingFriction": float(rolling)}}
    if breaks is False:
        keys["isBreakable"] = False
    elif breaks:
        keys |= zip(("minBreakImpulse", "maxBreakImpulse"), map(float, breaks))
    if pieces:
        keys |= zip(("minParticleSize", "maxShardSize"), map(float, pieces))
    return keys | {"minImpactImpulse": impact and float(impact)} | flags


BRITTLE = {"breaks": (300, 1300), "pieces": (300, 5000)}
SPARKS_SET_IT_OFF = {"isExplosive": True, "isConductive": True, "canDieByElectricity": True}

text("Assets_BlockMaterialsXML", prototypes(Entity("materials", materials=[
    material("ground", 1, breaks=False),
    material("glass", 0.75, friction=0.5, **BRITTLE),
    material("ice", 0.5, friction=0.1, rolling=0.1, **BRITTLE),
    material("flesh", 0.75, 0.2, breaks=(200,), isFlammable=True, isConductive=True, canDieByElectricity=True,
             isBeelicious=True, canDieByBees=True),
    material("cannon", 6, breaks=(150,), isFlammable=True, isConductive=True),
    material("wood", 0.5, 0.2, breaks=(350, 1300), impact=300, pieces=(300, 1250), isFlammable=True),
    material("hardened_wood", 0.5, 0.2, breaks=False, impact=300),
    material("stone", 1.6, breaks=(1700, 4000), impact=350, pieces=(300, 700)),
    material("iron", 3, friction=0.8, breaks=(5000, 10000), impact=500, pieces=(120, 700), isConductive=True,
             isFerrous=True),

    material("explosive", 0.8, breaks=(280, 1300), impact=120, isFlammable=True, **SPARKS_SET_IT_OFF),
    material("charged", 0.8, breaks=(280, 1300), impact=120, **SPARKS_SET_IT_OFF),
    material("chest", 1, breaks=(300, 1300), impact=120),
    material("crystal", 1, breaks=(160, 900), impact=60, pieces=(40, 5000)),
    material("machinery", 3, breaks=False, impact=500, isConductive=True, isFerrous=True),

    material("dense_stone", 6, 0.15, breaks=(3600, 6000), impact=250, pieces=(30, 700)),
    material("dense_iron", 11, breaks=False, impact=300, isConductive=True, isFerrous=True),
    material("bomb", 4, breaks=False, isExplosive=True),
    material("potion", 0.6, 0, breaks=False, isExplosive=True),
    material("unbreakable", 3, 0, breaks=False),
])))
