"""The check fails the clips that a child would hear wrong, and only those."""

import unittest
from pathlib import Path

import numpy as np

from .. import check, dsp, voices


def _voice(hertz, hush: float = 0.01) -> np.ndarray:
    """A vowel-like sound that follows a pitch contour, one value per sample, with the hush around it that the bake
    leaves."""
    phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
    sound = sum(np.sin(k * phase) / k for k in range(1, 12))
    return np.pad(0.3 * dsp.faded(sound / np.abs(sound).max(), 0.01, 0.02), dsp.frames(hush))


def _german_woman() -> voices.Clip:
    return next(clip for clip in voices.clips() if clip.language == "german" and clip.narrator == "f")


def _verdicts(check_of_clips, clip, measures) -> list[tuple[bool | None, str]]:
    return list(check_of_clips([clip], {clip.out: measures}))


class Halving(unittest.TestCase):
    def test_a_voice_that_drops_an_octave_fails_and_a_falling_melody_passes(self):
        clip = _german_woman()
        steady = np.full(dsp.frames(0.4), 220.0)
        cases = {
            "halves for 100 ms": (np.concatenate([steady, np.full(dsp.frames(0.1), 110.0)]), 0.08, False),
            "halves for 20 ms": (np.concatenate([steady, np.full(dsp.frames(0.02), 110.0), steady[:4000]]), 0, True),
            "falls by an octave over 400 ms": (np.geomspace(300, 150, dsp.frames(0.4)), 0, True),
            "steady": (steady, 0, True),
        }
        for name, (contour, least, passes) in cases.items():
            with self.subTest(name):
                measures = check.measure(clip, _voice(contour), 1000)
                self.assertGreaterEqual(measures.halved, least)
                (verdict, finding), = _verdicts(check._halvings, clip, measures)
                self.assertEqual(verdict, passes, finding)
                if not passes:
                    self.assertIn(Path(clip.out).stem, finding)

    def test_a_lone_frame_tracked_an_octave_high_is_no_drop(self):
        times = np.arange(40) * 0.005
        notes = np.full(40, 57.0)
        notes[20] = 69
        self.assertEqual(check.halved(times, notes), 0)
        notes[21:30] = 45
        self.assertAlmostEqual(check.halved(times, notes), 0.04)


class Silence(unittest.TestCase):
    def test_a_silent_clip_fails_the_check_instead_of_stopping_it(self):
        clip = _german_woman()
        silent = np.zeros(dsp.frames(0.5))
        self.assertEqual(dsp.spoken(silent, -45), slice(0, 0))
        measures = check.measure(clip, silent, 1000)
        self.assertTrue(measures.speechless)
        verdicts = _verdicts(check._levels, clip, measures)
        self.assertIn((False, f"no words in 1 clips ['{Path(clip.out).stem}']"), verdicts)
        self.assertEqual(len(verdicts), 1)

    def test_a_clip_with_words_passes_the_levels(self):
        clip = _german_woman()
        sound = dsp.levelled(_voice(np.geomspace(260, 180, dsp.frames(0.5))), voices.LOUDNESS)
        verdicts = _verdicts(check._levels, clip, check.measure(clip, sound, 1000))
        self.assertTrue(all(verdict for verdict, _ in verdicts), verdicts)


class Trim(unittest.TestCase):
    def test_the_words_start_at_their_soft_first_consonant_and_not_at_a_click(self):
        rng = np.random.default_rng(1)
        vowel = _voice(np.full(dsp.frames(0.3), 220.0), hush=0)
        hiss = dsp.gain(-45) * np.abs(vowel).max() * rng.uniform(-1, 1, dsp.frames(0.09))
        click = np.concatenate([np.full(dsp.frames(0.01), 0.5), np.zeros(dsp.frames(0.3))])
        hush = np.zeros(dsp.frames(0.2))
        cases = {  # sound, where the words start with the lead, and without it
            "a hiss into the vowel": (np.concatenate([hush, hiss, vowel]), len(hush), len(hush) + len(hiss)),
            "a click before the words": (np.concatenate([hush, click, vowel]), len(hush) + len(click),
                                         len(hush) + len(click)),
            "a vowel alone": (np.concatenate([hush, vowel]), len(hush), len(hush)),
        }
        for name, (sound, leading, bare) in cases.items():
            with self.subTest(name):
                within = dsp.frames(0.012)  # the envelope's width and a little more
                self.assertAlmostEqual(dsp.spoken(sound, -40, lead=dsp.SOFTEST_CONSONANT).start, leading, delta=within)
                self.assertAlmostEqual(dsp.spoken(sound, -40).start, bare, delta=within)
                self.assertEqual(dsp.spoken(sound, -40, lead=dsp.SOFTEST_CONSONANT).stop, dsp.spoken(sound, -40).stop)


if __name__ == "__main__":
    unittest.main()
