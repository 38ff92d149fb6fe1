"""The trebuchet in its plain and its upgraded look, and its crew's camp."""

from kit import *

OAK = "#a86c36"
EBONY = "#5c3a34"
PIVOT = (0, -163)


def part(name, origin, *markup):
    """Drawn around the trebuchet's base point; the game puts the picture's origin at `origin` from there."""
    picture(name, group(markup, x=-origin[0], y=-origin[1]))


def strap(x, y, width, height, metal):
    return slab(x, y, width, height, plating, colour=metal)


# The feet of the two legs. The frame stands back on the right, so that the HUD's projectile wheel, which opens over
# the ground just right of the trebuchet, covers none of it.
BACK_FOOT, FRONT_FOOT, SKID_END = -98, 34, 40
BRACE_Y = -86
COG_AXLE = (38, -100)


def along_leg(foot, y):
    """Where a leg from its foot at y -8 to the head at y -168 crosses the height y."""
    head = 3 if foot > 0 else -3
    return foot + (head - foot) * (-8 - y) / 160


def trestle(wood, metal, geared=False):
    """`geared`: with the bracket that carries the lower large cog's axle, which stands off the front leg."""
    legs = [beam((foot, -8), (3 if foot > 0 else -3, -168), 13, colour=wood) for foot in (BACK_FOOT, FRONT_FOOT)]
    brace = [along_leg(foot, BRACE_Y) + inset for foot, inset in ((BACK_FOOT, 2), (FRONT_FOOT, -2))]
    return [beam((brace[0], BRACE_Y), (brace[1], BRACE_Y), 9, colour=wood), legs, slab(-124, -15, 124 + SKID_END, 16, colour=wood),
            [strap(x - 11, -19, 22, 20, metal) for x in (BACK_FOOT + 2, FRONT_FOOT - 5)], [rivet(x, BRACE_Y, 2, metal) for x in brace],
            piece([(-13, -175), (13, -175), (21, -146), (-21, -146)], plating, colour=metal), ball(*PIVOT, 7, metal),
            geared and [beam((along_leg(FRONT_FOOT, COG_AXLE[1]) - 3, COG_AXLE[1]), COG_AXLE, 8, plating, colour=metal), ball(*COG_AXLE, 5, metal)]]


def far_side(wood, metal):
    """The far trestle, and the trough in which the projectile waits."""
    return [halo(0, 2, 150, SHADE, 0.5, 9), group(trestle(dark(wood, 0.35), dark(metal, 0.35)), x=9, y=-5),
            [slab(x, -20, 8, 12, colour=dark(wood, 0.2), nails=False) for x in (-108, -30)], slab(-114, -24, 104, 6, colour=light(wood, 0.1))]


def arm(wood, metal):
    spar = piece([(-198, -4), (-20, -8), (50, -8), (50, 8), (-20, 8), (-198, 4)], planks, colour=wood, nails=False)
    return [inked_line("M-196 0H-203Q-207 -1 -206 -6", light(metal), 2, 0.9), spar,
            [strap(x, -half, 7, 2 * half, metal) for x, half in ((-194, 5.5), (-140, 7), (-86, 8), (-34, 9.5))], ball(42, 0, 5, metal)]


def ballast():
    stones = [piece(blob_points(x, y, r, seed=x, count=7), rock, ink=1.1) for x, y, r in ((-19, 20, 11), (18, 19, 12), (0, 17, 12))]
    hangers = [beam((0, 0), (side * 27, 28), 6, plating) for side in (-1, 1)]
    return [stones, hangers, slab(-32, 22, 64, 58, colour=DARK_WOOD, board=12), [strap(x, 22, 8, 58, IRON) for x in (-32, 24)],
            solid("M-11 38H11V52Q11 62 0 67Q-11 62 -11 52Z", "#a82a36", ink=1.1), crown(0, 50, 15), ball(0, 0, 5, IRON)]


def cog(radius, teeth, colour):
    rim = [polar(radius + rise, (tooth + share) * 360 / teeth) for tooth in range(teeth) for share, rise in ((0, -3), (0.14, 3), (0.42, 3), (0.56, -3))]
    holes = [circle(*polar(radius * 0.52, turn), radius * 0.18, dark(colour, 0.65), ink=0.9) for turn in range(0, 360, 60)]
    return [solid(rim, colour, ink=1.2), circle(0, 0, radius * 0.78, stroke=dark(colour, 0.35), stroke_width=1), holes, ball(0, 0, radius * 0.2, IRON)]


def camp():
    cloth = "M-292 -6L-282 -62Q-250 -76 -232 -108Q-214 -76 -182 -62L-172 -6Z"
    stripes = [path([(-232, -108), (x, -62), (x + (x + 232) * 0.2, -6), (x + 12.5 + (x + 244) * 0.2, -6), (x + 12.5, -62)], "#a83440") for x in range(-282, -190, 25)]
    return [halo(-230, -4, 80, SHADE, 0.4, 8), inked_line("M-232 -104V-140", DARK_WOOD, 1.6, 0.8), solid("M-231 -140Q-218 -144 -204 -134Q-218 -134 -231 -126Z", GOLD, ink=1),
            solid(cloth, "#ecdcb8", stripes, rect(-292, -110, 120, 104, fade(SHADE, 0, 0.4, 0)), line("M-284 -60H-180", GOLD, 5), ink=1.1),
            path("M-248 -6Q-236 -30 -232 -54Q-228 -30 -216 -6Z", "#301c24"), halo(-232, -14, 13, "#ffb648", 0.8)]


def stores():
    shot = [piece(blob_points(x, y, 9, seed=x, roughness=0.06), rock, ink=1.1) for x, y in ((-276, 6), (-258, 6), (-240, 6), (-267, -9), (-249, -9), (-258, -24))]
    ends = [[circle(x, y, 7, lit("#d8ac6c"), ink=1.2), circle(x, y, 3.4, stroke="#a8743c", stroke_width=0.8)] for x, y in ((-206, 9), (-192, 9), (-199, -3))]
    return [halo(-236, 14, 66, SHADE, 0.45, 7), shot, ends]


for suffix, wood, metal in (("", OAK, IRON), ("Upgrade", EBONY, GOLD)):
    picture(f"TrebuchetArm{suffix}", arm(wood, metal))
    part(f"TrebuchetBack{suffix}", (-115, -36), far_side(wood, metal))
    part(f"TrebuchetFront{suffix}", (-126, -176), trestle(wood, metal, geared=bool(suffix)))
part("TrebuchetBackBits", (-300, -160), camp())
part("TrebuchetFrontBits", (-300, -65), stores())
picture("TrebuchetBallast", ballast())
picture("TrebuchetCogLarge", cog(37, 16, BRONZE))
picture("TrebuchetCogSmall", cog(23, 10, STEEL))

picture("TrebuchetRopeTexture", [rect(0, 0, 99, 4, ROPE), [line(f"M{x} 4l3 -4", "#6c4a28", 0.9) for x in range(-3, 102, 3)]], (99, 4), tile=True)
picture("TrebuchetChainTexture", [rect(0, 0, 105, 4, "#30303c"), [rect(x + 0.6, 0.6, 5.8, 2.8, None, 1.4, stroke=STEEL, stroke_width=1) for x in range(0, 105, 7)]], (105, 4), tile=True)
