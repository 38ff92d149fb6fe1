"""Ogg Vorbis encoding through libsndfile, the library that the game decodes with."""
import ctypes
import tempfile
import zlib
from pathlib import Path

import numpy as np

from .signals import RATE

SFM_WRITE = 0x20
SF_FORMAT_OGG_VORBIS = 0x200060
SFC_SET_VBR_ENCODING_QUALITY = 0x1300
QUALITY = 0.5
FRAMES_A_WRITE = 8192  # the encoder keeps a whole write on its stack

MIRRORED_BYTES = bytes(int(f"{byte:08b}"[::-1], 2) for byte in range(256))


class _Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("samplerate", "channels", "format", "sections", "seekable")]


def _checksum(page):
    """Ogg's CRC is zlib's with the bits of every byte mirrored, and without the inversions."""
    mirrored = zlib.crc32(page.translate(MIRRORED_BYTES), 0xFFFFFFFF) ^ 0xFFFFFFFF
    return mirrored.to_bytes(4, "big").translate(MIRRORED_BYTES)


def _with_fixed_serial(stream):
    """The library numbers each stream at random, which would make every bake differ."""
    pages, start = [], 0
    while start < len(stream):
        table_end = start + 27 + stream[start + 26]
        end = table_end + sum(stream[start + 27:table_end])
        page = bytearray(stream[start:end])
        page[14:18] = page[22:26] = bytes(4)
        page[22:26] = _checksum(page)
        pages.append(page)
        start = end
    return b"".join(pages)


def encode(signal):
    """Takes frames by channels."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    frames = np.ascontiguousarray(signal, np.float32)
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "sound.ogg")
        info = _Info(samplerate=RATE, channels=frames.shape[1], format=SF_FORMAT_OGG_VORBIS)
        file = ctypes.c_void_p(library.sf_open(bytes(path), SFM_WRITE, ctypes.byref(info)))
        if not file:
            raise OSError("libsndfile cannot write Ogg Vorbis")
        quality = ctypes.c_double(QUALITY)
        library.sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, ctypes.byref(quality), ctypes.sizeof(quality))
        for start in range(0, len(frames), FRAMES_A_WRITE):
            block = frames[start:start + FRAMES_A_WRITE]
            written = library.sf_writef_float(file, ctypes.c_void_p(block.ctypes.data), ctypes.c_int64(len(block)))
            if written != len(block):
                raise OSError(f"cannot write {path}")
        library.sf_close(file)
        return _with_fixed_serial(path.read_bytes())
