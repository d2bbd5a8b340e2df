"""Small building blocks for making sounds. A sound is a numpy array of samples between -1 and 1."""
import numpy as np

RATE = 44100
_chance = np.random.default_rng()


def reseed(name):
    """Makes a clip's noise depend on its name alone, so that rendering it again changes nothing."""
    global _chance
    _chance = np.random.default_rng(list(name.encode()))


def between(low, high):
    return _chance.uniform(low, high)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def fading(sound, decay, attack=0.003):
    """Rises in `attack` seconds, loses two thirds every `decay` seconds, and ends on silence."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.exp(-t / decay) * np.minimum(1, (t[-1] - t) / 0.015)


def swelling(sound, peak=0.5):
    """Grows until the fraction `peak` of its length, then dies away."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0]) ** 2


def glide(start, end, seconds, harmonics=(1,)):
    pitch = np.geomspace(start, end, len(times(seconds)))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(phase * (n + 1)) for n, level in enumerate(harmonics))


def struck(pitch, decay, partials):
    """Something that rings when hit. Each partial is a ratio to the pitch and a level; the high ones die first."""
    t = times(decay * 6)
    return sum(fading(level * np.sin(2 * np.pi * pitch * ratio * t), decay / ratio**0.6) for ratio, level in partials)


def noise(seconds, low, high):
    """Noise between two frequencies. Its end joins its beginning."""
    spectrum = np.fft.rfft(_chance.standard_normal(len(times(seconds))))
    frequency = np.linspace(1, RATE / 2, len(spectrum))
    band = np.fft.irfft(spectrum / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4), len(times(seconds)))
    return band / np.abs(band).max()


def mix(*layers):
    """Each layer is (start in seconds, level, sound)."""
    placed = [(int(start * RATE), level * sound) for start, level, sound in layers]
    out = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        out[start:start + len(sound)] += sound
    return out


def in_hall(sound, seconds, wet=0.4):
    tail = fading(noise(seconds, 150, 3500), seconds / 5, attack=0.02)
    size = len(sound) + len(tail)
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(tail, size), size)
    return mix((0, 1, sound), (0, wet * np.abs(sound).max() / np.abs(echo).max(), echo))


def looped(sound, length):
    """Cuts to `length` samples and lays what rings on over the beginning, so that the loop has no seam."""
    out = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        part = sound[start:start + length]
        out[:len(part)] += part
    return out
