"""The records by which prototypes name effects and sounds, and the start of every prototype."""

from ._bundles import Entity
from ._looks import icon, look

# How many numbered variants each sound has. One that is not listed has none.
VARIANTS = {
    "WoodBreak": 4, "WoodBreakSmall": 4, "StoneImpact": 3, "StoneBreak": 4, "IronImpact": 3, "IronBreak": 2,
    "IceImpact": 3, "IceBreak": 3, "GlassImpact": 3, "GlassBreak": 3, "SoftImpact": 3, "Bomb": 3, "Firework": 2,
    "PotionBreak": 2, "DeathMan": 6, "DeathWoman": 6, "DistressMan": 2, "DistressWoman": 2, "DeathMonster": 2,
    "Cow": 2, "Pig": 2, "Chicken": 2, "Duck": 2, "Horse": 2,
}


def sounds(*names, **options):
    return [{"name": name, **({"minIndex": 1, "maxIndex": VARIANTS[name]} if name in VARIANTS else {}), **options}
            for name in names]


def effect(name, classname="Effect"):
    return {"classname": classname, "targetname": name}


def particles(name):
    return effect(name, "BlockParticleEffect")


def prototype(classname, targetname=None, /, **keys):
    return Entity(classname, targetname, renderer=look(classname, targetname), icon=icon(classname, targetname), **keys)


def kind_prototype(kind, /, **keys):
    pretty_name = kind.name.removesuffix("_rev").replace("_", " ").title().replace("0X", "0x")
    return prototype(kind.classname, kind.name,
                     **{"prettyName": pretty_name, "materialType": kind.material, "bodyType": kind.body_name, **keys})
