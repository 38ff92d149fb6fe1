"""The prototypes of people and animals."""

from bake import text

from ._bundles import prototypes
from ._catalogue import ANIMALS, PEOPLE
from ._records import effect, kind_prototype, particles, prototype, sounds

WOMEN = ("princess", "queen")
MONSTERS = ("crabman", "mummy", "ent", "yeti", "iceman", "lizard", "orc", "rock", "skeleton")
FIDGET_SECONDS = {"fiddle1": 1.2, "fiddle2": 1.5, "fiddle3": 1.1, "fiddle4": 2.9}
DEATH = [effect("blood_splatter"), particles("characterDeath")]


def voice(name):
    if name.startswith(WOMEN):
        return {"deathSounds": sounds("DeathWoman"), "dyingSounds": sounds("DistressWoman")}
    return {"deathSounds": sounds("DeathMonster" if name.startswith(MONSTERS) else "DeathMan"),
            "dyingSounds": sounds("DistressMan")}


text("Assets_CharactersXML", prototypes(
    prototype("BlockCharacter", materialType="flesh", maxVizorFactor=2.0, playIdleStateTime=5.0,
              playIdleStateTimeVariance=5.0, deathEffectNames=DEATH, impactSounds=sounds("SoftImpact")),
    prototype("BlockPerson", bodyType="person", deathClassname="Block", deathTargetname="headstone", shieldSize=40.0,
              shieldClassname="Block", shieldTargetname="shield_orb", deathEffectNames=[*DEATH, effect("soul")],
              idleStates=[{"name": name, "playTime": seconds} for name, seconds in FIDGET_SECONDS.items()]),
    *(kind_prototype(animal, deathSounds=sounds(animal.name.title()), dyingSounds=sounds(animal.name.title()))
      for animal in ANIMALS),
    *(kind_prototype(person, **voice(person.name)) for person in PEOPLE)))
