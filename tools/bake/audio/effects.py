"""What a layer of a recipe can pass through. Each takes the random generator and the signal first.

Filters keep the signal's peak, so that a layer's `gain` means the same whatever came before it.
"""
import numpy as np

from .signals import (RATE, Glide, curve, fft_size, mix, normalised, peak, phase_of, pitch_curve, samples, times,
                      wander)

SWEEP_FRAME = 512
FILTER_TAIL = 0.03


def _filtered(signal, frequency, response):
    """`response` gives the complex gain for s, the imaginary unit times the ratio to `frequency`."""
    if isinstance(frequency, Glide):
        result = _swept(signal, frequency, response)
    else:
        count = len(signal) + samples(FILTER_TAIL)
        size = fft_size(count)
        gains = response(1j * np.fft.rfftfreq(size, 1 / RATE) / frequency)
        result = np.fft.irfft(np.fft.rfft(signal, size) * gains, size)[:count]
    return normalised(result) * peak(signal)


def _swept(signal, frequency, response):
    hop = SWEEP_FRAME // 2
    halves = np.pad(signal, (hop, hop + -len(signal) % hop)).reshape(-1, hop)
    window = np.sin(np.pi * (np.arange(SWEEP_FRAME) + 0.5) / SWEEP_FRAME)
    frames = np.hstack([halves[:-1], halves[1:]]) * window
    ratios = np.fft.rfftfreq(SWEEP_FRAME, 1 / RATE) / pitch_curve(frequency, len(frames))[:, None]
    frames = np.fft.irfft(np.fft.rfft(frames) * np.abs(response(1j * ratios))) * window
    return (frames[:-1, hop:] + frames[1:, :hop]).ravel()[:len(signal)]


def _resonance(s, sharpness):
    return s / sharpness / (s * s + s / sharpness + 1)


def low(rng, signal, frequency):
    return _filtered(signal, frequency, lambda s: 1 / (s * s + s * 2**0.5 + 1))


def high(rng, signal, frequency):
    return _filtered(signal, frequency, lambda s: s * s / (s * s + s * 2**0.5 + 1))


def band(rng, signal, frequency, sharpness=1):
    return _filtered(signal, frequency, lambda s: _resonance(s, sharpness))


def body(rng, signal, frequency, ratios, sharpness=12):
    """Sounds the signal through a body that resonates at `ratios` of `frequency`."""
    return _filtered(signal, frequency, lambda s: sum(_resonance(s / ratio, sharpness) for ratio in ratios))


def fall(rng, signal, decay, attack=0.001):
    """A strike: up within `attack`, then dying away with the time constant `decay`."""
    time = times(len(signal))
    envelope = np.minimum(time / attack, 1) * np.exp(-np.maximum(time - attack, 0) / decay)
    closing = np.minimum((time[-1] - time) / (0.2 * time[-1]), 1)
    return normalised(signal * envelope * closing) * peak(signal)


def shape(rng, signal, levels):
    return signal * curve(levels, len(signal))


def edges(rng, signal, attack, release):
    """Fades in and out at equal power, so that a bed longer than its loop by that time joins itself evenly."""
    time = times(len(signal))
    return signal * np.sin(np.pi / 2 * np.minimum(np.minimum(time / attack, (time[-1] - time) / release), 1))


def flutter(rng, signal, rate, depth):
    """Random swells and dips."""
    return signal * (1 - depth * (1 + wander(rng, rate, len(signal))) / 2) ** 2


def pulse(rng, signal, rate, depth=1):
    """Regular swells and dips."""
    return signal * (1 - depth * (1 + np.cos(phase_of(pitch_curve(rate, len(signal))))) / 2)


def drive(rng, signal, amount):
    return np.tanh(normalised(signal) * amount) / np.tanh(amount) * peak(signal)


def room(rng, signal, length, wet, brightness=3500):
    """Reverberation that dies away within `length`."""
    time = times(samples(length))
    echoes = low(rng, rng.standard_normal(len(time)) * np.exp(-7 * time / length) * np.minimum(time / 0.02, 1),
                 brightness)
    count = len(signal) + len(echoes)
    size = fft_size(count)
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size), size)
    return mix([signal, tail[:count] * wet])


def at(rng, signal, start):
    return np.concatenate([np.zeros(round(start * RATE)), signal])


def gain(rng, signal, factor):
    return signal * factor


EFFECTS = {
    effect.__name__: effect
    for effect in (low, high, band, body, fall, shape, edges, flutter, pulse, drive, room, at, gain)
}
