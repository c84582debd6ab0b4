"""Interface art: splash, menu background, logo, mode buttons and their locks and badges, level
buttons and small carrots, sound switches, language discs, panels, in-level and panel buttons,
the header of each mode, the result carrots and particles.

Nothing here carries letters or digits: labels, numbers and counters are text meshes laid over
the plain areas these pictures leave for them.
"""

import math

import board
import icons
import runner
from palette import *
from svg import INK, LINE, Rng, Sprite, band, circle_pts, clip, ellipse_pts, half_plane, rrect_pts, transform

MODES = (("classic", GREEN, GREEN_DARK, icons.path_tile),
         ("yummy", ORANGE, ORANGE_DARK, icons.carrot_icon),
         ("moving", BLUE, BLUE_DARK, icons.stopwatch))


def drop_shadow(sp, pts, d=0.1):
    sp.poly(transform(pts, d, -d), SHADOW, opacity=0.28)


def raised(sp, x0, y0, x1, y1, r, colour, dark, depth=0.14):
    """A raised slab (button face): a dark rim below, the face with a highlight toward the light."""
    drop_shadow(sp, rrect_pts(x0, y0 - depth, x1, y1, r))
    sp.outlined(rrect_pts(x0, y0 - depth, x1, y1, r), dark)
    face = rrect_pts(x0, y0, x1, y1, r)
    sp.poly(face, sp.linear(x0, y1, x0 + (x1 - x0) * 0.3, y0, [(0, colour), (1, colour)]))
    gloss = rrect_pts(x0 + r * 0.5, y1 - (y1 - y0) * 0.42, x1 - r * 0.5, y1 - 0.06, r * 0.7)
    sp.poly(gloss, WHITE, opacity=0.22)
    sp.poly(face, None, INK)


def round_button(colour, dark, icon, r=0.7):
    sp = Sprite(-r - 0.08, -r - 0.26, r + 0.18, r + 0.08)
    drop_shadow(sp, circle_pts(0, -0.12, r))
    sp.outlined(circle_pts(0, -0.12, r), dark)
    sp.poly(circle_pts(0, 0, r), sp.linear(-r, r, r, -r, [(0, colour), (1, dark)]))
    sp.poly(ellipse_pts(-0.05, r * 0.45, r * 0.7, r * 0.38), WHITE, opacity=0.22)
    sp.poly(circle_pts(0, 0, r), None, INK)
    icon(sp, 0, 0.0, 1.2 * r / 0.7)
    return sp


def wide_button(colour, dark, icon=None, w=4.4, h=1.3):
    sp = Sprite(-w / 2 - 0.08, -h / 2 - 0.26, w / 2 + 0.18, h / 2 + 0.08)
    raised(sp, -w / 2, -h / 2, w / 2, h / 2, h / 2, colour, dark)
    if icon:
        sp.circle(-w / 2 + h / 2, 0, h * 0.38, dark, opacity=0.4)
        icon(sp, -w / 2 + h / 2, 0, 0.9)
    return sp


def mode_button(colour, dark, icon, locked):
    w, h = 7.6, 2.0
    sp = Sprite(-w / 2 - 0.08, -h / 2 - 0.26, w / 2 + 0.18, h / 2 + 0.08)
    if locked:
        colour, dark = GREY, GREY_DARK
    raised(sp, -w / 2, -h / 2, w / 2, h / 2, 0.5, colour, dark)
    # The mode's sign on a disc at the left; the label goes to its right.
    cx = -w / 2 + 1.05
    sp.circle(cx, 0, 0.78, CREAM, INK)
    icon(sp, cx, 0, 1.55)
    if locked:
        sp.circle(cx, 0, 0.78, GREY_LIGHT, opacity=0.6)
    return sp


def padlock(big):
    """Big: the lock over a mode button, with a plate for the carrots still needed. Small: the
    level button's lock, with a keyhole."""
    w, h = (2.2, 1.25) if big else (0.8, 0.62)
    sh_r = w * (0.24 if big else 0.33)
    sp = Sprite(-w / 2 - 0.1, -h / 2 - 0.12, w / 2 + 0.14, h / 2 + sh_r * 1.5 + 0.1)
    th = 0.14 if big else 0.075
    shackle = ellipse_pts(0, h / 2, sh_r + th, sh_r * 1.3 + th, 0, 180, 30) + [(-sh_r - th, h / 2 - 0.05), (-sh_r + th, h / 2 - 0.05)] + \
        ellipse_pts(0, h / 2, sh_r - th, sh_r * 1.3 - th, 180, 0, 30) + [(sh_r + th, h / 2 - 0.05)]
    sp.outlined(shackle, sp.linear(-sh_r, h, sh_r, h / 2, [(0, GREY_LIGHT), (1, GREY_DARK)]))
    body = rrect_pts(-w / 2, -h / 2, w / 2, h / 2, 0.16 if big else 0.1)
    drop_shadow(sp, body, 0.07)
    sp.outlined(body, sp.linear(-w / 2, h / 2, w / 2, -h / 2, [(0, GO_LIGHT), (0.5, GO_MID), (1, GO_DARK)]))
    if big:
        sp.poly(rrect_pts(-w / 2 + 0.18, -h / 2 + 0.18, w / 2 - 0.18, h / 2 - 0.18, 0.12), CREAM, INK)
    else:
        sp.poly(circle_pts(0, 0.05, 0.1, 24) + [(0.05, -0.18), (-0.05, -0.18)], D_DARK)
    return sp


def badge(colour, dark, icon):
    sp = Sprite(-0.85, -1.0, 0.85, 0.9)
    for sx in (-1, 1):
        tail = [(sx * 0.12, 0.0), (sx * 0.45, -0.15), (sx * 0.55, -0.92), (sx * 0.36, -0.78), (sx * 0.2, -0.9)]
        sp.outlined(tail if sx > 0 else tail[::-1], dark)
    petals = []
    for k in range(48):
        a = math.radians(k * 7.5)
        rr = 0.72 + 0.06 * math.cos(k * math.pi / 2)
        petals.append((rr * math.cos(a), 0.05 + rr * math.sin(a)))
    drop_shadow(sp, petals, 0.07)
    sp.outlined(petals, colour)
    sp.circle(0, 0.05, 0.52, sp.linear(-0.5, 0.55, 0.5, -0.45, [(0, GO_LIGHT), (1, GO_DARK)]), INK)
    sp.circle(0, 0.05, 0.42, CREAM)
    icon(sp, 0, 0.05, 0.95)
    return sp


def level_button(locked, special):
    s = 1.0
    sp = Sprite(-1.06, -1.25, 1.14, 1.06)
    face, dark = (ST_MID, ST_SIDE) if locked else (WD_MID, WD_SIDE)
    raised(sp, -1.0, -1.0, 1.0, 1.0, 0.3, face, dark, depth=0.15)
    if special:
        rim = rrect_pts(-1.0, -1.0, 1.0, 1.0, 0.3)
        inner = rrect_pts(-0.84, -0.84, 0.84, 0.84, 0.2)
        sp.poly(rim + [rim[0]] + inner[::-1] + [inner[-1]], GO_MID if not locked else "#c9b27a")
        sp.poly(rim, None, INK)
        sp.poly(inner, None, INK)
    plate = rrect_pts(-0.66, -0.2, 0.66, 0.7, 0.18)
    sp.poly(plate, CREAM if not locked else GREY_LIGHT, INK)
    # A sunken strip where the three small carrots sit.
    sp.poly(rrect_pts(-0.7, -0.78, 0.7, -0.36, 0.16), WD_DARK if not locked else ST_DARK, opacity=0.45)
    if special and not locked:
        for x, y in ((-0.78, 0.78), (0.78, 0.78)):
            icons.star(sp, x, y, 0.2, GO_LIGHT)
    del s
    return sp


def small_carrot(active):
    sp = Sprite(-0.34, -0.34, 0.34, 0.34)
    board.carrot_shape(sp, -0.04, -0.05, 0.5, -35, active)
    return sp


def big_carrot(slot):
    sp = Sprite(-1.05, -1.1, 1.05, 1.1)
    if slot:
        board.carrot_shape(sp, -0.2, -0.22, 1.85, -35, False)
    else:
        board.carrot_shape(sp, -0.2, -0.22, 1.85, -35)
    return sp


def toggle(on):
    w, h = 2.4, 1.1
    sp = Sprite(-w / 2 - 0.08, -h / 2 - 0.14, w / 2 + 0.14, h / 2 + 0.08)
    track = rrect_pts(-w / 2, -h / 2, w / 2, h / 2, h / 2)
    drop_shadow(sp, track, 0.06)
    sp.outlined(track, GREEN if on else GREY)
    sp.poly(rrect_pts(-w / 2 + 0.1, -h / 2 + 0.1, w / 2 - 0.1, 0.0, h / 2 - 0.1), GREEN_DARK if on else GREY_DARK, opacity=0.35)
    kx = w / 2 - h / 2 if on else -w / 2 + h / 2
    drop_shadow(sp, circle_pts(kx, 0, h / 2 - 0.08), 0.05)
    sp.circle(kx, 0, h / 2 - 0.08, sp.linear(kx - 0.4, 0.4, kx + 0.4, -0.4, [(0, WHITE), (1, GREY_LIGHT)]), INK)
    (icons.check if on else icons.cross)(sp, -kx * 0.62, 0, 0.9, WHITE)
    return sp


def sound_icon(icon):
    sp = Sprite(-0.62, -0.62, 0.66, 0.62)
    sp.circle(0, 0, 0.56, CREAM, INK)
    icon(sp, 0, 0, 1.05, BLUE)
    return sp


FLAG_BLUE, FLAG_RED, FLAG_GREEN = "#2f5bb0", "#e0453a", "#2f9a4b"


def flag_disc(lang):
    R = 0.82
    sp = Sprite(-R - 0.08, -R - 0.16, R + 0.16, R + 0.08)
    disc = circle_pts(0, 0, R, 120)
    drop_shadow(sp, disc, 0.08)

    def field(pts, colour):
        sp.poly(clip(pts, disc), colour)

    def rect(x0, y0, x1, y1, colour):
        field([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    if lang == "en":
        rect(-1, -1, 1, 1, FLAG_BLUE)
        for a in (34, -34):
            field(transform(rrect_pts(-1.3, -0.16, 1.3, 0.16, 0), rot=a), WHITE)
            field(transform(rrect_pts(-1.3, -0.06, 1.3, 0.06, 0), rot=a), FLAG_RED)
        rect(-1, -0.24, 1, 0.24, WHITE)
        rect(-0.24, -1, 0.24, 1, WHITE)
        rect(-1, -0.14, 1, 0.14, FLAG_RED)
        rect(-0.14, -1, 0.14, 1, FLAG_RED)
    elif lang == "de":
        rect(-1, R / 3, 1, 1, INK)
        rect(-1, -R / 3, 1, R / 3, FLAG_RED)
        rect(-1, -1, 1, -R / 3, GO_MID)
    elif lang == "es":
        rect(-1, -1, 1, 1, FLAG_RED)
        rect(-1, -R / 2, 1, R / 2, GO_MID)
    elif lang == "fr":
        rect(-1, -1, -R / 3, 1, FLAG_BLUE)
        rect(-R / 3, -1, R / 3, 1, WHITE)
        rect(R / 3, -1, 1, 1, FLAG_RED)
    elif lang == "it":
        rect(-1, -1, -R / 3, 1, FLAG_GREEN)
        rect(-R / 3, -1, R / 3, 1, WHITE)
        rect(R / 3, -1, 1, 1, FLAG_RED)
    elif lang == "pt-BR":
        rect(-1, -1, 1, 1, FLAG_GREEN)
        field([(-0.74, 0), (0, -0.5), (0.74, 0), (0, 0.5)], GO_MID)
        field(circle_pts(0, 0, 0.3, 48), FLAG_BLUE)
        field(clip(transform(rrect_pts(-0.5, -0.045, 0.5, 0.045, 0.0), 0, 0.02, rot=-12), circle_pts(0, 0, 0.3, 48)), WHITE)
    # Light from the upper left across the whole disc.
    sp.poly(clip(ellipse_pts(-0.18, 0.3, 0.62, 0.42, n=48), disc), WHITE, opacity=0.2)
    sp.poly(disc, None, INK)
    sp.poly(circle_pts(0, 0, R - 0.08, 120), None, WHITE, 0.04, opacity=0.6)
    return sp


def paper_panel(w, h, banner=None):
    """A panel: a wooden frame around cream paper; banner adds a ribbon for the heading."""
    top_extra = 0.7 if banner else 0.0
    sp = Sprite(-w / 2 - 0.12, -h / 2 - 0.2, w / 2 + 0.2, h / 2 + 0.12 + top_extra + (0.05 if banner else 0))
    frame = rrect_pts(-w / 2, -h / 2, w / 2, h / 2, 0.6)
    drop_shadow(sp, frame, 0.14)
    sp.outlined(frame, sp.linear(-w / 2, h / 2, w / 2, -h / 2, [(0, WD_LIGHT), (0.5, WD_MID), (1, WD_DARK)]))
    paper = rrect_pts(-w / 2 + 0.32, -h / 2 + 0.32, w / 2 - 0.32, h / 2 - 0.32, 0.4)
    sp.poly(paper, sp.linear(0, h / 2, 0, -h / 2, [(0, CREAM), (1, PAPER)]), INK)
    sp.poly(rrect_pts(-w / 2 + 0.42, -h / 2 + 0.42, w / 2 - 0.42, -h / 2 + 0.75, 0.3), PAPER_DARK, opacity=0.45)
    for x, y in ((-w / 2 + 0.17, h / 2 - 0.17), (w / 2 - 0.17, h / 2 - 0.17), (-w / 2 + 0.17, -h / 2 + 0.17), (w / 2 - 0.17, -h / 2 + 0.17)):
        sp.circle(x, y, 0.07, WD_SIDE_DARK)
    if banner:
        colour, dark = banner
        bw, bh, by = w * 0.72, 1.3, h / 2 + 0.05
        for sx in (-1, 1):
            tail = [(sx * bw / 2 - sx * 0.3, by - 0.25), (sx * (bw / 2 + 0.55), by - 0.25), (sx * (bw / 2 + 0.3), by + 0.2),
                    (sx * (bw / 2 + 0.55), by + 0.65), (sx * bw / 2 - sx * 0.3, by + 0.65)]
            sp.outlined(tail if sx < 0 else tail[::-1], dark)
        ribbon = rrect_pts(-bw / 2, by - bh / 2 + 0.1, bw / 2, by + bh / 2 + 0.1, 0.2)
        sp.outlined(ribbon, colour)
        sp.poly(rrect_pts(-bw / 2 + 0.15, by + 0.25, bw / 2 - 0.15, by + bh / 2, 0.15), WHITE, opacity=0.2)
    return sp


def dim():
    sp = Sprite(-8.0, -10.7, 8.0, 10.7)
    sp.poly(rrect_pts(-8, -10.7, 8, 10.7, 0.0), SHADOW, opacity=0.55)
    return sp


def hud_header(colour, dark, icon):
    w, h = 11.25, 2.1
    # The header runs off the top and sides of the screen: its box cuts it there.
    sp = Sprite(-w / 2, -h / 2 - 0.2, w / 2, h / 2)
    sp.bleed = True
    body = rrect_pts(-w / 2 - 0.4, -h / 2, w / 2 + 0.4, h / 2 + 0.4, 0.5)
    drop_shadow(sp, body, 0.12)
    sp.outlined(body, sp.linear(0, h / 2, 0, -h / 2, [(0, WD_LIGHT), (1, WD_MID)]))
    sp.poly(rrect_pts(-w / 2 - 0.4, -h / 2, w / 2 + 0.4, -h / 2 + 0.3, 0.15), colour, INK)
    for y in (0.25,):
        sp.poly(band((-w / 2, y), (w / 2, y), 0.035), WD_SEAM)
    # Recessed boxes for the level number and the move counters, a slot for the carrots.
    cx = -w / 2 + 1.05
    sp.circle(cx, 0.1, 0.72, CREAM, INK)
    icon(sp, cx, 0.1, 1.4)
    for x0, x1 in ((-3.75, -1.15), (-0.85, 1.75)):
        sp.poly(rrect_pts(x0, -0.55, x1, 0.75, 0.3), WD_DARK, INK, opacity=0.9)
        sp.poly(rrect_pts(x0 + 0.12, -0.43, x1 - 0.12, 0.1, 0.2), WD_SIDE, opacity=0.5)
    sp.poly(rrect_pts(2.05, -0.55, 5.2, 0.75, 0.3), dark, INK, opacity=0.9)
    return sp


def speech_bubble():
    sp = Sprite(-1.8, -1.05, 1.9, 0.85)
    body = rrect_pts(-1.7, -0.55, 1.7, 0.75, 0.55)
    tail = [(-1.0, -0.4), (-1.35, -0.95), (-0.45, -0.5)]
    drop_shadow(sp, body, 0.07)
    sp.outlined(tail, WHITE)
    sp.outlined(body, WHITE)
    sp.poly([(-1.0, -0.4), (-1.3, -0.88), (-0.5, -0.45), (-0.45, -0.3), (-1.0, -0.3)], WHITE)
    return sp


def sparkle():
    sp = Sprite(-0.3, -0.3, 0.3, 0.3)
    icons.star(sp, 0, 0, 0.28, GO_LIGHT, points=4, inner=0.32, stroke=False)
    icons.star(sp, 0, 0, 0.16, WHITE, points=4, inner=0.35, stroke=False)
    return sp


def crumb():
    sp = Sprite(-0.2, -0.2, 0.2, 0.2)
    sp.poly(transform([(-0.12, -0.08), (0.13, -0.1), (0.05, 0.12)], rot=15), C_MID, INK, LINE * 0.7)
    return sp


# ---- scenes ---------------------------------------------------------------------------------

def pond_scene(sp, seed, x0, y0, x1, y1):
    sp.poly(rrect_pts(x0, y0, x1, y1, 0.0), sp.linear(x0, y1, x1, y0, [(0, W_LIGHT), (0.5, W_MID), (1, W_DEEP)]))
    rng = Rng(seed)
    board.ripples(sp, rng, x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5, 60, W_FOAM, 0.35)


def lily_at(sp, x, y, s, variant, rot=0):
    embed(sp, board.lily(variant), x, y, s, rot)


def embed(sp, other, x, y, s=1.0, rot=0.0):
    """Draws another sprite's picture into this one, moved and scaled (outlines kept)."""
    # Gradient ids must stay unique inside one file.
    prefix = f"e{len(sp.defs)}_"
    sp.push(x, y, s, rot)
    sp.body += [b.replace('url(#g', f'url(#{prefix}g') for b in other.body]
    sp.pop()
    sp.defs += [d.replace('id="g', f'id="{prefix}g') for d in other.defs]


def grass_bank(sp, y, top, x0, x1, seed):
    """A grassy shore along the top (top=True) or bottom of a scene."""
    rng = Rng(seed)
    pts = []
    n = 40
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + (0.25 * math.sin(i * 0.9) + rng.uniform(-0.1, 0.1)) * (-1 if top else 1)))
    edge = (y + 4) if top else (y - 4)
    # The outline's ends run past the picture's sides, so that a mirrored copy beside the
    # picture continues the shore without a seam.
    m = 0.5
    shape = [(x0 - m, pts[0][1])] + pts + [(x1 + m, pts[-1][1]), (x1 + m, edge), (x0 - m, edge)]
    sp.poly(shape if not top else shape[::-1], sp.linear(0, y + (1 if top else -1), 0, y, [(0, L_MID), (1, L_DARK)]), INK)
    for k in range(18):
        x = rng.uniform(x0, x1)
        yy = y + (rng.uniform(0.4, 1.6) if top else -rng.uniform(0.4, 1.6))
        sp.poly([(x - 0.12, yy), (x + 0.12, yy), (x + rng.uniform(-0.05, 0.05), yy + 0.3)], L_LIGHT)


def full_screen_pond(seed, shore_top, shore_bottom, lilies):
    """A screen-filling pond between two grassy shores; lilies are (x, y, scale, variant, turn)."""
    sp = Sprite(-8.0, -10.7, 8.0, 10.7)
    sp.bleed = True
    pond_scene(sp, seed, -8, -10.7, 8, 10.7)
    grass_bank(sp, shore_top, True, -8, 8, seed + 1)
    grass_bank(sp, shore_bottom, False, -8, 8, seed + 2)
    for (x, y, s, v, rot) in lilies:
        lily_at(sp, x, y, s, v, rot)
    return sp


def splash():
    sp = full_screen_pond(11, 7.4, -7.6, ((-3.8, 3.9, 1.5, 1, 10), (4.2, 4.6, 1.2, 0, -30), (-4.5, -4.6, 1.4, 3, 40),
                                          (4.2, -3.8, 1.6, 2, 0), (4.7, 1.4, 0.9, 0, 80), (-4.8, -1.2, 1.0, 2, -60)))
    # A short path of tiles from the bunny's nest to its burrow, drawn back to front.
    k = 1.7
    path = ((-1.025, 0.6, "start", 1, True), (1.025, 0.6, "corner", 1, False),
            (1.025, 0.6 - 1.85, "straight", 0, True), (1.025, 0.6 - 3.7, "end", 2, False))
    for x, y, *_ in path:
        embed(sp, board.tile_shadow(), x * k, y * k, k)
    for x, y, kind, r, movable in path:
        embed(sp, board.tile(kind, movable, r), x * k, y * k, k)
    gx, gy = 1.025 * k, (0.6 - 3.7) * k
    embed(sp, board.ground_shadow(0.34, 0.13), gx, gy, k)
    embed(sp, board.goal_marker(False), gx, gy + 0.15 * k, k)
    embed(sp, runner.shadow(), -1.025 * k, 0.6 * k, k * 1.15)
    embed(sp, runner.front(runner.Pose()), -1.025 * k, 0.6 * k, k * 1.15)
    embed(sp, board.ground_shadow(0.3, 0.11), 1.025 * k, (0.6 - 1.85) * k, k)
    embed(sp, board.carrot(), (1.025 - 0.07) * k, (0.6 - 1.85 + 0.7) * k, k)
    return sp


def menu_background():
    return full_screen_pond(21, 8.6, -8.9, ((-5.0, 6.8, 1.3, 1, 10), (5.1, 6.2, 1.1, 0, -30), (-5.2, -6.6, 1.2, 3, 40),
                                            (5.0, -6.9, 1.4, 2, 0), (5.6, -1.0, 0.9, 0, 80), (-5.7, 1.4, 1.0, 2, -60)))


def logo():
    """The title emblem: a lily pad, a bend of path, the bunny peeking, a carrot."""
    sp = Sprite(-3.6, -2.0, 3.6, 2.2)
    pad = [(0, 0)] + ellipse_pts(0, 0, 3.4, 1.75, 250, 580, 120)
    drop_shadow(sp, pad, 0.14)
    sp.outlined(pad, sp.linear(-3, 1.7, 3, -1.7, [(0, L_LIGHT), (0.6, L_MID), (1, L_DARK)]))
    for k in range(9):
        a = math.radians(268 + k * 36)
        sp.poly(band((0, 0), (3.0 * math.cos(a), 1.55 * math.sin(a)), 0.08), L_VEIN, opacity=0.55)
    # A bend of path winding across the pad toward the bunny.
    inside = ellipse_pts(0, 0, 3.25, 1.62, 0, 360, 120)[:-1]
    for rx0, rx1, colour in ((2.9, 2.1, P_EDGE), (2.82, 2.18, P_MID)):
        ring = ellipse_pts(-3.2, 1.9, rx0, rx0 * 0.85, 270, 360, 40) + ellipse_pts(-3.2, 1.9, rx1, rx1 * 0.85, 360, 270, 40)
        sp.poly(clip(ring, inside), colour)
    embed(sp, runner.shadow(), 0.45, -0.9, 1.5)
    embed(sp, runner.front(runner.Pose()), 0.45, -0.9, 1.5)
    embed(sp, board.carrot(), 2.35, 0.1, 1.25)
    board.flower(sp, -2.3, 0.45, 0.55)
    return sp


def register(c):
    c.section("interface: screens and title")
    c.add(300, "splash", "ui/splash.svg", splash())
    c.add(301, "menu_background", "ui/menu_background.svg", menu_background())
    c.add(302, "logo", "ui/logo.svg", logo())
    c.section("interface: mode buttons (unlocked, locked), padlocks, badges")
    for i, (mode, colour, dark, icon) in enumerate(MODES):
        c.add(310 + 2 * i, f"mode_{mode}", f"ui/mode_{mode}.svg", mode_button(colour, dark, icon, False))
        c.add(311 + 2 * i, f"mode_{mode}_locked", f"ui/mode_{mode}_locked.svg", mode_button(colour, dark, icon, True))
    c.add(316, "padlock", "ui/padlock.svg", padlock(True))
    c.add(304, "padlock_small", "ui/padlock_small.svg", padlock(False))
    for i, (mode, colour, dark, icon) in enumerate(MODES):
        c.add(317 + i, f"badge_{mode}", f"ui/badge_{mode}.svg", badge(colour, dark, icon))
    c.section("interface: level buttons and their small carrots")
    c.add(26, "level_unlocked", "ui/level_unlocked.svg", level_button(False, False))
    c.add(27, "level_locked", "ui/level_locked.svg", level_button(True, False))
    c.add(20, "level_special_unlocked", "ui/level_special_unlocked.svg", level_button(False, True))
    c.add(61, "level_special_locked", "ui/level_special_locked.svg", level_button(True, True))
    c.add(17, "small_carrot_active", "ui/small_carrot_active.svg", small_carrot(True))
    c.add(28, "small_carrot_inactive", "ui/small_carrot_inactive.svg", small_carrot(False))
    c.section("interface: settings (sound switches: on, off; their signs; languages by language id 1-6)")
    c.add(320, "switch_on", "ui/switch_on.svg", toggle(True))
    c.add(321, "switch_off", "ui/switch_off.svg", toggle(False))
    c.add(322, "icon_all_sounds", "ui/icon_all_sounds.svg", sound_icon(icons.speaker))
    c.add(323, "icon_music", "ui/icon_music.svg", sound_icon(icons.note))
    c.add(324, "icon_sounds", "ui/icon_sounds.svg", sound_icon(icons.bell))
    for i, lang in enumerate(("en", "de", "es", "fr", "it", "pt-BR")):
        c.add(330 + i, f"language_{lang}", f"ui/language_{lang}.svg", flag_disc(lang))
    c.section("interface: panels")
    c.add(340, "panel_dim", "ui/panel_dim.svg", dim())
    c.add(341, "panel_result", "ui/panel_result.svg", paper_panel(9.6, 11.6, (GREEN, GREEN_DARK)))
    c.add(342, "panel_quit", "ui/panel_quit.svg", paper_panel(9.0, 5.6))
    c.add(343, "panel_pause", "ui/panel_pause.svg", paper_panel(9.0, 7.0, (BLUE, BLUE_DARK)))
    c.add(344, "panel_page", "ui/panel_page.svg", paper_panel(10.4, 14.6))
    c.add(345, "speech_bubble", "ui/speech_bubble.svg", speech_bubble())
    # Round buttons: in-level ones (350-355) and the larger panel and menu ones (356-363).
    round_buttons = (
        ("interface: in-level buttons", 350, 0.7, (
            ("back", BLUE, BLUE_DARK, icons.arrow_left),
            ("restart", ORANGE, ORANGE_DARK, icons.ring_arrow),
            ("hint", PURPLE, PURPLE_DARK, icons.hint),
            ("undo", BLUE, BLUE_DARK, icons.undo),
            ("faster", GREEN, GREEN_DARK, icons.fast_forward),
            ("pause", BLUE, BLUE_DARK, icons.pause))),
        ("interface: panel and menu buttons", 356, 0.8, (
            ("home", BLUE, BLUE_DARK, icons.home),
            ("levels", ORANGE, ORANGE_DARK, icons.grid),
            ("next", GREEN, GREEN_DARK, icons.play),
            ("replay", ORANGE, ORANGE_DARK, icons.ring_arrow),
            ("yes", GREEN, GREEN_DARK, icons.check),
            ("no", RED, RED_DARK, icons.cross),
            ("settings", BLUE, BLUE_DARK, icons.gear),
            ("info", PURPLE, PURPLE_DARK, icons.book))))
    for title, first, radius, buttons in round_buttons:
        c.section(title)
        for i, (name, colour, dark, icon) in enumerate(buttons):
            c.add(first + i, f"button_{name}", f"ui/button_{name}.svg", round_button(colour, dark, icon, radius))
    c.add(364, "button_daily", "ui/button_daily.svg", round_button(GO_MID, GO_DARK, icons.calendar, 0.8))
    c.add(365, "button_wide_hint", "ui/button_wide_hint.svg", wide_button(PURPLE, PURPLE_DARK, icons.hint))
    c.add(366, "button_wide_green", "ui/button_wide_green.svg", wide_button(GREEN, GREEN_DARK))
    c.add(367, "button_wide_red", "ui/button_wide_red.svg", wide_button(RED, RED_DARK))
    c.section("interface: header of each mode, result carrots, particles")
    for i, (mode, colour, dark, icon) in enumerate(MODES):
        c.add(370 + i, f"hud_header_{mode}", f"ui/hud_header_{mode}.svg", hud_header(colour, dark, icon))
    c.add(380, "result_carrot", "ui/result_carrot.svg", big_carrot(False))
    c.add(381, "result_carrot_slot", "ui/result_carrot_slot.svg", big_carrot(True))
    c.add(390, "particle_sparkle", "ui/particle_sparkle.svg", sparkle())
    c.add(391, "particle_crumb", "ui/particle_crumb.svg", crumb())
