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


USER = 'patternUnits="userSpaceOnUse"'
# A pattern that would hold copies of itself.
RUG = """<pattern id="rug" width="2" height="2" patternUnits="userSpaceOnUse">
<rect width="1" height="1" fill="url(#rug)"/></pattern>"""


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
            ('viewBox="0 0 1 1"><rect width="3" height="3" fill="url(#rug)"/>', "contains itself"),
            ('viewBox="0 0 1 1" data-slice="1 2">', "needs 1 or 4 numbers"),
            ('data-from="toys/ball" data-recolor="#F00">', "write pairs"),
            (">", "give it a viewBox"),
        ]
        for symbol, message in cases:
            with self.subTest(symbol):
                with self.assertRaisesRegex(AssetError, f"room.svg: picture 'bed': .*{message}"):
                    self.document("room/bed", room=f'{RUG}<symbol id="bed" {symbol}</symbol>')

    def test_a_pattern_fill_is_drawn_as_copies_of_its_tile(self):
        room = """<pattern id="tiles" x="-5" width="10" height="8" patternUnits="userSpaceOnUse">
              <rect width="10" height="8" fill="#FFF"/><circle cx="5" cy="4" r="2" fill="#0A0"/>
              <path d="M0 0H10" stroke="#999" stroke-width="2"/>
              <circle cy="4" r="1" fill="#00F"/><circle cx="10" cy="4" r="1" fill="#00F"/>
              <rect width="4" height="8" fill="#F0F" opacity=".5"/>
              <rect width="10" height="3" fill="#F0F" opacity=".5"/>
              <path d="M2 8V4" stroke="#111" stroke-linecap="round"/>
            </pattern>
            <symbol id="floor" viewBox="0 0 99 99"><g stroke="#000">
              <rect x="0" y="0" width="20" height="8" fill="url(#tiles)" stroke="#F00"/>
              <path d="M0 20a5 5 0 01 10 0A5 5 0 0 1 0 20z" transform="rotate(9)"
                fill="url(#tiles)"/>
            </g></symbol>"""
        document = self.document("room/floor", room=room)
        self.assertNotIn("<pattern", document)
        # The background is one shape, and the stroke is drawn over the copies.
        shape = '<rect x="0" y="0" width="20" height="8"'
        self.assertIn(f'{shape} fill="#FFF" stroke="none"/>', document)
        self.assertIn(f'{shape} fill="none" stroke="#F00"/>', document)
        self.assertIn('<g transform="rotate(9)">', document)
        # Copies keep the styles of where the pattern stands, not the filled shape's.
        self.assertRegex(document, '<g clip-path="url\\(#room.tiles-[0-9]+\\)" fill="black"[^>]* '
                         'stroke="none"')
        # Three columns meet the rectangle. The line along the tile's top edge is cut to it, and
        # the two halves of a dot on the side edges are one path.
        self.assertIn('fill="#999" stroke="none" d="M-5 0H5V1H-5ZM5 0H15V1H5ZM15 0H25V1H15Z"',
                      document)
        self.assertEqual(document.count('fill="#00F"'), 2)
        dots = re.findall('<path fill="#00F" d="([^"]+)"', document)[0]
        self.assertEqual(dots.count("M"), 3 * 2)
        # A round end within the tile is a disc; the one on its edge is cut off.
        post = re.findall('<path fill="#111" stroke="none" d="([^"]+)"', document)[0]
        self.assertTrue(post.startswith("M-3.5 4H-2.5V8H-3.5ZM-2.5 4A0.5 0.5 0 0 1 -3.5 4A"))
        # Translucent shapes that overlap are drawn one after the other, as in the tile: two in
        # each of the two filled shapes.
        self.assertEqual(document.count('<path fill="#F0F" opacity=".5"'), 2 * 2)
        mentioned = set(re.findall(r'(?:href="|url\()#([^")]+)', document))
        self.assertCountEqual(re.findall(' id="([^"]+)', document), mentioned)

    def test_a_pattern_that_cannot_be_laid_out_stays_a_pattern(self):
        shapes = {
            "turned": ('patternTransform="rotate(45)"', '<circle cx="1" cy="1" r="1"/>', ""),
            "relative": ("", '<circle cx="1" cy="1" r="1"/>', ""),
            "faint": (USER, '<circle cx="1" cy="1" r="1"/>', 'fill-opacity=".5"'),
            "shaded": (USER, '<circle cx="1" cy="1" r="1" fill="url(#paint)"/>', ""),
            "cut dot": (USER, '<circle cy="1" r="1"/>', ""),
            "cut curve": (USER, '<path d="M0 1Q1 0 2 1" stroke="#000" fill="none"/>', ""),
            "cut cap": (USER, '<path d="M1 .2V1" stroke="#000" stroke-linecap="round"/>', ""),
        }
        for name, (pattern, content, shape) in shapes.items():
            with self.subTest(name):
                room = f"""<linearGradient id="paint"/>
                    <pattern id="tiles" width="2" height="2" {pattern}>{content}</pattern>
                    <symbol id="floor" viewBox="0 0 9 9">
                    <rect width="9" height="9" {shape} fill="url(#tiles)"/></symbol>"""
                document = self.document("room/floor", room=room)
                self.assertRegex(document, '<pattern [^>]*id="room.tiles"')
                self.assertNotIn("clip-path", document)
