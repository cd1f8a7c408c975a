#!/usr/bin/env python3
"""Finishes the site folder after a build: writes files.json, the size and
SHA-256 of every data file the page fetches (those data/files.txt lists,
and itself), which the page checks them against; sw.js from its template
(web/page/sw.js) with the version, a hash of every file, and the list of
them; then NAME.gz beside every file whose .gz is missing or older, as
static hosts serve them (serve-web.py does): zopfli when installed (a few
per cent smaller), gzip's best otherwise; either is plain gzip to a browser.
Usage: finish-site.py FOLDER SW_TEMPLATE"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys


def site_files(folder):
    out = []
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if not name.endswith((".gz", ".part")) and path != "sw.js":
                out.append(path)
    return sorted(out)


def write_if_changed(path, text):
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != text:  # unchanged, it keeps its time and its .gz
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


def write_sums(folder):
    data = os.path.join(folder, "data")
    with open(os.path.join(data, "files.txt"), encoding="utf-8") as src:
        names = [n for n in src.read().split("\n") if n] + ["files.txt"]
    sums = {}
    for name in names:
        with open(os.path.join(data, name), "rb") as src:
            body = src.read()
        sums[name] = {"size": len(body), "sha256": hashlib.sha256(body).hexdigest()}
    write_if_changed(os.path.join(folder, "files.json"), json.dumps({"data": sums}, indent=1) + "\n")


def write_worker(folder, template):
    files = [f for f in site_files(folder) if not f.startswith("data/") or not f.endswith(".wav")]
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0")
        with open(os.path.join(folder, f), "rb") as src:
            digest.update(hashlib.sha256(src.read()).digest())
    with open(template, encoding="utf-8") as src:
        text = src.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    write_if_changed(os.path.join(folder, "sw.js"), text)


def compress(folder):
    zopfli = shutil.which("zopfli")
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith((".gz", ".part")):
                continue
            path = os.path.join(root, name)
            packed = path + ".gz"
            if os.path.exists(packed) and os.path.getmtime(packed) >= os.path.getmtime(path):
                continue
            if zopfli:
                subprocess.run([zopfli, "--gzip", path], check=True)
            else:
                with open(path, "rb") as src, open(packed + ".part", "wb") as raw:
                    with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as out:
                        shutil.copyfileobj(src, out)
                os.replace(packed + ".part", packed)


def main():
    folder, template = sys.argv[1], sys.argv[2]
    write_sums(folder)
    write_worker(folder, template)
    compress(folder)


if __name__ == "__main__":
    main()
