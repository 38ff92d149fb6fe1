"""Prints the saves in a store file, one "path type value" a line, sharing no code with the game."""

import base64
import io
import json
import struct
import sys
import zlib

SCALARS = {1: ("bool", "?"), 3: ("double", "d"), 4: ("float", "f"), 5: ("int", "i")}
STRING, BOOL_ARRAY, BUNDLE, BUNDLE_ARRAY = 8, 9, 19, 21


def number(stream, layout):
    return struct.unpack(">" + layout, stream.read(struct.calcsize(layout)))[0]


def text(stream):
    return stream.read(number(stream, "H")).decode()


def print_record(stream, prefix):
    assert number(stream, "B") == 0, "a save holds no entities"
    for _ in range(number(stream, "h")):
        path, code = prefix + text(stream), number(stream, "B")
        if code == STRING:
            print(path, "string", text(stream))
        elif code == BOOL_ARRAY:
            print(path, "boolArray", [number(stream, "?") for _ in range(number(stream, "h"))])
        elif code == BUNDLE:
            print_record(stream, path + "/")
        elif code == BUNDLE_ARRAY:
            count = number(stream, "h")
            print(path, "bundleArray", count)
            for index in range(count):
                print_record(stream, f"{path}/{index}/")
        else:
            name, layout = SCALARS[code]
            print(path, name, number(stream, layout))


with open(sys.argv[1], encoding="utf-8") as store:
    store.readline()
    packed = base64.b64decode(json.load(store)["saves"]["save"], validate=True)
record = io.BytesIO(zlib.decompress(packed, wbits=-zlib.MAX_WBITS))
print_record(record, "")
assert not record.read(), "bytes follow the record"
