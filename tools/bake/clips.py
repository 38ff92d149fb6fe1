"""Clips: timelines of named children, as a source module declares them."""

import json

from .declarations import INLINE_PREFIX, declaring_place, inline_picture, joined
from .layers import Layer, colour_number
from .recorder import DEFAULT_RESOLUTION, Recorder

BUTTON_STATES = ("up", "over", "down")
INK = 0x33221A


def glow(colour, blur=6, strength=2, alpha=1, inner=False, knockout=False):
    return {"type": "glow", "color": colour_number(colour), "alpha": alpha, "blur": blur, "strength": strength,
            "inner": inner, "knockout": knockout}


def shadow(distance=3, angle=45, colour=0, alpha=0.5, blur=4, strength=1, inner=False):
    return {"type": "shadow", "distance": distance, "angle": angle, "color": colour_number(colour), "alpha": alpha,
            "blur": blur, "strength": strength, "inner": inner}


def blur(amount=4):
    return {"type": "blur", "blur": amount}


def greyscale():
    return {"type": "greyscale"}


class Clip:
    """Children are stacked in the order they are added. Frames count from 1, and there are as many as are used.

    The methods that add a child take the arguments of Layer and return the layer, to be keyed.
    """

    def __init__(self, name, frames=1, *, mask=None, is_button=False, **data):
        self.name = name
        self.frames = frames
        self.layers = []
        self.labels = {}
        self.actions = []
        self.fields = {key: value for key, value in {"mask": mask, "button": is_button, "data": data}.items() if value}
        #: For a clip made by `Clip.clip` or `Clip.button`: its layer in the parent.
        self.layer = None
        if place := declaring_place():
            Recorder.current.open_clips.append((self, place))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        pass

    def add(self, what, name=None, x=0, y=0, *, box=None, resolution=DEFAULT_RESOLUTION, start=None, **layer):
        """Adds a picture or clip by its name, or SVG markup. A clip can be held at the frame or label `start`."""
        if isinstance(what, Clip):
            what = what.name
        what = joined(what)
        content = {"symbol": inline_picture(what, box, resolution) if what.lstrip().startswith("<") else what}
        if start is not None:
            content["start"] = start
        return self._add(content, name, x, y, **layer)

    def clip(self, name=None, x=0, y=0, *, length=1, mask=None, **layer):
        """Adds a nested clip and returns it to be filled. Its `layer` poses it."""
        nested = Clip(self._nested_name(), length, mask=mask)
        nested.layer = self.add(nested, name, x, y, **layer)
        return nested

    def button(self, name, looks, x=0, y=0, **layer):
        """Adds a nested button with the looks (up, over, down), or with one look, and returns it."""
        nested = button(self._nested_name(), looks)
        nested.layer = self.add(nested, name, x, y, **layer)
        return nested

    def text(self, name, words, x, y, width, height=None, *, size=16, color=INK, font="Cardo", bold=False,
             italic=False, align="left", wrap=False, leading=0, html=False, editable=False, max_chars=0,
             fit=False, outline=None, **layer):
        """Adds a text field by its top left corner. With `fit`, long words shrink; `outline` is a rim's colour."""
        field = {"words": words, "width": width, "height": height or round(size * 1.4 + 4), "size": size,
                 "color": colour_number(color), "font": font, "bold": bold, "italic": italic, "align": align,
                 "wrap": wrap, "leading": leading, "html": html, "editable": editable, "maxChars": max_chars,
                 "fit": fit}
        if outline is not None:
            layer["filters"] = [glow(outline, blur=3, strength=10), *layer.get("filters", ())]
        return self._add({"text": field}, name, x, y, **layer)

    def hit(self, x, y, width, height, name=None, **layer):
        """Adds an unseen rectangle that takes the mouse and counts for the clip's size."""
        return self.fill(x, y, width, height, 0, 0, name, **layer)

    def fill(self, x, y, width, height, colour, opacity=1, name=None, **layer):
        """Adds a rectangle of one colour, which costs no picture however large it is."""
        return self._add({"fill": {"box": [x, y, width, height], "color": colour_number(colour), "alpha": opacity}},
                         name, **layer)

    def flipbook(self, pictures, first=1, hold=1, **arguments):
        """Shows each picture (name or markup; None for a blank) for `hold` frames."""
        for index, what in enumerate(pictures):
            frame = first + index * hold
            self.frames = max(self.frames, frame + hold - 1)
            if what:
                self.add(what, frames=(frame, frame + hold - 1), **arguments)
        return self

    def states(self, looks, **arguments):
        """One frame for each look of a list, or of a dictionary by label. The clip rests on the first."""
        if isinstance(looks, dict):
            for frame, label in enumerate(looks, 1):
                self.label(label, frame)
            looks = looks.values()
        return self.flipbook(looks, **arguments).stop(1)

    def label(self, name, frame):
        self.labels[name] = frame
        return self

    def stop(self, *frames):
        """Stops at each of the frames, or at the last frame if none is given."""
        self.actions += [{"frame": frame, "do": "stop"} for frame in frames or [None]]
        return self

    def goto(self, frame, target):
        """On reaching the frame, plays on from the target frame or label instead."""
        self.actions.append({"frame": frame, "do": "goto", "target": target})
        return self

    def sound(self, frame, name):
        self.actions.append({"frame": frame, "do": "sound", "sound": name})
        return self

    def compiled(self):
        count = max([self.frames, *self.labels.values(), *(layer.last_frame() for layer in self.layers),
                     *(action["frame"] for action in self.actions if isinstance(action["frame"], int))])

        def span_of(frame):
            if frame is None:
                return count, count
            if isinstance(frame, int):
                return frame, frame
            if frame not in self.labels:
                raise ValueError(f"there is no label '{frame}'")
            first = self.labels[frame]
            return first, min((other - 1 for other in self.labels.values() if other > first), default=count)

        actions = [{key: span_of(value)[0] if key in ("frame", "target") else value for key, value in action.items()}
                   for action in self.actions]
        return {"frames": count, "labels": sorted(self.labels.items(), key=lambda label: label[1]),
                "actions": actions, "layers": [layer.compiled(span_of) for layer in self.layers], **self.fields}

    def record(self, recorder, place):
        compiled = self.compiled()
        recorder.add_bytes("clip", self.name, place, json.dumps(compiled, separators=(",", ":")).encode(),
                           symbols=sorted({layer["symbol"] for layer in compiled["layers"] if "symbol" in layer}),
                           sounds=[action["sound"] for action in self.actions if "sound" in action])

    def _add(self, content, *arguments, **layer):
        self.layers.append(Layer(content, *arguments, **layer))
        return self.layers[-1]

    def _nested_name(self):
        return f"{INLINE_PREFIX}{self.name.lstrip(INLINE_PREFIX)}.{len(self.layers)}"


def clip(name, frames=1, **options):
    """Declares a clip. `mask` is a rectangle that it is cut to; other keywords become its `data`."""
    return Clip(name, frames, **options)


def button(name, looks):
    """Declares a button: a clip that follows the mouse through its frames "up", "over" and "down".

    `looks` is a tuple of three pictures, or one picture that is then lightened and pressed in.
    """
    made = Clip(name, len(BUTTON_STATES), is_button=True)
    if isinstance(looks, tuple):
        return made.states(dict(zip(BUTTON_STATES, looks, strict=True)))
    made.states(dict.fromkeys(BUTTON_STATES))
    made.add(looks).key(2, brightness=0.16, y=0).key(3, brightness=-0.14, y=1)
    return made
