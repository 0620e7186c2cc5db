"""drive as outside scripts use it: its arguments, its commands, its answers and its exit status.

NIMBROOK_DRIVE names the program."""

import json
import os
import re
import select
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from ended import ended  # noqa: E402

DRIVE = os.environ.get("NIMBROOK_DRIVE", "build/checked/drive")
# Long enough for the first screen to have come in and settled.
SETTLED = "wait 9\n"
# Without a profile back does nothing.
PROFILE = "open GenderSelection\ntap btnFemale\nwait 3\n"


def png_size(file):
    header = Path(file).read_bytes()[:24]
    assert header.startswith(b"\x89PNG"), file
    return struct.unpack(">II", header[16:24])


class DriveTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, script, *arguments):
        return ended(subprocess.run([DRIVE, *arguments], input=script, capture_output=True,
                                    text=True, timeout=120))

    def test_every_command_answers_and_the_data_folder_keeps_what_was_stored(self):
        data, shot = self.folder / "data", self.folder / "settings.png"
        script = (f"scene\n# a remark\n\n{SETTLED}scene\nopen HomeNavigator\nscene\n"
                  "tap btnSettings\nwait 1\ntap soundComponent/btnOn\nwait 0.5\npref SfxStatus_1\n"
                  "pref nothing\ntap 640 700\ndown 10 300\nmove 200 300\nup\n"
                  "drag 10 300 300 300\ndrag 10 300 300 300 1.5\nblow 0.7 0.5\ntilt 0.5 -0.8\n"
                  "tilt none\noffline\nonline\nunplug microphone\nplug microphone\n"
                  "unplug sound\nback\n"
                  f"tree\nshot {shot}\nquit\nnonsense after the end\n")
        ran = self.drive(script, "--data", str(data), "--size", "1024x768", "--seed", "3")
        self.assertEqual(ran.returncode, 0, ran.stderr)
        answers = ran.stdout.splitlines()
        self.assertEqual(answers[:5], ["InitScene", "HomeNavigator", "HomeNavigator", "0", "unset"])
        tree = {}
        for line in answers[5:]:
            entry = re.fullmatch(r"(.+) (-?\d+) (-?\d+) (-?\d+) (-?\d+)( touchable)?", line)
            self.assertTrue(entry, line)
            tree[entry[1]] = entry.groups()[1:]
        self.assertEqual(tree["AppManager/settingsScreen/shade"], ("0", "0", "1024", "768", " touchable"))
        # The open settings cover the header's buttons.
        self.assertIsNone(tree["AppManager/panelHeader/btnSettings"][-1])
        self.assertEqual(png_size(shot), (1024, 768))
        self.assertIn("Quitting", ran.stderr)

        again = self.drive("pref SfxStatus_1\n", "--data", str(data))
        self.assertEqual(again.stdout, "0\n")
        self.assertEqual(self.drive("pref SfxStatus_1\n").stdout, "unset\n")

    def test_sounds_lists_the_clips_started_and_ended_since_the_last_asking(self):
        ran = self.drive(f"{SETTLED}sounds\nscene\nsounds\nscene\ntap btnSettings\nsounds\n"
                         "scene\nwait 2\nsounds\n")
        first, second, third, fourth = ran.stdout.split("HomeNavigator\n")
        self.assertIn("fx/jingle\n", first)
        self.assertEqual(second, "")
        self.assertTrue(third.startswith("fx/click\n"), third)
        self.assertNotIn("fx/jingle", third)
        self.assertIn("ended fx/click\n", fourth)
        self.assertNotIn("ended fx/birds", fourth)

    def test_a_fault_names_its_line_and_ends_with_status_1(self):
        faults = {
            "bad command": ("scene\nfly away\n", 2, "bad command 'fly away'"),
            "bad number": ("wait soon\n", 1, "bad command"),
            "too few numbers": ("scene\n\ndrag 1 2 3\n", 3, "bad command"),
            "negative wait": ("wait -1\n", 1, "bad command"),
            "unknown scene": ("scene\nopen Nowhere\n", 2, "no scene 'Nowhere'"),
            "unknown object": (f"{SETTLED}tap noSuchButton\n", 2, "no active object 'noSuchButton'"),
            "monkey without a count": ("monkey\n", 1, "bad command"),
            "a blow past full scale": ("blow 1.5 2\n", 1, "bad command"),
            "tilt without a reading": ("tilt sideways\n", 1, "bad command"),
            "a size of no pixels": ("size 0 720\n", 1, "bad command"),
            "a size of part of a pixel": ("size 1024.5 768\n", 1, "bad command"),
            "unwritable shot": (f"shot {self.folder}/none/a.png\n", 1, "cannot write"),
        }
        for name, (script, line, message) in faults.items():
            with self.subTest(name):
                ran = self.drive(script + "scene\n")
                self.assertEqual(ran.returncode, 1)
                self.assertIn(f"drive: line {line}: {message}", ran.stderr)
                # What came before the fault was answered, and nothing after it was.
                self.assertEqual(ran.stdout, "InitScene\n" * script.startswith("scene"))

    def test_a_change_of_size_shows_in_the_tree_and_the_pictures_with_bars_left_out(self):
        sizes = {(1600, 1000): (1600, 1000), (2000, 600): (1320, 600), (800, 900): (800, 600)}
        script = f"{SETTLED}open HomeNavigator\n"
        for index, size in enumerate(sizes):
            script += f"size {size[0]} {size[1]}\nwait 1\ntree\nshot {self.folder}/{index}.png\n"
        ran = self.drive(script)
        self.assertEqual(ran.returncode, 0, ran.stderr)
        for index, (size, screen) in enumerate(sizes.items()):
            with self.subTest(size):
                self.assertEqual(png_size(self.folder / f"{index}.png"), screen)
        # The header follows the screen: its settings button is within the last one.
        button = re.findall(r"/btnSettings (-?\d+) (-?\d+) (\d+) (\d+)", ran.stdout)[-1]
        x, y, width, height = map(int, button)
        self.assertTrue(0 <= x and x + width <= 800 and 0 <= y and y + height <= 600, button)

    def test_bad_arguments_give_the_usage_and_status_1(self):
        for arguments in (["--size", "12"], ["--size", "800x600x2"], ["--seed", "-"], ["--data"],
                          ["--loud"], ["one", "two"], [str(self.folder / "missing.txt")]):
            with self.subTest(arguments):
                ran = self.drive("", *arguments)
                self.assertEqual(ran.returncode, 1)
                self.assertRegex(ran.stderr, "usage: drive|cannot read")

    def answer_while_running(self, app, command=None):
        if command:
            app.stdin.write(command + "\n")
            app.stdin.flush()
        ready, _, _ = select.select([app.stdout], [], [], 60)
        self.assertTrue(ready, f"no answer to {command}")
        self.assertIsNone(app.poll())
        return app.stdout.readline().strip()

    def test_each_answer_comes_at_once(self):
        script = self.folder / "script.txt"
        script.write_text("scene\nwait 100000\n")
        for source in ("standard input", "a script"):
            with self.subTest(source):
                arguments = [script] if source == "a script" else []
                app = subprocess.Popen([DRIVE, *arguments], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
                try:
                    if arguments:
                        self.assertEqual(self.answer_while_running(app), "InitScene")
                    else:
                        self.assertEqual(self.answer_while_running(app, "scene"), "InitScene")
                        self.assertEqual(self.answer_while_running(app, "pref a"), "unset")
                finally:
                    app.kill()
                    app.communicate()

    def test_the_same_seed_and_script_give_the_same_output(self):
        script = self.folder / "script.txt"
        script.write_text(f"{SETTLED}tap btnSettings\nwait 1\ndrag 300 300 900 400\n"
                          "tree\nsounds\nback\nwait 2\ntree\nsounds\n")
        runs = [self.drive("", "--seed", "11", str(script)) for _ in range(2)]
        self.assertEqual(runs[0].returncode, 0, runs[0].stderr)
        self.assertEqual(runs[0].stdout, runs[1].stdout)
        self.assertIn("btnSettings", runs[0].stdout)

    def test_the_monkey_ends_at_home(self):
        ran = self.drive(f"{SETTLED}{PROFILE}open Parents\nmonkey 40 3\nscene\n")
        self.assertEqual(ran.returncode, 0, ran.stderr)
        self.assertEqual(ran.stdout, "HomeNavigator\n")

    def test_offline_and_settings_reach_the_app(self):
        settings = self.folder / "installation.json"
        settings.write_text('{"videoToken": ')
        ran = self.drive("wait 2\n", "--offline", "--settings", str(settings))
        self.assertEqual(ran.returncode, 0, ran.stderr)
        self.assertIn("installation.json", ran.stderr)
        self.assertIn("Internet reachable: false", ran.stderr)

    def test_the_network_goes_and_comes_back_in_the_middle_of_a_script(self):
        data = self.folder / "data"
        visit = "open Parents\nwait 2\nback\nwait 3\n"
        ran = self.drive(f"{SETTLED}{PROFILE}offline\n{visit}online\n{visit}", "--data", str(data))
        self.assertEqual(ran.returncode, 0, ran.stderr)
        queued = json.loads((data / "Parents_Section.json").read_text())["Sessions"]
        self.assertEqual(len(queued), 1, "only the visit made offline waits in the queue")
        self.assertTrue(queued[0]["offlineSession"])
        # Online from the start, then offline, then online again.
        self.assertIn("Internet reachable: true", ran.stderr)
        queueing = ran.stderr.index("No Internet push to local queue")
        self.assertIn("event sent: Parents_Section", ran.stderr[queueing:])
        self.assertNotIn("event sent: Parents_Section", ran.stderr[:queueing])

    def test_a_game_goes_on_when_its_microphone_or_the_sound_card_goes_and_back_leads_home(self):
        def blown(script, before=""):
            ran = self.drive(f"{SETTLED}{PROFILE}{before}open BallonBlowing\nwait 1\n{script}"
                             "back\nwait 3\nscene\nback\nwait 3\nscene\n")
            self.assertEqual(ran.returncode, 0, ran.stderr)
            answers = ran.stdout.splitlines()
            self.assertEqual(answers[-2:], ["GamesNavigator", "HomeNavigator"])
            return [int(line.split()[-1]) for line in answers if line.startswith("balloon ")], ran

        heights, ran = blown("blow 1 8\ntree\nunplug microphone\nblow 1 8\ntree\n"
                             "unplug sound\nplug microphone\nblow 1 8\ntree\n")
        self.assertLess(heights[1], heights[0], "unplugged, it heard nothing and shrank")
        self.assertGreater(heights[2], heights[1], "plugged in again, it was blown again")
        self.assertIn("The microphone is gone", ran.stderr)
        self.assertIn("the sound card is gone", ran.stderr)

        # Missing from the start: silence from the start.
        start, _ = blown("tree\n")
        missing, ran = blown("blow 1 8\ntree\n", before="unplug microphone\n")
        self.assertEqual(missing, start)
        self.assertIn("No microphone", ran.stderr)

    def test_one_copy_at_a_time_has_a_data_folder_and_a_killed_one_lets_go_of_it(self):
        data, records = self.folder / "data", 200
        data.mkdir()
        (data / "FTO_Traveling_Game.json").write_text(json.dumps(
            {"Sessions": [{"userId": str(n)} for n in range(records)]}, separators=(",", ":")))

        def start(script, number):
            """With its answers and its log in files, which never fill as a pipe does."""
            out, log = (open(self.folder / f"{number}.{kind}", "w+") for kind in ("out", "log"))
            app = subprocess.Popen([DRIVE, "--data", str(data)], stdin=subprocess.PIPE,
                                   stdout=out, stderr=log, text=True)
            app.stdin.write(script)
            app.stdin.flush()
            return app, out, log

        def ended_run(started):
            app, out, log = started
            app.stdin.close()
            status = app.wait(timeout=300)
            out.seek(0)
            log.seek(0)
            run = (status, out.read(), log.read())
            out.close()
            log.close()
            return run

        # Two started at once, as by a double click: both are told to replay the whole queue.
        replaying = "wait 45\nscene\n"
        copies = [start(replaying, 1), start(replaying, 2)]
        ran = [ended_run(copy) for copy in copies]
        refused = [run for run in ran if run[0] != 0 and "already" in run[2]]
        self.assertEqual(len(refused), 1, [run[2][-500:] for run in ran])
        self.assertEqual(refused[0][1], "", "the refused copy ran no command")
        self.assertEqual(len(refused[0][2].strip().splitlines()), 1, refused[0][2])
        events = [json.loads(line) for line in (data / "events.jsonl").read_text().splitlines()]
        sent = [event["params"][0][1] for event in events if event["name"] == "FTO_Traveling_Game"]
        self.assertEqual(sorted(sent, key=int), [str(n) for n in range(records)],
                         "each queued record went out once")

        # A holder killed outright lets the next copy in.
        holder, out, log = start("wait 1\nscene\n", 3)
        for _ in range(3000):
            out.seek(0)
            if out.read():
                break
            time.sleep(0.01)
        self.assertNotEqual(self.drive("wait 1\n", "--data", str(data)).returncode, 0)
        holder.kill()
        holder.wait()
        for stream in (holder.stdin, out, log):
            stream.close()
        self.assertEqual(self.drive("wait 1\n", "--data", str(data)).returncode, 0)

if __name__ == "__main__":
    unittest.main()
