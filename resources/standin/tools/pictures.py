"""Picture files for the stand-in tools: a PNG writer and reader and a baseline JPEG writer.

Pixels are bytes, row after row from the top, `channels` bytes a pixel (3: RGB, 4: RGBA).
The JPEG writer is baseline (sequential, Huffman) with the standard tables of the JPEG
standard's annex K, 4:4:4, quality 90 by default: what a painting program writes, so the
pictures under .jpg names are real JPEG files. Standard library only.
"""

import math
import struct
import zlib


# --- PNG ---------------------------------------------------------------------------------------

def png_bytes(width, height, pixels, channels=4, level=9):
    """A PNG file of 8-bit RGB (channels 3) or RGBA (channels 4) pixels, rows unfiltered."""
    if channels not in (3, 4):
        raise ValueError("a PNG here holds 3 or 4 channels, not %d" % channels)
    stride = width * channels
    if len(pixels) != stride * height:
        raise ValueError("%d bytes of pixels for a %d x %d picture" % (len(pixels), width, height))
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += pixels[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), level))
            + chunk(b"IEND", b""))


def read_png(path):
    """(width, height, rows) of an 8-bit RGBA PNG, each row a bytearray; any row filter."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG picture" % path)
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type != 6:
                raise ValueError("%s is not 8-bit RGBA" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride) if f else ():
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rows.append(line)
        prev = line
    return w, h, rows


# --- JPEG --------------------------------------------------------------------------------------

# Annex K.1: the example quantisation tables, in natural (row by row) order.
LUMA_QUANT = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]
CHROMA_QUANT = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32

# Annex K.3: the typical Huffman tables, as (codes of each length 1..16, symbols in code order).
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], list(bytes.fromhex("""
    01 02 03 00 04 11 05 12 21 31 41 06 13 51 61 07 22 71 14 32 81 91 a1 08 23 42 b1 c1 15 52 d1 f0
    24 33 62 72 82 09 0a 16 17 18 19 1a 25 26 27 28 29 2a 34 35 36 37 38 39 3a 43 44 45 46 47 48 49
    4a 53 54 55 56 57 58 59 5a 63 64 65 66 67 68 69 6a 73 74 75 76 77 78 79 7a 83 84 85 86 87 88 89
    8a 92 93 94 95 96 97 98 99 9a a2 a3 a4 a5 a6 a7 a8 a9 aa b2 b3 b4 b5 b6 b7 b8 b9 ba c2 c3 c4 c5
    c6 c7 c8 c9 ca d2 d3 d4 d5 d6 d7 d8 d9 da e1 e2 e3 e4 e5 e6 e7 e8 e9 ea f1 f2 f3 f4 f5 f6 f7 f8
    f9 fa""")))
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], list(bytes.fromhex("""
    00 01 02 03 11 04 05 21 31 06 12 41 51 07 61 71 13 22 32 81 08 14 42 91 a1 b1 c1 09 23 33 52 f0
    15 62 72 d1 0a 16 24 34 e1 25 f1 17 18 19 1a 26 27 28 29 2a 35 36 37 38 39 3a 43 44 45 46 47 48
    49 4a 53 54 55 56 57 58 59 5a 63 64 65 66 67 68 69 6a 73 74 75 76 77 78 79 7a 82 83 84 85 86 87
    88 89 8a 92 93 94 95 96 97 98 99 9a a2 a3 a4 a5 a6 a7 a8 a9 aa b2 b3 b4 b5 b6 b7 b8 b9 ba c2 c3
    c4 c5 c6 c7 c8 c9 ca d2 d3 d4 d5 d6 d7 d8 d9 da e2 e3 e4 e5 e6 e7 e8 e9 ea f2 f3 f4 f5 f6 f7 f8
    f9 fa""")))


def _zigzag():
    """Natural index of each coefficient in zigzag order."""
    order = []
    for s in range(15):
        diagonal = [(y, s - y) for y in range(8) if 0 <= s - y < 8]
        if s % 2 == 0:
            diagonal.reverse()  # even diagonals run up and to the right
        order += [y * 8 + x for y, x in diagonal]
    return order


ZIGZAG = _zigzag()
_COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16)
         for x in range(8)] for u in range(8)]


def _scaled_quant(table, quality):
    """The libjpeg scaling of a table by quality (1-100)."""
    quality = max(1, min(100, quality))
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [max(1, min(255, (q * scale + 50) // 100)) for q in table]


def _huffman_codes(table):
    """symbol -> (code, length) by the canonical assignment of annex C."""
    counts, symbols = table
    if sum(counts) != len(symbols):
        raise ValueError("a Huffman table's counts do not match its symbols")
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, code, length):
        self.acc = (self.acc << length) | code
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # byte stuffing
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)  # pad with one bits


def _magnitude(v):
    """(size category, the value's bits) of a coefficient or a difference."""
    if v == 0:
        return 0, 0
    size = abs(v).bit_length()
    return size, v if v > 0 else v + (1 << size) - 1


def _fdct_quantised(block, quant):
    """Quantised coefficients of a level-shifted 8 x 8 block, in zigzag order."""
    first = block[0]
    if all(v == first for v in block):
        coef = [0] * 64
        coef[0] = int(round(first * 8 / quant[0]))
        return coef
    rows = []
    for y in range(8):
        line = block[y * 8:y * 8 + 8]
        rows.append([sum(c * v for c, v in zip(_COS[u], line)) for u in range(8)])
    out = [0.0] * 64
    for u in range(8):
        column = [rows[y][u] for y in range(8)]
        for v in range(8):
            out[v * 8 + u] = sum(c * w for c, w in zip(_COS[v], column))
    return [int(round(out[i] / quant[i])) for i in ZIGZAG]


def jpeg_bytes(width, height, pixels, channels=3, quality=90):
    """A baseline JFIF file of RGB pixels (channels 3, or 4 if every alpha is 255), 4:4:4."""
    if channels not in (3, 4):
        raise ValueError("a JPEG here is made of 3 or 4 channel pixels, not %d" % channels)
    if len(pixels) != width * height * channels:
        raise ValueError("%d bytes of pixels for a %d x %d picture" % (len(pixels), width, height))
    if not (0 < width < 65536 and 0 < height < 65536):
        raise ValueError("a JPEG is 1 to 65535 pixels a side")
    if channels == 4 and any(a != 255 for a in pixels[3::4]):
        raise ValueError("a JPEG has no alpha: this picture is see-through")
    luma_q, chroma_q = _scaled_quant(LUMA_QUANT, quality), _scaled_quant(CHROMA_QUANT, quality)
    # The quantiser in natural order, for the coefficients the DCT gives in natural order.
    planes = [[], [], []]
    for i in range(0, len(pixels), channels):
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
        planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
        planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    tables = [(luma_q, _huffman_codes(DC_LUMA), _huffman_codes(AC_LUMA)),
              (chroma_q, _huffman_codes(DC_CHROMA), _huffman_codes(AC_CHROMA)),
              (chroma_q, _huffman_codes(DC_CHROMA), _huffman_codes(AC_CHROMA))]
    bits = _Bits()
    previous_dc = [0, 0, 0]
    cache = {}
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for c in range(3):
                plane = planes[c]
                # Edge blocks repeat the last row and column.
                block = tuple(round(plane[min(by + y, height - 1) * width + min(bx + x, width - 1)], 3)
                              for y in range(8) for x in range(8))
                quant, dc_codes, ac_codes = tables[c]
                key = (c, block)
                coef = cache.get(key)
                if coef is None:
                    coef = _fdct_quantised(block, quant)
                    cache[key] = coef
                size, value = _magnitude(coef[0] - previous_dc[c])
                previous_dc[c] = coef[0]
                bits.put(*dc_codes[size])
                if size:
                    bits.put(value, size)
                run = 0
                for k in range(1, 64):
                    if coef[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.put(*ac_codes[0xF0])
                        run -= 16
                    size, value = _magnitude(coef[k])
                    bits.put(*ac_codes[(run << 4) | size])
                    bits.put(value, size)
                    run = 0
                if run:
                    bits.put(*ac_codes[0x00])
    bits.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def huffman(kind_and_id, table):
        return bytes([kind_and_id]) + bytes(table[0]) + bytes(table[1])

    head = b"\xff\xd8"
    head += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    head += segment(0xDB, b"\x00" + bytes(luma_q[i] for i in ZIGZAG) + b"\x01" + bytes(chroma_q[i] for i in ZIGZAG))
    head += segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + b"\x01\x11\x00\x02\x11\x01\x03\x11\x01")
    head += segment(0xC4, huffman(0x00, DC_LUMA) + huffman(0x10, AC_LUMA)
                    + huffman(0x01, DC_CHROMA) + huffman(0x11, AC_CHROMA))
    head += segment(0xDA, b"\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00")
    return head + bytes(bits.out) + b"\xff\xd9"
