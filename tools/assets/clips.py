"""What voices, tunes and effects share: their source tables, their names and their levels."""

import re

from . import project
from .job import cached_job
from .project import AssetError

RECORDINGS = project.SOURCES / "recordings"
RECORDING_TYPES = (".wav", ".ogg", ".flac")
SAMPLE_RATE = 44100

# Average levels in dB below full scale, chosen so that the voice stands above everything else.
VOICE_LEVEL = -17
EFFECT_LEVEL = -22
MUSIC_LEVEL = -28
HIGHEST_PEAK = -2

CODE = project.digest(project.TOOLS / "clips.py")


def sox(*arguments, **options):
    # -R seeds the noise and the dither, so that the same source gives the same clip.
    return project.run("sox", "-R", *arguments, **options)


def encode(source, target, level):
    """Writes a mono Ogg Vorbis file at an average level, or as near to it as its peaks allow."""
    report = sox(source, "-n", "channels", 1, "stats", stream="stderr").decode()
    peak, average = (float(re.search(f"{it} lev dB +(\\S+)", report)[1]) for it in ("Pk", "RMS"))
    if peak < -80:
        raise AssetError("the clip is silent; check its notes or its recipe")
    sox(source, "-C", 3, target, "channels", 1, "gain", min(level - average, HIGHEST_PEAK - peak))


def table(path, columns):
    """Yields the place and the fields of each row of a file of "a | b | c" lines."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if line.strip() and not line.lstrip().startswith("#"):
            origin = f"{project.shown(path)}:{number}"
            fields = [field.strip() for field in line.split("|", len(columns) - 1)]
            if len(fields) != len(columns):
                raise AssetError(f"{origin}: write the line as '{' | '.join(columns)}'")
            yield origin, fields


def clip_job(path, id, origin, level, recipe, synthesise):
    """The job for the clip `id` of a source file, or for the recording that takes its place.

    `synthesise(wave)` writes a WAV file, and `recipe` lists everything that it depends on.
    """
    if not project.NAME.fullmatch(id):
        raise AssetError(f"{origin}: '{id}' is no id; use letters, digits and hyphens")
    candidates = (RECORDINGS / path.stem / (id + suffix) for suffix in RECORDING_TYPES)
    recording = next((file for file in candidates if file.is_file()), None)

    def render(target):
        wave = target.with_suffix(".wav")
        if recording:
            sox(recording, wave, "gain", -3, "rate", SAMPLE_RATE)
        else:
            synthesise(wave)
        encode(wave, target, level)

    inputs = [CODE, level, *([recording] if recording else recipe)]
    return cached_job(f"audio/{path.stem}/{id}.ogg", origin, inputs, render)
