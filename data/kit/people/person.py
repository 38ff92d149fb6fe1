"""A person's description, and the parts and poses made from it."""

import cmath
import math
from dataclasses import dataclass, replace

from ..colour import BLUE, GOLD, SKIN, STEEL, WHITE
from ..shapes import group
from .faces import mouth
from .hair import BEARDS, HAIR, MARKS
from .hats import HATS
from .heads import HEADS
from .outfits import BARE_ARMED, OUTFITS
from .pen import bead, part, rod
from .tools import TOOLS, WORN

# Where each part's own origin lies on the standing figure, from back to front. Left and right are the viewer's.
JOINTS = {
    "cape": (0, -8),
    "left_leg": (-3.8, -8),
    "right_leg": (3.8, -8),
    "torso": (0, -8),
    "head": (0, -24),
    "right_arm": (7.6, -21),
    "left_arm": (-7.6, -21),
    "right_tool": (11.6, -12.4),
    "left_tool": (-11.6, -12.4),
}
HAND = (4, 8.6)
NECK_TO_HEAD_CENTRE = -10.4


@dataclass(frozen=True)
class Person:
    """The words are keys of HEADS (`folk`), HAIR, BEARDS, MARKS, HATS, OUTFITS and TOOLS."""

    outfit: str = "tunic"
    cloth: str = BLUE
    trim: str = GOLD
    hat: str = None
    hat_colour: str = None
    tool: str = None
    offhand: str = None
    cape: str = None
    folk: str = "human"
    skin: str = SKIN
    hair: str = None
    hair_colour: str = "#6b4226"
    beard: str = None
    mark: str = None
    lashes: bool = False
    scowl: float = 0
    iris: str = "#5a3d26"
    eye_white: str = WHITE
    boots: str = "#54382a"

    def but(self, **changes):
        return replace(self, **changes)

    def head(self, mood="calm"):
        behind, hair = HAIR[self.hair](self.hair_colour) if self.hair else ("", "")
        beard, moustache = BEARDS[self.beard](self.hair_colour) if self.beard else ("", "")
        hat = self.hat and HATS[self.hat](self.hat_colour or self.cloth, self.trim)
        whiskers = (
            [beard, mouth(mood, 8), moustache] if self.beard in ("full", "long", "forked") else [beard, moustache]
        )
        return group(
            behind,
            HEADS[self.folk](self, mood),
            whiskers,
            self.mark and MARKS[self.mark],
            hair,
            hat,
            y=NECK_TO_HEAD_CENTRE,
        )

    def parts(self):
        """The markup of each part of JOINTS that this person has, the head apart, about the part's own origin."""
        drawn = {
            "cape": self.cape and part("M-7 -16Q-12 -6 -12 6Q2 8 14.6 5.6Q12.6 -8 7 -16Z", self.cape),
            "left_leg": self._leg(),
            "right_leg": self._leg(),
            "torso": group(OUTFITS[self.outfit](self)),
            "left_arm": self._arm(-1),
            "right_arm": self._arm(1),
            "left_tool": self._held(self.tool),
            "right_tool": self._held(self.offhand),
        }
        return {name: markup for name, markup in drawn.items() if markup}

    def figure(self, mood="calm", **angles):
        """The whole person, with the angles of `pose`."""
        parts = self.parts() | {"head": self.head(mood)}
        return "".join(
            group(parts[name], x=x, y=y, rotate=turn) for name, (x, y, turn) in pose(**angles).items() if name in parts
        )

    def _leg(self):
        if self.folk in ("human", "elf"):
            hose, foot = (
                (STEEL, STEEL)
                if self.outfit == "armour"
                else (self.skin if self.outfit == "kilt" else "#6d5a4c", self.boots)
            )
        else:
            hose, foot = self._limb_colour(), self.skin
        return rod("M0 0V5", hose, self._limb_width()) + part("M2.4 7.5V4Q-1 3.2 -2.4 4.4Q-5 5 -4.8 7.5Z", foot)

    def _limb_colour(self):
        return self.hair_colour if self.outfit == "pelt" else self.skin

    def _limb_width(self):
        return {"skeleton": 1.6, "rock": 4.8, "yeti": 4.8, "orc": 4.2, "crab": 2.4}.get(self.folk, 3.5)

    def _arm(self, side):
        x, y = HAND[0] * side, HAND[1]
        bare = self.outfit in BARE_ARMED
        sleeve = self._limb_colour() if bare else STEEL if self.outfit in ("armour", "mail") else self.cloth
        limb = rod(f"M0 0Q{x * 0.8} {y * 0.3} {x} {y - 1}", sleeve, self._limb_width())
        shoulder = self.outfit in ("gown", "armour") and bead(side * 0.4, 0.4, 3, sleeve)
        claw = group(part("M0 -2Q-5 0 -3 6L-.4 2.4L1.6 6.4Q5.6 1 0 -2Z", self.skin), x=x, y=y - 1, flip=side > 0)
        return group(limb, shoulder, claw if self.folk == "crab" else self._fist(x, y))

    def _fist(self, x=0, y=0):
        return bead(x, y, max(2.2, self._limb_width() * 0.62), self.skin)

    def _held(self, tool):
        return tool and group(TOOLS[tool](self.trim), tool not in WORN and self._fist())


def pose(left_arm=0, right_arm=0, head=0, stride=0, tool=0):
    """(x, y, rotation) of each part. By so many degrees arms are raised outwards, the head is tilted, the legs are
    parted and the tool is swung forwards."""
    turns = {"left_leg": stride, "right_leg": -stride, "right_arm": -right_arm, "head": head, "left_arm": left_arm}
    placed = {name: (x, y, turns.get(name, 0)) for name, (x, y) in JOINTS.items()}
    for name, side, raised, swing in (("left", -1, left_arm, tool), ("right", 1, right_arm, 0)):
        shoulder = JOINTS[f"{name}_arm"]
        hand = complex(*shoulder) + complex(HAND[0] * side, HAND[1]) * cmath.rect(1, math.radians(-side * raised))
        placed[f"{name}_tool"] = (hand.real, hand.imag, side * (11 + raised * 0.1 + swing))
    return placed
