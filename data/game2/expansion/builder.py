"""The parts of the builder that are the expansion's own."""

from game2.builder._forms import PROJECTILES, declare_share_popup
from game2.builder._terrain import declare_terrain_panel

declare_terrain_panel(with_foundations=True, preview_height=40)
declare_share_popup([*PROJECTILES, "rc", "rsl"], with_author=False)
