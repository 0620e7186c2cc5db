"""The unit of work of the asset build."""

import dataclasses
import os
import tempfile
from pathlib import Path
from typing import Callable

from . import project


@dataclasses.dataclass
class Job:
    name: str  # unique among all jobs
    key: str  # a digest of everything that the result depends on
    make: Callable[[], dict]  # returns contents by path, relative to build/assets
    origin: str = ""  # the place in the sources, put in front of errors


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "nimbrook"


def cached_job(name, origin, inputs, render):
    """A job for one file that is slow to make, and is therefore shared between checkouts.

    `render(target)` writes the file `target`, in an empty folder that it may use as it likes.
    `inputs` lists everything that the result depends on; see project.digest.
    """
    key = project.digest(*inputs)

    def make():
        cached = cache_folder() / key[:2] / (key + Path(name).suffix)
        try:
            return {name: cached.read_bytes()}
        except OSError:
            pass
        with tempfile.TemporaryDirectory(prefix="nimbrook-") as scratch:
            target = Path(scratch) / f"result{cached.suffix}"
            render(target)
            data = target.read_bytes()
        try:
            project.write(cached, data)
        except OSError:
            pass  # The cache only saves time: a read-only home must not stop the build.
        return {name: data}

    return Job(name, key, make, origin)
