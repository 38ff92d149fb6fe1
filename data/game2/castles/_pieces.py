"""The names by which castles call their pieces, and the room that each one's body takes."""

from dataclasses import dataclass

# A theme's letter in the codes of blocks, and in those of props.
THEMES = {"grass": "sg", "desert": "dd", "jungle": "jj", "snow": "nn", "moss": "mm", "coast": "tt", "city": "cc",
          "volcano": "vv"}
THEME_OF_TERRAIN = dict(zip(("tg", "td", "tj", "ts", "tm", "tt", "tc", "tv"), THEMES))

MATERIALS = {"wood": "bw", "stone": "bs", "iron": "bi", "ice": "bc"}
PEOPLE = ("king", "queen", "prince", "princess", "knight", "guard", "wizard", "jester", "peasant")


@dataclass(frozen=True)
class Prop:
    stem: str
    width: float
    # How far the body reaches from the piece's centre.
    below: float
    above: float
    # The letters of the themes that it comes in. The first stands in for the others.
    letters: str = ""


EVERY_THEME = "gdjnmtcv"
PROPS = {
    **{person: Prop(person, 22, 40, 30) for person in PEOPLE},
    "door": Prop("pd", 40, 50, 50, EVERY_THEME),
    "arch": Prop("pa", 100, 20, 20, EVERY_THEME),
    "spear": Prop("pe", 10, 50, 50, EVERY_THEME),
    "spike": Prop("pk", 10, 30, 30, EVERY_THEME),
    "merlon": Prop("pm", 10, 20, 20, "gdjncv"),
    "column": Prop("pc", 20, 50, 50, "sdmv"),
    "stairs_up": Prop("psl", 100, 47, 47, "gdjtv"),
    "stairs_down": Prop("psr", 100, 47, 47, "gdjtv"),
    "cone": Prop("ptw", 96, 35, 14, "gdmv"),
    "spire": Prop("pts", 44, 35, 14, "gdmv"),
    "thatch_left": Prop("prt", 60, 30, 30),
    "thatch_middle": Prop("prtt", 100, 30, 30),
    "thatch_right": Prop("prtr", 60, 30, 30),
    "tiles_left": Prop("pri", 60, 30, 30),
    "tiles_middle": Prop("prit", 100, 30, 30),
    "tiles_right": Prop("prir", 60, 30, 30),
    "chest": Prop("pc", 50, 21, 20),
    "coffer": Prop("pci", 30, 22, 22),
    "crate": Prop("pr", 20, 10, 10),
    "charge": Prop("prx", 20, 10, 10),
    "barrel": Prop("pb", 30, 20, 20),
    "powder": Prop("pbx", 30, 20, 20),
    "torch": Prop("po", 18, 35, 35),
    "brazier": Prop("pos", 18, 12, 12),
    "ladder": Prop("pl", 20, 40, 40),
    "gargoyle": Prop("pg", 26, 15, 16),
    "gargoyle_right": Prop("pgr", 26, 15, 16),
    "imp": Prop("pgd", 20, 15, 12),
    "imp_right": Prop("pgdr", 20, 15, 12),
    # Only the expansion has these.
    "flag": Prop("pfh", 12, 35, 35),
    "banner": Prop("pfv", 10, 34, 33),
    "window": Prop("pw", 20, 50, 50),
}

# How a plan of foundations draws a tile, and the end of its code.
TILES = {"#": "", "(": "tl", ")": "tr", "<": "bl", ">": "br"}


def split_theme(name, theme):
    """ "door:snow" asks for a theme other than the castle's."""
    name, _, own = name.partition(":")
    return name, own or theme


def block_code(material, theme):
    material, theme = split_theme(material, theme)
    if (material, theme) == ("stone", "coast"):
        theme = "desert"  # The coast builds in sandstone.
    return MATERIALS[material] + ("" if material == "ice" else THEMES[theme][0])


def prop_of(name, theme):
    """The code and the `Prop`."""
    name, theme = split_theme(name, theme)
    prop = PROPS[name]
    letter = THEMES[theme][1]
    return prop.stem + (letter if letter in prop.letters else prop.letters[:1]), prop


def foundation_code(tile, is_covered, theme):
    stem = "fs" if tile == "#" and is_covered else "fst"
    return stem + {"snow": "s", "volcano": "v"}.get(theme, "") + TILES[tile]
