"""Larger building words, made of the castle's own. Each takes the castle first."""


def house(c, material, x, storeys, width=120, height=60, **room):
    """A tower under a pitched roof."""
    c.tower(material, x, storeys, width, height, **room)
    c.roof(x, width)


def keep(c, x, storeys, width=120, height=60, **room):
    """A stone tower under battlements."""
    c.tower("stone", x, storeys, width, height, **room)
    c.battlements(x, width)


def stilts(c, material, x, spans=1, width=120, height=120, wall=10, **hall):
    """An empty hall on thin legs, to build on."""
    return c.hall(material, x, [()] * spans, width, height, wall=wall, **hall)


def arcade(c, material, x, bays, width=120):
    """Arches side by side. `bays` lists what stands under each."""
    for index, inside in enumerate(bays):
        centre = x + width * (index - (len(bays) - 1) / 2)
        if inside:
            c.row(inside, centre)
        c.arch(material, centre, width)


def pillar(c, material, x, heights, width=40, cap=None):
    """Posts on top of each other, under an ornament."""
    for height in heights:
        c.post(material, x, height, width)
    if cap:
        c.put(cap, x)


def pedestal(c, material, x, height, load, length=60, width=20):
    """A `row` on a plank that is balanced on one post."""
    c.post(material, x, height, width)
    c.beam(material, x, length)
    c.row(load, x)


def palisade(c, x, stakes=3):
    c.row(["wood_spike"] * stakes, x, gap=1)


def ridge(c, x, heights, width=180):
    """Hills side by side, the first of them centred on x. A height is any multiple of 60."""
    for index, height in enumerate(heights):
        for base in range(0, height, 180):
            c.hill(x + index * width, width, min(180, height - base))


def cart(c, x, load, material="wood"):
    """A wagon 180 long, with its brakes on."""
    axles = [c.put(f"{material}_wheel", x + side) for side in (-55, 55)]
    height = axles[0].y + 20
    c.lap(f"{material}_20x180", x, height + 5, angle=90)
    for axle in axles:
        c.weld(axle.x, height)
    c.row(load, x)


def hull(c, x, hold=(), deck="wood"):
    """A boat with a deck over it. What is in the hold must be no taller than 30."""
    c.put("boat", x)
    if hold:
        c.row(hold, x)
    return c.beam(deck, x, 180)


# Outbuildings. They stand beyond the reach of the main building's fall, so each asks for a throw of its own.

def lookout(c, material, x, sentry, crag=120, stores="barrel_side"):
    """A slim tower on a crag."""
    ridge(c, x, [crag], 120)
    c.room(material, x, 120, 120, stores)
    house(c, material, x, [sentry])


def blockhouse(c, material, x, below, above, mound=60):
    """Two squat storeys with thick walls, on a mound."""
    ridge(c, x, [mound])
    c.room(material, x, 180, 60, below, wall=40, slab=40)
    c.room(material, x, 180, 120, above, wall=40)
    c.battlements(x, 180)


def gatehouse(c, material, x, porter, upstairs, cap="gargoyle"):
    """A room over an archway, between two buttresses."""
    arcade(c, material, x, [porter], 180)
    c.room(material, x, 180, 120, upstairs)
    c.arch(material, x, 180)
    c.battlements(x, 180)
    for side in (-1, 1):
        pillar(c, "stone", x + side * 112, [120], cap=cap if side < 0 else f"{cap}_rev")


def lodge(c, material, x, downstairs, upstairs, bank=120):
    """A house on a bank, with steps up to it."""
    ridge(c, x, [bank])
    c.put("stone_stairs_tall" if bank >= 120 else "stone_stairs", x - (130 if bank >= 120 else 120))
    c.room(material, x, 180, 120, downstairs, ceiling="wood")
    house(c, "wood", x, [upstairs], 180)
