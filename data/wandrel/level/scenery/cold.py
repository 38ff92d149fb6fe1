"""The frozen fjord and the high Alps, which share their front layer."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

HAZE = "#dce9f5"
SNOW, SNOW_SHADE, FIR = "#f6fafe", "#c8dcf0", "#3f7868"

bank = Land(14, 11, 4, (2, 3, 7))
FRONT = [
    bank.grove(9, pine, 34, 54, colours=(FIR,), snow=SNOW),
    bank.filled(SNOW, SNOW_SHADE),
    snowman(520, 1, 52),
    fence(900, 0, 24, posts=4),
    crystals(210, 3, 36, colour="#b4e4f8"),
    FLAT.grove(5, boulder, 22, 40, colours=("#a4b0c8",)),
]


def fjord():
    shore, near = Land(150, 20, 6), Land(50, 22, 11)
    peaks = [
        mountain(x, -90, width, height, "#b8cce8", HAZE, seed=x)
        for x, width, height in ((120, 620, 330), (1130, 640, 360), (620, 820, 440))
    ]
    paint(
        "snow",
        620,
        FRONT,
        [
            hazed(
                HAZE,
                0.4,
                shore.grove(44, pine, 30, 54, colours=(FIR,), snow=SNOW),
                shore.filled(SNOW, SNOW_SHADE),
                water(118, "#5f9cc8", "#a8d8ec"),
                [
                    iceberg(x, y, size)
                    for x, y, size in (
                        (170, -98, 84),
                        (300, -108, 40),
                        (560, -106, 34),
                        (880, -104, 52),
                        (1010, -96, 70),
                        (1190, -94, 110),
                        (1340, -104, 44),
                    )
                ],
            ),
            hazed(
                HAZE,
                0.18,
                # A fishing village strewn along the shore rather than one farm that a wide view shows again.
                [
                    near.put(x, longhouse, size, 8)
                    for x, size in ((150, 44), (470, 50), (620, 76), (900, 58), (985, 46), (1250, 54))
                ],
                near.filled(SNOW, SNOW_SHADE),
                near.grove(
                    15,
                    pine,
                    70,
                    135,
                    depth=20,
                    colours=(FIR,),
                    snow=SNOW,
                    clear=[(100, 200), (390, 740), (850, 1040), (1200, 1300)],
                ),
            ),
        ],
        [seamless(peaks), Land(160, 24, 3).filled(mix(SNOW_SHADE, HAZE))],
    )


CHALETS = ((60, 40), (250, 48), (480, 44), (700, 54), (900, 38), (1120, 50), (1300, 42))


def alps():
    pasture, near = Land(104, 30, 17), Land(46, 20, 5)
    crags = [
        mountain(x, -20, width, height, "#8494b4", "#c4d4e4", seed=x)
        for x, width, height in ((330, 560, 325), (1090, 600, 300))
    ]
    peaks = [
        mountain(x, -40, 460, height, "#b4c6e4", HAZE, seed=x)
        for x, height in ((40, 250), (560, 235), (740, 272), (900, 220), (1290, 215))
    ]
    paint(
        "alpine",
        400,
        FRONT,
        [
            seamless(crags),
            hazed(
                HAZE,
                0.34,
                # Chalets strewn over the pasture, not a hamlet round a church that a wide view shows again.
                pasture.grove(50, pine, 36, 62, colours=(FIR,), clear=[(x - 40, x + 40) for x, _ in CHALETS]),
                [pasture.put(x, chalet, size, 8) for x, size in CHALETS],
                pasture.filled(SNOW, SNOW_SHADE),
            ),
            hazed(
                HAZE,
                0.16,
                near.put(270, chalet, 80, 8),
                near.filled(SNOW, SNOW_SHADE),
                near.grove(16, pine, 80, 150, depth=18, colours=(FIR,), snow=SNOW, clear=[(190, 350), (460, 720)]),
            ),
        ],
        [seamless(peaks), Land(90, 14, 1).filled(HAZE)],
    )


fjord()
alps()
