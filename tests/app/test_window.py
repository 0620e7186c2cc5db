"""The released app as a user gets it: installed into a prefix and run in a real window under a
virtual X server with a window manager. Clicks and keys come by the X server, as from a mouse.

Builds the release preset first; NIMBROOK_SHOTS=DIR keeps the pictures taken."""

import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RELEASE = ROOT / "build" / "release"
WINDOW = (1280, 720)
SCREEN = (1600, 1000)
# Game seconds after which the first screen stands still but for its idle motion: the home
# screen's globe has come in, and the child has not yet been idle for long.
SETTLED = 13


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def difference(first, second):
    """From 0 for the same picture to 1 for black against white."""
    measured = subprocess.run(["compare", "-metric", "RMSE", first, second, "null:"],
                              capture_output=True, text=True).stderr
    return float(re.search(r"\(([0-9.e-]+)\)", measured).group(1))


def magick(*arguments):
    return run("convert", *map(str, arguments)).strip()


def changed(first, second, file):
    """The pixels where two pictures differ at all, as white on black."""
    magick(first, second, "-compose", "difference", "-composite", "-separate",
           "-evaluate-sequence", "max", "-threshold", "0", file)
    return file


def still_differences(window, headless, moving, file):
    """How many pixels of the window's picture differ from the headless one, away from `moving`
    (white where something moved or may differ); `file` shows them."""
    magick(window, headless, "-compose", "difference", "-composite", "-separate",
           "-evaluate-sequence", "max", "-threshold", "8%", "(", *moving,
           "-evaluate-sequence", "max", "-morphology", "Dilate", "Disk:4", "-negate", ")",
           "-compose", "multiply", "-composite", file)
    return round(float(magick(file, "-format", "%[fx:mean*w*h]", "info:")))


def close_window(display, window):
    """Asks the window to close, as the window manager's close button does."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("padding", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.encode())
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


class Installed:
    """The app installed as the README says, into the prefix ~/.local of a home of its own, where
    the data folder is ~/.local/share/nimbrook."""

    def __init__(self, folder):
        self.home = folder / "home"
        self.home.mkdir()
        self.prefix = self.home / ".local"
        self.data = self.prefix / "share/nimbrook"
        self.installed = run("cmake", "--install", str(RELEASE), "--prefix", str(self.prefix))
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_RUNTIME_DIR": str(folder),
        }

    def start(self, **environment):
        log = tempfile.TemporaryFile("w+")
        app = subprocess.Popen([self.prefix / "bin" / "nimbrook"], stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT, cwd=self.home,
                               env=self.environment | environment)
        app.log = log
        return app

    def ends(self, app, seconds=20):
        """The exit status and the log."""
        try:
            status = app.wait(seconds)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
            status = "still running"
        with app.log:
            app.log.seek(0)
            return status, app.log.read()


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (RELEASE / "build.ninja").exists():
            run("cmake", "--preset", "release", cwd=ROOT)
        run("cmake", "--build", str(RELEASE))
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.app = Installed(cls.folder)
        cls.shots = Path(os.environ.get("NIMBROOK_SHOTS") or cls.folder)
        cls.shots.mkdir(parents=True, exist_ok=True)

        read, write = os.pipe()
        cls.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0",
             "{}x{}x24".format(*SCREEN)], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            cls.display = ":" + answer.readline().strip()
        cls.app.environment["DISPLAY"] = cls.display
        manners = cls.folder / "manners.jwmrc"
        manners.write_text("<JWM></JWM>\n")
        cls.manager = subprocess.Popen(["jwm", "-f", manners], env=cls.app.environment,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        for process in (cls.manager, cls.server):
            process.terminate()
            process.wait()

    def x(self, *command):
        return run("xdotool", *command, env=self.app.environment).strip()

    def window_of(self, app):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and app.poll() is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Nimbrook$"],
                                   capture_output=True, text=True, env=self.app.environment)
            if found.stdout.strip():
                return found.stdout.split()[0]
            time.sleep(0.1)
        self.fail("no window: " + str(self.app.ends(app, 0)))

    def size_of(self, window):
        geometry = self.x("getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry.splitlines())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def shot(self, window, name):
        file = self.shots / f"window-{name}.png"
        run("import", "-window", window, str(file), env=self.app.environment)
        return file

    def drive(self, size, script, data=None, seed=1, **environment):
        """What the app shows in the same steps, headless."""
        command = [str(RELEASE / "drive"), "--size", "{}x{}".format(*size), "--seed", str(seed)]
        if data:
            # Each run starts from the data as it was, as the window does.
            folder = Path(tempfile.mkdtemp(dir=self.folder))
            if data.exists():
                shutil.copytree(data, folder, dirs_exist_ok=True)
            command += ["--data", str(folder)]
        answer = run(*command, input=script, env=os.environ | environment)
        if data and not data.exists():
            shutil.copytree(folder, data)
        return answer

    def test_installs_with_its_entry_and_icon(self):
        entry = (self.app.prefix / "share/applications/nimbrook.desktop").read_text()
        for line in ("Name=Nimbrook", "Exec=nimbrook", "Icon=nimbrook", "Type=Application"):
            self.assertIn(line + "\n", entry)
        icon = self.app.prefix / "share/icons/hicolor/scalable/apps/nimbrook.svg"
        self.assertIn("<svg", icon.read_text())

    def test_installs_nothing_into_the_data_folder_and_runs_from_its_own(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = Installed(Path(folder))
            written = re.findall(r"(?m)^-- (?:Installing|Up-to-date): (.+)$", fresh.installed)
            self.assertGreater(len(written), 100, fresh.installed)
            own = fresh.prefix / "share/games/nimbrook"
            for file in written:
                self.assertFalse(Path(file).is_relative_to(fresh.data), file)
            self.assertFalse(fresh.data.exists())
            for file in ("fonts/Baloo.ttf", "films/sample-song.mp4", "films/sample-episode.mp4"):
                self.assertTrue((own / file).is_file(), file)

        # What an older installation left in the data folder, beside the family's own film, is
        # not taken for the app's: it draws its art from its own folder.
        leftovers = self.app.data
        shutil.rmtree(leftovers, ignore_errors=True)
        for name in ("art", "audio", "fonts", "films"):
            (leftovers / name).mkdir(parents=True)
        (leftovers / "films/sample-episode.mp4").write_text("not a film")
        app = self.app.start(NIMBROOK_DEBUG_LOG="1")
        window = self.window_of(app)
        deadline = time.monotonic() + 20
        while int(magick(self.shot(window, "own-files"), "-format", "%k", "info:")) < 500:
            self.assertLess(time.monotonic(), deadline, "the splash shows drawn art")
            time.sleep(0.2)
        app.send_signal(signal.SIGTERM)
        status, log = self.app.ends(app)
        self.assertEqual(status, 0, log)
        self.assertNotIn(str(leftovers / "art"), log)
        self.assertEqual((leftovers / "films/sample-episode.mp4").read_text(), "not a film")

    def test_without_a_display_or_graphics_it_says_so_and_fails(self):
        cases = {
            "display": {"DISPLAY": ""},
            "OpenGL ES": {"LIBGL_DRIVERS_PATH": "/nowhere", "EGL_DRIVERS_PATH": "/nowhere"},
        }
        for lacking, environment in cases.items():
            with self.subTest(lacking):
                status, log = self.app.ends(self.app.start(**environment))
                self.assertNotIn(status, (0, "still running"), log)
                self.assertRegex(log, f"Nimbrook cannot run: .*{lacking}")

    def shows(self, window, name, like, nearer_than, seconds=40, failing=True):
        """Whether the window's picture comes that near to `like`, as frames may come late."""
        deadline = time.monotonic() + seconds
        while (off := difference(self.shot(window, name), like)) >= nearer_than:
            if time.monotonic() > deadline:
                if failing:
                    self.fail(f"{name} stays {off:.3f} away from what it shows headless")
                return False
            time.sleep(0.2)
        return True

    def test_draws_answers_a_click_and_follows_the_window(self):
        home, settings = self.folder / "home.png", self.folder / "settings.png"
        tree = self.drive(WINDOW, f"wait {SETTLED}\nshot {home}\ntree\ntap btnSettings\nwait 2\n"
                                  f"shot {settings}\n")
        button = re.search(r"/btnSettings (\d+) (\d+) (\d+) (\d+) touchable", tree)
        self.assertTrue(button, tree)
        x, y, width, height = map(int, button.groups())
        apart = difference(home, settings)

        app = self.app.start()
        window = self.window_of(app)
        self.assertEqual(self.size_of(window), WINDOW)
        deadline = time.monotonic() + 20
        while int(run("convert", str(self.shot(window, "splash")), "-format", "%k", "info:")) < 500:
            self.assertLess(time.monotonic(), deadline, "the splash shows drawn art")
            time.sleep(0.2)

        self.shows(window, "home", home, apart / 4)
        # Taps wait until the screen has come in, which looks the same from outside.
        self.x("mousemove", "--window", window, str(x + width // 2), str(y + height // 2))
        for _ in range(10):
            self.x("click", "1")
            if self.shows(window, "settings", settings, apart / 4, seconds=2, failing=False):
                break
        else:
            self.fail("the click on the settings button did not open them")

        # The screen that was open across F11 shows as one opened full screen does.
        full = self.folder / "full.png"
        self.drive(SCREEN, f"wait {SETTLED}\ntap btnSettings\nwait 2\nshot {full}\n")
        self.x("windowfocus", "--sync", window)
        self.x("key", "F11")
        time.sleep(1)
        self.assertEqual(self.size_of(window), SCREEN)
        self.shows(window, "full-screen", full, 0.05, seconds=10)
        self.x("key", "F11")
        time.sleep(1)
        self.assertEqual(self.size_of(window), WINDOW)

        narrow, narrowed = (1024, 768), self.folder / "narrow.png"
        self.drive(narrow, f"wait {SETTLED}\ntap btnSettings\nwait 2\nshot {narrowed}\n")
        self.x("windowsize", "--sync", window, *map(str, narrow))
        self.shows(window, "narrow", narrowed, 0.05, seconds=10)

        close_window(self.display, int(window))
        status, log = self.app.ends(app)
        self.assertEqual(status, 0, log)
        self.assertNotIn("Quitting", log, "the debug log is off unless it is asked for")
        self.assertTrue((self.app.data / "preferences.json").exists())

    def test_a_still_screen_fills_the_window_after_each_change_of_size(self):
        # The developers' scene picker stands still: what a lost frame leaves black stays so.
        app = self.app.start(NIMBROOK_DEVELOPER="1")
        window = self.window_of(app)
        time.sleep(8)
        self.x("windowfocus", "--sync", window)
        for size, name in ((SCREEN, "full"), (WINDOW, "window"), (SCREEN, "full-again")):
            self.x("key", "F11")
            time.sleep(1.5)
            self.assertEqual(self.size_of(window), size)
            black = magick(self.shot(window, f"picker-{name}"), "-fill", "white", "+opaque",
                           "black", "-format", "%[fx:1-mean]", "info:")
            self.assertLess(float(black), 0.01, f"{name}: black where nothing was drawn")
        app.kill()
        self.app.ends(app, 5)

    def test_a_user_reads_only_warnings_and_the_switch_gives_the_debug_log(self):
        profile = self.folder / "log-profile"
        tree = self.drive(WINDOW, "open GenderSelection\ntap btnFemale\nwait 3\n"
                                  f"open HomeNavigator\nwait {SETTLED}\ntree\n"
                                  "tap btnSettings\nwait 2\ntree\n", data=profile)
        places = []
        for name in ("btnSettings", "btnRate", "btnCloseSettings"):
            found = re.search(rf"/{name} (\d+) (\d+) (\d+) (\d+) touchable", tree)
            self.assertTrue(found, name)
            x, y, width, height = map(int, found.groups())
            places.append((x + width // 2, y + height // 2))

        logs = {}
        for switch in ("", "1"):
            shutil.rmtree(self.app.data, ignore_errors=True)
            shutil.copytree(profile, self.app.data)
            app = self.app.start(NIMBROOK_DEBUG_LOG=switch)
            window = self.window_of(app)
            time.sleep(SETTLED)
            # Home, the settings, rating the app, home again; then the window is closed.
            for x, y in places:
                self.x("mousemove", "--window", window, str(x), str(y), "click", "1")
                time.sleep(3)
            close_window(self.display, int(window))
            status, logs[switch] = self.app.ends(app)
            self.assertEqual(status, 0, logs[switch])

        # What a user reads: at most a warning, such as that there is no sound card here.
        for line in logs[""].splitlines():
            self.assertTrue(line.startswith("warning: "), logs[""])
        for log in logs.values():
            self.assertNotIn("xdg-open", log)
        debug = logs["1"]
        for line in ("Internet reachable: ", "rateApp!! ", "market://details?id=", "Quitting"):
            self.assertIn(line, debug)

    def test_draws_the_pixels_that_drive_draws_once_pictures_rest(self):
        """A seam between the pieces of a picture, or a picture off by a pixel, shows in the window
        as it does headless: what is still draws the same in both."""
        profile = self.folder / "profile"
        self.drive(WINDOW, "open GenderSelection\ntap btnFemale\nwait 3\n", data=profile)
        # The card's lesson has been seen, so that its table stands still.
        preferences = profile / "preferences.json"
        seen = json.loads(preferences.read_text())
        seen["tutorial_ThankYouCardsDecoration_player_1"] = 1
        preferences.write_text(json.dumps(seen))
        developer = {"NIMBROOK_DEVELOPER": "1"}
        # The presses that lead there, and what is drawn by chance there.
        cases = {
            "keypad": ({}, ["btnSettings", "btnReset"], ["txtNumbers"]),
            "home": ({}, [], []),
            "game": (developer, ["scenePicker/list/MatchingJobs"], []),
            "card": (developer, ["scenePicker/list/ThankYouCardsDecoration"], []),
        }
        rest = 8
        for name, (environment, taps, chance) in cases.items():
            with self.subTest(name):
                # Where each press lands, and the pictures headless, at two moments and with two
                # draws of chance (a gate's words, a customer's face), which mark what may move.
                headless, places = [], []
                # Over three seconds, long enough to see a hand press and rest.
                for seed, moments in ((1, [0.5 * step for step in range(7)]), (2, [0]), (3, [0])):
                    script = f"wait {SETTLED}\n"
                    for tap in taps:
                        script += f"tree\ntap {tap}\nwait {rest}\n"
                    for index, moment in enumerate(moments):
                        shot = self.shots / f"drive-{name}-{seed}-{moment}.png"
                        script += f"wait {moment - (moments[index - 1] if index else 0)}\n"
                        script += f"shot {shot}\n"
                        headless.append(shot)
                    tree = self.drive(WINDOW, script + "tree\n", data=profile, seed=seed,
                                      **environment)
                    if not places:
                        drawn_by_chance = self.folder / f"{name}-chance.png"
                        boxes = ["-size", "{}x{}".format(*WINDOW), "xc:black", "-fill", "white"]
                        for thing in chance:
                            found = re.search(rf"(?m)/{thing} (\d+) (\d+) (\d+) (\d+)$", tree)
                            self.assertTrue(found, thing)
                            x, y, width, height = map(int, found.groups())
                            # Glyphs may stand out of their text's box a little.
                            x, y, width, height = x - 12, y - 12, width + 24, height + 24
                            boxes += ["-draw", f"rectangle {x},{y} {x + width},{y + height}"]
                        magick(*boxes, drawn_by_chance)
                        for tap in taps:
                            found = re.search(rf"(?m)^\S*{re.escape(tap)} (\d+) (\d+) (\d+) (\d+) "
                                              "touchable", tree)
                            self.assertTrue(found, tap)
                            x, y, width, height = map(int, found.groups())
                            places.append((x + width // 2, y + height // 2))

                shutil.rmtree(self.app.data, ignore_errors=True)
                shutil.copytree(profile, self.app.data)
                app = self.app.start(**environment)
                window = self.window_of(app)
                time.sleep(SETTLED)
                for x, y in places:
                    self.x("mousemove", "--window", window, str(x), str(y), "click", "1")
                    time.sleep(rest)
                self.x("mousemove", "--window", window, "0", "0")
                shown = [self.shot(window, f"{name}-still"), self.shot(window, f"{name}-later")]
                app.kill()
                self.app.ends(app, 5)

                moving = [changed(headless[0], other, self.folder / f"{name}-moved{index}.png")
                          for index, other in enumerate(headless[1:])]
                moving.append(changed(shown[0], shown[1], self.folder / f"{name}-moved-window.png"))
                moving.append(drawn_by_chance)
                off = still_differences(shown[0], headless[0], moving,
                                        self.shots / f"window-{name}-differences.png")
                self.assertLess(off, 40, f"{name}: pixels that differ from drive's, where nothing "
                                         "moves (white in window-{name}-differences.png)")

    def test_a_signal_quits_as_closing_does(self):
        for ending in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(ending.name):
                app = self.app.start(NIMBROOK_DEBUG_LOG="1")
                self.window_of(app)
                time.sleep(1)
                app.send_signal(ending)
                status, log = self.app.ends(app)
                self.assertEqual(status, 0, log)
                self.assertIn("Quitting", log)

    def test_a_second_start_while_it_is_open_says_so_and_ends(self):
        app = self.app.start()
        self.window_of(app)
        status, log = self.app.ends(self.app.start())
        self.assertEqual(status, 1, log)
        self.assertEqual(log.strip().splitlines(), [log.strip()], "one line")
        self.assertIn("Nimbrook is already open", log)
        app.send_signal(signal.SIGTERM)
        status, log = self.app.ends(app)
        self.assertEqual(status, 0, log)
        # Once the first has ended, the folder is free again.
        again = self.app.start()
        self.window_of(again)
        again.send_signal(signal.SIGTERM)
        self.assertEqual(self.app.ends(again)[0], 0)


if __name__ == "__main__":
    unittest.main()
