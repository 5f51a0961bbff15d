"""Speech from a neural voice that reads the phonemes of many languages, fetched by name from the model hub.

Its speakers are our own. Each is a style, 256 numbers kept in content/audio/styles/, which `styles.py` finds by
having a recogniser listen to what they say.
"""

import json
import re
import unicodedata
from functools import cache
from pathlib import Path

import numpy as np

from . import dsp, files, neural

_MODEL = "onnx-community/Kokoro-82M-v1.0-ONNX"
_RATE = 24000
STYLE_SIZE = 256
_MARKS = re.compile(r"\s*([,;:.!?¿¡])\s*")  # the voice hears them as pauses and melody; espeak-ng drops them
_UNTAUGHT_MARKS = "¿¡"  # the voice learnt Spanish from the closing marks alone
_NONSYLLABIC = "\u032f"  # the pinyin reader marks the glide of a diphthong, which the voice does not know
_TIE = "^"  # between the letters of one sound, in what espeak-ng writes
# Sounds that espeak-ng writes in two tied letters, which the voice learnt as one.
_JOINED = {"a^ɪ": "I", "a^ʊ": "W", "d^z": "ʣ", "d^ʒ": "ʤ", "e^ɪ": "A", "o^ʊ": "O", "ə^ʊ": "Q", "s^s": "S",
           "t^s": "ʦ", "t^ʃ": "ʧ", "ɔ^ɪ": "Y"}
_VOICELESS = set("fhkpstxçʃθχɕʂʦʧS")
# The espeak-ng spellings that the voice was not taught, by the closest that it was.
_RESPELT = str.maketrans({"ʏ": "y", "-": None, _TIE: None})
# The sounds of a language that the voice was never taught, by the nearest that it learnt in another. German's r is
# the French one, and its "-er" the vowel that ends Portuguese "casa". Spoken as the Spanish trill and the English
# "nurse" vowel instead, fewer of the German animals were understood.
_BORROWED = {"de": str.maketrans({"r": "ʁ", "ɾ": "ʁ", "ɜ": "ɐ"})}


@cache
def _session():
    from huggingface_hub import hf_hub_download

    return neural.single_threaded_session(hf_hub_download(_MODEL, "onnx/model.onnx"))


@cache
def _alphabet() -> dict[str, int]:
    from huggingface_hub import hf_hub_download

    tokenizer = Path(hf_hub_download(_MODEL, "tokenizer.json"))
    return json.loads(tokenizer.read_text(encoding="utf-8"))["model"]["vocab"]


def style_path(name: str):
    return files.CONTENT / "styles" / f"{name}.txt"


def style(name: str) -> np.ndarray:
    numbers = np.array(style_path(name).read_text().split(), dtype=np.float32)
    if numbers.shape != (STYLE_SIZE,):
        raise ValueError(f"style {name} holds {numbers.size} numbers, not {STYLE_SIZE}")
    return numbers


def _pinyin(syllables: str) -> str:
    from misaki.zh import ZHG2P

    return "".join(ZHG2P.py2ipa(syllable) for syllable in syllables.split()).replace(_NONSYLLABIC, "")


def _spelt(words: str, language: str) -> str:
    """Phonemes as the voice was taught them; `language` is an espeak-ng voice, or "pinyin" for tone-numbered
    syllables."""
    if language == "pinyin":
        return _pinyin(words)
    spelt = " ".join(files.run("espeak-ng", "-q", "--ipa", f"--tie={_TIE}", "-v", language, words).split())
    for tied, sound in _JOINED.items():
        spelt = spelt.replace(tied, sound)
    return spelt.translate(_RESPELT).translate(_BORROWED.get(language, {}))


def ends_voiceless(text: str, language: str) -> bool:
    """Whether the last sound of `text` is a hiss, a puff or a stop, and not a vowel or a voiced consonant."""
    letters = [sound for sound in phonemes(text, language) if unicodedata.category(sound) in ("Ll", "Lu")]
    return bool(letters) and letters[-1] in _VOICELESS


def phonemes(text: str, language: str) -> str:
    """The words between the marks are spelt; the marks stay."""
    pieces = _MARKS.split(text)  # words, a mark, words, a mark...
    words = [_spelt(piece, language) if piece else "" for piece in pieces[::2]]
    marks = [mark if mark not in _UNTAUGHT_MARKS else "" for mark in pieces[1::2]] + [""]
    return " ".join(word + mark for word, mark in zip(words, marks) if word or mark)


def speak(style_name: str, language: str, text: str, speed: float) -> np.ndarray:
    """`text` read in the named style at `speed`."""
    return speak_in(style(style_name), language, text, speed)


def speak_in(chosen_style: np.ndarray, language: str, text: str, speed: float) -> np.ndarray:
    alphabet = _alphabet()
    said = phonemes(text, language)
    unknown = set(said) - set(alphabet)
    if unknown:
        raise ValueError(f"the voice cannot say {''.join(sorted(unknown))!r} in {text!r}")
    ids = np.array([[0, *(alphabet[sound] for sound in said), 0]], dtype=np.int64)  # 0 marks the start and the end
    inputs = {
        "input_ids": ids,
        "style": chosen_style.astype(np.float32)[None, :],
        "speed": np.array([speed], dtype=np.float32),
    }
    (wave,) = _session().run(None, inputs)
    return dsp.resample(wave.reshape(-1).astype(float), dsp.RATE / _RATE)
