#!/usr/bin/env python3
"""Finishes the site folder after a build, so that any static server, one
that compresses nothing too, sends a small download:
- page.js, joined from its parts (web/page/page/, beside the template);
- NAME.gz of the page's script and the program (page.js, zelpha.js,
  zelpha.wasm) and of every data file the page fetches (those that
  make-web-data's data/files.txt lists), which the page fetches and
  inflates itself; zopfli when installed (a few per cent smaller), gzip's
  best otherwise;
- files.json, the one list of the version's files (see write_list), which
  the page and the service worker read;
- sw.js from its template (web/page/sw.js) with the version (made of
  files.json) and the size of the largest file, which bounds its reads.
Usage: finish-site.py FOLDER SW_TEMPLATE
       finish-site.py --zip FOLDER OUT.zip   (the served files, for a static host)"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import zipfile


# The page's script, written by job in web/page/page/ and joined in this
# order into one function, whose names the parts share.
PAGE_PARTS = ["core", "layout", "buttons", "sound", "input", "loading", "seam"]


def write_page(folder, parts):
    text = "'use strict';\n\nvar ZelphaPage = (function () {\n"
    for name in PAGE_PARTS:
        text += read(parts, name + ".js").decode("utf-8") + "\n"
    write_if_changed(os.path.join(folder, "page.js"), text + "})();\n")


def data_names(folder):
    """The page's data, as make-web-data listed it for this step."""
    with open(os.path.join(folder, "data", "files.txt"), encoding="utf-8") as src:
        return [n for n in src.read().split("\n") if n]


def packed_names(folder):
    """The files served gzipped, as the build wrote them."""
    return ["page.js", "zelpha.js", "zelpha.wasm", "sounds.wasm"] + ["data/" + n for n in data_names(folder)]


def served(folder):
    """Every file a browser fetches from the site, as stored there: the
    page's own files as they are, the packed ones as NAME.gz; the raw data
    beside them is for the node runner, never fetched."""
    packed = set(packed_names(folder))
    out = ["files.json", "index.html", "load.js", "manifest.webmanifest", "page.css", "sounds.js", "sw.js"]
    out += [n + ".gz" for n in packed]
    return sorted(out + icons(folder))


def zipped(folder):
    """What the release holds: every served file, the plain page.js and
    zelpha.js that a site whose policy allows no blob: scripts runs instead
    of its inflated .gz, and the manifest's screenshots, which a browser
    shows when it offers to install the game (neither kept offline)."""
    shots = ["screens/" + n for n in os.listdir(os.path.join(folder, "screens")) if n.endswith(".png")]
    return sorted(served(folder) + PLAIN_SCRIPTS + shots)


PLAIN_SCRIPTS = ["page.js", "zelpha.js"]


def icons(folder):
    """The manifest's: the browser fetches them when it installs the game."""
    return ["data/" + n for n in os.listdir(os.path.join(folder, "data")) if n.endswith(".png")]


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as src:
        return src.read()


def write_if_changed(path, text):
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != text:  # unchanged, it keeps its time
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


def compress(folder):
    zopfli = shutil.which("zopfli")
    packed = packed_names(folder)
    for root, _, files in os.walk(folder):  # left by an older build
        for name in files:
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if path.endswith(".gz") and path[:-3] not in packed:
                os.remove(os.path.join(root, name))
    for name in packed:
        path = os.path.join(folder, name)
        packed = path + ".gz"
        # The build copies every file anew each time: the contents tell,
        # not the times: zopfli runs once per change.
        if os.path.exists(packed) and gzip.decompress(read(folder, name + ".gz")) == read(folder, name):
            continue
        if zopfli:
            subprocess.run([zopfli, "--gzip", path], check=True)
        else:
            with open(path, "rb") as src, open(packed + ".part", "wb") as raw:
                with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as out:
                    shutil.copyfileobj(src, out)
            os.replace(packed + ".part", packed)


def sha(body):
    return hashlib.sha256(body).hexdigest()


def write_list(folder):
    """files.json, the one list of this version's files, which the page and
    the worker both read: the page's data by name, each with its size and
    SHA-256 as inflated (the page checks them) and the SHA-256 of its .gz;
    and every other file the worker keeps, with the SHA-256s it may come
    with (as stored; a .gz also inflated, by a server on the way)."""
    data = {}
    for name in data_names(folder):
        body = read(folder, "data/" + name)
        data[name] = {"size": len(body), "sha256": sha(body), "gz": sha(read(folder, "data/" + name + ".gz"))}
    site = {"./": [sha(read(folder, "index.html"))]}
    for name in served(folder):
        if name in ("sw.js", "files.json") or name.startswith("data/"):
            continue
        site[name] = [sha(read(folder, name))] + ([sha(read(folder, name[:-3]))] if name.endswith(".gz") else [])
    listed = json.dumps({"data": data, "site": site}, separators=(",", ":")) + "\n"
    write_if_changed(os.path.join(folder, "files.json"), listed)


def write_worker(folder, template):
    """sw.js with its version, the start of files.json's SHA-256, and the
    size of the largest file (inflated), which bounds its reads."""
    largest = max(len(read(folder, name[:-3] if name.endswith(".gz") else name))
                  for name in served(folder) if name != "sw.js" and name not in icons(folder))
    with open(template, encoding="utf-8") as src:
        text = src.read()
    version = sha(read(folder, "files.json"))[:16]
    text = text.replace("@VERSION@", version).replace("@LARGEST@", str(largest))
    write_if_changed(os.path.join(folder, "sw.js"), text)


def write_zip(folder, out):
    """The same bytes from the same files: fixed order, times and modes."""
    with zipfile.ZipFile(out + ".part", "w") as z:
        for name in zipped(folder):
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_STORED if name.endswith((".gz", ".png")) else zipfile.ZIP_DEFLATED
            z.writestr(info, read(folder, name), compresslevel=9)
    os.replace(out + ".part", out)


def main():
    if sys.argv[1] == "--zip":
        write_zip(sys.argv[2], sys.argv[3])
        return
    folder, template = sys.argv[1], sys.argv[2]
    write_page(folder, os.path.join(os.path.dirname(template), "page"))
    compress(folder)
    write_list(folder)
    write_worker(folder, template)


if __name__ == "__main__":
    main()
