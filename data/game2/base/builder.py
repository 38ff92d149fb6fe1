"""The parts of the builder that are the base edition's own."""

from game2.builder._forms import PROJECTILES, declare_share_popup
from game2.builder._terrain import declare_terrain_panel

declare_terrain_panel(with_foundations=False, preview_height=45)
declare_share_popup(PROJECTILES, with_author=True)
