"""The power goes at any moment: drive is killed with SIGKILL while it makes and dresses profiles,
queues sessions offline and replays them online. Each time, the data folder must hold only whole
files, every profile made so far, and every session queued so far, still queued or sent.

NIMBROOK_DRIVE names the program; NIMBROOK_POWER_CUTS the number of cuts (a short run by default)."""

import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from ended import ended  # noqa: E402

DRIVE = os.environ.get("NIMBROOK_DRIVE", "build/checked/drive")
CUTS = int(os.environ.get("NIMBROOK_POWER_CUTS", "12"))
SEED = int(os.environ.get("NIMBROOK_POWER_SEED", "1"))

# A new profile, dressed, and sessions of the dressing room and the parents' screen.
DRESSING = """wait 9
open GenderSelection
tap {gender}
wait 4
{taps}
back
wait 3
open Parents
wait 2
back
wait 3
open Avatar
wait 2
{taps}
wait 1
"""
# Long enough for the replay to walk every queue.
REPLAYING = "wait 40\n"
# The games that keep a session of their own: each is opened, touched and left, so that its tracker
# queues a record while offline.
GAMES = ("TagineGame", "SandwichGame", "FrozenYogurtGame", "FrozenYogurtMakingGame",
         "SoapNablusMaking", "SupermarketGame", "LibraryGAme", "basketball", "garbageThrow",
         "RockPaper", "TrampolineGarbage", "TrampolineBath", "BallonBlowing", "Snake&LadderGame",
         "RunningEngine", "RunningTanzania", "LiquidMoving", "BabyCare", "PhysicsShapes",
         "washing", "PostCardsDecoration", "ThankYouCardsDecoration", "DrawOnWallDecoration",
         "OutFitJobsSwipe")
# A cover decorated through its first visit's steps, then saved to the album again and again.
SAVING = """wait 9
open GenderSelection
tap btnFemale
wait 4
open BookDecorationGame
wait 14
tap btnColors
wait 1
tap item3
wait 3
tap btnBackgrounds
wait 1
tap item2
wait 3
tap btnStickers
wait 1
tap item3
wait 3
tap btnBrushes
wait 1
{saves}
back
wait 3
"""
# Events that also go out live marked as sent from a queue.
LIVE_AS_QUEUED = ("Main_Screen", "UserDeviceInfo")
# And, besides those, the queues that the start-up's replay leaves alone.
NOT_REPLAYED = LIVE_AS_QUEUED + ("Snake_Ladder",)


def games_script(rng):
    """Saves covers, then visits the games in an order of its own."""
    saves = "\n".join(f"drag 500 300 {rng.randint(300, 700)} {rng.randint(200, 500)}\n"
                      f"tap btnSave\nwait {rng.choice([0.5, 1.5, 3])}" for _ in range(4))
    visits = []
    for scene in rng.sample(GAMES, len(GAMES)):
        taps = "\n".join(f"tap {rng.randint(200, 1080)} {rng.randint(150, 650)}\nwait 0.5"
                         for _ in range(3))
        visits.append(f"open {scene}\nwait 2\n{taps}\nback\nwait 3")
    return SAVING.format(saves=saves) + "\n".join(visits) + "\n"


def whole_png(data):
    """A picture with its signature and its closing chunk."""
    return data.startswith(b"\x89PNG\r\n\x1a\n") and data[-12:-8] == b"\0\0\0\0" and \
        data[-8:-4] == b"IEND"


def dressing_script(rng):
    # On the closet, whoever is dressed.
    taps = "\n".join(f"tap {rng.randint(750, 1000)} {rng.randint(190, 560)}"
                     f"\nwait {rng.choice([0.1, 0.5, 1])}" for _ in range(6))
    return DRESSING.format(gender=rng.choice(["btnMale", "btnFemale"]), taps=taps)


def fingerprint(data):
    """64-bit FNV-1a over little-endian words of 8 bytes, the last padded with zeros, then over
    the length."""
    hashed = 0xcbf29ce484222325
    for word in [int.from_bytes(data[at:at + 8], "little") for at in range(0, len(data), 8)] + \
            [len(data)]:
        hashed = ((hashed ^ word) * 0x100000001b3) % 2**64
    return f"{hashed:016x}"


def settled(queue_file):
    """The text of the queue as the next start reads it, and how many records from its front its
    note counts as sent: none unless the note was written for exactly this text, or for the write
    of its end that was under way, which the next start then does again."""
    queue = queue_file.read_bytes()
    note = queue_file.with_suffix(".sent")
    if not note.exists():
        return queue, 0
    written = json.loads(note.read_text())
    if written["queue"] == fingerprint(queue):
        return queue, written["sent"]
    end = written.get("end")
    if end and len(queue) >= end["from"] and fingerprint(queue[:end["from"]]) == end["front"]:
        return queue[:end["from"]] + end["text"].encode(), written["sent"]
    return queue, 0


class Folder:
    """What the next start would find."""

    def __init__(self, path):
        self.path = path
        self.contents = {}

    def faults(self):
        """Also notes what each file holds, in `contents`."""
        self.contents = {file.name: file.read_bytes() for file in self.path.rglob("*")
                         if file.is_file() and not file.name.endswith(".tmp")}
        found = []
        for file in sorted(self.path.rglob("*")):
            if not file.is_file():
                continue
            name = file.name
            if ".unreadable-" in name:
                found.append(f"{name} was set aside")
            elif name.endswith(".json"):
                try:
                    json.loads(settled(file)[0] if name != "preferences.json" else
                               file.read_text())
                except ValueError as fault:
                    found.append(f"{name} is cut: {fault}")
            elif name.endswith(".sent"):
                try:
                    json.loads(file.read_text())
                except ValueError as fault:
                    found.append(f"{name} is cut: {fault}")
            elif name.endswith(".jsonl"):
                for number, line in enumerate(file.read_text().splitlines(), 1):
                    try:
                        json.loads(line)
                    except ValueError:
                        found.append(f"{name} line {number} is cut")
            elif name.endswith(".png") and not whole_png(file.read_bytes()):
                found.append(f"{name} is a picture cut short")
            elif name.endswith(".tmp"):
                found.append(f"{name} is a draft left behind")
        return found

    def preferences(self):
        file = self.path / "preferences.json"
        return json.loads(file.read_text()) if file.exists() else {}

    def profiles(self):
        prefs = self.preferences()
        return [prefs.get(f"gender_{n}") for n in range(1, prefs.get("profilesCount", 0) + 1)]

    def pictures(self):
        return sorted(file.name for file in self.path.rglob("*.png"))

    def sessions(self, leaving_out=()):
        """Those still queued, and those sent from a queue, of the events not left out."""
        queued = 0
        for file in self.path.glob("*.json"):
            if file.name != "preferences.json" and file.stem not in leaving_out:
                text, sent = settled(file)
                document = json.loads(text)
                records = len(document.get("Sessions", [])) if isinstance(document, dict) else 0
                queued += records - min(records, sent)
        sent = 0
        for file in self.path.glob("events*.jsonl"):
            # A line without its end is still being written by the app.
            whole_lines = file.read_text().split("\n")[:-1]
            sent += sum('["offlineSession","true"]' in line and json.loads(line)["name"] not in
                        leaving_out for line in whole_lines)
        return queued, sent


class PowerCutTest(unittest.TestCase):
    def run_to_the_end(self, script, data, *arguments):
        ran = ended(subprocess.run([DRIVE, "--data", str(data), *arguments], input=script,
                                   text=True, capture_output=True, timeout=300))
        self.assertEqual(ran.returncode, 0, ran.stderr[-3000:])
        return ran

    def cut(self, script, data, seconds, *arguments, until=None):
        """After the seconds, or as soon as `until` holds."""
        app = subprocess.Popen([DRIVE, "--data", str(data), *arguments], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        app.stdin.write(script)
        app.stdin.flush()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not (until and until()):
            time.sleep(0.002)
        app.send_signal(signal.SIGKILL)
        app.wait()
        app.stdin.close()

    def test_a_cut_at_any_moment_loses_nothing_that_was_stored(self):
        rng = random.Random(SEED)
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            stored = Folder(data)
            # How long each kind of run takes here, so that the cuts fall anywhere within one.
            started = time.monotonic()
            self.run_to_the_end(dressing_script(rng), data, "--offline")
            dressing = time.monotonic() - started
            started = time.monotonic()
            self.run_to_the_end(REPLAYING, data)
            replaying = time.monotonic() - started

            profiles, sessions = stored.profiles(), sum(stored.sessions())
            self.assertTrue(profiles)
            # How many cuts fell in the middle of a write, and how many after something was stored.
            mid_write = changed = 0
            replayable = sum(stored.sessions(LIVE_AS_QUEUED))
            for cut in range(CUTS):
                offline = rng.random() < 0.6
                script = dressing_script(rng) if offline else REPLAYING
                seconds = rng.uniform(0, dressing if offline else replaying)
                self.cut(script, data, seconds, *(["--offline"] if offline else []))
                # The drafts of the write that was cut are the next start's to remove.
                before = stored.contents
                all_faults = stored.faults()
                faults = [fault for fault in all_faults if not fault.endswith("left behind")]
                mid_write += len(faults) < len(all_faults)
                changed += stored.contents != before
                now = stored.profiles(), sum(stored.sessions())
                with self.subTest(cut=cut, offline=offline, seconds=round(seconds, 3)):
                    self.assertEqual(faults, [])
                    self.assertEqual(now[0][:len(profiles)], profiles)
                    self.assertGreaterEqual(now[1], sessions)
                    if not offline:
                        # Only the record in flight may still be queued once it was sent.
                        self.assertLessEqual(sum(stored.sessions(LIVE_AS_QUEUED)), replayable + 1)
                profiles, sessions = now
                replayable = sum(stored.sessions(LIVE_AS_QUEUED))

            # And the app still starts on what is there, and sends what is queued.
            ran = self.run_to_the_end(REPLAYING + "pref profilesCount\n", data)
            self.assertEqual(ran.stdout, f"{len(profiles)}\n")
            self.assertNotIn("set aside", ran.stderr)
            self.assertEqual(stored.faults(), [])
            queued, sent = stored.sessions()
            self.assertEqual(queued, 0)
            self.assertGreaterEqual(sent, sessions)
            print(f"{CUTS} cuts: {mid_write} in the middle of a write, {changed} after a change "
                  f"was stored; {len(profiles)} profiles, {sessions} sessions", file=sys.stderr)

    def test_a_cut_while_games_queue_and_covers_are_saved_loses_nothing(self):
        rng = random.Random(SEED + 1)
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            stored = Folder(data)
            started = time.monotonic()
            self.run_to_the_end(games_script(rng), data, "--offline")
            playing = time.monotonic() - started
            self.assertEqual(stored.faults(), [])
            pictures, sessions = stored.pictures(), sum(stored.sessions())
            queues = {file.stem for file in data.glob("*.json")} - {"preferences"}
            self.assertGreaterEqual(len(pictures), 4)
            self.assertGreaterEqual(len(queues), len(GAMES), sorted(queues))
            for cut in range(max(2, CUTS // 2)):
                seconds = rng.uniform(0, playing)
                self.cut(games_script(rng), data, seconds, "--offline")
                faults = [fault for fault in stored.faults() if not fault.endswith("left behind")]
                now = stored.pictures(), sum(stored.sessions())
                with self.subTest(cut=cut, seconds=round(seconds, 3)):
                    self.assertEqual(faults, [])
                    self.assertTrue(set(pictures) <= set(now[0]), "a saved picture went")
                    self.assertGreaterEqual(now[1], sessions)
                pictures, sessions = now

            # The next start sends every record once, and keeps every picture.
            replayed = sum(stored.sessions(NOT_REPLAYED))
            self.run_to_the_end(REPLAYING, data)
            self.assertEqual(stored.faults(), [])
            self.assertEqual(stored.sessions(NOT_REPLAYED), (0, replayed))
            self.assertEqual(stored.pictures(), pictures)

    def test_a_cut_during_the_replay_sends_again_at_most_the_record_in_flight(self):
        records = 150
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            data.mkdir()
            (data / "FTO_Traveling_Game.json").write_text(
                json.dumps({"Sessions": [{"userId": str(n)} for n in range(records)]},
                           separators=(",", ":")))
            stored = Folder(data)
            total = records
            # Each time once that many have gone out, in all.
            for cut, sent_by_then in enumerate([30, 70, 110]):
                self.cut(REPLAYING, data, 60,
                         until=lambda: stored.sessions(LIVE_AS_QUEUED)[1] >= sent_by_then)
                faults = [fault for fault in stored.faults() if not fault.endswith("left behind")]
                queued, sent = stored.sessions(LIVE_AS_QUEUED)
                with self.subTest(cut=cut, queued=queued, sent=sent):
                    self.assertEqual(faults, [])
                    self.assertGreater(queued, 0, "the cut came after the replay")
                    # The queue stays as it was while its note counts what went.
                    self.assertTrue((data / "FTO_Traveling_Game.sent").exists())
                    self.assertLessEqual(queued + sent, total + 1)
                total = queued + sent
            self.run_to_the_end(REPLAYING, data)
            self.assertEqual(stored.sessions(LIVE_AS_QUEUED)[0], 0)
            self.assertLessEqual(sum(stored.sessions(LIVE_AS_QUEUED)), records + 3)

if __name__ == "__main__":
    unittest.main()
