"""What a source module calls to put pictures, texts and sounds into its pack."""

import sys
from pathlib import Path

from . import raster
from .cache import digest
from .definitions import definitions_for
from .recorder import DEFAULT_RESOLUTION, Recorder

# Starts the names that the bake makes up, which the games never list.
INLINE_PREFIX = "~"


def joined(markup):
    """Markup may be a string, or any nesting of lists and generators of strings; None and False are left out."""
    if isinstance(markup, str):
        return markup
    return "".join(map(joined, markup)) if markup else ""


def declaring_place():
    return Recorder.current and Recorder.current.declaring_place()


def picture(name, markup, box=None, *, resolution=DEFAULT_RESOLUTION, tile=False, atlas=None):
    """Declares a picture whose origin is the markup's (0, 0), and returns its name.

    `box` is (x, y, width, height) or (width, height); without one the picture is trimmed to what it draws.
    A `tile` can be repeated. Pictures that name one `atlas` share a page, which becomes a picture of that name,
    described by the text `<atlas>XML`.
    """
    if place := declaring_place():
        source = _with_definitions(markup)
        if box:
            box = (0, 0, *box) if len(box) == 2 else tuple(box)
            source = raster.document(source, box)
        Recorder.current.add_picture(name, place, source, box, resolution, tile, atlas)
    return name


def ink_box(markup, resolution=DEFAULT_RESOLUTION):
    """The box (x, y, width, height) that a picture of this markup is trimmed to."""
    facts = Recorder.current.rendered(_with_definitions(markup), None, resolution)
    return *facts["corner"], *(side / resolution for side in facts["size"])


def _with_definitions(markup):
    markup = joined(markup)
    return f"<defs>{definitions_for(markup)}</defs>{markup}"


def inline_picture(markup, box, resolution):
    """A picture that only clips of the running module refer to. Drawing the same thing twice stores it once."""
    if not declaring_place():
        return INLINE_PREFIX
    recorder, markup = Recorder.current, joined(markup)
    name = INLINE_PREFIX + digest(recorder.topic, markup, box, resolution)[:12]
    if name not in recorder.inline_pictures:
        recorder.inline_pictures.add(name)
        picture(name, markup, box, resolution=resolution)
    return name


def text(name, content):
    """Declares a text resource: XML, CSV, JSON or anything else."""
    if place := declaring_place():
        Recorder.current.add_bytes("text", name, place, joined(content).encode())
    return name


def sound(name, make, *arguments):
    """Declares a sound. `make(*arguments)` gives its Ogg bytes, and is called only when the arguments' repr or the
    module of `make` has changed."""
    if place := declaring_place():
        Recorder.current.add_sound(name, place, make, arguments)
    return name


def read(path):
    """The text of a file named relative to the calling module, which is baked again when the file changes."""
    path = (_callers_folder() / path).resolve()
    return Recorder.current.read(path) if Recorder.current else path.read_text()


def files(pattern):
    """The sorted paths that match a pattern relative to the calling module, for `read`."""
    folder = _callers_folder()
    return Recorder.current.find(folder, pattern) if Recorder.current else sorted(folder.glob(pattern))


def _callers_folder():
    return Path(sys._getframe(2).f_code.co_filename).parent
