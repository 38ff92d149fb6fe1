"""Keeps the places in the level tables of an area that has no castles yet."""

from ._castle import castle


def unbuilt(area, count, first=0):
    def hut(c):
        c.ammo(stone=3)
        c.room("wood", 0, inside="king")

    return [castle(f"{area}_{number}", "Unbuilt", "grassland")(hut) for number in range(first, count)]
