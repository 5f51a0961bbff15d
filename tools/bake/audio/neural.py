"""Speech from neural voices, fetched by name from the model hub."""

import json
from functools import cache
from pathlib import Path

import numpy as np

from . import dsp, files

_VOICES = "rhasspy/piper-voices"
_SEED = 1.0  # the voice draws its own noise; a fixed seed makes each bake say a line the same way
# Frames of about 12 ms that one sound may last. Left alone, a voice sometimes holds a pause between two words, or the
# silence after the last one, for seconds, and then babbles into it.
_LONGEST_SOUND = 24
# How much the voice varies its sounds and their lengths, from 0 to its own 0.67 and 0.8. A steadier voice says a word
# on its own more clearly: a recogniser understood about a sixth more of the animals at this setting.
_VARIETY = 0.3
_SILENT = set("_ ^$.,;:!?")  # what marks a pause, or the start or end of the line, and is not heard
_BREAK = " "  # between words
_OPENING = 4  # ids before the first word: the line's start and the break, each with the pause after it
_RELEASE = 0.1  # seconds: a last consonant sounds on a little past its place
_AHEAD = 0.1  # seconds by which a first sound may come before its place


def _repository_path(name: str) -> str:
    """en_US-john-medium lies at en/en_US/john/medium/en_US-john-medium."""
    locale, speaker, quality = name.split("-")
    return f"{locale.split('_')[0]}/{locale}/{speaker}/{quality}/{name}"


@cache
def _seeded_model(name: str) -> Path:
    """The voice with its random draws seeded, so that the same text always gives the same speech, and each of its
    sounds held for `_LONGEST_SOUND` frames at most."""
    import onnx
    from huggingface_hub import hf_hub_download

    model = onnx.load(hf_hub_download(_VOICES, _repository_path(name) + ".onnx"))
    for node in model.graph.node:
        if node.op_type.startswith("Random"):
            node.attribute.append(onnx.helper.make_attribute("seed", _SEED))
    _limit_lengths(model.graph, onnx)
    seeded = files.CACHE / "voices" / f"{name}.onnx"
    files.write_if_changed(seeded, model.SerializeToString())
    settings = Path(hf_hub_download(_VOICES, _repository_path(name) + ".onnx.json"))
    files.write_if_changed(seeded.with_suffix(".onnx.json"), settings.read_bytes())
    return seeded


def _limit_lengths(graph, onnx) -> None:
    """The voice rounds up each sound's length in frames, once; the limit goes right after that rounding, and the
    lengths become an output too."""
    (rounding,) = [node for node in graph.node if node.op_type == "Ceil"]
    lengths = rounding.output[0]
    rounding.output[0] = f"{lengths}/unlimited"
    limit = onnx.helper.make_tensor(f"{lengths}/limit", onnx.TensorProto.FLOAT, [], [_LONGEST_SOUND])
    graph.initializer.append(limit)
    graph.node.append(onnx.helper.make_node("Min", [rounding.output[0], limit.name], [lengths]))
    graph.output.append(onnx.helper.make_empty_tensor_value_info(lengths))  # tells where each sound lies


def _single_threaded_session(model):
    """A model to run on one thread: the bake runs a line in each of its processes."""
    import onnxruntime

    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    return onnxruntime.InferenceSession(str(model), sess_options=options, providers=["CPUExecutionProvider"])


def speak(name: str, text: str, speed: float) -> np.ndarray:
    """`text` read by the named voice at `speed`, from its first sound to its last. A fresh session each time keeps
    one line's noise from another's."""
    from piper import PiperConfig, PiperVoice, SynthesisConfig

    model = _seeded_model(name)
    session = _single_threaded_session(model)
    voice = PiperVoice(session, PiperConfig.from_dict(json.loads(model.with_suffix(".onnx.json").read_text())))
    settings = SynthesisConfig(length_scale=1 / speed, noise_scale=_VARIETY, noise_w_scale=_VARIETY, normalize_audio=False)
    (sounds,) = voice.phonemize(text)
    # Started at once, the voice swallows a first p, t or k ("cat" is heard as "hat", "tigers" as "Higers"); a word's
    # break before it gives that sound room.
    ids = voice.phonemes_to_ids([_BREAK, *sounds])
    audio, lengths = voice.phoneme_ids_to_audio(ids, settings, include_alignments=True)
    silent = {code for sound, codes in voice.config.phoneme_id_map.items() if sound in _SILENT for code in codes}
    last = max(index for index, code in enumerate(ids) if code not in silent)
    rate = voice.config.sample_rate
    # Each sound's own samples, and those of the pause that follows it. The voice draws a breath in the break, and
    # the words run a little ahead of where it says they lie.
    start = max(0, np.sum(lengths[:_OPENING]) - round(_AHEAD * rate))
    end = np.sum(lengths[: last + 2]) + round(_RELEASE * rate)
    words = np.asarray(audio, float).reshape(-1)[start:end]
    return dsp.resample(words, dsp.RATE / rate)
