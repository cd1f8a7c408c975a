#!/usr/bin/env python3
# The programs' icon: the game's own PNG icons in one .ico, each kept as PNG
# (which Windows reads since Vista).  make-ico.py OUT.ico IN.png...
import struct
import sys

out, pngs = sys.argv[1], sys.argv[2:]
images = [open(p, 'rb').read() for p in pngs]
header = struct.pack('<HHH', 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b''
for data in images:
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'make-ico.py: not a PNG file: {pngs[images.index(data)]}')
    width, height = struct.unpack('>II', data[16:24])
    # 256 is written as 0: the entry has one byte for each side.
    entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, 'wb') as f:
    f.write(header + entries + b''.join(images))
