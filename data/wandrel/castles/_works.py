"""Building words for the later areas: trees, crags, guns and machines. Each takes the castle first."""

import math

GRAVITY = 300
# From the middle of a cannon's base up to its trunnion, and from there to the muzzle.
TRUNNION_HEIGHT, BARREL_LENGTH = 14, 58


def crag(c, x, width, height, at=0):
    """A rectangle of hills whose underside is `at` that height. Both sizes are multiples of 60."""
    for left in range(0, width, 180):
        across = min(180, width - left)
        for base in range(0, height, 180):
            c.hill(x - width / 2 + left + across / 2, across, min(180, height - base), at=at + base)


def tree(c, x, trunk, bough=180):
    """A trunk of the given lengths under one bough, to build on."""
    for length in trunk:
        c.post("wood", x, length, 40)
    return c.beam("wood", x, bough)


def cabin(c, x, inside, width=120, height=60):
    """A light wooden room under a roof."""
    c.room("wood", x, width, height, inside, wall=10, slab=10)
    c.roof(x, width)


def turret(c, material, x, storeys, height=60, cap="rooftop_small"):
    """A tower just wide enough for one person."""
    c.tower(material, x, storeys, 60, height, wall=10, slab=10)
    if cap:
        c.put(cap, x)


def roofs(c, x, count, width=120):
    for index in range(count):
        c.roof(x + width * (index - (count - 1) / 2), width)


def dolmen(c, x, inside, height=120, width=180, material="stone"):
    c.room(material, x, width, height, inside, wall=40, slab=40)


def cage(c, x, prisoner, says=None, **placing):
    bars = c.put("iron_cage", x, **placing)
    c.put(prisoner, x, at=bars.bottom + 6, says=says)
    return bars


def chain(c, x, top, length, material="iron"):
    """A rod that swings from what is just above the height `top`. Returns the height of its lower end."""
    c.lap(f"{material}_10x{length}", x, top + 10 - length / 2)
    c.pivot(x, top + 5)
    return top + 10 - length


def hang(c, x, top, length, load, material="iron"):
    """A block on a `chain`."""
    end = chain(c, x, top, length, material)
    weight = c.lap(load, x, 0)
    weight.raise_by(end + 6 - weight.top)
    c.weld(x, end + 3)
    return weight


def gibbet(c, x, top, length, prisoner, says=None):
    """A cage on a `chain`."""
    c.put(prisoner, x, at=hang(c, x, top, length, "iron_cage").bottom + 6, says=says)


def rotor(c, x, height, blade="wood_20x180", speed=1, clockwise=True):
    """A blade that turns on whatever is behind its middle, or in mid-air."""
    c.lap(blade, x, height)
    c.motor(x, height, speed, clockwise)


def gun(c, x, aim, target, fires="cannonball", **placing):
    """A cannon with just the charge to hit `target`, which is an x and a height."""
    cannon = c.cannon(x, aim, fires=fires, **placing)
    cos, sin = math.cos(math.radians(aim)), math.sin(math.radians(aim))
    across = target[0] - x - BARREL_LENGTH * cos
    up = target[1] - cannon.y - TRUNNION_HEIGHT - BARREL_LENGTH * sin
    seconds = math.sqrt(2 * (across * sin / cos - up) / GRAVITY)
    cannon.keys["s"] = float(round(across / cos / seconds))
    return cannon


def jack(c, x, material="iron", length=120):
    """A piston under a platform, to build on."""
    return c.beam(material, x, length, at=c.piston(x).top + 10)


def bastion(c, x, storeys, width=180, height=60, material="stone"):
    """A tower with the thickest walls, flat on top for a gun."""
    c.tower(material, x, storeys, width, height, wall=40, slab=40)


def wrecking_ball(c, x, height):
    """An iron ball on an arm that turns about (x, height), drawn back to the left and resting on glass.

    `height` is 30 more than a multiple of 60, and over 60.
    """
    c.hill(x, 60, 60, at=height - 5)
    crag(c, x - 210, 60, height - 90)
    c.post("glass", x - 190)
    c.lap("iron_10x180", x - 85, height, angle=90)
    c.pivot(x, height)
    c.lap("iron_wheel", x - 190, height)
    c.weld(x - 168, height)


def chute(c, x, height, load):
    """A fixed slope down to the right, with round things held on it by a wooden peg."""
    c.lap("iron_20x180", x, height, angle=105)
    c.weld(x, height)
    for index, name in enumerate(load):
        c.put(name, x + 47 - 59 * index, above=height - 30)
    c.lap("wood_10x60", x + 83, height + 5)
    c.weld(x + 83, height - 20)


def rollers(c, x, height, count):
    """Driven wheels that carry whatever falls on them to the right. x is the first one's."""
    for index in range(count):
        rotor(c, x + 62 * index, height, "iron_wheel", 6)
