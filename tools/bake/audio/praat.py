"""Measures and changes the pitch and the pace of a voice."""

import numpy as np

from . import dsp, files

STEP = 0.005  # seconds between the points of a pitch track
# A voice that falls by this many semitones from where it was over the last 40 ms has not followed a melody: speech
# glides by a semitone or two in that time, and a tone's melody by three at most, while a pitch track that loses the
# voice lands an octave (12 semitones) down, or 5 or more once the median of the points before it has begun to follow
# the fall. The reshaping lost hold of the voice there, and left it at the synthesiser's own pitch, about an octave
# lower.
_DROP = 5
_JUST_BEFORE = 8  # points of the pitch track, 40 ms, whose median is where the voice was
LOWEST = 0.35  # of a narrator's pitch: a track this low finds half of the narrator's lowest notes
LONGEST_HALVING = 0.015  # seconds: longer than the stray point or two of a track that slips


def _run(sound, script: str, folder) -> str:
    files.write_wav(folder / "in.wav", sound)
    opening = 'random_initializeWithSeedUnsafelyButPredictably (1)\nsound = Read from file: "in.wav"\n'
    (folder / "script").write_text(opening + script)
    return files.run("praat_nogui", "--no-pref-files", "--run", folder / "script")


def pitch_track(sound, span) -> tuple[np.ndarray, np.ndarray]:
    """The times and the pitches (as MIDI notes) of the voiced moments; `span` is where to look, in Hz."""
    script = f"""
        To Pitch: {STEP}, {span[0]}, {span[1]}
        Down to PitchTier
        Save as headerless spreadsheet file: "track"
    """
    with files.scratch() as folder:
        _run(sound, script, folder)
        track = np.array((folder / "track").read_text().split(), dtype=float)  # rows of a time and a pitch
    times, pitches = track.reshape(-1, 2).T  # a sound with no voiced moment has no rows
    return times, dsp.semitones(pitches)


def reshape(sound, span, melody, pace) -> np.ndarray:
    """Sets the pitch and the timing, and keeps the timbre.

    `melody` holds (time, MIDI note) pairs and `pace` (time, new time) pairs from (0, 0) on; both count time in `sound`.
    """
    old, new = np.array(pace).T
    # Praat makes room for three times the length that it is given.
    sound = np.pad(sound, (0, max(0, dsp.frames(new[-1] / 2) - len(sound))))
    end = len(sound) / dsp.RATE
    stretches = zip(old, old[1:], np.diff(new) / np.diff(old))
    script = [
        f"manipulation = To Manipulation: {STEP}, {span[0]}, {span[1]}",
        f'Create PitchTier: "melody", 0, {end}',
        *(f"Add point: {time}, {dsp.hertz(note)}" for time, note in melody),
        "plusObject: manipulation",
        "Replace pitch tier",
        f'Create DurationTier: "pace", 0, {end}',
        *(f"Add point: {time}, {by}" for start, stop, by in stretches for time in (start + 1e-5, stop - 1e-5)),
        "plusObject: manipulation",
        "Replace duration tier",
        "selectObject: manipulation",
        "Get resynthesis (overlap-add)",
        "Scale peak: 0.9",
        'Save as 24-bit WAV file: "out.wav"',
    ]
    with files.scratch() as folder:
        _run(sound, "\n".join(script), folder)
        return files.read_sound(folder / "out.wav")[: dsp.frames(new[-1])]


def _dropped(times, notes) -> float:
    """The longest time, in seconds, from the first to the last point of a pitch track that lie an octave or so
    below where the voice was just before, within one voiced stretch."""
    longest, recent, start, before = 0.0, [], None, 0.0
    for index, (time, note) in enumerate(zip(times, notes)):
        if index and time - times[index - 1] > 2.5 * STEP:  # the voice paused
            recent, start = [], None
        if start is not None and note <= before - _DROP:
            longest = max(longest, time - start)
            continue
        start = None
        if recent and note <= np.median(recent[-_JUST_BEFORE:]) - _DROP:
            start, before = time, np.median(recent[-_JUST_BEFORE:])
            continue
        recent.append(note)
    return longest


def halved(times, notes) -> float:
    """The longest time, in seconds, from the first to the last point of a pitch track (times, and MIDI notes) that
    lie an octave or so below where the voice was just before, or where it is just after: a vowel may also open an
    octave low."""
    times, notes = np.asarray(times, float), np.asarray(notes, float)
    return max(_dropped(times, notes), _dropped(-times[::-1], notes[::-1]))


def under(times, notes, floor: float) -> float:
    """The longest time, in seconds, from the first to the last point of a voiced stretch that all lie below the
    floor, a MIDI note."""
    longest, start = 0.0, None
    for index, (time, note) in enumerate(zip(times, notes)):
        if index and time - times[index - 1] > 2.5 * STEP:  # the voice paused
            start = None
        if note >= floor:
            start = None
            continue
        start = time if start is None else start
        longest = max(longest, time - start)
    return longest


def halving(sound, pitch: float) -> float:
    """The longest halving of a voice that speaks around `pitch` Hz, as `halved` measures it."""
    return halved(*pitch_track(sound, (pitch * LOWEST, pitch * 2.2)))
