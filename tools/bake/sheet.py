"""Contact sheets: pictures and clip frames side by side, to be judged by eye.

Clips are drawn without their filters and colour transforms; `keepsmash-drive` shows them exactly.
"""

import contextlib
import fnmatch
import functools
import json
import math
import zlib

import numpy

from . import raster
from .declarations import INLINE_PREFIX
from .errors import BakeError
from .layers import CHANNELS, colour_number
from .lettering import text_layout
from .native import Canvas, cairo, pangocairo

GAP = 8
CAPTION_SIZE = 11
CAPTION_HEIGHT = 16
FRAMES_SHOWN = 6
TEXT_GUTTER = 2
OPERATORS = {"add": 12, "multiply": 14, "screen": 15, "overlay": 16}
ROUND_JOIN = 1


class Painter:
    """Draws and measures the symbols of a pack."""

    def __init__(self, pack, cache):
        self.symbols, self.cache = pack.symbols, cache

    @functools.cache
    def definition(self, name):
        symbol = self.symbols[name]
        return json.loads(zlib.decompress(self.cache.get(symbol["blob"]))) if symbol["kind"] == "clip" else None

    def box(self, name, frame):
        """(left, top, right, bottom), or None for what is empty."""
        clip = self.definition(name)
        if not clip:
            picture = self.symbols[name]
            return _edges(*picture["corner"], *(side / picture["resolution"] for side in picture["size"]))
        if "mask" in clip:
            return _edges(*clip["mask"])
        corners = []
        for layer, pose, inner_frame in self._layers(clip, frame):
            if box := self._layer_box(layer, inner_frame):
                turn = complex(math.cos(math.radians(pose["rotation"])), math.sin(math.radians(pose["rotation"])))
                corners += [complex(x * pose["scaleX"], y * pose["scaleY"]) * turn + complex(pose["x"], pose["y"])
                            for x in box[::2] for y in box[1::2]]
        xs, ys = [corner.real for corner in corners], [corner.imag for corner in corners]
        return (min(xs), min(ys), max(xs), max(ys)) if corners else None

    def draw(self, context, name, frame):
        clip = self.definition(name)
        if not clip:
            return self._draw_picture(context, self.symbols[name])
        if "mask" in clip:
            cairo.rectangle(context, *clip["mask"])
            cairo.clip(context)
        for layer, pose, inner_frame in self._layers(clip, frame):
            with _saved(context):
                cairo.translate(context, pose["x"], pose["y"])
                cairo.rotate(context, math.radians(pose["rotation"]))
                cairo.scale(context, pose["scaleX"], pose["scaleY"])
                if pose["alpha"] == 1 and layer.get("blend") not in OPERATORS:
                    self._draw_layer(context, layer, inner_frame)
                    continue
                cairo.push_group(context)
                self._draw_layer(context, layer, inner_frame)
                cairo.pop_group_to_source(context)
                if layer.get("blend") in OPERATORS:
                    cairo.set_operator(context, OPERATORS[layer["blend"]])
                cairo.paint_with_alpha(context, pose["alpha"])

    def _layers(self, clip, frame):
        """The layers that show at a frame, with their poses and the frames that they have played to."""
        for layer in clip["layers"]:
            since = next((first for first, last in layer.get("spans", [(1, math.inf)]) if first <= frame <= last), None)
            pose = {**CHANNELS, **layer["pose"]}
            for channel, track in layer.get("tracks", {}).items():
                pose[channel] = track["samples"][min(max(frame - track["first"], 0), len(track["samples"]) - 1)]
            if since and pose["visible"] and abs(pose["scaleX"] * pose["scaleY"]) > 1e-6:
                yield layer, pose, self._played_to(layer, frame - since)

    def _played_to(self, layer, elapsed):
        clip = "symbol" in layer and self.definition(layer["symbol"])
        if not clip:
            return 1
        if "start" in layer:
            return dict(clip["labels"]).get(layer["start"], layer["start"])
        stops = [action["frame"] for action in clip["actions"] if action["do"] == "stop"]
        return min(elapsed + 1, *stops) if stops else elapsed % clip["frames"] + 1

    def _layer_box(self, layer, frame):
        if "text" in layer:
            return 0, 0, layer["text"]["width"], layer["text"]["height"]
        return _edges(*layer["fill"]["box"]) if "fill" in layer else self.box(layer["symbol"], frame)

    def _draw_layer(self, context, layer, frame):
        if "text" in layer:
            _draw_field(context, layer["text"], layer.get("filters", []))
        elif "fill" in layer:
            _set_colour(context, layer["fill"]["color"], layer["fill"]["alpha"])
            cairo.rectangle(context, *layer["fill"]["box"])
            cairo.fill(context)
        else:
            self.draw(context, layer["symbol"], frame)

    def _draw_picture(self, context, picture):
        with Canvas(raster.decode(self.cache.get(picture["blob"]), *picture["size"])) as source, _saved(context):
            cairo.translate(context, *picture["corner"])
            cairo.scale(context, 1 / picture["resolution"], 1 / picture["resolution"])
            cairo.set_source_surface(context, source.surface, 0, 0)
            cairo.paint(context)


def write_sheet(project, options):
    painter = Painter(project.pack(options.pack), project.cache)
    cells, x, y, bottom = [], GAP, GAP, 0
    for name, frame, caption, box in _subjects(painter, options):
        width, height = box[2] - box[0], box[3] - box[1]
        zoom = min(options.zoom, (options.cell or options.width - 2 * GAP) / max(width, height, 1))
        cell_width = max(width * zoom, min(len(caption) * CAPTION_SIZE * 0.58, 150))
        if x + cell_width > options.width:
            x, y = GAP, bottom
        cells.append((name, frame, caption, box, zoom, x, y))
        x += math.ceil(cell_width) + GAP
        bottom = max(bottom, y + math.ceil(height * zoom) + CAPTION_HEIGHT + GAP)
    if not cells:
        raise BakeError(f"error: nothing in '{options.pack}' matches {' '.join(options.patterns)}")

    with Canvas(numpy.zeros((bottom, options.width, 4), numpy.uint8)) as canvas:
        context = canvas.context
        _set_colour(context, colour_number(options.background))
        cairo.paint(context)
        for name, frame, caption, box, zoom, x, y in cells:
            with _saved(context):
                cairo.translate(context, x, y)
                _draw_caption(context, caption)
                cairo.translate(context, 0, CAPTION_HEIGHT)
                cairo.scale(context, zoom, zoom)
                cairo.translate(context, -box[0], -box[1])
                painter.draw(context, name, frame)
        options.output.parent.mkdir(parents=True, exist_ok=True)
        if cairo.surface_write_to_png(canvas.surface, bytes(options.output)):
            raise BakeError(f"error: cannot write {options.output}")


def _subjects(painter, options):
    for name, symbol in painter.symbols.items():
        source = symbol["place"].rpartition(":")[0]
        if name.startswith(INLINE_PREFIX) or not any(
                fnmatch.fnmatchcase(name, pattern) or fnmatch.fnmatchcase(source, "*/" + pattern)
                for pattern in options.patterns):
            continue
        clip = painter.definition(name)
        for frame in _frames(clip, options.frames) if clip else [1]:
            if box := painter.box(name, frame):
                yield name, frame, f"{name} {frame}" if clip and clip["frames"] > 1 else name, box


def _frames(clip, wanted):
    count, labels = clip["frames"], dict(clip["labels"])
    if wanted == "all":
        return range(1, count + 1)
    if wanted:
        return sorted({min(int(word), count) if word.isdigit() else labels.get(word, 1) for word in wanted.split(",")})
    spread = {1 + round(i * (count - 1) / (FRAMES_SHOWN - 1)) for i in range(FRAMES_SHOWN)}
    return sorted(spread | set(labels.values()))


def _draw_caption(context, caption):
    _set_colour(context, 0x101820)
    with text_layout(context, caption, "DejaVu Sans", CAPTION_SIZE) as layout:
        cairo.move_to(context, 0, 0)
        pangocairo.layout_path(context, layout)
        cairo.fill(context)


def _draw_field(context, field, filters):
    with text_layout(context, field["words"], field["font"], field["size"], field["bold"], field["italic"],
                     field["width"] - 2 * TEXT_GUTTER, field["align"]) as layout:
        cairo.rectangle(context, 0, 0, field["width"], field["height"])
        cairo.clip(context)
        cairo.move_to(context, TEXT_GUTTER, TEXT_GUTTER)
        pangocairo.layout_path(context, layout)
    for rim in (entry for entry in filters if entry["type"] == "glow"):
        _set_colour(context, rim["color"])
        cairo.set_line_width(context, rim["blur"])
        cairo.set_line_join(context, ROUND_JOIN)
        cairo.stroke_preserve(context)
    _set_colour(context, field["color"])
    cairo.fill(context)


def _set_colour(context, colour, alpha=1):
    cairo.set_source_rgba(context, *(level / 255 for level in colour.to_bytes(3, "big")), alpha)


def _edges(x, y, width, height):
    return x, y, x + width, y + height


@contextlib.contextmanager
def _saved(context):
    cairo.save(context)
    yield
    cairo.restore(context)
