"""Turns ABC scores into music, through abc2midi and FluidSynth."""
import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from ..errors import error_at
from . import ogg
from .mastering import master
from .midi import Midi
from .signals import RATE

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
DEFAULT_LEVEL = -20
RING_OUT_BEATS = 8
VOLUME, PAN, REVERBERATION = 7, 10, 91  # MIDI controllers

SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,  # unpacking the whole sound font takes longer than playing a tune
    "synth.default-soundfont": "",
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.7,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
}

# One band plays everything: General MIDI program, seat from left (0) to right (127), volume, reverberation.
BAND = {
    "recorder": (74, 58, 82, 60),
    "flute": (73, 76, 92, 60),
    "oboe": (68, 80, 88, 55),
    "bassoon": (70, 72, 100, 40),
    "fiddle": (110, 46, 92, 55),
    "lute": (24, 40, 100, 45),
    "harp": (46, 90, 96, 65),
    "dulcimer": (15, 84, 127, 55),
    "strings": (48, 48, 80, 70),
    "cello": (42, 76, 78, 50),
    "bass": (43, 64, 92, 35),
    "pizzicato": (45, 68, 106, 50),
    "horn": (60, 78, 96, 75),
    "trumpet": (56, 54, 92, 70),
    "trombone": (57, 70, 88, 60),
    "choir": (52, 64, 76, 90),
    "chimes": (9, 82, 76, 75),
    "bells": (14, 50, 84, 85),
    "timpani": (47, 60, 122, 60),
}
DRUMS = {"drum": 41, "tabor": 45, "snare": 38, "tambourine": 54}


@dataclass
class Tune:
    """`lines` pairs each line for abc2midi with the place in the source that it came from."""
    lines: list = field(default_factory=list)
    name: str = ""
    loops: bool = False
    level: float = DEFAULT_LEVEL

    def fault(self, index, reason):
        return error_at(self.lines[min(index, len(self.lines) - 1)][0], reason)


def _seating(instrument, channel=""):
    if instrument not in BAND:
        raise ValueError(f"the band has no {instrument}")
    program, seat, volume, reverberation = BAND[instrument]
    controls = {PAN: seat, VOLUME: volume, REVERBERATION: reverberation}
    return program, [f"control {channel}{number} {value}" for number, value in controls.items()]


def _play(instrument, transpose=0):
    program, controls = _seating(instrument)
    return [f"program {program}", *controls, f"transpose {int(transpose)}"]


def _strum(instrument, pattern, velocity=72):
    program, controls = _seating(instrument, "chord ")
    return [f"chordprog {program}", *controls, f"gchord {pattern}", f"chordvol {int(velocity)}"]


def _beat(pattern=None, *strokes):
    if not pattern:
        return ["drumoff"]
    drums, velocities = zip(*(stroke.split(":") for stroke in strokes))
    if unknown := set(drums) - DRUMS.keys():
        raise ValueError(f"the band has no {unknown.pop()}")
    return [" ".join(["drum", pattern, *(str(DRUMS[drum]) for drum in drums), *velocities]), "drumon"]


SHORTHANDS = {"%%play": _play, "%%strum": _strum, "%%beat": _beat}


def _take_line(tune, place, line):
    keyword, *words = line.split() or [""]
    if keyword == "%%sound":
        match = re.fullmatch(r"(\w+)( loop)?(?: level=(\S+))?", " ".join(words))
        if not match:
            raise ValueError("expected %%sound NAME [loop] [level=DECIBELS]")
        tune.name, tune.loops, tune.level = match[1], bool(match[2]), float(match[3] or DEFAULT_LEVEL)
    elif keyword in SHORTHANDS:
        tune.lines += [(place, f"%%MIDI {command}") for command in SHORTHANDS[keyword](*words)]
    else:
        tune.lines.append((place, line))


def read(recorder):
    tunes = []
    for number, line in enumerate(recorder.source.read_text().splitlines(), 1):
        if line.startswith("X:"):
            tunes.append(Tune())
        try:
            if tunes:
                _take_line(tunes[-1], recorder.place(number), line)
        except (TypeError, ValueError) as error:
            raise error_at(recorder.place(number), error) from None
    for tune in tunes:
        if not tune.name:
            raise tune.fault(0, "the tune has no %%sound line")
    return tunes


def to_midi(tune, folder):
    score, output = Path(folder, "tune.abc"), Path(folder, "tune.mid")
    score.write_text("".join(text + "\n" for _, text in tune.lines))
    log = subprocess.run(["abc2midi", score, "-o", output], capture_output=True, text=True).stdout
    # A warning is a miscounted bar, a voice that ends early or the like, which would be heard.
    if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", log):
        raise tune.fault(max(int(complaint[1]) - 1, 0), complaint[2])
    if not output.exists():
        raise tune.fault(0, f"abc2midi wrote nothing: {log.strip()}")
    return Midi(output.read_bytes())


def _perform(midi_bytes, folder):
    midi, output = Path(folder, "ringing.mid"), Path(folder, "tune.raw")
    midi.write_bytes(midi_bytes)
    settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
    subprocess.run(["fluidsynth", "-niq", "-f", "/dev/null", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", output,
                    *settings, SOUND_FONT, midi], check=True, capture_output=True)
    return np.fromfile(output, np.float32).reshape(-1, 2).astype(float)


def render(tune):
    """The finished samples of one tune, as frames by channels."""
    with tempfile.TemporaryDirectory() as folder:
        midi = to_midi(tune, folder)
        signal = _perform(midi.lasting(midi.length() + RING_OUT_BEATS * midi.division), folder)
    return master(signal, tune.level, midi.seconds(midi.length()) if tune.loops else None, steady=True)


def record(recorder):
    """Bakes every tune of an .abc file."""
    for tune in read(recorder):
        recorder.add_bytes("sound", tune.name, tune.lines[0][0], ogg.encode(render(tune)))
