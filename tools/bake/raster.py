"""SVG to pixels, and the form in which pixels are stored."""

import ctypes
import math
import zlib

from .native import Canvas, gobject, rsvg

# Raise this when the same SVG would now give different pixels.
VERSION = 1
LARGEST_SIDE = 4096
# Geometry knows nothing of mitres and anti-aliasing, so a little more is drawn and the rest trimmed away.
MARGIN_UNITS = 2
COMPRESSION = 4

Rectangle = ctypes.c_double * 4


class _GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int), ("message", ctypes.c_char_p)]


def encode(pixels):
    """Each row less the row above, which turns gradients into runs, then deflated."""
    rows = pixels.copy()
    rows[1:] -= pixels[:-1]
    return zlib.compress(rows.tobytes(), COMPRESSION)


def decode(data, width, height):
    import numpy

    rows = numpy.frombuffer(zlib.decompress(data), numpy.uint8).reshape(height, width, 4)
    return numpy.cumsum(rows, axis=0, dtype=numpy.uint8)


def document(markup, box):
    x, y, width, height = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{x} {y} {width} {height}" preserveAspectRatio="none" stroke-linejoin="round" '
            f'stroke-linecap="round">{markup}</svg>')


def render(source, box, resolution):
    """The pixels of a whole SVG document whose view box is `box`."""
    import numpy

    width, height = (max(1, round(side * resolution)) for side in box[2:])
    if max(width, height) > LARGEST_SIDE:
        raise ValueError(f"{width}x{height} pixels is more than {LARGEST_SIDE} a side; give a box or a lower resolution")
    handle = _parse(source)
    with Canvas(numpy.zeros((height, width, 4), numpy.uint8)) as canvas:
        error = ctypes.POINTER(_GError)()
        drawn = rsvg.render_document(handle, canvas.context, Rectangle(0, 0, width, height), ctypes.byref(error))
    gobject.object_unref(handle)
    if not drawn:
        raise ValueError(error.contents.message.decode())
    return canvas.pixels


def render_trimmed(markup, resolution):
    """The pixels of what the markup draws, and where their top left corner lies, in units."""
    box = _ink_box(markup)
    pixels = render(document(markup, box), box, resolution)
    rows, columns = (pixels[..., 3].any(axis=axis).nonzero()[0] for axis in (1, 0))
    if not rows.size:
        raise ValueError("the picture is empty")
    corner = box[0] + int(columns[0]) / resolution, box[1] + int(rows[0]) / resolution
    return pixels[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1], corner


def _ink_box(markup):
    view = (0, 0, 100, 100)
    handle = _parse(document(markup, view))
    ink = Rectangle()
    rsvg.get_geometry_for_layer(handle, None, Rectangle(*view), ink, Rectangle(), None)
    gobject.object_unref(handle)
    left, top = math.floor(ink[0]) - MARGIN_UNITS, math.floor(ink[1]) - MARGIN_UNITS
    right, bottom = math.ceil(ink[0] + ink[2]) + MARGIN_UNITS, math.ceil(ink[1] + ink[3]) + MARGIN_UNITS
    return left, top, right - left, bottom - top


def _parse(source):
    data = source.encode()
    error = ctypes.POINTER(_GError)()
    handle = rsvg.new_from_data(data, len(data), ctypes.byref(error))
    if not handle:
        raise ValueError(error.contents.message.decode().strip())
    return handle
