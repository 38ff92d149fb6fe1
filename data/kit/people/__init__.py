"""Comic people from parts. A figure stands on the origin, faces left and is 24 by 48 units, hat apart.

    CAST["king"].figure("happy", left_arm=140)
    Person(hat="cone", outfit="gown", cloth=PINK, hair="long", lashes=True).head("scared")
"""

from .cast import CAST
from .faces import MOODS
from .person import JOINTS, Person, pose

__all__ = ["CAST", "JOINTS", "MOODS", "Person", "pose"]
