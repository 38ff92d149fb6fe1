"""Every kind of block, person and projectile, with its class, material and body.

`KINDS["stone_20x60"].body` is the outline (see _shapes.py) that its picture has to fill.
"""

from dataclasses import dataclass

from ._shapes import BODIES, LENGTHS


@dataclass(frozen=True)
class Kind:
    name: str
    material: str
    body_name: str
    classname: str = "Block"

    @property
    def body(self):
        return BODIES[self.body_name]


def _own_bodies(material, names, classname="Block"):
    return [Kind(name, material, name, classname) for name in names.split()]


def _numbered(stem, first, last):
    return [f"{stem}{number}" for number in range(first, last + 1)]


_WALL_MATERIALS = {10: "wood stone iron ice", 20: "wood stone iron ice glass", 40: "wood stone iron ice glass"}
_BUILDING_MATERIALS = ("wood", "stone", "iron")

STRUCTURE = [
    *(Kind(f"{material}_{width}x{height}", material, f"{width}x{height}")
      for height in LENGTHS for width, materials in _WALL_MATERIALS.items() for material in materials.split()),
    *(Kind(f"{material}_column_20x{height}", material, f"20x{height}")
      for height in LENGTHS for material in _BUILDING_MATERIALS),
    Kind("glass_60x60", "glass", "60x60"),
    *(Kind(f"{material}_arch{width}x60", material, f"arch{width}x60")
      for material in _BUILDING_MATERIALS for width in LENGTHS),
]

# What GameKernel::createTestLevel builds with. The editor does not offer them.
TEST_WALLS = [*(Kind(f"{material}_wall", material, "20x100") for material in _BUILDING_MATERIALS),
              Kind("stone_arch", "stone", "100x20")]

DECORATION = [
    Kind("treasure_chest", "chest", "treasure_chest", "BlockChest"),
    Kind("crate_20x20", "wood", "20x20"),
    Kind("crate_40x40", "wood", "40x40"),
    *_own_bodies("wood", "barrel_side barrel_top broom bucket table chair chair_rev doorway doorway_rev dresser bed "
                         "bed_rev wood_spike rooftop rooftop_small rooftop_wide oar boat sail wizard_table"),
    *_own_bodies("stone", "headstone gargoyle gargoyle_rev statue statue_rev stone_rampart"),
    *_own_bodies("iron", "iron_cage anchor cauldron"),
    Kind("lantern", "glass", "lantern"),
    *(Kind(f"{material}_{body}", material, body)
      for material in ("wood", "stone") for body in ("stairs", "stairs_tall", "stairs_rev", "stairs_tall_rev")),
    *(Kind(f"{material}_{body}", material, body) for material in ("wood", "iron") for body in ("wheel", "ladder")),
    Kind("fireplace_100x60", "stone", "100x60"),
    Kind("book_shelf_60x80", "wood", "60x80"),
    Kind("potion_shelf_60x80", "wood", "60x80"),
]

TERRAIN = [Kind(f"terrain_{width}x{height}", "ground", f"{width}x{height}", "BlockTerrain")
           for width in LENGTHS for height in LENGTHS]

SPECIAL = [
    Kind("explosive_crate_20x20", "explosive", "20x20"),
    Kind("explosive_crate_40x40", "explosive", "40x40"),
    Kind("firework_box", "explosive", "firework_box"),
    Kind("explosive_barrel", "explosive", "barrel_side"),
    Kind("explosive_barrel_top", "explosive", "barrel_top"),
    Kind("fire_barrel", "explosive", "barrel_side"),
    Kind("electric_barrel", "charged", "barrel_side"),
    Kind("portal_barrel", "explosive", "barrel_side"),
    Kind("naval_cannon", "cannon", "cannon_base", "BlockCannon"),
    Kind("shield_orb", "crystal", "shield_orb"),
    Kind("piston", "machinery", "piston", "BlockPiston"),
]

ANIMALS = _own_bodies("flesh", "cow pig chicken duck horse", "BlockCharacter")

PEOPLE = [Kind(name, "flesh", "person", "BlockPerson") for name in (
    "princess", *_numbered("princess", 2, 10), "king", "queen", "knight", "peasant", "prince", "soldier", "wizard",
    "crabman_king", *_numbered("crabman", 1, 6),
    "egyptian_king", *_numbered("egyptian", 1, 4), *_numbered("mummy", 1, 2),
    "elf_king", *_numbered("elf", 1, 5), "ent",
    "yeti_king", *_numbered("yeti", 1, 4), *_numbered("iceman", 1, 3),
    "lizard_king", *_numbered("lizard", 1, 6), *_numbered("orc", 1, 6),
    "rock_king", *_numbered("rockman", 1, 6),
    "skeleton_king", *_numbered("skeleton", 1, 6),
    "viking_king", *_numbered("viking", 1, 6),
    "pirate_king", *_numbered("pirate", 1, 7), *_numbered("wizard", 2, 8))]

PROJECTILES = [
    Kind("stone", "dense_stone", "projectile15", "Projectile"),
    Kind("iron", "dense_iron", "projectile15", "Projectile"),
    Kind("grapeshot", "dense_iron", "projectile10", "ProjectileGrapeshot"),
    Kind("chainshot", "dense_iron", "chainshot", "Projectile"),
    Kind("bomb", "bomb", "projectile15", "Projectile"),
    Kind("inv_bomb", "bomb", "projectile15", "Projectile"),
    Kind("drill", "unbreakable", "projectile15", "Projectile"),
    Kind("soul_reaper", "unbreakable", "projectile20", "Projectile"),
    Kind("fire_potion", "potion", "projectile15", "Projectile"),
    Kind("electric_potion", "potion", "projectile15", "Projectile"),
    Kind("bee_potion", "potion", "projectile15", "Projectile"),
    Kind("expando_potion", "unbreakable", "projectile15", "ProjectileExpanding"),
]

# What the wall cannon fires unless a castle loads it with something else.
STRAY_SHOTS = [Kind("cannonball", "dense_iron", "projectile10", "Projectile")]

BLOCKS = STRUCTURE + DECORATION + TERRAIN + SPECIAL + TEST_WALLS
KINDS = {kind.name: kind for kind in BLOCKS + ANIMALS + PEOPLE + PROJECTILES + STRAY_SHOTS}
