#!/usr/bin/env python3
"""Seed corpora for the fuzz targets, made from the game's own files:
fuzz_seeds.py ASSETS_DIR CORPUS_DIR writes CORPUS_DIR/READER/NAME for every reader."""
import json
import pathlib
import sys


def put(folder: pathlib.Path, name: str, data: bytes) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def provider_string(text: bytes) -> bytes:
    # FuzzedDataProvider's ConsumeRandomLengthString: a backslash doubles, "\" + other ends it.
    return text.replace(b"\\", b"\\\\") + b"\\n"


def main() -> None:
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    put(out / "catalogue", "skills.json", (assets / "skills.json").read_bytes())
    put(out / "classes", "classes.json", (assets / "classes.json").read_bytes())
    # The price list of another kind: a number, a string, an object.
    classes = json.loads((assets / "classes.json").read_text())
    for name, cost in {"number": 1, "string": "3000", "object": {"akuma": 5}}.items():
        put(out / "classes", f"cost-{name}", json.dumps({**classes, "cost": cost}).encode())
    put(out / "settings", "settings.json", (assets / "settings.json").read_bytes())
    labels = []
    for f in sorted((assets / "texts").glob("*.json")):
        put(out / "texts", f.name, f.read_bytes())
        labels += [v for v in json.loads(f.read_text()).values() if isinstance(v, str)]
    for i, text in enumerate(labels[:200]):
        put(out / "rich_text", f"label{i}", text.encode())
    put(out / "rich_text", "tags", b"<color=#ff0000>red</color> <color=yellow>y\n</color><b>x</b>")
    for f in sorted((assets / "sprites").glob("*.json")):
        put(out / "sprite_sheet", f.name, f.read_bytes())
    for tmj in sorted((assets / "maps").glob("*.tmj")):
        tileset = next(iter(sorted((assets / "maps").glob("*.tsj"))), None)
        data = provider_string(tileset.read_bytes() if tileset else b"") + tmj.read_bytes()
        put(out / "map", tmj.stem, data)
    saves = {
        "fresh": {"giftpoint": 1000, "language": 0, "bgm": 2, "sfx": 2},
        "played": {"giftpoint": 12345, "skill_1": 2, "ac_skill_3": 1, "equit_skill0": 1,
                   "equit_skill1": 9003, "akuma": 1, "language": 2, "bgm": 7, "sfx": 4,
                   "languagechosen": 1},
        "odd": {"giftpoint": "9,000", "akuma": True, "skill_2": [3], "bgm": 99, "language": 7},
    }
    for name, save in saves.items():
        put(out / "save_file", name, json.dumps(save).encode())
    put(out / "script", "play",
        b"# a short round\n0.5 click menu_start\n1 call scenemanager startgame\n"
        b"1.5 joystick 1 0.5\n2 tap 960 540\n2.5 drag 10 10 300 300 0.5\n3 key Escape\n"
        b"3.5 texts out.txt\n4 controls c.txt\n5 quit\n")


if __name__ == "__main__":
    main()
