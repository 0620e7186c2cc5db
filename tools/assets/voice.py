"""The build step that speaks the lines under assets/voice."""

from functools import partial

from . import clips, phonemes, project
from .project import AssetError

# espeak-ng's voice, pitch and words a minute, and a shift in cents that makes the whole voice
# smaller, which a higher pitch alone does not.
SPEAKERS = {
    "narrator": ("ar+f3", 55, 150, 0),
    "man": ("ar+m3", 45, 148, 0),
    "boy": ("ar+m3", 99, 128, 420),
    "girl": ("ar+f3", 66, 140, 220),
}
SAMPLE_RATE = 22050
SOFTENING = (
    "highpass 80 equalizer 3200 1q -3 lowpass 7500 reverse silence 1 0.01 0.1% reverse "
    "pad 0.03 0.12 reverb 12 50 25 channels 1 "
    "compand 0.003,0.08 6:-60,-60,-24,-24,0,-12 0 -90 0.005"
).split()

CODE = project.digest(project.TOOLS / "voice.py", project.TOOLS / "phonemes.py")


def speak(speaker, text, wave):
    if speaker not in SPEAKERS:
        raise AssetError(f"no speaker '{speaker}'; choose from {', '.join(SPEAKERS)}")
    voice, pitch, pace, shift = SPEAKERS[speaker]
    options = ["-v", voice, "-p", pitch, "-s", pace, "-a", 80, "--stdout"]
    speech = project.run("espeak-ng", *options, phonemes.convert(text))
    resize = ["speed", f"{shift}c", "rate", SAMPLE_RATE]
    clips.sox("-t", "wav", "-", wave, "gain", -6, *resize, *SOFTENING, feed=speech)


def jobs():
    for path in sorted((project.SOURCES / "voice").rglob("*.txt")):
        for origin, fields in clips.table(path, ["id", "speaker", "Arabic", "English"]):
            id, speaker, text, _ = fields
            recipe, synthesise = [CODE, speaker, text], partial(speak, speaker, text)
            yield clips.clip_job(path, id, origin, clips.VOICE_LEVEL, recipe, synthesise)
