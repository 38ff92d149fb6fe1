"""How a fault in a source is reported."""


class BakeError(Exception):
    """One or more lines of the form `file:line: error: what`, ready to print."""


def error_at(place, message):
    return BakeError(f"{place}: error: {message}")
