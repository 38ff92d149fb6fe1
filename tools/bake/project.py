"""Which sources make which pack, and bringing the packs up to date."""

import functools
import json
import shutil
from pathlib import Path

from .cache import digest
from .errors import BakeError
from .imports import ImportGraph
from .pack import Pack, stamp_of
from .recorder import inputs_unchanged
from .sources import AUDIO_MODULES, SUFFIXES, bake_source
from .workers import run_all

# name: (file in the build tree, folders of data/). A later folder's resource replaces its namesake.
PACKS = {
    "wandrel": ("data/wandrel.pack", ["shared", "wandrel"]),
    "game1": ("gamefiles/Keepsmash1.pack", ["shared", "game1", "game1/base"]),
    "game1bz": ("gamefiles/Keepsmash1BZ.pack", ["shared", "game1", "game1/expansion"]),
    "game2": ("gamefiles/Keepsmash2.pack", ["shared", "game2", "game2/base"]),
    "game2bz": ("gamefiles/Keepsmash2BZ.pack", ["shared", "game2", "game2/expansion"]),
    "test": ("data/test.pack", ["test"]),
}
FOLDERS = {folder for _, folders in PACKS.values() for folder in folders}

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")
FONTS = ["cardo/Cardo*.ttf", "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf",
         "liberation/LiberationMono-Regular.ttf", "liberation/LiberationMono-Bold.ttf"]

HERE = Path(__file__).resolve().parent


class Project:
    def __init__(self, data, cache, jobs):
        self.data, self.cache, self.jobs = data, cache, jobs
        self.graph = ImportGraph(data)

    def build(self, output):
        results = self._bake(FOLDERS)
        linker = self.graph.fingerprint(HERE / "pack.py")
        stale = []
        for file, folders in PACKS.values():
            stamp = digest(linker, *(result for folder in folders for result in [folder, *results[folder]]))
            if stamp_of(output / file) != stamp:
                stale.append((_link(results, folders), output / file, stamp))
        pages = {page.key: page for pack, _, _ in stale for page in pack.pages}
        run_all({f"page {key}": functools.partial(page.compose, self.cache)
                 for key, page in pages.items() if not self.cache.has(key)}, self.jobs)
        for pack, path, stamp in stale:
            pack.write(path, stamp, self.cache)
        _copy_fonts(output / "data/fonts")

    def pack(self, name):
        folders = PACKS[name][1]
        return _link(self._bake(folders), folders)

    def _bake(self, folders):
        """For each folder, the results of its sources as JSON."""
        sources = {folder: {source: self._key(source) for source in self._sources(folder)} for folder in folders}
        keys = {source: key for group in sources.values() for source, key in group.items()}
        results = {source: self._cached(key) for source, key in keys.items()}
        missing = [source for source, result in results.items() if result is None]
        run_all({source: functools.partial(self._bake_source, source, keys[source]) for source in missing}, self.jobs)
        results.update({source: self.cache.get(keys[source]) for source in missing})
        return {folder: [results[source] for source in group] for folder, group in sources.items()}

    def _sources(self, folder):
        """Names that start with an underscore are helpers and side files, not sources."""
        found = []
        for path in sorted((self.data / folder).glob("[!_.]*")):
            inner = f"{folder}/{path.name}"
            if path.is_dir():
                found += [] if inner in FOLDERS else self._sources(inner)
            elif path.suffix in SUFFIXES:
                found.append(path)
        return found

    def _key(self, source):
        content = self.graph.fingerprint(source) if source.suffix == ".py" else source.read_bytes()
        if source.suffix in AUDIO_MODULES:
            content = digest(content, self.graph.fingerprint(HERE / f"audio/{AUDIO_MODULES[source.suffix]}.py"))
        return digest("source", self._baker, source.relative_to(self.data), content)

    @functools.cached_property
    def _baker(self):
        return self.graph.fingerprint(HERE / "sources.py")

    def _cached(self, key):
        result = self.cache.get(key)
        if result and inputs_unchanged(json.loads(result.partition(b"\n")[0]), self.data):
            return result
        return None

    def _bake_source(self, source, key):
        with self.cache.working_on(key):
            if self._cached(key) is None:
                result = bake_source(source, self.data, self.cache, self.graph)
                # Two lines, so that a run with nothing to do parses only the short one.
                self.cache.put(key, f"{json.dumps(result['inputs'])}\n{json.dumps(result['resources'])}".encode())


def _link(results, folders):
    return Pack([[resource for result in results[folder] for resource in json.loads(result.partition(b"\n")[2])]
                 for folder in folders])


def _copy_fonts(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for pattern in FONTS:
        fonts = list(SYSTEM_FONTS.glob(pattern))
        if not fonts:
            raise BakeError(f"error: the font {SYSTEM_FONTS / pattern} is not installed; see packages.txt")
        for font in fonts:
            if not (folder / font.name).exists():
                shutil.copyfile(font, folder / font.name)
