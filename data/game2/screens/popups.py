"""The questions, messages and victories that both editions show."""

from kit import *
from kit.people import CAST

from ._dialogs import MOSS, WINE, add_button, add_close, add_prose, frame, portrait
from ._victory import victory

with clip("OKPopup") as popup:
    popup.add(frame(480, 190))
    add_prose(popup, "label_txt", "", -215, -62, 430, 84)
    add_button(popup, "ok_btn", "OK", 0, 48)

with clip("YesNoPopup") as popup:
    popup.add(frame(500, 190))
    add_prose(popup, "label_txt", "", -228, -58, 456, 80)
    add_button(popup, "yes_btn", "Yes", -80, 48, icon="tick")
    add_button(popup, "no_btn", "No", 80, 48, colour=WINE, icon="close")

with clip("LoadingWheel") as wheel:
    spokes = [group(slab(-20, -2, 40, 4, nails=False), rotate=turn) for turn in (0, 45, 90, 135)]
    wheel.add(
        [
            spokes,
            circle(0, 0, 20, stroke=INK, stroke_width=7),
            circle(0, 0, 20, stroke=WOOD, stroke_width=4.4),
            ball(0, 0, 5, IRON),
        ]
    ).each(1, 24, lambda t: {"rotation": t * 90 * 23 / 24})

with clip("LoadingPopup") as popup:
    popup.add(frame(470, 160))
    add_prose(popup, "label_txt", "", -210, -52, 420, 52)
    popup.add("LoadingWheel", None, 0, 24)
    add_close(popup, 470, 160)

with clip("DonatePopup") as popup:
    popup.add([frame(500, 270, "Spare a Coin?"), group(portrait(CAST["jester"], MOSS, "bashful"), x=-155, y=10)])
    add_prose(
        popup,
        None,
        "Trebuchets do not oil themselves, and the jester has not been paid since spring.\n"
        "If you are enjoying the rubble, a small gift keeps the stones flying.",
        -72,
        -84,
        295,
        140,
        align="left",
    )
    add_button(popup, "donate_btn", "Donate", 75, 84, 150)
    add_close(popup, 500, 270)

with victory("VizorPopup", False, "Nobody is at home any more! Fewer shots would earn the gold.") as popup:
    add_button(popup, "replay_btn", "Replay", -75, 88, colour=WINE, icon="retry")
    add_button(popup, "ok_btn", "OK", 75, 88, icon="tick")

with victory("VizorGoldPopup", True, "Not a shot wasted. The heralds will be hoarse for a week!") as popup:
    add_button(popup, "ok_btn", "OK", 0, 88, icon="tick")
