"""Turns a text into speech. A better synthesiser is one more function in the table at the end."""

import hashlib
import io
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import dsp, files, neural, pico

_SYLLABLE_RECORDINGS = Path("/usr/share/gcin-voice/ogg")
_SPLICE = dsp.frames(0.04)  # longest overlap of two pieces of a syllable
_LONGEST_PERIOD = dsp.frames(1 / 180)
_QUIET_EDGES = -40  # dB below the loudest moment: what is quieter before the first word and after the last is silenced


@dataclass(frozen=True)
class Voice:
    """A row of voices.toml, which explains the fields."""

    synthesiser: str
    name: str
    span: list[float]
    pitch: float
    speed: float = 1
    formants: float = 1
    brightness: float = 0
    tonal: bool = False

    @property
    def natural(self) -> bool:
        """A voice learnt from a person speaks with that person's melody, and hears a question in its question mark."""
        return self.synthesiser in ("piper", "pico")

    def sources(self) -> bytes:
        if self.synthesiser == "syllables":
            return (files.CONTENT / "syllables.toml").read_bytes()
        return b""


@dataclass(frozen=True)
class Phone:
    is_vowel: bool
    start: float
    end: float


def _without_pauses(sound, start: float, end: float):
    """Silences what lies around the words: a voice learnt from recordings breathes and rustles there."""
    words = sound[dsp.frames(max(0, start - 0.02)) : dsp.frames(end + 0.07)]
    return np.pad(dsp.faded(words, 0.015, 0.04), dsp.frames(0.05))


def _flite(voice: Voice, text: str, folder: Path):
    stretch = f"duration_stretch={1 / voice.speed}"
    phones = files.run("flite", "-voice", voice.name, "--setf", stretch, "-psdur", "-t", text, "-o", folder / "out.wav")
    ends = [float(phone.partition(":")[2]) for phone in phones.split()]
    return _without_pauses(files.read_sound(folder / "out.wav"), ends[0], ends[-2])


def _espeak(voice: Voice, text: str, folder: Path):
    # Starting near the wanted pitch leaves less for the reshaping to do.
    pitch = 99 if voice.pitch > 160 else 60
    rate = round(175 * voice.speed)  # words a minute
    files.run("espeak-ng", "-v", voice.name, "-a", 70, "-p", pitch, "-s", rate, "-w", folder / "out.wav", text)
    return files.read_sound(folder / "out.wav")


def speak_with_phones(voice: Voice, text: str) -> tuple[np.ndarray, list[Phone]]:
    """Speech, and when each of its sounds is said. Only festival tells that, so only its voices can sing."""
    quoted = text.replace("\\", "").replace('"', "")
    with files.scratch() as folder:
        (folder / "say.scm").write_text(f"""
            (voice_{voice.name})
            (set! hts_engine_params (append '(("-r" {voice.speed}) ("-b" 0.2) ("-u" 0.3)) hts_engine_params))
            (set! said (SynthText "{quoted}"))
            (utt.save.wave said "{folder}/out.wav" 'riff)
            (mapcar (lambda (phone) (format t "%s %s %s %s\\n" (item.name phone) (item.feat phone "ph_vc")
                                            (item.feat phone "segment_start") (item.feat phone "end")))
                    (utt.relation.items said 'Segment))
        """)
        rows = [line.split() for line in files.run("festival", "--batch", folder / "say.scm").splitlines()]
        phones = [Phone(vowel == "+", float(start), float(end)) for name, vowel, start, end in rows if name != "pau"]
        return files.read_sound(folder / "out.wav"), phones


def _festival(voice: Voice, text: str, _folder: Path):
    sound, phones = speak_with_phones(voice, text)
    return _without_pauses(sound, phones[0].start, phones[-1].end)


def _spliced(head, tail):
    """Cross-fades where the two waves are in step."""
    overlap = min(_SPLICE, len(head) // 2, len(tail) // 2)
    tail = tail[np.argmax(np.correlate(tail[: overlap + _LONGEST_PERIOD], head[-overlap:])) :]
    ramp = np.linspace(0, 1, overlap)
    return np.concatenate([head[:-overlap], head[-overlap:] * (1 - ramp) + tail[:overlap] * ramp, tail[overlap:]])


def _syllables(voice: Voice, text: str, _folder: Path):
    """Strings recorded syllables together, each cut as syllables.toml says."""
    cuts = files.read_toml("syllables.toml")
    sounds = []
    for syllable in text.split():
        sound = None
        for recording, start, end, level in cuts[syllable]:
            piece = files.read_sound(_SYLLABLE_RECORDINGS / recording / f"{voice.name}.ogg")
            piece = piece[dsp.frames(start) : dsp.frames(end)]
            piece *= dsp.gain(level - 20) / piece.std()
            sound = piece if sound is None else _spliced(sound, piece)
        sounds.append(dsp.faded(sound, 0.01, 0.04))
    return np.pad(np.concatenate(sounds), dsp.frames(0.05))


def _piper(voice: Voice, text: str, _folder: Path):
    sound = neural.speak(voice.name, text, voice.speed)
    return _without_pauses(sound, 0, len(sound) / dsp.RATE)


def _pico(voice: Voice, text: str, _folder: Path):
    sound = pico.speak(voice.name, text, voice.speed)
    # It clicks, now and then, half a second after its last word, and opens a word on a soft hiss.
    words = dsp.spoken(sound, _QUIET_EDGES, lead=dsp.SOFTEST_CONSONANT)
    return _without_pauses(sound, words.start / dsp.RATE, words.stop / dsp.RATE)


_SYNTHESISERS = {
    "flite": _flite,
    "festival": _festival,
    "espeak-ng": _espeak,
    "syllables": _syllables,
    "piper": _piper,
    "pico": _pico,
}


def speak(voice: Voice, text: str) -> np.ndarray:
    """Speech as the synthesiser gives it. It is cached, since every tone of a line starts from it."""
    code = b"".join(Path(module.__file__).read_bytes() for module in (dsp, neural, pico))
    sources = Path(__file__).read_bytes() + code + voice.sources()
    cached = files.CACHE / "speech" / hashlib.sha256(sources + repr((voice, text)).encode()).hexdigest()
    if not cached.exists():
        with files.scratch() as folder:
            buffer = io.BytesIO()
            np.save(buffer, _SYNTHESISERS[voice.synthesiser](voice, text, folder).astype(np.float32))
        files.write_if_changed(cached, buffer.getvalue())
    return np.load(cached).astype(float)
