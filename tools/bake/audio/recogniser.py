"""Listens to speech as a stranger would: a speech recogniser that is told the language and nothing else."""

import unicodedata
from dataclasses import dataclass
from functools import cache

import numpy as np

from . import dsp

QUICK = "openai/whisper-base"
# It hears single words far better than the quick one (in Spanish, three in four of those that the quick one missed),
# and takes four times as long.
CAREFUL = "openai/whisper-small"
_RATE = 16000
BATCH = 8  # sounds heard at once
_LANGUAGES = {"english": "en", "spanish": "es", "french": "fr", "german": "de", "chinese": "zh"}


@dataclass(frozen=True)
class Heard:
    text: str
    confidence: float  # the mean probability of the words it wrote


@cache
def _model(name: str):
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor

    torch.set_num_threads(2)
    return WhisperProcessor.from_pretrained(name), WhisperForConditionalGeneration.from_pretrained(name).eval()


def _batch(sounds, language: str, name: str) -> list[Heard]:
    import torch

    processor, model = _model(name)
    mono = [np.asarray(sound, float).reshape(len(sound), -1).mean(axis=1) for sound in sounds]
    waves = [dsp.resample(sound, _RATE / dsp.RATE) for sound in mono]
    features = processor(waves, sampling_rate=_RATE, return_tensors="pt").input_features
    with torch.inference_mode():
        out = model.generate(features, language=_LANGUAGES[language], task="transcribe", max_new_tokens=24,
                             return_dict_in_generate=True, output_scores=True)
    chances = model.compute_transition_scores(out.sequences, out.scores, normalize_logits=True).exp()
    special = set(processor.tokenizer.all_special_ids)
    heard = []
    for tokens, chance in zip(out.sequences[:, -chances.shape[1]:], chances):
        spoken = [float(p) for token, p in zip(tokens.tolist(), chance) if token not in special]
        text = processor.tokenizer.decode(tokens, skip_special_tokens=True).strip()
        heard.append(Heard(text, float(np.mean(spoken)) if spoken else 0.0))
    return heard


def plain(text: str, language: str) -> str:
    """What a text says, without the spelling habits that a listener need not share: in Chinese its characters, in
    the other languages its words in lower case, without accents or marks."""
    if language == "chinese":
        return "".join(c for c in text if unicodedata.category(c) == "Lo")
    letters = unicodedata.normalize("NFD", text.lower())
    return " ".join("".join(c for c in letters if unicodedata.category(c)[0] in "LNZ").split())


def recognise(sounds, language: str, name: str = QUICK) -> list[Heard]:
    """What the named recogniser writes down for each sound."""
    batches = (sounds[start : start + BATCH] for start in range(0, len(sounds), BATCH))
    return [heard for batch in batches for heard in _batch(batch, language, name)]


def likelihoods(sound, language: str, texts: list[str], name: str = QUICK) -> list[float]:
    """How likely the named recogniser finds each text to be what `sound` says: the log-probability that it writes
    the text's tokens and then ends, when it is made to write that text. A listener who knows what might be said
    picks the likeliest."""
    import torch

    processor, model = _model(name)
    tokenizer = processor.tokenizer
    start = tokenizer.convert_tokens_to_ids(
        ["<|startoftranscript|>", f"<|{_LANGUAGES[language]}|>", "<|transcribe|>", "<|notimestamps|>"])
    space = "" if language == "chinese" else " "  # as the recogniser writes a line down
    rows = [start + tokenizer.encode(space + text, add_special_tokens=False) + [tokenizer.eos_token_id]
            for text in texts]
    longest = max(map(len, rows))
    padded = torch.tensor([row + [tokenizer.eos_token_id] * (longest - len(row)) for row in rows])
    # Each token is scored where it is written: after the start, and before what pads the shorter rows.
    written = torch.tensor([[len(start) <= place < len(row) for place in range(1, longest)] for row in rows])
    mono = np.asarray(sound, float).reshape(len(sound), -1).mean(axis=1)
    features = processor([dsp.resample(mono, _RATE / dsp.RATE)], sampling_rate=_RATE, return_tensors="pt")
    with torch.inference_mode():
        heard = model.model.encoder(features.input_features).last_hidden_state
        logits = model(encoder_outputs=(heard.expand(len(rows), -1, -1),), decoder_input_ids=padded[:, :-1]).logits
    chances = torch.log_softmax(logits.float(), dim=-1).gather(2, padded[:, 1:, None])[..., 0]
    return (chances * written).sum(dim=1).tolist()
