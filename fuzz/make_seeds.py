#!/usr/bin/env python3
"""Makes the fuzz targets' seed pictures, sounds and web data in fuzz/seeds/.

Small files of every kind the loaders must take or refuse: PNGs in each
colour type and depth, interlaced, with palettes, transparency and text
chunks, at a sheet's size (64 x 32); WAVs in each format the check allows,
with extra chunks, cut short from the game's own sounds; the web edition's
pictures (runs that cross rows), text tables (stored and spelt lines) and
sin and cos tables. Run it again after changing it; the tests replay
whatever is in the folders.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 64, 32  # the size of the get sheet


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def pack_row(samples, depth):
    if depth >= 8:
        fmt = ">%d%s" % (len(samples), "B" if depth == 8 else "H")
        return struct.pack(fmt, *samples)
    out, acc, used = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        used += depth
        if used == 8:
            out.append(acc)
            acc, used = 0, 0
    if used:
        out.append(acc << (8 - used))
    return bytes(out)


def image_data(pixel, depth, interlace):
    """The compressed rows, unfiltered (filter 0), in Adam7's passes when interlaced."""
    passes = [(0, 0, 1, 1)] if not interlace else [
        (0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    raw = bytearray()
    for x0, y0, dx, dy in passes:
        xs = range(x0, W, dx)
        for y in range(y0, H, dy):
            if not xs:
                continue
            samples = [s for x in xs for s in pixel(x, y)]
            raw.append(0)
            raw += pack_row(samples, depth)
    return zlib.compress(bytes(raw), 9)


def png(colour_type, depth, pixel, extra=b"", interlace=0, plte=None):
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, depth, colour_type, 0, 0, interlace))
    if plte is not None:
        out += chunk(b"PLTE", plte)
    out += extra + chunk(b"IDAT", image_data(pixel, depth, interlace)) + chunk(b"IEND", b"")
    return out


def pngs():
    top = lambda d: (1 << d) - 1
    grey = lambda d: lambda x, y: [(x * 7 + y * 3) % (top(d) + 1)]
    rgb = lambda d: lambda x, y: [x * top(d) // W, y * top(d) // H, (x ^ y) % (top(d) + 1)]
    yield "grey1", png(0, 1, grey(1))
    yield "grey4", png(0, 4, grey(4))
    yield "grey16_trns", png(0, 16, grey(16), extra=chunk(b"tRNS", struct.pack(">H", 5)))
    yield "grey_alpha8", png(4, 8, lambda x, y: [x * 4, y * 8])
    yield "rgb8", png(2, 8, rgb(8), extra=chunk(b"gAMA", struct.pack(">I", 45455)) + chunk(b"sRGB", b"\0"))
    yield "rgb16_interlaced", png(2, 16, rgb(16), interlace=1)
    yield "rgba8_text", png(6, 8, lambda x, y: rgb(8)(x, y) + [x * 4],
                            extra=chunk(b"tEXt", b"Comment\0ours") +
                            chunk(b"zTXt", b"Title\0\0" + zlib.compress(b"sea " * 64)) +
                            chunk(b"iTXt", b"Author\0\0\0ja\0\0" + "漁師".encode()))
    palette = bytes(v for i in range(16) for v in (i * 16, 255 - i * 16, i * 8))
    yield "palette4_trns", png(3, 4, lambda x, y: [(x + y) % 16], plte=palette,
                               extra=chunk(b"tRNS", bytes(range(0, 255, 32))))
    yield "palette2_interlaced", png(3, 2, lambda x, y: [(x // 3 + y) % 4], plte=palette[:12], interlace=1)


def wav(tag, channels, rate, bits, frames, extra=b"", data=None):
    block = channels * bits // 8
    body = data if data is not None else bytes((i * 37) & 255 for i in range(frames * block))
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    chunks = chunk_le(b"fmt ", fmt) + extra + chunk_le(b"data", body)
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def chunk_le(kind, body):
    return kind + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def wavs():
    # The head of one of the game's own sounds, its data cut to 1,000 bytes.
    with open(os.path.join(HERE, "..", "assets", "Z_ite.wav"), "rb") as f:
        ours = f.read()
    at = ours.index(b"data")
    yield "ours_cut", wav(1, 1, 22050, 16, 0, data=ours[at + 8:at + 1008])
    yield "pcm8_mono", wav(1, 1, 8000, 8, 300)
    yield "pcm24_stereo", wav(1, 2, 96000, 24, 100)
    yield "pcm32_list", wav(1, 1, 44100, 32, 100, extra=chunk_le(b"LIST", b"INFOISFT\x05\0\0\0ours\0"))
    yield "float_stereo_odd_chunk", wav(3, 2, 48000, 32, 50, extra=chunk_le(b"junk", b"abc"))


def u32(v):
    return struct.pack("<I", v)


def count(v):
    """Seven bits a byte, the high bit saying more follow."""
    out = bytearray()
    while v >= 0x80:
        out.append(v & 0x7F | 0x80)
        v >>= 7
    return bytes(out + bytes([v]))


def zpics():
    def zpic(w, h, runs):
        return b"ZPIC" + u32(w) + u32(h) + b"".join(u32(c) + count(n) for c, n in runs)
    # The fuzz target expects 7 x 5 of any header that is no sheet's size.
    yield "runs_across_rows", zpic(7, 5, [(0x0000FF, 9), (0xFF0000, 1), (0x123456, 20), (0xFFFFFF, 5)])
    yield "one_run_long_count", zpic(7, 5, [(0x00FF00, 35)])
    yield "a_pixel_each", zpic(7, 5, [(i * 0x030507, 1) for i in range(35)])


def texts():
    def line(face, size, text, w, h, columns):
        t = text.encode()
        return bytes([face]) + u32(size) + u32(len(t)) + t + u32(w) + u32(h) + bytes(columns)

    def spelt(face, size, text):
        t = text.encode()
        return bytes([face]) + u32(size) + u32(len(t)) + t

    def table(skips, lines, spelt_lines):
        return (b"ZTXT" + u32(len(skips)) + b"".join(bytes([f]) + u32(p) + u32(k) for f, p, k in skips) +
                u32(len(lines)) + b"".join(lines) + u32(len(spelt_lines)) + b"".join(spelt_lines))
    chars = [line(0, 24, "距", 3, 2, [0, 9, 255, 7, 1, 2]), line(0, 24, "離", 2, 3, range(6)),
             line(0, 24, "1", 1, 2, [5, 6]), line(0, 24, "ｍ", 2, 2, [7, 7, 8, 8]),
             line(1, 12, "は", 2, 1, [1, 2]), line(1, 12, "い", 1, 1, [3])]
    yield "stored", table([(0, 24, 24), (1, 12, 14)], chars + [line(0, 24, "距離 ", 4, 2, range(8))], [])
    yield "spelt", table([(0, 24, 24)], chars, [spelt(0, 24, "距離"), spelt(1, 12, "はい"), spelt(0, 24, "11ｍ")])
    yield "empty_lines", table([], [line(1, 12, "a", 0, 0, []), line(1, 12, "b", 0, 5, [])], [spelt(1, 12, "ab")])


def trigs():
    def table(values):
        bits = [struct.unpack("<Q", struct.pack("<d", a))[0] for _, a, _ in values]
        diffs = [(b - p) % (1 << 64) for b, p in zip(bits, [0] + bits)]
        results = [struct.unpack("<Q", struct.pack("<d", r))[0] for _, _, r in values]
        return (b"ZTRG" + u32(len(values)) + bytes(1 if s else 0 for s, _, _ in values) +
                b"".join(count(d) for d in diffs) +
                bytes((r >> (8 * place)) & 0xFF for place in range(8) for r in results))
    yield "steps", table([(False, 0.1 * i, 1 - 0.01 * i) for i in range(12)] + [(True, 0.05 * i, 0.05 * i) for i in range(12)])
    yield "falling", table([(True, 72.000000000000185, 0.25), (False, -3.5, 0.0), (True, 1e-300, -0.0)])


def write(folder, items, suffix):
    os.makedirs(folder, exist_ok=True)
    for name, data in items:
        with open(os.path.join(folder, name + suffix), "wb") as f:
            f.write(data)


write(os.path.join(HERE, "seeds", "png"), pngs(), ".png")
write(os.path.join(HERE, "seeds", "wav"), wavs(), ".wav")
write(os.path.join(HERE, "seeds", "zpic"), zpics(), ".zpic")
write(os.path.join(HERE, "seeds", "text"), texts(), ".bin")
write(os.path.join(HERE, "seeds", "trig"), trigs(), ".bin")
