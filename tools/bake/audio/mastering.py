"""Brings every sound to its loudness, keeps its peaks below full scale and tidies its ends."""
import numpy as np

from .signals import RATE, fft_size, fold, peak, samples, stretch

CEILING = 0.8  # leaves room for the overshoot of Vorbis and of resampling
LOUDEST_MOMENT = 0.2  # seconds over which a one-shot sound is judged
SILENCE = 0.002  # of the peak
FADE_OUT = 0.02
LIMITER_BLOCK = 128  # samples
GREATEST_SQUEEZE = 2.5  # a click that cannot reach its loudness by this much limiting stays quieter


def _weighted_power(signal):
    """The power of each sample, weighted as the ear does: little bass, more treble."""
    size = fft_size(len(signal))
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weights = squared / (squared + 70**2) * np.sqrt((1 + 2.5 * squared / 1700**2) / (1 + squared / 1700**2))
    return np.mean([np.fft.irfft(np.fft.rfft(channel, size) * weights, size) ** 2 for channel in signal.T], axis=0)


def loudness(signal, steady):
    """Decibels below full scale: of the whole for a steady sound, else of its loudest moment."""
    power = _weighted_power(signal)
    window = len(signal) if steady else samples(LOUDEST_MOMENT)
    sums = np.cumsum(np.pad(power, (window, 0)))
    return 10 * np.log10(np.max(sums[window:] - sums[:-window]) / window)


def _limited(signal, loops):
    blocks = np.pad(np.abs(signal).max(axis=1), (0, -len(signal) % LIMITER_BLOCK)).reshape(-1, LIMITER_BLOCK)
    gains = np.pad(CEILING / np.maximum(blocks.max(axis=1), CEILING), 4, "wrap" if loops else "edge")
    held = np.lib.stride_tricks.sliding_window_view(gains, 7).min(axis=1)
    return signal * stretch(np.convolve(held, np.ones(3) / 3, "valid"), len(signal))[:, None]


def _trimmed(signal):
    audible = np.flatnonzero(np.abs(signal).max(axis=1) > peak(signal) * SILENCE)
    signal = signal[:audible[-1] + 1]
    return signal * np.minimum(np.arange(len(signal))[::-1] / samples(FADE_OUT), 1)[:, None]


def master(signal, level, loop=None, steady=False):
    """Takes and gives frames by channels. `loop` is the length in seconds of a sound that repeats."""
    if not peak(signal) > 1e-6:
        raise ValueError("the sound is silent")
    if loop:
        signal = fold(signal, samples(loop))
        signal = signal - signal.mean(axis=0)
    else:
        signal = _trimmed(signal)
    wanted = 10 ** ((level - loudness(signal, steady or bool(loop))) / 20)
    return _limited(signal * min(wanted, GREATEST_SQUEEZE * CEILING / peak(signal)), bool(loop))
