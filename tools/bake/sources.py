"""Bakes one source file: a Python module, an SVG picture, sound recipes, a score or a text."""

import importlib
import json
import sys
import traceback
import types
import xml.etree.ElementTree as ElementTree

from .errors import BakeError, error_at
from .recorder import Recorder

TEXT_SUFFIXES = {".xml", ".csv", ".json", ".txt"}
# These modules are imported only by name, so that a change to one does not bake every picture again.
AUDIO_MODULES = {".sounds": "sounds", ".abc": "music"}
SUFFIXES = {".py", ".svg", *AUDIO_MODULES} | TEXT_SUFFIXES


def bake_source(source, data, cache, graph):
    """The resources of a source and the side files it read. Give a module a process of its own."""
    recorder = Recorder.current = Recorder(source, data, cache, graph)
    try:
        if source.suffix in AUDIO_MODULES:
            importlib.import_module(f".audio.{AUDIO_MODULES[source.suffix]}", __package__).record(recorder)
        else:
            {".py": _run_module, ".svg": _add_svg}.get(source.suffix, _add_text)(recorder)
    except BakeError:
        raise
    except ElementTree.ParseError as error:
        raise error_at(recorder.place(error.position[0]), error) from None
    except json.JSONDecodeError as error:
        raise error_at(recorder.place(error.lineno), error.msg) from None
    except Exception as error:
        raise _located(error, recorder) from None
    return {"resources": recorder.resources, "inputs": recorder.inputs}


def _run_module(recorder):
    sys.path.insert(0, str(recorder.data))
    # A folder without an __init__.py would lose to a standard package of its name, such as `test`.
    game = recorder.topic.partition("/")[0]
    sys.modules[game] = types.ModuleType(game)
    sys.modules[game].__path__ = [str(recorder.data / game)]
    importlib.import_module(recorder.topic.replace("/", "."))
    for clip, place in recorder.open_clips:
        try:
            clip.record(recorder, place)
        except (ValueError, TypeError) as error:
            raise error_at(place, f"clip '{clip.name}': {error}") from None


def _add_svg(recorder):
    source = recorder.source.read_text()
    root = ElementTree.fromstring(source)
    box = [float(number) for number in root.get("viewBox", "").replace(",", " ").split()]
    if len(box) != 4:
        raise ValueError("a picture needs a viewBox of four numbers")
    recorder.add_picture(recorder.source.stem, recorder.place(1), source, box, tile=root.get("data-tile") == "true")


def _add_text(recorder):
    content = recorder.source.read_bytes()
    if recorder.source.suffix == ".xml":
        ElementTree.fromstring(content)
    elif recorder.source.suffix == ".json":
        json.loads(content)
    recorder.add_bytes("text", recorder.source.stem, recorder.place(1), content)


def _located(error, recorder):
    """Names the innermost line of data/ that led to the error, then the lines that called it."""
    frames = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        frames.append((error.filename, error.lineno))
    root = f"{recorder.data.parent}/"
    places = [f"{file.removeprefix(root)}:{line}" for file, line in reversed(frames)
              if file and file.startswith(str(recorder.data))] or [recorder.place(1)]
    callers = "".join(f"\n  called from {place}" for place in places[1:])
    return error_at(places[0], f"{type(error).__name__}: {error}{callers}")
