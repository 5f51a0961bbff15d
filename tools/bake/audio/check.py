"""Listens to the baked files by measuring them. Each check yields (passed, what it found)."""

import re
from dataclasses import dataclass
from functools import cache, partial
from pathlib import Path

import numpy as np
from scipy import signal

from . import dsp, files, pico, praat, recogniser, voices
from .music import Tune
from .song import LEAD_IN, Song
from .voices import Clip

# Seconds from the voice studio's prompt to the start of its recording.
_PROMPT_TIME = {"english": 1.66, "spanish": 1.66, "french": 2.26, "german": 2.26, "chinese": 3.06}
_QUIETEST_VOICE_VOLUME = 0.7
_MUSIC_VOLUME = 0.6
_SPEECH = -45  # dB below a clip's loudest moment: quieter than this, and away from its words, is silence
_MOST_QUIET = 0.1  # seconds of silence that a clip may hold before its words or after them
# A voice that glides down slowly enough for the median to follow still ends below half of where its narrator
# speaks, and no narrator's words lie that low for longer than a creak.
_HALF = 12  # semitones below the narrator's median pitch
_LONGEST_UNDER_HALF = 0.03  # seconds
# A line opens on the same consonant in every tone, as long in one as in another give or take its pace. A trim that
# mistakes a soft one for silence leaves a short burst of it.
_SHORTEST_CONSONANT = 0.04  # seconds before the voice sets in: shorter, it may be a plosive's burst
_CUT_CONSONANT = 1 / 3  # of the longest that the same line opens on in another tone
# Seconds of sound mostly (by this share of its energy) below the hum's pitch that a clip may open on. Pico's rumble
# holds a stop's word back by up to 100 ms, where its closure would be silent; a burst or the voice's own onset is
# shorter.
_LONGEST_HUM = 0.04
_MOSTLY = 0.5


@dataclass
class Measures:
    size: int
    length: float
    onset: float
    peak: float
    loudness: float
    notes: np.ndarray | None  # a voice's pitch track
    quiet: float  # a voice's longest silence before its words or after them, in seconds
    speechless: bool = False  # a voice's clip with no words in it
    halved: float = 0.0  # seconds: the longest time that a voice is an octave below where it just was, or is next
    low: tuple = (np.empty(0), np.empty(0))  # a voice's pitch track reaching far below its narrator: times, notes
    opening: float = 0.0  # seconds from a voice's first sound to its first voiced moment
    hum: float = 0.0  # seconds of hum that a voice opens on, before its first consonant or its words


def _read(target):
    return files.read_sound(files.RESOURCES / target.out)


def measure(target, sound, size: int) -> Measures:
    onset = dsp.audible(sound, _SPEECH).start / dsp.RATE
    loudness = dsp.loudness(sound) if np.any(sound) else -np.inf
    peak = dsp.peak(sound) if np.any(sound) else -np.inf
    measures = Measures(size, len(sound) / dsp.RATE, onset, peak, loudness, notes=None, quiet=0.0)
    if isinstance(target, Clip):
        words = dsp.spoken(sound, _SPEECH)
        first = dsp.spoken(sound, _SPEECH, lead=dsp.SOFTEST_CONSONANT).start  # a soft first consonant is no silence
        low = praat.pitch_track(sound, (target.voice.pitch * praat.LOWEST, target.voice.pitch * 2.2))
        measures.onset = min(onset, first / dsp.RATE)
        times, measures.notes = praat.pitch_track(sound, (target.voice.pitch * 0.6, target.voice.pitch * 2.2))
        measures.quiet = max(first, len(sound) - words.stop) / dsp.RATE
        measures.speechless = words.stop == words.start
        measures.halved, measures.low = praat.halved(*low), low
        start = dsp.audible(sound, dsp.SOFTEST_CONSONANT).start
        if len(times):
            measures.opening = times[0] - start / dsp.RATE
        audible = dsp.audible(sound, voices.SILENCE).start
        measures.hum = (dsp.after_hum(sound, start, audible, _MOSTLY) - start) / dsp.RATE
    return measures


def _measure(target) -> Measures:
    return measure(target, _read(target), (files.RESOURCES / target.out).stat().st_size)


def _everything(measured):
    peak = max(measures.peak for measures in measured.values())
    yield peak <= -1, f"highest peak {peak:.1f} dBFS"
    size = sum(measures.size for measures in measured.values()) / 1e6
    yield size <= 30, f"{len(measured)} files, {size:.1f} MB"


def _levels(clips, measured):
    if speechless := [Path(clip.out).stem for clip in clips if measured[clip.out].speechless]:
        yield False, f"no words in {len(speechless)} clips {speechless}"
        clips = [clip for clip in clips if not measured[clip.out].speechless]
        if not clips:
            return
    levels = [measured[clip.out].loudness for clip in clips]
    even = all(abs(level - voices.LOUDNESS) <= 1 for level in levels)
    yield even, f"loudness {min(levels):.1f} to {max(levels):.1f} LUFS"
    onset = max(measured[clip.out].onset for clip in clips)
    yield onset <= 0.05, f"latest start {onset * 1000:.0f} ms"
    quiet = sorted(clips, key=lambda clip: measured[clip.out].quiet)[-1]
    longest = f"{measured[quiet.out].quiet * 1000:.0f} ms, in {Path(quiet.out).stem}"
    yield measured[quiet.out].quiet <= _MOST_QUIET, f"longest silence before the words or after them {longest}"


def _halvings(clips, measured):
    """A voice that drops an octave for a moment is heard as another, deeper voice at the end of the word. A tonal
    voice's melody is its recordings', so a fall there belongs to the word."""
    if not (clips := [clip for clip in clips if not clip.voice.tonal]):
        return
    worst = max(clips, key=lambda clip: measured[clip.out].halved)
    longest = f"{measured[worst.out].halved * 1000:.0f} ms, in {Path(worst.out).stem}"
    over = [Path(clip.out).stem for clip in clips if measured[clip.out].halved > praat.LONGEST_HALVING]
    yield not over, f"longest octave drop of the voice {longest}{f' {over}' if over else ''}"
    for narrator in sorted({clip.narrator for clip in clips}):
        theirs = [clip for clip in clips if clip.narrator == narrator]
        pitched = [measured[clip.out].notes for clip in theirs if len(measured[clip.out].notes)]
        if not pitched:
            continue
        floor = np.median(np.concatenate(pitched)) - _HALF
        lows = {Path(clip.out).stem: praat.under(*measured[clip.out].low, floor) for clip in theirs}
        worst = max(lows, key=lows.get)
        over = [stem for stem, time in lows.items() if time > _LONGEST_UNDER_HALF]
        found = f"{narrator}: longest below half of the narrator's pitch {lows[worst] * 1000:.0f} ms, in {worst}"
        yield not over, f"{found}{f' {over}' if over else ''}"


def _first_consonants(clips, measured):
    """A word whose first consonant is cut short starts on another sound: "¡Cerdo!" heard as "¡Erdo!"."""
    lines = {}
    for clip in clips:
        if voices.opens_softly(clip.voice):  # another voice may breathe before a word in one tone and not another
            lines.setdefault((clip.narrator, clip.line), []).append(clip)
    cut = []
    for tones in lines.values():
        longest = max(measured[clip.out].opening for clip in tones)
        if longest >= _SHORTEST_CONSONANT:
            cut += [Path(clip.out).stem for clip in tones if measured[clip.out].opening < _CUT_CONSONANT * longest]
    yield not cut, f"a first consonant cut short in {len(cut)} clips{f' {cut}' if cut else ''}"


def _hums(clips, measured):
    """A trim that keeps Pico's rumble before a stop holds the word back by up to 100 ms."""
    worst = max(clips, key=lambda clip: measured[clip.out].hum)
    longest = f"{measured[worst.out].hum * 1000:.0f} ms, in {Path(worst.out).stem}"
    over = [Path(clip.out).stem for clip in clips if measured[clip.out].hum > _LONGEST_HUM]
    yield not over, f"longest opening on a hum {longest}{f' {over}' if over else ''}"


def _prompts(clips, measured):
    if prompts := [measured[clip.out].length for clip in clips if "/animals/" in clip.out]:
        limit = _PROMPT_TIME[clips[0].language]
        yield max(prompts) < limit, f"longest animal clip {max(prompts):.2f} s, of {limit} s before the recording"


def _tones(clips, measured):
    if unpitched := [Path(clip.out).stem for clip in clips if not len(measured[clip.out].notes)]:
        yield False, f"no pitch heard in {len(unpitched)} clips {unpitched}"
    pitched = [clip for clip in clips if len(measured[clip.out].notes)]
    tracks = {(clip.line, clip.narrator, clip.tone.code): measured[clip.out].notes for clip in pitched}

    def above_statement(code, feature):
        pairs = [(notes, tracks.get((line, who, "n"))) for (line, who, tone), notes in tracks.items() if tone == code]
        return np.array([feature(notes) - feature(statement) for notes, statement in pairs if statement is not None])

    if len(rises := above_statement("q", lambda notes: np.median(notes[-16:]))):
        yield rises.min() > 0, f"questions end {np.median(rises):.1f} semitones higher (least {rises.min():.1f})"
    if len(lifts := above_statement("x", np.median)):
        wider = np.median(above_statement("x", lambda notes: np.ptp(np.percentile(notes, [5, 95]))))
        higher = f"{np.median(lifts):.1f} semitones higher (least {lifts.min():.1f})"
        yield lifts.min() > 0, f"excited is {higher} and {wider:.1f} wider"


# The animals in characters, simplified and traditional, since the Chinese script spells them in pinyin.
_CHARACTERS = {"bear": ("熊",), "bird": ("鸟", "鳥"), "cat": ("猫", "貓"), "dog": ("狗",), "lion": ("狮子", "獅子"),
               "monkey": ("猴子",), "mouse": ("老鼠",), "pig": ("猪", "豬"), "rabbit": ("兔子",), "tiger": ("老虎",)}
_PLURALS = {"mice": "mouse"}


def _animal(line: str) -> str:
    """The animal a line names: 2bears, a_bear and bears are all the bear."""
    key = line.lstrip("0123456789").removeprefix("a_")
    return _PLURALS.get(key, key.removesuffix("s"))


def names_it(clip: Clip, heard: str) -> bool:
    if clip.language == "chinese":
        return any(spelling in heard for spelling in _CHARACTERS[_animal(clip.line)])
    said = clip.text.split()[-1]
    heard = f" {recogniser.plain(heard, clip.language)} "
    return f" {recogniser.plain(said, clip.language)} " in heard


def _listened(job) -> list[recogniser.Heard]:
    clips, name = job
    return recogniser.recognise([_read(clip) for clip in clips], clips[0].language, name)


def _heard(clips, name: str, pool) -> list[recogniser.Heard]:
    """What the named recogniser writes down for each clip, which the pool's processes share out."""
    batches = [(clips[start : start + recogniser.BATCH], name) for start in range(0, len(clips), recogniser.BATCH)]
    return [heard for batch in pool.map(_listened, batches) for heard in batch]


def _understood(clips, pool):
    """Every animal clip, by narrator: what a recogniser that knows only the language writes down. The quick one
    listens first, and the careful one again to each clip whose animal the quick one missed. Open transcription of a
    lone word is a poor judge (even a clear "oiseau" may be written "wazoo"), so these figures are only printed."""
    clips = [clip for clip in clips if "/animals/" in clip.out]
    for narrator in sorted({clip.narrator for clip in clips}):
        theirs = [clip for clip in clips if clip.narrator == narrator]
        heard = _heard(theirs, recogniser.QUICK, pool)
        again = [index for index, (clip, said) in enumerate(zip(theirs, heard)) if not names_it(clip, said.text)]
        for index, said in zip(again, _heard([theirs[index] for index in again], recogniser.CAREFUL, pool)):
            heard[index] = said
        missed = [f"{Path(clip.out).stem}={said.text!r}"
                  for clip, said in zip(theirs, heard) if not names_it(clip, said.text)]
        confidence = np.mean([said.confidence for said in heard])
        found = (f"{narrator}: {recogniser.QUICK} writes the animal in {len(theirs) - len(again)} of {len(theirs)}, "
                 f"and {recogniser.CAREFUL} in {len(again) - len(missed)} of the {len(again)} others")
        yield None, f"{found}, {confidence:.2f} sure on average {missed or ''}"


# Chinese counts, in characters: 两只 is "two of" an animal.
_COUNTED = {"": "", "1": "一只", "2": "两只", "3": "三只", "4": "四只", "5": "五只", "6": "六只", "7": "七只", "8": "八只"}
# The share of each narrator's animal clips that a listener must tell apart, and the counts that the clips of each
# reached when this check began, or when a better voice took over, which no narrator may fall below.
_TOLD_APART_SHARE = 0.95
_TOLD_APART_BEFORE = {
    ("english", "m"): 220, ("english", "f"): 220,
    ("spanish", "m"): 199, ("spanish", "f"): 197,
    ("french", "m"): 165, ("french", "f"): 132,
    ("german", "m"): 200, ("german", "f"): 199,
    ("chinese", "m"): 96, ("chinese", "f"): 87,
}
_TONAL = ("chinese",)  # its syllables sound like many characters, so its figures are only printed


def _shape(line: str) -> tuple:
    """What a line says of its animal besides which one it is: its count, its article, whether it is plural."""
    rest = line.lstrip("0123456789")
    return line[: len(line) - len(rest)], rest.startswith("a_"), _animal(rest) != rest.removeprefix("a_")


def _written(clip: Clip) -> str:
    """The clip's line as a listener writes it down."""
    if clip.language == "chinese":
        return _COUNTED[_shape(clip.line)[0]] + _CHARACTERS[_animal(clip.line)][0]
    return clip.text[0].upper() + clip.text[1:] + clip.tone.mark


@cache
def _choices() -> dict[tuple, dict[str, str]]:
    """For a language, narrator, tone and shape of line, each animal's clip as a listener writes it."""
    table = {}
    for clip in voices.clips():
        if "/animals/" in clip.out:
            key = (clip.language, clip.narrator, clip.tone.code, _shape(clip.line))
            table.setdefault(key, {})[_animal(clip.line)] = _written(clip)
    return table


def _picked(clip: Clip, name: str = recogniser.QUICK) -> bool:
    """Whether the named recogniser, told that the clip names one of the ten animals in its way, picks the right one."""
    choices = _choices()[(clip.language, clip.narrator, clip.tone.code, _shape(clip.line))]
    animals = sorted(choices)
    scores = recogniser.likelihoods(_read(clip), clip.language, [choices[animal] for animal in animals], name)
    return animals[int(np.argmax(scores))] == _animal(clip.line)


def _told_apart(clips, pool):
    """Every animal clip, by narrator, as a child hears it: which of the ten animals is the likeliest to be named."""
    clips = [clip for clip in clips if "/animals/" in clip.out]
    for narrator in sorted({clip.narrator for clip in clips}):
        theirs = [clip for clip in clips if clip.narrator == narrator]
        picked = list(pool.map(_picked, theirs, chunksize=4))
        wrong = [Path(clip.out).stem for clip, right in zip(theirs, picked) if not right]
        count, language = sum(picked), theirs[0].language
        before = _TOLD_APART_BEFORE.get((language, narrator), 0)
        found = f"{narrator}: the animal told apart from the other nine in {count} of {len(theirs)} (was {before})"
        held = count >= max(before, _TOLD_APART_SHARE * len(theirs))
        yield None if language in _TONAL else held, f"{found} {wrong or ''}"


_BARE = ("", False, False)  # the shape of a line that is the animal's word alone


def _bare_told_apart(clips, pool):
    """The animal's word alone, by narrator, as a stricter listener hears it, which is only printed."""
    clips = [clip for clip in clips if "/animals/" in clip.out and _shape(clip.line) == _BARE]
    for narrator in sorted({clip.narrator for clip in clips}):
        theirs = [clip for clip in clips if clip.narrator == narrator]
        picked = list(pool.map(partial(_picked, name=recogniser.CAREFUL), theirs, chunksize=2))
        wrong = [Path(clip.out).stem for clip, right in zip(theirs, picked) if not right]
        found = f"{narrator}: {recogniser.CAREFUL} tells the word alone apart in {sum(picked)} of {len(theirs)}"
        yield None, f"{found} {wrong or ''}"


def _alike(voice_and_lines) -> bool:
    """Whether SVOX Pico says each of two lines alike, once after the other line and once after itself."""
    voice, first, second = voice_and_lines
    said = [pico.speak(voice.name, text, voice.speed) for text in (first, second, second, first)]
    return np.array_equal(said[0], said[3]) and np.array_equal(said[1], said[2])


def _repeatable(clips, pool):
    """A rebake gives the committed clips only if the voice says a line the same way whatever it said before."""
    by_voice = {}
    for clip in clips:
        if clip.voice.synthesiser == "pico":
            by_voice.setdefault(clip.voice.name, (clip.voice, []))[1].append(clip.said)
    for name, (voice, lines) in sorted(by_voice.items()):
        first, second = lines[0], lines[-1]
        alike = pool.submit(_alike, (voice, first, second)).result()
        yield alike, f"{name} says {first!r} and {second!r} alike in either order"


def _loop(tune: Tune, measures: Measures):
    sound = _read(tune)
    excess = len(sound) - tune.length()
    yield excess == 0 and 30 <= measures.length <= 50, f"{measures.length:.1f} s, {excess} samples off its score"
    steps = np.abs(np.diff(sound, axis=0)).max(axis=1)
    seam, usual = np.abs(sound[0] - sound[-1]).max(), np.percentile(steps, 90)
    yield seam <= usual, f"step at the seam {seam:.4f} (a tenth of its steps pass {usual:.4f})"
    margin = voices.LOUDNESS - measures.loudness + 20 * np.log10(_QUIETEST_VOICE_VOLUME / _MUSIC_VOLUME)
    yield margin >= 6, f"{margin:.1f} dB below the quietest voice"


def _singing(song: Song, measures: Measures):
    yield 60 <= measures.length <= 90, f"{measures.length:.1f} s"
    singing = song.singing()
    lag = (np.argmax(signal.correlate(_read(song).mean(axis=1), singing)) - len(singing) + 1) / dsp.RATE
    times, track = praat.pitch_track(singing, (130, 600))
    times += lag - LEAD_IN
    rows = re.findall(r"^.{28}00:(\d\d):(\S+)  ", (files.RESOURCES / song.regions).read_text(), re.MULTILINE)
    words = [word for line in song.lines() for word in line]
    off_pitch, off_time = [], []
    for word, (minutes, seconds) in zip(words, rows, strict=True):
        for note in word.notes:
            held = track[(times > note.start + 0.06) & (times < (note.start + note.end) / 2)]
            off_pitch.append(abs(np.median(held) - note.pitch))
        first, listed = word.notes[0], int(minutes) * 60 + float(seconds)
        on_pitch = times[(np.abs(track - first.pitch) < 0.5) & (times < first.start + 0.2)]
        start = on_pitch[np.diff(on_pitch, prepend=-1) > 3 * praat.STEP][-1]  # of the last unbroken stretch
        off_time.append(abs(start - listed))
    yield max(off_pitch) <= 0.5, f"{len(off_pitch)} notes, the worst {max(off_pitch):.2f} semitones off"
    yield max(off_time) <= 0.06, f"{len(words)} words, the worst {max(off_time) * 1000:.0f} ms off the regions file"


_VERDICTS = {True: "ok  ", False: "FAIL", None: "    "}


def report(targets, pool) -> bool:
    measured = dict(zip((target.out for target in targets), pool.map(_measure, targets, chunksize=8)))
    checks = [("all", _everything(measured))]
    for language in _PROMPT_TIME:
        if clips := [target for target in targets if isinstance(target, Clip) and target.language == language]:
            each = (_levels, _halvings, _first_consonants, _hums, _prompts, _tones)
            checks += [(language, check(clips, measured)) for check in each]
            checks += [(language, _told_apart(clips, pool)), (language, _bare_told_apart(clips, pool))]
            checks += [(language, _understood(clips, pool)), (language, _repeatable(clips, pool))]
    for target in targets:
        if check := {Tune: _loop, Song: _singing}.get(type(target)):
            checks.append((Path(target.out).stem, check(target, measured[target.out])))

    results = []
    for subject, check in checks:
        for passed, finding in check:  # a finding that is only printed passes as None
            print(f"{_VERDICTS[passed]} {subject}: {finding}", flush=True)
            results.append(passed is not False)
    return all(results)
