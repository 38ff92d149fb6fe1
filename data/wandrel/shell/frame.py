"""What lies over every screen: the border around the classic games, and the control bar."""

from kit import *

from ._props import HEIGHT, WIDTH

MODULE_SCALE = HEIGHT / 550
TIMBER = {"colour": mix(DARK_WOOD, WOOD, 0.2), "nails": False}


def post(width):
    straps = [slab(-2, y, width + 4, 16, plating) for y in range(150, HEIGHT, 130)]
    return [slab(-4, -4, width + 4, HEIGHT + 8, **TIMBER), straps]


def gate_leaf():
    half = WIDTH / 2
    return [planks(0, 0, half, HEIGHT, mix(DARK_WOOD, WOOD, 0.4), board=54, nails=False),
            [slab(-4, y, half - 6, 34, plating, plate=110) for y in (84, 458)], slab(half - 22, -4, 22, HEIGHT + 8, plating, plate=90),
            ball(half - 66, 262, 17, IRON), inked_line(disc(half - 66, 296, 30), GOLD, 7)]


with clip("GAMEBORDER") as border:
    border.label("SIZE864", 1).label("SIZE760", 2).label("SIZE800", 3).label("closeBorder", 4)
    for label, module_width in (("SIZE760", 760), ("SIZE800", 800)):
        margin = int((WIDTH - module_width * MODULE_SCALE) / 2) + 1
        for x, side in ((0, 1), (WIDTH, -1)):
            border.add(post(margin), None, x, scaleX=side, box=(margin, HEIGHT), frames=label)
    # The gate is shut 30 frames in, when the title menu takes the place of the publisher's intro.
    for x, side in ((0, 1), (WIDTH, -1)):
        wide_open = x - side * WIDTH / 2
        (border.add(gate_leaf(), None, wide_open, scaleX=side, box=(WIDTH / 2, HEIGHT), resolution=1.5, frames=(4, 68), mouse=False)
         .key(28, "cubicIn", x=x).tween(40, 68, "cubicInOut", x=wide_open))
    border.sound(28, "LogoThud").stop(1).goto(69, 1)

with clip("WoodBorderPanel") as wood:
    for y in (-2, HEIGHT - 10):
        wood.add(slab(0, 0, WIDTH, 12, **TIMBER), None, 0, y)
    for x in (-2, WIDTH - 10):
        wood.add(slab(0, 0, 12, HEIGHT, **TIMBER), None, x)
    for x, y in ((0, 0), (WIDTH, 0), (0, HEIGHT), (WIDTH, HEIGHT)):
        wood.add(corner_brackets(0, 0, 400, 400, 14), None, x, y, box=(40, 40), scaleX=-1 if x else 1, scaleY=-1 if y else 1)

RADIUS = 12.5
CREAM = "#fff8e0"


def sign(data, width=2.2):
    return inked_line(data, CREAM, width, 1)


def quality_bars(lit_bars):
    return [rect(-7.5 + 5.3 * bar, 1.5 - 4 * bar, 4.2, 5 + 4 * bar, CREAM if bar < lit_bars else DARK_WOOD, 0.8, ink=1) for bar in range(3)]


def control(name, faces):
    """A round button with one frame for each face. `gfx` holds the face and leaves the mouse to the disc."""
    with clip(name) as made:
        made.button("disc", round_looks(RADIUS, None))
        with made.clip("gfx", mouse=False) as gfx:
            gfx.add(circle(0, 0, RADIUS, WHITE, fill_opacity=0.01))
        made.states(faces, mouse=False)


control("globalsettings_exit", [symbol("close", 14), symbol("left", 15)])
control("globalsettings_fullscreen", [sign("M-6 -2V-5.5H-2M2 -5.5H6V-2M6 2V5.5H2M-2 5.5H-6V2")])
control("globalsettings_mute", {"ON": symbol("sound", 14), "OFF": [symbol("sound", 14, STONE), inked_line("M-7 7L7 -7", RED, 2.2, 1)]})
control("globalsettings_quality", {"HIGH": quality_bars(3), "MED": quality_bars(2), "LOW": quality_bars(1)})

with clip("EXITGAME") as dialog:
    dialog.fill(0, 0, WIDTH, HEIGHT, SHADE, 0.6)
    dialog.add([panel(-190, -90, 380, 180), ribbon(0, -86, 240, 38, words="Leaving so soon?")], None, 432, 288)
    dialog.text("question_txt", "The dizeros will still be standing\nwhen you come back.", 262, 238, 340, 60, size=19, align="center", wrap=True)
    dialog.button("resume", button_looks(140, 42, "Resume"), 350, 330)
    dialog.button("exit", button_looks(140, 42, "Exit", RED), 514, 330)

STEP = 30

# The strip behind the buttons: four of them on a desktop, three on a phone, which has no window to size.
with clip("globalsettings_back") as back:
    for frame, count in enumerate((4, 3), 1):
        back.add(slab(0, -10, 42, 14 + STEP * count, r=7, **TIMBER), frames=(frame, frame), box=(32, 6 + STEP * count))
    back.stop(1)

with clip("GLOBALCONTROL") as bar:
    bar.label("PC", 1).label("MOBILE", 2).stop(1)
    x, step = WIDTH - 16, STEP
    bar.add("globalsettings_back", "BG", WIDTH - 32, frames=(1, 1))
    bar.add("globalsettings_back", "BG", WIDTH - 32, frames=(2, 2), start=2)
    bar.add("globalsettings_exit", "BTN_EXIT", x, 16)
    bar.add("globalsettings_mute", "BTN_MUTE", x, 16 + step)
    bar.add("globalsettings_quality", "BTN_Q", x, 16 + 2 * step)
    bar.add("globalsettings_fullscreen", "BTN_FS", x, 16 + 3 * step).key(2, visible=0)
    bar.add("EXITGAME", "EXITGAME")
