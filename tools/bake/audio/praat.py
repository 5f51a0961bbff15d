"""Measures and changes the pitch and the pace of a voice."""

import numpy as np

from . import dsp, files

STEP = 0.005  # seconds between the points of a pitch track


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
