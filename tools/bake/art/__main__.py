"""Bakes the SVG sources under content/art/ into resources/."""

import argparse
import hashlib
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import contact, fonts, manifest, raster, sheet
from .manifest import Target
from .paths import CACHE, CONTENT, RESOURCES, write_if_changed

TOOL_SOURCE = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))


def _fingerprint(target: Target) -> bytes:
    """Changes with the sources, with this tool, and with what lies in resources/."""
    digest = hashlib.sha256(TOOL_SOURCE + repr((target.options, target.frames)).encode())
    for pattern in (".*", "@2x.*"):
        for path in sorted(RESOURCES.glob(target.out + pattern)):
            digest.update(path.read_bytes())
    return digest.digest()


def _bake(target: Target) -> None:
    stamp = CACHE / "stamps" / (target.out + ".stamp")
    if stamp.exists() and stamp.read_bytes() == _fingerprint(target):
        return
    if target.is_sheet:
        sheet.bake(target)
    elif not target.options.get("twin", True):
        raster.save(raster.render(target.frames[0].document), target.out + ".png")
    else:
        raster.save_pair(raster.render(target.frames[0].document), target.out, target.options.get("format", "png"))
    write_if_changed(stamp, _fingerprint(target))
    print("baked", target.out)


def main() -> None:
    parser = argparse.ArgumentParser(prog="scripts/bake art", description=__doc__)
    parser.add_argument("filters", nargs="*", help="bake only outputs whose path contains one of these")
    parser.add_argument("--contact", type=Path, metavar="PNG", help="also write a contact sheet of them")
    parser.add_argument("--largest", type=int, default=480, help="longest side of a picture on the contact sheet")
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()

    def wanted(out: str) -> bool:
        return not args.filters or any(text in out for text in args.filters)

    targets = [target for path in sorted(CONTENT.rglob("bake.toml")) for target in manifest.read(path, wanted)]
    with ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(_bake, targets))
    fonts.bake(wanted)
    if args.contact:
        contact.write([frame for target in targets for frame in target.frames], args.contact, args.largest)


if __name__ == "__main__":
    try:
        main()
    except (ValueError, OSError) as error:
        sys.exit(f"bake art: {error}")
