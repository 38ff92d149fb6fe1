"""The prototypes of people and animals."""

from bake import text

from ._bundles import prototypes
from ._catalogue import ANIMALS, PEOPLE
from ._looks import ANIMAL_FIDGET_SECONDS, PERSON_FIDGET_SECONDS
from ._records import effect, kind_prototype, particles, prototype, sounds

WOMEN = ("princess", "queen")
MONSTERS = ("crabman", "mummy", "ent", "yeti", "iceman", "lizard", "orc", "rock", "skeleton")
DEATH = [effect("blood_splatter"), particles("characterDeath")]


def fidgets(seconds):
    return [{"name": name, "playTime": time} for name, time in seconds.items()]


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
              idleStates=fidgets(PERSON_FIDGET_SECONDS)),
    *(kind_prototype(animal, deathSounds=sounds(animal.name.title()), dyingSounds=sounds(animal.name.title()),
                     idleStates=fidgets(ANIMAL_FIDGET_SECONDS))
      for animal in ANIMALS),
    *(kind_prototype(person, **voice(person.name)) for person in PEOPLE)))
