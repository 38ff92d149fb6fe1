"""The parts of the castle editor's layout that both editions have."""

from kit import *

from ._battle import drawer
from ._ink import *
from ._things import PROPS, ROYALS, SLABS, block, royal

PANEL_WIDTH = 155
FLOOR_LINE = 486
HIDDEN = -500
WELL = "#6b5640"
COLUMNS = (33, 77, 121)
ROYAL_NAMES = ("King", "Queen", "Princess", "Knight", "Soldier")


def _item(palette, name, art, x, y, width, height):
    """Only the drawing glows when it is chosen; the whole cell takes the mouse."""
    with palette.clip(name, x, y) as item:
        item.hit(-width / 2, -height / 2, width, height)
        item.button(None, group(art))


def _caption(words, y):
    return lettering(words, PANEL_WIDTH / 2, y, 13, PAPER, italic=True)


def _build_palette(palette):
    palette.add([_caption("Walls", 104), _caption("Floors", 243), _caption("Ornaments", 350)])
    for column, (x, kind, prop) in enumerate(zip(COLUMNS, "wsi", PROPS.values())):
        for row, (shape, y, height) in enumerate((("w", 146, 76), ("ws", 207, 42))):
            _item(palette, f"w{3 * row + column}", group(block(*SLABS[shape], kind), scale=0.58), x, y, 42, height)
        for row, length in enumerate((56, 38, 22)):
            _item(palette, f"f{3 * row + column}", group(block(length, 11, kind), scale=0.7), x, 262 + 28 * row, 42, 27)
        _item(palette, f"p{column}", group(prop, scale=0.46 if column == 0 else 0.85, y=6 * (column == 0)), x, 384, 42, 56)


def _character_palette(palette):
    for index, (code, name) in enumerate(zip(ROYALS, ROYAL_NAMES)):
        x, y = (44 + 66 * (index % 2) if index < 4 else 77), 134 + 104 * (index // 2)
        palette.add(lettering(name, x, y + 52, 13, PAPER, italic=True))
        _item(palette, f"c{index}", royal(code), x, y, 62, 80)


def _background_palette(palette, places):
    columns, width, height = (1, 126, 56) if len(places) <= 5 else (2, 62, 46)
    scale = height / 300
    frame = box_points(-width / 2, -height / 2, width, height)
    for index, place in enumerate(places):
        light_, land, ground = place()
        view = group(rect(0, 0, WIDTH, 425, linear(light_.sky, light_.haze)), land, ground, x=width / 2 - 740 * scale, y=height / 2 - 455 * scale, scale=scale)
        _item(palette, f"b{index}", [clipped(frame, view), path(frame, ink=1.2)], 77 + (index % columns - (columns - 1) / 2) * 68,
              96 + height / 2 + index // columns * (height + 8), width, height)


def layout(name, places, buttons, qualities):
    """Returns the clip, for the edition to add its pop-ups. `buttons` are (name, words, x, y, width)."""
    editor = clip(name)
    editor.clip("floor_mc", 0, FLOOR_LINE).add(
        [rect(0, 0, WIDTH, HEIGHT - FLOOR_LINE, INK, fill_opacity=0.35), rect(0, 0, WIDTH, HEIGHT - FLOOR_LINE, hatching(PAPER, 0.3, 8)),
         line(f"M0 1H{WIDTH}", PAPER, 1.6, stroke_dasharray="9 6"), lettering("Build above this line", 458, 38, 18, PAPER, italic=True, rim=INK)], box=(WIDTH, HEIGHT - FLOOR_LINE))

    with editor.clip("editor_mc") as tools:
        tools.add([card(-6, -6, PANEL_WIDTH + 5, HEIGHT + 12, False), lettering("Dizero Creator", 77, 26, 20, MADDER),
                   wash(rough(box_points(7, 88, 141, 330), 0.6, 20), WELL, mottle(7, 88, 141, 330, WELL, 14))])
        icons = (group(block(18, 34, "s"), x=-8, scale=0.8) + group(block(18, 34, "w"), x=8, scale=0.8), crown(0, 1, 28),
                 wash("M-17 11L-6 -10L2 2L8 -5L17 11Z", MOSS, pen=INK) + circle(11, -10, 4, GOLD, ink=0.9))
        for index, (x, icon) in enumerate(zip((30, 77, 124), icons)):
            tools.button(f"tab{index}", tuple([card(-21, -20 + sink, 42, 40, False, mix(PAPER, OCHRE, strength)), group(icon, y=sink)]
                                              for strength, sink in ((0.2, 0), (0.6, -1), (0.8, 1))), x, 59)
        _build_palette(tools.clip("build_mc"))
        _character_palette(tools.clip("characters_mc"))
        _background_palette(tools.clip("backgrounds_mc"), places)
        for button_name, words, x, y, width in buttons:
            tools.button(button_name, tag_looks(width, 32, words, size=16), x, y)

    with editor.clip("testEdit_mc", 672, 28) as toggle:
        for frame, words in enumerate(("TEST DIZERO", "EDIT DIZERO"), 1):
            toggle.button(None, tag_looks(156, 36, words, MOSS, 17), frames=frame)
        toggle.stop(1, 2)
    drawer(editor, qualities)
    return editor


def pop_up(editor, name, title, height, buttons, width=420):
    """A card about its centre, with a row of buttons (name, words) along its foot."""
    top = -height / 2
    notice = editor.clip(name, 400, HIDDEN)
    notice.add([card(-width / 2, top, width, height), title and lettering(title, 0, top + 41, 26, MADDER), flourish(0, top + 56, 250)])
    for index, (button_name, words) in enumerate(buttons):
        notice.button(button_name, tag_looks(116, 34, words), (index - (len(buttons) - 1) / 2) * 126, -top - 36)
    return notice


def entry_field(notice, top, height, editable=True, size=14):
    notice.add(wash(box_points(-184, top - 3, 368, height + 6), "#fbf6e6"))
    notice.text("input_txt", "", -180, top, 360, height, size=size, wrap=height > 40, editable=editable)
