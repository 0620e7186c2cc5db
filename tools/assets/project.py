"""Where things are, and the few file and process operations that every step needs."""

import contextlib
import fcntl
import hashlib
import os
import re
import subprocess
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent
SOURCES = ROOT / "assets"
OUTPUT = ROOT / "build" / "assets"
STATE = ROOT / "build" / "assets-state"

NAME = re.compile(r"[\w-]+", re.ASCII)  # the id of a picture or a clip


class AssetError(Exception):
    """A fault that the author can mend. The message says where it is and what to do."""


class ToolError(AssetError):
    """A fault of a program that the build runs, or of the machine, whichever asset it was making:
    the message names the program, not the asset."""


def shown(path):
    """The path as an error message gives it."""
    return str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path)


def sources_by_name(folder, pattern):
    """The files under a folder by their stems, which name assets and so must be unique."""
    found = {}
    for path in sorted(folder.rglob(pattern)):
        if found.setdefault(path.stem, path) != path:
            raise AssetError(f"{shown(path)}: {shown(found[path.stem])} has that name; rename one")
    return found


def digest(*parts):
    """A fingerprint of some values; a path stands for the content of its file."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part.read_bytes() if isinstance(part, Path) else repr(part).encode()
        hasher.update(b"%d:%b" % (len(data), data))
    return hasher.hexdigest()


def write(path, data):
    """Replaces a file in one move, so that a reader never sees half of it."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_name(f".{path.name}.{os.urandom(6).hex()}")
    unfinished.write_bytes(data)
    unfinished.replace(path)


@contextlib.contextmanager
def lock(name):
    """Keeps other processes in this checkout out of the block."""
    STATE.mkdir(parents=True, exist_ok=True)
    with open(STATE / f"{name}.lock", "w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield


def run(*command, feed=b"", folder=None, stream="stdout"):
    """Runs a program and returns what it wrote to one of its streams."""
    try:
        done = subprocess.run(list(map(str, command)), input=feed, capture_output=True, cwd=folder)
    except FileNotFoundError:
        raise ToolError(f"{command[0]} is not installed; run ./run --build-only") from None
    if done.returncode != 0:
        complaint = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise AssetError(f"{command[0]} failed: {complaint}")
    return getattr(done, stream)
