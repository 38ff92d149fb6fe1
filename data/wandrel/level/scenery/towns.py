"""The capital, and the town of the wizards."""

from kit import *
from kit.scenery import *

from ._landmarks import *
from ._painting import *
from ._wilds import *

WALLS = (PLASTER, "#f0d0b0", "#dce0c8", "#f2d8d0")


def battlements(top, colour):
    return [
        masonry(0, -top, WIDTH, top + BOTTOM, colour, course=17, length=35),
        [rect(x + 5, -top - 12, 18, 13, colour) for x in range(0, WIDTH, 28)],
    ]


def street_wall(colour):
    return [masonry(0, -17, WIDTH, 18, colour, course=9, length=20), rect(0, -20, WIDTH, 4, light(colour))]


def capital():
    haze = "#dce4ec"
    street = Land(8, 0, 0)
    roofs = Land(120, 16, 3)
    hill = Land(165, 44, 2, (1, 2))
    paint(
        "city",
        700,
        [
            hazed(haze, 0.15, street_wall("#c4baa8")),
            [lamp_post(x, 0, 56) for x in range(170, WIDTH, 350)],
            # A market along the whole street, not two stalls that a wide view shows again.
            [
                market_stall(x, 0, size, colour=colour)
                for x, size, colour in (
                    (90, 44, GOLD),
                    (340, 48, RED),
                    (560, 42, GREEN),
                    (800, 46, RED),
                    (1050, 48, BLUE),
                    (1260, 44, GREEN),
                )
            ],
            FLAT.grove(5, bush, 26, 38),
        ],
        [
            hazed(
                haze,
                0.52,
                street.grove(21, townhouse, 120, 185, colours=WALLS),
                bunting(440, 670, -150),
                bunting(730, 960, -150),
                street.grove(5, tree, 70, 96),
                street.filled("#b8ae9c"),
            )
        ],
        [
            hazed(
                "#c8d8ec",
                0.64,
                roofs.grove(44, townhouse, 56, 86, colours=WALLS),
                battlements(118, "#c0b8ac"),
                [tower(x, 0, 48, 185, "#c8c0b4", "#6f88b0") for x in (90, 330, 560, 760, 1000, 1250)],
            )
        ],
        [
            hazed(
                haze,
                0.7,
                hill.filled("#78a880"),
                hill.grove(50, cottage, 20, 30, depth=50),
            ),
            birds(520, -290),
        ],
    )


def wizard_town():
    haze = "#d8ccf0"
    street = Land(10, 0, 0)
    roofs = Land(84, 18, 6)
    hills = Land(170, 30, 4)
    gables = {"colours": ("#dcd0ec", "#c8d8ec", "#ecd4e4"), "roofs": ("#5f62c0", "#a45cb8", "#48a0b0")}
    paint(
        "wizardTown",
        700,
        [
            street_wall("#a89cc8"),
            [lamp_post(x, 0, 68, colour="#9ff0ff") for x in range(120, WIDTH, 280)],
            [
                market_stall(x, 0, size, colour=colour)
                for x, size, colour in (
                    (40, 46, "#48a0b0"),
                    (300, 50, PURPLE),
                    (540, 50, PURPLE),
                    (780, 44, GOLD),
                    (1000, 48, "#48a0b0"),
                    (1200, 46, PURPLE),
                )
            ],
            FLAT.grove(4, crystals, 24, 38, colours=("#e090f5",)),
        ],
        [
            hazed(
                haze,
                0.48,
                roofs.grove(11, crooked_tower, 150, 230),
                roofs.grove(26, townhouse, 60, 90, **gables),
                roofs.filled("#8c80b8"),
            ),
            hazed(
                haze,
                0.34,
                [crooked_tower(x, -8, size) for x, size in ((230, 320), (700, 410), (1130, 290))],
                street.grove(13, townhouse, 100, 145, clear=[(170, 290), (620, 780), (1070, 1190)], **gables),
                bunting(260, 670, -175, (PURPLE, "#48a0b0", GOLD)),
                street.filled("#9488b8"),
            ),
            motes(30, 330, "#b8f0ff"),
        ],
        [
            hazed(
                haze,
                0.6,
                [
                    floating_isle(x, y, size) + crooked_tower(x, y - 2, size * 0.9)
                    for x, y, size in (
                        (90, -350, 60),
                        (440, -370, 150),
                        (700, -430, 70),
                        (1000, -400, 110),
                        (1200, -345, 56),
                        (1330, -440, 48),
                    )
                ],
                hills.grove(40, poplar, 30, 54, colours=("#48a0a0",)),
                hills.filled("#7880c0"),
            )
        ],
        sky=("#7878c8", "#f0d0ec"),
    )


capital()
wizard_town()
