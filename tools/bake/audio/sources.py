"""What a layer of a recipe can start with. Each takes the random generator first and peaks at 1."""
import numpy as np

from .signals import (CONTROL_STEP, RATE, curve, fft_size, normalised, phase_of, pitch_curve, samples, stretch, times,
                      wander)

HIGHEST_PARTIAL = 16000
RING_OUT = 6  # time constants after which a partial counts as silent

# The first four resonances of a man's throat.
VOWELS = {
    "a": (760, 1180, 2600, 3500),
    "A": (680, 1720, 2450, 3500),  # as in "cat"
    "e": (500, 1900, 2550, 3500),
    "i": (300, 2250, 2950, 3600),
    "o": (520, 860, 2450, 3400),
    "u": (320, 760, 2300, 3300),
    "r": (480, 1320, 1700, 3300),
    "h": (560, 1300, 2450, 3400),  # as in "huh"
    "m": (250, 1050, 2200, 3300),
}
FORMANT_WIDTHS = (110, 130, 190, 260)
HIGHEST_VOICE_PARTIAL = 6500


def noise(rng, length, slope=0):
    """Noise that falls by `slope` decibels an octave: 0 hisses, 3 rushes, 6 rumbles."""
    count = samples(length)
    if not slope:
        return normalised(rng.standard_normal(count))
    size = fft_size(count)
    tilt = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 30) ** (-slope / 6)
    return normalised(np.fft.irfft(np.fft.rfft(rng.standard_normal(size)) * tilt, size)[:count])


def crackle(rng, length, density):
    """Random clicks, `density` a second: a few loud ones among many faint ones."""
    count = samples(length)
    hits = rng.random(count) < curve(density, count) / RATE
    hits[rng.integers(count)] = True
    signal = np.zeros(count)
    signal[hits] = rng.uniform(-1, 1, hits.sum()) ** 3
    return normalised(signal)


def ticks(rng, length, rate, unevenness=0.1):
    """Clicks in a row. Slow, they are a ratchet; fast and through a resonance, a creak."""
    count = samples(length)
    rates = pitch_curve(rate, count)
    turns = phase_of(rates * (1 + unevenness * wander(rng, rates.mean(), count))) // (2 * np.pi)
    return normalised(np.diff(turns, prepend=-1) * rng.uniform(0.5, 1, count))


def tone(rng, length, pitch, overtones=(1,), waver=0, waver_rate=6):
    """A pitched tone whose harmonics have the given strengths."""
    count = samples(length)
    phase = phase_of(pitch_curve(pitch, count) * (1 + waver * np.sin(2 * np.pi * waver_rate * times(count))))
    return normalised(sum(strength * np.sin(phase * number) for number, strength in enumerate(overtones, 1)))


def buzz(rng, length, pitch, drift=0.01):
    """A sawtooth whose pitch strays by the fraction `drift`."""
    count = samples(length)
    pitches = pitch_curve(pitch, count) * (1 + drift * wander(rng, 9, count))
    position, step = phase_of(pitches) / (2 * np.pi) % 1, pitches / RATE
    # Rounding the sample on each side of the jump keeps it from aliasing.
    after, before = np.maximum(1 - position / step, 0), np.maximum(1 - (1 - position) / step, 0)
    return 2 * position - 1 + after**2 - before**2


def modes(rng, pitch, decay, ratios, damping=0.7):
    """A struck body ringing at `ratios` of its pitch. The greater the `damping`, the sooner the high ones die."""
    time = times(samples(decay * RING_OUT))
    signal = np.zeros(len(time))
    for ratio in ratios:
        frequency = pitch * ratio * (1 if ratio == 1 else rng.uniform(0.985, 1.015))
        if frequency < HIGHEST_PARTIAL:
            strength = rng.uniform(0.6, 1) * ratio**-0.4
            signal += strength * np.sin(2 * np.pi * frequency * time) * np.exp(-time * ratio**damping / decay)
    return normalised(signal)


def _throat_gain(frequencies, formants):
    gain = 1.0
    for centre, width in zip(formants, FORMANT_WIDTHS):
        gain = gain * centre**2 / np.hypot(centre**2 - frequencies**2, width * frequencies)
    return gain


def voice(rng, length, pitch, vowels, size=1, rasp=0, waver=0.015, waver_rate=6.5):
    """A voice passing through `vowels`. `size` is the throat's, a man's being 1; `rasp` roughens it."""
    count = samples(length)
    pitches = pitch_curve(pitch, count) * (1 + waver * np.sin(2 * np.pi * waver_rate * times(count)))
    pitches *= 1 + 0.012 * wander(rng, 25, count) + (0.01 + 0.09 * rasp) * wander(rng, 190, count)
    phase = phase_of(pitches)
    slow_pitches = pitches[::CONTROL_STEP]
    formants = [stretch([VOWELS[vowel][i] / size for vowel in vowels], len(slow_pitches)) for i in range(4)]
    signal = np.zeros(count)
    for number in range(1, int(HIGHEST_VOICE_PARTIAL / pitches.min()) + 1):
        gain = _throat_gain(slow_pitches * number, formants) * number**-0.8
        signal += stretch(gain, count) * np.sin(phase * number)
    return normalised(signal * (1 + rasp * (0.5 * np.sin(phase / 2) + 0.5 * wander(rng, 70, count))))


SOURCES = {source.__name__: source for source in (noise, crackle, ticks, tone, buzz, modes, voice)}
