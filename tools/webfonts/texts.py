"""Every character the game can show: the printable ASCII range (numbers, names typed into
scripts), every character of the assets' texts and of the texts written in the sources."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEXT_SUFFIXES = {".json", ".tmj", ".tsj"}


def sources():
    """The files whose characters may reach the screen."""
    for path in sorted((ROOT / "assets").rglob("*")):
        if path.suffix in TEXT_SUFFIXES:
            yield path
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in {".cpp", ".hpp"}:
            yield path


def shown_characters():
    """Maps each character to the first file that needs it."""
    needed = {chr(c): "printable ASCII" for c in range(0x20, 0x7F)}
    for path in sources():
        for ch in path.read_text(encoding="utf-8"):
            if ord(ch) > 0x7F and ch.isprintable() and ch not in needed:
                needed[ch] = str(path.relative_to(ROOT))
    return needed
