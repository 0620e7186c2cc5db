import re
import tempfile
import unittest
from pathlib import Path

from assets.art import Library
from assets.project import AssetError

TOYS = """
<defs><linearGradient id="paint"><stop stop-color="#f00"/></linearGradient><g id="unused"/></defs>
<symbol id="ball" viewBox="-10 -10 20 20" data-slice="4"><circle r="9" fill="url(#paint)"/></symbol>
<symbol id="blue-ball" data-from="ball" data-recolor="#FF0000:#0000FF #0000FF:#00FF00"/>
"""


class ArtTest(unittest.TestCase):
    def document(self, name, **sheets):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for sheet, content in {"toys": TOYS, **sheets}.items():
            (folder / f"{sheet}.svg").write_text(f"<svg>{content}</svg>")
        return Library(folder).picture(name).document()

    def test_a_copy_keeps_the_frame_and_changes_each_colour_once(self):
        document = self.document("toys/blue-ball")
        self.assertTrue(document.startswith('<svg viewBox="-10 -10 20 20" data-slice="4 4 4 4"'))
        self.assertIn('stop-color="#0000FF"', document)
        self.assertNotIn("unused", document)

    def test_pictures_of_other_sheets_are_placed_and_keep_their_own_definitions(self):
        room = """<linearGradient id="paint"/>
            <symbol id="floor" viewBox="0 0 99 99"><rect fill="url(#paint)"/>
              <use href="toys/ball" x="5" y="6" width="60" transform="rotate(9)"/>
              <use href="toys/ball"/><use href="toys/blue-ball"/></symbol>"""
        document = self.document("room/floor", room=room)
        self.assertIn('transform="rotate(9) translate(5 6) scale(3)"', document)
        self.assertEqual(document.count("<linearGradient"), 3)
        mentioned = set(re.findall(r'(?:href="|url\()#([^")]+)', document))
        self.assertCountEqual(re.findall(' id="([^"]+)', document), mentioned)

    def test_errors_name_the_file_the_picture_and_the_remedy(self):
        cases = [
            ('viewBox="0 0 1 1"><use href="toys/bal"/>', "no picture 'toys/bal'.*mean ball"),
            ('viewBox="0 0 1 1"><use href="toy/ball"/>', "no sheet 'toy'.*mean toys"),
            ('viewBox="0 0 1 1"><g fill="url(#paint)"/>', "nothing has the id 'paint'"),
            ('viewBox="0 0 1 1"><use href="#bed"/>', "contains itself"),
            ('viewBox="0 0 1 1" data-slice="1 2">', "needs 1 or 4 numbers"),
            ('data-from="toys/ball" data-recolor="#F00">', "write pairs"),
            (">", "give it a viewBox"),
        ]
        for symbol, message in cases:
            with self.subTest(symbol):
                with self.assertRaisesRegex(AssetError, f"room.svg: picture 'bed': .*{message}"):
                    self.document("room/bed", room=f'<symbol id="bed" {symbol}</symbol>')
