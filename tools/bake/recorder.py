"""Collects what one source file declares, and bakes each resource into the cache."""

import json
import sys
import zlib
from pathlib import Path

from . import raster
from .cache import digest
from .errors import error_at

DEFAULT_RESOLUTION = 2


def listing(folder, pattern):
    return sorted(path.relative_to(folder).as_posix() for path in folder.glob(pattern))


class Recorder:
    """Lives while its source is baked. `resources` and `inputs` are plain data, kept in the cache."""

    current = None

    def __init__(self, source, data, cache, graph):
        self.source, self.data, self.cache, self.graph = source, data, cache, graph
        self.resources = []
        self.inputs = []
        self.open_clips = []
        self.inline_pictures = set()

    @property
    def topic(self):
        return self.source.relative_to(self.data).with_suffix("").as_posix()

    def place(self, line):
        return f"{self.source.relative_to(self.data.parent)}:{line}"

    def declaring_place(self):
        """Where the running declaration stands, or None if it belongs to a module that is only being imported."""
        frame, line = sys._getframe(), None
        while frame:
            is_source = frame.f_code.co_filename == str(self.source)
            if is_source and line is None:
                line = frame.f_lineno
            if frame.f_code.co_name == "<module>":
                return self.place(line) if is_source else None
            frame = frame.f_back
        return None

    def add(self, kind, name, place, **fields):
        self.resources.append({"kind": kind, "name": name, "place": place, **fields})

    def add_bytes(self, kind, name, place, data, **fields):
        key = digest("bytes", data)
        if not self.cache.has(key):
            self.cache.put(key, zlib.compress(data))
        self.add(kind, name, place, blob=key, **fields)

    def add_sound(self, name, place, make, arguments):
        maker = Path(make.__code__.co_filename)
        # Two lambdas of one module have only the name of the sound to tell them apart.
        key = digest("sound", name, self.graph.fingerprint(maker), make.__qualname__, repr(arguments), self.inputs)
        if not self.cache.has(key):
            self.cache.put(key, zlib.compress(make(*arguments), 0))
        self.add("sound", name, place, blob=key)

    def add_picture(self, name, place, source, box, resolution=DEFAULT_RESOLUTION, tile=False, atlas=None):
        try:
            facts = self.rendered(source, box, resolution)
        except ValueError as error:
            raise error_at(place, f"picture '{name}': {error}") from None
        self.add("picture", name, place, resolution=resolution, tile=tile, atlas=atlas,
                 topic=self.topic if self.source.suffix == ".py" else self.topic.rpartition("/")[0], **facts)

    def rendered(self, source, box, resolution):
        """`source` is a whole document if there is a box, and otherwise markup that is trimmed to its ink."""
        key = digest("picture", raster.VERSION, source, box, resolution)
        facts = self.cache.get(digest("facts", key)) or self._render(key, source, box, resolution)
        return {"blob": key, **json.loads(facts)}

    def _render(self, key, source, box, resolution):
        if box:
            pixels, corner = raster.render(source, box, resolution), box[:2]
        else:
            pixels, corner = raster.render_trimmed(source, resolution)
        facts = json.dumps({"size": [pixels.shape[1], pixels.shape[0]], "corner": corner}).encode()
        self.cache.put(key, raster.encode(pixels))
        self.cache.put(digest("facts", key), facts)
        return facts

    def read(self, path):
        content = path.read_text()
        self.inputs.append(["file", path.relative_to(self.data).as_posix(), None, digest(content)])
        return content

    def find(self, folder, pattern):
        names = listing(folder, pattern)
        self.inputs.append(["listing", folder.relative_to(self.data).as_posix(), pattern, digest(names)])
        return [folder / name for name in names]


def inputs_unchanged(inputs, data):
    for kind, path, pattern, fingerprint in inputs:
        try:
            now = (data / path).read_text() if kind == "file" else listing(data / path, pattern)
        except OSError:
            return False
        if digest(now) != fingerprint:
            return False
    return True
