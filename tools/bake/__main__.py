"""The command line: `bake build` makes the packs, `bake sheet` a contact sheet."""

import argparse
import os
import sys
from pathlib import Path

# Run as a folder, the package's own files would otherwise hide standard modules of the same name.
sys.path[0] = str(Path(__file__).resolve().parent.parent)
# Sources are already baked side by side, so NumPy's own threads would only compete with them.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from bake.cache import Cache, default_cache_folder
from bake.errors import BakeError
from bake.project import PACKS, Project


def parse_arguments():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--data", type=Path, default=root / "data", help="the folder of sources")
    parser.add_argument("--cache", type=Path, default=default_cache_folder())
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    commands = parser.add_subparsers(dest="command", required=True)

    build = commands.add_parser("build", help="bake every pack that is out of date")
    build.add_argument("output", type=Path, nargs="?", default=root / "build")

    sheet = commands.add_parser("sheet", help="draw pictures and clip frames side by side")
    sheet.add_argument("pack", choices=PACKS)
    sheet.add_argument("patterns", nargs="+", help="names or source paths, with * and ?")
    sheet.add_argument("-o", "--output", type=Path, default=Path("sheet.png"))
    sheet.add_argument("--zoom", type=float, default=2, help="pixels per unit; what is too wide is shrunk")
    sheet.add_argument("--cell", type=int, help="the largest side of one drawing, in pixels")
    sheet.add_argument("--width", type=int, default=1800, help="of the sheet, in pixels")
    sheet.add_argument("--frames", help="a list such as 1,5,open, or 'all'; by default a few of each clip")
    sheet.add_argument("--background", default="#9fb7c4")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    project = Project(arguments.data.resolve(), Cache(arguments.cache), arguments.jobs)
    try:
        if arguments.command == "build":
            project.build(arguments.output)
        else:
            from bake.sheet import write_sheet
            write_sheet(project, arguments)
    except BakeError as error:
        sys.exit(str(error))


main()
