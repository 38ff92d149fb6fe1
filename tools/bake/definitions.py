"""Gradients, patterns and clip paths that bring themselves along to any picture that refers to them."""

import functools
import re

from .cache import digest

REFERENCE = re.compile(r"#(def[0-9a-f]{10})")

COLOUR_OR_REFERENCE = re.compile(r"url\(#(def[0-9a-f]{10})\)|#[0-9a-fA-F]{6}\b")

_known = {}


def define(tag, attributes, content):
    """Registers an SVG definition and gives the `url(...)` that uses it."""
    name = "def" + digest(tag, attributes, content)[:10]
    _known[name] = tag, attributes, content
    return f"url(#{name})"


def definitions_for(markup):
    needed, waiting = set(), [markup]
    while waiting:
        fresh = set(REFERENCE.findall(waiting.pop())) - needed
        needed |= fresh
        waiting += (_known[name][2] for name in fresh)
    return "".join('<{1} id="{0}" {2}>{3}</{1}>'.format(name, *_known[name]) for name in sorted(needed))


def recoloured(markup, change):
    """The markup with `change` applied to every "#rrggbb", those of its definitions included."""
    @functools.cache
    def replacement(found, name):
        if not name:
            return change(found)
        tag, attributes, content = _known[name]
        return define(tag, attributes, rewritten(content))

    def rewritten(text):
        return COLOUR_OR_REFERENCE.sub(lambda match: replacement(match[0], match[1]), text)

    return rewritten(markup)
