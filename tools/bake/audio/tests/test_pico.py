"""The fetch of the voice's packages: a folder that a fetch left half unpacked is fetched again."""

import unittest
from pathlib import Path
from unittest import mock

from .. import files, pico


class Fetch(unittest.TestCase):
    def setUp(self):
        self.home = self.enterContext(files.scratch())
        root = self.home / "root"
        for name, place in {"_HOME": self.home, "_ROOT": root, "_WHOLE": root / pico._WHOLE.name}.items():
            self.enterContext(mock.patch.object(pico, name, place))
        self.downloads = 0
        self.enterContext(mock.patch.object(pico, "_apt", self._apt))

    def _apt(self, *words, folder: Path | None = None):
        """Stands in for the archive: each package it is asked for is one file in a package of its own."""
        if words[0] != "download":
            return
        self.downloads += 1
        for wanted in words[1:]:
            name, _, version = wanted.partition("=")
            tree = folder / name
            (tree / "DEBIAN").mkdir(parents=True)
            (tree / "DEBIAN" / "control").write_text(
                f"Package: {name}\nVersion: {version}\nArchitecture: all\nMaintainer: nobody\nDescription: test\n")
            (tree / "usr" / "lib").mkdir(parents=True)
            (tree / "usr" / "lib" / f"{name}.bin").write_text(name)
            files.run("dpkg-deb", "--build", tree, folder / f"{name}.deb")

    def _unpacked(self) -> set[str]:
        return {path.name for path in (self.home / "root").rglob("*.bin")}

    def test_a_root_is_fetched_until_it_is_whole_and_then_kept(self):
        every = {f"{name}.bin" for name in pico._PACKAGES}
        half = self.home / "root" / "usr" / "lib"
        half.mkdir(parents=True)
        (half / "libttspico0.bin").write_text("cut short")  # an older fetch unpacked one package of two
        cases = [  # what the root holds before, downloads after
            ("half unpacked", 1),
            ("whole", 1),
        ]
        for name, downloads in cases:
            with self.subTest(name):
                self.assertEqual(pico._root(), self.home / "root")
                self.assertEqual(self.downloads, downloads)
                self.assertEqual(self._unpacked(), every)
        with self.subTest("of other versions"):
            with mock.patch.dict(pico._PACKAGES, {"libttspico0": "2"}):
                pico._root()
            self.assertEqual(self.downloads, 2)


if __name__ == "__main__":
    unittest.main()
