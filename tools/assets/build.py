"""Brings build/assets up to date.

A step is a function that returns jobs. A job is made again only when its key has changed or one of
its files has gone, and files that no job claims any more are removed.
"""

import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor

from . import effects, films, graphics, project, tunes, voice
from .project import AssetError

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
    return len(outdated), sorted(errors)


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


def main():
    try:
        with project.lock("build"):
            count, errors = update(all_jobs(), project.OUTPUT, project.STATE / "made.json")
    except AssetError as error:
        errors = [error]
    if errors:
        sys.exit("\n".join(f"error: {error}" for error in errors))
    if count:
        print(f"Assets: {count} brought up to date")
