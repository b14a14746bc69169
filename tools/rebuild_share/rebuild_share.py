#!/usr/bin/env python3
"""Prints, for every engine header, the share of a build's objects that a touch of that header
recompiles, worst first, read from the build tree's dependency log (`ninja -t deps`: the very
record `ninja -n` consults). Exits 1 when a header's share is above the limit.

usage: rebuild_share.py [BUILD_DIR] [--limit PERCENT]
"""
import argparse
import collections
import re
import subprocess
import sys

# A header path as the compiler saw it: through a layer's include root
# (fences/game/engine/object.hpp) or the source tree (../../src/engine/object.hpp).
ENGINE_HEADER = re.compile(r"(?:^|/)engine/([A-Za-z0-9_]+\.hpp)$")


def objects_by_header(build_dir):
    log = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    objects = 0
    users = collections.Counter()
    seen = set()
    counted = False
    for line in log.splitlines():
        if line and not line.startswith(" "):
            # The fence probes are built by their tests alone, never by a build.
            counted = "/fences/" not in line.split(":")[0]
            objects += counted
            seen = set()
            continue
        if not counted:
            continue
        m = ENGINE_HEADER.search(line.strip())
        if m and m.group(1) not in seen:
            seen.add(m.group(1))
            users[m.group(1)] += 1
    return objects, users


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default="build/release")
    parser.add_argument("--limit", type=float, default=40.0)
    args = parser.parse_args()
    objects, users = objects_by_header(args.build_dir)
    if objects == 0:
        sys.exit(f"rebuild_share: {args.build_dir} has no dependency log yet: build it first")
    over = 0
    for header, n in sorted(users.items(), key=lambda kv: (-kv[1], kv[0])):
        share = 100.0 * n / objects
        over += share > args.limit
        print(f"{share:5.1f} %  {n:4d} of {objects}  engine/{header}")
    if over:
        print(f"rebuild_share: {over} engine headers rebuild more than {args.limit:g} % of the objects",
              file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
