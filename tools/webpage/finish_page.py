#!/usr/bin/env python3
"""Finishes the web page after each link of the game: copies the page's own files beside the
loader, the wasm and the data package, names the build by a hash of everything it serves,
writes that name into the page (its files are fetched as NAME?v=BUILD, so a cache may keep them
for good) and into the service worker (its cache is named by it), writes the favicon, the
headers file for static hosts, and a .gz and a .br beside each file a server sends compressed.

    finish_page.py --source web --icons packaging/icons --page build/web/page
"""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import struct
import sys

try:
    import brotli
except ImportError:
    sys.exit("finish_page: python3-brotli is missing (scripts/install-deps --web installs it)")

# What the page is made of, beside what the build links: fetched with the build's name.
PAGE_FILES = ["page.js", "page.css"]
GAME_FILES = ["dawnrpg.js", "dawnrpg.wasm", "dawnrpg.data"]
ICONS = {"icon-192.png": "web/dawnrpg-192.png", "icon-512.png": "web/dawnrpg-512.png",
         "icon-maskable-512.png": "web/dawnrpg-maskable-512.png", "icon-32.png": "32x32/dawnrpg.png"}
# Fetched by their own names, never with the build's: the page, its worker, its manifest.
UNVERSIONED = ["index.html", "sw.js", "manifest.webmanifest", "favicon.ico"]
# Pictures are compressed already: a .gz or .br of them comes out no smaller.
PACKED_ALREADY = {".png", ".ico"}
# The pages' long-lived files: fetched only by the build's name, so never changed under it.
FOREVER = "public, max-age=31536000, immutable"


def build_name(page, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (page / name).read_bytes())
    return digest.hexdigest()[:12]


def favicon(png):
    """An .ico holding the 32-pixel PNG as it stands (every browser reads PNG inside ICO)."""
    width, height = struct.unpack(">II", png[16:24])
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), 6 + 16)
    return header + entry + png


def headers_file(build):
    """Netlify's and Cloudflare Pages' _headers: what scripts/web-serve sends, for static hosts
    (they compress by themselves). Only the files fetched by the build's name live long."""
    lines = []
    for path in ["/", "/index.html", "/sw.js", "/manifest.webmanifest", "/favicon.ico"] + ["/" + i for i in ICONS]:
        lines += [path, "  Cache-Control: no-cache"]
    for name in PAGE_FILES + GAME_FILES:
        lines += ["/" + name, "  Cache-Control: " + FOREVER]
    lines += ["/dawnrpg.wasm", "  Content-Type: application/wasm"]
    lines += ["/manifest.webmanifest", "  Content-Type: application/manifest+json"]
    return "# Written by the build " + build + ": what a static host sends with the page's files.\n" + \
        "\n".join(lines) + "\n"


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.write_bytes(data)


def compress(path):
    """FILE.gz and FILE.br beside FILE, unless they are newer than it already."""
    data = None
    for suffix, pack in ((".gz", lambda d: gzip.compress(d, 9, mtime=0)),
                         (".br", lambda d: brotli.compress(d, quality=11))):
        out = path.with_name(path.name + suffix)
        if out.exists() and out.stat().st_mtime >= path.stat().st_mtime:
            continue
        data = path.read_bytes() if data is None else data
        out.write_bytes(pack(data))


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--source", required=True, type=pathlib.Path, help="the page's sources (web/)")
    args.add_argument("--icons", required=True, type=pathlib.Path, help="artgen's icons (packaging/icons)")
    args.add_argument("--page", required=True, type=pathlib.Path, help="the page folder the build links into")
    a = args.parse_args()
    page = a.page
    for name in GAME_FILES:
        if not (page / name).is_file():
            sys.exit(f"finish_page: {page / name} is missing: link the game first")
    for name in PAGE_FILES:
        write_if_changed(page / name, (a.source / name).read_bytes())
    for name, source in ICONS.items():
        write_if_changed(page / name, (a.icons / source).read_bytes())
    manifest = (a.source / "manifest.webmanifest").read_bytes()
    worker = (a.source / "sw.js").read_text()
    html = (a.source / "index.html").read_text()
    build = build_name(page, PAGE_FILES + GAME_FILES + list(ICONS)) + \
        hashlib.sha256(manifest + worker.encode() + html.encode()).hexdigest()[:4]

    cached = UNVERSIONED[:1] + UNVERSIONED[2:] + [f"{n}?v={build}" for n in PAGE_FILES + GAME_FILES] + list(ICONS)
    sizes = {"@wasm_bytes@": (page / "dawnrpg.wasm").stat().st_size,
             "@data_bytes@": (page / "dawnrpg.data").stat().st_size, "@build@": build}
    for key, value in sizes.items():
        html = html.replace(key, str(value))
    worker = worker.replace('"@build@"', json.dumps(build)).replace('["@files@"]', json.dumps(cached))
    write_if_changed(page / "index.html", html.encode())
    write_if_changed(page / "sw.js", worker.encode())
    write_if_changed(page / "manifest.webmanifest", manifest)
    write_if_changed(page / "favicon.ico", favicon((a.icons / ICONS["icon-32.png"]).read_bytes()))
    write_if_changed(page / "_headers", headers_file(build).encode())
    for path in sorted(page.iterdir()):
        if path.is_file() and path.suffix not in PACKED_ALREADY | {".gz", ".br"} and path.name != "_headers":
            compress(path)
    print(f"finish_page: build {build} in {page}")


if __name__ == "__main__":
    main()
