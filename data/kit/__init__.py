"""The art kit, which makes all five games look like one family. `from kit import *` also brings the declarations.

Scenery and people are imported on their own: `kit.scenery`, `kit.people`.
"""

from bake import *

from .colour import *
from .panels import *
from .shapes import *
from .surfaces import *
