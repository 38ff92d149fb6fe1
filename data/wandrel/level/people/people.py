"""The parts of every person, and their thumbnails for the castle editor."""

from kit import group, picture

from ...prototypes._looks import PERSON_MOODS
from .._assets import Assets
from ._cast import PEOPLE

ASSETS = Assets()

THUMBNAIL_SCALE = 0.62
IRREGULAR_THUMBNAILS = {"princess": "ThumbPrincess1", "rock_king": "ThumbRockmanKing"}
# These are ranks too, and have their portraits in ui/ranks.py.
RANKS = {"peasant", "viking6", "soldier", "knight", "king"}

for name, person in PEOPLE.items():
    # A castle is mostly of one folk, so a level decodes few of these pages.
    atlas = f"{person.folk.title()}AtlasTexture"
    parts = person.parts() | {f"head_{mood}": person.head(mood) for mood in PERSON_MOODS}
    for part, markup in parts.items():
        ASSETS.image(f"{name}_{part}", markup, atlas=atlas)
    if name not in RANKS:
        picture(
            IRREGULAR_THUMBNAILS.get(name, "Thumb" + name.title().replace("_", "")),
            group(person.figure(), y=20, scale=THUMBNAIL_SCALE),
            resolution=3,
        )
