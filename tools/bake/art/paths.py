"""Where the art bake reads and writes."""

import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
CONTENT = ROOT / "content" / "art"
RESOURCES = ROOT / "resources"
CACHE = ROOT / ".cache" / "art"


def write_if_changed(path: Path, data: bytes) -> None:
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(f"{path.name}.{threading.get_native_id()}")
        partial.write_bytes(data)
        partial.replace(path)
