"""Finds a speaker for the voice of many languages: a style that a recogniser understands in every language that it
reads, near the pitch asked for. It evolves a population of styles, keeps the one heard best, and writes it to
content/audio/styles/<name>.txt whenever a better one turns up. The search is seeded, and takes half an hour or so.

    python -m bake.audio.styles <name> --pitch HZ [--minutes M] [--seed N] [--start STYLE] [--languages L,L...]
    python -m bake.audio.styles <name> --narrator LANGUAGE.NARRATOR [--minutes M] [--seed N] [--start STYLE]

With --narrator, the trials are that narrator's own animal clips, read at its speed and heard for the animal.
"""

import argparse
import difflib
import time
from dataclasses import dataclass
from multiprocessing import Pool

import numpy as np

from . import check, dsp, files, kokoro, praat, recogniser, voices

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
_NAMED_WEIGHT = 1  # for the share of a narrator's clips in which the recogniser hears the animal


@dataclass(frozen=True)
class Trial:
    language: str
    reads: str
    text: str  # as the voice reads it
    written: str  # as a listener would write it down
    speed: float = 1
    clip: voices.Clip | None = None  # when the trial is an animal clip, heard for its animal


def _line_trials(languages: list[str]) -> list[Trial]:
    return [Trial(language, reads, text, written)
            for (language, reads), trials in _TRIALS.items() if language in languages for text, written in trials]


def _clip_trials(narrator: str) -> list[Trial]:
    """The narrator's animals, bare and with the article, each in one tone, the tones taken in turn."""
    language, code = narrator.split(".")
    theirs = [clip for clip in voices.clips() if clip.language == language and clip.narrator == code
              and "/animals/" in clip.out and not clip.line[0].isdigit()]
    tones = sorted({clip.tone.code for clip in theirs})
    lines = sorted({clip.line for clip in theirs})
    chosen = [clip for clip in theirs if clip.tone.code == tones[lines.index(clip.line) % len(tones)]]
    return [Trial(language, clip.voice.reads, clip.text + clip.tone.mark, clip.text, clip.voice.speed, clip)
            for clip in chosen]


def _understood(style: np.ndarray, trials: list[Trial]) -> tuple[float, list]:
    sounds = [kokoro.speak_in(style, trial.reads, trial.text, trial.speed) for trial in trials]
    heard = recogniser.recognise(sounds, trials[0].language)
    plain = [(recogniser.plain(trial.written, trial.language), recogniser.plain(said.text, trial.language))
             for trial, said in zip(trials, heard)]
    share = np.mean([difflib.SequenceMatcher(None, written, said).ratio() for written, said in plain])
    confidence = np.mean([said.confidence for said in heard])
    score = share + _CONFIDENCE_WEIGHT * confidence
    if clips := [(trial.clip, said.text) for trial, said in zip(trials, heard) if trial.clip]:
        score += _NAMED_WEIGHT * np.mean([check.names_it(clip, text) for clip, text in clips])
    return float(score), sounds


def _cost(style: np.ndarray, pitch: float, trials: list[Trial]) -> float:
    """Lower is better: how little of the trials a listener understands, and how far off the pitch they are."""
    scores, notes = [], []
    for language in dict.fromkeys(trial.language for trial in trials):
        score, sounds = _understood(style, [trial for trial in trials if trial.language == language])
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
    parser.add_argument("--pitch", type=float, help="Hz around which the speaker talks; a narrator's own by default")
    parser.add_argument("--workers", type=int, default=4, help="processes; the recogniser runs two threads in each")
    parser.add_argument("--narrator", help="whose animal clips are the trials, as LANGUAGE.NARRATOR")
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
    trials = _clip_trials(options.narrator) if options.narrator else _line_trials(options.languages.split(","))
    if not (options.pitch or options.narrator):
        parser.error("a speaker without a narrator needs --pitch")
    pitch = options.pitch or trials[0].clip.voice.pitch
    # The pool starts before the recogniser starts its threads, which a forked worker would not have.
    with Pool(options.workers) as pool:
        # What a new style must beat to replace the one that it starts from.
        best = pool.apply(_cost, (start, pitch, trials)) if options.start else np.inf
        while time.monotonic() - began < options.minutes * 60:
            styles = search.ask()
            costs = pool.starmap(_cost, [(style, pitch, trials) for style in styles])
            search.tell(styles, costs)
            if min(costs) < best:
                best = min(costs)
                _write(options.name, np.asarray(styles[int(np.argmin(costs))], dtype=np.float32))
            print(f"generation {search.countiter}: best {-min(costs):.3f}, best so far {-best:.3f}", flush=True)


if __name__ == "__main__":
    main()
