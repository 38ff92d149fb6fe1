"""The twelve kinds of medal. A target is a kind's name ("king", "chicken", "bomb"), or one of the groups below."""

from ..prototypes._catalogue import KINDS

ANYONE = "BlockPerson"
ANY_ANIMAL = "BlockCharacter"


def _about(key):
    def medal(target, text):
        if target in (ANYONE, ANY_ANIMAL):
            return {"type": key, "prettyName": text, "classname": target}
        return {"type": key, "prettyName": text, "classname": KINDS[target].classname, "targetname": target}
    return medal


kill = _about("killX")
kill_all = _about("killAllX")
kill_first = _about("killXFirst")
kill_last = _about("killXLast")
spare = _about("leaveXIntact")
use_only = _about("useOnlyXProjectile")
never_use = _about("dontUseXProjectile")
burn = _about("setXOnFire")
electrify = _about("electrifyX")
swarm = _about("swarmXWithBees")


def shots(most, text=None):
    return {"type": "underXShots", "maxShots": most,
            "prettyName": text or ("Win with a single shot" if most == 1 else f"Win in {most} shots or fewer")}


def score(least, text=None):
    return {"type": "gotScoreX", "minScore": float(least), "prettyName": text or f"Score {least:,} points"}
