"""A tiny deterministic rasteriser for the game's UI art: shapes as signed distance functions
(negative inside, in pixels), painted in layers with analytic anti-aliasing, written as RGBA PNG
with zlib. Standard library only; the same input always gives the same bytes."""

import math

from tools.art.png import encode_png


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    a = int(text[6:8], 16) / 255.0 if len(text) == 8 else alpha
    return (r, g, b, a)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


# --- distance functions ------------------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_box(x0, y0, x1, y1, r):
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def sdf(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return sdf


def segment(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        px, py = x - ax, y - ay
        h = clamp((px * dx + py * dy) / length2) if length2 > 0 else 0.0
        return math.hypot(px - dx * h, py - dy * h) - r
    return sdf


def polyline(points, r):
    parts = [segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1)]
    return union(*parts)


def polygon(points):
    n = len(points)

    def sdf(x, y):
        d = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            vi, vj = points[i], points[j]
            ex, ey = vj[0] - vi[0], vj[1] - vi[1]
            wx, wy = x - vi[0], y - vi[1]
            h = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
            bx, by = wx - ex * h, wy - ey * h
            d = min(d, bx * bx + by * by)
            c1, c2, c3 = y >= vi[1], y < vj[1], ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return sdf


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def arc(cx, cy, r, width, start_deg, sweep_deg):
    """A stroked arc with round caps, from `start_deg` sweeping `sweep_deg` (y down: clockwise)."""
    a0 = math.radians(start_deg)
    sweep = math.radians(sweep_deg)
    ends = [(cx + r * math.cos(a0), cy + r * math.sin(a0)),
            (cx + r * math.cos(a0 + sweep), cy + r * math.sin(a0 + sweep))]

    def sdf(x, y):
        a = math.atan2(y - cy, x - cx)
        rel = (a - a0) % (2 * math.pi) if sweep >= 0 else (a0 - a) % (2 * math.pi)
        if rel <= abs(sweep):
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return sdf


def union(*sdfs):
    return lambda x, y: min(s(x, y) for s in sdfs)


def subtract(a, *bs):
    return lambda x, y: max(a(x, y), *(-b(x, y) for b in bs))


def intersect(*sdfs):
    return lambda x, y: max(s(x, y) for s in sdfs)


def offset(sdf, amount):
    """Grows (positive) or shrinks a shape; rounds the corners of a grown polygon."""
    return lambda x, y: sdf(x, y) - amount


def star_points(cx, cy, outer, inner, points=5, rotation_deg=-90):
    out = []
    for k in range(points * 2):
        rr = outer if k % 2 == 0 else inner
        a = math.radians(rotation_deg) + k * math.pi / points
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


# --- paints -----------------------------------------------------------------------------

def solid(colour):
    return lambda x, y: colour


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp((y - y0) / (y1 - y0)))


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: mix(inner, outer, clamp(math.hypot(x - cx, y - cy) / radius))


# --- the image --------------------------------------------------------------------------

class Image:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [0.0] * (width * height * 4)  # premultiplied RGBA

    def layer(self, sdf, paint, bbox=None, soft=1.0, opacity=1.0, blur=0.0):
        """Paints `paint` where `sdf` is inside. `soft` is the anti-aliasing width in pixels;
        `blur` spreads the edge over that many pixels (shadows, glows)."""
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.width, self.height)
        margin = int(math.ceil(blur + soft)) + 1
        x0, y0 = max(0, int(x0) - margin), max(0, int(y0) - margin)
        x1, y1 = min(self.width, int(math.ceil(x1)) + margin), min(self.height, int(math.ceil(y1)) + margin)
        px = self.px
        for y in range(y0, y1):
            fy = y + 0.5
            row = y * self.width
            for x in range(x0, x1):
                fx = x + 0.5
                d = sdf(fx, fy)
                if blur > 0:
                    cover = 1.0 - smoothstep(-blur / 2, blur / 2, d)
                else:
                    cover = clamp(0.5 - d / soft)
                if cover <= 0.0:
                    continue
                r, g, b, a = paint(fx, fy)
                a *= cover * opacity
                if a <= 0.0:
                    continue
                i = (row + x) * 4
                keep = 1.0 - a
                px[i] = r * a + px[i] * keep
                px[i + 1] = g * a + px[i + 1] * keep
                px[i + 2] = b * a + px[i + 2] * keep
                px[i + 3] = a + px[i + 3] * keep

    def erase(self, sdf, bbox=None, soft=1.0):
        """Cuts a shape out (transparent holes)."""
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0) - 2), max(0, int(y0) - 2)
        x1, y1 = min(self.width, int(math.ceil(x1)) + 2), min(self.height, int(math.ceil(y1)) + 2)
        for y in range(y0, y1):
            for x in range(x0, x1):
                cover = clamp(0.5 - sdf(x + 0.5, y + 0.5) / soft)
                if cover > 0:
                    i = (y * self.width + x) * 4
                    for k in range(4):
                        self.px[i + k] *= 1.0 - cover

    def png_bytes(self):
        px = self.px

        def row(y):
            out = bytearray()
            for x in range(self.width):
                i = (y * self.width + x) * 4
                a = px[i + 3]
                if a <= 1e-6:
                    out += b"\x00\x00\x00\x00"
                    continue
                out += bytes(int(round(clamp(px[i + k] / a) * 255)) for k in range(3))
                out.append(int(round(clamp(a) * 255)))
            return out

        return encode_png(self.width, self.height, (row(y) for y in range(self.height)))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png_bytes())
