"""What the other modules share. A signal is a NumPy array of samples at RATE; times are seconds, pitches hertz."""
import numpy as np

RATE = 44100
CONTROL_STEP = 64  # samples between the points at which slow changes are computed


class Glide(tuple):
    """Values that a parameter passes through, evenly spaced over the length of its signal."""


def samples(seconds):
    return max(1, round(seconds * RATE))


def times(count):
    return np.arange(count) / RATE


def stretch(points, count):
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def curve(value, count):
    """A constant or a glide, as `count` values."""
    return stretch(value, count) if isinstance(value, Glide) else np.full(count, float(value))


def pitch_curve(value, count):
    """Like `curve`, but even in musical intervals."""
    return np.exp(stretch(np.log(value), count)) if isinstance(value, Glide) else curve(value, count)


def wander(rng, rate, count):
    """A smooth random movement between -1 and 1 that turns about `rate` times a second."""
    position = np.arange(0, count + CONTROL_STEP, CONTROL_STEP) * rate / RATE
    points = rng.uniform(-1, 1, int(position[-1]) + 2)
    whole = position.astype(int)
    blend = (1 - np.cos(np.pi * (position - whole))) / 2
    return stretch(points[whole] * (1 - blend) + points[whole + 1] * blend, count)


def phase_of(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def peak(signal):
    return float(np.max(np.abs(signal)))


def normalised(signal):
    return signal / max(peak(signal), 1e-12)


def mix(signals):
    total = np.zeros(max(map(len, signals)))
    for signal in signals:
        total[:len(signal)] += signal
    return total


def fft_size(count):
    """The smallest size of at least `count` that transforms quickly."""
    return min(odd << max(0, (-(-count // odd) - 1).bit_length()) for odd in (1, 3, 5, 9, 15))


def fold(signal, count):
    """Lays whatever rings on past `count` samples over the start, so that the signal loops."""
    padding = [(0, -len(signal) % count)] + [(0, 0)] * (signal.ndim - 1)
    return np.pad(signal, padding).reshape(-1, count, *signal.shape[1:]).sum(axis=0)
