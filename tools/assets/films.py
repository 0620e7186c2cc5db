"""The build step that animates the storyboards under assets/films; see docs/films.md."""

import dataclasses
import re
from functools import partial

from . import clips, effects, project, tunes, voice
from .art import Library
from .job import cached_job
from .project import AssetError

WIDTH, HEIGHT, FRAME_RATE = 1280, 720, 24
POSE_SECONDS = 0.5
FADE_SECONDS = 0.4
FIELD_COUNTS = {"length": 1, "show": 5, "play": 3}
# The storyboards' own motions, as ffmpeg expressions of the time t.
MOTIONS = {
    "move": "lerp({0},{1},sin(PI/2*clip((t-{2})/({3}-{2}),0,1)))",
    "hop": "({0}*abs(sin(PI*t/{1})))",
    "sway": "({0}*sin(2*PI*t/{1}))",
}
MOTION = re.compile(rf"\b({'|'.join(MOTIONS)})\(([^()]*)\)")

CODE = project.digest(project.TOOLS / "films.py")


@dataclasses.dataclass
class Layer:
    """One picture, and ffmpeg expressions for where its top left corner is and when it shows."""

    document: str
    width: int
    x: str
    y: str
    visible: str


def expression(text):
    return MOTION.sub(lambda it: MOTIONS[it[1]].format(*it[2].split(",")), text.replace(" ", ""))


def layers(library, names, times, width, x, y):
    """Several pictures in a row take turns."""
    start, end = map(float, times.split())
    poses = [library.picture(name) for name in names.split()]
    for turn, picture in enumerate(poses):
        left, top = (edge * int(width) / picture.box[2] for edge in picture.box[:2])
        yield Layer(
            picture.document(),
            int(width),
            x=f"{WIDTH / 2 + left}+{expression(x)}",
            y=f"{HEIGHT / 2 + top}+{expression(y)}",
            visible=f"gte(t,{start})*lt(t,{end})"
            f"*eq(mod(floor(t/{POSE_SECONDS}),{len(poses)}),{turn})",
        )


class Storyboard:
    def __init__(self, path, library, clip_jobs):
        self.length = 0
        self.layers = []
        self.sounds = []  # the clip's job, its start and its volume
        for origin, (kind, rest) in clips.table(path, ["length, show or play", "values"]):
            fields = [field.strip() for field in rest.split("|")]
            try:
                if len(fields) != FIELD_COUNTS.get(kind):
                    raise AssetError("not a length, show or play line; see docs/films.md")
                self._add(kind, fields, library, clip_jobs)
            except (AssetError, ValueError, IndexError) as error:
                raise AssetError(f"{origin}: {error}") from None
        if not (self.length and self.layers and self.sounds):
            raise AssetError(f"{project.shown(path)}: give it a length, a picture and a sound")

    def _add(self, kind, fields, library, clip_jobs):
        if kind == "length":
            self.length = float(fields[0])
        elif kind == "show":
            self.layers += layers(library, *fields)
        elif job := clip_jobs.get(f"audio/{fields[0]}.ogg"):
            self.sounds.append((job, float(fields[1]), float(fields[2])))
        else:
            raise AssetError(f"no clip '{fields[0]}'; add it or mend the name")

    def inputs(self):
        sounds = [(job.key, start, volume) for job, start, volume in self.sounds]
        return [CODE, self.length, self.layers, sounds]

    def filters(self):
        """ffmpeg's graph, for inputs that are the layers and then the sounds."""
        yield f"color=black:s={WIDTH}x{HEIGHT}:r={FRAME_RATE}:d={self.length}[v0]"
        for n, it in enumerate(self.layers):
            yield f"[v{n}][{n}]overlay=x='{it.x}':y='{it.y}':enable='{it.visible}'[v{n + 1}]"
        fade_out = f"t=out:st={self.length - FADE_SECONDS}:d={FADE_SECONDS}"
        yield f"[v{len(self.layers)}]fade=t=in:d={FADE_SECONDS},fade={fade_out}[video]"
        for n, (_, start, volume) in enumerate(self.sounds):
            placing = f"aresample={clips.SAMPLE_RATE},adelay={start}s,volume={volume}"
            yield f"[{len(self.layers) + n}]{placing}[a{n}]"
        tracks = "".join(f"[a{n}]" for n in range(len(self.sounds)))
        yield f"{tracks}amix={len(self.sounds)}:normalize=0,volume=0.8,apad,afade={fade_out}[audio]"


def shoot(storyboard, target):
    sources = []
    for layer in storyboard.layers:
        png = project.run("rsvg-convert", "-w", layer.width, feed=layer.document.encode())
        sources.append((".png", png))
    for job, _, _ in storyboard.sounds:
        sources.append((".ogg", job.make()[job.name]))
    command = ["ffmpeg", "-nostdin", "-v", "error"]
    for number, (suffix, data) in enumerate(sources):
        file = target.with_name(f"{number}{suffix}")
        file.write_bytes(data)
        command += ["-threads", 1, "-i", file]
    command += ["-filter_complex_threads", 1, "-filter_complex", ";".join(storyboard.filters())]
    command += "-map [video] -c:v libx264 -preset superfast -crf 27 -pix_fmt yuv420p".split()
    # Players would otherwise guess another colour space from the film's size.
    command += "-colorspace smpte170m -map [audio] -c:a aac -b:a 64k".split()
    # With its index at the front, the film starts before all of it has arrived.
    command += ["-movflags", "+faststart", "-g", 2 * FRAME_RATE, "-t", storyboard.length]
    project.run(*command, target)


def jobs():
    library = Library()
    clip_jobs = {job.name: job for step in (tunes, effects, voice) for job in step.jobs()}
    for name, path in project.sources_by_name(project.SOURCES / "films", "*.film").items():
        storyboard = Storyboard(path, library, clip_jobs)
        render = partial(shoot, storyboard)
        yield cached_job(f"films/{name}.mp4", project.shown(path), storyboard.inputs(), render)
