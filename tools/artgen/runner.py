"""The runner: a white-and-grey bunny seen from behind (walking up), from the side (walking
right; the game mirrors it for left) and from the front (walking down), with hop, eating and
explosion frames.

Every frame shares one box with the feet at the origin, so switching frames or mirroring never
shifts the bunny. In every clip frame index 1 is the still pose of that facing: the game stops
a clip on it while the runner waits.
"""

import math

from palette import *
from svg import INK, LINE, Rng, Sprite, band, circle_pts, ellipse_pts, rrect_pts, transform

BOX = (-0.8, -0.12, 0.8, 1.88)

# Hop poses: lift off the ground, vertical squash (1 = none), ear swing in degrees, body lean.
POSES = {
    "land": dict(lift=0.0, squash=0.9, ears=-6, lean=0),
    "sit": dict(lift=0.0, squash=1.0, ears=0, lean=0),
    "crouch": dict(lift=0.0, squash=0.84, ears=8, lean=-4),
    "leap": dict(lift=0.16, squash=1.07, ears=-16, lean=8),
}
# From the side a hop stretches the bunny out forward rather than up.
SIDE_POSES = dict(POSES, leap=dict(lift=0.17, squash=0.93, stretch=1.1, ears=-22, lean=7),
                  crouch=dict(lift=0.0, squash=0.86, stretch=1.06, ears=10, lean=-3))


class Pose:
    def __init__(self, lift=0.0, squash=1.0, ears=0.0, lean=0.0, mouth="closed", eyes="open", stretch=None):
        self.lift, self.squash, self.ears, self.lean = lift, squash, ears, lean
        self.stretch = stretch if stretch is not None else 1 / math.sqrt(squash)
        self.mouth, self.eyes = mouth, eyes

    def place(self, pts, pivot=(0.0, 0.0)):
        """Squashes about the feet (keeping volume), leans about the body, lifts."""
        pts = transform(pts, sx=self.stretch, sy=self.squash)
        pts = transform(pts, rot=self.lean, ox=0.0, oy=0.4)
        return transform(pts, 0, self.lift)


def ell(cx, cy, rx, ry, rot=0.0, n=40):
    return transform(ellipse_pts(cx, cy, rx, ry, n=n), rot=rot, ox=cx, oy=cy)


def fur(sp, body, cx, cy, rx, ry):
    """White fur lit from the upper left, grey toward the lower right."""
    return sp.linear(cx - rx * 0.6, cy + ry * 0.7, cx + rx, cy - ry, [(0, B_WHITE), (0.55, B_LIGHT), (1, B_GREY)])


def ear(sp, pose, base, length, rot, grey_tip, inner=True):
    bx, by = base
    outer = transform(ell(0, length * 0.5, 0.1, length * 0.5), bx, by, rot=rot + pose.ears)
    sp.outlined(pose.place(outer), fur(sp, None, bx, by + length * 0.5, 0.1, length * 0.5))
    if grey_tip:
        tip = transform(ell(0, length * 0.82, 0.075, length * 0.17), bx, by, rot=rot + pose.ears)
        sp.poly(pose.place(tip), B_DARK, opacity=0.85)
    if inner:
        pink = transform(ell(0, length * 0.48, 0.05, length * 0.36), bx, by, rot=rot + pose.ears)
        sp.poly(pose.place(pink), B_PINK)


def face_front(sp, pose, cx, cy, eat_bits=True):
    # Eyes.
    for sx in (-1, 1):
        ex = cx + sx * 0.125
        if pose.eyes == "wide":
            sp.poly(pose.place(ell(ex, cy + 0.05, 0.075, 0.085)), WHITE, INK)
            sp.poly(pose.place(ell(ex, cy + 0.05, 0.03, 0.035)), B_EYE)
        else:
            sp.poly(pose.place(ell(ex, cy + 0.04, 0.056, 0.074)), B_EYE)
            sp.poly(pose.place(ell(ex - 0.017, cy + 0.075, 0.021, 0.025)), WHITE)
        sp.poly(pose.place(ell(cx + sx * 0.2, cy - 0.07, 0.06, 0.035)), B_PINK, opacity=0.55)
    # Nose and mouth.
    sp.poly(pose.place([(cx - 0.045, cy - 0.035), (cx + 0.045, cy - 0.035), (cx, cy - 0.08)]), B_PINK, INK, LINE * 0.6)
    if pose.mouth == "open":
        sp.poly(pose.place(ell(cx, cy - 0.15, 0.07, 0.065)), "#6e2f3f", INK, LINE * 0.7)
        sp.poly(pose.place(ell(cx, cy - 0.18, 0.04, 0.025)), B_PINK)
        sp.poly(pose.place(rrect_pts(cx - 0.035, cy - 0.125, cx + 0.035, cy - 0.09, 0.01)), WHITE)
        if eat_bits:
            sp.poly(pose.place(transform([(-0.07, 0), (0.07, 0), (0, -0.09)], cx + 0.1, cy - 0.2, rot=25)), C_MID, INK, LINE * 0.6)
    elif pose.mouth == "chew":
        for sx in (-1, 1):
            sp.poly(pose.place(ell(cx + sx * 0.19, cy - 0.1, 0.09, 0.075)), B_WHITE, INK, LINE * 0.7)
        sp.line(pose.place([(cx - 0.05, cy - 0.12), (cx, cy - 0.095), (cx + 0.05, cy - 0.12)]), INK, LINE * 0.7)
    elif pose.mouth == "o":
        sp.poly(pose.place(ell(cx, cy - 0.15, 0.045, 0.05)), "#6e2f3f", INK, LINE * 0.7)
    else:
        sp.line(pose.place([(cx - 0.06, cy - 0.1), (cx - 0.02, cy - 0.12), (cx, cy - 0.085),
                            (cx + 0.02, cy - 0.12), (cx + 0.06, cy - 0.1)]), INK, LINE * 0.7)


def feet(sp, pose, positions, rx, ry, pads=False):
    for (x, y) in positions:
        sp.outlined(pose.place(ell(x, y, rx, ry)), fur(sp, None, x, y, rx, ry))
        if pads:
            sp.poly(pose.place(ell(x, y - 0.005, rx * 0.5, ry * 0.5)), B_PINK, opacity=0.9)


def front(pose):
    """Walking down, toward the player."""
    sp = Sprite(*BOX)
    feet(sp, pose, [(-0.17, 0.07), (0.17, 0.07)], 0.15, 0.085)
    sp.outlined(pose.place(ell(0, 0.38, 0.33, 0.31)), fur(sp, None, 0, 0.38, 0.33, 0.31))
    sp.poly(pose.place(ell(0, 0.34, 0.19, 0.2)), B_WHITE)
    for sx in (-1, 1):
        sp.outlined(pose.place(ell(sx * 0.13, 0.2, 0.085, 0.07)), B_WHITE)
    ear(sp, pose, (-0.13, 1.04), 0.52, 12, True)
    ear(sp, pose, (0.13, 1.04), 0.52, -12, False)
    sp.outlined(pose.place(ell(0, 0.84, 0.38, 0.32)), fur(sp, None, 0, 0.84, 0.38, 0.32))
    # A grey patch over one eye makes the bunny white-and-grey.
    sp.poly(pose.place(ell(0.17, 0.95, 0.16, 0.13, rot=-20)), B_GREY, opacity=0.9)
    face_front(sp, pose, 0, 0.8)
    return sp


def back(pose):
    """Walking up, away from the player."""
    sp = Sprite(*BOX)
    feet(sp, pose, [(-0.18, 0.06), (0.18, 0.06)], 0.14, 0.08, pads=True)
    sp.outlined(pose.place(ell(0, 0.38, 0.34, 0.31)), fur(sp, None, 0, 0.38, 0.34, 0.31))
    sp.poly(pose.place(ell(0.06, 0.5, 0.2, 0.16, rot=-15)), B_GREY, opacity=0.85)
    if pose.mouth in ("open", "chew"):
        # Seen from behind, eating shows as cheeks bulging out at the sides.
        for sx in (-1, 1):
            sp.outlined(pose.place(ell(sx * 0.3, 0.76, 0.1, 0.085)), B_WHITE)
    sp.outlined(pose.place(ell(0, 0.84, 0.37, 0.31)), fur(sp, None, 0, 0.84, 0.37, 0.31))
    sp.poly(pose.place(ell(0.1, 0.93, 0.17, 0.13, rot=-20)), B_GREY, opacity=0.9)
    ear(sp, pose, (-0.13, 1.03), 0.52, 10 if pose.mouth != "open" else 18, True, inner=False)
    ear(sp, pose, (0.13, 1.03), 0.52, -10 if pose.mouth != "open" else -18, True, inner=False)
    sp.outlined(pose.place(circle_pts(0.0, 0.2, 0.13, 32)), B_WHITE)
    sp.poly(pose.place(circle_pts(-0.03, 0.23, 0.06, 20)), WHITE)
    return sp


def side(pose):
    """Walking right; the game mirrors it for walking left."""
    sp = Sprite(*BOX)
    ear(sp, pose, (0.12, 0.98), 0.5, 38, True, inner=False)
    sp.outlined(pose.place(ell(-0.44, 0.42, 0.13, 0.12)), B_WHITE)
    sp.outlined(pose.place(ell(-0.05, 0.36, 0.41, 0.3, rot=8)), fur(sp, None, -0.05, 0.36, 0.41, 0.3))
    sp.poly(pose.place(ell(-0.12, 0.5, 0.22, 0.12, rot=8)), B_GREY, opacity=0.85)
    sp.outlined(pose.place(ell(-0.1, 0.06, 0.27, 0.075)), fur(sp, None, -0.1, 0.06, 0.27, 0.075))
    sp.outlined(pose.place(ell(0.25, 0.08, 0.12, 0.07)), fur(sp, None, 0.25, 0.08, 0.12, 0.07))
    sp.outlined(pose.place(ell(0.26, 0.76, 0.33, 0.28, rot=-8)), fur(sp, None, 0.26, 0.76, 0.33, 0.28))
    ear(sp, pose, (0.18, 0.98), 0.52, 28, False)
    cx, cy = 0.34, 0.76
    if pose.eyes == "wide":
        sp.poly(pose.place(ell(cx, cy + 0.03, 0.07, 0.08)), WHITE, INK)
        sp.poly(pose.place(ell(cx + 0.02, cy + 0.03, 0.03, 0.035)), B_EYE)
    else:
        sp.poly(pose.place(ell(cx, cy + 0.03, 0.055, 0.074)), B_EYE)
        sp.poly(pose.place(ell(cx - 0.015, cy + 0.065, 0.02, 0.024)), WHITE)
    sp.poly(pose.place(ell(0.4, 0.64, 0.06, 0.035)), B_PINK, opacity=0.55)
    sp.poly(pose.place(ell(0.545, 0.72, 0.035, 0.03)), B_PINK, INK, LINE * 0.6)
    if pose.mouth == "open":
        sp.poly(pose.place(ell(0.5, 0.6, 0.055, 0.05)), "#6e2f3f", INK, LINE * 0.7)
        sp.poly(pose.place(rrect_pts(0.485, 0.62, 0.53, 0.65, 0.01)), WHITE)
        sp.poly(pose.place(transform([(-0.08, 0), (0.08, 0), (0, -0.1)], 0.6, 0.56, rot=70)), C_MID, INK, LINE * 0.6)
    elif pose.mouth == "chew":
        sp.outlined(pose.place(ell(0.44, 0.62, 0.1, 0.08)), B_WHITE)
    else:
        sp.line(pose.place([(0.54, 0.67), (0.52, 0.63), (0.48, 0.62)]), INK, LINE * 0.7)
    return sp


def burst(stage):
    """The explosion after the shock frame: a flash, then a puff of smoke, then wisps."""
    sp = Sprite(*BOX)
    rng = Rng(900 + stage)
    cx, cy = 0.0, 0.6
    if stage == 0:
        star = []
        for k in range(24):
            r = 0.72 if k % 2 == 0 else 0.4
            a = math.radians(k * 15 + 7)
            star.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.95))
        sp.poly(star, GO_LIGHT, INK)
        inner = [(cx + (x - cx) * 0.62, cy + (y - cy) * 0.62) for x, y in star]
        sp.poly(inner, WHITE)
        for k in range(6):
            a = math.radians(k * 60 + 20)
            sp.poly(ell(cx + 0.3 * math.cos(a), cy + 0.28 * math.sin(a), 0.1, 0.08), B_GREY, INK, LINE * 0.8)
        return sp
    puffs = 9 if stage == 1 else 6
    spread = 0.4 if stage == 1 else 0.52
    for k in range(puffs):
        a = math.radians(k * 360 / puffs + rng.uniform(-15, 15))
        d = spread * rng.uniform(0.55, 1.0)
        r = (0.26 if stage == 1 else 0.16) * rng.uniform(0.8, 1.2)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 0.9
        if stage == 1:
            sp.circle(x, y, r, sp.linear(x - r, y + r, x + r, y - r, [(0, WHITE), (1, GREY)]), INK)
        else:
            # Thinning wisps: no outline, so they read as smoke clearing rather than rings.
            sp.circle(x, y, r, sp.linear(x - r, y + r, x + r, y - r, [(0, WHITE), (1, GREY)]), opacity=0.7)
    if stage == 1:
        sp.circle(cx, cy, 0.3, sp.linear(cx - 0.3, cy + 0.3, cx + 0.3, cy - 0.3, [(0, WHITE), (1, GREY_LIGHT)]), INK)
    for k in range(4 if stage == 1 else 5):
        a = math.radians(k * 90 + 45 + stage * 20)
        x, y = cx + 0.62 * math.cos(a), cy + 0.62 * math.sin(a)
        s = 0.11 if stage == 1 else 0.08
        sp.poly([(x + s * math.cos(math.radians(t * 45)) * (1 if t % 2 == 0 else 0.35),
                  y + s * math.sin(math.radians(t * 45)) * (1 if t % 2 == 0 else 0.35)) for t in range(8)],
                GO_MID, INK, LINE * 0.7)
    return sp


def shadow():
    sp = Sprite(-0.52, -0.19, 0.52, 0.19)
    sp.ellipse(0, 0, 0.5, 0.17, SHADOW, opacity=0.33)
    sp.ellipse(0, 0, 0.32, 0.1, SHADOW, opacity=0.18)
    return sp


VIEWS = (("up", back, 210), ("side", side, 220), ("down", front, 230))
WALK = ("land", "sit", "crouch", "leap")  # index 1 is the still pose


def register(c):
    c.section("runner: shadow and frames (feet at the origin; every frame the same box)")
    c.add(200, "bunny_shadow", "runner/shadow.svg", shadow())
    for view, draw, base in VIEWS:
        for i, pose in enumerate(WALK):
            poses = SIDE_POSES if view == "side" else POSES
            c.add(base + i, f"bunny_{view}_{pose}", f"runner/{view}_{pose}.svg", draw(Pose(**poses[pose])))
        c.add(base + 4, f"bunny_{view}_eat_open", f"runner/{view}_eat_open.svg",
              draw(Pose(squash=0.97, ears=4, lean=3, mouth="open")))
        c.add(base + 5, f"bunny_{view}_eat_chew", f"runner/{view}_eat_chew.svg",
              draw(Pose(squash=1.0, ears=-3, mouth="chew")))
    c.add(236, "bunny_shock", "runner/shock.svg", front(Pose(squash=1.08, ears=0, mouth="o", eyes="wide")))
    for stage, name in enumerate(("burst", "puff", "smoke")):
        c.add(237 + stage, f"bunny_{name}", f"runner/{name}.svg", burst(stage))

    clip_names = {"up": "BunnyUp", "side": "BunnySide", "down": "BunnyDown"}
    for view, _, base in VIEWS:
        c.clip(clip_names[view], 10, True, [base, base + 1, base + 2, base + 3])
    for view, _, base in VIEWS:
        c.clip(clip_names[view] + "Eat", 12, False, [base + 5, base + 1, base + 4, base + 5, base + 4, base + 5])
    c.clip("BunnyExplode", 15, False, [236, 231, 236, 237, 238, 239])
