"""Finds a speaker for the voice of many languages: a style that a recogniser understands in every language that it
reads, near the pitch asked for. It evolves a population of styles, keeps the one heard best, and writes it to
content/audio/styles/<name>.txt whenever a better one turns up. The search is seeded, and takes half an hour or so.

    python -m bake.audio.styles <name> --pitch HZ [--minutes M] [--seed N] [--start STYLE] [--languages L,L...]
"""

import argparse
import difflib
import time
from multiprocessing import Pool

import numpy as np

from . import dsp, files, kokoro, praat, recogniser

# Per language, as the recogniser and the voice name it: a question, an exclamation and a sentence, as the voice
# reads them and as a listener would write them down.
_TRIALS = {
    ("spanish", "es"): [("¿Oso?", "oso"), ("¡Conejo!", "conejo"), ("El mono come plátanos.", "el mono come plátanos")],
    ("french", "fr-fr"): [
        ("Un ours ?", "un ours"),
        ("Le lapin !", "le lapin"),
        ("Un chat.", "un chat"),
        ("Le singe mange des bananes.", "le singe mange des bananes"),
    ],
    ("german", "de"): [
        ("Ein Bär?", "ein bär"),
        ("Der Hase!", "der hase"),
        ("Der Affe isst Bananen.", "der affe isst bananen"),
    ],
    ("chinese", "pinyin"): [
        ("xiong2?", "熊"),
        ("lao2 hu3!", "老虎"),
        ("mao1.", "猫"),
        ("hou2 zi5 chi1 xiang1 jiao1.", "猴子吃香蕉"),
    ],
}
_POPULATION = 12
_FIRST_STEP = 0.15  # how far the first generation strays from the middle, in each number
_REFINING_STEP = 0.05  # and from a style that is already heard well
_CONFIDENCE_WEIGHT = 0.3  # beside the share of the letters understood
_PITCH_LEEWAY = 2  # semitones off the pitch asked for that cost nothing
_PITCH_COST = 0.05  # per semitone beyond them
_PITCH_SPAN = (60, 500)  # Hz
_WORKERS = 4  # the recogniser runs two threads in each


def _understood(style: np.ndarray, language: str, reads: str, trials) -> tuple[float, list]:
    sounds = [kokoro.speak_in(style, reads, text, 1.0) for text, _ in trials]
    heard = recogniser.recognise(sounds, language)
    plain = [(recogniser.plain(written, language), recogniser.plain(said.text, language))
             for (_, written), said in zip(trials, heard)]
    share = np.mean([difflib.SequenceMatcher(None, written, said).ratio() for written, said in plain])
    confidence = np.mean([said.confidence for said in heard])
    return float(share + _CONFIDENCE_WEIGHT * confidence), sounds


def _cost(style: np.ndarray, pitch: float, languages: list[str]) -> float:
    """Lower is better: how little of the trials a listener understands, and how far off the pitch they are."""
    scores, notes = [], []
    for (language, reads), trials in _TRIALS.items():
        if language not in languages:
            continue
        score, sounds = _understood(style, language, reads, trials)
        scores.append(score)
        notes += [praat.pitch_track(sound, _PITCH_SPAN)[1] for sound in sounds]
    voiced = np.concatenate(notes)
    off = abs(np.median(voiced) - dsp.semitones(pitch)) if len(voiced) else 2 * _PITCH_SPAN[1]
    return -float(np.mean(scores)) + _PITCH_COST * max(0.0, off - _PITCH_LEEWAY)


def _write(name: str, style: np.ndarray) -> None:
    rows = (" ".join(f"{number:.9g}" for number in style[row : row + 8]) for row in range(0, len(style), 8))
    files.write_if_changed(kokoro.style_path(name), ("\n".join(rows) + "\n").encode())


def main() -> None:
    import cma

    parser = argparse.ArgumentParser(prog="python -m bake.audio.styles", description=__doc__.split("\n\n")[0])
    parser.add_argument("name")
    parser.add_argument("--pitch", type=float, required=True, help="Hz around which the speaker talks")
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--start", help="a style to start from, rather than the middle")
    languages = ",".join(language for language, _ in _TRIALS)
    parser.add_argument("--languages", default=languages, help=f"those that it must speak well, of {languages}")
    options = parser.parse_args()

    start = kokoro.style(options.start) if options.start else np.zeros(kokoro.STYLE_SIZE)
    step = _REFINING_STEP if options.start else _FIRST_STEP
    search = cma.CMAEvolutionStrategy(start, step, {"seed": options.seed, "popsize": _POPULATION, "verbose": -9})
    began = time.monotonic()
    languages = options.languages.split(",")
    with Pool(_WORKERS) as pool:  # before the recogniser starts its threads, which a forked worker would not have
        # What a new style must beat to replace the one that it starts from.
        best = pool.apply(_cost, (start, options.pitch, languages)) if options.start else np.inf
        while time.monotonic() - began < options.minutes * 60:
            styles = search.ask()
            costs = pool.starmap(_cost, [(style, options.pitch, languages) for style in styles])
            search.tell(styles, costs)
            if min(costs) < best:
                best = min(costs)
                _write(options.name, np.asarray(styles[int(np.argmin(costs))], dtype=np.float32))
            print(f"generation {search.countiter}: best {-min(costs):.3f}, best so far {-best:.3f}", flush=True)


if __name__ == "__main__":
    main()
