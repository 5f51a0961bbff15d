"""Plays scores and single phrases on the General MIDI instruments."""

import re
from pathlib import Path

import mido
import numpy as np

from . import dsp, files

_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_RING_OUT = 3  # seconds


def read_score(path: Path) -> mido.MidiFile:
    with files.scratch() as folder:
        report = files.run("abc2midi", path, "-o", folder / "out.mid")
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
            raise ValueError(f"{path.name}: {'; '.join(complaints)}")
        return mido.MidiFile(folder / "out.mid")


def timed(midi: mido.MidiFile):
    """Every message, with its time in seconds."""
    messages = list(midi)
    return zip(np.cumsum([message.time for message in messages]), messages)


def length(midi: mido.MidiFile) -> float:
    """Seconds to the end of the last bar; a score keeps one tempo and one metre."""
    setting = {message.type: message for message in midi if message.is_meta}
    metre = setting["time_signature"]
    bar = setting["set_tempo"].tempo / 1e6 * 4 * metre.numerator / metre.denominator
    last_note = max(time for time, message in timed(midi) if message.type == "note_on")
    return (last_note // bar + 1) * bar


def play(midi: mido.MidiFile) -> np.ndarray:
    """In stereo, with the last notes ringing out."""
    ticks = round((midi.length + _RING_OUT) * 4 * midi.ticks_per_beat)  # enough up to 240 beats a minute
    wait = mido.MidiTrack([mido.Message("control_change", control=123, time=ticks)])
    with files.scratch() as folder:
        mido.MidiFile(ticks_per_beat=midi.ticks_per_beat, tracks=[*midi.tracks, wait]).save(folder / "in.mid")
        settings = ["synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.45", "synth.chorus.active=0"]
        options = [word for setting in settings for word in ("-o", setting)]
        files.run("fluidsynth", "-niq", *options, "-r", dsp.RATE, "-O", "float", "-F", folder / "out.wav",
                  _SOUND_FONT, folder / "in.mid")
        return files.read_sound(folder / "out.wav")[: dsp.frames(midi.length + _RING_OUT)]


def _note_number(name: str) -> int:
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C.D.EF.G.A.B".index(letter) + {"": 0, "#": 1, "b": -1}[accidental] + 12 * (int(octave) + 1)


def phrase(program: int, notes: str, step: float, hold: float) -> np.ndarray:
    """Notes such as "C5 . E5+G5" (a note, a rest, a chord), one every `step` seconds, each held for `hold`."""
    events = []
    for index, chord in enumerate(notes.split()):
        for name in chord.split("+") if chord != "." else []:
            events += [(index * step, 84, _note_number(name)), (index * step + hold, 0, _note_number(name))]
    track = mido.MidiTrack([mido.Message("program_change", program=program)])
    now = 0
    for time, velocity, note in sorted(events):
        track.append(mido.Message("note_on", note=note, velocity=velocity, time=round(time * 1000) - now))
        now = round(time * 1000)
    return play(mido.MidiFile(ticks_per_beat=500, tracks=[track])).mean(axis=1)  # a tick is a millisecond


def leave_room_for_voice(sound):
    """Lowers the band in which words are understood, and rounds off the top."""
    sound = dsp.filtered(dsp.filtered(sound, "highpass", 55), "lowpass", 9000)
    return sound - 0.4 * dsp.filtered(sound, "bandpass", [1200, 3800], order=1)
