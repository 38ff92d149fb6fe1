"""The credits: a page for Keepsmash Wandrel and one for the whole collection."""

from kit import *
from kit.people import CAST

from ._emblems import game_logo
from ._props import KING, LADY, actor

THANKS = [("Lettering", "Cardo, DejaVu Sans and Liberation Mono"), ("Instruments", "The FluidR3 sound font")]
PAGES = [[("Design, code, pictures and tunes", "The Keepsmash makers"), ("Starring", "The King, Lady Catapult and 160 dizeros"), *THANKS],
         [("Five games of siege, made by", "The Keepsmash makers"), ("Published by", "Tarvex"), *THANKS]]

with clip("CreditsGraphic") as credits:
    collection = [logo("Keepsmash", 0, 0, 54), ribbon(0, 38, 220, 32, words="Vintara Collection")]
    credits.states([group(mark, x=295, y=62, scale=0.85) for mark in (game_logo("KPS3"), collection)])
    for page, rows in enumerate(PAGES, 1):
        for index, (role, names) in enumerate(rows):
            credits.text(None, role, 95, 122 + 50 * index, 400, size=14, italic=True, align="center", color=DARK_WOOD, frames=page)
            credits.text(None, names, 95, 139 + 50 * index, 400, size=18, bold=True, align="center", frames=page)
    for page, (left, right) in enumerate(((KING, LADY), (CAST["jester"], CAST["knight"])), 1):
        credits.add(actor(left, "happy", 2.1, "right", right_arm=120), None, 64, 366, frames=page)
        credits.add(actor(right, "smug", 2.1), None, 526, 366, frames=page)
    credits.button("studioLogo", round_looks(22, lettering("QV", 0, 6, 19, "#fff8e0", rim=INK), PURPLE), 265, 350)
    horn = path("M-13 -2H2Q8 -3 12 -9V9Q8 3 2 2H-13Z", lit(GOLD, 90), ink=1.2) + path("M-8 2H2V12L-3 9L-8 12Z", RED, ink=1)
    credits.button("twitterLogo", round_looks(22, group(horn, rotate=-20), BLUE), 325, 350)
