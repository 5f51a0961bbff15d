"""The check fails the clips that a child would hear wrong, and only those."""

import unittest
from pathlib import Path
from unittest import mock

import numpy as np

from .. import check, dsp, files, praat, voices


def _voice(hertz, hush: float = 0.01) -> np.ndarray:
    """A vowel-like sound that follows a pitch contour, one value per sample, with the hush around it that the bake
    leaves."""
    phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
    sound = sum(np.sin(k * phase) / k for k in range(1, 12))
    return np.pad(0.3 * dsp.faded(sound / np.abs(sound).max(), 0.01, 0.02), dsp.frames(hush))


def _opening(rng, vowel, rumble: float = 0, hiss: float = 0, hertz: float = 60) -> tuple[np.ndarray, int]:
    """A vowel after a stop's burst, opening on seconds of a rumble at `hertz` and then of a hiss, 50 dB below the
    vowel as Pico says them; and where the rumble ends."""
    level = dsp.gain(-50) * np.abs(vowel).max()
    hum = level * np.sin(2 * np.pi * hertz * np.arange(dsp.frames(rumble)) / dsp.RATE)
    hissed = level * rng.uniform(-1, 1, dsp.frames(hiss))
    burst = 0.1 * rng.uniform(-1, 1, dsp.frames(0.005))
    hush = np.zeros(dsp.frames(0.2))
    return np.concatenate([hush, hum, hissed, burst, vowel]), len(hush) + len(hum)


_MAN, _WOMAN = 115, 205  # Hz: the narrators' pitches


def _german_woman() -> voices.Clip:
    return next(clip for clip in voices.clips() if clip.language == "german" and clip.narrator == "f")


def _verdicts(check_of_clips, clip, measures) -> list[tuple[bool | None, str]]:
    return list(check_of_clips([clip], {clip.out: measures}))


class Halving(unittest.TestCase):
    def test_a_voice_that_drops_an_octave_fails_and_a_falling_melody_passes(self):
        clip = _german_woman()
        steady = np.full(dsp.frames(0.4), 220.0)
        glide = np.geomspace(220, 105, dsp.frames(0.08))  # the median of the points before follows it
        cases = {  # contour, whether the sudden drop and the time below half of the narrator's pitch pass
            "halves for 100 ms": (np.concatenate([steady, np.full(dsp.frames(0.1), 105.0)]), False, False),
            "halves for 25 ms": (np.concatenate([steady, np.full(dsp.frames(0.025), 105.0), steady]), False, True),
            "halves for 10 ms": (np.concatenate([steady, np.full(dsp.frames(0.01), 105.0), steady]), True, True),
            # The track breaks off where the voice jumps an octave, so only the floor hears this one.
            "opens an octave low for 60 ms": (np.concatenate([np.full(dsp.frames(0.06), 105.0), steady]), True, False),
            "glides an octave down over 80 ms and stays": (
                np.concatenate([steady, glide, np.full(dsp.frames(0.1), 105.0)]), True, False),
            "falls by an octave over 400 ms": (np.geomspace(300, 150, dsp.frames(0.4)), True, True),
            "steady": (steady, True, True),
        }
        for name, (contour, sudden, low) in cases.items():
            with self.subTest(name):
                (drop, drop_finding), (under, under_finding) = _verdicts(
                    check._halvings, clip, check.measure(clip, _voice(contour), 1000))
                self.assertEqual((drop, under), (sudden, low), (drop_finding, under_finding))
                for passed, finding in ((drop, drop_finding), (under, under_finding)):
                    if not passed:
                        self.assertIn(Path(clip.out).stem, finding)

    def test_a_lone_frame_tracked_an_octave_high_is_no_drop(self):
        times = np.arange(40) * 0.005
        notes = np.full(40, 57.0)
        notes[20] = 69
        self.assertEqual(praat.halved(times, notes), 0)
        notes[21:30] = 45
        self.assertAlmostEqual(praat.halved(times, notes), 0.04)
        self.assertAlmostEqual(praat.under(times, notes, 50), 0.04)

    def test_a_vowel_that_opens_an_octave_below_where_it_goes_on_is_a_drop(self):
        times = np.arange(40) * 0.005
        notes = np.full(40, 69.0)
        notes[:6] = 57
        self.assertAlmostEqual(praat.halved(times, notes), 0.025)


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


class FirstConsonant(unittest.TestCase):
    def test_a_first_consonant_cut_short_in_one_tone_fails_and_a_burst_in_every_tone_passes(self):
        said, excited = (next(clip for clip in voices.clips() if clip.language == "spanish" and clip.narrator == "m"
                              and clip.line == "pig" and clip.tone.code == code) for code in "nx")
        rng = np.random.default_rng(2)
        vowel = _voice(np.full(dsp.frames(0.3), 120.0), hush=0)

        def opening_on_hiss(seconds):
            hiss = dsp.gain(-45) * np.abs(vowel).max() * rng.uniform(-1, 1, dsp.frames(seconds))
            return np.pad(np.concatenate([hiss, vowel]), dsp.frames(0.01))

        cases = {  # seconds of hiss before the vowel in the line's two tones, whether they pass
            "cut short in one tone": ((0.09, 0.015), False),
            "whole in both": ((0.09, 0.08), True),
            "a burst in both": ((0.015, 0.015), True),
        }
        for name, (hisses, passes) in cases.items():
            with self.subTest(name):
                measured = {clip.out: check.measure(clip, opening_on_hiss(hiss), 1000)
                            for clip, hiss in zip((said, excited), hisses)}
                (verdict, finding), = check._first_consonants([said, excited], measured)
                self.assertEqual(verdict, passes, finding)
                if not passes:
                    self.assertIn(Path(excited.out).stem, finding)
                    self.assertNotIn(Path(said.out).stem, finding)


class Hum(unittest.TestCase):
    def test_a_clip_that_opens_on_a_rumble_fails_and_one_that_opens_on_a_hiss_passes(self):
        clip = _german_woman()
        rng = np.random.default_rng(4)
        vowel = _voice(np.full(dsp.frames(0.3), 220.0), hush=0)
        cases = {  # seconds of rumble and then of hiss before the burst, whether the clip passes
            "a rumble before a stop": ((0.06, 0), False),
            "a short rumble": ((0.03, 0), True),
            "a hiss": ((0, 0.08), True),
            "a short rumble before a hiss": ((0.03, 0.06), True),
        }
        for name, ((rumble, hiss), passes) in cases.items():
            with self.subTest(name):
                sound = np.pad(_opening(rng, vowel, rumble, hiss)[0], dsp.frames(0.01))
                (verdict, finding), = _verdicts(check._hums, clip, check.measure(clip, sound, 1000))
                self.assertEqual(verdict, passes, finding)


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

    def test_the_reshaped_clip_keeps_a_first_consonant_far_softer_than_the_trim(self):
        rng = np.random.default_rng(3)
        vowel = _voice(np.full(dsp.frames(0.3), 120.0), hush=0)
        hiss = dsp.gain(-50) * np.abs(vowel).max() * rng.uniform(-1, 1, dsp.frames(0.12))
        hush = np.zeros(dsp.frames(0.2))
        opening, alone = np.concatenate([hush, hiss, vowel]), np.concatenate([hush, vowel])
        cases = {  # sound, whether the synthesiser opens words softly, where the clip starts
            "a hiss into the vowel": (opening, True, len(hush)),
            "a breath into the vowel": (opening, False, dsp.audible(opening, -40).start),
            "a vowel's own onset": (alone, True, dsp.audible(alone, -40).start),
        }
        for name, (sound, soft, start) in cases.items():
            with self.subTest(name):
                kept = voices._kept(sound, soft, _MAN)
                self.assertAlmostEqual(kept.start, start, delta=dsp.frames(0.012))
                self.assertEqual(kept.stop, dsp.audible(sound, -40).stop)

    def test_the_reshaped_clip_leaves_out_a_rumble_and_keeps_the_hiss_or_the_voice_after_it(self):
        rng = np.random.default_rng(5)
        vowel = _voice(np.full(dsp.frames(0.3), 120.0), hush=0)
        stop, _ = _opening(rng, vowel, rumble=0.09)
        hiss, hiss_start = _opening(rng, vowel, hiss=0.08)
        both, after_rumble = _opening(rng, vowel, rumble=0.03, hiss=0.06)
        voiced, voicing = _opening(rng, vowel, rumble=0.03, hertz=100)
        voicing -= dsp.frames(0.03)
        burst, murmured = dsp.audible(stop, -40).start, dsp.audible(voiced, -40).start
        fade = dsp.frames(voices._FADE_IN)  # over the hum's end, so that the consonant after it stays whole
        cases = {  # sound, the narrator's pitch, where the clip starts, and where the consonant after a hum starts
            "a rumble before a stop": (stop, _MAN, burst - fade, burst),
            "a rumble before a woman's stop": (stop, _WOMAN, burst - fade, burst),
            "a hiss": (hiss, _MAN, hiss_start, None),
            "a rumble before a hiss": (both, _MAN, after_rumble - fade, after_rumble),
            "the voicing that a man's b opens on": (voiced, _MAN, voicing, None),
            "a murmur far below a woman's voice": (voiced, _WOMAN, murmured - fade, murmured),
        }
        for name, (sound, pitch, start, consonant) in cases.items():
            with self.subTest(name):
                kept = voices._kept(sound, True, pitch).start
                self.assertAlmostEqual(kept, start, delta=dsp.frames(0.005))
                if consonant is not None:
                    self.assertLessEqual(kept + fade, consonant + dsp.frames(0.001))

    def test_a_sound_too_short_for_a_hum_opens_on_none(self):
        for name, sound in {"nothing": np.zeros(0), "one sample": np.full(1, 0.1), "10 ms": np.full(441, 0.1)}.items():
            with self.subTest(name):
                self.assertEqual(dsp.after_hum(sound, 0, len(sound), pitch=_MAN), 0)


class Render(unittest.TestCase):
    def test_a_line_that_never_holds_keeps_the_saying_that_loses_hold_for_the_shortest_time(self):
        clip = _german_woman()
        cases = {  # seconds of octave drop at each of the shifts, from the first tried; the shift that is kept
            "none holds": ((0.05, 0.02, 0.04, 0.03, 0.06), -0.5),
            "the second holds": ((0.05, 0.01, 0.0, 0.0, 0.0), -0.5),
            "two are as short": ((0.05, 0.03, 0.04, 0.03, 0.06), -0.5),
        }
        for name, (drops, kept) in cases.items():
            with self.subTest(name):
                by_lift = {clip.tone.lift + shift: drop for shift, drop in zip(voices._SHIFTS, drops)}
                with (mock.patch.object(voices.Clip, "_said", lambda _, lift: lift),
                      mock.patch.object(files, "mp3", lambda lift, quality: str(lift).encode()),
                      mock.patch.object(files, "decoded", lambda data: float(data)),
                      mock.patch.object(praat, "halving", lambda lift, _: by_lift[lift])):
                    self.assertEqual(clip.render(), {clip.out: str(clip.tone.lift + kept).encode()})

if __name__ == "__main__":
    unittest.main()
