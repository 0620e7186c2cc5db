"""No rule of a game is decided by the name of the scene it runs in.

A variant of a game is told by its scene's description and set-up values. Only an analytics
tracker may keep a table of names by scene, since its reports are named that way.
"""
import os
import re
import unittest
from pathlib import Path

SOURCES = Path(os.environ.get("NIMBROOK_SOURCES", Path(__file__).resolve().parents[2] / "src"))


def scene_names():
    text = (SOURCES / "core" / "Scenes.h").read_text()
    return sorted({name for name in re.findall(r'=\s*"([^"]+)"', text) if name})


def comparisons(text):
    names = "|".join(re.escape(name) for name in scene_names())
    patterns = [
        r"activeScene\(\)\s*[!=]=",
        r"[!=]=\s*(?:\w+::)*activeScene\(\)",
        r"[!=]=\s*Scenes::\w+",
        r"Scenes::\w+\s*[!=]=",
        rf'[!=]=\s*"(?:{names})"',
        rf'"(?:{names})"\s*[!=]=',
    ]
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        if any(re.search(pattern, code) for pattern in patterns):
            found.append((number, line.strip()))
    return found


class SceneRulesTest(unittest.TestCase):
    def test_the_finder_sees_each_kind_of_comparison(self):
        for line in [
            "if (SceneManager::activeScene() == Scenes::SORTING_GAME_COLORS) {",
            "return scene != SceneManager::activeScene();",
            "if (name == Scenes::STD_ICE_CREAM_GAME) return;",
            'bool garbage = scene == "ThankYouCardsDecoration";',
        ]:
            self.assertTrue(comparisons(line), line)
        for line in [
            "hub().changeScene(Scenes::HOME_SCREEN);",
            'prefs().getInt(fmt::format("{}{}", SceneManager::activeScene(), profile), 1);',
            "// once compared activeScene() == Scenes::SORTING_GAME_COLORS",
        ]:
            self.assertFalse(comparisons(line), line)

    def test_no_game_compares_the_scene_it_runs_in(self):
        games = sorted(
            path
            for path in (SOURCES / "games").rglob("*")
            if path.suffix in {".h", ".cpp"} and "AnalyticsTracker" not in path.name
        )
        self.assertTrue(games)
        found = [
            f"{path.relative_to(SOURCES)}:{number}: {line}"
            for path in games
            for number, line in comparisons(path.read_text())
        ]
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
