"""Checks that the resources of a pack fit together, and writes the pack's file.

The file is MAGIC, a 32-byte stamp of its sources, the index's length, the index, then the entries' data. The index
and each entry are zlib streams. An index record is kind, name length, offset from the end of the index and
length, then the name. Numbers are little-endian. src/platform/library/Pack.cpp reads it.
"""

import json
import struct
import zlib

from . import atlas
from .cache import write_atomically
from .errors import BakeError, error_at

MAGIC = b"KSPACK01"
STAMP_LENGTH = 32
KINDS = ("page", "picture", "clip", "text", "sound")


def stamp_of(path):
    try:
        with open(path, "rb") as file:
            header = file.read(len(MAGIC) + STAMP_LENGTH)
    except FileNotFoundError:
        return None
    return header[len(MAGIC):].decode(errors="replace") if header.startswith(MAGIC) else None


class Pack:
    """The resources of one game by name. Pictures and clips share one set of names, the symbols."""

    def __init__(self, tiers):
        """`tiers` are lists of resources; one of a later tier replaces its namesake of an earlier tier."""
        self.symbols, self.texts, self.sounds = {}, {}, {}
        faults = []
        for tier in tiers:
            seen = {}
            for resource in tier:
                kind, name = resource["kind"], resource["name"]
                table = {"text": self.texts, "sound": self.sounds}.get(kind, self.symbols)
                earlier = seen.setdefault((id(table), name), resource)
                if earlier is not resource:
                    faults.append(error_at(resource["place"], f"'{name}' is already declared at {earlier['place']}"))
                table[name] = resource
        faults += self._missing_references() or self._loops()
        if faults:
            raise BakeError("\n".join(map(str, faults)))
        self.pages, self.atlases = atlas.lay_out(self._of_kind("picture"))

    def write(self, path, stamp, cache):
        index, blobs, offset = [], [], 0
        for kind, name, blob in self._entries(cache):
            name = name.encode()
            index.append(struct.pack("<BHII", KINDS.index(kind), len(name), offset, len(blob)) + name)
            blobs.append(blob)
            offset += len(blob)
        index = zlib.compress(b"".join(index))
        write_atomically(path, [MAGIC, stamp.encode(), struct.pack("<I", len(index)), index, *blobs])

    def _entries(self, cache):
        for key, page in {page.key: page for page in self.pages}.items():
            yield "page", key, cache.get(key)
        for page in self.pages:
            key = page.key
            for picture, x, y in page.slots:
                yield _picture_entry(picture, key, page, [x, y, *picture["size"]])
        for name, page in self.atlases.items():
            whole = {**page.slots[0][0], "name": name, "corner": [0, 0], "tile": False}
            yield _picture_entry(whole, page.key, page, [0, 0, page.width, page.height])
            yield "text", name + "XML", zlib.compress(atlas.descriptor(name, page).encode())
        for resource in [*self._of_kind("clip"), *self.texts.values(), *self.sounds.values()]:
            yield resource["kind"], resource["name"], cache.get(resource["blob"])

    def _of_kind(self, kind):
        return [symbol for symbol in self.symbols.values() if symbol["kind"] == kind]

    def _missing_references(self):
        return [error_at(clip["place"], f"the clip '{clip['name']}' names the missing {what} '{name}'")
                for clip in self._of_kind("clip")
                for what, names, table in (("picture or clip", clip["symbols"], self.symbols),
                                           ("sound", clip["sounds"], self.sounds))
                for name in names if name not in table]

    def _loops(self):
        finite = set()

        def contains_itself(name, above):
            if name in above:
                return True
            if name not in finite:
                if any(contains_itself(child, above | {name}) for child in self.symbols[name].get("symbols", ())):
                    return True
                finite.add(name)
            return False

        return [error_at(clip["place"], f"the clip '{clip['name']}' is nested without end")
                for clip in self._of_kind("clip") if contains_itself(clip["name"], frozenset())]


def _picture_entry(picture, page_key, page, region):
    facts = {"page": page_key, "pageSize": [page.width, page.height], "region": region,
             "corner": picture["corner"], "resolution": picture["resolution"], "tile": picture["tile"]}
    return "picture", picture["name"], zlib.compress(json.dumps(facts).encode(), 1)
