"""Turns recipes into sound effects."""
import zlib
from contextlib import contextmanager
from functools import cache

import numpy as np

from ..errors import error_at
from . import ogg, recipes
from .effects import EFFECTS, high
from .mastering import master
from .signals import Glide, mix
from .sources import SOURCES

DEFAULT_LEVEL = -15
LOWEST_PITCH = 35  # anything lower only uses up headroom


@contextmanager
def _blaming(place):
    try:
        yield
    except (ArithmeticError, LookupError, NameError, SyntaxError, TypeError, ValueError) as error:
        raise error_at(place, error) from None


@cache
def _compiled(expression):
    return compile(expression, "argument", "eval")


class Synthesiser:
    """Renders one sound. Its chance is seeded by the sound's name, so no other sound's recipe can change it."""

    def __init__(self, parts, name):
        self.parts = parts
        self.rng = np.random.default_rng(zlib.crc32(name.encode()))

    def value(self, text, scope):
        if ">" in text:
            return Glide(self.value(point, scope) for point in text.split(">"))
        if "~" in text:
            lowest, highest = (self.value(bound, scope) for bound in text.split("~"))
            return lowest + (highest - lowest) * self.rng.random()
        return eval(_compiled(text), {"__builtins__": {}}, scope)

    def values(self, options, scope):
        return {name: self.value(text, scope) for name, text in options.items()}

    def call(self, table, step, scope, *inputs):
        if step.name not in table:
            raise ValueError(f"there is no {'effect' if inputs else 'source or part'} '{step.name}'")
        arguments = [self.value(text, scope) for text in step.arguments]
        return table[step.name](self.rng, *inputs, *arguments, **self.values(step.options, scope))

    def part(self, step, scope):
        part = self.parts[step.name]
        if step.arguments or step.options.keys() - part.options.keys():
            raise ValueError(f"{step.name} takes only {' '.join(name + '=' for name in part.options) or 'effects'}")
        return self.render(part, self.values(part.options, {}) | self.values(step.options, scope))

    def through(self, effects, signal, scope):
        for effect in effects:
            signal = self.call(EFFECTS, effect, scope, signal)
        return signal

    def copies(self, layer, scope):
        count = int(self.value(layer.copies, scope))
        for index in range(count):
            own = scope | {"k": index, "u": index / count}
            is_part = layer.source.name in self.parts
            signal = self.part(layer.source, own) if is_part else self.call(SOURCES, layer.source, own)
            yield self.through(layer.effects, signal, own)

    def render(self, recipe, scope):
        signal = np.zeros(1)
        for layer in recipe.layers:
            with _blaming(layer.place):
                if layer.source:
                    for copy in self.copies(layer, scope):
                        signal = mix([signal, copy])
                else:
                    signal = self.through(layer.effects, signal, scope)
        return signal


def render(book, name):
    """The finished samples of one sound, as frames by channels."""
    recipe, variant = book.sounds[name]
    synthesiser = Synthesiser(book.parts, name)
    with _blaming(recipe.place):
        scope = {"n": variant} | synthesiser.values(recipe.options, {"n": variant})
        signal = high(synthesiser.rng, synthesiser.render(recipe, scope), LOWEST_PITCH)
        return master(signal[:, None], scope.get("level", DEFAULT_LEVEL), scope.get("loop"))


def record(recorder):
    """Bakes every sound of a .sounds file."""
    book = recipes.read(recorder, recorder.source)
    for name, (recipe, _) in book.sounds.items():
        recorder.add_bytes("sound", name, recipe.place, ogg.encode(render(book, name)))
