"""The build step that plays the tunes and musical effects in assets/sound/**/*.abc."""

import re
import sys
from functools import partial

from . import clips, midi, project
from .project import AssetError

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CODE = project.digest(project.TOOLS / "tunes.py", project.TOOLS / "midi.py")
LOOP = re.compile(r"^%%loop\b", re.MULTILINE)
GAIN = re.compile(r"^%%gain +([-+]?\d+)", re.MULTILINE)


def blocks(text):
    """Yields the first line number and the text of each X: block."""
    number = 1
    for block in re.split(r"^(?=X:)", text, flags=re.MULTILINE):
        if block.startswith("X:"):
            # A blank line would end the tune unnoticed.
            yield number, re.sub(r"^\s*?$", "%", block.rstrip(), flags=re.MULTILINE) + "\n"
        number += block.count("\n")


def compile_score(block, path, first_line, score):
    source = score.with_suffix(".abc")
    # The padding makes abc2midi's line numbers those of the source file.
    source.write_text("%\n" * (first_line - 1) + block, encoding="utf-8")
    report = project.run("abc2midi", source, "-o", score).decode(errors="replace").splitlines()
    errors = [line for line in report if line.startswith("Error")]
    if errors or not score.is_file():
        raise AssetError("mend the tune: " + "; ".join(errors or report))
    for line in report:
        if line.startswith("Warning"):
            print(f"{project.shown(path)}: {line}", file=sys.stderr)


def perform(block, path, first_line, wave):
    score, take, tail = (wave.with_name(name) for name in ("score.mid", "take.wav", "tail.wav"))
    compile_score(block, path, first_line, score)
    options = ["-niq", "-C0", "-g", 0.5, "-O", "float", "-o", "synth.dynamic-sample-loading=1"]
    project.run("fluidsynth", *options, "-r", clips.SAMPLE_RATE, "-F", take, SOUND_FONT, score)
    if LOOP.search(block):
        # What rings on after the last bar is laid over the first, so the join cannot be heard.
        seconds = f"{midi.whole_bars_seconds(score.read_bytes()):.5f}"
        clips.sox(take, tail, "pad", 0, seconds, "trim", seconds)
        clips.sox("--combine", "mix", take, tail, wave, "trim", 0, seconds)
    else:
        drop_silence = "norm -3 reverse silence 1 0.005 0.6% fade 0.04 reverse".split()
        clips.sox(take, wave, *drop_silence)


def level(block):
    gain = GAIN.search(block)
    usual = clips.MUSIC_LEVEL if LOOP.search(block) else clips.EFFECT_LEVEL
    return usual + (int(gain[1]) if gain else 0)


def jobs():
    for path in sorted((project.SOURCES / "sound").rglob("*.abc")):
        for number, block in blocks(path.read_text(encoding="utf-8")):
            origin = f"{project.shown(path)}:{number}"
            title = re.search(r"^T:([^%\n]*)", block, re.MULTILINE)
            if not title:
                raise AssetError(f"{origin}: give the tune its id in a T: line")
            make = partial(perform, block, path, number)
            yield clips.clip_job(path, title[1].strip(), origin, level(block), [CODE, block], make)
