"""The prototypes of everything that castles are built from."""

from bake import text

from ._bundles import point, prototypes
from ._catalogue import BLOCKS
from ._records import effect, kind_prototype, particles, prototype, sounds


def between(key, shortest, longest):
    return {f"{key}Min": shortest, f"{key}Max": longest}


def breaking(debris, crash, knock):
    return {"breakEffectNames": [particles(debris)], "breakSounds": sounds(crash), "impactSounds": sounds(knock)}


def blast(radius, force, sound, *effects):
    return {"explosionRadius": float(radius), "explosionForce": float(force), "explodeSounds": sounds(sound),
            "explodeEffectNames": list(effects)}


EVERY_BLOCK = prototype(
    "Block", materialsPrototype="materials", bodiesPrototype="bodies", livingDelayRate=1000, capVelocity=True,
    maxVelocity=1100.0, **between("explosionDelay", 500.0, 1000.0),
    shardModifier=between("lastRate", 750, 1500),
    fireModifier={**between("spreadRate", 400, 700), **between("lastRate", 2000, 5000),
                  "effectNames": [particles("smoke"), effect("fire", "BlockEffect")], "sounds": sounds("Fire1")},
    electricModifier={**between("spreadRate", 100, 200), **between("lastRate", 2000, 3000),
                      **between("rechargeRate", 3000, 4000),
                      "effectNames": [effect("electricity", "BlockEffect")], "sounds": sounds("Electric1")},
    beeModifier={**between("lastRate", 3000, 5000), "effectNames": [particles("beeTrail")],
                 "sounds": sounds("Beehive1")})

BY_MATERIAL = {
    "wood": breaking("woodBreak", "WoodBreak", "WoodBreakSmall"),
    "stone": breaking("stoneBreak", "StoneBreak", "StoneImpact"),
    "iron": breaking("ironBreak", "IronBreak", "IronImpact"),
    "ice": breaking("iceBreak", "IceBreak", "IceImpact"),
    "glass": breaking("glassBreak", "GlassBreak", "GlassImpact"),
    "crystal": breaking("glassBreak", "ShieldBreak", "GlassImpact"),
    "ground": {"isStatic": True},
    **{name: {"impactSounds": sounds("WoodBreakSmall")} for name in ("explosive", "charged", "chest")},
    **{name: {"impactSounds": sounds("IronImpact")} for name in ("cannon", "machinery")},
}

# On, but unseen and timeless: a blast passes the condition on although the barrel itself never shows it.
DORMANT = {"enabled": True, "playEffects": False, "playSounds": False, "isInfinite": True, "allowSpread": False}
POWDER_BARREL = blast(110, 450, "Bomb", effect("barrel_explosion"), particles("woodBreak"))

BY_NAME = {
    "treasure_chest": {"deathSounds": sounds("ChestOpen")},
    "explosive_crate_20x20": blast(65, 500, "Bomb", effect("barrel_explosion")),
    "explosive_crate_40x40": blast(120, 450, "Bomb", effect("barrel_explosion"), particles("woodBreak")),
    "explosive_barrel": POWDER_BARREL,
    "explosive_barrel_top": POWDER_BARREL,
    "firework_box": blast(90, 600, "Firework", effect("smoke_puff"), particles("fireworks")),
    "fire_barrel": {**blast(120, 0, "FireBurst", effect("fire_barrel_explosion")), "fireModifier": DORMANT},
    "electric_barrel": {**blast(120, 0, "ElectricBurst", effect("electric_explosion")), "electricModifier": DORMANT},
    "portal_barrel": blast(130, -500, "Implosion", effect("portal_explosion")),
    "naval_cannon": {"launchClassname": "Projectile", "launchTargetname": "cannonball", "barrelType": "cannon_barrel",
                     "barrelOffset": point(0, -14), "barrelLength": 58.0, "fireEffectNames": [effect("cannon_fire")]},
    "shield_orb": {"lifetimeSounds": sounds("ShieldHum", volume=0.4, fadeTime=1.0)},
    "piston": {"headSize": point(40, 10), "shaftSize": point(10, 30), "headYOffset": 25.0, "expandRate": 0.4,
               "retractRate": 0.8},
}

text("Assets_BlocksXML", prototypes(EVERY_BLOCK, *(
    kind_prototype(kind, **BY_MATERIAL[kind.material] | BY_NAME.get(kind.name, {})) for kind in BLOCKS)))

text("Assets_JointsXML", prototypes(
    prototype("Joint", priority=1),
    prototype("Joint", "pivot", type=1),
    prototype("Joint", "weld", type=2),
    prototype("Joint", "motor", type=3, minSpeed=0.5, maxSpeed=10.0)))
