"""Small symbols with known sizes and timelines, for the tests of the library and its clips."""

import struct

from bake import button, clip, glow, picture, sound, text

picture("RedSquare", '<rect x="-5" y="-10" width="10" height="20" fill="#f00"/>')
picture("Ring", '<circle r="15" fill="none" stroke="#00f" stroke-width="10"/>')
picture("Stripes", '<rect width="4" height="8" fill="#0f0"/>', (8, 8), tile=True)
picture("left", '<rect width="6" height="4" fill="#ff0"/>', (6, 4), atlas="Sheet")
picture("right", '<rect width="3" height="9" fill="#0ff"/>', (3, 9), atlas="Sheet")

text("Greeting", "Good morrow")

with clip("Spinner", 4) as c:
    c.add("RedSquare", "blade_mc").key(4, rotation=90)

with clip("Door") as c:
    c.label("shut", 1).label("opening", 3).label("open", 7).stop("shut", "open")
    c.add("RedSquare", "panel_mc", 10, 5).tween(3, 7, "linear", x=50, alpha=0)
    c.add("Ring", "knocker_mc", frames="shut")
    c.add("Spinner", "spinner_mc", frames="opening")
    c.add("Spinner", "held_mc", start=3)

with clip("Looper", 5) as c:
    c.goto(5, 3)

with clip("Card", kind="example") as c:
    c.hit(0, 0, 120, 60)
    c.text("title_txt", "Title", 4, 4, 100, size=14, align="center", filters=[glow("#fff")])
    c.add("Lever", "ok_btn", 60, 40)
    with c.clip("container_mc", 20, 20) as container:
        container.add("Spinner", "spinner_mc")

button("Lever", ("RedSquare", "Ring", "Stripes"))


def silence(seconds):
    rate, frames = 8000, int(8000 * seconds)
    return (b"RIFF" + struct.pack("<I", 36 + frames) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate, 1, 8)
            + b"data" + struct.pack("<I", frames) + b"\x80" * frames)


with clip("Belfry") as c, c.clip("bell_mc", length=3) as bell:
    bell.sound(2, sound("Toll", silence, 2)).stop()

with clip("Peephole", mask=(0, 0, 4, 4)) as c:
    c.fill(-20, -20, 40, 40, "#fff")
