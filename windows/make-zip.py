#!/usr/bin/env python3
"""The Windows release's zip, the same bytes from the same files.

    make-zip.py FOLDER OUT.zip

Everything under FOLDER goes in below a top folder of FOLDER's name, in
name order, with one fixed time. Text files get Windows line ends and a
byte-order mark, so that any Notepad shows their Japanese.
"""
import os
import sys
import zipfile

folder, out = sys.argv[1], sys.argv[2]
top = os.path.basename(os.path.normpath(folder))
names = sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/")
               for d, _, files in os.walk(folder) for f in files)
with zipfile.ZipFile(out + ".part", "w") as z:
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        if name.endswith(".txt"):
            data = b"\xef\xbb\xbf" + data.removeprefix(b"\xef\xbb\xbf").replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        info = zipfile.ZipInfo(f"{top}/{name}", date_time=(1980, 1, 1, 0, 0, 0))
        info.external_attr = 0o644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, data, compresslevel=9)
os.replace(out + ".part", out)
