"""Runs tools/bake on small folders of sources."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
HEADER = "from bake import *\n"
SQUARE = """'<rect width="4" height="4"/>'"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, sources):
        for name, content in sources.items():
            path = self.root / "data" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(HEADER + content if name.endswith(".py") else content)

    def start(self, output="build"):
        return subprocess.Popen(
            [
                sys.executable,
                "-B",
                BAKE,
                "--data",
                self.root / "data",
                "--cache",
                self.root / "cache",
                "build",
                self.root / output,
            ],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
        )

    def bake(self, sources):
        """Gives what the modules that ran have printed."""
        self.write(sources)
        process = self.start()
        printed = process.communicate()[0]
        self.assertEqual(process.returncode, 0, printed)
        return sorted(printed.split())

    def entries(self, file="build/data/wandrel.pack"):
        data = (self.root / file).read_bytes()
        start = 44 + struct.unpack_from("<I", data, 40)[0]
        index, found = zlib.decompress(data[44:start]), {}
        while index:
            _, name_length, offset, length = struct.unpack_from("<BHII", index)
            found[index[11 : 11 + name_length].decode()] = zlib.decompress(
                data[start + offset : start + offset + length]
            )
            index = index[11 + name_length :]
        return found

    def test_a_fault_fails_the_bake_with_its_file_and_line(self):
        for name, content, expected in (
            ("a.py", "\nx = (", "a.py:3: error: SyntaxError"),
            ("a.py", "picture('P', '<rect')", "a.py:2: error: picture 'P'"),
            ("a.py", "picture('P', '<g/>')", "a.py:2: error: picture 'P': the picture is empty"),
            ("a.py", "\nclip('C').add('Moat')", "a.py:3: error: the clip 'C' names the missing picture or clip 'Moat'"),
            ("a.py", "clip('C').sound(1, 'Boom')", "missing sound 'Boom'"),
            ("a.py", "clip('C').add('C')", "nested without end"),
            ("a.py", "clip('C').stop('open')", "a.py:2: error: clip 'C': there is no label 'open'"),
            ("a.py", f"c = clip('C')\nc.add({SQUARE}, size=2)", "a.py:3: error: ValueError: 'size'"),
            (
                "a.py",
                f"picture('P', {SQUARE})\nclip('P')",
                "a.py:3: error: 'P' is already declared at data/wandrel/a.py:2",
            ),
            ("a.svg", "<svg>\n<g></svg>", "a.svg:2: error"),
            ("a.json", "{\n\n]", "a.json:3: error"),
        ):
            with self.subTest(content):
                self.write({f"wandrel/{name}": content})
                process = self.start()
                printed = process.communicate()[0]
                (self.root / "data/wandrel" / name).unlink()
                self.assertIn(expected, printed)
                self.assertNotEqual(process.returncode, 0)

    def test_only_what_depends_on_a_change_runs_again(self):
        self.assertEqual(
            self.bake(
                {
                    "wandrel/_table.py": "WORD = 'one'",
                    "wandrel/_notes/a.txt": "A",
                    "wandrel/importer.py": "from ._table import WORD\nprint('importer')\ntext('Word', WORD)",
                    "wandrel/reader.py": "print('reader')\ntext('Notes', [read(path) for path in files('_notes/*.txt')])",
                }
            ),
            ["importer", "reader"],
        )
        self.assertEqual(self.bake({}), [])
        self.assertEqual(self.bake({"wandrel/_table.py": "WORD = 'two'"}), ["importer"])
        self.assertEqual(self.bake({"wandrel/_notes/a.txt": "B"}), ["reader"])
        self.assertEqual(self.bake({"wandrel/_notes/b.txt": "C"}), ["reader"])
        self.assertEqual(self.entries(), {"Word": b"two", "Notes": b"BC"})

    def test_an_edition_replaces_its_games_resources_and_importing_declares_nothing(self):
        self.bake(
            {
                "shared/Motto.txt": "all",
                "game1/titles.py": "text('Title', 'first')",
                "game1/expansion/titles.py": "import game1.titles\ntext('Title', 'more')",
            }
        )
        self.assertEqual(self.entries("build/gamefiles/Keepsmash1.pack"), {"Motto": b"all", "Title": b"first"})
        self.assertEqual(self.entries("build/gamefiles/Keepsmash1BZ.pack"), {"Motto": b"all", "Title": b"more"})

    def test_pictures_share_a_page_only_at_one_resolution(self):
        self.bake(
            {"wandrel/a.py": f"picture('A', {SQUARE}); picture('B', {SQUARE}); picture('C', {SQUARE}, resolution=3)"}
        )
        a, b, c = (json.loads(self.entries()[name]) for name in "ABC")
        self.assertEqual(a["page"], b["page"])
        self.assertNotEqual(a["region"], b["region"])
        self.assertNotEqual(a["page"], c["page"])

    def test_keys_are_eased_from_where_the_child_appears(self):
        self.bake(
            {
                "wandrel/a.py": f"clip('C').add({SQUARE}, x=2, frames=(3, 9)).key(5, 'in', x=10).tween(7, 9, 'linear', x=0)"
            }
        )
        self.assertEqual(
            json.loads(self.entries()["C"])["layers"][0]["tracks"]["x"],
            {"first": 3, "samples": [2, 4, 10, 10, 10, 5, 0]},
        )

    def test_runs_that_share_a_cache_do_the_work_once(self):
        self.write({"wandrel/a.py": f"print('ran')\npicture('P', {SQUARE})"})
        processes = [self.start(f"build{index}") for index in range(3)]
        self.assertEqual("".join(process.communicate()[0] for process in processes), "ran\n")
        self.assertEqual(len({(self.root / f"build{index}/data/wandrel.pack").read_bytes() for index in range(3)}), 1)


unittest.main()
