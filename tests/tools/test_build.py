import tempfile
import unittest
from pathlib import Path
from unittest import mock

from assets import build, clips, project, tunes, voice
from assets.job import Job


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "output"
        self.enterContext(mock.patch.dict("os.environ", XDG_CACHE_HOME=str(self.folder / "cache")))
        self.enterContext(mock.patch.object(project, "SOURCES", self.folder))
        self.enterContext(mock.patch.object(clips, "RECORDINGS", self.folder / "recordings"))

    def update(self, jobs):
        return build.update(list(jobs), self.output, self.folder / "made.json")

    def seconds(self, clip):
        return float(project.run("soxi", "-D", self.output / "audio" / f"{clip}.ogg"))

    def test_only_what_changed_or_vanished_is_made_and_leftovers_go(self):
        def job(name, key):
            return Job(name, key, lambda: {f"files/{name}": key.encode()})

        self.update(job(name, "old") for name in ("kept", "edited", "deleted", "dropped"))
        (self.output / "files/deleted").unlink()
        made = self.update([job("kept", "old"), job("edited", "new"), job("deleted", "old")])
        self.assertEqual(made, (2, []))
        self.assertEqual(
            {path.name: path.read_text() for path in self.output.glob("files/*")},
            {"kept": "old", "edited": "new", "deleted": "old"},
        )

    def test_a_loop_lasts_its_bars_whatever_rests_or_rings_at_the_end(self):
        tune = "X:1\nT:{}\n%%loop\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nCEG|\n\n{}|\n"
        source = tune.format("rests", "z3") + tune.format("rings", "c3")
        project.write(self.folder / "sound/waltz.abc", source.encode())
        self.assertEqual(self.update(tunes.jobs()), (2, []))
        self.assertAlmostEqual(self.seconds("waltz/rests"), 4, places=3)
        self.assertAlmostEqual(self.seconds("waltz/rings"), 4, places=3)

    def test_a_bad_line_is_named_and_a_recording_replaces_a_spoken_one(self):
        lines = "# Lines\nyes | girl | نَعَمْ | Yes\nbad | man | بيت | House\n"
        project.write(self.folder / "voice/talk.txt", lines.encode())
        _, [error] = self.update(voice.jobs())
        self.assertIn("talk.txt:3: 'بيت' is not vocalised", error)
        self.assertLess(self.seconds("talk/yes"), 2)

        (self.folder / "recordings/talk").mkdir(parents=True)
        clips.sox("-n", self.folder / "recordings/talk/yes.flac", "synth", 3, "sine", 300)
        self.update(voice.jobs())
        self.assertAlmostEqual(self.seconds("talk/yes"), 3, places=2)

    def test_a_recording_that_matches_no_clip_is_named(self):
        project.write(self.folder / "voice/talk.txt", "yes | girl | نَعَمْ | Yes\n".encode())
        for name in ("talk/yes.wav", "talk/yess.wav", "talk/yes.mp3", "tlak/yes.ogg", "yes.wav"):
            project.write(self.folder / "recordings" / name, b"")
        stray = build.stray_recordings(list(voice.jobs()))
        self.assertEqual([file.relative_to(self.folder / "recordings").as_posix() for file in stray],
                         ["talk/yes.mp3", "talk/yess.wav", "tlak/yes.ogg", "yes.wav"])

    def test_a_program_that_fails_is_named_once_and_not_as_the_assets_fault(self):
        def failing(name):
            def make():
                raise project.ToolError("npm could not install the props")
            return Job(name, "key", make, origin=f"assets/films/{name}.film")

        _, errors = self.update(failing(name) for name in ("one", "two"))
        self.assertEqual(errors, ["npm could not install the props"])
