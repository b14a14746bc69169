#!/usr/bin/python3
"""Writes the web build's two faces, Traditional Chinese and Japanese, as subsets of Debian's
Noto Sans CJK holding every character the game shows (see texts.py). Run after a text gains a
character no face holds yet (the test web_font_glyphs says so), and commit what it writes:

    tools/webfonts/subset.py [SOURCE.ttc]
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

import texts

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FACES = {"Noto Sans CJK TC": "dawnrpg-tc.otf", "Noto Sans CJK JP": "dawnrpg-jp.otf"}


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    characters = "".join(sorted(texts.shown_characters()))
    out_dir = texts.ROOT / "web" / "fonts"
    collection = TTCollection(source)
    for font in collection.fonts:
        family = font["name"].getDebugName(1)
        if family not in FACES:
            continue
        options = subset.Options()
        # The horizontal features shaping applies by default. Each face already maps to its
        # region's forms: locale variants and vertical forms would double the glyphs.
        options.layout_features = ["ccmp", "mark", "mkmk", "kern", "liga", "calt", "clig", "rlig"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.hinting = False  # the game draws with FreeType's own autohinting off
        options.desubroutinize = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=characters)
        subsetter.subset(font)
        target = out_dir / FACES[family]
        font.save(str(target))
        print(f"{target.relative_to(texts.ROOT)}: {family}, {len(characters)} characters")


if __name__ == "__main__":
    main()
