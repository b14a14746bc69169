#!/usr/bin/python3
"""Fails when a character the game shows has no glyph in one of the web build's faces: a text
gained a character after the subsets were made (run tools/webfonts/subset.py and commit)."""
import sys

from fontTools.ttLib import TTFont

import texts

FACES = ["dawnrpg-tc.otf", "dawnrpg-jp.otf"]


def main():
    needed = texts.shown_characters()
    failed = False
    for name in FACES:
        path = texts.ROOT / "web" / "fonts" / name
        cmap = TTFont(str(path)).getBestCmap()
        missing = [ch for ch in sorted(needed) if ord(ch) not in cmap]
        for ch in missing[:20]:
            print(f"web/fonts/{name}: no glyph for {ch!r} (U+{ord(ch):04X}), shown by {needed[ch]}")
        if missing:
            failed = True
            print(f"web/fonts/{name}: {len(missing)} characters missing; run tools/webfonts/subset.py")
        else:
            print(f"web/fonts/{name}: all {len(needed)} characters the game shows")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
