"""The build step that makes noises from the sox recipes in assets/sound/**/*.fx."""

import re
from functools import partial

from . import clips, project

CODE = project.digest(project.TOOLS / "effects.py")
USUAL_PEAK = -6


def synthesise(recipe, wave):
    layers = []
    for number, layer in enumerate(recipe.split(" + ")):
        layers.append(wave.with_name(f"layer-{number}.wav"))
        arguments = layer.strip().removeprefix("synth").split()
        clips.sox("-r", clips.SAMPLE_RATE, "-n", layers[-1], "synth", *arguments)
    clips.sox(*(["--combine", "mix"] if len(layers) > 1 else []), *layers, wave)


def level(recipe):
    """A closing "norm -12" makes an effect 6 dB quieter than the usual "norm -6"."""
    peak = re.search(r"\bnorm (-[\d.]+)$", recipe)
    return clips.EFFECT_LEVEL + (min(0, float(peak[1]) - USUAL_PEAK) if peak else 0)


def jobs():
    for path in sorted((project.SOURCES / "sound").rglob("*.fx")):
        for origin, (id, recipe) in clips.table(path, ["id", "sox synth arguments"]):
            make = partial(synthesise, recipe)
            yield clips.clip_job(path, id, origin, level(recipe), [CODE, recipe], make)
