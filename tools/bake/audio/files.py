"""Where the audio bake reads and writes, and how it runs its tools."""

import os
import subprocess
import tempfile
import tomllib
from contextlib import contextmanager
from pathlib import Path

import numpy as np
import soundfile

from . import dsp

ROOT = Path(__file__).resolve().parents[3]
CONTENT = ROOT / "content" / "audio"
RESOURCES = ROOT / "resources"
CACHE = ROOT / ".cache" / "audio"


def run(*command, folder: Path | None = None) -> str:
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace", cwd=folder)
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: {done.stderr or done.stdout}")
    return done.stdout


@contextmanager
def scratch():
    with tempfile.TemporaryDirectory(prefix="bake-audio-") as folder:
        yield Path(folder)


def read_toml(name: str) -> dict:
    return tomllib.loads((CONTENT / name).read_text(encoding="utf-8"))


def read_sound(path: Path) -> np.ndarray:
    samples, rate = soundfile.read(path)
    return dsp.resample(samples, dsp.RATE / rate)


def write_wav(path: Path, samples: np.ndarray) -> None:
    soundfile.write(path, samples, dsp.RATE, subtype="PCM_24")


def mp3(samples: np.ndarray, quality: int) -> bytes:
    """Quality runs from 0 (best) to 9. The header records the encoder's padding, so that decoding drops it."""
    with scratch() as folder:
        write_wav(folder / "in.wav", samples)
        run("lame", "--quiet", "--noreplaygain", "--resample", "44.1", "-V", quality, folder / "in.wav", folder / "out")
        return (folder / "out").read_bytes()


def decoded(mp3: bytes) -> np.ndarray:
    """The samples of an MP3 file's bytes, as the app will hear them."""
    with scratch() as folder:
        (folder / "clip.mp3").write_bytes(mp3)
        return read_sound(folder / "clip.mp3")


def write_if_changed(path: Path, data: bytes) -> None:
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(f"{path.name}.{os.getpid()}")
        partial.write_bytes(data)
        partial.replace(path)
