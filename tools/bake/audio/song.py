"""The sing-alongs: one score gives the backing, the singer's notes and the times at which the words light up."""

import itertools
import re
from dataclasses import dataclass

import numpy as np
from scipy.signal import fftconvolve

from . import band, dsp, files, praat
from .synthesisers import Phone, Voice, speak_with_phones

LEAD_IN = 0.25  # seconds that the app adds to every time of a regions file
LOUDNESS = -18
_BACKING_BELOW_SINGER = 6  # dB
_BREATH = 0.12  # seconds taken off the last note of a line
_LEGATO = 0.02  # seconds by which two words overlap
_CONSONANT_PACE = 0.8  # of their length in the singer's slow speech
_LINES_ON_SCREEN = 2
_READING_TIME = 0.3  # seconds that a sentence is shown before it is sung
_FADE_TIME = 0.15  # seconds that the app takes to fade a sentence out
_SUNG_AS = {"a": "uh"}  # alone, it would be read as the letter


@dataclass(frozen=True)
class Note:
    pitch: int
    start: float
    end: float


@dataclass(frozen=True)
class Word:
    text: str
    notes: list[Note]

    @property
    def spoken(self) -> str:
        text = self.text.lower().strip(".,!?")
        return _SUNG_AS.get(text, text)


def _melody(midi):
    """The notes of the score's first voice."""
    for time, message in band.timed(midi):
        if message.type == "note_on" and message.channel == 0:
            start = time
        elif message.type == "note_off" and message.channel == 0:
            yield Note(message.note, start, time)


def _pace(phones: list[Phone], voiced, notes: list[Note], until: float):
    """Times as spoken, and as sung. A vowel lands on its beat and is held in its middle; consonants stay short."""
    vowels = [voiced[(voiced >= phone.start) & (voiced <= phone.end)] for phone in phones if phone.is_vowel]
    first = phones[0].start - 0.015
    pace = [(first, notes[0].start - (vowels[0][0] - first) * _CONSONANT_PACE)]
    spoken_ends = [vowel[0] for vowel in vowels[1:]] + [phones[-1].end + 0.02]
    sung_ends = [note.start for note in notes[1:]] + [until]
    for vowel, note, spoken_end, sung_end in zip(vowels, notes, spoken_ends, sung_ends, strict=True):
        hold_start, hold_end = np.percentile(vowel, [25, 55])
        closing = min((spoken_end - hold_end) * _CONSONANT_PACE, 0.45 * (sung_end - note.start))
        pace += [
            (vowel[0], note.start),
            (hold_start, note.start + hold_start - vowel[0]),
            (hold_end, sung_end - closing),
        ]
    return np.array([*pace, (spoken_ends[-1], until)]).T


def _sung_pitch(times, notes: list[Note]):
    """Each note is scooped into from just below, and gains a little vibrato as it is held."""
    knots = []
    for note in notes:
        knots += [(note.start - 0.04, note.pitch - 1), (note.start + 0.02, note.pitch), (note.end - 0.1, note.pitch)]
    starts = np.array([note.start for note in notes])
    held = times - starts[np.maximum(np.searchsorted(starts, times) - 1, 0)]
    return np.interp(times, *zip(*knots)) + np.interp(held, [0.2, 0.5], [0, 0.2]) * np.sin(2 * np.pi * 5.5 * held)


def _sing(word: Word, speech, phones: list[Phone], span, until: float):
    """The time at which a word starts, and its sound."""
    if sum(phone.is_vowel for phone in phones) != len(word.notes):
        raise ValueError(f'the singer does not say "{word.spoken}" in {len(word.notes)} syllables')
    spoken, sung = _pace(phones, praat.pitch_track(speech, span)[0], word.notes, until)
    times = np.arange(sung[0], sung[-1], 0.01)
    melody = zip(np.interp(times, sung, spoken), _sung_pitch(times, word.notes))
    # The silence before the word keeps its length, and is cut off afterwards.
    pace = [(0, 0), *zip(spoken, sung - sung[0] + spoken[0])]
    sound = praat.reshape(speech, span, melody, pace)[dsp.frames(spoken[0]) :]

    holds = sung[2::3] - sung[0], sung[3::3] - sung[0]
    evening = [0.1 / sound[dsp.frames(start) : dsp.frames(end)].std() for start, end in zip(*holds)]
    envelope = np.interp(np.arange(len(sound)) / dsp.RATE, np.ravel(holds, "F"), np.repeat(evening, 2))
    return sung[0], dsp.faded(sound * envelope, 0.01, 0.03)


def _in_a_room(sound):
    """Stereo, with a short soft echo."""
    count = dsp.frames(0.7)
    echo = dsp.filtered(np.random.default_rng(1).standard_normal((count, 2)), "bandpass", [250, 4000])
    echo = dsp.scaled(echo, dsp.gain(np.linspace(0, -60, count)) * (np.arange(count) > dsp.frames(0.02)))
    echo *= dsp.gain(-14) / np.linalg.norm(echo, axis=0)
    echo[0] = 1
    return fftconvolve(sound[:, None], echo, axes=0)


def _clock(seconds: float) -> str:
    minutes, milliseconds = divmod(round(seconds * 1000), 60000)
    return f"00:{minutes:02}:{milliseconds / 1000:06.3f}"


def _regions(lines: list[list[Word]]) -> str:
    sentences = [lines[i : i + _LINES_ON_SCREEN] for i in range(0, len(lines), _LINES_ON_SCREEN)]
    changes = [sentence[0][0].notes[0].start - _READING_TIME for sentence in sentences]
    changes[0] -= 1.5
    changes.append(lines[-1][-1].notes[-1].end + 1)
    rows = ["1", "2", "3", "4"]
    for sentence, (shown, gone) in zip(sentences, itertools.pairwise(changes)):
        rows.append(f"{'xxx':28}{_clock(shown)}")
        for number, line in enumerate(sentence):
            if number:
                rows.append(f"{'---':28}{_clock(line[0].notes[0].start - 0.01)}")
            for word in line:
                start, end = round(word.notes[0].start, 3), round(min(word.notes[-1].end, gone - _FADE_TIME), 3)
                rows.append(f"{word.text:28}{_clock(start)}  {_clock(end)}  {_clock(end - start)}")
    return "\n".join([*rows, f"{'xxx':28}{_clock(changes[-1])}", ""])


@dataclass(frozen=True)
class Song:
    out: str
    regions: str
    score: str
    singer: Voice

    def sources(self) -> bytes:
        return (files.CONTENT / self.score).read_bytes()

    def lines(self) -> list[list[Word]]:
        """Every "w:" line of the score is a line on the screen, with a note to each syllable."""
        notes = list(_melody(band.read_score(files.CONTENT / self.score)))
        lyrics = [line.split() for line in re.findall(r"^w:(.*)", self.sources().decode(), re.MULTILINE)]
        if sum(word.count("-") + 1 for line in lyrics for word in line) != len(notes):
            raise ValueError(f"{self.score}: the syllables and the notes differ in number")
        return [
            [Word(word.replace("-", ""), [notes.pop(0) for _ in word.split("-")]) for word in line] for line in lyrics
        ]

    def singing(self) -> np.ndarray:
        """The singer alone, timed as in the finished song."""
        lines = self.lines()
        # Every word is spoken alone, because in a sentence the small ones are swallowed.
        texts = {word.spoken for line in lines for word in line}
        speech = {text: speak_with_phones(self.singer, text) for text in texts}
        parts, until = [], np.inf
        for line in reversed(lines):  # backwards, since a word lasts until the next one's first consonant
            until = min(until, line[-1].notes[-1].end - _BREATH)
            for word in reversed(line):
                parts.append(_sing(word, *speech[word.spoken], self.singer.span, until))
                until = parts[-1][0] + _LEGATO
        sound = dsp.mix((LEAD_IN + start, sound) for start, sound in parts)
        return dsp.brightened(dsp.filtered(sound, "highpass", 120), self.singer.brightness)

    def render(self) -> dict[str, bytes]:
        singing = _in_a_room(self.singing())
        backing = band.leave_room_for_voice(band.play(band.read_score(files.CONTENT / self.score)))
        backing *= dsp.gain(dsp.loudness(singing) - _BACKING_BELOW_SINGER - dsp.loudness(backing))
        sound = dsp.mix([(0, singing), (LEAD_IN, backing)])
        sound = dsp.faded(sound[: dsp.audible(sound, -50).stop], 0.001, 0.3)
        return {
            self.out: files.mp3(dsp.levelled(sound, LOUDNESS), quality=3),
            self.regions: _regions(self.lines()).encode(),
        }


def songs():
    singer = Voice(**files.read_toml("voices.toml")["english"]["singer"])
    for path in sorted((files.CONTENT / "songs").glob("*.abc")):
        regions = f"_games/karaoke/regions/{path.stem}_regions.txt"
        yield Song(f"audio/music/mp3/{path.stem}.mp3", regions, f"songs/{path.name}", singer)
