#!/usr/bin/env python3
"""Writes the dress-up pictures: the 6 x 12 items (each its own design: shape, trim, pattern),
each as the picture worn on the kitty and as the panel thumbnail, plus the plain clothes, the
category buttons, the panel, its arrows and the done button.

Each item is drawn once in its category's frame (design px, y down, origin at a point of the
kitty's body given below) and placed twice: into the worn picture, whose box the layout centres
on the kitty, and scaled into the thumbnail.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
from kit.kit import HUES, PALETTE, Svg, el, fmt, highlight  # noqa: E402
import salon  # noqa: E402

ART = os.path.dirname(HERE)
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, "misc", rel)):
        written.append(rel)


def P(*pts):
    return " ".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)


def circ(x, y, r, **kw):
    return el("circle", cx=x, cy=y, r=r, **kw)


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for k in range(n * 2):
        rr = R if k % 2 == 0 else r
        a = math.radians(rot + k * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(P(p) for p in pts) + " Z"


def heart_d(cx, cy, s):
    return ("M%s C%s %s %s C%s %s %s Z" % (
        P((cx, cy + s * 0.9)), P((cx - s * 1.6, cy - s * 0.1)), P((cx - s * 0.8, cy - s * 1.3)),
        P((cx, cy - s * 0.5)), P((cx + s * 0.8, cy - s * 1.3)), P((cx + s * 1.6, cy - s * 0.1)),
        P((cx, cy + s * 0.9))))


def flower(cx, cy, r, petal, centre="#FFD65C", line="#B9862A", n=5):
    out = []
    for k in range(n):
        a = math.radians(k * 360 / n - 90)
        out.append(el("ellipse", cx=cx + r * 0.62 * math.cos(a), cy=cy + r * 0.62 * math.sin(a), rx=r * 0.5,
                      ry=r * 0.5, fill=petal, stroke=line, stroke_width=1))
    out.append(circ(cx, cy, r * 0.36, fill=centre, stroke=line, stroke_width=1))
    return out


class Ctx:
    """Where an item is being drawn: the Svg (for gradients and patterns) and its elements."""

    def __init__(self, svg):
        self.svg, self.items = svg, []

    def add(self, *e):
        self.items.extend(e)

    def tone(self, hue):
        return HUES[hue]

    def fill(self, hue, vertical=True):
        light, base, deep, line = HUES[hue]
        if vertical:
            return self.svg.linear([(0, light), (0.5, base), (1, deep)], x1=0.2, y1=0, x2=0.8, y2=1,
                                   stem="cloth")
        return self.svg.radial([(0, light), (0.6, base), (1, deep)], stem="cloth")

    def pattern(self, kind, colour, size=14, bg=None):
        """A repeating pattern (stripes, dots, hearts, stars, checks, zigzag, scales) in colour."""
        pid = self.svg.uid("pat_" + kind)
        s = size
        body = ""
        if bg:
            body += el("rect", x=0, y=0, width=s, height=s, fill=bg)
        if kind == "stripes":
            body += el("rect", x=0, y=0, width=s, height=s * 0.45, fill=colour)
        elif kind == "vstripes":
            body += el("rect", x=0, y=0, width=s * 0.45, height=s, fill=colour)
        elif kind == "dots":
            body += circ(s * 0.25, s * 0.25, s * 0.16, fill=colour) + circ(s * 0.75, s * 0.75, s * 0.16, fill=colour)
        elif kind == "hearts":
            body += el("path", d=heart_d(s * 0.5, s * 0.5, s * 0.2), fill=colour)
        elif kind == "stars":
            body += el("path", d=star_pts(s * 0.3, s * 0.3, s * 0.2, s * 0.09), fill=colour)
            body += el("path", d=star_pts(s * 0.78, s * 0.78, s * 0.12, s * 0.05), fill=colour)
        elif kind == "checks":
            body += el("rect", x=0, y=0, width=s * 0.5, height=s, fill=colour, opacity=0.45)
            body += el("rect", x=0, y=0, width=s, height=s * 0.5, fill=colour, opacity=0.45)
        elif kind == "zigzag":
            body += el("path", d="M0 %s L%s %s L%s %s" % (fmt(s * 0.6), fmt(s / 2), fmt(s * 0.2), fmt(s),
                                                          fmt(s * 0.6)),
                       fill="none", stroke=colour, stroke_width=s * 0.16)
        elif kind == "scales":
            body += el("path", d="M0 %s A%s %s 0 0 0 %s %s A%s %s 0 0 0 %s %s" % (
                fmt(s / 2), fmt(s / 4), fmt(s / 4), fmt(s / 2), fmt(s / 2), fmt(s / 4), fmt(s / 4), fmt(s),
                fmt(s / 2)), fill="none", stroke=colour, stroke_width=1.4)
        elif kind == "daisies":
            body += "".join(flower(s * 0.5, s * 0.5, s * 0.3, "#FFFFFF", line=colour))
        self.svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s'
                             '</pattern>' % (pid, fmt(s), fmt(s), body))
        return "url(#%s)" % pid

    def shape(self, d, hue, pattern=None, pat_colour="#FFFFFF", pat_size=14, lw=2.5, gloss=True):
        """A cloth shape: gradient fill in the hue, optional pattern, outline in the hue's line."""
        light, base, deep, line = HUES[hue]
        self.add(el("path", d=d, fill=self.fill(hue), stroke=line, stroke_width=lw, stroke_linejoin="round"))
        if pattern:
            self.add(el("path", d=d, fill=self.pattern(pattern, pat_colour, pat_size), opacity=0.9))
        # soft shading on the lower right keeps patterns from looking flat
        shade = self.svg.linear([(0, "#FFFFFF"), (0.55, "#FFFFFF"), (1, "#000000")], x1=0, y1=0, x2=1, y2=1,
                                stem="fold")
        self.add(el("path", d=d, fill=shade, opacity=0.12))
        if pattern:
            self.add(el("path", d=d, fill="none", stroke=line, stroke_width=lw, stroke_linejoin="round"))


def place(svg, ctx_items, transform, shadow=True):
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow(blur=1.6, dx=0.8, dy=1.8, alpha=0.22) if shadow else ""))
    svg.add('<g transform="%s">' % transform)
    svg.add(*ctx_items)
    svg.add("</g>")
    svg.add("</g>")


# ---------------------------------------------------------------- frames
# name: (worn size, worn origin in the box, thumbnail fit box (x0, y0, x1, y1) in the frame)
FRAMES = {
    0: ((160, 200), (78, 72), (-74, -58, 74, 64)),     # tops: origin at the chest, kitty (0, 160)
    1: ((190, 100), (96, 28), (-86, -6, 86, 70)),      # skirts: origin at the waist, kitty (0, 100)
    2: ((200, 90), (112, 51), (-78, -46, 78, 46)),     # head: origin at the top of the head
    3: ((160, 64), (78, 26), (-80, -24, 80, 26)),      # glasses: origin between the eyes
    4: ((110, 80), (53, 8), (-40, -6, 40, 48)),        # necklaces: origin at the neck, kitty (0, 208)
    5: ((60, 60), None, (-24, -22, 24, 26)),           # bangles: origin at the wrist (drawn upright)
}
THUMB = (128, 96)
# The bangle sits on the wrist: its ring lies across the forearm, which rises up and to the right
BANGLE_WORN = "translate(36 20) rotate(36) scale(0.8)"


# ---------------------------------------------------------------- tops
def top_body(sleeve, hem):
    """The top's outline: neck at y -55, shoulders -40, hem at 58 (peplum and tunic differ)."""
    hy = {"crop": 34, "tunic": 66}.get(hem, 58)
    pts = [("M", -24, -55), ("Q", 0, -46, 24, -55)]
    if sleeve == "none":
        pts += [("L", 44, -48), ("Q", 52, -20, 50, 0)]
    elif sleeve == "straps":
        pts += [("L", 30, -55), ("L", 34, -30), ("Q", 50, -22, 50, 0)]
    else:
        reach, drop = {"short": (74, 0), "puff": (76, -6), "cap": (64, -18)}[sleeve]
        pts += [("L", 46, -48), ("Q", 60, -46, reach, drop - 14), ("L", reach - 14, drop + 4), ("Q", 54, -6, 50, 4)]
    pts += [("L", 58, hy)]
    if hem == "scallop":
        for k in range(6):
            x0 = 58 - k * (116 / 6)
            x1 = x0 - 116 / 6
            pts.append(("Q", (x0 + x1) / 2, hy + 10, x1, hy))
    else:
        pts += [("Q", 0, hy + 6, -58, hy)]
    # and back up the left side
    if sleeve == "none":
        back = [("L", -50, 0), ("Q", -52, -20, -44, -48)]
    elif sleeve == "straps":
        back = [("L", -50, 0), ("Q", -50, -22, -34, -30), ("L", -30, -55)]
    else:
        reach, drop = {"short": (74, 0), "puff": (76, -6), "cap": (64, -18)}[sleeve]
        back = [("L", -50, 4), ("Q", -54, -6, -(reach - 14), drop + 4), ("L", -reach, drop - 14),
                ("Q", -60, -46, -46, -48)]
    pts += back + [("Z",)]
    return path(pts)


def path(cmds):
    out = []
    for c in cmds:
        op, nums = c[0], c[1:]
        out.append(op + P(*[(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]))
    return " ".join(out)


TOPS = [
    dict(hue="coral", sleeve="short", neck="round", hem="straight", motif="heart"),
    dict(hue="silver", sleeve="short", neck="sailor", hem="straight", collar="sky", tie="coral"),
    dict(hue="butter", sleeve="straps", neck="round", hem="scallop", pattern="daisies", pat="#F5BE3C", size=18),
    dict(hue="grass", sleeve="short", neck="polo", hem="straight", buttons=3, pocket=True),
    dict(hue="teal", sleeve="cap", neck="hood", hem="straight", zip=True, pouch=True),
    dict(hue="sky", sleeve="puff", neck="square", hem="peplum", pattern="dots", pat="#FFFFFF", size=12),
    dict(hue="lilac", sleeve="short", neck="turtle", hem="straight", band="zigzag", cuffs=True),
    dict(hue="silver", sleeve="short", neck="boat", hem="straight", pattern="stripes", pat="#2A6BA8", size=12),
    dict(hue="silver", sleeve="short", neck="v", hem="straight", rainbow=True),
    dict(hue="berry", sleeve="none", neck="shirt", hem="straight", buttons=4, vest=True),
    dict(hue="pink", sleeve="puff", neck="ruffle", hem="straight", pearls=True),
    dict(hue="wood", sleeve="short", neck="polo", hem="straight", pattern="checks", pat="#B5442C", size=16,
         pocket2=True),
]


def draw_top(c, t):
    hue = t["hue"]
    light, base, deep, line = HUES[hue]
    hem = t["hem"]
    body = top_body(t["sleeve"], "straight" if hem == "peplum" else hem)
    c.shape(body, hue, t.get("pattern"), t.get("pat", "#FFFFFF"), t.get("size", 14))
    if hem == "peplum":
        d = "M-58 44 " + " ".join("Q%s %s" % (P((-58 + k * 19.3 + 9.6, 68)), P((-58 + (k + 1) * 19.3, 48)))
                                  for k in range(6)) + " L58 40 L-58 40 Z"
        c.shape(d, hue, t.get("pattern"), t.get("pat"), t.get("size", 14))
    if t.get("rainbow"):
        for k, h in enumerate(("coral", "butter", "grass", "sky", "lilac")):
            c.add(el("path", d="M-54 %s Q0 %s 54 %s" % (fmt(-4 + k * 7), fmt(-16 + k * 7), fmt(-4 + k * 7)),
                     fill="none", stroke=HUES[h][1], stroke_width=7))
        c.add(el("path", d=body, fill="none", stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    if t.get("band"):
        c.add(el("rect", x=-52, y=4, width=104, height=18, fill=c.pattern("zigzag", "#FFFFFF", 12, bg=deep)))
        c.add(el("path", d="M-52 4 L52 4 M-52 22 L52 22", stroke=line, stroke_width=2))
    if t.get("cuffs"):
        for s in (-1, 1):
            c.add(el("path", d="M%s L%s" % (P((s * 74, -14)), P((s * 60, 4))), stroke=deep, stroke_width=6,
                     stroke_linecap="round"))
    if t.get("vest"):  # a white shirt shows at the neck in a V
        c.add(el("path", d="M-24 -55 L0 0 L24 -55 Q0 -46 -24 -55 Z", fill="#FFFFFF", stroke=line,
                 stroke_width=2))
        c.add(el("path", d="M-24 -55 L-6 -36 L0 -50 L6 -36 L24 -55", fill="#FFFFFF", stroke=PALETTE["silver_line"],
                 stroke_width=2, stroke_linejoin="round"))
        c.add(el("path", d="M-6 -36 L0 -26 L6 -36 Z", fill=PALETTE["coral_base"]))
    neck = t["neck"]
    if neck == "round":
        c.add(el("path", d="M-24 -55 Q0 -38 24 -55", fill="none", stroke=deep, stroke_width=5,
                 stroke_linecap="round"))
    elif neck == "v":
        c.add(el("path", d="M-24 -55 L0 -30 L24 -55", fill="none", stroke=deep, stroke_width=5,
                 stroke_linecap="round", stroke_linejoin="round"))
    elif neck == "boat":
        c.add(el("path", d="M-34 -52 Q0 -44 34 -52", fill="none", stroke=PALETTE["sky_line"], stroke_width=5,
                 stroke_linecap="round"))
    elif neck == "sailor":
        cl = HUES[t["collar"]]
        d = "M-26 -55 L-52 -44 L-40 -14 L0 -20 L40 -14 L52 -44 L26 -55 L0 -30 Z"
        c.add(el("path", d=d, fill=cl[2], stroke=cl[3], stroke_width=2.5, stroke_linejoin="round"))
        c.add(el("path", d="M-46 -40 L-36 -18 L-2 -23 M46 -40 L36 -18 L2 -23", fill="none", stroke="#FFFFFF",
                 stroke_width=2.2))
        tie = HUES[t["tie"]]
        c.add(el("path", d="M0 -26 L-14 -14 L-10 0 L0 -18 L10 0 L14 -14 Z", fill=tie[1], stroke=tie[3],
                 stroke_width=2, stroke_linejoin="round"))
        c.add(circ(0, -24, 4.5, fill=tie[2], stroke=tie[3], stroke_width=1.5))
    elif neck in ("polo", "shirt"):
        col = "#FFFFFF" if neck == "shirt" else light
        for s in (-1, 1):
            c.add(el("path", d="M%s L%s L%s Z" % (P((s * 2, -50)), P((s * 26, -56)), P((s * 16, -34))), fill=col,
                     stroke=line, stroke_width=2, stroke_linejoin="round"))
    elif neck == "hood":
        c.add(el("path", d="M-40 -50 C-40 -74 40 -74 40 -50 Q0 -30 -40 -50 Z", fill=c.fill(hue), stroke=line,
                 stroke_width=2.5))
        c.add(el("path", d="M-28 -52 Q0 -40 28 -52", fill="none", stroke=deep, stroke_width=3))
        for s in (-1, 1):
            c.add(el("path", d="M%s L%s" % (P((s * 8, -44)), P((s * 10, -22))), stroke="#FFFFFF", stroke_width=2.5,
                     stroke_linecap="round"))
            c.add(circ(s * 10, -21, 2.6, fill="#FFFFFF"))
    elif neck == "square":
        c.add(el("path", d="M-22 -55 L-22 -38 L22 -38 L22 -55", fill="none", stroke=deep, stroke_width=4,
                 stroke_linejoin="round"))
    elif neck == "turtle":
        c.add(el("rect", x=-26, y=-62, width=52, height=14, rx=6, fill=c.fill(hue), stroke=line, stroke_width=2.5))
        for x in range(-20, 21, 8):
            c.add(el("path", d="M%s L%s" % (P((x, -60)), P((x, -50))), stroke=deep, stroke_width=1.5))
    elif neck == "ruffle":
        for k in range(7):
            x = -24 + k * 8
            c.add(circ(x, -52 + abs(x) * 0.1, 6, fill="#FFFFFF", stroke=line, stroke_width=1.5))
    if t.get("motif") == "heart":
        c.add(el("path", d=heart_d(0, -6, 16), fill="#FFFFFF", stroke=line, stroke_width=2))
        c.add(highlight(-9, -16, 5, 3, opacity=0.8))
    for k in range(t.get("buttons", 0)):
        c.add(circ(0, -38 + k * 16, 3.6, fill="#FFFFFF", stroke=line, stroke_width=1.5))
    if t.get("pearls"):
        for k in range(5):
            c.add(circ(0, -36 + k * 14, 3.8, fill="#FFFFFF", stroke=PALETTE["silver_line"], stroke_width=1.2))
    if t.get("pocket"):
        c.add(el("path", d="M14 -20 L34 -20 L34 -2 Q24 4 14 -2 Z", fill=light, stroke=line, stroke_width=2))
    if t.get("pocket2"):
        for s in (-1, 1):
            c.add(el("rect", x=s * 24 - 10, y=-28, width=20, height=18, rx=3, fill="none", stroke=line,
                     stroke_width=2))
            c.add(el("path", d="M%s L%s" % (P((s * 24 - 10, -22)), P((s * 24 + 10, -22))), stroke=line,
                     stroke_width=2))
    if t.get("zip"):
        c.add(el("path", d="M0 -40 L0 58", stroke=PALETTE["silver_line"], stroke_width=2.5,
                 stroke_dasharray="3 2"))
    if t.get("pouch"):
        c.add(el("path", d="M-30 54 L-22 22 L22 22 L30 54 Z", fill="none", stroke=line, stroke_width=2.5,
                 stroke_linejoin="round"))
    c.add(highlight(-30, -30, 12, 5, opacity=0.3))


# ---------------------------------------------------------------- skirts
SKIRTS = [
    dict(hue="coral", cut="aline", band="#FFFFFF"),
    dict(hue="pink", cut="tutu"),
    dict(hue="sky", cut="pleats"),
    dict(hue="butter", cut="tiers"),
    dict(hue="sky", cut="denim"),
    dict(hue="grass", cut="bubble", pattern="dots", pat="#FFFFFF", size=14),
    dict(hue="lilac", cut="wavy", flowers=True),
    dict(hue="coral", cut="aline", pattern="checks", pat="#7E2A2A", size=16, pin=True),
    dict(hue="teal", cut="shorts"),
    dict(hue="teal", cut="mermaid", pattern="scales", pat="#FFFFFF", size=12),
    dict(hue="lilac", cut="straight", pattern="stars", pat="#FFE07A", size=20, band="#F5BE3C", dark=True),
    dict(hue="silver", cut="rainbow"),
]


def draw_skirt(c, s):
    hue = s["hue"]
    light, base, deep, line = HUES[hue]
    cut = s["cut"]
    if s.get("dark"):
        light, base, deep, line = ("#8C7BD8", "#5C4AA8", "#3E2F80", "#2A1F5C")
        hue = None
    if cut in ("aline", "straight", "denim"):
        w = 80 if cut == "aline" else 66
        d = "M-56 0 L56 0 L%s 60 Q0 66 %s 60 Z" % (fmt(w), fmt(-w))
    elif cut == "pleats":
        d = "M-56 0 L56 0 L80 56 " + " ".join("L%s L%s" % (P((80 - k * 20 + 10, 62)), P((80 - (k + 1) * 20, 56)))
                                               for k in range(8)) + " Z"
    elif cut == "bubble":
        d = "M-56 0 L56 0 C90 20 86 56 60 60 Q0 68 -60 60 C-86 56 -90 20 -56 0 Z"
    elif cut == "wavy":
        d = "M-56 0 L56 0 L82 54 " + " ".join("Q%s %s" % (P((82 - k * 20.5 - 10, 66)), P((82 - (k + 1) * 20.5, 54)))
                                               for k in range(8)) + " Z"
    elif cut == "mermaid":
        d = "M-56 0 L56 0 C60 30 50 40 84 62 Q0 72 -84 62 C-50 40 -60 30 -56 0 Z"
    elif cut == "shorts":
        d = "M-56 0 L56 0 L64 52 L10 54 L0 26 L-10 54 L-64 52 Z"
    else:  # tutu, tiers and rainbow are built below
        d = "M-56 0 L56 0 L80 58 Q0 66 -80 58 Z"
    if cut == "tutu":
        for k, (y, w) in enumerate(((46, 84), (32, 76), (18, 68))):
            dd = "M-56 0 L56 0 L%s %s " % (fmt(w), fmt(y)) + " ".join(
                "Q%s %s" % (P((w - (j + 0.5) * (2 * w / 9), y + 12)), P((w - (j + 1) * (2 * w / 9), y)))
                for j in range(9)) + " Z"
            c.shape(dd, "pink" if k != 1 else "berry", lw=2)
            c.add(el("path", d=dd, fill="#FFFFFF", opacity=0.25))
        for x, y in ((-40, 36), (20, 44), (50, 28), (-10, 22), (-60, 50)):
            c.add(el("path", d=star_pts(x, y, 4, 1.6, 4), fill="#FFFFFF"))
    elif cut == "tiers":
        for k, (y, w, h) in enumerate(((0, 62, "butter"), (20, 72, "peach"), (40, 84, "coral"))):
            yy = y + 24
            dd = "M%s L%s L%s " % (P((-w + 8, y)), P((w - 8, y)), P((w, yy))) + " ".join(
                "Q%s %s" % (P((w - (j + 0.5) * (2 * w / 8), yy + 8)), P((w - (j + 1) * (2 * w / 8), yy)))
                for j in range(8)) + " Z"
            c.shape(dd, h, lw=2)
    elif cut == "rainbow":
        hues = ("coral", "peach", "butter", "grass", "sky", "lilac")
        for k, h in enumerate(hues):
            x0t, x1t = -56 + k * 112 / 6, -56 + (k + 1) * 112 / 6
            x0b, x1b = -80 + k * 160 / 6, -80 + (k + 1) * 160 / 6
            dd = "M%s L%s L%s Q%s %s L%s Z" % (P((x0t, 0)), P((x1t, 0)), P((x1b, 58)),
                                              P(((x0b + x1b) / 2, 68)), P((x0b, 58)), P((x0b, 58)))
            c.add(el("path", d=dd, fill=HUES[h][1]))
        c.add(el("path", d="M-56 0 L56 0 L80 58 " + " ".join(
            "Q%s %s" % (P((80 - (j + 0.5) * 160 / 6, 68)), P((80 - (j + 1) * 160 / 6, 58))) for j in range(6)) + " Z",
            fill="none", stroke=PALETTE["lilac_line"], stroke_width=2.5, stroke_linejoin="round"))
    elif hue:
        c.shape(d, hue, s.get("pattern"), s.get("pat", "#FFFFFF"), s.get("size", 14))
    else:
        fill = c.svg.linear([(0, light), (0.5, base), (1, deep)], x1=0.2, y1=0, x2=0.8, y2=1, stem="cloth")
        c.add(el("path", d=d, fill=fill, stroke=line, stroke_width=2.5, stroke_linejoin="round"))
        c.add(el("path", d=d, fill=c.pattern(s["pattern"], s["pat"], s["size"])))
        c.add(el("path", d=d, fill="none", stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    # waistband
    wb = "#FFFFFF" if cut == "rainbow" else deep
    c.add(el("rect", x=-57, y=-2, width=114, height=10, rx=4, fill=wb, stroke=line, stroke_width=2))
    if s.get("band"):
        w = 80 if cut == "aline" else 66
        c.add(el("path", d="M%s Q0 %s %s" % (P((-w + 2, 54)), fmt(60), P((w - 2, 54))), fill="none",
                 stroke=s["band"], stroke_width=5, stroke_linecap="round"))
    if cut == "pleats":
        for k in range(7):
            x = -42 + k * 14
            c.add(el("path", d="M%s L%s" % (P((x, 8)), P((x * 1.45, 58))), stroke=line, stroke_width=1.6,
                     opacity=0.7))
    if cut == "denim":
        c.add(el("path", d="M0 8 L0 62", stroke=PALETTE["butter_deep"], stroke_width=1.8, stroke_dasharray="4 3"))
        for sx in (-1, 1):
            c.add(el("path", d="M%s Q%s %s" % (P((sx * 46, 8)), P((sx * 30, 30)), P((sx * 20, 8))),
                     fill="none", stroke=PALETTE["butter_deep"],
                     stroke_width=1.8, stroke_dasharray="4 3"))
        for sx in (-8, 8):
            c.add(circ(sx, 3, 3, fill=PALETTE["butter_base"], stroke=PALETTE["butter_line"], stroke_width=1))
    if cut == "shorts":
        for sx in (-1, 1):
            c.add(el("path", d="M%s L%s" % (P((sx * 64, 44)), P((sx * 10, 46))), stroke=deep, stroke_width=6))
    if s.get("flowers"):
        for k in range(5):
            for e in flower(-64 + k * 32, 52 - (k % 2) * 4, 9, "#FFFFFF", line=line):
                c.add(e)
    if s.get("pin"):
        c.add(el("path", d="M36 20 L50 46", stroke=PALETTE["butter_deep"], stroke_width=3, stroke_linecap="round"))
        c.add(circ(36, 20, 3.5, fill=PALETTE["butter_base"], stroke=PALETTE["butter_line"], stroke_width=1))
    if cut == "bubble":
        c.add(el("path", d="M-52 56 Q0 62 52 56", fill="none", stroke=deep, stroke_width=2))
    c.add(highlight(-28, 18, 12, 5, opacity=0.3))


# ---------------------------------------------------------------- head wear
def bow_shape(c, cx, cy, s, hue, pattern=None, pat="#FFFFFF", tails=True):
    light, base, deep, line = HUES[hue]
    if tails:
        c.add(el("path", d="M%s L%s L%s L%s Z" % (P((cx - 4 * s, cy + 4 * s)), P((cx - 14 * s, cy + 24 * s)),
                                                  P((cx - 6 * s, cy + 22 * s)), P((cx + 2 * s, cy + 6 * s))),
                 fill=deep, stroke=line, stroke_width=2, stroke_linejoin="round"))
        c.add(el("path", d="M%s L%s L%s L%s Z" % (P((cx + 4 * s, cy + 4 * s)), P((cx + 14 * s, cy + 24 * s)),
                                                  P((cx + 6 * s, cy + 22 * s)), P((cx - 2 * s, cy + 6 * s))),
                 fill=deep, stroke=line, stroke_width=2, stroke_linejoin="round"))
    for sx in (-1, 1):
        d = "M%s C%s %s %s C%s %s %s Z" % (
            P((cx, cy)), P((cx + sx * 10 * s, cy - 18 * s)), P((cx + sx * 30 * s, cy - 16 * s)),
            P((cx + sx * 30 * s, cy)), P((cx + sx * 30 * s, cy + 16 * s)), P((cx + sx * 10 * s, cy + 18 * s)),
            P((cx, cy)))
        c.shape(d, hue, pattern, pat, 10 * s, lw=2.2)
    c.add(el("ellipse", cx=cx, cy=cy, rx=7 * s, ry=9 * s, fill=c.fill(hue), stroke=line, stroke_width=2.2))
    c.add(highlight(cx - 16 * s, cy - 7 * s, 6 * s, 3 * s, opacity=0.6))


def band(c, hue, width=7):
    light, base, deep, line = HUES[hue]
    d = "M-74 30 C-70 -14 70 -14 74 30"
    c.add(el("path", d=d, fill="none", stroke=line, stroke_width=width + 4, stroke_linecap="round"))
    c.add(el("path", d=d, fill="none", stroke=base, stroke_width=width, stroke_linecap="round"))
    c.add(el("path", d="M-60 10 C-50 -6 -30 -10 -10 -12", fill="none", stroke="#FFFFFF", stroke_width=2,
             stroke_linecap="round", opacity=0.6))


def draw_head(c, n):
    if n == 1:
        bow_shape(c, 0, -8, 1.3, "coral")
    elif n == 2:
        bow_shape(c, 0, -8, 1.35, "pink", pattern="dots")
    elif n == 3:  # crown
        light, base, deep, line = HUES["butter"]
        d = "M-36 8 L-40 -30 L-20 -12 L0 -38 L20 -12 L40 -30 L36 8 Z"
        c.shape(d, "butter", lw=2.5)
        c.add(el("rect", x=-37, y=0, width=74, height=10, rx=3, fill=deep, stroke=line, stroke_width=2))
        for x, h in ((-20, "coral"), (0, "sky"), (20, "mint")):
            c.add(circ(x, 5, 4, fill=HUES[h][1], stroke=HUES[h][3], stroke_width=1.2))
        for x, y in ((-40, -30), (0, -38), (40, -30)):
            c.add(circ(x, y, 4, fill=light, stroke=line, stroke_width=1.5))
    elif n == 4:  # flower crown: a garland across the head
        c.add(el("path", d="M-66 22 C-50 -8 50 -8 66 22", fill="none", stroke=PALETTE["grass_deep"], stroke_width=5,
                 stroke_linecap="round"))
        for k, h in enumerate(("pink", "butter", "lilac", "coral", "sky", "pink", "butter")):
            a = math.radians(200 + k * 140 / 6)
            x, y = 68 * math.cos(a), 26 + 34 * math.sin(a)
            for e in flower(x, y, 10, HUES[h][1], line=HUES[h][3]):
                c.add(e)
        for x, y in ((-50, 0), (50, 0), (-20, -12), (24, -12)):
            c.add(el("ellipse", cx=x, cy=y, rx=6, ry=3, fill=PALETTE["grass_base"], stroke=PALETTE["grass_line"],
                     stroke_width=1, transform="rotate(-30 %s %s)" % (x, y)))
    elif n == 5:  # headband with a side bow
        band(c, "sky")
        bow_shape(c, 40, -2, 0.7, "sky", tails=False)
    elif n == 6:  # tiara
        light, base, deep, line = HUES["silver"]
        d = "M-40 12 Q0 -4 40 12 L30 -6 L16 -2 L0 -26 L-16 -2 L-30 -6 Z"
        c.shape(d, "silver", lw=2.2)
        c.add(el("path", d="M0 -22 L8 -10 L0 0 L-8 -10 Z", fill=PALETTE["pink_base"], stroke=PALETTE["pink_line"],
                 stroke_width=1.6))
        for x in (-24, 24):
            c.add(circ(x, 0, 3, fill=PALETTE["sky_base"], stroke=PALETTE["sky_line"], stroke_width=1))
        c.add(highlight(-3, -14, 2, 3, opacity=0.9))
    elif n == 7:  # sunflower clip
        for k in range(12):
            a = math.radians(k * 30)
            c.add(el("ellipse", cx=-20 + 18 * math.cos(a), cy=-8 + 18 * math.sin(a), rx=9, ry=5,
                     fill=PALETTE["butter_base"], stroke=PALETTE["butter_line"], stroke_width=1.4,
                     transform="rotate(%s %s %s)" % (k * 30, fmt(-20 + 18 * math.cos(a)), fmt(-8 + 18 * math.sin(a)))))
        c.add(circ(-20, -8, 11, fill=PALETTE["wood_deep"], stroke=PALETTE["wood_line"], stroke_width=1.6))
        for x, y in ((-24, -12), (-16, -6), (-22, -3)):
            c.add(circ(x, y, 1.6, fill=PALETTE["wood"]))
    elif n == 8:  # two star clips
        for x, y, r in ((-30, -6, 17), (20, -14, 13)):
            c.shape(star_pts(x, y, r, r * 0.45), "butter", lw=2.2)
            c.add(highlight(x - r * 0.3, y - r * 0.3, r * 0.2, r * 0.1, opacity=0.7))
    elif n == 9:  # party hat with a pompom
        d = "M-24 12 L0 -40 L24 12 Q0 20 -24 12 Z"
        c.shape(d, "mint", "stripes", "#FFFFFF", 10, lw=2.2)
        c.add(circ(0, -42, 7, fill="#FFFFFF", stroke=PALETTE["mint_line"], stroke_width=1.8))
        c.add(el("path", d="M-24 12 Q0 20 24 12", fill="none", stroke=PALETTE["pink_deep"], stroke_width=4,
                 stroke_linecap="round"))
    elif n == 10:  # cherries
        c.add(el("path", d="M-12 4 Q-6 -24 6 -30 Q10 -20 14 4", fill="none", stroke=PALETTE["grass_line"],
                 stroke_width=3, stroke_linecap="round"))
        c.add(el("ellipse", cx=12, cy=-30, rx=10, ry=5, fill=PALETTE["grass_base"], stroke=PALETTE["grass_line"],
                 stroke_width=1.5, transform="rotate(-20 12 -30)"))
        for x in (-14, 16):
            c.shape("M%s A12 12 0 1 1 %s Z" % (P((x, -8)), P((x - 0.1, -8))), "coral", lw=2.2)
            c.add(highlight(x - 4, 0, 3, 2, opacity=0.8))
    elif n == 11:  # butterfly
        for sx in (-1, 1):
            c.shape("M0 -6 C%s %s %s C%s %s %s Z" % (P((sx * 14, -34)), P((sx * 40, -30)), P((sx * 34, -8)),
                                                     P((sx * 30, 2)), P((sx * 10, 0)), P((0, -6))), "lilac", lw=2)
            c.shape("M0 -4 C%s %s %s C%s %s %s Z" % (P((sx * 8, 2)), P((sx * 30, 4)), P((sx * 24, 18)),
                                                     P((sx * 14, 22)), P((sx * 4, 10)), P((0, -4))), "berry", lw=2)
            c.add(circ(sx * 22, -18, 4, fill="#FFFFFF", opacity=0.8))
        c.add(el("ellipse", cx=0, cy=-2, rx=4, ry=14, fill=PALETTE["lilac_line"]))
        c.add(el("path", d="M-1 -14 Q-6 -26 -10 -28 M1 -14 Q6 -26 10 -28", fill="none", stroke=PALETTE["lilac_line"],
                 stroke_width=1.8, stroke_linecap="round"))
    else:  # headband with hearts
        band(c, "pink", 8)
        for k in range(5):
            a = math.radians(205 + k * 130 / 4)
            x, y = 70 * math.cos(a), 28 + 36 * math.sin(a)
            c.add(el("path", d=heart_d(x, y, 6.5), fill=PALETTE["coral_base"], stroke=PALETTE["coral_line"],
                     stroke_width=1.5))


# ---------------------------------------------------------------- glasses
def lens_pair(c, d_of, hue, tint="#DFF4FF", tint_op=0.35, lw=4.5, bridge=True):
    light, base, deep, line = HUES[hue]
    for sx in (-1, 1):
        d = d_of(sx * 36, 0)
        c.add(el("path", d=d, fill=tint, opacity=tint_op))
        c.add(el("path", d=d, fill="none", stroke=line, stroke_width=lw + 2.5, stroke_linejoin="round"))
        c.add(el("path", d=d, fill="none", stroke=base, stroke_width=lw, stroke_linejoin="round"))
    if bridge:
        c.add(el("path", d="M-14 -2 Q0 -10 14 -2", fill="none", stroke=line, stroke_width=lw + 1,
                 stroke_linecap="round"))
        c.add(el("path", d="M-14 -2 Q0 -10 14 -2", fill="none", stroke=base, stroke_width=lw - 1.5,
                 stroke_linecap="round"))
    for sx in (-1, 1):  # the arms, going back to the ears
        c.add(el("path", d="M%s L%s" % (P((sx * 56, -6)), P((sx * ARM_REACH, -11))), stroke=line, stroke_width=4,
                 stroke_linecap="round"))
        c.add(el("path", d="M%s L%s" % (P((sx * 56, -6)), P((sx * ARM_REACH, -11))), stroke=base, stroke_width=2,
                 stroke_linecap="round"))


def glint(c):
    for sx in (-1, 1):
        c.add(el("path", d="M%s L%s" % (P((sx * 36 - 10, -8)), P((sx * 36 - 4, -14))), stroke="#FFFFFF",
                 stroke_width=3, stroke_linecap="round", opacity=0.85))


ARM_REACH = 72  # how far the glasses' arms reach (shorter on thumbnails)


def draw_glasses(c, n):
    ring = lambda r: (lambda x, y: "M%s A%s %s 0 1 1 %s Z" % (P((x + r, y)), fmt(r), fmt(r), P((x + r, y - 0.1))))
    if n == 1:
        lens_pair(c, ring(17), "coral")
    elif n == 2:
        lens_pair(c, lambda x, y: heart_d(x, y + 3, 13), "pink", tint=PALETTE["pink_deep"], tint_op=0.7)
    elif n == 3:
        lens_pair(c, lambda x, y: star_pts(x, y + 1, 22, 11), "butter")
    elif n == 4:
        lens_pair(c, lambda x, y: "M%s Q%s %s Q%s %s Q%s %s Z" % (
            P((x - 20, y - 8)), P((x, y - 14)), P((x + 22, y - 14)), P((x + 18, y + 14)), P((x, y + 14)),
            P((x - 20, y + 8)), P((x - 20, y - 8))), "lilac")
        for sx in (-1, 1):
            c.add(el("path", d=star_pts(sx * 58, -14, 5, 2, 4), fill=PALETTE["butter_base"]))
    elif n == 5:
        lens_pair(c, lambda x, y: "M%s L%s L%s L%s Z" % (P((x - 18, y - 14)), P((x + 18, y - 14)),
                                                         P((x + 18, y + 14)), P((x - 18, y + 14))), "sky", lw=5)
    elif n == 6:
        lens_pair(c, lambda x, y: "M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
            P((x - 20, y - 12)), P((x, y - 16)), P((x + 20, y - 12)), P((x + 22, y + 4)), P((x + 8, y + 16)),
            P((x - 8, y + 16)), P((x - 22, y + 4)), P((x - 20, y - 12)), P((x - 20, y - 12))), "silver",
            tint="#2E3440", tint_op=0.85)
    elif n == 7:
        lens_pair(c, lambda x, y: "M%s A20 14 0 1 1 %s Z" % (P((x + 20, y)), P((x + 20, y - 0.1))), "grass")
    elif n == 8:  # flower frames
        lens_pair(c, ring(14), "peach")
        for sx in (-1, 1):
            for k in range(8):
                a = math.radians(k * 45)
                c.add(circ(sx * 36 + 18 * math.cos(a), 18 * math.sin(a), 5.5, fill=PALETTE["peach_base"],
                           stroke=PALETTE["peach_line"], stroke_width=1.2))
            c.add(el("path", d=ring(14)(sx * 36, 0), fill=PALETTE["sky"], opacity=0.4))
    elif n == 9:  # rainbow frames
        for k, h in enumerate(("coral", "butter", "grass", "sky", "lilac")):
            r = 20 - k * 1.6
            for sx in (-1, 1):
                c.add(el("path", d=ring(r)(sx * 36, 0), fill="none", stroke=HUES[h][1], stroke_width=2.2))
        c.add(el("path", d="M-16 -2 Q0 -10 16 -2", fill="none", stroke=HUES["lilac"][1], stroke_width=3.5))
        for sx in (-1, 1):
            c.add(el("path", d="M%s L%s" % (P((sx * 56, -6)), P((sx * ARM_REACH, -11))), stroke=HUES["sky"][2],
                     stroke_width=3.5, stroke_linecap="round"))
    elif n == 10:  # swim goggles
        strap = "M%s L%s" % (P((-ARM_REACH, -4)), P((ARM_REACH, -4)))
        c.add(el("path", d=strap, stroke=PALETTE["teal_line"], stroke_width=7, stroke_linecap="round"))
        c.add(el("path", d=strap, stroke=PALETTE["teal_base"], stroke_width=4, stroke_linecap="round"))
        lens_pair(c, lambda x, y: "M%s A20 17 0 1 1 %s Z" % (P((x + 20, y)), P((x + 20, y - 0.1))), "teal",
                  tint=PALETTE["teal_base"], tint_op=0.55, lw=6)
    elif n == 11:  # half-moon reading glasses
        lens_pair(c, lambda x, y: "M%s L%s A18 16 0 0 1 %s Z" % (P((x - 18, y - 2)), P((x + 18, y - 2)),
                                                                 P((x - 18, y - 2))), "butter", lw=3.5)
    else:  # hexagon frames with gem corners
        lens_pair(c, lambda x, y: "M" + " L".join(P((x + 19 * math.cos(math.radians(a)), y + 17 * math.sin(
            math.radians(a)))) for a in range(0, 360, 60)) + " Z", "silver", lw=4)
        for sx in (-1, 1):
            c.add(el("path", d="M%s L%s L%s L%s Z" % (P((sx * 57, -9)), P((sx * 61, -3)), P((sx * 57, 3)),
                                                      P((sx * 53, -3))), fill=PALETTE["pink_base"],
                     stroke=PALETTE["pink_line"], stroke_width=1))
    glint(c)


# ---------------------------------------------------------------- necklaces
def chain_pts(n, sag=30, half=30, y0=0):
    pts = []
    for k in range(n):
        t = k / (n - 1)
        x = -half + 2 * half * t
        pts.append((x, y0 + sag * (1 - (2 * t - 1) ** 2)))
    return pts


def draw_necklace(c, n):
    if n in (1, 2, 7, 10, 11):
        count = {1: 13, 2: 11, 7: 8, 10: 10, 11: 0}[n]
        if n == 11:  # ribbon choker with a cameo
            c.add(el("path", d="M-32 2 Q0 14 32 2", fill="none", stroke=PALETTE["berry_line"], stroke_width=9,
                     stroke_linecap="round"))
            c.add(el("path", d="M-32 2 Q0 14 32 2", fill="none", stroke=PALETTE["berry_base"], stroke_width=6,
                     stroke_linecap="round"))
            c.add(el("ellipse", cx=0, cy=16, rx=10, ry=12, fill=PALETTE["peach"], stroke=PALETTE["butter_line"],
                     stroke_width=3))
            c.add(el("path", d="M-3 24 Q-6 14 0 8 Q5 12 3 24 Z", fill="#FFFFFF", opacity=0.9))
            return
        for k, (x, y) in enumerate(chain_pts(count, sag=28, half=32, y0=4)):
            if n == 1:
                c.add(circ(x, y, 5, fill=c.svg.radial([(0, "#FFFFFF"), (1, "#E3DCEF")], stem="pearl"),
                           stroke=PALETTE["silver_line"], stroke_width=1.2))
            elif n == 2:
                h = ("coral", "butter", "grass", "sky", "lilac", "pink")[k % 6]
                c.add(circ(x, y, 5.5, fill=HUES[h][1], stroke=HUES[h][3], stroke_width=1.4))
            elif n == 7:
                c.add(circ(x, y, 7, fill=c.fill("wood", False), stroke=PALETTE["wood_line"], stroke_width=1.5))
            else:
                h = ("pink", "mint", "butter", "sky", "lilac")[k % 5]
                c.add(el("rect", x=x - 6, y=y - 4, width=12, height=8, rx=4, fill=HUES[h][1],
                         stroke=HUES[h][3], stroke_width=1.2))
                c.add(circ(x, y, 1.8, fill="#FFFFFF"))
            c.add(circ(x - 1.6, y - 1.8, 1.4, fill="#FFFFFF", opacity=0.9))
        return
    if n == 5:  # flower chain
        for k, (x, y) in enumerate(chain_pts(7, sag=28, half=32, y0=4)):
            h = ("pink", "butter", "sky", "coral", "lilac", "mint", "pink")[k]
            for e in flower(x, y, 8.5, HUES[h][1], line=HUES[h][3]):
                c.add(e)
        return
    if n == 6:  # collar with a bell
        c.add(el("path", d="M-32 2 Q0 16 32 2", fill="none", stroke=PALETTE["coral_line"], stroke_width=10,
                 stroke_linecap="round"))
        c.add(el("path", d="M-32 2 Q0 16 32 2", fill="none", stroke=PALETTE["coral_base"], stroke_width=7,
                 stroke_linecap="round"))
        c.add(circ(0, 20, 9, fill=c.fill("butter", False), stroke=PALETTE["butter_line"], stroke_width=2))
        c.add(el("path", d="M-8 20 L8 20", stroke=PALETTE["butter_line"], stroke_width=1.6))
        c.add(circ(0, 24, 2, fill=PALETTE["butter_line"]))
        c.add(circ(-3, 16, 2, fill="#FFFFFF"))
        return
    # a thin chain with a pendant
    metal = {3: "butter", 4: "silver", 8: "silver", 9: "wood", 12: "butter"}[n]
    pts = chain_pts(12, sag=26, half=32, y0=2)
    d = "M" + " L".join(P(p) for p in pts)
    c.add(el("path", d=d, fill="none", stroke=HUES[metal][3], stroke_width=3.2, stroke_linecap="round"))
    c.add(el("path", d=d, fill="none", stroke=HUES[metal][1], stroke_width=1.8, stroke_dasharray="3 1.5"))
    if n == 3:
        c.shape(heart_d(0, 36, 9), "coral", lw=2)
    elif n == 4:
        c.shape(star_pts(0, 36, 12, 5.5), "butter", lw=2)
    elif n == 8:
        c.shape("M-9 30 L9 30 L12 35 L0 48 L-12 35 Z", "sky", lw=2)
        c.add(el("path", d="M-12 35 L12 35 M-4 30 L0 48 L4 30", fill="none", stroke=PALETTE["sky_line"],
                 stroke_width=1, opacity=0.6))
    elif n == 9:  # shells on a cord
        for x, y in ((-18, 22), (0, 32), (18, 22)):
            c.shape("M%s Q%s %s Q%s %s Z" % (P((x - 8, y + 6)), P((x, y - 12)), P((x + 8, y + 6)), P((x, y + 10)),
                                             P((x - 8, y + 6))), "peach", lw=1.6)
            c.add(el("path", d="M%s L%s M%s L%s" % (P((x, y + 7)), P((x, y - 4)), P((x - 4, y + 6)), P((x - 2, y - 2))),
                     stroke=PALETTE["peach_line"], stroke_width=1, opacity=0.7))
    else:  # locket
        c.shape("M0 30 m-10 8 a10 11 0 1 0 20 0 a10 11 0 1 0 -20 0", "butter", lw=2.2)
        c.add(el("path", d=heart_d(0, 38, 4), fill=PALETTE["butter_line"], opacity=0.6))
    c.add(highlight(-3, 32, 2.5, 1.6, opacity=0.8))


# ---------------------------------------------------------------- bangles
def ring_band(c, fill, line, rx=18, ry=8, w=7):
    """A bracelet seen slightly from above: the back half, then the front half over the wrist."""
    c.add(el("ellipse", cx=0, cy=0, rx=rx, ry=ry, fill="none", stroke=line, stroke_width=w + 2.5))
    c.add(el("ellipse", cx=0, cy=0, rx=rx, ry=ry, fill="none", stroke=fill, stroke_width=w))
    c.add(el("path", d="M%s A%s %s 0 0 0 %s" % (P((-rx, 0)), fmt(rx), fmt(ry), P((rx, 0))), fill="none",
             stroke="#FFFFFF", stroke_width=1.8, opacity=0.6, transform="translate(0 %s)" % fmt(-w * 0.25)))


def draw_bangle(c, n):
    if n == 1:
        ring_band(c, c.svg.linear([(0, "#FFF5C2"), (0.5, "#FFD65C"), (1, "#D99A1E")], stem="gold"),
                  PALETTE["butter_line"])
    elif n == 2:
        ring_band(c, PALETTE["pink_base"], PALETTE["pink_line"])
        for k in range(8):
            a = math.radians(k * 45 + 10)
            c.add(el("path", d="M%s L%s" % (P((18 * math.cos(a) - 2, 8 * math.sin(a) - 3)),
                                           P((18 * math.cos(a) + 2, 8 * math.sin(a) + 3))),
                     stroke="#FFFFFF", stroke_width=2.4, stroke_linecap="round"))
    elif n == 3:
        ring_band(c, PALETTE["sky_base"], PALETTE["sky_line"])
        for k in range(7):
            a = math.radians(k * 360 / 7)
            c.add(circ(18 * math.cos(a), 8 * math.sin(a), 1.8, fill="#FFFFFF"))
    elif n in (4, 11):
        for k in range(12):
            a = math.radians(k * 30)
            h = ("coral", "butter", "grass", "sky", "lilac", "pink")[k % 6] if n == 4 else None
            fill = HUES[h][1] if h else "#FFFFFF"
            line = HUES[h][3] if h else PALETTE["silver_line"]
            c.add(circ(18 * math.cos(a), 8 * math.sin(a), 4.4, fill=fill, stroke=line, stroke_width=1.2))
            c.add(circ(18 * math.cos(a) - 1.2, 8 * math.sin(a) - 1.4, 1.1, fill="#FFFFFF"))
    elif n == 5:
        ring_band(c, PALETTE["silver_base"], PALETTE["silver_line"])
        for x, h in ((-10, "coral"), (0, "sky"), (10, "mint")):
            c.add(el("path", d="M%s L%s L%s L%s Z" % (P((x, 2)), P((x + 4, 7)), P((x, 12)), P((x - 4, 7))),
                     fill=HUES[h][1], stroke=HUES[h][3], stroke_width=1))
    elif n in (6, 7):
        ring_band(c, PALETTE["butter_base"], PALETTE["butter_line"], w=4)
        c.add(el("path", d="M0 8 L0 13", stroke=PALETTE["butter_line"], stroke_width=1.6))
        if n == 6:
            c.shape(heart_d(0, 17, 5), "coral", lw=1.4)
        else:
            c.shape(star_pts(0, 18, 7, 3), "butter", lw=1.4)
    elif n == 8:
        for k in range(10):
            a = math.radians(k * 36)
            x, y = 18 * math.cos(a), 8 * math.sin(a)
            c.add(el("ellipse", cx=x, cy=y, rx=5, ry=3, fill=PALETTE["lilac_base"] if k % 2 else PALETTE["mint_base"],
                     stroke=PALETTE["lilac_line"], stroke_width=1.1, transform="rotate(%s %s %s)" % (
                         fmt(k * 36 + 60), fmt(x), fmt(y))))
    elif n == 9:
        ring_band(c, PALETTE["grass_base"], PALETTE["grass_line"], w=4)
        for k in range(5):
            a = math.radians(20 + k * 35)
            h = ("pink", "butter", "sky", "coral", "lilac")[k]
            for e in flower(18 * math.cos(a), 8 * math.sin(a), 6, HUES[h][1], line=HUES[h][3]):
                c.add(e)
    elif n == 10:  # a toy watch with a paw on its face
        ring_band(c, PALETTE["coral_base"], PALETTE["coral_line"], w=6)
        c.add(circ(0, 8, 9, fill="#FFFFFF", stroke=PALETTE["silver_line"], stroke_width=2.2))
        c.add(circ(0, 10, 2.4, fill=PALETTE["coral_deep"]))
        for dx in (-3, 0, 3):
            c.add(circ(dx, 5.5 + abs(dx) * 0.3, 1.1, fill=PALETTE["coral_deep"]))
    else:  # rainbow band
        for k, h in enumerate(("coral", "butter", "grass", "sky", "lilac")):
            c.add(el("ellipse", cx=0, cy=-4 + k * 2, rx=18, ry=8, fill="none", stroke=HUES[h][1], stroke_width=2.4))


# ---------------------------------------------------------------- writing the items
# Thumbnail fit boxes of the head wear that is smaller than its frame
HEAD_FIT = {1: (-42, -30, 42, 30), 2: (-42, -30, 42, 30), 3: (-46, -42, 46, 14), 6: (-44, -30, 44, 16),
            7: (-50, -38, 10, 22), 8: (-50, -26, 36, 14), 9: (-30, -52, 30, 22), 10: (-32, -40, 32, 18),
            11: (-42, -34, 42, 24)}


def item(category, n):
    (ww, wh), origin, (x0, y0, x1, y1) = FRAMES[category]
    if category == 2 and n in HEAD_FIT:
        x0, y0, x1, y1 = HEAD_FIT[n]
    global ARM_REACH
    ARM_REACH = 72
    draw = {0: lambda c: draw_top(c, TOPS[n - 1]), 1: lambda c: draw_skirt(c, SKIRTS[n - 1]),
            2: lambda c: draw_head(c, n), 3: lambda c: draw_glasses(c, n), 4: lambda c: draw_necklace(c, n),
            5: lambda c: draw_bangle(c, n)}[category]
    worn = Svg(ww, wh)
    c = Ctx(worn)
    draw(c)
    place(worn, c.items, BANGLE_WORN if category == 5 else "translate(%s %s)" % (fmt(origin[0]), fmt(origin[1])))
    save(worn, "DressUp/item_%d/%d.svg" % (category, n))
    tw, th = THUMB
    thumb = Svg(tw, th)
    # a soft card behind each choice shows where to touch
    thumb.add(el("rect", x=3, y=3, width=tw - 6, height=th - 6, rx=22, fill="#FFFFFF", opacity=0.75,
                 stroke=PALETTE["lilac"], stroke_width=2.5))
    c = Ctx(thumb)
    if category == 3:
        ARM_REACH, x0, x1 = 60, -64, 64
    draw(c)
    s = min((tw - 20) / (x1 - x0), (th - 18) / (y1 - y0))
    tx = tw / 2 - s * (x0 + x1) / 2
    ty = th / 2 - s * (y0 + y1) / 2
    place(thumb, c.items, "translate(%s %s) scale(%s)" % (fmt(tx), fmt(ty), fmt(s)))
    save(thumb, "DressUp/item_%d/small/%d.svg" % (category, n))


def plain():
    """What the kitty wears before choosing: a plain cream top and skirt."""
    (ww, wh), origin, _ = FRAMES[0]
    svg = Svg(ww, wh)
    c = Ctx(svg)
    c.shape(top_body("cap", "straight"), "silver", lw=2.5)
    c.add(el("path", d="M-24 -55 Q0 -38 24 -55", fill="none", stroke=PALETTE["silver_deep"], stroke_width=4))
    place(svg, c.items, "translate(%s %s)" % origin)
    save(svg, "dressup/plainTop.svg")
    svg = Svg(170, 90)
    c = Ctx(svg)
    c.shape("M-56 0 L56 0 L74 60 Q0 66 -74 60 Z", "silver", lw=2.5)
    c.add(el("rect", x=-57, y=-2, width=114, height=10, rx=4, fill=PALETTE["silver_deep"],
             stroke=PALETTE["silver_line"], stroke_width=2))
    place(svg, c.items, "translate(86 23)")
    save(svg, "dressup/plainSkirt.svg")


# ---------------------------------------------------------------- buttons and panel
def category_icon(category):
    def icon(svg, cx, cy, r):
        s = r / 40
        white = "#FFFFFF"
        if category == 0:
            d = "M-10 -16 Q0 -12 10 -16 L22 -10 L28 2 L20 6 L16 0 L16 20 L-16 20 L-16 0 L-20 6 L-28 2 L-22 -10 Z"
        elif category == 1:
            d = "M-14 -14 L14 -14 L24 16 Q0 22 -24 16 Z"
        elif category == 2:
            d = ("M0 0 C-8 -14 -26 -14 -26 0 C-26 14 -8 14 0 0 C8 -14 26 -14 26 0 C26 14 8 14 0 0 Z")
        else:  # drawn with strokes below
            d = None
        g = '<g transform="translate(%s %s) scale(%s)">' % (fmt(cx), fmt(cy), fmt(s))
        items = [g]
        if d:
            items.append(el("path", d=d, fill=white, stroke=white, stroke_width=3, stroke_linejoin="round"))
            if category == 2:  # the knot of the bow
                items.append(el("ellipse", cx=0, cy=0, rx=6, ry=8, fill=white, stroke=PALETTE["pink_deep"],
                                stroke_width=2))
        elif category == 3:
            for sx in (-1, 1):
                items.append(circ(sx * 13, 2, 10, fill="none", stroke=white, stroke_width=5))
            items.append(el("path", d="M-4 0 Q0 -4 4 0 M-23 -2 L-30 -8 M23 -2 L30 -8", fill="none", stroke=white,
                            stroke_width=4, stroke_linecap="round"))
        elif category == 4:
            for x, y in chain_pts(9, sag=22, half=22, y0=-12):
                items.append(circ(x, y, 4.5, fill=white))
            items.append(el("path", d=heart_d(0, 18, 7), fill=white))
        else:
            items.append(el("ellipse", cx=0, cy=0, rx=22, ry=11, fill="none", stroke=white, stroke_width=7))
            items.append(el("path", d="M-8 9 L0 18 L8 9 Z", fill=white, stroke=white, stroke_width=2,
                            stroke_linejoin="round"))
        items.append("</g>")
        svg.add(*items)
    return icon


def strip():
    svg = Svg(640, 104)
    fill = svg.linear([(0, "#FFFFFF"), (1, PALETTE["lilac"])], x1=0, y1=0, x2=0, y2=1, stem="strip")
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow()))
    svg.add(el("rect", x=6, y=6, width=626, height=88, rx=44, fill=fill, stroke=PALETTE["lilac_base"],
               stroke_width=4))
    svg.add("</g>")
    svg.add(el("rect", x=24, y=14, width=590, height=10, rx=5, fill="#FFFFFF", opacity=0.6))
    save(svg, "dressup/buttonsStrip.svg")


def done_button():
    svg = Svg(140, 80)
    light, base, deep, line = HUES["mint"]
    fill = svg.radial([(0, light), (0.6, base), (1, deep)], cx=0.4, cy=0.3, r=0.9, stem="done")
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow()))
    svg.add(el("rect", x=6, y=5, width=128, height=66, rx=33, fill=fill, stroke=line, stroke_width=3.5))
    svg.add("</g>")
    svg.add(highlight(52, 18, 34, 7, angle=0, opacity=0.35))
    svg.add(el("path", d="M48 38 L64 54 L94 24", fill="none", stroke="#FFFFFF", stroke_width=11,
               stroke_linecap="round", stroke_linejoin="round"))
    save(svg, "dressup/done.svg")


if __name__ == "__main__":
    for category in range(6):
        for n in range(1, 13):
            item(category, n)
    plain()
    for k, hue in enumerate(("coral", "peach", "pink", "sky", "lilac", "teal")):
        salon.disc_button(96, 84, hue, category_icon(k), "dressup/btn%d.svg" % k)
    strip()
    done_button()
    salon.panel(144, 480, "dressup/grid.svg")
    salon.pill_arrow(110, 72, "lilac", True, "dressup/up.svg")
    salon.pill_arrow(110, 72, "lilac", False, "dressup/down.svg")
    salon.disc_button(120, 60, "sky", salon.icon_star, "dressup/moreGames.svg")
    for w in written:
        print("wrote", w)
