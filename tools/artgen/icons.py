"""Pictograms for buttons, badges and headers, drawn white (or in their own colours) with the
outline, inside a circle of radius about 0.4 around (cx, cy). No letters or digits: every word
on screen comes from the translations."""

import math

from board import bulb, carrot_shape
from palette import *
from svg import INK, LINE, band, circle_pts, ellipse_pts, polyline_band, rrect_pts, transform


def arrow_left(sp, cx, cy, s=1.0, fill=WHITE):
    pts = [(-0.36, 0), (-0.04, 0.3), (-0.04, 0.13), (0.34, 0.13), (0.34, -0.13), (-0.04, -0.13), (-0.04, -0.3)]
    sp.outlined(transform(pts, cx, cy, s, s), fill)


def arrow_right(sp, cx, cy, s=1.0, fill=WHITE):
    pts = [(x * -1, y) for x, y in [(-0.36, 0), (-0.04, 0.3), (-0.04, 0.13), (0.34, 0.13), (0.34, -0.13), (-0.04, -0.13), (-0.04, -0.3)]][::-1]
    sp.outlined(transform(pts, cx, cy, s, s), fill)


def play(sp, cx, cy, s=1.0, fill=WHITE):
    sp.outlined(transform([(-0.22, -0.32), (0.34, 0), (-0.22, 0.32)], cx, cy, s, s), fill)


def fast_forward(sp, cx, cy, s=1.0, fill=WHITE):
    for dx in (-0.2, 0.12):
        sp.outlined(transform([(-0.18, -0.28), (0.2, 0), (-0.18, 0.28)], cx + dx * s, cy, s, s), fill)


def pause(sp, cx, cy, s=1.0, fill=WHITE):
    for dx in (-0.14, 0.14):
        sp.outlined(transform(rrect_pts(-0.08, -0.3, 0.08, 0.3, 0.05), cx + dx * s, cy, s, s), fill)


def ring_arrow(sp, cx, cy, s=1.0, fill=WHITE, turn=1):
    """A circular arrow: turn 1 runs clockwise (replay), -1 counter-clockwise."""
    r0, r1 = 0.2, 0.34
    outer = ellipse_pts(0, 0, r1, r1, 120, 400, 60)
    inner = ellipse_pts(0, 0, r0, r0, 400, 120, 60)
    ring = outer + inner
    # Arrow head at the 120-degree end of the ring, pointing along the turn.
    a = math.radians(120)
    mid = (r0 + r1) / 2
    ux, uy = math.cos(a), math.sin(a)
    tx, ty = -uy, ux
    head = [(mid * ux + 0.2 * ux, mid * uy + 0.2 * uy), (mid * ux - 0.2 * ux, mid * uy - 0.2 * uy),
            (mid * ux - 0.2 * tx, mid * uy - 0.2 * ty)]
    shapes = [ring, head]
    if turn < 0:
        shapes = [[(-x, y) for x, y in sh][::-1] for sh in shapes]
    for sh in shapes:
        sp.outlined(transform(sh, cx, cy, s, s), fill)


def undo(sp, cx, cy, s=1.0, fill=WHITE):
    """A hooked arrow turning back to the left."""
    r0, r1 = 0.12, 0.26
    outer = [(-0.1, 0.26)] + ellipse_pts(0.08, 0.0, r1, r1, 90, -90, 30) + [(-0.3, -0.26)]
    inner = [(-0.3, -0.12)] + ellipse_pts(0.08, 0.0, r0, r0, -90, 90, 30) + [(-0.1, 0.12)]
    sp.outlined(transform(outer + inner, cx, cy - 0.03 * s, s, s), fill)
    sp.outlined(transform([(-0.36, 0.19), (-0.1, 0.42), (-0.1, -0.04)], cx, cy - 0.03 * s, s, s), fill)


def home(sp, cx, cy, s=1.0, fill=WHITE):
    sp.outlined(transform([(-0.38, 0.02), (0, 0.36), (0.38, 0.02), (0.27, 0.02), (0.27, -0.3), (-0.27, -0.3), (-0.27, 0.02)],
                          cx, cy, s, s), fill)
    sp.poly(transform(rrect_pts(-0.08, -0.3, 0.08, -0.06, 0.04), cx, cy, s, s), GREY_DARK)


def grid(sp, cx, cy, s=1.0, fill=WHITE):
    for gx in (-0.16, 0.16):
        for gy in (-0.16, 0.16):
            sp.outlined(transform(rrect_pts(-0.12, -0.12, 0.12, 0.12, 0.04), cx + gx * s, cy + gy * s, s, s), fill)


def check(sp, cx, cy, s=1.0, fill=WHITE):
    sp.outlined(transform(polyline_band([(-0.27, 0.0), (-0.08, -0.2), (0.28, 0.22)], 0.14), cx, cy, s, s), fill)


def cross(sp, cx, cy, s=1.0, fill=WHITE):
    """An X as one outline, so the two strokes do not show lines where they overlap."""
    t, L = 0.075, 0.32
    arm = [(t, t), (L, t), (L, -t), (t, -t), (t, -L), (-t, -L), (-t, -t), (-L, -t), (-L, t), (-t, t), (-t, L), (t, L)]
    sp.outlined(transform(arm, cx, cy, s, s, rot=45), fill)


def gear(sp, cx, cy, s=1.0, fill=WHITE):
    pts = []
    for k in range(8):
        a0 = k * 45
        for a, r in ((a0 - 14, 0.26), (a0 - 9, 0.36), (a0 + 9, 0.36), (a0 + 14, 0.26)):
            pts.append((r * math.cos(math.radians(a)), r * math.sin(math.radians(a))))
    sp.outlined(transform(pts, cx, cy, s, s), fill)
    sp.poly(transform(circle_pts(0, 0, 0.11, 32), cx, cy, s, s), GREY_DARK, INK)


def book(sp, cx, cy, s=1.0, fill=WHITE):
    for sx in (-1, 1):
        page = [(0, -0.24), (sx * 0.36, -0.18), (sx * 0.36, 0.3), (0, 0.24)]
        sp.outlined(transform(page if sx > 0 else page[::-1], cx, cy, s, s), fill)
        for k in range(3):
            y = 0.12 - k * 0.12
            sp.poly(transform(band((sx * 0.08, y), (sx * 0.28, y + 0.02), 0.04), cx, cy, s, s), GREY)


def speaker(sp, cx, cy, s=1.0, fill=WHITE, waves=True):
    sp.outlined(transform([(-0.34, -0.12), (-0.18, -0.12), (0.02, -0.3), (0.02, 0.3), (-0.18, 0.12), (-0.34, 0.12)],
                          cx, cy, s, s), fill)
    if waves:
        for r in (0.16, 0.3):
            arc = ellipse_pts(0.02, 0, r + 0.04, r + 0.04, -45, 45, 16) + ellipse_pts(0.02, 0, r - 0.02, r - 0.02, 45, -45, 16)
            sp.outlined(transform(arc, cx, cy, s, s), fill)


def note(sp, cx, cy, s=1.0, fill=WHITE):
    sp.outlined(transform([(-0.16, -0.2), (-0.1, -0.2), (-0.1, 0.3), (0.3, 0.38), (0.3, -0.12), (0.24, -0.12), (0.24, 0.22),
                           (-0.1, 0.15), (-0.1, -0.2)], cx, cy, s, s), fill)
    for x, y in ((-0.2, -0.22), (0.2, -0.14)):
        sp.outlined(transform(ellipse_pts(x, y, 0.11, 0.085, n=24), cx, cy, s, s, rot=20), fill)


def bell(sp, cx, cy, s=1.0, fill=WHITE):
    body = ellipse_pts(0, 0.08, 0.2, 0.22, 0, 180, 24) + [(-0.2, -0.12), (-0.3, -0.2), (0.3, -0.2), (0.2, -0.12)]
    sp.outlined(transform(body, cx, cy, s, s), fill)
    sp.outlined(transform(circle_pts(0, -0.25, 0.07, 20), cx, cy, s, s), fill)
    sp.outlined(transform(circle_pts(0, 0.33, 0.05, 16), cx, cy, s, s), fill)


def stopwatch(sp, cx, cy, s=1.0, fill=WHITE):
    sp.outlined(transform(rrect_pts(-0.07, 0.3, 0.07, 0.42, 0.03), cx, cy, s, s), fill)
    sp.outlined(transform(circle_pts(0, -0.02, 0.33, 48), cx, cy, s, s), fill)
    sp.poly(transform(circle_pts(0, -0.02, 0.24, 48), cx, cy, s, s), CREAM)
    sp.poly(transform([(0, -0.02)] + ellipse_pts(0, -0.02, 0.24, 0.24, 90, 0, 12), cx, cy, s, s), ORANGE, opacity=0.8)
    sp.poly(transform(band((0, -0.02), (0, 0.17), 0.05), cx, cy, s, s), INK)
    sp.poly(transform(band((0, -0.02), (0.12, -0.1), 0.05), cx, cy, s, s), INK)


def calendar(sp, cx, cy, s=1.0, fill=WHITE):
    """A calendar page with its rings and a red band; the page below the band stays blank for
    the day, written over it as text."""
    sp.outlined(transform(rrect_pts(-0.34, -0.33, 0.34, 0.26, 0.07), cx, cy, s, s), fill)
    sp.outlined(transform(rrect_pts(-0.34, 0.1, 0.34, 0.26, 0.07), cx, cy, s, s), RED)
    for x in (-0.17, 0.17):
        sp.outlined(transform(rrect_pts(x - 0.035, 0.18, x + 0.035, 0.34, 0.03), cx, cy, s, s), GREY_LIGHT)


def path_tile(sp, cx, cy, s=1.0):
    """A tiny wooden tile with a bend of path: the sign of the classic mode."""
    sp.outlined(transform(rrect_pts(-0.34, -0.34, 0.34, 0.34, 0.08), cx, cy, s, s), WD_MID)
    ring = ellipse_pts(0.34, -0.34, 0.46, 0.46, 90, 180, 20) + ellipse_pts(0.34, -0.34, 0.22, 0.22, 180, 90, 20)
    sp.poly(transform(ring, cx, cy, s, s), P_MID)
    sp.poly(transform(rrect_pts(-0.34, -0.34, 0.34, 0.34, 0.08), cx, cy, s, s), None, INK)


def carrot_icon(sp, cx, cy, s=1.0):
    carrot_shape(sp, cx, cy, 0.78 * s, -35)


def hint(sp, cx, cy, s=1.0, fill=None):
    bulb(sp, cx, cy + 0.02 * s, 1.05 * s, glow=False)


def star(sp, cx, cy, r, fill=GO_MID, points=5, inner=0.45, stroke=True):
    pts = []
    for k in range(points * 2):
        a = math.radians(90 + k * 180 / points)
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    sp.poly(pts, fill, INK if stroke else None)
