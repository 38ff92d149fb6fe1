"""Turns the sources in data/ into the packs that the games read. docs/content.md is the guide.

A source module imports what it declares its resources with from here.
"""

from .clips import Clip, blur, button, clip, glow, greyscale, shadow
from .declarations import files, ink_box, picture, read, sound, text

__all__ = ["Clip", "blur", "button", "clip", "files", "glow", "greyscale", "ink_box", "picture", "read",
           "shadow", "sound", "text"]
