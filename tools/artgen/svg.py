"""Geometry and SVG writing for the art generator.

Every sprite is drawn in world units with y pointing up and the origin at the sprite's pivot, so
the numbers in the drawing code are the same numbers the game uses (a tile's path ends at the
cell edges, the runner's feet at the origin). Curves are flattened to polygons here, which lets
shapes be cut against each other without clip paths, which the game's rasterizer lacks. Only
what that rasterizer draws is written: paths, ellipses, hex colours, opacity, user-space
gradients and one transform per file.
"""

import math

PX_PER_UNIT = 100  # SVG user units per world unit
INK = "#3d2c3e"    # the one outline colour
LINE = 0.06        # the one outline width, in world units


def num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---- geometry -------------------------------------------------------------------------------

def ellipse_pts(cx, cy, rx, ry, a0=0.0, a1=360.0, n=None):
    """Points along an ellipse from angle a0 to a1 (degrees, counter-clockwise)."""
    if n is None:
        n = max(8, int(abs(a1 - a0) / 4))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def circle_pts(cx, cy, r, n=96):
    return ellipse_pts(cx, cy, r, r, 0, 360, n)[:-1]


def rrect_pts(x0, y0, x1, y1, r, n=10):
    """A rounded rectangle, counter-clockwise."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += ellipse_pts(cx, cy, r, r, a, a + 90, n)
    return pts


def transform(pts, dx=0.0, dy=0.0, sx=1.0, sy=1.0, rot=0.0, ox=0.0, oy=0.0):
    """Scales and turns about (ox, oy), then moves by (dx, dy)."""
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in pts:
        x, y = (x - ox) * sx, (y - oy) * sy
        out.append((ox + x * c - y * s + dx, oy + x * s + y * c + dy))
    return out


def mirror_x(pts):
    return [(-x, y) for x, y in pts][::-1]


def clip(subject, clipper):
    """Sutherland-Hodgman: the part of a polygon inside a convex, counter-clockwise polygon."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        dx1, dy1 = q[0] - p[0], q[1] - p[1]
        dx2, dy2 = b[0] - a[0], b[1] - a[1]
        den = dx1 * dy2 - dy1 * dx2
        if abs(den) < 1e-12:
            return q
        t = ((a[0] - p[0]) * dy2 - (a[1] - p[1]) * dx2) / den
        return (p[0] + t * dx1, p[1] + t * dy1)

    out = list(subject)
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        inp, out = out, []
        if not inp:
            break
        prev = inp[-1]
        for cur in inp:
            if inside(cur, a, b):
                if not inside(prev, a, b):
                    out.append(cross(prev, cur, a, b))
                out.append(cur)
            elif inside(prev, a, b):
                out.append(cross(prev, cur, a, b))
            prev = cur
    return out


def half_plane(px, py, nx, ny, size=50.0):
    """A big counter-clockwise square covering the side of the line through (px, py) that the
    normal (nx, ny) points to."""
    ln = math.hypot(nx, ny)
    nx, ny = nx / ln * size, ny / ln * size
    tx, ty = -ny, nx
    a, b = (px - tx, py - ty), (px + tx, py + ty)
    return _ccw([a, b, (b[0] + 2 * nx, b[1] + 2 * ny), (a[0] + 2 * nx, a[1] + 2 * ny)])


def _ccw(pts):
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts)))
    return pts if area > 0 else pts[::-1]


def band(a, b, width):
    """A straight stroke from a to b as a polygon (for texture lines that are not outlines)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * width / 2, dx / ln * width / 2
    return [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]


def polyline_band(pts, width):
    """A polyline of even width as one polygon (mitred)."""
    left, right = [], []
    for i, p in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, len(pts) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln * width / 2, dx / ln * width / 2
        left.append((p[0] + nx, p[1] + ny))
        right.append((p[0] - nx, p[1] - ny))
    return left + right[::-1]


class Rng:
    """A small seeded random source, so every run writes the same files."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# ---- SVG ------------------------------------------------------------------------------------

class Sprite:
    """One SVG file: a box around the pivot (world units) and the shapes inside it."""

    def __init__(self, left, bottom, right, top):
        self.left, self.bottom, self.right, self.top = left, bottom, right, top
        self.defs, self.body = [], []
        self.next_grad = 0
        self.scales = [1.0]
        self.frames = [(1.0, 0.0, 0.0, 1.0, 0.0, 0.0)]  # affine maps of the open groups
        self.extent = None  # (x0, y0, x1, y1) of everything drawn, in the sprite's own units
        self.bleed = False  # true for full-screen pictures meant to be cut at their box

    def push(self, dx, dy, scale=1.0, rot=0.0):
        """Draws what follows moved, scaled and turned, keeping the one outline width: strokes
        inside are thinned by the scale, so a bunny drawn three times larger on the splash has
        the same lines as the runner."""
        self.body.append(f'<g transform="translate({num(dx)} {num(dy)}) rotate({num(rot)}) scale({num(scale)})">')
        self.scales.append(self.scales[-1] * scale)
        c, s_ = math.cos(math.radians(rot)) * scale, math.sin(math.radians(rot)) * scale
        a, b, cc, d, e, f = self.frames[-1]
        # parent * (translate * rotate * scale)
        self.frames.append((a * c + cc * s_, b * c + d * s_, -a * s_ + cc * c, -b * s_ + d * c,
                            a * dx + cc * dy + e, b * dx + d * dy + f))

    def pop(self):
        self.body.append("</g>")
        self.scales.pop()
        self.frames.pop()

    def _grow(self, pts, margin):
        a, b, c, d, e, f = self.frames[-1]
        for x, y in pts:
            X, Y = a * x + c * y + e, b * x + d * y + f
            m = margin * self.scales[-1] / 2
            x0, y0, x1, y1 = self.extent or (X, Y, X, Y)
            self.extent = (min(x0, X - m), min(y0, Y - m), max(x1, X + m), max(y1, Y + m))

    def overflow(self):
        """How far the drawing reaches past the box, in world units (0 when it fits)."""
        if not self.extent or self.bleed:
            return 0.0
        x0, y0, x1, y1 = self.extent
        return max(0.0, self.left - x0, self.bottom - y0, x1 - self.right, y1 - self.top)

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.top - self.bottom

    @property
    def pivot(self):
        return (-self.left / self.width, -self.bottom / self.height)

    def _style(self, fill, stroke, width, opacity, join="round"):
        s = f'fill="{fill}"' if fill else 'fill="none"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{num(width / self.scales[-1])}" stroke-linejoin="{join}" stroke-linecap="round"'
        if opacity is not None and opacity < 1:
            s += f' opacity="{num(opacity)}"'
        return s

    def poly(self, pts, fill, stroke=None, width=LINE, opacity=None):
        if len(pts) < 3:
            return
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"
        self._grow(pts, width / self.scales[-1] if stroke else 0)
        self.body.append(f'<path d="{d}" {self._style(fill, stroke, width, opacity)}/>')

    def line(self, pts, stroke=INK, width=LINE, opacity=None):
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts)
        self._grow(pts, width / self.scales[-1])
        self.body.append(f'<path d="{d}" {self._style(None, stroke, width, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=LINE, opacity=None):
        self._grow(ellipse_pts(cx, cy, rx, ry, n=32), width / self.scales[-1] if stroke else 0)
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                         f'{self._style(fill, stroke, width, opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, width=LINE, opacity=None):
        self.ellipse(cx, cy, r, r, fill, stroke, width, opacity)

    def outlined(self, pts, fill, opacity=None):
        self.poly(pts, fill, INK, LINE, opacity)

    def linear(self, x1, y1, x2, y2, stops):
        """A gradient in world units; stops are (offset 0..1, colour[, opacity])."""
        return self._gradient("linearGradient", dict(x1=x1, y1=y1, x2=x2, y2=y2), stops)

    def radial(self, cx, cy, r, stops):
        return self._gradient("radialGradient", dict(cx=cx, cy=cy, r=r, fx=cx, fy=cy), stops)

    def _gradient(self, tag, coords, stops):
        gid = f"g{self.next_grad}"
        self.next_grad += 1
        attrs = " ".join(f'{k}="{num(v)}"' for k, v in coords.items())
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<{tag} id="{gid}" gradientUnits="userSpaceOnUse" {attrs}>{st}</{tag}>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        op = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
        return f'<stop offset="{num(s[0])}" stop-color="{s[1]}"{op}/>'

    def svg(self):
        w, h = self.width * PX_PER_UNIT, self.height * PX_PER_UNIT
        tx, ty = -self.left * PX_PER_UNIT, self.top * PX_PER_UNIT
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
               f'viewBox="0 0 {num(w)} {num(h)}">']
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.append(f'<g transform="matrix({PX_PER_UNIT} 0 0 {-PX_PER_UNIT} {num(tx)} {num(ty)})">')
        out += self.body
        out.append("</g></svg>\n")
        return "\n".join(out)
