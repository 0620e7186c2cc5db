"""Brings build/assets up to date.

A step is a function that returns jobs. A job is made again only when its key has changed or one of
its files has gone, and files that no job claims any more are removed.
"""

import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor

from . import clips, effects, films, graphics, project, tunes, voice
from .project import AssetError, ToolError

STEPS = [graphics.jobs, tunes.jobs, effects.jobs, voice.jobs, films.jobs]


def update(jobs, output, record_file):
    """Makes the jobs that are out of date. Returns how many there were, and their errors."""
    known = json.loads(record_file.read_bytes()) if record_file.is_file() else {}
    present = files_under(output)
    record = {
        job.name: known[job.name]
        for job in jobs
        if known.get(job.name, {}).get("key") == job.key
        and present.issuperset(known[job.name]["files"])
    }
    outdated = [job for job in jobs if job.name not in record]
    errors = []

    def make(job):
        try:
            files = job.make()
        except ToolError as error:
            errors.append(str(error))
            return
        except AssetError as error:
            errors.append(f"{job.origin}: {error}" if job.origin else str(error))
            return
        for name, data in files.items():
            project.write(output / name, data)
        record[job.name] = {"key": job.key, "files": list(files)}

    # Forgetting first means that an interrupted run leaves nothing wrongly marked as up to date.
    project.write(record_file, json.dumps(record).encode())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, outdated))
    project.write(record_file, json.dumps(record).encode())

    if not errors:
        for name in present.difference(*(entry["files"] for entry in record.values())):
            remove(output / name)
    # A program that fails fails for every asset that it makes: it is named once.
    return len(outdated), sorted(set(errors))


def files_under(folder):
    found = set()
    for parent, _, names in os.walk(folder):
        prefix = os.path.relpath(parent, folder)
        found.update(os.path.normpath(f"{prefix}/{name}") for name in names)
    return found


def remove(path):
    path.unlink()
    if not any(path.parent.iterdir()):
        path.parent.rmdir()


def all_jobs():
    jobs = {}
    for step in STEPS:
        for job in step():
            first = jobs.setdefault(job.name, job)
            if first is not job:
                raise AssetError(f"{job.origin}: {first.origin} also makes {job.name}; rename one")
    return list(jobs.values())


def stray_recordings(jobs):
    """The recordings whose names match no clip, so that they would go unheard."""
    clips_made = {job.name for job in jobs}
    for file in sorted(clips.RECORDINGS.glob("**/*")):
        if file.is_file() and (file.suffix not in clips.RECORDING_TYPES
                               or file.parent.parent != clips.RECORDINGS
                               or f"audio/{file.parent.name}/{file.stem}.ogg" not in clips_made):
            yield file


def main():
    try:
        with project.lock("build"):
            jobs = all_jobs()
            for file in stray_recordings(jobs):
                print(f"warning: {project.shown(file)} takes the place of no clip, and is not used: "
                      "name it assets/recordings/<file>/<id>.wav (or .ogg, .flac), with <file> the "
                      "name of the lines', tunes' or effects' file without its folder or extension, "
                      "and <id> the id of the clip in that file", file=sys.stderr)
            count, errors = update(jobs, project.OUTPUT, project.STATE / "made.json")
    except AssetError as error:
        errors = [error]
    if errors:
        sys.exit("\n".join(f"error: {error}" for error in errors))
    if count:
        print(f"Assets: {count} brought up to date")
