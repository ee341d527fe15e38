"""A tiny RGBA raster with anti-aliased shapes and a PNG writer (standard library only)."""
import math
import struct
import zlib


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def rgba(hex_colour, alpha=1.0):
    """'#RRGGBB' -> (r, g, b, a) with channels in 0..1."""
    h = hex_colour.lstrip('#')
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


class Canvas:
    """Pixels in premultiplied-free RGBA floats; y grows downwards like the PNG rows."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0, 0.0), scale=1):
        """Drawing coordinates run over width x height; the image has `scale` pixels per unit of them."""
        self.scale = scale
        self.width = width * scale
        self.height = height * scale
        self.px = [list(fill) for _ in range(self.width * self.height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        a = colour[3] * coverage
        if a <= 0.0:
            return
        dst = self.px[y * self.width + x]
        out_a = a + dst[3] * (1.0 - a)
        if out_a <= 0.0:
            return
        for i in range(3):
            dst[i] = (colour[i] * a + dst[i] * dst[3] * (1.0 - a)) / out_a
        dst[3] = out_a

    def shape(self, distance, colour, bounds=None, soft=1.0):
        """Fills where distance(x, y) < 0 (pixel units), with a soft edge of `soft` pixels.
        `colour` may be a tuple or a function (x, y) -> tuple."""
        k = self.scale
        x0, y0, x1, y1 = [v * k for v in bounds] if bounds else (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0) - 2), max(0, int(y0) - 2)
        x1, y1 = min(self.width, int(x1) + 3), min(self.height, int(y1) + 3)
        paint = colour if callable(colour) else None
        for y in range(y0, y1):
            cy = (y + 0.5) / k
            for x in range(x0, x1):
                cx = (x + 0.5) / k
                d = distance(cx, cy) * k
                cov = clamp01(0.5 - d / soft)
                if cov > 0.0:
                    self.blend(x, y, paint(cx, cy) if paint else colour, cov)

    # Shapes, all in pixel coordinates.
    def circle(self, cx, cy, r, colour, soft=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, colour, (cx - r, cy - r, cx + r, cy + r), soft)

    def ellipse(self, cx, cy, rx, ry, colour, soft=1.0):
        def d(x, y):
            k = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (k - 1.0) * min(rx, ry)
        self.shape(d, colour, (cx - rx, cy - ry, cx + rx, cy + ry), soft)

    def ring(self, cx, cy, r, width, colour, soft=1.0):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2.0, colour,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width), soft)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0, soft=1.0):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

        def d(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - radius
        self.shape(d, colour, (x0, y0, x1, y1), soft)

    def frame(self, x0, y0, x1, y1, width, colour, radius=0.0, soft=1.0):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

        def d(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            box = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
            return abs(box + width / 2.0) - width / 2.0
        self.shape(d, colour, (x0, y0, x1, y1), soft)

    def line(self, ax, ay, bx, by, width, colour, soft=1.0):
        def d(x, y):
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            length2 = vx * vx + vy * vy
            t = clamp01((px * vx + py * vy) / length2) if length2 else 0.0
            return math.hypot(px - vx * t, py - vy * t) - width / 2.0
        pad = width
        self.shape(d, colour, (min(ax, bx) - pad, min(ay, by) - pad, max(ax, bx) + pad, max(ay, by) + pad), soft)

    def polygon(self, points, colour, soft=1.0):
        n = len(points)

        def d(x, y):
            best = float('inf')
            inside = False
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
                length2 = vx * vx + vy * vy
                t = clamp01((px * vx + py * vy) / length2) if length2 else 0.0
                best = min(best, math.hypot(px - vx * t, py - vy * t))
                if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                    inside = not inside
            return -best if inside else best
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(d, colour, (min(xs), min(ys), max(xs), max(ys)), soft)

    def arc(self, cx, cy, r, width, start_deg, end_deg, colour, soft=1.0):
        """A stroke along a circle from start to end degrees (0 = up, clockwise), tapered at the ends."""
        span = (end_deg - start_deg) % 360.0 or 360.0

        def d(x, y):
            ang = math.degrees(math.atan2(x - cx, cy - y)) % 360.0
            t = ((ang - start_deg) % 360.0) / span
            if t > 1.0:
                return 99.0
            taper = math.sin(math.pi * t)
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2.0 * taper
        self.shape(d, colour, (cx - r - width, cy - r - width, cx + r + width, cy + r + width), soft)

    def glow(self, cx, cy, r, colour, power=2.0):
        """A soft radial blob fading to nothing at r."""
        def paint(x, y):
            t = clamp01(1.0 - math.hypot(x - cx, y - cy) / r)
            return (colour[0], colour[1], colour[2], colour[3] * t ** power)
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, paint, (cx - r, cy - r, cx + r, cy + r))

    def gradient(self, top, bottom):
        for y in range(self.height):
            c = mix(top, bottom, y / max(1, self.height - 1))
            for x in range(self.width):
                self.blend(x, y, c, 1.0)

    def star(self, cx, cy, r_out, r_in, points, colour, rotation=0.0, soft=1.0):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rotation + i * 180.0 / points)
            pts.append((cx + math.sin(a) * r, cy - math.cos(a) * r))
        self.polygon(pts, colour, soft)

    def mirrored(self):
        out = Canvas(self.width, self.height)  # same pixels, drawn at scale 1
        for y in range(self.height):
            row = self.px[y * self.width:(y + 1) * self.width]
            out.px[y * self.width:(y + 1) * self.width] = [list(p) for p in reversed(row)]
        return out

    def png_bytes(self):
        rows = []
        for y in range(self.height):
            row = bytearray()
            for p in self.px[y * self.width:(y + 1) * self.width]:
                row.extend(int(round(clamp01(c) * 255)) for c in p)
            rows.append(bytes(row))
        raw = bytearray()
        previous = bytes(len(rows[0])) if rows else b''
        for row in rows:
            raw.extend(_filtered(row, previous))
            previous = row

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
                chunk(b'IEND', b''))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def _filtered(row, previous, bpp=4):
    """The row with the PNG filter that leaves the smallest residue, prefixed by its type byte."""
    candidates = []
    for kind in range(5):
        out = bytearray([kind])
        for i, x in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            predictor = (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]
            out.append((x - predictor) & 0xFF)
        candidates.append((sum(v if v < 128 else 256 - v for v in out[1:]), out))
    return min(candidates, key=lambda pair: pair[0])[1]
