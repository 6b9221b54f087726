"""Writes the browser build's fonts cut down to the characters it can show:
Latin-1 and Latin Extended-A (names pupils type), common punctuation, and
every character of the editions' content and of the app's own texts. Fails,
naming file and line, where content needs a character a font has no glyph
for, since the browser has no other font to fall back on.

  subset_fonts.py OUTPUT_DIR --fonts FONT... --text DIR_OR_FILE...

Each font is written as OUTPUT_DIR/<its file name>."""

import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What a pupil may type or content may use without the build having seen it.
ALWAYS = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC),
          (0x2122, 0x2122), (0xFFFD, 0xFFFD)]
TEXT_SUFFIXES = (".csv", ".json", ".txt", ".cpp", ".h", ".def")


def shown(char):
    """Whether a character is drawn: controls and invisible marks are not."""
    code = ord(char)
    return not (code < 0x20 or 0x7F <= code < 0xA0 or code in (0xFEFF, 0x200B, 0x200C, 0x200D,
                                                               0x200E, 0x200F, 0x2028, 0x2029))


def text_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, folders, names in os.walk(path):
            folders.sort()
            for name in sorted(names):
                if name.endswith(TEXT_SUFFIXES):
                    yield os.path.join(folder, name)


def needed_characters(paths):
    """Every shown character of the text files, with where it first stands."""
    where = {}
    for path in text_files(paths):
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                for char in line:
                    if shown(char) and char not in where:
                        where[char] = (path, number)
    return where


def main(argv=None):
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--fonts", nargs="+", required=True)
    parser.add_argument("--text", nargs="+", required=True)
    args = parser.parse_args(argv)

    where = needed_characters(args.text)
    always = {chr(c) for low, high in ALWAYS for c in range(low, high + 1)}
    failed = False
    os.makedirs(args.output, exist_ok=True)
    for font_path in args.fonts:
        cmap = TTFont(font_path, lazy=True).getBestCmap()
        missing = sorted(c for c in where if ord(c) not in cmap)
        for char in missing:
            path, number = where[char]
            print("%s:%d: U+%04X %r has no glyph in %s" % (path, number, ord(char), char,
                                                          os.path.basename(font_path)),
                  file=sys.stderr)
        failed = failed or bool(missing)
        keep = sorted(ord(c) for c in (set(where) | always) if ord(c) in cmap)
        options = subset.Options()
        options.notdef_outline = True  # a missing glyph still shows as a box
        options.name_IDs = ["*"]
        options.layout_features = ["*"]
        options.drop_tables += ["FFTM"]  # a time stamp the app never reads
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=keep)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(args.output, os.path.basename(font_path)), options)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
