#!/usr/bin/env python3
"""Writes NAME.gz beside every file of the site folder whose .gz is missing
or older, as static hosts serve them (serve-web.py does). Zopfli when it is
installed (a few per cent smaller), gzip's best otherwise; either is plain
gzip to a browser. Usage: compress-site.py FOLDER"""
import gzip
import os
import shutil
import subprocess
import sys


def main():
    folder = sys.argv[1]
    zopfli = shutil.which("zopfli")
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".gz"):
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


if __name__ == "__main__":
    main()
