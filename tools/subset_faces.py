#!/usr/bin/python3
"""Cuts the displays' faces out of Debian's PT Sans (fonts-paratype) and renames them.

    subset_faces.py OUT_FOLDER

writes into OUT_FOLDER/assets/fonts:
  KavixDisplay-Bold.ttf           the face compiled into the game, the last resort when
                                  no face of the desktop has every glyph of a display's
                                  text: the displays' and the tooltip's letters only
  KavixDisplay-Bold.woff2         the browser's faces: the same letters and the
  KavixDisplayNarrow-Bold.woff2   reference letters FreeType's hinting measures a face by
                                  (so the page draws every text as the whole face would)
  LICENCE.txt                     the faces' licence, which travels with them

The licence lets a modified face be shipped only under a new name, so every name that
says PT Sans is replaced. The same input always gives the same bytes: no time stamps are
touched and the tables are written in a fixed order.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PARATYPE = "/usr/share/fonts/truetype/paratype"
PARATYPE_COPYRIGHT = "/usr/share/doc/fonts-paratype/copyright"
HERE = "assets/fonts"

# Every text the displays and the tooltip can show is made of these: the hits and the
# time displays with their counts, and the Start button's tip.
DISPLAY_TEXTS = ["Попадания:", "Время :", "0123456789", "Старт"]
# The letters FreeType's automatic hinting sizes a face's heights by (its blue zones),
# Cyrillic and Latin: without them the same glyph comes out a pixel taller or shorter.
REFERENCE_LETTERS = ["БВЕПЗОСЭШхпншезосруф", "THEZOCQSLUfijkdbhxzroescpqgjy"]

# (source file, family, PostScript name, out file, texts, flavour)
FACES = [
    ("PTS75F.ttf", "Kavix Display", "KavixDisplay-Bold", "KavixDisplay-Bold.ttf", DISPLAY_TEXTS, None),
    ("PTS75F.ttf", "Kavix Display", "KavixDisplay-Bold", "KavixDisplay-Bold.woff2",
     DISPLAY_TEXTS + REFERENCE_LETTERS, "woff2"),
    ("PTN77F.ttf", "Kavix Display Narrow", "KavixDisplayNarrow-Bold", "KavixDisplayNarrow-Bold.woff2",
     DISPLAY_TEXTS + REFERENCE_LETTERS, "woff2"),
]

# Names kept as the source has them: copyright, version, maker, designers, their
# addresses, the licence and its address. The rest named the original face (or said
# what it holds, which a subset no longer does) and is left out.
KEPT_NAMES = [0, 5, 8, 9, 11, 12, 13, 14]
STYLE = "Bold"


def code_points(texts):
    return sorted({ord(c) for text in texts for c in text} | {ord(" ")})


def rename(font, family, postscript):
    names = font["name"]
    old = [n for n in names.names if n.nameID in KEPT_NAMES]
    names.names = old
    for platform, encoding, language in sorted({(n.platformID, n.platEncID, n.langID) for n in old}):
        for name_id, text in ((1, family), (2, STYLE), (3, postscript + ": Kavix"), (4, family + " " + STYLE),
                              (6, postscript)):
            names.setName(text, name_id, platform, encoding, language)
    names.names.sort(key=lambda n: (n.platformID, n.platEncID, n.langID, n.nameID))


def cut(source, family, postscript, out, texts, flavour):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.flavor = flavour
    options.recalc_timestamp = False
    font = TTFont(os.path.join(PARATYPE, source), recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=code_points(texts))
    subsetter.subset(font)
    rename(font, family, postscript)
    subset.save_font(font, out, options)


def licence_text():
    """The upstream copyright notice and licence as Debian's package states them."""
    with open(PARATYPE_COPYRIGHT, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    ours = next(p for p in paragraphs if p.startswith("Files: *"))
    lines = ours.splitlines()
    notice = next(l for l in lines if l.startswith("Copyright:")).split(":", 1)[1].strip()
    start = next(i for i, l in enumerate(lines) if l.startswith("License:"))
    body = [l[1:] if l.startswith(" ") else l for l in lines[start + 1:]]
    body = ["" if l == "." else l for l in body]
    return ("The faces in this folder (Kavix Display Bold and Kavix Display Narrow Bold) are\n"
            "subsets of ParaType's free faces PT Sans Bold and PT Sans Narrow Bold, renamed as\n"
            "their licence asks of a modified font. Their copyright and licence:\n\n"
            "Copyright " + notice.replace("2009, ", "2009 ") + "\n\n" + "\n".join(body).rstrip() + "\n")


def main(argv):
    if len(argv) != 2:
        print("usage: subset_faces.py OUT_FOLDER", file=sys.stderr)
        return 2
    folder = os.path.join(argv[1], HERE)
    os.makedirs(folder, exist_ok=True)
    for source, family, postscript, out, texts, flavour in FACES:
        cut(source, family, postscript, os.path.join(folder, out), texts, flavour)
    with open(os.path.join(folder, "LICENCE.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(licence_text())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
