"""Board art: the tiles in their movable (wood) and fixed (stone) looks for every kind and
rotation, their shadow, the pond, lilies, the carrot, the goal marker, the bonus-hint pickup and
the hint selector and hand.

A tile is seen slightly from the front: its top face fills the cell (2.05 wide, 1.85 deep) and
its front face hangs below it, where the tile of the next row down covers it, since lower rows
are drawn in front. The tile's origin is where the path lines cross: path ends lie 0.85 above,
1 below and 1.025 left and right of it, so the far half of the face looks shorter than the near
half, as it would in perspective, and the ends of neighbouring tiles meet.
"""

import math

from palette import *
from svg import (INK, LINE, Rng, Sprite, band, circle_pts, clip, ellipse_pts, half_plane,
                 polyline_band, rrect_pts, transform)

# Cell edges around a tile's origin, by side (0 up, 1 right, 2 down, 3 left).
EDGE_UP, EDGE_DOWN, EDGE_SIDE = 0.85, -1.0, 1.025
FACE = (-0.99, -0.97, 0.99, 0.82)
FACE_R = 0.16
THICK = 0.33
TILE_BOX = (-1.06, -1.46, 1.13, 0.90)
PATH_HW = 0.29          # half width of the path across x
PATH_HH = PATH_HW * 0.9  # across y, foreshortened

KINDS = ("empty", "start", "end", "straight", "corner")


def open_sides(kind, r):
    return {"empty": (), "start": (r,), "end": ((r + 2) % 4,), "straight": (r, (r + 2) % 4),
            "corner": ((r + 2) % 4, (r + 1) % 4)}[kind]


def face_pts(inset=0.0):
    x0, y0, x1, y1 = FACE
    return rrect_pts(x0 + inset, y0 + inset, x1 - inset, y1 - inset, FACE_R - inset * 0.7)


def stub_pts(side, hw, hh):
    """The path from the origin out to one side, past the edge (clipping trims it)."""
    return {0: [(-hw, 0), (hw, 0), (hw, 1.2), (-hw, 1.2)],
            1: [(0, -hh), (1.3, -hh), (1.3, hh), (0, hh)],
            2: [(-hw, -1.3), (hw, -1.3), (hw, 0), (-hw, 0)],
            3: [(-1.3, -hh), (0, -hh), (0, hh), (-1.3, hh)]}[side]


def corner_pts(sides, hw, hh):
    """The bend between two adjacent sides: a quarter ring around the cell corner they share."""
    cx = EDGE_SIDE if 1 in sides else -EDGE_SIDE
    cy = EDGE_UP if 0 in sides else EDGE_DOWN
    ry = abs(cy)
    start = {(1, -1): 90, (-1, -1): 0, (-1, 1): 270, (1, 1): 180}[(1 if cx > 0 else -1, 1 if cy > 0 else -1)]
    outer = ellipse_pts(cx, cy, EDGE_SIDE + hw, ry + hh, start - 3, start + 93, 48)
    inner = ellipse_pts(cx, cy, EDGE_SIDE - hw, ry - hh, start + 93, start - 3, 48)
    return outer + inner


def path_shapes(kind, r, hw, hh):
    sides = open_sides(kind, r)
    if kind == "corner":
        return [corner_pts(sides, hw, hh)]
    if kind == "straight":
        if r % 2 == 0:
            return [[(-hw, -1.3), (hw, -1.3), (hw, 1.2), (-hw, 1.2)]]
        return [[(-1.3, -hh), (1.3, -hh), (1.3, hh), (-1.3, hh)]]
    return [stub_pts(s, hw, hh) for s in sides]


def tile_body(sp, movable):
    """Front face, bevelled top face; returns the inner face polygon for the texture."""
    x0, y0, x1, y1 = FACE
    side, side_dark = (WD_SIDE, WD_SIDE_DARK) if movable else (ST_SIDE, ST_SIDE_DARK)
    light, mid, dark = (WD_LIGHT, WD_MID, WD_DARK) if movable else (ST_LIGHT, ST_MID, ST_DARK)
    silhouette = rrect_pts(x0, y0 - THICK, x1, y1, FACE_R)
    sp.poly(silhouette, sp.linear(0, y0, 0, y0 - THICK, [(0, side), (1, side_dark)]), INK)
    face = face_pts()
    # Bevel: the upper-left rim catches the light, the lower-right one is in shade.
    sp.poly(face, dark)
    sp.poly(clip(face, half_plane(0, -0.075, -1, 0.9)), light)
    inner = face_pts(0.075)
    sp.poly(inner, sp.linear(x0, y1, x1, y0, [(0, light), (0.35, mid), (1, mid)]))
    return face, inner


def wood_texture(sp, inner, variant):
    rng = Rng(17 + variant * 31)
    x0, y0, x1, y1 = FACE
    seams = [-0.52, -0.07, 0.38]
    tones = [WD_MID, "#e9ae6b", "#e2a35f", "#eab272"]
    ys = [y0] + seams + [y1]
    for i in range(4):
        sp.poly(clip(rrect_pts(-2, ys[i], 2, ys[i + 1], 0.01), inner), tones[(i + variant) % 4], opacity=0.55)
    for y in seams:
        sp.poly(clip(band((-1.2, y), (1.2, y), 0.035), inner), WD_SEAM)
        sp.poly(clip(band((-1.2, y - 0.03), (1.2, y - 0.03), 0.02), inner), WD_LIGHT, opacity=0.8)
    # Grain streaks and a knot or two, different on every variant.
    for i in range(5):
        y = rng.uniform(y0 + 0.12, y1 - 0.12)
        x = rng.uniform(-0.8, 0.3)
        ln = rng.uniform(0.3, 0.6)
        sp.poly(clip(band((x, y), (x + ln, y + rng.uniform(-0.02, 0.02)), 0.022), inner), WD_DARK, opacity=0.45)
    for i in range(1 + variant % 2):
        kx, ky = rng.uniform(-0.7, 0.7), rng.uniform(y0 + 0.2, y1 - 0.2)
        sp.poly(clip(ellipse_pts(kx, ky, 0.11, 0.06, n=24), inner), WD_DARK, opacity=0.7)
        sp.poly(clip(ellipse_pts(kx + 0.01, ky + 0.005, 0.055, 0.028, n=20), inner), WD_MID)


def stone_texture(sp, inner, variant):
    rng = Rng(101 + variant * 53)
    x0, y0, x1, y1 = FACE
    for i in range(16):
        x, y = rng.uniform(x0 + 0.15, x1 - 0.15), rng.uniform(y0 + 0.15, y1 - 0.15)
        r = rng.uniform(0.025, 0.06)
        sp.poly(clip(ellipse_pts(x, y, r, r * 0.8, n=16), inner), ST_SPECK if i % 3 else ST_LIGHT, opacity=0.9)
    if variant in (1, 3):
        # A hairline crack from an edge.
        x = rng.uniform(-0.6, 0.6)
        pts = [(x, y1)]
        for k in range(4):
            pts.append((pts[-1][0] + rng.uniform(-0.14, 0.14), pts[-1][1] - rng.uniform(0.12, 0.2)))
        sp.poly(clip(polyline_band(pts, 0.03), inner), ST_DARK)
    if variant in (2, 3):
        # A patch of moss in a corner.
        cx, cy = (x0 + 0.2, y0 + 0.2) if variant == 2 else (x1 - 0.22, y1 - 0.18)
        for k in range(5):
            sp.poly(clip(ellipse_pts(cx + rng.uniform(-0.14, 0.14), cy + rng.uniform(-0.08, 0.08),
                                     rng.uniform(0.07, 0.12), rng.uniform(0.05, 0.08), n=20), inner),
                    L_DARK if k < 2 else L_MID, opacity=0.9)
    # Rivets at the corners: the mark of a piece that stays put.
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx = sx * 0.80
            cy = (y1 - 0.17) if sy > 0 else (y0 + 0.18)
            sp.ellipse(cx, cy, 0.06, 0.055, ST_DARK)
            sp.ellipse(cx - 0.015, cy + 0.015, 0.03, 0.027, ST_LIGHT)


def draw_path(sp, kind, r, face):
    for shape in path_shapes(kind, r, PATH_HW, PATH_HH):
        sp.poly(clip(shape, face), P_EDGE)
    for shape in path_shapes(kind, r, PATH_HW - 0.05, PATH_HH - 0.045):
        sp.poly(clip(transform(shape, 0.018, -0.02), face), P_MID)
    for shape in path_shapes(kind, r, PATH_HW - 0.13, PATH_HH - 0.12):
        sp.poly(clip(transform(shape, 0.03, -0.03), face), P_LIGHT, opacity=0.8)


def draw_nest(sp):
    """The start: a soft round nest of grass where the runner waits."""
    bumps = []
    for k in range(72):
        a = math.radians(k * 5)
        r = 1.0 + 0.06 * math.cos(k * math.pi / 3)
        bumps.append((0.02 + 0.5 * r * math.cos(a), -0.03 + 0.42 * r * math.sin(a)))
    sp.poly(bumps, L_DARK, INK)
    sp.ellipse(0.01, -0.01, 0.39, 0.32, L_MID)
    sp.ellipse(0.0, 0.02, 0.28, 0.22, sp.radial(-0.05, 0.06, 0.3, [(0, L_VEIN), (1, L_LIGHT)]))
    for x, y in ((-0.28, 0.16), (0.3, 0.14), (-0.12, -0.3), (0.22, -0.27)):
        sp.poly([(x - 0.05, y), (x + 0.05, y), (x, y + 0.12)], L_LIGHT)


def draw_burrow(sp):
    """The goal: the runner's burrow."""
    sp.ellipse(0.0, -0.02, 0.48, 0.39, D_LIGHT, INK)
    sp.ellipse(0.02, 0.0, 0.34, 0.26, D_MID)
    sp.ellipse(0.03, 0.02, 0.3, 0.22, sp.radial(0.05, 0.05, 0.3, [(0, "#24160f"), (0.7, D_DARK), (1, D_MID)]))
    for x, y, rr in ((-0.36, -0.16, 0.06), (0.33, -0.22, 0.05), (0.4, 0.08, 0.04)):
        sp.ellipse(x, y, rr, rr * 0.8, ST_MID, INK, LINE * 0.7)


def tile(kind, movable, r, variant=0):
    sp = Sprite(*TILE_BOX)
    face, inner = tile_body(sp, movable)
    (wood_texture if movable else stone_texture)(sp, inner, variant)
    if kind != "empty":
        draw_path(sp, kind, r, face)
    if kind == "start":
        draw_nest(sp)
    elif kind == "end":
        draw_burrow(sp)
    sp.poly(face, None, INK)
    return sp


def tile_shadow():
    sp = Sprite(*TILE_BOX)
    x0, y0, x1, y1 = FACE
    sp.poly(transform(rrect_pts(x0, y0 - THICK, x1, y1, FACE_R), 0.12, -0.12), SHADOW, opacity=SHADOW_ALPHA)
    return sp


# ---- the pond ---------------------------------------------------------------------------------

def ripples(sp, rng, x0, y0, x1, y1, count, colour, opacity):
    for i in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        w = rng.uniform(0.35, 0.9)
        arc_outer = ellipse_pts(x, y, w, w * 0.32, 200, 340, 16)
        arc_inner = ellipse_pts(x, y + 0.045, w * 0.9, w * 0.26, 340, 200, 16)
        sp.poly(arc_outer + arc_inner, colour, opacity=opacity)


def water_background():
    """The whole screen behind a level: pond water, lighter toward the light."""
    sp = Sprite(-8.0, -10.7, 8.0, 10.7)
    sp.bleed = True
    sp.poly(rrect_pts(-8, -10.7, 8, 10.7, 0.01), sp.linear(-6, 10, 5, -10, [(0, W_LIGHT), (0.45, W_MID), (1, W_DEEP)]))
    rng = Rng(77)
    ripples(sp, rng, -7.5, -10, 7.5, 10, 70, W_FOAM, 0.35)
    for i in range(30):
        x, y = rng.uniform(-7.5, 7.5), rng.uniform(-10, 10)
        sp.ellipse(x, y, 0.07, 0.035, WHITE, opacity=0.5)
    return sp


def board_water(n):
    """Deeper water under an n x n board, with the cells faintly marked so free cells read as
    places a tile can go. The origin is the centre of cell (0, 0)."""
    m = 0.32
    left, right = -EDGE_SIDE - m, EDGE_SIDE + 2.05 * (n - 1) + m
    bottom, top = EDGE_DOWN - THICK - m, EDGE_UP + 1.85 * (n - 1) + m
    sp = Sprite(left - 0.1, bottom - 0.1, right + 0.1, top + 0.1)
    sp.poly(rrect_pts(left, bottom, right, top, 0.45), W_FOAM, INK, opacity=0.55)
    sp.poly(rrect_pts(left + 0.12, bottom + 0.12, right - 0.12, top - 0.12, 0.38),
            sp.linear(left, top, right, bottom, [(0, W_MID), (1, W_DEEP)]))
    rng = Rng(40 + n)
    ripples(sp, rng, left + 0.6, bottom + 0.6, right - 0.6, top - 0.6, 8 * n, W_LIGHT, 0.3)
    for cx in range(n):
        for cy in range(n):
            ox, oy = 2.05 * cx, 1.85 * cy
            x0, y0, x1, y1 = FACE
            sp.poly(transform(rrect_pts(x0 + 0.16, y0 + 0.14, x1 - 0.16, y1 - 0.14, 0.2), ox, oy),
                    W_DARK, opacity=0.18)
    return sp


def lily(variant):
    """A floating lily pad; variants differ in shape and what grows on them."""
    sp = Sprite(-0.8, -0.7, 0.8, 0.75)
    rng = Rng(300 + variant)
    pads = {0: [(0, 0, 0.66, 0.55, 70)],
            1: [(0, -0.02, 0.6, 0.5, 130)],
            2: [(-0.2, -0.08, 0.5, 0.42, 30), (0.36, 0.22, 0.32, 0.27, 250)],
            3: [(0.02, 0, 0.64, 0.53, 300)]}[variant]
    for (cx, cy, rx, ry, notch) in pads:
        pts = [(cx, cy)] + ellipse_pts(cx, cy, rx, ry, notch + 18, notch + 360 - 18, 64)
        sp.poly(transform(pts, 0.08, -0.08), SHADOW, opacity=0.25)
        sp.poly(pts, sp.linear(cx - rx, cy + ry, cx + rx, cy - ry, [(0, L_LIGHT), (0.6, L_MID), (1, L_DARK)]), INK)
        for k in range(7):
            a = notch + 40 + k * 40
            end = (cx + rx * 0.8 * math.cos(math.radians(a)), cy + ry * 0.8 * math.sin(math.radians(a)))
            sp.poly(band((cx, cy), end, 0.03), L_VEIN, opacity=0.8)
        sp.poly(ellipse_pts(cx - rx * 0.35, cy + ry * 0.45, rx * 0.28, ry * 0.12, n=24), L_VEIN, opacity=0.6)
    if variant == 1:
        flower(sp, 0.12, 0.1, 0.32)
    if variant == 3:
        # A closed bud.
        sp.poly([(0.18, 0.02), (0.3, 0.36), (0.42, 0.02)], F_PINK, INK)
        sp.poly([(0.24, 0.02), (0.3, 0.26), (0.36, 0.02)], F_LIGHT)
    return sp


def flower(sp, cx, cy, size):
    for k in range(8):
        a = k * 45 + 22
        petal = transform(ellipse_pts(0, size * 0.55, size * 0.22, size * 0.5, n=24), cx, cy, rot=a)
        sp.poly(petal, F_PINK if k % 2 else F_LIGHT, INK, LINE * 0.8)
    sp.circle(cx, cy + 0.01, size * 0.25, F_CENTER, INK, LINE * 0.8)


# ---- pickups and markers ----------------------------------------------------------------------

def carrot_shape(sp, cx, cy, length, angle, active=True):
    """A carrot, tip down-left, centred on (cx, cy), drawn with a highlight toward the light."""
    L = length
    top, tip = 0.32 * L, -0.5 * L
    right = []
    for i in range(21):
        t = i / 20.0
        y = top + (tip - top) * t
        w = 0.19 * L * (1 - t) ** 0.75 + 0.015 * L
        right.append((w, y))
    body = ellipse_pts(0, top, 0.205 * L, 0.07 * L, 180, 0, 12)[:-1] + right + [(0, tip - 0.01 * L)] + \
        [(-x, y) for x, y in right[::-1]]
    place = lambda pts: transform(pts, cx, cy, rot=angle)
    leaf_c, leaf_d = (L_MID, L_DARK) if active else (GREY_LIGHT, GREY)
    for a, ln in ((-30, 0.36), (10, 0.42), (45, 0.33)):
        leaf = transform(ellipse_pts(0, ln * L * 0.5, 0.075 * L, ln * L * 0.5, n=24), 0, top + 0.02 * L, rot=a)
        sp.poly(place(leaf), leaf_c, INK)
        sp.poly(place(transform(ellipse_pts(0, ln * L * 0.45, 0.025 * L, ln * L * 0.35, n=16), 0, top + 0.02 * L, rot=a)), leaf_d)
    body_fill = sp.linear(*place([(-0.2 * L, 0)])[0], *place([(0.2 * L, 0)])[0],
                          [(0, C_LIGHT), (0.5, C_MID), (1, C_DARK)]) if active else GREY
    sp.poly(place(body), body_fill, INK)
    ridge = C_DARK if active else GREY_DARK
    for y, w in ((0.12, 0.1), (-0.08, 0.08), (-0.26, 0.05)):
        sp.poly(place(band((0.02 * L, y * L), (0.02 * L + w * L, y * L + 0.02 * L), 0.03 * L)), ridge)
        sp.poly(place(band((-0.15 * L, (y + 0.07) * L), (-0.15 * L + w * 0.7 * L, (y + 0.08) * L), 0.025 * L)), ridge)
    sp.poly(place(transform(ellipse_pts(0, 0, 0.035 * L, 0.2 * L, n=20), -0.09 * L, 0.06 * L)),
            WHITE if active else GREY_LIGHT, opacity=0.55)


def carrot():
    """The carrot of a yummy level. The game puts its sprite 0.7 above the carrot's place on the
    tile, so the picture sits 0.38 below its pivot: it hovers just over its shadow."""
    sp = Sprite(-0.5, -0.95, 0.5, 0.38)
    carrot_shape(sp, -0.12, -0.4, 1.05, -35)
    return sp


def ground_shadow(rx, ry):
    sp = Sprite(-rx - 0.02, -ry - 0.02, rx + 0.02, ry + 0.02)
    sp.ellipse(0, 0, rx, ry, SHADOW, opacity=0.35)
    sp.ellipse(0, 0, rx * 0.65, ry * 0.6, SHADOW, opacity=0.2)
    return sp


def bulb(sp, cx, cy, s, glow=True):
    """A light bulb, the sign of a hint."""
    if glow:
        sp.circle(cx, cy + 0.05 * s, 0.55 * s, sp.radial(cx, cy + 0.05 * s, 0.55 * s,
                                                         [(0, GO_LIGHT, 0.9), (1, GO_LIGHT, 0)]))
    glass = ellipse_pts(cx, cy + 0.12 * s, 0.27 * s, 0.27 * s, -50, 230, 40) + \
        [(cx - 0.12 * s, cy - 0.12 * s), (cx + 0.12 * s, cy - 0.12 * s)]
    sp.poly(glass, sp.radial(cx - 0.08 * s, cy + 0.2 * s, 0.35 * s, [(0, WHITE), (0.35, GO_LIGHT), (1, GO_MID)]), INK)
    sp.poly(rrect_pts(cx - 0.13 * s, cy - 0.3 * s, cx + 0.13 * s, cy - 0.12 * s, 0.04 * s), GREY, INK)
    sp.poly(band((cx - 0.12 * s, cy - 0.2 * s), (cx + 0.12 * s, cy - 0.18 * s), 0.03 * s), GREY_DARK)
    sp.poly(ellipse_pts(cx - 0.1 * s, cy + 0.2 * s, 0.05 * s, 0.09 * s, n=16), WHITE, opacity=0.9)


def goal_marker(bonus):
    """A pin floating over the burrow; the bonus look carries the hint's bulb and colour."""
    sp = Sprite(-0.5, -0.08, 0.5, 1.25)
    main, dark = (PURPLE, PURPLE_DARK) if bonus else (RED, RED_DARK)
    cy, R = 0.78, 0.4
    pts = ellipse_pts(0, cy, R, R, -40, 220, 60) + [(0, 0.02)]
    sp.poly(pts, sp.linear(-R, cy + R, R, 0.1, [(0, main), (1, dark)]), INK)
    sp.poly(ellipse_pts(-0.17, cy + 0.2, 0.08, 0.12, n=16), WHITE, opacity=0.45)
    sp.circle(0, cy, 0.22, WHITE, INK)
    if bonus:
        bulb(sp, 0, cy - 0.02, 0.55, glow=False)
    else:
        sp.circle(0, cy, 0.1, main)
    return sp


def hint_pickup():
    sp = Sprite(-0.6, -0.6, 0.6, 0.6)
    for k in range(8):
        a = k * 45
        ray = transform([(-0.05, 0.36), (0.05, 0.36), (0, 0.58)], rot=a)
        sp.poly(ray, GO_MID, INK, LINE * 0.8)
    sp.circle(0, 0, 0.4, sp.radial(-0.1, 0.1, 0.45, [(0, WHITE), (0.5, GO_LIGHT), (1, GO_MID)]), INK)
    bulb(sp, 0, 0.0, 0.95, glow=False)
    return sp


def hint_selector():
    """Marks the cell a hinted tile must go to: a glowing frame over the cell's top face."""
    sp = Sprite(*TILE_BOX)
    outer = face_pts(-0.02)
    inner = face_pts(0.14)
    sp.poly(outer, GO_LIGHT, opacity=0.3)
    ring = outer + [outer[0]] + inner[::-1] + [inner[-1]]
    sp.poly(ring, GO_MID)
    sp.poly(outer, None, INK)
    sp.poly(inner, None, INK)
    sp.poly(face_pts(0.07), None, GO_LIGHT, 0.05)
    return sp


def hand_shape(sp, rot):
    """A white glove pointing up, finger tip at the origin, turned by rot degrees."""
    def p(pts):
        return transform(pts, rot=rot)
    finger = rrect_pts(-0.11, -0.62, 0.11, 0.0, 0.11)
    palm = rrect_pts(-0.16, -1.18, 0.5, -0.5, 0.2)
    knuckles = [rrect_pts(0.07 + i * 0.145, -0.78, 0.21 + i * 0.145, -0.46, 0.07) for i in range(3)]
    thumb = transform(rrect_pts(-0.12, -0.2, 0.1, 0.2, 0.1), -0.2, -0.82, rot=35)
    cuff = rrect_pts(-0.12, -1.34, 0.48, -1.1, 0.08)
    for shape in [cuff, palm, thumb] + knuckles[::-1] + [finger]:
        sp.poly(transform(p(shape), 0.05, -0.05), SHADOW, opacity=0.12)
    sp.poly(p(cuff), GREY_LIGHT, INK)
    sp.poly(p(palm), WHITE, INK)
    sp.poly(p(thumb), WHITE, INK)
    for k in knuckles[::-1]:
        sp.poly(p(k), WHITE, INK)
    sp.poly(p(finger), WHITE, INK)
    sp.poly(p(rrect_pts(-0.06, -0.3, -0.01, -0.08, 0.02)), GREY_LIGHT)


def hand():
    sp = Sprite(-0.12, -1.25, 1.3, 0.12)
    hand_shape(sp, 38)
    return sp


# ---- ids ------------------------------------------------------------------------------------

# First sprite id of each tile kind's four rotations; fixed looks are 20 further on.
TILE_IDS = {"empty": 110, "start": 114, "end": 118, "straight": 122, "corner": 126}
FIXED_OFFSET = 20


def register(c):
    c.section("board: pond and lilies")
    c.add(100, "water", "board/water.svg", water_background())
    c.add(101, "board_water_4", "board/board_water_4.svg", board_water(4))
    c.add(102, "board_water_5", "board/board_water_5.svg", board_water(5))
    for v in range(4):
        c.add(160 + v, f"lily_{v}", f"board/lily_{v}.svg", lily(v))
    for movable in (True, False):
        look = "movable" if movable else "fixed"
        c.section(f"board: {look} tiles, four ids per kind indexed by rotation"
                  + (" (an empty piece picks any of its four)" if movable else ""))
        for kind in board_kinds():
            base = TILE_IDS[kind] + (0 if movable else FIXED_OFFSET)
            for r in range(4):
                name = f"tile_{look}_{kind}_{r}"
                if kind == "straight" and r >= 2:
                    # Rotations 2 and 3 open the same sides as 0 and 1 and look alike.
                    c.add(base + r, name, None, same_as=base + r - 2)
                else:
                    variant = r if kind == "empty" else 0
                    c.add(base + r, name, f"board/{look}/{kind}_{r}.svg", tile(kind, movable, r, variant))
    c.section("board: shadows, pickups and markers")
    c.add(150, "tile_shadow", "board/tile_shadow.svg", tile_shadow())
    c.add(151, "carrot", "board/carrot.svg", carrot())
    c.add(152, "carrot_shadow", "board/carrot_shadow.svg", ground_shadow(0.3, 0.11))
    c.add(14, "goal_marker", "board/goal_marker.svg", goal_marker(False))
    c.add(62, "goal_marker_bonus", "board/goal_marker_bonus.svg", goal_marker(True))
    c.add(153, "goal_marker_shadow", "board/goal_marker_shadow.svg", ground_shadow(0.34, 0.13))
    c.add(154, "bonus_hint", "board/bonus_hint.svg", hint_pickup())
    c.add(155, "hint_selector", "board/hint_selector.svg", hint_selector())
    c.add(156, "hint_hand", "board/hint_hand.svg", hand())
    # The hand that taps at the home button after a mode unlock is the same glove.
    c.add(157, "cursor", None, same_as=156)


def board_kinds():
    return KINDS
