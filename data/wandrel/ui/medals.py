"""The coins and the crown that show a level's results. Each has its origin at its top left corner."""

from kit import *

CROWN_STEPS = 20
CROWN_BOX = 100, 80

picture("GoldCoin", medal(12, 12, 12), (24, 24))

with clip("GoldCoinGraphic") as c:
    c.states([group(medal(12, 12, 12, "#b8ac94"), opacity=0.45), medal(12, 12, 12)], box=(24, 24))

# It fills with gold from the bottom up, as reinforcements destroy more of the castle.
with clip("CrownAnimGraphic") as c:
    c.states([[crown(50, 45, 88, "#9a948c"), clipped(rect(0, 76 - 76 * step / CROWN_STEPS, 100, 80, INK), crown(50, 45, 88))]
              for step in range(1, CROWN_STEPS + 1)], box=CROWN_BOX)
