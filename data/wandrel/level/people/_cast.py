"""What each of the people of the castles looks like."""

from kit import BLUE, BRONZE, GOLD, GREEN, IRON, ORANGE, PINK, PURPLE, RED, SILVER, STEEL
from kit.people import CAST, Person

WHITE = "#f4f1ea"
BLONDE, GINGER, BROWN, RAVEN, GREY = "#f0c858", "#d2652c", "#6b4226", "#352c38", "#b9b4ac"
TAN, UMBER = "#d9a06c", "#a06a44"
TEAL, NAVY, CHARCOAL, HIDE = "#2fa3a0", "#34497e", "#45404c", "#8a6340"


def tribe(stem, base, members, king=None, king_name=None, first=1):
    """Names the members by number. Each is the changes that it makes to the base."""
    people = {f"{stem}{number}": base.but(**changes) for number, changes in enumerate(members, first)}
    return people | ({king_name or f"{stem}_king": base.but(**king)} if king else {})


def crowned(**changes):
    return {"hat": "crown", "hat_colour": GOLD, "outfit": "royal", "trim": GOLD, "tool": "sceptre", **changes}


PEOPLE = {
    **{name: CAST[name] for name in ("princess", "king", "queen", "knight", "peasant", "prince", "soldier", "wizard")},
    **tribe(
        "princess",
        CAST["princess"],
        first=2,
        members=[
            dict(cloth="#6db4e8", hat="tiara", hat_colour=SILVER, hair="topknot", tool="mirror"),
            dict(
                cloth=GREEN,
                trim=GOLD,
                hat="wreath",
                hat_colour=PINK,
                hair="curls",
                hair_colour=GINGER,
                mark="freckles",
                iris=GREEN,
            ),
            dict(
                cloth="#f2c94c",
                hat="tiara",
                hat_colour=GOLD,
                hair="ponytail",
                hair_colour=BROWN,
                tool="book",
                iris=BROWN,
            ),
            dict(cloth=PURPLE, trim=PINK, hair="braids", hair_colour=RAVEN, tool="fan", iris=BROWN),
            dict(
                cloth=TEAL,
                trim=GOLD,
                hat="circlet",
                hat_colour=GOLD,
                skin=TAN,
                hair="ponytail",
                hair_colour=RAVEN,
                mark="earring",
                tool=None,
                iris=BROWN,
            ),
            dict(
                cloth=RED,
                trim=GOLD,
                hat="tiara",
                hat_colour=GOLD,
                hair="buns",
                hair_colour=RAVEN,
                tool="fan",
                iris=BROWN,
            ),
            dict(
                cloth=WHITE,
                trim="#8fd0f0",
                hat="crystals",
                hat_colour="#bfe9fa",
                hair="braids",
                hair_colour="#f3ecd2",
                tool="wand",
            ),
            dict(cloth=ORANGE, hat="tiara", hat_colour=GOLD, skin=UMBER, hair="curls", hair_colour=RAVEN, iris=BROWN),
            dict(cloth=CHARCOAL, trim=PURPLE, hair_colour="#b9a4d8", tool="mirror", skin="#f4dccb", iris=PURPLE),
        ],
    ),
    **tribe(
        "crabman",
        Person("carapace", None, TEAL, folk="crab", skin="#e2603e"),
        king=dict(hat="crown", hat_colour=GOLD, tool="trident", cape=TEAL, skin="#d2402e", cloth=GOLD),
        members=[
            dict(),
            dict(skin="#ee9440", tool="spear", cloth=TEAL),
            dict(skin="#5a93c8", hat="shell", hat_colour="#f6dcc4", trim=PINK),
            dict(skin="#b267a8", tool="fish", hat="bandana", hat_colour=NAVY),
            dict(hat="shell", hat_colour="#9fd8c8", tool="trident", offhand="buckler"),
            dict(skin="#7fa65a", tool="club", mark="scar", scowl=16, cloth=HIDE),
        ],
    ),
    **tribe(
        "egyptian",
        Person("kilt", WHITE, TEAL, skin=TAN, hair_colour=RAVEN, mark="kohl", boots=TAN),
        king=dict(hat="nemes", hat_colour=GOLD, trim=NAVY, beard="plaited", tool="crook", cape=NAVY),
        members=[
            dict(hat="nemes", hat_colour=WHITE, trim=RED, tool="spear"),
            dict(hat="jackal", hat_colour=CHARCOAL, trim=GOLD, tool="khopesh"),
            dict(outfit="gown", hair="bob", hat="circlet", hat_colour=GOLD, lashes=True, tool="fan"),
            dict(tool="ankh", cape=ORANGE, trim=NAVY, mark="earring"),
        ],
    ),
    **tribe(
        "mummy",
        Person("wraps", folk="mummy", skin="#e6dbbb", trim=TEAL, eye_white="#f9ee8c"),
        members=[dict(), dict(skin="#c4bd98", hat="nemes", hat_colour=BRONZE, tool="ankh", eye_white="#b6f29a")],
    ),
    **tribe(
        "elf",
        Person("tunic", GREEN, "#d8e08a", folk="elf", skin="#fad9b4", hair="long", hair_colour=BLONDE, iris=GREEN),
        king=dict(
            outfit="robe",
            cloth="#2f7d5c",
            trim=GOLD,
            hat="antlers",
            hat_colour=GOLD,
            hair_colour=WHITE,
            tool="staff",
            cape=GOLD,
        ),
        members=[
            dict(hat="cap", tool="bow", hair="short", trim=RED),
            dict(outfit="gown", cloth="#8fcf8a", hat="wreath", hat_colour=PINK, lashes=True, tool="flower"),
            dict(outfit="armour", hat="winged", hat_colour=GOLD, tool="spear", offhand="shield", trim=GREEN),
            dict(cloth=HIDE, hair="ponytail", hair_colour=GINGER, tool="dagger", cape=GREEN),
            dict(cloth=TEAL, hat="circlet", hat_colour=SILVER, hair_colour=RAVEN, tool="lute"),
        ],
    ),
    "ent": Person("bark", folk="ent", skin="#96683e", hair_colour="#5b9a4c", eye_white="#f7eeb0"),
    **tribe(
        "yeti",
        Person("pelt", None, folk="yeti", skin="#8db4d8", hair_colour="#f2f6fa"),
        king=dict(hat="crown", hat_colour=GOLD, cape=NAVY, tool="icicle", cloth=GOLD),
        members=[
            dict(),
            dict(tool="club", hair_colour="#cfd6e0", cloth=HIDE, scowl=14),
            dict(tool="fish", hair_colour="#b89a78", skin="#e0b894"),
            dict(hat="horned", hat_colour=IRON, tool="bone", cloth=RED),
        ],
    ),
    **tribe(
        "iceman",
        Person("slabs", trim=WHITE, folk="ice", skin="#9fd9f2", iris=NAVY),
        members=[
            dict(),
            dict(skin="#78b9e8", tool="icicle", offhand="shield", trim="#d6f1fb", scowl=14),
            dict(skin="#c4c4f4", tool="staff", cape=NAVY),
        ],
    ),
    **tribe(
        "lizard",
        Person("carapace", None, ORANGE, folk="lizard", skin="#6cae48", hair_colour=ORANGE, eye_white="#fbe97a"),
        king=dict(hat="crown", hat_colour=GOLD, cape=PURPLE, tool="sceptre", cloth=GOLD, skin="#3f9a5c"),
        members=[
            dict(tool="spear"),
            dict(skin="#3fa79a", hair_colour=RED, tool="club", cloth=HIDE),
            dict(skin="#a9b040", hat="feathers", hat_colour=RED, trim=TEAL, tool="staff"),
            dict(skin="#d0743c", hair_colour=GOLD, tool="bow"),
            dict(hat="nasal", hat_colour=BRONZE, tool="cutlass", offhand="buckler", cloth=RED),
            dict(skin="#7f78c0", hair_colour=PINK, tool="dagger", scowl=16),
        ],
    ),
    **tribe(
        "orc",
        Person(
            "harness",
            HIDE,
            RED,
            folk="orc",
            skin="#86a84e",
            hair_colour=RAVEN,
            scowl=16,
            iris="#b03a22",
            eye_white="#fbf0b8",
        ),
        king=dict(
            outfit="furs",
            cloth=RED,
            trim=GREY,
            hat="crown",
            hat_colour=GOLD,
            tool="mace",
            cape=CHARCOAL,
            skin="#6a9448",
        ),
        members=[
            dict(tool="club"),
            dict(hair="mohawk", hair_colour=RED, tool="axe", mark="earring"),
            dict(outfit="mail", hat="spiked", hat_colour=IRON, tool="cutlass", offhand="buckler"),
            dict(hat="horned", hat_colour=HIDE, tool="spear", skin="#9aa060"),
            dict(outfit="furs", hat="feathers", hat_colour=CHARCOAL, tool="bone", mark="warpaint"),
            dict(hair="topknot", mark="patch", tool="hammer", skin="#6f9a78"),
        ],
    ),
    **tribe(
        "rockman",
        Person("slabs", trim="#55505a", folk="rock", skin="#a09c98", eye_white="#fbe9a8", scowl=10),
        king_name="rock_king",
        king=dict(hat="crown", hat_colour=GOLD, trim=GOLD, tool="hammer", cape=RED, skin="#85838e"),
        members=[
            dict(),
            dict(hat="moss", hat_colour="#6fa348", skin="#949a88"),
            dict(hat="crystals", hat_colour="#b47ae0", trim="#b47ae0", skin="#7c7890"),
            dict(skin="#c79a68", tool="pick", hat="kettle", hat_colour=BRONZE),
            dict(skin="#5e5258", trim="#ff8a30", hat="embers", eye_white="#ffb84a"),
            dict(skin="#b9745a", tool="club", hat="crystals", hat_colour="#62d0b0"),
        ],
    ),
    **tribe(
        "skeleton",
        Person("bones", CHARCOAL, PURPLE, folk="skeleton", skin="#f1ead4", iris="#8ef0e0"),
        king=crowned(cloth="#4a3468", iris="#ff6a4a"),
        members=[
            dict(tool="bone"),
            dict(hat="kettle", hat_colour="#8d7f70", tool="sword", offhand="buckler", cloth=RED),
            dict(hat="cap", hat_colour=HIDE, tool="bow", cloth=HIDE),
            dict(outfit="robe", hat="hood", trim=GREY, tool="scythe"),
            dict(outfit="mail", hat="horned", hat_colour=IRON, trim=IRON, tool="axe", iris="#ff6a4a"),
            dict(hat="jester", hat_colour=PURPLE, trim=GREEN, cloth=PURPLE, tool="torch"),
        ],
    ),
    **tribe(
        "viking",
        Person("furs", "#7c5a3c", "#d8cbb0", "horned", STEEL, hair_colour=GINGER, beard="full", iris=BLUE),
        king=dict(
            cloth=NAVY,
            hat="winged",
            hat_colour=GOLD,
            beard="forked",
            hair_colour=WHITE,
            cape=RED,
            tool="hammer",
            mark="patch",
        ),
        members=[
            dict(tool="axe"),
            dict(
                outfit="mail",
                hat="nasal",
                trim=RED,
                beard="forked",
                hair_colour=BLONDE,
                tool="sword",
                offhand="buckler",
            ),
            dict(outfit="gown", cloth=BLUE, beard=None, hair="braids", hair_colour=BLONDE, lashes=True, tool="spear"),
            dict(cloth=GREEN, tool="tankard", beard="long", hair_colour=BROWN),
            dict(outfit="harness", hat=None, hair="mohawk", mark="warpaint", scowl=18, tool="axe", offhand="axe"),
            dict(cloth=RED, hat_colour=BRONZE, beard="moustache", hair="bob", hair_colour=RAVEN, tool="torch"),
        ],
    ),
    **tribe(
        "pirate",
        Person("stripes", RED, HIDE, "bandana", skin="#eab488", hair_colour=RAVEN, beard="stubble", boots=CHARCOAL),
        king=dict(
            outfit="coat",
            trim=GOLD,
            hat="tricorn",
            hat_colour=CHARCOAL,
            beard="forked",
            mark="patch",
            tool="cutlass",
            offhand="hook",
        ),
        members=[
            dict(tool="cutlass", mark="earring"),
            dict(cloth=BLUE, mark="patch", tool="dagger"),
            dict(outfit="coat", cloth=NAVY, trim=SILVER, hat="tricorn", beard="goatee", tool="spyglass"),
            dict(
                outfit="coat",
                cloth=PURPLE,
                trim=GOLD,
                hat_colour=RED,
                beard=None,
                hair="long",
                hair_colour=GINGER,
                lashes=True,
                tool="cutlass",
            ),
            dict(outfit="harness", hat=None, skin=UMBER, beard="moustache", mark="earring", tool="torch"),
            dict(cloth=GREEN, beard="full", hair_colour=GREY, tool="tankard"),
            dict(
                outfit="smock",
                cloth=TEAL,
                trim=WHITE,
                hat="turban",
                hat_colour=WHITE,
                skin=TAN,
                beard="goatee",
                tool="fish",
            ),
        ],
    ),
    **tribe(
        "wizard",
        CAST["wizard"],
        first=2,
        members=[
            dict(cloth=RED, trim=ORANGE, hair_colour=GINGER, beard="forked", tool="torch"),
            dict(cloth=GREEN, trim="#d8e08a", hat="antlers", hair_colour=BROWN, beard="full"),
            dict(cloth=PURPLE, trim=PINK, beard=None, hair="long", hair_colour=RAVEN, lashes=True, tool="wand"),
            dict(cloth=WHITE, trim="#7fd0f0", mark="spectacles", tool="book"),
            dict(cloth=CHARCOAL, trim="#8ef06a", hat="hood", hair=None, beard="goatee", hair_colour=RAVEN, scowl=18),
            dict(
                cloth=TEAL, hat="turban", hat_colour=GOLD, trim=RED, skin=UMBER, hair=None, beard="full", tool="flask"
            ),
            dict(cloth=ORANGE, trim=BLUE, beard=None, hair="short", hair_colour=BLONDE, mark="freckles", tool="wand"),
        ],
    ),
}
