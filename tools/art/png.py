"""The art tools' one PNG writer (8-bit RGBA, no filtering, zlib level 9: the same pixels always
give the same bytes) and a small RGBA canvas. Standard library only."""

import math
import struct
import zlib


def encode_png(width, height, rows):
    """The PNG file of `height` rows, each the row's RGBA bytes or a sequence of RGBA tuples."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        raw.extend(row if isinstance(row, (bytes, bytearray)) else bytes(c for px in row for c in px))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def write_png(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(encode_png(width, height, rows))


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [list(colour) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage=1.0):
        """Paints one pixel with `colour` (RGBA 0..255) over what is there, `coverage` 0..1."""
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        p = self.pixels[y * self.width + x]
        a = colour[3] / 255.0 * min(1.0, coverage)
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = round((colour[i] * a + p[i] * (p[3] / 255.0) * (1 - a)) / out_a)
        p[3] = round(out_a * 255)

    def fill_rounded_rect(self, x0, y0, x1, y1, radius, colour_at):
        """Fills a rounded rectangle; `colour_at(x, y)` gives each pixel's colour."""
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                cx = min(max(x + 0.5, x0 + radius), x1 - radius)
                cy = min(max(y + 0.5, y0 + radius), y1 - radius)
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, colour_at(x, y), radius + 0.5 - d)

    def fill_circle(self, cx, cy, r, colour):
        for y in range(max(0, int(cy - r - 1)), min(self.height, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(self.width, int(cx + r + 2))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, colour, r + 0.5 - d)

    def fill_polygon(self, points, colour, samples=4):
        """Fills a polygon (list of (x, y)) with supersampled edges."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        step = 1.0 / samples
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            for x in range(max(0, int(min(xs))), min(self.width, int(max(xs)) + 1)):
                inside = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if _inside(points, x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                            inside += 1
                self.blend(x, y, colour, inside / (samples * samples))

    def save(self, path):
        write_png(path, self.width, self.height,
                  (bytes(c for px in self.pixels[y * self.width:(y + 1) * self.width] for c in px)
                   for y in range(self.height)))


def _inside(points, x, y):
    inside = False
    n = len(points)
    for i in range(n):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            inside = not inside
    return inside


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))
