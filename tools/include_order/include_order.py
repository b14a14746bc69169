#!/usr/bin/env python3
"""Checks that the game layer's folders include one another only down their stack.

include_order.py STACK_FILE SOURCE_DIR

The stack is the first fenced block after the heading "## The game layer's stack" in
STACK_FILE (the architecture notes): one folder a line, the top first, each followed by what it
holds. A file of a folder may include its own folder and the folders below it; the files at
the top of SOURCE_DIR (the game's install step) may include any. Every include of the game
names its folder from the layer's root ("game/battle/..."). Prints each include that goes up
the stack, or names no folder of it, and exits 1 when there is one.
"""
import os
import re
import sys

HEADING = "## The game layer's stack"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_stack(path):
    text = open(path, encoding="utf-8").read()
    at = text.find(HEADING)
    if at < 0:
        sys.exit(f"{path}: no heading \"{HEADING}\"")
    block = re.search(r"```[^\n]*\n(.*?)```", text[at:], re.S)
    if not block:
        sys.exit(f"{path}: no fenced block under \"{HEADING}\"")
    folders = [line.split()[0].rstrip("/") for line in block.group(1).splitlines() if line.strip()]
    # Top first in the notes; a folder's rank is its height, so it may include lower ranks.
    return {name: len(folders) - i for i, name in enumerate(folders)}


def check(stack, source_dir):
    faults = []
    for root, _, files in os.walk(source_dir):
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, source_dir)
            folder = rel.split(os.sep)[0] if os.sep in rel else None
            if folder is not None and folder not in stack:
                faults.append(f"{rel}: the folder {folder}/ is not in the stack")
                continue
            for number, line in enumerate(open(path, encoding="utf-8"), 1):
                m = INCLUDE.match(line)
                if not m or m.group(1).startswith("engine/"):
                    continue
                target = m.group(1)
                parts = target.split("/")
                if parts[0] != "game" or len(parts) < 2:
                    faults.append(f"{rel}:{number}: \"{target}\" names no folder of the game")
                    continue
                if folder is None:
                    continue  # the install step stands over every folder
                if len(parts) == 2:
                    faults.append(f"{rel}:{number}: \"{target}\" is the install step, above every folder")
                    continue
                to = parts[1]
                if to not in stack:
                    faults.append(f"{rel}:{number}: \"{target}\": the folder {to}/ is not in the stack")
                elif stack[to] > stack[folder]:
                    faults.append(f"{rel}:{number}: {folder}/ includes \"{target}\", above it in the stack")
    return faults


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: include_order.py STACK_FILE SOURCE_DIR")
    faults = check(read_stack(sys.argv[1]), sys.argv[2])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the stack")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
