"""The frame of the rank icon, and a portrait for each rank."""

from kit import *
from kit.people import CAST, Person

WIDTH, HEIGHT = 74, 65
BLONDE, GINGER, RAVEN, GREY = "#f0c858", "#d2652c", "#352c38", "#b9b4ac"
HIDE = "#8a6340"

# Each stands before a colour of his estate: the land, the army or the court.
LAND, ARMY, COURT = "#9cc77a", "#86b4d6", "#c9a0d8"
RANKS = {
    "Peasant": (Person("smock", "#a08a64", "#dcc9a0", hair="short", beard="stubble", tool="bone"), LAND),
    "Farmer": (CAST["peasant"], LAND),
    "Fletcher": (Person("tunic", HIDE, GREEN, "bandana", GREEN, "dagger", hair="bob", hair_colour=BLONDE), LAND),
    "Viking6": (Person("smock", IRON, HIDE, tool="hammer", hair="fringe", hair_colour=GINGER, beard="full", scowl=10), LAND),
    "Watchman": (Person("tunic", "#34497e", GOLD, "hood", None, "torch", beard="moustache"), ARMY),
    "Soldier": (CAST["soldier"].but(tool="sword"), ARMY),
    "Jouster": (Person("armour", GREEN, GOLD, "spiked", STEEL, "banner", hair="bob", hair_colour=BLONDE), ARMY),
    "Archer": (CAST["archer"], ARMY),
    "Crossbowman": (Person("mail", BLUE, GOLD, "nasal", STEEL, "bow", "buckler", beard="goatee", hair_colour=RAVEN), ARMY),
    "General": (Person("armour", RED, GOLD, "winged", STEEL, "spyglass", cape=RED, beard="moustache", hair_colour=GREY), ARMY),
    "Knight": (CAST["knight"], ARMY),
    "Royalknight": (Person("armour", PURPLE, PURPLE, "great_helm", GOLD, "halberd", "shield", cape=PURPLE), COURT),
    "Royalservant": (Person("tunic", "#2fa3a0", GOLD, tool="tankard", hair="bob", hair_colour=RAVEN), COURT),
    "Nobleman": (Person("royal", BLUE, GOLD, "beret", PURPLE, "flower", hair="curls", beard="goatee", cape=RED), COURT),
    "King": (CAST["king"], "#f2d27a"),
    "Minstrel": (CAST["jester"].but(hat="cap", cloth=PURPLE, trim=GOLD, hair="long", hair_colour=BLONDE), "#f2d27a"),
    "Gravedigger": (Person("smock", RAVEN, HIDE, "hood", None, "bone", beard="stubble", scowl=10), LAND),
    "Friar": (Person("smock", HIDE, ROPE, tool="tankard", hair="fringe", hair_colour=GREY), LAND),
    "Jester": (CAST["jester"], COURT),
    "Bishop": (CAST["bishop"], COURT),
    "Baron": (Person("royal", GREEN, GOLD, "beret", RED, "sword", beard="moustache", hair_colour=GINGER), COURT),
    "Lord": (Person("royal", PURPLE, GOLD, tool="spyglass", hair="curls", hair_colour=GREY, cape=BLUE), COURT),
    "Alchemist": (CAST["wizard"].but(cloth=GREEN, hat_colour=GREEN, tool="torch", hair_colour=GINGER), COURT),
    "Emperor": (CAST["king"].but(cloth=PURPLE, cape=PURPLE, hair_colour=RAVEN), "#f2d27a"),
}

for name, (person, colour) in RANKS.items():
    backdrop = rect(0, 0, WIDTH, HEIGHT, radial(light(colour, 0.65), colour, centre=(0.5, 0.45), radius=0.7))
    figure = group(person.figure("calm", left_arm=45, right_arm=15), x=WIDTH / 2 - 2, y=84, scale=1.42, flip=True)
    picture(f"Thumb{name}", clipped(rect(0, 0, WIDTH, HEIGHT, INK, 3), backdrop, figure) + rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, r=3, ink=1),
            (WIDTH, HEIGHT))

with clip("RankIconGraphic") as c:
    c.add([panel(1, 1, 88, 79, 7, cast_shadow=False), corner_brackets(1, 1, 88, 79, 7)], box=(90, 81))
    c.clip("icon_mc", 45, 40.5)
