"""The court that every game knows."""

from ..colour import BLUE, GOLD, GREEN, PINK, PURPLE, RED, STEEL
from .person import Person

SNOWY = "#f4f1ea"
BLONDE = "#f0c858"

CAST = {
    "king": Person("royal", RED, GOLD, "crown", GOLD, "sceptre", hair="fringe", hair_colour=SNOWY, beard="full"),
    "queen": Person(
        "gown", PURPLE, GOLD, "crown", GOLD, "fan", cape=RED, hair="buns", hair_colour="#8a4a2a", lashes=True
    ),
    "prince": Person(
        "tunic", BLUE, GOLD, "tiara", GOLD, "sword", cape=RED, hair="bob", hair_colour=BLONDE, iris="#3f7fc0"
    ),
    "princess": Person(
        "gown", PINK, "#fff3d0", "cone", None, "flower", hair="long", hair_colour=BLONDE, lashes=True, iris="#3f7fc0"
    ),
    "knight": Person("armour", BLUE, RED, "great_helm", STEEL, "sword", "shield"),
    "soldier": Person("mail", RED, RED, "kettle", STEEL, "spear", hair="short", beard="moustache"),
    "archer": Person("tunic", GREEN, RED, "cap", None, "bow", hair="short", hair_colour="#b5612c", beard="goatee"),
    "peasant": Person("smock", "#8c9a58", "#dcc9a0", "straw", "#e3c169", "pitchfork", hair="short", beard="stubble"),
    "maid": Person(
        "gown",
        "#9a7550",
        SNOWY,
        "bandana",
        "#7fa8c9",
        hair="braids",
        hair_colour="#b5612c",
        lashes=True,
        mark="freckles",
    ),
    "wizard": Person(
        "robe", "#4455b0", "#ffd95e", "wizard", None, "staff", hair="fringe", hair_colour=SNOWY, beard="long"
    ),
    "jester": Person("tunic", RED, GREEN, "jester", None, "lute"),
    "bishop": Person("robe", SNOWY, GOLD, "mitre", None, "crook", hair="fringe", hair_colour="#b9b4ac"),
    "monk": Person("robe", "#7d5a3a", "#7d5a3a", "hood", None, "book"),
}
