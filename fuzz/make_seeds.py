#!/usr/bin/env python3
"""Makes the fuzz targets' seed pictures and sounds in fuzz/seeds/.

Small files of every kind the loaders must take or refuse: PNGs in each
colour type and depth, interlaced, with palettes, transparency and text
chunks, at a sheet's size (64 x 32); WAVs in each format the check allows,
with extra chunks, cut short from the game's own sounds. Run it again after
changing it; the tests replay whatever is in the folders.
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


def write(folder, items, suffix):
    os.makedirs(folder, exist_ok=True)
    for name, data in items:
        with open(os.path.join(folder, name + suffix), "wb") as f:
            f.write(data)


write(os.path.join(HERE, "seeds", "png"), pngs(), ".png")
write(os.path.join(HERE, "seeds", "wav"), wavs(), ".wav")
