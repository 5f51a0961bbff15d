"""Bakes the scripts, scores and effects under content/audio/ into resources/."""

import argparse
import hashlib
import inspect
import sys
import unittest
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

from . import band, check, dsp, effects, files, music, neural, pico, praat, song, synthesisers, voices

# A target has `out`, its path under resources/; `sources()`, whatever it is made from besides its own fields;
# and `render()`, its files by path. These are the modules that each kind runs through.
_KINDS = {
    voices.Clip: (voices, synthesisers, neural, pico, praat),
    effects.Effect: (effects, band),
    music.Tune: (music, band),
    song.Song: (song, band, synthesisers, praat),
}


@cache
def _code(kind: type) -> bytes:
    return b"".join(Path(inspect.getfile(module)).read_bytes() for module in (*_KINDS[kind], dsp, files))


def _fingerprint(target, outs: list[str]) -> str:
    """Changes with the sources, with the code that renders them, and with what lies in resources/."""
    baked = b"".join(path.read_bytes() for out in outs if (path := files.RESOURCES / out).exists())
    return hashlib.sha256(_code(type(target)) + repr(target).encode() + target.sources() + baked).hexdigest()


def _bake(target) -> bool:
    stamp = files.CACHE / "stamps" / f"{target.out}.stamp"
    if stamp.exists():
        fingerprint, *outs = stamp.read_text().splitlines()
        if fingerprint == _fingerprint(target, outs):
            return False
    rendered = target.render()
    for out, data in rendered.items():
        files.write_if_changed(files.RESOURCES / out, data)
    files.write_if_changed(stamp, "\n".join([_fingerprint(target, list(rendered)), *rendered]).encode())
    return True


def _remove_strays(targets) -> None:
    wanted = {files.RESOURCES / target.out for target in targets}
    for path in set((files.RESOURCES / "audio").rglob("*.mp3")) - wanted:
        path.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/bake audio", description=__doc__)
    parser.add_argument("filters", nargs="*", help="take only outputs whose path contains one of these")
    parser.add_argument("--check", action="store_true", help="bake nothing; measure what lies in resources/")
    parser.add_argument("--test", action="store_true", help="bake nothing; run the bake's own tests")
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    if args.test:
        here = Path(__file__).parent
        tests = unittest.defaultTestLoader.discover(str(here / "tests"), top_level_dir=str(here.parents[1]))
        return 0 if unittest.TextTestRunner().run(tests).wasSuccessful() else 1

    everything = [*song.songs(), *music.tunes(), *effects.effects(), *voices.clips()]
    targets = [target for target in everything if not args.filters or any(text in target.out for text in args.filters)]
    with ProcessPoolExecutor(args.jobs) as pool:
        if args.check:
            return 0 if check.report(targets, pool) else 1
        print(f"baked {sum(pool.map(_bake, targets))} of {len(targets)} sounds")
    _remove_strays(everything)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ValueError, OSError) as error:
        sys.exit(f"bake audio: {error}")
