"""Cairo, Pango and librsvg, called in this process: starting a program for each picture would cost more than
drawing it."""

import ctypes
import functools
from ctypes import c_char_p, c_double, c_int, c_size_t, c_void_p

ARGB32 = 0

_TYPES = {"p": c_void_p, "i": c_int, "d": c_double, "s": c_char_p, "z": c_size_t, "v": None}


class Library:
    """The functions of a shared library that we use. A signature is the result's type letter, then the arguments'."""

    def __init__(self, file, prefix, **signatures):
        self._file, self._prefix, self._signatures = file, prefix, signatures

    @functools.cached_property
    def _library(self):
        return ctypes.CDLL(self._file)

    def __getattr__(self, name):
        result, *arguments = self._signatures[name]
        function = getattr(self._library, self._prefix + name)
        function.restype, function.argtypes = _TYPES[result], [_TYPES[letter] for letter in arguments]
        setattr(self, name, function)
        return function


cairo = Library(
    "libcairo.so.2", "cairo_", image_surface_create_for_data="ppiiii", surface_destroy="vp", surface_flush="vp",
    surface_write_to_png="ips", create="pp", destroy="vp", save="vp", restore="vp", translate="vpdd", scale="vpdd",
    rotate="vpd", set_source_rgba="vpdddd", set_source_surface="vppdd", paint="vp", paint_with_alpha="vpd",
    rectangle="vpdddd", clip="vp", fill="vp", move_to="vpdd", copy_path="pp", path_destroy="vp", push_group="vp",
    pop_group_to_source="vp", set_operator="vpi", stroke_preserve="vp", set_line_width="vpd", set_line_join="vpi")
rsvg = Library(
    "librsvg-2.so.2", "rsvg_handle_", new_from_data="pszp", render_document="ipppp", get_geometry_for_layer="ipspppp")
gobject = Library("libgobject-2.0.so.0", "g_", object_unref="vp")
pango = Library(
    "libpango-1.0.so.0", "pango_", font_description_from_string="ps", font_description_free="vp",
    layout_set_font_description="vpp", layout_set_text="vpsi", layout_set_width="vpi", layout_set_alignment="vpi",
    layout_get_size="vppp", layout_get_baseline="ip")
pangocairo = Library("libpangocairo-1.0.so.0", "pango_cairo_", create_layout="pp", layout_path="vpp")


class Canvas:
    """A Cairo context that draws into a NumPy array of premultiplied BGRA rows."""

    def __init__(self, pixels):
        self.pixels = pixels
        height, width, _ = pixels.shape
        self.surface = cairo.image_surface_create_for_data(pixels.ctypes.data, ARGB32, width, height, width * 4)
        self.context = cairo.create(self.surface)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        cairo.destroy(self.context)
        cairo.surface_flush(self.surface)
        cairo.surface_destroy(self.surface)
