#!/usr/bin/env python3
"""Writes the hair salon's hair layers and everything laid on a kitty's head or body: messy
hair, tangles, combed fringe, the too-long locks, foam, water drops, long straight and curly
hair, the six styles in the natural colour and in six colours, the hair stones, and the spa's
fur, foam, water, oil, conditioner and teeth overlays.

Every layer is drawn in the head's own frame (x right, y up, 0 at the head sprite's centre) and
then cut to its picture box, whose centre is where the layout places that sprite; so layers line
up with the head whatever their size. Check with art/gen/assemble.py --hidden.
"""

import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from kit.kit import PALETTE, Svg, el, fmt, highlight  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
written = []

# Hair colours: (light, base, deep, line). Natural is the kitty's own chestnut.
HAIR = {
    "natural": ("#F0B27A", "#C9814B", "#A05F32", "#6E3A1E"),
    "pink": ("#FFD1E0", "#FF8FB8", "#E85D93", "#A83466"),
    "purple": ("#E6D6FF", "#B48CF0", "#8A5CD6", "#5C3A9E"),
    "blue": ("#D2ECFF", "#7CC3F5", "#3E95DC", "#22619E"),
    "green": ("#DDF5CF", "#8FD77E", "#4FAE52", "#2E7436"),
    "gold": ("#FFF3B8", "#FFD65C", "#EBAF2A", "#A8761A"),
    "red": ("#FFC9C0", "#FF7F6E", "#E0483A", "#9E2A22"),
}
COLOUR_ORDER = ("pink", "purple", "blue", "green", "gold", "red")


class Frame:
    """A picture of size w x h whose centre sits at (bx, by) in the head's frame."""

    def __init__(self, w, h, bx, by, scale=1.0, pad=None):
        """pad: size the picture at save time to hold everything drawn, pad px beyond the
        farthest point, keeping its centre at (bx, by)."""
        self.svg = Svg(w, h)
        self.w, self.h, self.bx, self.by, self.s = w, h, bx, by, scale
        self.pad, self.reach = pad, [0.0, 0.0]

    def p(self, x, y):
        if self.pad is not None:
            dx, dy = (x - self.bx) * self.s, -(y - self.by) * self.s
            self.reach = [max(self.reach[0], abs(dx)), max(self.reach[1], abs(dy))]
            return (dx, dy)
        return (self.w / 2 + (x - self.bx) * self.s, self.h / 2 - (y - self.by) * self.s)

    def d(self, cmds):
        """Path data from ("M", x, y), ("C", x1, y1, x2, y2, x, y), ("Q", ...), ("L", x, y),
        ("Z",) in head coordinates."""
        out = []
        for c in cmds:
            op, nums = c[0], c[1:]
            pts = []
            for i in range(0, len(nums), 2):
                px, py = self.p(nums[i], nums[i + 1])
                pts.append("%s %s" % (fmt(px), fmt(py)))
            out.append(op + " ".join(pts))
        return " ".join(out)

    def save(self, rel):
        if self.pad is not None:
            svg = self.svg
            W = 2 * math.ceil(self.reach[0] + self.pad)
            H = 2 * math.ceil(self.reach[1] + self.pad)
            svg.w, svg.h = W, H
            svg.body = ['<g transform="translate(%d %d)">' % (W // 2, H // 2)] + svg.body + ["</g>"]
            svg.defs = [re.sub(r'filterUnits="userSpaceOnUse" x="0" y="0" width="[\d.]+" height="[\d.]+"',
                               'filterUnits="userSpaceOnUse" x="%d" y="%d" width="%d" height="%d"'
                               % (-W // 2, -H // 2, W, H), d) for d in svg.defs]
        if self.svg.save(os.path.join(ART, "misc", rel)):
            written.append(rel)


def lock(f, x0, y0, x1, y1, width, bend=0.0):
    """A hair lock: a leaf shape from root (x0, y0) to tip (x1, y1); bend curves it sideways."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    mx, my = x0 + dx * 0.45 + nx * bend * L, y0 + dy * 0.45 + ny * bend * L
    w = width / 2
    return f.d([("M", x0 + nx * w, y0 + ny * w),
                ("Q", mx + nx * w * 1.1, my + ny * w * 1.1, x1, y1),
                ("Q", mx - nx * w * 1.1, my - ny * w * 1.1, x0 - nx * w, y0 - ny * w), ("Z",)])


def merged(f, paths, colour, lw, fill=None, shadow=True):
    """Draw shapes as one: all outlines first (twice the width), then all fills, so shapes that
    touch share one outline."""
    light, base, deep, line = colour
    svg = f.svg
    fill = fill or svg.volume(light, base, deep, cx=0.35, cy=0.25, r=0.85, stem="hair")
    g = ["<g %s>" % ('filter="%s"' % svg.shadow(blur=2, dx=1, dy=2.5, alpha=0.22) if shadow else "")]
    g += [el("path", d=d, fill=line, stroke=line, stroke_width=lw * 2, stroke_linejoin="round")
          for d in paths]
    g += [el("path", d=d, fill=fill) for d in paths]
    g.append("</g>")
    svg.add(*g)


def strands(f, lines, colour, lw, opacity=0.55):
    svg = f.svg
    svg.group([el("path", d=f.d(c)) for c in lines], fill="none", stroke=colour[3],
              stroke_width=lw, stroke_linecap="round", opacity=opacity)


def shine(f, cx, cy, rx, ry, angle=-15, opacity=0.35):
    x, y = f.p(cx, cy)
    f.svg.add(highlight(x, y, rx, ry, angle=angle, opacity=opacity))


# ---------------------------------------------------------------- salon kitty (hairstyle)
# Head frame of the salon kitty: face centre at (0, 2), radii 97 x 92; eyes' tops at y = 30,
# ears pivot at (+-62, 78). hairBone content = head frame - (70, -20).
def fringe_path(f, top, left, right, bottom_y, scallops, depth, sides_y):
    """A dome of hair from sides_y up to top, with a scalloped fringe along bottom_y."""
    cmds = [("M", left, sides_y), ("C", left - 6, top * 0.7, -60, top + 6, 0, top),
            ("C", 60, top + 6, right + 6, top * 0.7, right, sides_y)]
    n = scallops
    xs = [right + (left - right) * i / n for i in range(n + 1)]
    for i in range(n):
        xa, xb = xs[i], xs[i + 1]
        yy = sides_y if i == 0 else bottom_y
        yb = sides_y if i == n - 1 else bottom_y
        cmds.append(("Q", (xa + xb) / 2, min(yy, yb) - depth, xb, yb))
    cmds.append(("Z",))
    return f.d(cmds)


def salon_layers():
    nat = HAIR["natural"]
    rnd = random.Random(7)
    # messy hair on the crown: a tousled mop, locks sticking out every way, frizz
    f = Frame(0, 0, 0, 80, pad=12)
    paths = [fringe_path(f, 116, -96, 96, 48, 6, -6, 34)]
    for k in range(15):
        a = math.radians(-100 + k * (200 / 14) + rnd.uniform(-6, 6))
        x0, y0 = 64 * math.sin(a), 66 + 42 * math.cos(a)
        L = 24 + rnd.random() * 26
        t = a + rnd.uniform(-0.7, 0.7)
        paths.append(lock(f, x0, y0, x0 + L * math.sin(t), y0 + L * math.cos(t), 16 + rnd.random() * 8,
                          bend=rnd.uniform(-0.35, 0.35)))
    for x, tx, ty in ((-70, -96, 30), (-40, -58, 30), (36, 52, 28), (74, 100, 32), (-8, -20, 34), (14, 30, 36)):
        paths.append(lock(f, x, 56, tx, ty, 14, bend=rnd.uniform(-0.4, 0.4)))  # locks over the brow
    merged(f, paths, nat, 1.6)
    frizz = []
    for k in range(9):
        x = -80 + k * 20 + rnd.uniform(-5, 5)
        y = 70 + rnd.uniform(0, 36)
        frizz.append([("M", x, y), ("C", x + 8, y + 10, x - 8, y + 16, x + 4, y + 24)])
    strands(f, frizz, nat, 1.8, opacity=0.6)
    shine(f, -34, 100, 22, 7)
    f.save("hairstyle/hairback.svg")

    # tangles: a shaggy fringe with knotted loops and stray ends
    f = Frame(0, 0, 0, 55, pad=12)
    paths = [fringe_path(f, 80, -108, 108, 46, 7, 6, 34)]
    for k in range(9):  # a shaggy top edge that melts into the messy crown
        x = -96 + k * 24
        paths.append(lock(f, x, 70, x + rnd.uniform(-14, 14), 88 + rnd.uniform(0, 4), 20, bend=rnd.uniform(-0.3, 0.3)))
    for x, tx, ty in ((-96, -112, 26), (-50, -64, 30), (20, 8, 30), (62, 80, 28), (100, 116, 30)):
        paths.append(lock(f, x, 48, tx, ty, 12, bend=0.3))
    merged(f, paths, nat, 1.6)
    loops = []
    for x, y, r, ang in ((-78, 64, 9, 20), (-40, 70, 11, -30), (-4, 60, 8, 50), (34, 68, 10, -10), (72, 62, 9, 35),
                         (-58, 54, 6, -40), (54, 54, 6, 10), (12, 74, 7, 70)):
        for k, (dx, dy, sc) in enumerate(((0, 0, 1.0), (r * 0.5, -r * 0.3, 0.7), (-r * 0.4, r * 0.2, 0.55))):
            cx, cy = f.p(x + dx, y + dy)
            loops.append(el("ellipse", cx=cx, cy=cy, rx=r * sc, ry=r * sc * 0.6,
                            transform="rotate(%s %s %s)" % (ang + k * 50, fmt(cx), fmt(cy))))
    f.svg.group(loops, fill="none", stroke=nat[3], stroke_width=1.6, opacity=0.75)
    f.save("hairstyle/hairFront_0.svg")

    # combed: a smooth parted fringe with comb lines and a shine
    f = Frame(0, 0, 0, 60, pad=12)
    paths = [fringe_path(f, 98, -104, 104, 40, 5, -10, 28)]
    merged(f, paths, nat, 1.6)
    strands(f, [[("M", x * 0.3 + 8, 96), ("Q", x * 0.8 + 8, 76, x + 8, 46)] for x in
                (-90, -60, -30, 30, 60, 90)], nat, 1.6, opacity=0.5)
    strands(f, [[("M", 8, 98), ("L", 8, 76)]], nat, 2, opacity=0.6)
    shine(f, -36, 80, 30, 7, angle=-8)
    shine(f, 46, 82, 22, 6, angle=8, opacity=0.25)
    f.save("hairstyle/hairFront.svg")

    # too long: two long locks down the sides of the face, ragged ends
    f = Frame(0, 0, 0, -120, pad=12)
    paths = []
    for s in (-1, 1):
        x = s * 98
        paths.append(f.d([("M", x - s * 22, 80), ("C", x + s * 30, 70, x + s * 50, -60, x + s * 48, -130),
                          ("L", x + s * 34, -160), ("L", x + s * 24, -136), ("L", x + s * 10, -166),
                          ("L", x - s * 2, -132), ("L", x - s * 14, -150),
                          ("C", x - s * 8, -60, x - s * 12, 10, x - s * 26, 44), ("Z",)]))
    merged(f, paths, nat, 1.6)
    strands(f, [[("M", s * 100, 40), ("C", s * 120, -20, s * 122, -80, s * 118, -140)]
                for s in (-1, 1)], nat, 1.8)
    f.save("hairstyle/hairCut.svg")

    # shampoo foam: a cap of bubbles over the hair, clear of the eyes
    f = Frame(0, 0, 0, 75, pad=40)
    bubbles = [(0, 104, 34), (-40, 96, 30), (40, 96, 30), (-76, 80, 26), (76, 80, 26),
               (-104, 58, 20), (104, 58, 20), (-20, 128, 24), (24, 130, 22), (-58, 118, 20),
               (60, 118, 20), (-30, 66, 22), (30, 66, 22), (0, 70, 24), (-124, 40, 12),
               (124, 40, 12), (-110, 26, 8), (118, 20, 8)]
    svg = f.svg
    foam_fill = svg.radial([(0, "#FFFFFF"), (0.7, "#F4F8FF"), (1, "#D6E4F5")], cx=0.35, cy=0.3,
                           r=0.8, stem="foam")
    g = ["<g %s>" % ('filter="%s"' % svg.shadow(blur=2, dx=1, dy=2, alpha=0.2))]
    for x, y, r in bubbles:
        cx, cy = f.p(x, y)
        g.append(el("circle", cx=cx, cy=cy, r=r + 1.5, fill="#A9C2DE"))
    for x, y, r in bubbles:
        cx, cy = f.p(x, y)
        g.append(el("circle", cx=cx, cy=cy, r=r, fill=foam_fill))
    g.append("</g>")
    svg.add(*g)
    for x, y, r in bubbles:
        cx, cy = f.p(x, y)
        svg.add(el("circle", cx=cx - r * 0.35, cy=cy - r * 0.35, r=r * 0.22, fill="#FFFFFF"))
    for x, y, r in ((-60, 140, 7), (70, 142, 6), (0, 144, 5), (120, 70, 6)):
        cx, cy = f.p(x, y)
        svg.add(el("circle", cx=cx, cy=cy, r=r, fill="#FFFFFF", fill_opacity=0.6,
                   stroke="#8FB6E0", stroke_width=1.2))
    f.save("hairstyle/foam.svg")

    # water drops all over the wet hair
    f = Frame(0, 0, 0, 40, pad=22)
    drops = [(-70, 100), (-30, 104), (16, 100), (60, 96), (96, 70), (-100, 66), (-60, 62),
             (30, 70), (-10, 84), (110, 30), (-116, 24), (80, 40), (-84, 36), (0, 106)]
    for x, y in drops:
        water_drop(f, x, y, 9)
    f.save("hairstyle/waterDrops.svg")

    # long straight hair behind the head (level1_kitty1_0: hairStraight at head (0, -80))
    f = Frame(0, 0, 0, -80, pad=12)
    # shoulder length, so the long locks the scissors cut stand out before and are missed after
    back = f.d([("M", -96, 60), ("C", -150, 30, -158, -50, -148, -100), ("Q", -120, -116, -90, -104),
                ("Q", -60, -116, -40, -92), ("L", 40, -92), ("Q", 60, -116, 90, -104),
                ("Q", 120, -116, 148, -100), ("C", 158, -50, 150, 30, 96, 60), ("Z",)])
    merged(f, [back], nat, 2, fill=f.svg.linear([(0, nat[0]), (0.3, nat[1]), (1, nat[2])],
                                                stem="hairlin"))
    strands(f, [[("M", s * 110, 20), ("C", s * 136, -30, s * 140, -60, s * k, -94)]
                for s in (-1, 1) for k in (120, 140)], nat, 2)
    shine(f, -128, -20, 8, 28, angle=-6)
    f.save("hairstyle/hairStraight.svg")

    # curly hair behind the head: a mass of big curls
    f = Frame(0, 0, 0, -70, pad=44)
    ring = [(-150, 30), (-165, -30), (-160, -95), (-140, -160), (-100, -205), (-50, -215), (0, -212),
            (50, -215), (100, -205), (140, -160), (160, -95), (165, -30), (150, 30), (110, 66), (-110, 66),
            (-60, 80), (60, 80), (0, 84)]
    inner = [(x, y) for x in (-100, -50, 0, 50, 100) for y in (30, -30, -90, -150)]
    pts = inner + ring
    paths = [f.d([("M", *f_xy(x, y, 36, 0))] + circle_cmds(x, y, 36)) for x, y in pts]
    merged(f, paths, nat, 2)
    for x, y in ring:
        strands(f, [[("M", x - 14, y + 6), ("C", x - 16, y - 14, x + 14, y - 14, x + 12, y + 2),
                     ("C", x + 10, y + 12, x - 4, y + 10, x - 2, y)]], nat, 2.2, opacity=0.6)
    for x, y in ring[:6]:
        shine(f, x - 10, y + 12, 9, 4, opacity=0.3)
    f.save("hairstyle/hairCurl.svg")


def f_xy(x, y, r, a):
    return (x + r * math.cos(a), y + r * math.sin(a))


def circle_cmds(x, y, r):
    k = 0.5523 * r
    return [("C", x + r, y + k, x + k, y + r, x, y + r), ("C", x - k, y + r, x - r, y + k, x - r, y),
            ("C", x - r, y - k, x - k, y - r, x, y - r), ("C", x + k, y - r, x + r, y - k, x + r, y),
            ("Z",)]


def water_drop(f, x, y, r, alpha=1.0):
    """A round-bottomed drop pointing up, light blue with a white glint."""
    svg = f.svg
    fill = svg.radial([(0, "#FFFFFF"), (0.45, PALETTE["water"]), (1, PALETTE["water_deep"])],
                      cx=0.35, cy=0.55, r=0.7, stem="drop")
    svg.add(el("path", d=f.d([("M", x, y + r * 1.8), ("C", x + r * 0.4, y + r, x + r, y + r * 0.2, x + r, y - r * 0.2),
                              ("C", x + r, y - r * 1.3, x - r, y - r * 1.3, x - r, y - r * 0.2),
                              ("C", x - r, y + r * 0.2, x - r * 0.4, y + r, x, y + r * 1.8), ("Z",)]),
               fill=fill, stroke=PALETTE["water_line"], stroke_width=1.3, stroke_linejoin="round",
               opacity=alpha))
    gx, gy = f.p(x - r * 0.35, y - r * 0.1)
    svg.add(el("ellipse", cx=gx, cy=gy, rx=r * 0.22, ry=r * 0.35, fill="#FFFFFF", opacity=0.85))


# ---------------------------------------------------------------- the six styles
# styleAnchors (hairBone frame) + (70, -20) = where each style's picture centre sits on the head.
STYLE_CENTRES = [(4.17, 61.47), (90.36, 44.7), (-68.33, 69.4), (-86.71, 28.86), (-21.39, 76.01),
                 (-45.21, 66.14)]
STYLE_BOX = (340, 230)


def style_paths(f, n):
    """Hair style n (1..6) in the head frame; returns (shapes, strand lines, shines)."""
    if n == 1:  # bob: a rounded helmet with a straight fringe, ending at the cheeks
        shapes = [f.d([("M", -112, -10), ("C", -128, 60, -90, 130, 0, 132), ("C", 90, 130, 128, 60, 112, -10),
                       ("Q", 100, -22, 84, -12), ("L", 84, 40), ("Q", 0, 30, -84, 40), ("L", -84, -12),
                       ("Q", -100, -22, -112, -10), ("Z",)])]
        lines = [[("M", x, 124), ("Q", x * 1.2, 90, x * 1.3, 44)] for x in (-60, -20, 20, 60)]
        return shapes, lines, [(-50, 104, 30, 9)]
    if n == 2:  # side-swept: a big wave over one eye's brow towards the right
        shapes = [f.d([("M", -100, 50), ("C", -110, 110, -40, 136, 20, 130), ("C", 100, 124, 140, 80, 134, 30),
                       ("C", 130, 0, 110, -8, 100, 4), ("C", 96, 40, 60, 50, 20, 42),
                       ("C", -20, 36, -60, 46, -100, 50), ("Z",)])]
        lines = [[("M", -70, 100), ("C", -20, 80, 60, 80, 110, 30)], [("M", -30, 120), ("C", 20, 100, 90, 90, 124, 50)]]
        return shapes, lines, [(-30, 112, 34, 9)]
    if n == 3:  # two buns on top with a smooth cap
        shapes = [f.d([("M", -100, 40), ("C", -104, 110, -50, 128, 0, 128), ("C", 50, 128, 104, 110, 100, 40),
                       ("Q", 0, 52, -100, 40), ("Z",)])]
        for s in (-1, 1):
            shapes.append(f.d([("M", *f_xy(s * 62, 138, 36, 0))] + circle_cmds(s * 62, 138, 36)))
        lines = [[("M", s * 50, 150), ("C", s * 70, 160, s * 86, 140, s * 70, 124)] for s in (-1, 1)]
        lines += [[("M", 0, 126), ("L", 0, 60)]]
        return shapes, lines, [(-72, 152, 14, 8), (52, 152, 14, 8), (-44, 108, 24, 7)]
    if n == 4:  # waves: long wavy locks falling on both sides
        shapes = [f.d([("M", -100, 40), ("C", -104, 110, -50, 130, 0, 130), ("C", 50, 130, 104, 110, 100, 40),
                       ("Q", 0, 56, -100, 40), ("Z",)])]
        for s in (-1, 1):
            x = s * 108
            shapes.append(f.d([("M", x - s * 20, 90), ("C", x + s * 30, 60, x - s * 10, 30, x + s * 20, 0),
                               ("C", x + s * 40, -30, x, -50, x + s * 20, -80), ("L", x - s * 4, -78),
                               ("C", x - s * 20, -50, x + s * 14, -30, x - s * 6, 0),
                               ("C", x - s * 30, 30, x + s * 6, 60, x - s * 26, 80), ("Z",)]))
        lines = [[("M", s * 104, 60), ("C", s * 120, 30, s * 96, 10, s * 114, -20)] for s in (-1, 1)]
        return shapes, lines, [(-50, 110, 28, 8)]
    if n == 5:  # puff: a big round cloud of hair on top
        pts = [(-90, 70), (-70, 120), (-30, 150), (20, 154), (66, 130), (92, 84), (0, 100), (-40, 90),
               (40, 96)]
        shapes = [f.d([("M", *f_xy(x, y, 40, 0))] + circle_cmds(x, y, 40)) for x, y in pts]
        shapes.append(f.d([("M", -100, 40), ("Q", 0, 60, 100, 40), ("L", 100, 80), ("L", -100, 80), ("Z",)]))
        lines = [[("M", x - 14, y), ("Q", x, y + 16, x + 14, y)] for x, y in pts[:6]]
        return shapes, lines, [(-50, 140, 20, 9)]
    # spiky: bold spikes pointing up and out
    shapes = [f.d([("M", -104, 36), ("C", -104, 100, -50, 120, 0, 120), ("C", 50, 120, 104, 100, 104, 36),
                   ("Q", 0, 52, -104, 36), ("Z",)])]
    for a in (-70, -45, -20, 5, 30, 55, 78):
        r = math.radians(a)
        x0, y0 = 80 * math.sin(r), 60 + 50 * math.cos(r)
        shapes.append(lock(f, x0, y0, x0 + 62 * math.sin(r), y0 + 62 * math.cos(r), 34, bend=0.08))
    return shapes, [[("M", 0, 110), ("L", 0, 70)]], [(-40, 104, 22, 7)]


def styles():
    W, H = STYLE_BOX
    for n in range(1, 7):
        bx, by = STYLE_CENTRES[n - 1]
        for colour, rel in [("natural", "hairSelect/%d.svg" % n)] + [
                (c, "hairs/%d/%d.svg" % (n, k + 1)) for k, c in enumerate(COLOUR_ORDER)]:
            f = Frame(0, 0, bx, by, pad=14)
            shapes, lines, shines = style_paths(f, n)
            merged(f, shapes, HAIR[colour], 1.8)
            strands(f, lines, HAIR[colour], 1.8)
            for s in shines:
                shine(f, *s)
            f.save(rel)


# ---------------------------------------------------------------- hair stones (on the crown)
def stones():
    shapes = {
        1: ("pink", "M40 66 C10 46 8 22 24 16 C34 12 40 20 40 26 C40 20 46 12 56 16 C72 22 70 46 40 66 Z"),
        2: ("sky", "M40 10 C52 30 62 42 62 52 C62 64 52 72 40 72 C28 72 18 64 18 52 C18 42 28 30 40 10 Z"),
        3: ("butter", None),
        4: ("grass", "M18 62 C14 36 30 16 64 14 C66 44 50 64 18 62 Z"),
        5: ("coral", None),
        6: ("lilac", "M24 16 L56 16 L70 34 L40 70 L10 34 Z"),
    }
    for n, (hue, d) in shapes.items():
        svg = Svg(80, 80)
        light, base, deep, line = (PALETTE[hue], PALETTE[hue + "_base"], PALETTE[hue + "_deep"],
                                   PALETTE[hue + "_line"])
        fill = svg.volume(light, base, deep, cx=0.35, cy=0.3, r=0.8, stem="gem")
        if n == 3:
            pts = []
            for k in range(10):
                r = 30 if k % 2 == 0 else 13
                a = math.radians(-90 + k * 36)
                pts.append((40 + r * math.cos(a), 42 + r * math.sin(a)))
            d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"
        if n == 5:
            rays = []
            for k in range(12):
                a = math.radians(k * 30)
                rays.append(el("path", d="M%s %s L%s %s" % (
                    fmt(40 + 22 * math.cos(a)), fmt(40 + 22 * math.sin(a)),
                    fmt(40 + 33 * math.cos(a)), fmt(40 + 33 * math.sin(a))),
                    stroke=deep, stroke_width=5, stroke_linecap="round"))
            svg.group(rays, filter=svg.shadow())
            d = "M40 20 A20 20 0 1 1 39.9 20 Z"
        svg.add("<g %s>" % ('filter="%s"' % svg.shadow()))
        svg.add(el("path", d=d, fill=fill, stroke=line, stroke_width=3, stroke_linejoin="round"))
        svg.add("</g>")
        if n == 6:
            svg.add(el("path", d="M24 16 L32 34 L40 16 L48 34 L56 16 M10 34 L70 34 M32 34 L40 70 L48 34",
                       fill="none", stroke=line, stroke_width=1.5, opacity=0.6, stroke_linejoin="round"))
        if n == 4:
            svg.add(el("path", d="M22 58 C32 44 46 30 60 18", fill="none", stroke=line, stroke_width=2,
                       stroke_linecap="round", opacity=0.7))
        svg.add(highlight(30, 30, 9, 5, opacity=0.7))
        svg.add(el("circle", cx=52, cy=50, r=2.5, fill="#FFFFFF", opacity=0.8))
        if svg.save(os.path.join(ART, "misc", "stone/%d.svg" % n)):
            written.append("stone/%d.svg" % n)


# ---------------------------------------------------------------- spa overlays
# Spa kitty head frame: head centre (0, 2), radii about 126 x 101; hair layers at
# (-10, 100..120) from the head sprite's centre.
def spa_layers():
    nat = ("#FFD9A8", "#F9B46E", "#E8924A", "#B8672C")  # the kitty's own fur for the crown tuft
    f = Frame(0, 0, -10, 100, pad=12)
    paths = [f.d([("M", -90, 72), ("C", -80, 110, -40, 130, -10, 128), ("C", 30, 130, 70, 110, 80, 72),
                  ("Q", -10, 86, -90, 72), ("Z",)])]
    for a in (-50, -25, 0, 25, 50):
        r = math.radians(a)
        x0, y0 = -10 + 40 * math.sin(r), 110
        paths.append(lock(f, x0, y0, x0 + 34 * math.sin(r), y0 + 26 + 10 * math.cos(r), 22, bend=0.2))
    merged(f, paths, nat, 1.8)
    strands(f, [[("M", -30, 120), ("Q", -20, 100, -34, 86)], [("M", 12, 122), ("Q", 20, 104, 10, 88)]],
            nat, 2)
    shine(f, -40, 112, 16, 6)
    f.save("spa/hair.svg")

    def foam_cap(rel, w, h, bx, by, bubbles, tint):
        f = Frame(0, 0, bx, by, pad=max(r for _, _, r in bubbles) + 8)
        svg = f.svg
        fill = svg.radial([(0, "#FFFFFF"), (0.7, tint[0]), (1, tint[1])], cx=0.35, cy=0.3, r=0.8,
                          stem="foam")
        g = ["<g %s>" % ('filter="%s"' % svg.shadow(blur=2, dx=1, dy=2, alpha=0.2))]
        g += [el("circle", cx=f.p(x, y)[0], cy=f.p(x, y)[1], r=r + 1.5, fill=tint[2]) for x, y, r in bubbles]
        g += [el("circle", cx=f.p(x, y)[0], cy=f.p(x, y)[1], r=r, fill=fill) for x, y, r in bubbles]
        g.append("</g>")
        svg.add(*g)
        for x, y, r in bubbles:
            cx, cy = f.p(x, y)
            svg.add(el("circle", cx=cx - r * 0.35, cy=cy - r * 0.35, r=r * 0.22, fill="#FFFFFF"))
        f.save(rel)

    cap = [(-10, 130, 28), (-46, 122, 24), (26, 122, 24), (-80, 108, 20), (60, 108, 20),
           (-100, 94, 14), (80, 94, 14), (-30, 104, 20), (10, 104, 20), (-60, 150, 16),
           (40, 150, 16), (-10, 158, 14), (-70, 94, 16), (50, 94, 16), (-10, 90, 18), (-104, 80, 10),
           (84, 80, 10)]
    foam_cap("spa/headFoam.svg", 230, 130, -10, 130, cap, ("#F4F8FF", "#D6E4F5", "#A9C2DE"))
    # conditioner gel: a glossy green-tinted cream
    f = Frame(0, 0, -10, 140, pad=14)
    gel = f.d([("M", -100, 104), ("C", -96, 150, -60, 172, -10, 172), ("C", 40, 172, 76, 150, 80, 104),
               ("Q", 60, 96, 50, 110), ("Q", 30, 96, 10, 110), ("Q", -10, 96, -30, 110), ("Q", -50, 96, -70, 110),
               ("Q", -86, 96, -100, 104), ("Z",)])
    merged(f, [gel], ("#EAF8D8", "#BDE59A", "#92CC6A", "#5E9A3C"), 1.6,
           fill=f.svg.linear([(0, "#F2FCE6"), (0.5, "#C8EBA8"), (1, "#9AD074")], x2=0, y2=1, stem="gel"))
    for x, y in ((-60, 150), (-20, 160), (30, 150), (-40, 130), (10, 132), (50, 128)):
        cx, cy = f.p(x, y)
        f.svg.add(el("ellipse", cx=cx, cy=cy, rx=8, ry=4, fill="#FFFFFF", opacity=0.6))
    f.save("spa/gel.svg")
    # oil: a golden sheen with shining drops
    f = Frame(0, 0, -10, 135, pad=14)
    sheen = f.d([("M", -96, 104), ("C", -90, 150, -56, 166, -10, 166), ("C", 36, 166, 70, 150, 76, 104),
                 ("Q", -10, 120, -96, 104), ("Z",)])
    f.svg.add(el("path", d=sheen, fill="#FFD54F", opacity=0.45, stroke="#E0A82A", stroke_width=1.5,
                 stroke_opacity=0.6))
    for x, y in ((-70, 140), (-34, 156), (6, 150), (44, 140), (-14, 126), (60, 118), (-84, 118)):
        svg = f.svg
        cx, cy = f.p(x, y)
        fill = svg.radial([(0, "#FFFBE0"), (0.5, "#FFD54F"), (1, "#E09A1E")], cx=0.35, cy=0.35, r=0.7,
                          stem="oil")
        svg.add(el("circle", cx=cx, cy=cy, r=7, fill=fill, stroke="#B9862A", stroke_width=1.2))
        svg.add(el("circle", cx=cx - 2.2, cy=cy - 2.2, r=2, fill="#FFFFFF"))
    f.save("spa/oilLayer.svg")
    # water drops on the fur
    f = Frame(0, 0, -10, 125, pad=22)
    for x, y in ((-80, 120), (-44, 140), (-6, 150), (34, 138), (66, 118), (-24, 112), (14, 114),
                 (-60, 100), (50, 98)):
        water_drop(f, x, y, 8)
    f.save("spa/waterDrops.svg")
    # soap foam on the arm
    foam_cap("spa/armFoam.svg", 90, 60, 0, 0,
             [(0, 4, 16), (-22, -2, 13), (22, 0, 13), (-10, -16, 11), (14, -16, 11), (-28, 14, 8),
              (26, 16, 9), (4, 20, 9)], ("#F4F8FF", "#D6E4F5", "#A9C2DE"))

    # teeth: dirt, toothpaste foam and rinse water, over the open mouth's teeth band
    # (the mouth picture is 90 x 40 centred on the same spot; its teeth run from y 4 to 18)
    def teeth(rel, draw):
        svg = Svg(84, 30)
        draw(svg)
        if svg.save(os.path.join(ART, "misc", rel)):
            written.append(rel)

    def dirt(svg):
        for x, y, rx, ry in ((14, 8, 7, 4), (30, 6, 6, 4), (50, 9, 8, 4), (68, 7, 6, 3.5),
                             (40, 12, 5, 3), (22, 12, 4, 2.5), (60, 12, 4, 2.5)):
            svg.add(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=PALETTE["dirt"], opacity=0.85))
        for x, y in ((18, 5), (45, 5), (64, 4)):
            svg.add(el("circle", cx=x, cy=y, r=1.8, fill=PALETTE["dirt_deep"], opacity=0.8))

    PASTE = ((12, 10, 5.5), (24, 9, 6), (37, 10, 6), (50, 9, 6), (63, 10, 6), (74, 10, 4.6), (30, 15, 4),
             (56, 15, 4))

    def paste(svg):
        fill = svg.radial([(0, "#FFFFFF"), (1, "#DDF3FF")], cx=0.4, cy=0.3, r=0.8, stem="paste")
        for x, y, r in PASTE:
            svg.add(el("circle", cx=x, cy=y, r=r + 1, fill="#8FC8E8"))
        for x, y, r in PASTE:
            svg.add(el("circle", cx=x, cy=y, r=r, fill=fill))
            svg.add(el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.25, fill="#FFFFFF"))

    def rinse(svg):
        svg.add(el("rect", x=4, y=2, width=76, height=12, rx=5, fill=PALETTE["water"], opacity=0.35))
        f = Frame(84, 30, 0, 0)
        f.svg = svg
        for x in (-28, -8, 12, 30):
            water_drop(f, x, -2, 3.6)
        for x in (-18, 22):
            svg.add(highlight(42 + x, 6, 6, 1.6, angle=0, opacity=0.8))

    teeth("spa/dustteeth.svg", dirt)
    teeth("spa/foamteeth.svg", paste)
    teeth("spa/waterteeth.svg", rinse)

    # the shower's stream onto the kitty (anchored at its bottom)
    svg = Svg(40, 180)
    fill = svg.linear([(0, "#D8F0FF"), (0.5, PALETTE["water"]), (1, PALETTE["water_deep"])], stem="stream")
    svg.add(el("path", d="M8 0 L32 0 C30 60 34 120 30 172 Q20 180 10 172 C6 120 10 60 8 0 Z",
               fill=fill, opacity=0.75))
    for x, y in ((16, 30), (24, 80), (14, 130)):
        svg.add(el("ellipse", cx=x, cy=y, rx=2.5, ry=12, fill="#FFFFFF", opacity=0.7))
    if svg.save(os.path.join(ART, "misc", "spa/water.svg")):
        written.append("spa/water.svg")


if __name__ == "__main__":
    salon_layers()
    styles()
    stones()
    spa_layers()
    for w in written:
        print("wrote", w)
