"""The committed faces in assets/fonts: every letter the displays and the tooltip can show,
the letters FreeType's hinting measures a browser face by, glyphs exactly as the source
draws them, and no name left that says PT Sans.

    python3 -m unittest subset_faces_test    (from tools/)
"""
import os
import unittest

from fontTools.ttLib import TTFont

import subset_faces

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FONTS = os.path.join(ROOT, "assets", "fonts")

# What the game writes into its displays and its Start button's tip, whatever the count.
GAME_TEXTS = ["Попадания:  ", "Время :  ", "0123456789", "Старт"]
# The letters FreeType's automatic hinter takes a face's blue zones from, Cyrillic and
# Latin (its afblue.dat); a browser face without one of them is hinted to other heights.
HINTER_LETTERS = ["БВЕПЗОСЭШ", "хпншезосруф", "THEZOCQSLU", "fijkdbh", "xzroesc", "pqgjy"]

# (file, family, source face, browser face)
FACES = [
    ("KavixDisplay-Bold.ttf", "Kavix Display", "PTS75F.ttf", False),
    ("KavixDisplay-Bold.woff2", "Kavix Display", "PTS75F.ttf", True),
    ("KavixDisplayNarrow-Bold.woff2", "Kavix Display Narrow", "PTN77F.ttf", True),
]


def open_face(file):
    return TTFont(os.path.join(FONTS, file))


class CommittedFaces(unittest.TestCase):
    def test_every_letter_of_the_games_texts_is_there(self):
        for file, _, _, browser in FACES:
            with self.subTest(face=file):
                cmap = open_face(file).getBestCmap()
                texts = GAME_TEXTS + (HINTER_LETTERS if browser else [])
                missing = sorted({c for text in texts for c in text if ord(c) not in cmap})
                self.assertEqual(missing, [])

    def test_the_compiled_in_face_holds_nothing_more(self):
        cmap = open_face("KavixDisplay-Bold.ttf").getBestCmap()
        wanted = {ord(c) for text in GAME_TEXTS for c in text}
        self.assertEqual(set(cmap), wanted)

    def test_renamed_with_no_name_left_of_the_source(self):
        for file, family, _, _ in FACES:
            with self.subTest(face=file):
                names = open_face(file)["name"]
                self.assertEqual(names.getDebugName(1), family)
                self.assertEqual(names.getDebugName(2), "Bold")
                self.assertEqual(names.getDebugName(4), family + " Bold")
                for record in names.names:
                    text = record.toUnicode()
                    for original in ("PT Sans", "PTSans", "PT Sans Narrow"):
                        self.assertNotIn(original, text, f"name {record.nameID}")
                # The source's copyright notice and licence stay in the face.
                self.assertIn("ParaType", names.getDebugName(0))
                self.assertIn("ParaType", names.getDebugName(13))

    def test_glyphs_outlines_and_advances_are_the_sources(self):
        for file, _, source_file, _ in FACES:
            with self.subTest(face=file):
                face = open_face(file)
                source = TTFont(os.path.join(subset_faces.PARATYPE, source_file))
                face_cmap, source_cmap = face.getBestCmap(), source.getBestCmap()
                for cp, glyph in face_cmap.items():
                    original = source_cmap[cp]
                    self.assertEqual(face["hmtx"][glyph], source["hmtx"][original], chr(cp))
                    ours, theirs = face["glyf"][glyph], source["glyf"][original]
                    if ours.isComposite() or theirs.isComposite():
                        continue
                    self.assertEqual(ours.getCoordinates(face["glyf"])[0], theirs.getCoordinates(source["glyf"])[0],
                                     chr(cp))
                    self.assertEqual(getattr(ours, "program", None) is not None,
                                     getattr(theirs, "program", None) is not None, chr(cp))

    def test_browser_faces_are_woff2_and_the_compiled_in_one_truetype(self):
        for file, _, _, browser in FACES:
            with self.subTest(face=file):
                with open(os.path.join(FONTS, file), "rb") as f:
                    self.assertEqual(f.read(4), b"wOF2" if browser else b"\0\1\0\0")

    def test_the_licence_travels_with_them(self):
        with open(os.path.join(FONTS, "LICENCE.txt"), encoding="utf-8") as f:
            licence = f.read()
        self.assertIn("ParaType Ltd grants you the right to use, copy, modify the fonts", licence)
        self.assertIn("Copyright 2009 ParaType Ltd.", licence)


if __name__ == "__main__":
    unittest.main()
