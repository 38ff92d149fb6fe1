"""Text as outlines, so that a logo can be filled, outlined and measured like any other shape."""

import contextlib
import ctypes
import functools

from .native import Canvas, cairo, gobject, pango, pangocairo

PANGO_SCALE = 1024
# Glyphs are laid out this large and scaled down, which keeps hinting from distorting them.
LAYOUT_SIZE = 200
# Cairo drops the glyphs that lie far outside its canvas, even from a path.
CANVAS_WIDTH = 32000
ALIGNMENTS = {"left": 0, "center": 1, "right": 2}


class _PathHeader(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int), ("length", ctypes.c_int)]


class _PathItem(ctypes.Union):
    _fields_ = [("header", _PathHeader), ("point", ctypes.c_double * 2)]


class _Path(ctypes.Structure):
    _fields_ = [("status", ctypes.c_int), ("items", ctypes.POINTER(_PathItem)), ("count", ctypes.c_int)]


@contextlib.contextmanager
def text_layout(context, words, font, size, bold=False, italic=False, width=None, align="left"):
    layout = pangocairo.create_layout(context)
    description = pango.font_description_from_string(
        f"{font}, {'Bold' if bold else ''} {'Italic' if italic else ''} {size}px".encode())
    pango.layout_set_font_description(layout, description)
    pango.layout_set_text(layout, words.encode(), -1)
    pango.layout_set_alignment(layout, ALIGNMENTS[align])
    if width:
        pango.layout_set_width(layout, int(width * PANGO_SCALE))
    yield layout
    pango.font_description_free(description)
    gobject.object_unref(layout)


@functools.cache
def outline(words, size, font="Cardo", bold=True, italic=False):
    """SVG path data of the words, starting at the origin on their baseline, and their width."""
    import numpy

    scale = size / LAYOUT_SIZE
    with Canvas(numpy.zeros((1, CANVAS_WIDTH, 4), numpy.uint8)) as canvas:
        with text_layout(canvas.context, words, font, LAYOUT_SIZE, bold, italic, align="center") as layout:
            width = ctypes.c_int()
            pango.layout_get_size(layout, ctypes.byref(width), None)
            cairo.move_to(canvas.context, 0, -pango.layout_get_baseline(layout) / PANGO_SCALE)
            pangocairo.layout_path(canvas.context, layout)
        address = cairo.copy_path(canvas.context)
    data = _path_data(_Path.from_address(address), scale)
    cairo.path_destroy(address)
    return data, width.value / PANGO_SCALE * scale


def _path_data(path, scale):
    commands, index = [], 0
    while index < path.count:
        header = path.items[index].header
        points = (path.items[index + i].point for i in range(1, header.length))
        commands.append("MLCZ"[header.kind] + " ".join(f"{x * scale:.2f} {y * scale:.2f}" for x, y in points))
        index += header.length
    return "".join(commands)
