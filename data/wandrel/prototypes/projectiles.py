"""The prototypes of what is thrown."""

from bake import text

from ._bundles import prototypes
from ._catalogue import PROJECTILES, STRAY_SHOTS
from ._records import effect, kind_prototype, particles, prototype, sounds

SOLID_SHOT = {"trailEffectName": particles("dustTrail"), "impactSounds": sounds("StoneImpact")}


def bursts(radius, force, picture, *noises):
    return {"explodeOnContact": True, "explosionRadius": float(radius), "explosionForce": float(force),
            "explodeEffectNames": [effect(picture)], "explodeSounds": sounds(*noises)}


def potion(modifier, radius, picture, noise):
    """A blast without force breaks nothing: it only hands the potion's condition to what is near."""
    return {**bursts(radius, 0, picture, "PotionBreak", noise), modifier: {"enabled": True, "isInfinite": True}}


KEYS = {
    "stone": {**SOLID_SHOT, "breakEffectNames": [particles("stoneBreak")], "breakSounds": sounds("StoneBreak")},
    "iron": {**SOLID_SHOT, "prettyName": "Iron Sphere"},
    "grapeshot": {**SOLID_SHOT, "spreadRadius": 30.0, "totalShots": 4},
    "chainshot": {**SOLID_SHOT, "prettyName": "Chain-shot", "impactSounds": sounds("IronImpact")},
    "cannonball": SOLID_SHOT,
    "bomb": {**bursts(90, 550, "bomb_explosion", "Bomb"), "trailEffectName": particles("smoke"),
             "lifetimeSounds": sounds("Fuse")},
    "inv_bomb": {**bursts(115, -600, "portal_explosion", "Implosion"), "prettyName": "Portal Bomb",
                 "trailEffectName": particles("portalTrail"), "lifetimeSounds": sounds("Portal")},
    "drill": {"isSensor": True, "breakBlocksOnContact": True, "sensorContactSpeedScale": 0.97,
              "explodeEffectNames": [effect("dust_explosion")], "trailEffectName": particles("dustTrail"),
              "lifetimeSounds": sounds("Drill"), "deathSounds": sounds("IronImpact")},
    "soul_reaper": {"isSensor": True, "killPeopleOnContact": True, "killBlockSounds": sounds("SoulReaper"),
                    "explodeEffectNames": [effect("smoke_puff")], "trailEffectName": particles("soulTrail")},
    "fire_potion": potion("fireModifier", 70, "fire_barrel_explosion", "FireBurst"),
    "electric_potion": potion("electricModifier", 70, "electric_explosion", "ElectricBurst"),
    "bee_potion": potion("beeModifier", 150, "bee_explosion", "BeeBurst"),
    "expando_potion": {"expandRate": 1500, "maxExpandRadius": 110.0, "weldOnCollision": True,
                       "explodeEffectNames": [effect("expando_potion_pop")], "explodeSounds": sounds("Expand"),
                       "deathSounds": sounds("ExpandPop")},
}

text("Assets_ProjectilesXML", prototypes(
    prototype("Projectile", isSavable=False, collisionDelay=0.5, explosionDelayMin=0.0, explosionDelayMax=0.0),
    *(kind_prototype(kind, **KEYS[kind.name]) for kind in PROJECTILES + STRAY_SHOTS)))
