"""Fails when an include under src/ runs upwards, or a library is used outside the folder that wraps it."""
import re
import sys
from pathlib import Path

ROWS = [  # from the bottom up
    {"platform"},
    {"utils", "math", "shapes"},
    {"debug", "sound", "game"},
    {"classic"},
    {"engine"},
    {"common", "ui"},
    {"games"},
    {"maps"},
    {"editors"},
    {"screens", "shares"},
    {"shell", "main.cpp"},
]
ROW_OF = {name: index for index, row in enumerate(ROWS) for name in row}

WRAPPED = {
    r"SDL|epoxy/|GL|EGL/|cairo|pango/|fontconfig/|AL/|sndfile": "platform/",
    r"box2d/": "games/physics/",
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(source, quoted, included):
    if not quoted:
        for pattern, home in WRAPPED.items():
            if re.match(pattern, included) and not source.startswith(home):
                return f"only {home} may include this library"
        return None
    own, other = source.split("/")[0], included.split("/")[0]
    if own not in ROW_OF:
        return f"{own} has no place in the table of layers"
    if other not in ROW_OF or ".." in included:
        return "includes name their path from src/"
    if ROW_OF[other] > ROW_OF[own]:
        return f"{other} lies above {own}"
    return None


def main(root):
    faults = []
    for path in sorted(p for p in root.rglob("*") if p.suffix in (".h", ".cpp")):
        source = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if match and (reason := fault(source, match[1] == '"', match[2])):
                faults.append(f"src/{source}:{number}: {match[2]}: {reason}")
    sys.exit("\n".join(faults) or None)


main(Path(sys.argv[1]))
