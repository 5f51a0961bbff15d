"""The narrators' clips: each line of a language's script, in each narrator and tone that the script lists."""

import itertools
from dataclasses import dataclass, replace

import numpy as np
from scipy import ndimage

from . import dsp, files, praat
from .synthesisers import Voice, speak

LOUDNESS = -18
_LOUDNESS_LEEWAY = 0.5  # dB off LOUDNESS that a clip may end up
_MOST_LEVELLINGS = 4  # more, for a clip that is still off
SILENCE = -40  # dB below the peak: quieter than this before the words, and the trim leaves it out
_WIDEST_SWING = 4  # semitones; a synthesiser's pitch beyond it is a creak, not a melody
_CONSONANT = 0.02  # seconds that a soft first consonant lasts at least, and a vowel's own onset less
_SHIFTS = (0, -0.5, 0.5, -1, 1)  # semitones, by which a line whose reshaping lost hold of the voice is said again
_FADE_IN, _FADE_OUT = 0.004, 0.02  # seconds over which a clip fades in and out, so that neither end clicks


def opens_softly(voice: Voice) -> bool:
    """Whether the voice may open a word on a consonant far softer than its vowel, which the trim must keep: Pico
    hisses its "t" 45 dB below the vowel, and the reshaping leaves its Spanish "c" 50 dB below. A neural voice
    breathes there instead."""
    return voice.synthesiser == "pico"


def _kept(sound, soft_openings: bool, pitch: float) -> slice:
    """From the first to the last moment that is not silence; with `soft_openings`, from where the sound that runs
    on into the first word begins, if it lasts as long as a consonant before that first moment: the burst of the "c"
    of "cuatro" comes 44 ms before, and the "H" of "Hase?" 23 ms. A hum under the narrator's `pitch` that the sound
    opens on is left out, as no consonant: Pico rumbles for up to 100 ms where its "t" closes, and for 20 ms before
    the hiss of a "c"; a man's "b" opens on his own voice. The clip then fades in over the hum's last moment, and not
    over the burst of the stop after it, which lasts only a few milliseconds."""
    audible = dsp.audible(sound, SILENCE)
    if soft_openings:
        lead = dsp.spoken(sound, SILENCE, lead=dsp.SOFTEST_CONSONANT, shortest=0).start
        if audible.start - lead >= dsp.frames(_CONSONANT):
            after = dsp.after_hum(sound, lead, audible.start, pitch=pitch)
            return slice(after - dsp.frames(_FADE_IN) if after > lead else lead, audible.stop)
    return audible


@dataclass(frozen=True)
class Tone:
    """A row of voices.toml, which explains the fields."""

    code: str
    swing: float
    melody: list[float]
    lift: float = 0
    speed: float = 1
    mark: str = ""


@dataclass(frozen=True)
class Clip:
    out: str
    language: str
    line: str
    text: str
    said: str  # the text as its voice is given it to read
    narrator: str
    voice: Voice
    tone: Tone

    def sources(self) -> bytes:
        return self.voice.sources()

    def render(self) -> dict[str, bytes]:
        # Where the reshaping loses hold of the voice, the line is said again a little lower or higher, until it
        # holds; if it never does, the saying that loses hold for the shortest time is kept.
        tried = []
        for shift in _SHIFTS:
            clip = files.mp3(self._said(self.tone.lift + shift), quality=6)
            if self.voice.tonal:
                return {self.out: clip}
            halving = praat.halving(files.decoded(clip), self.voice.pitch)
            if halving <= praat.LONGEST_HALVING:
                return {self.out: clip}
            tried.append((halving, clip))
        return {self.out: min(tried, key=lambda halving_and_clip: halving_and_clip[0])[1]}

    def _said(self, lift: float) -> np.ndarray:
        """The line in its tone, lifted `lift` semitones above the narrator's pitch, trimmed and levelled."""
        voice = self.voice
        # Playing a voice faster moves its formants; reshaping then sets its pitch and its length afresh.
        said = self.said + self.tone.mark if voice.natural and self.said[-1].isalnum() else self.said
        sound = dsp.resample(speak(voice, said), 1 / voice.formants)
        sound = dsp.brightened(dsp.filtered(sound, "highpass", 60), voice.brightness)
        span = [limit * voice.formants for limit in voice.span]
        times, notes = praat.pitch_track(sound, span)
        length = len(sound) / dsp.RATE
        stretch = voice.formants / self.tone.speed
        if voice.synthesiser == "syllables":  # recordings come at one speed
            stretch /= voice.speed
        melody = zip(times, self._intoned(notes, span, lift))
        sound = praat.reshape(sound, span, melody, [(0, 0), (length, length * stretch)])
        sound = dsp.faded(sound[_kept(sound, opens_softly(voice), voice.pitch)], _FADE_IN, _FADE_OUT)
        sound = np.pad(sound, dsp.frames(0.01))
        sound = dsp.levelled(sound, LOUDNESS)
        if voice.natural:  # a neural voice's peaks are sharper, and ducking them takes the limiter a second round
            sound = dsp.levelled(sound, LOUDNESS)
        # A short loud vowel before a long soft hiss, as in a slow "iks", takes it longer still.
        for _ in range(_MOST_LEVELLINGS):
            if abs(dsp.loudness(sound) - LOUDNESS) <= _LOUDNESS_LEEWAY:
                break
            sound = dsp.levelled(sound, LOUDNESS)
        return sound

    def _intoned(self, notes, span, lift: float):
        home = dsp.semitones(self.voice.pitch)
        if self.voice.tonal:  # the melody is part of the word: it may only be transposed
            return notes - dsp.semitones(np.array(span)).mean() + home + lift
        own = np.clip(ndimage.median_filter(notes, 9, mode="nearest") - np.median(notes), -_WIDEST_SWING, _WIDEST_SWING)
        melody = own * self.tone.swing + dsp.curve(self.tone.melody, len(notes))
        return home + lift + ndimage.gaussian_filter1d(melody, 3, mode="nearest")


def _lines(group: dict):
    for count, numeral in group.get("counts", {"": ""}).items():
        for line, text in group["lines"].items():
            yield count + line, f"{numeral} {text}".strip()


def _respelt(text: str, spellings: dict[str, str]) -> str:
    return " ".join(spellings.get(word, word) for word in text.split())


def clips():
    table = files.read_toml("voices.toml")
    for path in sorted((files.CONTENT / "scripts").glob("*.toml")):
        language, script = path.stem, files.read_toml(f"scripts/{path.name}")
        for group in script["group"]:
            for (line, text), narrator, tone in itertools.product(_lines(group), group["narrators"], group["tones"]):
                spelt = group.get("rename", {}).get(narrator, narrator)
                name = group["path"].format(line=line, tone=tone, narrator=spelt)
                voice = Voice(**table[language][narrator])
                voice = replace(voice, speed=voice.speed * group.get("speed", 1))
                said = _respelt(text, script.get("spelt", {}).get(voice.synthesiser, {}))
                out = f"audio/{script['folder']}/mp3/{name}.mp3"
                yield Clip(out, language, line, text, said, narrator, voice, Tone(tone, **table["tones"][tone]))
