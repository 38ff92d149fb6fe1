"""One child of a clip: when it is there, and how it is posed from frame to frame."""

from .easing import EASES, sample

# Every number that can be keyed, with the value it has unless it is given.
CHANNELS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": 1,
            "red": 1, "green": 1, "blue": 1, "redOffset": 0, "greenOffset": 0, "blueOffset": 0}
BLEND_MODES = {"normal", "layer", "multiply", "screen", "overlay", "add", "subtract", "alpha", "erase"}
COLOURS = ("red", "green", "blue")


def colour_number(colour):
    """0xRRGGBB from that, "#rrggbb" or "#rgb"."""
    if isinstance(colour, int):
        return colour
    digits = colour.lstrip("#")
    return int("".join(digit * 2 for digit in digits) if len(digits) == 3 else digits, 16)


def _components(colour):
    return zip(COLOURS, colour_number(colour).to_bytes(3, "big"))


def channels_of(pose):
    """Spells out the shorthands scale, tint=(colour, amount), multiply=colour and brightness."""
    channels = {}
    for name, value in pose.items():
        if name == "scale":
            channels.update(scaleX=value, scaleY=value)
        elif name == "multiply":
            channels.update({channel: level / 255 for channel, level in _components(value)})
        elif name in ("tint", "brightness"):
            colour, amount = value if name == "tint" else ("#fff" if value > 0 else "#000", abs(value))
            for channel, level in _components(colour):
                channels.update({channel: 1 - amount, channel + "Offset": level * amount})
        elif name in CHANNELS:
            channels[name] = float(value)
        else:
            raise ValueError(f"'{name}' is not a property of a clip's child")
    return channels


class Layer:
    """Made by the methods of Clip. `frames` is a frame, a label, a (first, last) pair or a list of those."""

    def __init__(self, content, name=None, x=0, y=0, *, frames=None, blend=None, filters=(), mouse=True, **pose):
        if blend and blend not in BLEND_MODES:
            raise ValueError(f"'{blend}' is not one of the blend modes {sorted(BLEND_MODES)}")
        self.fields = dict(content)
        extras = {"name": name, "blend": blend, "filters": list(filters), "ignoresMouse": not mouse}
        self.fields.update({key: value for key, value in extras.items() if value})
        self.frames = frames
        self.pose = channels_of({"x": x, "y": y, **pose})
        self.keys = {}

    def key(self, frame, ease="linear", **pose):
        """Reaches the pose at the frame, coming from each property's previous key or from where the child began."""
        if ease not in EASES:
            raise ValueError(f"'{ease}' is not one of the eases {sorted(EASES)}")
        for channel, value in channels_of(pose).items():
            self.keys.setdefault(channel, {})[frame] = (value, "hold" if channel == "visible" else ease)
        return self

    def tween(self, first, last, ease="inOut", **pose):
        """Stays as it is until the first frame, then moves to the pose by the last."""
        for channel in channels_of(pose):
            keys = self.keys.setdefault(channel, {})
            earlier = [frame for frame in keys if frame <= first]
            keys.setdefault(first, (keys[max(earlier)][0] if earlier else self._resting(channel), "hold"))
        return self.key(last, ease, **pose)

    def each(self, first, last, pose_at):
        """Keys every frame with the dictionary `pose_at(t)`, t running from 0 to 1."""
        for frame in range(first, last + 1):
            self.key(frame, **pose_at((frame - first) / max(1, last - first)))
        return self

    def last_frame(self):
        numbers = [frame for span in self._spans() for frame in span if isinstance(frame, int)]
        return max([1, *numbers, *(frame for keys in self.keys.values() for frame in keys)])

    def compiled(self, span_of):
        """Keys become one sample a frame, so that playing a clip needs no curves."""
        spans = [[span_of(first)[0], span_of(last)[1]] for first, last in self._spans()]
        fields = dict(self.fields, **({"spans": spans} if spans else {}))
        fields["pose"] = {channel: round(value, 4) for channel, value in self.pose.items()
                          if value != CHANNELS[channel]}
        appears = min((first for first, _ in spans), default=1)
        for channel, keys in self.keys.items():
            keys = {min(appears, *keys): (self._resting(channel), "hold"), **keys}
            samples = [round(sample(keys, frame), 4) for frame in range(min(keys), max(keys) + 1)]
            fields.setdefault("tracks", {})[channel] = {"first": min(keys), "samples": samples}
        return fields

    def _resting(self, channel):
        return self.pose.get(channel, CHANNELS[channel])

    def _spans(self):
        if self.frames is None:
            return []
        spans = self.frames if isinstance(self.frames, (list, range)) else [self.frames]
        return [span if isinstance(span, tuple) else (span, span) for span in spans]
