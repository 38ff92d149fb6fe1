"""The market between two days of the undead mode, and the popup of a lost day."""

from kit import *

from game2.hud._furniture import fitted, socket
from game2.people._court import UNDEAD
from game2.screens._dialogs import CREAM, EBONY, FADED, MASON, MOSS, WINE, add_button, add_prose, frame, portrait

GOODS = {
    "rs": "Stone",
    "ri": "Iron Shell",
    "rwc": "Three Logs",
    "rsc": "Three Stones",
    "ric": "Three Iron Shells",
    "rsl": "The BFR",
}


def awning():
    return [
        solid(f"M{x} -228h48v34a24 15 0 0 1 -48 0Z", CREAM if i % 2 else WINE, angle=90)
        for i, x in enumerate(range(-360, 360, 48))
    ]


with clip("UndeadMarketPopup") as market:
    market.add(
        [
            frame(700, 440),
            awning(),
            group(portrait(MASON, "#7c5c3c", right_arm=70), x=-246, y=-66),
            panel(-318, 146, 170, 46, frame=4, wood=GOLD, colour=EBONY),
            medal(-292, 169, 13),
        ]
    )
    # Across the top of Dougal's portrait, below the awning: an achievement notice shows over the top of the screen, and
    # it can stay there all through the shopping.
    market.add(ribbon(0, 0, 128, 30, MOSS, "Dougal's Market"), "sign_mc", -250, -150)
    add_prose(
        market,
        None,
        "\"They'll be back tomorrow, and more of 'em. Ye'll be wantin' somethin' heavier.\"",
        -324,
        34,
        156,
        104,
        16,
        italic=True,
    )
    market.text("coins_txt", "0", -276, 152, 118, size=22, bold=True, align="right", color=light(GOLD), fit=True)
    for slot, (code, name) in enumerate(GOODS.items()):
        y = -140 + slot * 52
        market.add(
            [
                rect(-150, -23, 474, 46, "#e4d2a8", 8, stroke=FADED, stroke_width=1),
                group(socket(19)[0], x=-122),
                lettering(name, -92, 6, 19, align="left"),
            ],
            y=y,
        )
        market.clip(f"mc{slot}", -122, y).add(code, **fitted(code, 18))
        market.add(medal(0, 0, 10), f"coin{slot}", 112, y)
        market.text(f"txt{slot}", "", 126, y - 15, 90, size=19, bold=True)
        add_button(market, f"buy{slot}", "Buy", 272, y - 1, 86, height=32)
        market.text(f"pur{slot}", "Purchased", 112, y - 15, 120, size=19, bold=True, italic=True, color=MOSS)
    add_button(market, "nextDay_btn", "Next Day", 240, 175, 166, WINE, "right", 42)

with clip("GameOverPopup") as popup:
    popup.add(
        [
            frame(500, 270, "Overrun!"),
            group(portrait(UNDEAD["king"], "#34504c", "smug", left_arm=70, right_arm=-110), x=-155, y=10),
        ]
    )
    add_prose(
        popup,
        None,
        "The undead have reached the trebuchet, and are eating the ropes.\n"
        "Today's coins are lost, but all that you bought is still yours.",
        -72,
        -80,
        295,
        130,
        align="left",
    )
    add_button(popup, "replay_btn", "Replay", 2, 84, icon="retry")
    add_button(popup, "ok_btn", "OK", 148, 84, colour=WINE)
