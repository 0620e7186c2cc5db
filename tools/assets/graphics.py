"""The build step for pictures, props and the typeface."""

from . import packages, project
from .art import Library
from .job import Job

CODE = [project.TOOLS / name for name in ("art.py", "graphics.py", "picture.py", "props.py", "tiling.py")]


def picture_files(sheet_names):
    library = Library()
    return {
        f"art/{picture.name}.svg": picture.document().encode()
        for name in sheet_names
        for picture in library.pictures(name)
    }


def typeface_files():
    folder = packages.folder(packages.TYPEFACE)
    return {
        "fonts/Baloo.ttf": (folder / "700Bold" / "BalooBhaijaan2_700Bold.ttf").read_bytes(),
        "fonts/LICENSE": (folder / "LICENSE_FONT").read_bytes(),
    }


def jobs():
    base = project.digest(packages.LOCK_FILE, *CODE)
    sheets = Library().paths
    # Any sheet may draw on any other, and cutting them all is quick, so they are one job.
    sheets_key = project.digest(base, list(sheets), *sheets.values())
    return [
        Job("sheets", sheets_key, lambda: picture_files(sheets)),
        Job("props", base, lambda: picture_files(["prop"])),
        Job("typeface", base, typeface_files),
    ]
