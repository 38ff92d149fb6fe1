"""The clips of a battle. The editions differ in a prefix to the names and in a few parts."""

from kit import *

from ._ink import *
from ._things import ARM, BASE_BACK, BASE_FRONT, COUNTERWEIGHT, SHOT, SHOT_NAMES, burst, shot

BURST_PICTURES = 9


def engine(prefix, kinds, frames_per_picture):
    for name, markup in {"ArmMC": ARM, "CounterWeightMC": COUNTERWEIGHT, "TrebuchetBaseBackMC": BASE_BACK, "TrebuchetBaseFrontMC": BASE_FRONT}.items():
        picture(prefix + name, markup)
    clip(prefix + "StoneMC").states([shot(index) for index in range(kinds)])
    clip(prefix + "ExplosionMC").flipbook([burst(i / (BURST_PICTURES - 1)) for i in range(BURST_PICTURES)], hold=frames_per_picture).stop()


def drawer(parent, qualities):
    """The drop-down menu, of which only the handle shows at y -120. `qualities` is in the order of the frames."""
    with parent.clip("menu_mc", 500, -120) as menu:
        menu.button("menuOpen_mc", tag_looks(84, 24, "Menu"), 0, 131)
        menu.add(card(-82, -12, 164, 129, rule=False))
        menu.button("mainMenu_mc", tag_looks(144, 29, "Main Menu"), 0, 23)
        for name, y, captions in (("quality_mc", 58, {quality: f"Quality: {quality.title()}" for quality in qualities}),
                                  ("sound_mc", 93, {"on": "Sound: On", "off": "Sound: Off"})):
            with menu.clip(name, 0, y) as entry:
                entry.button(None, tag_looks(144, 29))
                entry.states({label: lettering(words, 0, 5, 16, INK, fit=116) for label, words in captions.items()}, mouse=False)


def _ammunition_looks(index):
    radius, _, bundled = SHOT[index]
    whole = radius + 10 * bundled
    icon = group(shot(index), scale=min(1, (9 + whole * 0.3) / whole), y=1)
    return tuple([card(-20, -20 + sink, 40, 40, False, mix(PAPER, OCHRE, strength)), group(icon, y=sink)] for strength, sink in ((0, 0), (0.5, -1), (0.8, 1.5)))


def publisher_looks():
    return tuple([rect(-44, -10, 88, 18, INK, fill_opacity=0.01), lettering("Tarvex", 0, 5 + sink, 15, colour, rim=INK, italic=True)]
                 for colour, sink in ((PAPER, 0), (OCHRE, 0), (OCHRE, 1)))


def hud(prefix, kinds, qualities):
    """Returns the clip, for the edition to add its own parts. Nothing of it may lie over the open field."""
    ui = clip(prefix + "GameUIMC")
    with ui.clip("shotsLeft_mc", 10, 468) as counter:
        counter.add(card(0, 0, 118, 60))
        counter.text("label_txt", "SHOTS TAKEN", 4, 6, 110, size=13, bold=True, align="center", color=MADDER)
        counter.text("shotsLeft_txt", "0", 4, 19, 110, 38, size=28, bold=True, align="center")
    ui.add([card(622, 468, 128, 60), crown(686, 484, 20)])
    ui.text("score_txt", "", 624, 494, 124, size=15 if prefix else 20, bold=True, align="center")
    for index in range(kinds):
        ui.button(f"a{index}", _ammunition_looks(index), 160 + index * 43 + (10 - kinds) * 21, 506)
    ui.button("reset_btn", seal_looks(19, symbol("retry", 19)), 595, 505)
    ui.button("vzLogo_mc", publisher_looks(), 700, 539)
    with ui.clip("timeLeft_mc", 380, 110) as countdown:
        countdown.add(seal_looks(44, None)[0])
        countdown.text("timeLeft_txt", "3", -40, -38, 80, 76, size=54, bold=True, align="center", color=PAPER)
    drawer(ui, qualities)
    return ui


def pop_ups(prefix, upgrades):
    with clip(prefix + "PopUpMC") as notice:
        notice.add([card(-200, -112, 400, 224), flourish(0, -46, 250)])
        notice.text("title_txt", "", -190, -98, 380, size=32, bold=True, align="center", color=MADDER)
        notice.text("text_txt", "", -170, -28, 340, 70, size=19, align="center", wrap=True)
        for number, x in ((1, -88), (2, 88)):
            notice.button(f"btn{number}_btn", tag_looks(156, 38), x, 70)
            notice.text(f"btn{number}_txt", "", x - 70, 56, 140, size=19, bold=True, align="center")

    with clip(prefix + "NoticePopUpMC") as notice:
        notice.add([card(-200, -100, 400, 200), flourish(0, -46, 250)])
        notice.text("title_txt", "", -190, -86, 380, size=32, bold=True, align="center", color=MADDER)
        notice.text("text_txt", "", -170, -28, 340, 70, size=19, align="center", wrap=True)
        notice.button("ok_btn", tag_looks(120, 34, "OK"), 0, 62)

    with clip(prefix + "UpgradePopUpMC") as notice:
        notice.add([card(-190, -135, 380, 270), lettering("NEW AMMUNITION", 0, -92, 28, MADDER), flourish(0, -76, 250), halo(0, -24, 62, OCHRE, 0.7)])
        notice.clip("upgrade_mc").states(
            [[group(art, y=-22, scale=1.45), lettering(name, 0, 42, 22), lettering(words, 0, 65, 16, SEPIA, bold=False, italic=True)] for art, (name, words) in upgrades])
        notice.button("ok_btn", tag_looks(120, 34, "OK"), 0, 100)


def upgrades(kinds):
    """What the notice shows for each ammunition index from 1."""
    return [(shot(index), SHOT_NAMES[index]) for index in range(1, kinds)]


def _advice(heading, *lines):
    height = 52 + 22 * len(lines)
    return [card(-128, 0, 256, height), lettering(heading, 0, 29, 19, MADDER),
            [lettering(words, 0, 54 + 22 * row, 16, INK, bold=False, fit=230) for row, words in enumerate(lines)]]


def tutorials(prefix):
    """Frame 2 is the form for phones; the second clip always shows it."""
    clip(prefix + "Tutorial1MC").states([group(_advice("How to throw", f"{start} to swing.", f"{again} again to let go,", "as the stone comes over the top."), x=105, y=-95)
                                         for start, again in (("Click or press SPACE", "Do it"), ("Tap", "Tap"))])
    clip(prefix + "Tutorial2MC").states([group(_advice("Topple every royal", "Press once more to reload.", "Let go sooner to throw higher,", "later to throw flatter."), x=70, y=-70)] * 2)
