"""Speech from SVOX Pico, a small voice that learnt each of its languages from one speaker.

Debian packs it in its non-free component, which the machines' package sources leave out. The bake fetches it for
itself, with a sources list made from the machine's (the same archives, asked for non-free instead of main) and a
lists folder of its own, so that the machine's own package sources stay as they are. The packages are unpacked into
the cache, and the library is called there, with the language files loaded from where they were unpacked.
"""

import ctypes
import re
from functools import cache
from pathlib import Path
from xml.sax.saxutils import escape

import numpy as np

from . import dsp, files

# Pinned, so that a bake says a line as the last one did.
_PACKAGES = {"libttspico0": "1.0+git20130326-13", "libttspico-data": "1.0+git20130326-13"}
_HOME = files.CACHE / "pico"
_ROOT = _HOME / "root"  # where the packages are unpacked
_SYSTEM_SOURCES = [Path("/etc/apt/sources.list"), *sorted(Path("/etc/apt/sources.list.d").glob("*"))]
_RATE = 16000  # of the 16-bit samples that the voice gives
_MEMORY = 2_500_000  # bytes that the engine works in
_CHUNK = 1024  # bytes of samples taken from the engine at once
_VOICE = b"voice"
_BUSY = 201  # what a step of the engine reports while it has more to give
_NAME_SIZE = 200  # bytes of a resource's name


def _non_free(sources: str) -> str:
    """A sources file, in either format, asking its archives for the non-free component alone."""
    deb822 = re.sub(r"^Components:.*$", "Components: non-free", sources, flags=re.MULTILINE)
    return re.sub(r"^(deb\s+(?:\[[^]]*\]\s+)?\S+\s+\S+)\s.*$", r"\1 non-free", deb822, flags=re.MULTILINE)


def _apt(*words, folder: Path | None = None) -> None:
    places = {
        "Dir::Etc::sourcelist": _HOME / "sources.list",
        "Dir::Etc::sourceparts": _HOME / "sources",
        "Dir::State::Lists": _HOME / "lists",
        "Dir::Cache": _HOME / "apt",
    }
    files.run("apt-get", "-q", *(part for key, place in places.items() for part in ("-o", f"{key}={place}")), *words,
              folder=folder)


def _fetch() -> None:
    for folder in ("sources", "lists/partial", "apt/archives/partial", "debs"):
        (_HOME / folder).mkdir(parents=True, exist_ok=True)
    (_HOME / "sources.list").write_text("")
    for source in _SYSTEM_SOURCES:
        if source.is_file() and source.suffix in (".list", ".sources") and "debian" in source.read_text():
            (_HOME / "sources" / source.name).write_text(_non_free(source.read_text()))
    _apt("update")
    _apt("download", *(f"{name}={version}" for name, version in _PACKAGES.items()), folder=_HOME / "debs")
    for package in sorted((_HOME / "debs").glob("*.deb")):
        files.run("dpkg", "-x", package, _ROOT)


def _unpacked(pattern: str) -> Path:
    if not list(_ROOT.rglob(pattern)):
        _fetch()
    (found,) = _ROOT.rglob(pattern)
    return found


def _checked(status: int, doing: str) -> None:
    if status < 0:
        raise ValueError(f"pico: {doing} failed with status {status}")


class _Engine:
    """One language's engine. The library keeps its state in the memory that it is given, so each bake process
    makes its own."""

    def __init__(self, language: str):
        self._pico = ctypes.CDLL(str(_unpacked("libttspico.so.0")))
        self._memory = ctypes.create_string_buffer(_MEMORY)
        self._system = ctypes.c_void_p()
        _checked(self._pico.pico_initialize(self._memory, _MEMORY, ctypes.byref(self._system)), "starting")
        self._pico.pico_createVoiceDefinition(self._system, _VOICE)
        for kind in ("ta", "*_sg"):  # the text analysis, then the signal generation
            self._load(_unpacked(f"{language}_{kind}.bin"))
        self._engine = ctypes.c_void_p()
        _checked(self._pico.pico_newEngine(self._system, _VOICE, ctypes.byref(self._engine)), "making the engine")

    def _load(self, path: Path) -> None:
        resource, name = ctypes.c_void_p(), ctypes.create_string_buffer(_NAME_SIZE)
        _checked(self._pico.pico_loadResource(self._system, bytes(path), ctypes.byref(resource)), f"loading {path}")
        _checked(self._pico.pico_getResourceName(self._system, resource, name), "naming a resource")
        _checked(self._pico.pico_addResourceToVoiceDefinition(self._system, _VOICE, name), "adding a resource")

    def say(self, text: str) -> np.ndarray:
        remaining = text.encode() + b"\0"
        chunk, received, kind, taken = ctypes.create_string_buffer(_CHUNK), ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
        samples = bytearray()
        while remaining:
            _checked(self._pico.pico_putTextUtf8(self._engine, remaining, len(remaining), ctypes.byref(taken)), "reading")
            remaining = remaining[taken.value :]
            while True:
                status = self._pico.pico_getData(self._engine, chunk, _CHUNK, ctypes.byref(received), ctypes.byref(kind))
                _checked(status, "speaking")
                samples += chunk.raw[: received.value]
                if status != _BUSY:
                    break
        return np.frombuffer(bytes(samples), dtype="<i2") / 32768


@cache
def _engine(language: str) -> _Engine:
    return _Engine(language)


def speak(language: str, text: str, speed: float) -> np.ndarray:
    """`text` read by the voice of `language` ("fr-FR") at `speed`, which the voice's own markup sets."""
    marked = f'<speed level="{round(100 * speed)}">{escape(text)}</speed>'
    return dsp.resample(_engine(language).say(marked), dsp.RATE / _RATE)
