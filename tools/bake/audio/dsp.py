"""Arithmetic on sounds: arrays of samples at RATE, mono or with a column per channel."""

from fractions import Fraction

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING = -2.5  # dBFS; the MP3 encoder may overshoot by a decibel
_ENVELOPE = 0.01  # seconds over which a voice's loudness is taken
_BLIP = 0.06  # seconds: a sound this short, set apart from the words, is a click or a murmur of the voice
_APART = 0.1  # seconds of hush that set it apart
SOFTEST_CONSONANT = -60  # dB below the loudest moment: the hiss of a "t" before its vowel is louder
_CONSONANT = 0.03  # seconds that a soft first consonant lasts at least; the trim keeps 20 ms before the words anyway
# Hz. Pico rumbles softly where a stop closes the mouth, 45 to 55 dB below the vowel, around 57 Hz and mostly below
# this, while a hiss, a burst or a woman's voice lies above it.
HUM = 150
# Of the energy of what the trim takes for a hum, below HUM: Pico's rumble before a stop holds 70 to 100 %, a hiss or
# a burst less than 30 %.
_HUM_SHARE = 2 / 3
_SHORTEST_HUM = 0.015  # seconds; Pico rumbles for 13 ms into the breath of the "H" of "Hase?", which is its consonant
# A man's voice lies below HUM too: the voicing that his "b", his "sechs" or his Spanish "g" opens on, near 100 Hz,
# is his own, and no hum. Pico's rumble lies well under any voice, around 57 Hz, so a hum must hold this share of its
# energy below HUM Hz under _UNDER_VOICE of the narrator's pitch: the man's rumble before a German or Spanish stop
# holds 23 to 42 %, his voicing at most 13 %.
_UNDER_VOICE = 0.6
_RUMBLE_SHARE = 1 / 6

# The ear's weighting of ITU-R BS.1770, at 44100 Hz.
_K_WEIGHTING = [
    [1.530841230, -2.650979995, 1.169079080, 1, -1.663655113, 0.712595428],
    [1, -2, 1, 1, -1.989169674, 0.989199036],
]


def frames(seconds: float) -> int:
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound) -> float:
    return 20 * np.log10(np.abs(sound).max())


def hertz(note):
    """The frequency of a MIDI note number, which may have a fraction."""
    return 440 * 2 ** ((note - 69) / 12)


def semitones(frequency):
    return 69 + 12 * np.log2(frequency / 440)


def curve(points, count: int) -> np.ndarray:
    """`count` values along straight lines through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def resample(sound, stretch: float):
    ratio = Fraction(stretch).limit_denominator(500)
    return sound if ratio == 1 else signal.resample_poly(sound, ratio.numerator, ratio.denominator)


def filtered(sound, kind: str, corners, order: int = 2):
    return signal.sosfilt(signal.butter(order, corners, kind, fs=RATE, output="sos"), sound, axis=0)


def brightened(sound, decibels: float):
    return sound + (gain(decibels) - 1) * filtered(sound, "highpass", 1800, order=1)


def scaled(sound, envelope):
    return (sound.T * envelope).T


def faded(sound, rise: float, fall: float):
    index = np.arange(len(sound))
    return scaled(sound, np.minimum(1, np.minimum(index / frames(rise), index[::-1] / frames(fall))))


def mix(parts) -> np.ndarray:
    """Adds up (start in seconds, sound) pairs."""
    parts = [(frames(start), sound) for start, sound in parts]
    total = np.zeros((max(start + len(sound) for start, sound in parts), *parts[0][1].shape[1:]))
    for start, sound in parts:
        total[start : start + len(sound)] += sound
    return total


def audible(sound, floor: float) -> slice:
    """From the first to the last sample that reaches `floor` dB below the peak; empty for a silent sound."""
    loud = np.nonzero(np.abs(sound) > gain(peak(sound) + floor))[0] if np.any(sound) else []
    return slice(loud[0], loud[-1] + 1) if len(loud) else slice(0, 0)


def _envelope(sound) -> np.ndarray:
    width = frames(_ENVELOPE)
    mono = np.asarray(sound, float).reshape(len(sound), -1).mean(axis=1)
    return np.sqrt(np.convolve(mono**2, np.ones(width) / width, mode="same"))


def spoken(sound, floor: float, lead: float | None = None, shortest: float = _CONSONANT) -> slice:
    """Where the words lie: from the first to the last moment that reaches `floor` dB below the loudest moment of
    the voice, and empty if nothing does. A voice clicks now and then into the hush before its first word or after
    its last, and a click is shorter than a word, so a blip that stands apart from the words is left out.

    A word may open on a consonant far softer than its vowel: Pico's "t" hisses for 90 ms at 45 dB below it. With
    `lead`, the words start where the sound that runs on into the first word last lay `lead` dB below the loudest
    moment or lower, if that sound lasts `shortest` seconds: as long as a consonant unless asked otherwise."""
    envelope = _envelope(sound)
    if not envelope.any():
        return slice(0, 0)
    loud = (envelope > gain(peak(envelope) + floor)).astype(int)
    starts, stops = np.flatnonzero(np.diff(loud, prepend=0) > 0), np.flatnonzero(np.diff(loud, append=0) < 0) + 1
    pieces = [[starts[0], stops[0]]]
    for start, stop in zip(starts[1:], stops[1:]):
        if start - pieces[-1][1] < frames(_APART):
            pieces[-1][1] = stop
        else:
            pieces.append([start, stop])
    words = [piece for piece in pieces if piece[1] - piece[0] >= frames(_BLIP)] or pieces
    start = words[0][0]
    if lead is not None:
        hush = np.flatnonzero(envelope[:start] <= gain(peak(envelope) + lead))
        consonant = hush[-1] + 1 if len(hush) else 0
        if start - consonant >= frames(shortest):
            start = consonant
    return slice(start, words[-1][1])


def after_hum(sound, start: int, stop: int, share: float = _HUM_SHARE, pitch: float | None = None) -> int:
    """Where the sound from `start` to `stop` turns from a hum to what follows it, and `start` if it opens on no hum.
    The turn is the moment that leaves the least energy above HUM Hz before it and the least below HUM Hz after it;
    what lies before it is a hum if it lasts 15 ms or more and `share` of its energy lies below HUM Hz, and, with the
    narrator's `pitch`, if it lies under that voice. Weighed by energy, the faint moments where a hum fades in count
    for little, and so do the dips of its share, where its wave runs low."""
    if stop - start < frames(_SHORTEST_HUM):  # too short to hold a hum, or nothing at all
        return start
    mono = np.asarray(sound, float).reshape(len(sound), -1).mean(axis=1)
    low = _below(mono, HUM)[start:stop]
    high = mono[start:stop] - low
    above_before, below_before = (np.concatenate([[0], np.cumsum(part**2)]) for part in (high, low))
    turn = int(np.argmin(above_before + below_before[-1] - below_before))
    hum = turn >= frames(_SHORTEST_HUM) and below_before[turn] >= share * (below_before[turn] + above_before[turn])
    if hum and pitch is not None and (under := _UNDER_VOICE * pitch) < HUM:
        # From the hush before it, so that the burst after it rings into neither band.
        hummed = mono[: start + turn]
        under_voice, below = (np.sum(_passed(hummed, hertz)[start:] ** 2) for hertz in (under, HUM))
        hum = under_voice >= _RUMBLE_SHARE * below
    return start + turn if hum else start


def _passed(mono, hertz: float):
    """What of a mono sound lies below `hertz`, filtered forwards only, so that nothing after a moment rings into it."""
    return signal.sosfilt(signal.butter(6, hertz, "lowpass", fs=RATE, output="sos"), mono)


def _below(mono, hertz: float):
    """What of a mono sound lies below `hertz`, filtered both ways so that it keeps its place in time."""
    sos = signal.butter(6, hertz, "lowpass", fs=RATE, output="sos")
    pad = 3 * (2 * len(sos) + 1)  # samples by which filtering both ways pads a sound
    return signal.sosfiltfilt(sos, mono) if len(mono) > pad else np.zeros(len(mono))


def loudness(sound) -> float:
    """Gated loudness in LUFS."""
    power = (signal.sosfilt(_K_WEIGHTING, sound, axis=0) ** 2).reshape(len(sound), -1).sum(axis=1)
    block = frames(0.4)
    blocks = np.array([power[i : i + block].sum() / block for i in range(0, max(1, len(power) - block), block // 4)])
    blocks = blocks[blocks > 1e-7]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def _limited(sound):
    over = np.abs(sound).reshape(len(sound), -1).max(axis=1) / gain(CEILING)
    width = frames(0.01)
    room = ndimage.minimum_filter1d(1 / np.maximum(over, 1), 2 * width, mode="wrap")
    return scaled(sound, ndimage.uniform_filter1d(room, width, mode="wrap"))


def levelled(sound, target: float):
    """Brings a sound to a loudness, and ducks the peaks that would pass the ceiling."""
    for _ in range(3):
        sound = _limited(sound * gain(target - loudness(sound)))
    return sound
