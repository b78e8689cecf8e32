"""Reading the pictures the screens are made of, to compare screenshots against: the generator's
BMP files and the page files (pristine one-bit or coloured eight-bit)."""

import struct

from harness import ASSETS, LAYOUT

PAGE_W, PAGE_H = LAYOUT["PAGE_WIDTH"], LAYOUT["PAGE_HEIGHT"]
PAGE_LEFT, PAGE_TOP = LAYOUT["PAGE_LEFT"], LAYOUT["PAGE_TOP"]  # its top-left pixel on the screen
PAPER = (239, 239, 239)


class Picture:
    """RGB pixels, top row first."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        return self.rows[y][x]


def read_bmp(name, folder="bmp"):
    data = (ASSETS / folder / f"{name}.bmp").read_bytes()
    off, = struct.unpack_from("<I", data, 10)
    size, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    colours, = struct.unpack_from("<I", data, 46)
    palette = [tuple(data[14 + size + 4 * i + j] for j in (2, 1, 0))
               for i in range(colours or (1 << bits if bits <= 8 else 0))]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for r in range(abs(height)):
        start = off + r * stride
        if bits == 24:
            row = [tuple(data[start + 3 * x + j] for j in (2, 1, 0)) for x in range(width)]
        elif bits == 32:
            row = [tuple(data[start + 4 * x + j] for j in (2, 1, 0)) for x in range(width)]
        else:
            assert bits == 8, (name, bits)
            row = [palette[data[start + x]] for x in range(width)]
        rows.append(row)
    if height > 0:
        rows.reverse()
    return Picture(width, abs(height), rows)


def page_indices(data):
    """The colour indices of a page file, top row first."""
    off, = struct.unpack_from("<I", data, 10)
    bits, = struct.unpack_from("<H", data, 28)
    rows = []
    for r in range(PAGE_H):
        if bits == 1:
            start = off + r * 84
            rows.append([225 if data[start + x // 8] >> (7 - x % 8) & 1 else 0
                         for x in range(PAGE_W)])
        else:
            start = off + r * PAGE_W
            rows.append(list(data[start:start + PAGE_W]))
    rows.reverse()
    return rows


RED = 117  # (255,0,0) in the program's colour table
PAGE_COLOURS = {0: (0, 0, 0), RED: (255, 0, 0), 225: PAPER}


def colour_page(data, y0, y1):
    """A coloured page file made from a page file: its paper in rows y0..y1-1 painted red."""
    rows = page_indices(data)
    for y in range(y0, y1):
        rows[y] = [RED if c == 225 else c for c in rows[y]]
    header = bytearray(data[:54])
    struct.pack_into("<I", header, 2, 304678)
    struct.pack_into("<I", header, 10, 1078)
    struct.pack_into("<HIII", header, 28, 8, 0, 303600, 0)
    struct.pack_into("<I", header, 46, 0)
    table = bytearray(4 * 256)  # the program draws it in its palette all the same
    for index, (r, g, b) in PAGE_COLOURS.items():
        table[4 * index:4 * index + 3] = bytes((b, g, r))
    return bytes(header) + bytes(table) + b"".join(bytes(row) for row in reversed(rows))


def page_mismatches(shot, rows, colours=PAGE_COLOURS, step=7):
    """How many sampled pixels of the page on screen differ from the page's indices."""
    wrong = 0
    for y in range(0, PAGE_H, step):
        for x in range(0, PAGE_W, step):
            if shot.pixel(PAGE_LEFT + x, PAGE_TOP + y) != colours[rows[y][x]]:
                wrong += 1
    return wrong
