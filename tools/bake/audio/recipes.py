"""Reads a .sounds file into its sounds and the parts that they are made of."""
import re
from dataclasses import dataclass, field

from ..errors import error_at

PARTS_FOLDER = "kit/audio"


@dataclass
class Step:
    """A source, part or effect with its arguments, still as text."""
    name: str
    arguments: list
    options: dict


@dataclass
class Layer:
    """One line of a recipe. Without a source, its effects act on all the layers above it."""
    place: str
    copies: str
    source: Step | None
    effects: list


@dataclass
class Recipe:
    place: str
    options: dict
    layers: list = field(default_factory=list)


@dataclass
class Book:
    """`sounds` maps a name to its recipe and its place among that recipe's variants."""
    parts: dict = field(default_factory=dict)
    sounds: dict = field(default_factory=dict)


def _step(text):
    name, *words = text.split()
    return Step(name, [word for word in words if "=" not in word],
                dict(word.split("=", 1) for word in words if "=" in word))


def _layer(place, text):
    copies, _, chain = text.rpartition(":")
    source, *effects = chain.split("|")
    return Layer(place, copies.strip() or "1", _step(source) if source.strip() else None, list(map(_step, effects)))


def _variants(name):
    match = re.fullmatch(r"(\w*)\[(\d+)-(\d+)\](\w*)", name)
    return [f"{match[1]}{i}{match[4]}" for i in range(int(match[2]), int(match[3]) + 1)] if match else [name]


def _heading(book, recorder, place, line):
    keyword, rest = line.split(None, 1)
    if keyword == "use":
        book.parts.update(read(recorder, recorder.data / PARTS_FOLDER / f"{rest}.sounds").parts)
        return None
    heading = _step(rest)
    recipe = Recipe(place, heading.options)
    if keyword == "part":
        book.parts[heading.name] = recipe
    elif keyword == "sound":
        for variant, name in enumerate(_variants(heading.name)):
            if name in book.sounds:
                raise ValueError(f"{name} is defined twice")
            book.sounds[name] = recipe, variant
    else:
        raise ValueError(f"expected use, part or sound, not '{keyword}'")
    return recipe


def read(recorder, path):
    book, recipe = Book(), None
    for number, line in enumerate(recorder.read(path).splitlines(), 1):
        line, place = line.partition("#")[0].rstrip(), f"{path.relative_to(recorder.data.parent)}:{number}"
        try:
            if line and not line[0].isspace():
                recipe = _heading(book, recorder, place, line)
            elif line and recipe is None:
                raise ValueError("a layer belongs under a sound or a part")
            elif line:
                recipe.layers.append(_layer(place, line))
        except (ValueError, OSError) as error:
            raise error_at(place, error) from None
    return book
