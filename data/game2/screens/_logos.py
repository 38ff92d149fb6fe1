"""The studio's logo, which each edition has under its own name. It is laid out around its centre."""

from kit import *

from ._dialogs import CREAM, rays


def studio_logo(name):
    studio = clip(name, 90)
    studio.add(rays(190, "#b8a0f0", 0.5), y=-40, alpha=0).tween(36, 60, alpha=1)
    parts = (
        (slab(-11, -40, 22, 80, masonry), -42, -20),
        (slab(-11, -40, 22, 80, masonry, seed=2), 42, -20),
        (slab(-62, -7, 124, 14), 0, -67),
        (crown(0, 0, 56), 0, -92),
    )
    for index, (markup, x, y) in enumerate(parts):
        studio.add(markup, x=x, y=y - 60, alpha=0).tween(2 + 9 * index, 14 + 9 * index, "bounceOut", y=y, alpha=1)
    studio.add(logo("Brisko", 0, 90, 64, CREAM), alpha=0).tween(42, 60, alpha=1)
    studio.sound(8, "LogoThud").sound(44, "LogoChime")
