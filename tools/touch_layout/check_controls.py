#!/usr/bin/env python3
"""Checks the controls dumps of a scripts/screens run against a thumb's reach.

check_controls.py CSS_W CSS_H DIR...: every NAME.controls file under each DIR is read (a line per
control: NAME, KIND, x,y,w,h in the 1920 x 1080 logical screen, reachable). The logical screen is
letterboxed into a CSS_W x CSS_H page, so a logical pixel is min(CSS_W / 1920, CSS_H / 1080) CSS
pixels. Every control a tap reaches must be at least 44 CSS px on its short side, and any two of
them at least 8 CSS px apart, unless one holds the other whole (a panel's backdrop that closes it
holds its buttons). Prints each fault and exits 1 when there is one.
"""
import pathlib
import sys

MIN_SIDE_CSS = 44
MIN_GAP_CSS = 8


def read_controls(path):
    controls = []
    for line in path.read_text().splitlines():
        name, kind, rect, reachable = line.split("\t")
        x, y, w, h = (float(v) for v in rect.split(","))
        controls.append((name, kind, (x, y, w, h), reachable == "true"))
    return controls


def holds(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax <= bx and ay <= by and ax + aw >= bx + bw and ay + ah >= by + bh


def gap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    dx = max(bx - (ax + aw), ax - (bx + bw), 0)
    dy = max(by - (ay + ah), ay - (by + bh), 0)
    # Apart along one axis is apart: two controls side by side are as far apart as their columns.
    return max(dx, dy)


def on_screen(r):
    x, y, w, h = r
    return x + w > 0 and y + h > 0 and x < 1920 and y < 1080


def faults_of(path, scale):
    faults = []
    shown = [c for c in read_controls(path) if c[3] and on_screen(c[2])]
    for name, kind, r, _ in shown:
        side = min(r[2], r[3]) * scale
        if side < MIN_SIDE_CSS - 0.01:
            faults.append(f"{path}: {name} ({kind}) is {side:.1f} CSS px on its short side")
    for i, (na, _, ra, _) in enumerate(shown):
        for nb, _, rb, _ in shown[i + 1:]:
            if holds(ra, rb) or holds(rb, ra):
                continue
            g = gap(ra, rb) * scale
            if g < MIN_GAP_CSS - 0.01:
                faults.append(f"{path}: {na} and {nb} are {g:.1f} CSS px apart")
    return faults


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    css_w, css_h = float(sys.argv[1]), float(sys.argv[2])
    scale = min(css_w / 1920, css_h / 1080)
    files = sorted(p for d in sys.argv[3:] for p in pathlib.Path(d).rglob("*.controls"))
    if not files:
        print("no controls dumps found", file=sys.stderr)
        return 1
    faults = [f for p in files for f in faults_of(p, scale)]
    for f in faults:
        print(f)
    print(f"{len(files)} screens, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
