"""The popup over a crushed castle, less its buttons."""

from kit import *

from ._dialogs import WINE, add_prose, frame, rays
from ._tableau import rubble


def victory(name, gold, words, extra_height=0):
    """The first row of buttons belongs at y = 88."""
    popup = clip(name)
    title = "Gold Medal!" if gold else "Castle Crushed!"
    popup.add(group(frame(380, 260 + extra_height, title, "#b07818" if gold else WINE), y=extra_height / 2))
    if gold:
        shine = popup.clip(None, 0, -42, mouse=False)
        shine.add(rays(78, GOLD, 1, 12)).each(1, 72, lambda t: {"rotation": t * 30 * 71 / 72})
        popup.add(
            [
                mirrored(solid("M-20 10L-30 56L-15 49L-6 60L0 14Z", WINE)),
                medal(0, 0, 36),
                sparkle(-30, -26, 9),
                sparkle(36, 14, 6),
            ],
            None,
            0,
            -52,
        )
    else:
        flag = inked_line("M0 -30V-88", DARK_WOOD, 2.4) + solid("M2 -88Q20 -94 42 -78Q22 -76 2 -64Z", BLUE)
        popup.add([puff(-52, -34, 22), puff(56, -28, 18, seed=2), flag, rubble(0, 0, 150, 3)], None, 0, -6)
    add_prose(popup, None, words, -160, 12, 320, 52, 17)
    return popup
