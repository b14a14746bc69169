#!/usr/bin/env python3
"""Fails naming every identifier with Chinese or Japanese characters that a header under src/
declares and docs/NAMES.md does not list (as `name`), so each such name has its English.

usage: check_names.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

CJK = re.compile(r"[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff]")
IDENT = re.compile(r"[A-Za-z_\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff][A-Za-z0-9_\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff]*")
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def cjk_identifiers(header):
    """Identifiers in code, not in comments or string literals (texts the game shows)."""
    for line in header.read_text(encoding="utf-8").splitlines():
        code = STRING.sub('""', line).split("//")[0]
        for m in IDENT.finditer(code):
            if CJK.search(m.group(0)):
                yield m.group(0)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    listed = set(re.findall(r"`([^`]+)`", (root / "docs/NAMES.md").read_text(encoding="utf-8")))
    found = {}  # name -> the first header declaring it
    for header in sorted((root / "src").rglob("*.hpp")):
        for name in cjk_identifiers(header):
            found.setdefault(name, header.relative_to(root))
    missing = [(name, header) for name, header in found.items() if name not in listed]
    for name, header in missing:
        print(f"{header}: {name} is not in docs/NAMES.md: add it with its English meaning", file=sys.stderr)
    if missing:
        sys.exit(1)
    print(f"check_names: all {len(found)} Chinese identifiers of src/ headers are in docs/NAMES.md")


if __name__ == "__main__":
    main()
