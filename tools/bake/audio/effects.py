"""The sound effects: each is a few layers, which effects.toml lists and explains."""

import zlib
from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal

from . import band, dsp, files

LOUDNESS = -17
_RING = 0.5  # seconds in which an instrument is damped after its last note
_STRUCK = [1, 0.45, 0.2, 0.08, 0.03, 0]
_HELD = [0.3, 1, 1, 0.9, 0.7, 0]
_SWELLING = [0, 0.6, 1, 0.5, 0]

# General MIDI programs, counted from 0.
_INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "guitar": 24, "pizzicato": 45, "harp": 46, "muted trumpet": 59, "horn": 60, "bassoon": 70, "clarinet": 71,
    "flute": 73, "ocarina": 79, "kalimba": 108, "steel drum": 114, "woodblock": 115, "applause": 126,
}
# The first three formants in Hz.
_VOWELS = {
    "a": (800, 1250, 2700), "e": (520, 1950, 2650), "i": (310, 2300, 3000), "o": (520, 880, 2550),
    "u": (330, 760, 2400), "r": (450, 1200, 1600), "m": (270, 1000, 2300),
}


def _pitch(points, count: int, vibrato):
    """Hz at every sample, through the points in rounded lines."""
    notes = ndimage.uniform_filter1d(dsp.curve(dsp.semitones(np.array(points)), count), count // 8, mode="nearest")
    rate, depth = vibrato
    return dsp.hertz(notes + depth * np.sin(2 * np.pi * rate * np.arange(count) / dsp.RATE))


def _play(_random, play, notes, step=0.08, hold=0.25, shape=None):
    sound = band.phrase(_INSTRUMENTS[play], notes, step, hold)
    sound = sound[: dsp.frames(step * (len(notes.split()) - 1) + hold + _RING)]
    sound = dsp.faded(sound, 0.001, _RING)
    return sound * dsp.curve(shape or [1], len(sound))


def _glide(_random, glide, length, overtones=(), vibrato=(0, 0), shape=_STRUCK):
    count = dsp.frames(length)
    phase = 2 * np.pi * np.cumsum(_pitch(glide, count, vibrato)) / dsp.RATE
    sound = sum(level * np.sin(number * phase) for number, level in enumerate([1, *overtones], 1))
    return dsp.faded(sound * dsp.curve(shape, count), 0.003, 0.005)


def _noise(random, noise, length, octaves=0.5, shape=_SWELLING):
    count = dsp.frames(length)
    bins, times, spectrum = signal.stft(random.standard_normal(count), dsp.RATE, nperseg=256)
    distance = np.log2((bins[:, None] + 1) / dsp.curve(noise, len(times))) / octaves
    sound = signal.istft(spectrum * np.exp(-(distance**2) / 2), dsp.RATE)[1][:count]
    return dsp.faded(sound * dsp.curve(shape, count), 0.002, 0.005)


def _throat(random, pitch, formants, growl, breath):
    """A buzz at `pitch`, heard through moving formants; a growl shakes it, breath roughens it."""
    count = len(pitch)
    unrest = ndimage.gaussian_filter1d(random.standard_normal(count), dsp.frames(0.002))
    phase = 2 * np.pi * np.cumsum(pitch * (1 + (0.004 + 0.06 * breath) * unrest / unrest.std())) / dsp.RATE
    sound = np.zeros(count)
    for number in range(1, int(5000 / pitch.min()) + 1):
        resonance = sum(
            weight / np.hypot(1, (number * pitch - formant) / (50 + 0.06 * formant))
            for formant, weight in zip(formants, (1, 0.8, 0.35))
        )
        sound += resonance / number**0.6 * np.sin(number * phase)
    sound += breath * sound.std() * dsp.filtered(random.standard_normal(count), "bandpass", [400, 2500]) * 1.5
    return sound * (1 + 0.7 * np.sin(2 * np.pi * growl * np.arange(count) / dsp.RATE))


def _call(random, call, vowels, length, size=1, growl=0, breath=0.05, vibrato=(0, 0), crowd=1, shape=_HELD):
    parts = []
    for member in range(crowd):
        apart = random.uniform(-1, 1, 3) if member else np.zeros(3)
        count = dsp.frames(length * (1 + 0.2 * apart[0]))
        pitch = _pitch(call, count, vibrato) * 1.3 ** apart[1]
        formants = [dsp.curve(track, count) / size * 1.1 ** apart[1] for track in zip(*map(_VOWELS.get, vowels))]
        sound = _throat(random, pitch, formants, growl, breath) * dsp.curve(shape, count)
        parts.append((0.15 * abs(apart[2]), dsp.faded(sound / sound.std(), 0.012, 0.02)))
    return dsp.mix(parts)


_SOURCES = {"play": _play, "glide": _glide, "noise": _noise, "call": _call}


def _layer(random, at=0, gain=0, **settings):
    (source,) = (source for key, source in _SOURCES.items() if key in settings)
    sound = source(random, **settings)
    return [(start, sound * dsp.gain(gain - dsp.peak(sound))) for start in np.atleast_1d(at)]


@dataclass(frozen=True)
class Effect:
    out: str
    layers: list[dict]

    def sources(self) -> bytes:
        return b""

    def render(self) -> dict[str, bytes]:
        random = np.random.default_rng(zlib.crc32(self.out.encode()))
        sound = dsp.mix(part for layer in self.layers for part in _layer(random, **layer))
        sound = dsp.filtered(dsp.filtered(sound, "highpass", 70), "lowpass", 6500)  # soft on small ears
        sound = np.pad(dsp.faded(sound[dsp.audible(sound, -50)], 0.001, 0.01), (0, dsp.frames(0.02)))
        sound *= dsp.gain(min(LOUDNESS - dsp.loudness(sound), dsp.CEILING - dsp.peak(sound)))
        return {self.out: files.mp3(sound, quality=4)}


def effects():
    for name, layers in files.read_toml("effects.toml").items():
        yield Effect(f"audio/sfx/mp3/{name}.mp3", layers)
