"""Speech from SVOX Pico, a small voice that learnt each of its languages from one speaker.

Debian packs it in its non-free component, which the machines' package sources leave out. The bake fetches it for
itself, with a sources list made from the machine's (the same archives, asked for non-free instead of main) and a
lists folder of its own, so that the machine's own package sources stay as they are. The packages are unpacked into
the cache, and the library is called there, with the language files loaded from where they were unpacked.
"""

import ctypes
import fcntl
import re
import shutil
from functools import cache
from pathlib import Path
from xml.sax.saxutils import escape

import numpy as np

from . import dsp, files

# Pinned, so that a bake says a line as the last one did.
_PACKAGES = {"libttspico0": "1.0+git20130326-13", "libttspico-data": "1.0+git20130326-13"}
_HOME = files.CACHE / "pico"
_ROOT = _HOME / "root"  # where the packages are unpacked
_WHOLE = _ROOT / "unpacked"  # written last, with the packages' versions: the root is whole, and of these packages
_SYSTEM_SOURCES = [Path("/etc/apt/sources.list"), *sorted(Path("/etc/apt/sources.list.d").glob("*"))]
_RATE = 16000  # of the 16-bit samples that the voice gives
_MEMORY = 2_500_000  # bytes that the engine works in
_CHUNK = 1024  # bytes of samples taken from the engine at once
_LONGEST_PUT = 32767  # bytes of text handed over at once, which the library counts in 16 bits
_VOICE = b"voice"
_BUSY = 201  # what a step of the engine reports while it has more to give
_NAME_SIZE = 200  # bytes of a resource's name
# Forgets all that the last line left behind. A soft reset keeps some of it, and the same text then comes out as
# another waveform.
_FULL_RESET = 0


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
    """Downloads and unpacks the packages into a folder of their own, which takes the place of the root whole."""
    for folder in ("sources", "lists/partial", "apt/archives/partial"):
        (_HOME / folder).mkdir(parents=True, exist_ok=True)
    (_HOME / "sources.list").write_text("")
    for source in _SYSTEM_SOURCES:
        if source.is_file() and source.suffix in (".list", ".sources") and "debian" in source.read_text():
            (_HOME / "sources" / source.name).write_text(_non_free(source.read_text()))
    _apt("update")
    unpacking, debs = _HOME / "unpacking", _HOME / "debs"
    for leftover in (unpacking, debs):  # from a fetch that was cut short
        shutil.rmtree(leftover, ignore_errors=True)
    debs.mkdir()
    _apt("download", *(f"{name}={version}" for name, version in _PACKAGES.items()), folder=debs)
    for package in sorted(debs.glob("*.deb")):
        files.run("dpkg", "-x", package, unpacking)
    (unpacking / _WHOLE.name).write_text(_versions())
    shutil.rmtree(_ROOT, ignore_errors=True)  # half unpacked by an older fetch, or of other versions
    unpacking.rename(_ROOT)


def _versions() -> str:
    return "".join(f"{name}={version}\n" for name, version in sorted(_PACKAGES.items()))


def _whole() -> bool:
    return _WHOLE.is_file() and _WHOLE.read_text() == _versions()


def _root() -> Path:
    """The unpacked packages. The bake's processes may all start at once: one fetches, and the others wait."""
    _HOME.mkdir(parents=True, exist_ok=True)
    with open(_HOME / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not _whole():
            _fetch()
    return _ROOT


def _unpacked(pattern: str) -> Path:
    (found,) = _root().rglob(pattern)
    return found


def _checked(status: int, doing: str) -> None:
    if status < 0:
        raise ValueError(f"pico: {doing} failed with status {status}")


def _library() -> ctypes.CDLL:
    """The library, told the types of what it is called with: its status is 16 bits, and so are some counts."""
    pico = ctypes.CDLL(str(_unpacked("libttspico.so.0")))
    pointer, text, int16 = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int16
    handle = ctypes.POINTER(ctypes.c_void_p)
    signatures = {
        "pico_initialize": (pointer, ctypes.c_uint32, handle),
        "pico_loadResource": (pointer, text, handle),
        "pico_getResourceName": (pointer, pointer, ctypes.c_char_p),
        "pico_createVoiceDefinition": (pointer, text),
        "pico_addResourceToVoiceDefinition": (pointer, text, text),
        "pico_newEngine": (pointer, text, handle),
        "pico_resetEngine": (pointer, ctypes.c_int32),
        "pico_putTextUtf8": (pointer, text, int16, ctypes.POINTER(int16)),
        "pico_getData": (pointer, pointer, int16, ctypes.POINTER(int16), ctypes.POINTER(int16)),
    }
    for name, arguments in signatures.items():
        function = getattr(pico, name)
        function.argtypes, function.restype = arguments, int16
    return pico


class _Engine:
    """One language's engine. The library keeps its state in the memory that it is given, so each bake process
    makes its own."""

    def __init__(self, language: str):
        self._pico = _library()
        self._memory = ctypes.create_string_buffer(_MEMORY)
        self._system = ctypes.c_void_p()
        _checked(self._pico.pico_initialize(self._memory, _MEMORY, ctypes.byref(self._system)), "starting")
        _checked(self._pico.pico_createVoiceDefinition(self._system, _VOICE), "defining the voice")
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
        """`text` as it sounds on its own, whatever was said before it."""
        _checked(self._pico.pico_resetEngine(self._engine, _FULL_RESET), "resetting")
        remaining = text.encode() + b"\0"
        chunk = ctypes.create_string_buffer(_CHUNK)
        received, kind, taken = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
        samples = bytearray()
        while remaining:
            put = remaining[:_LONGEST_PUT]
            _checked(self._pico.pico_putTextUtf8(self._engine, put, len(put), ctypes.byref(taken)), "reading")
            remaining = remaining[taken.value :]
            while True:
                status = self._pico.pico_getData(self._engine, chunk, _CHUNK, ctypes.byref(received),
                                                 ctypes.byref(kind))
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
