"""Plain Python values written as the engine's bundles: in XML for prototypes, as objects for level codes.

A dict is a bundle, a list of dicts a bundle array, a list of strings a string array, a float a double. A key whose
value is None is left out. An `Entity` is a bundle that names an entity.
"""

from xml.sax.saxutils import escape, quoteattr

SCALAR_TYPES = {bool: "bool", int: "int", float: "double", str: "string"}


class Entity(dict):
    def __init__(self, classname, targetname=None, /, **keys):
        super().__init__(keys)
        self.classname, self.targetname = classname, targetname


def point(x, y):
    return {"x": float(x), "y": float(y)}


def prototypes(*entities):
    """The text of a prototype file."""
    return "<data>\n" + "".join(xml_element("prototype", entity) + "\n" for entity in entities) + "</data>\n"


def xml_element(tag, value, **attributes):
    attributes.update(_names(value))
    if isinstance(value, dict):
        content = "".join(xml_element(_type(item), item, name=key) for key, item in _present(value))
    elif isinstance(value, (list, tuple)):
        content = "".join(xml_element(_type(item), item) for item in value)
    else:
        content = str(value).lower() if isinstance(value, bool) else escape(str(value))
    return f"<{tag}{''.join(f' {key}={quoteattr(text)}' for key, text in attributes.items())}>{content}</{tag}>"


def object_form(value):
    """What `json.dumps` turns into a level or map code."""
    if isinstance(value, dict):
        return {**_names(value),
                "properties": [{"key": key, "type": _type(item), "value": object_form(item)}
                               for key, item in _present(value)]}
    return [object_form(item) for item in value] if isinstance(value, (list, tuple)) else value


def _present(bundle):
    return [(key, item) for key, item in bundle.items() if item is not None]


def _names(value):
    return {key: name for key in ("classname", "targetname") if (name := getattr(value, key, None))}


def _type(value):
    if isinstance(value, dict):
        return "bundle"
    if isinstance(value, (list, tuple)):
        return f"{_type(value[0])}Array" if value else "bundleArray"
    return SCALAR_TYPES[type(value)]
