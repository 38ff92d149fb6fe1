"""Finds which of the project's Python files a module depends on, without running it."""

import re
from pathlib import Path

from .cache import digest

TOOLS = Path(__file__).resolve().parent.parent

IMPORT = re.compile(r"^[ \t]*(?:from[ \t]+([\w.]+)[ \t]+)?import[ \t]+(\([^)]*\)|(?:\\\n|.)*)", re.MULTILINE)
IMPORTED_NAME = re.compile(r"(?:^|[,(])[\s\\]*([\w.]+)")


class ImportGraph:
    def __init__(self, data):
        self.roots = [Path(data), TOOLS]
        self.scanned = {}
        self.resolved = {}

    def fingerprint(self, path):
        """Changes when the file does, or anything that it imports, however indirectly."""
        seen, waiting = {path}, [path]
        while waiting:
            fresh = self._scan(waiting.pop())[1] - seen
            seen |= fresh
            waiting += fresh
        return digest(*sorted(self._scan(file)[0] for file in seen))

    def _scan(self, path):
        if path not in self.scanned:
            source = path.read_text(errors="replace")
            imported = set()
            for package, names in IMPORT.findall(source):
                relative = package.lstrip(".")
                dots = len(package) - len(relative)
                for root in [path.parents[dots - 1]] if dots else self.roots:
                    for name in IMPORTED_NAME.findall(names) or [""]:
                        imported |= self._resolve(root, f"{relative}.{name}".strip("."))
            self.scanned[path] = digest(path.name, source), imported
        return self.scanned[path]

    def _resolve(self, root, dotted):
        """The files that importing a dotted name runs: the module and the packages above it."""
        if (root, dotted) not in self.resolved:
            found = set()
            if dotted:
                place = root.joinpath(*dotted.split("."))
                found = {file for file in (place.with_suffix(".py"), place / "__init__.py") if file.is_file()}
                found |= self._resolve(root, dotted.rpartition(".")[0])
            self.resolved[root, dotted] = found
        return self.resolved[root, dotted]
