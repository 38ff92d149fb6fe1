"""What the hub shows while the game is busy: the saving badge and the loading screen."""

from kit import *

TURN_FRAMES = 24


def cog(radius, colour):
    """Eight teeth, so that an eighth of a turn loops."""
    rim = [polar(radius * reach, tooth * 45 + offset) for tooth in range(8)
           for reach, offset in ((0.76, -15), (1, -9), (1, 9), (0.76, 15))]
    return [path(through(rim), rounded(colour), ink=True), circle(0, 0, radius * 0.5, dark(colour, 0.2)),
            circle(0, 0, radius * 0.24, DARK_WOOD, ink=True)]


def add_turning_cog(c, x, y, radius, colour, start=0, direction=1):
    c.add(cog(radius, colour), None, x, y).each(
        1, TURN_FRAMES, lambda t: dict(rotation=start + direction * 45 * t * (1 - 1 / TURN_FRAMES)))


# Its origin is its bottom left corner.
with clip("SavingAnim") as c:
    c.add(panel(0, -40, 128, 40, frame=4, brackets=False))
    add_turning_cog(c, 22, -20, 12, GOLD)
    c.text("label_txt", "Saving...", 38, -33, 86, size=18, bold=True)

with clip("LoadingGraphic") as c:
    c.fill(0, 0, 864, 576, "#2a1c16")
    c.add([halo(432, 288, 380, "#7a4a24", 0.7, 260), panel(282, 228, 300, 120),
           lettering("Loading...", 478, 298, 32)])
    add_turning_cog(c, 338, 275, 23, GOLD)
    add_turning_cog(c, 367.5, 304.5, 23, STEEL, 22.5, -1)
