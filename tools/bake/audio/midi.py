"""As much of the MIDI file format as it takes to measure a tune and to let it ring out."""
import struct

HEADER = struct.Struct(">4sIHHH")
META, TEMPO, SYSTEM_EXCLUSIVE, NOTE_OFF = 0xFF, 0x51, 0xF0, 0x80
ONE_BYTE_MESSAGES = (0xC0, 0xD0)
DEFAULT_TEMPO = 500000  # microseconds a quarter note


def _number(data, position):
    value = 0
    while True:
        value = value << 7 | data[position] & 0x7F
        position += 1
        if data[position - 1] < 0x80:
            return value, position


def _events(track):
    """Yields tick, status and data. abc2midi writes every status byte out."""
    position = tick = 0
    while position < len(track):
        wait, position = _number(track, position)
        tick += wait
        status, position = track[position], position + 1
        kind = b""
        if status == META:
            kind, position = track[position:position + 1], position + 1
        if status >= SYSTEM_EXCLUSIVE:
            length, position = _number(track, position)
        else:
            length = 1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2
        yield tick, status, kind + track[position:position + length]
        position += length


class Midi:
    def __init__(self, data):
        self.data = data
        _, _, _, count, self.division = HEADER.unpack_from(data)
        self.tracks, position = [], HEADER.size
        for _ in range(count):
            end = position + 8 + int.from_bytes(data[position + 4:position + 8], "big")
            self.tracks.append(list(_events(data[position + 8:end])))
            position = end

    def length(self):
        """In ticks, rounded to the eighth note, since abc2midi lets each track run a little over."""
        eighth = self.division // 2
        return round(max(track[-1][0] for track in self.tracks) / eighth) * eighth

    def seconds(self, ticks):
        changes = sorted((tick, int.from_bytes(data[1:], "big")) for track in self.tracks
                         for tick, status, data in track if status == META and data[0] == TEMPO)
        total, last, tempo = 0, 0, DEFAULT_TEMPO
        for tick, next_tempo in changes + [(ticks, None)]:
            total += (tick - last) * tempo
            last, tempo = tick, next_tempo
        return total / self.division / 1e6

    def lasting(self, ticks):
        """The file with one more, silent, track that is `ticks` long."""
        wait = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
        track = wait + bytes([NOTE_OFF, 0, 0, 0, META, 0x2F, 0])
        header = HEADER.pack(b"MThd", 6, 1, len(self.tracks) + 1, self.division)
        return header + self.data[HEADER.size:] + b"MTrk" + len(track).to_bytes(4, "big") + track
