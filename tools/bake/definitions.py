"""Gradients, patterns and clip paths that bring themselves along to any picture that refers to them."""

import re

from .cache import digest

REFERENCE = re.compile(r"#(def[0-9a-f]{10})")

_known = {}


def define(tag, attributes, content):
    """Registers an SVG definition and gives the `url(...)` that uses it."""
    name = "def" + digest(tag, attributes, content)[:10]
    _known[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def definitions_for(markup):
    needed, waiting = set(), [markup]
    while waiting:
        fresh = set(REFERENCE.findall(waiting.pop())) - needed
        needed |= fresh
        waiting += (_known[name] for name in fresh)
    return "".join(_known[name] for name in sorted(needed))
