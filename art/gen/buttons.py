#!/usr/bin/env python3
"""Writes the round buttons (home, next, camera, sound, replay, tick, cross, toy), the hand
pointer, the photo panel, the level-complete popup and the particle textures.

Icons are drawn in a local box of -40..40 around the disc's centre and placed with a
transform, so each stays one readable path in Inkscape."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from kit.kit import HUES, PALETTE, Svg, button_disc, el, fmt, highlight  # noqa: E402

ART = os.path.dirname(HERE)
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, rel)):
        written.append(rel)


def place(cx, cy, r):
    return "translate(%s %s) scale(%s)" % (fmt(cx), fmt(cy), fmt(r / 40.0))


# ---------------------------------------------------------------- icons (local -40..40)
WHITE = dict(fill="#FFFFFF", stroke="#FFFFFF", stroke_width=4, stroke_linejoin="round",
             stroke_linecap="round")
LINE = dict(fill="none", stroke="#FFFFFF", stroke_linecap="round", stroke_linejoin="round")


def icon_house(hue):
    return [el("path", d="M-30 2 L0 -25 L30 2 L22 2 L22 27 L7 27 L7 11 L-7 11 L-7 27 L-22 27 "
                         "L-22 2 Z", **WHITE),
            el("rect", x=12, y=-24, width=7, height=14, rx=2, **WHITE)]


def icon_arrow(hue):
    return [el("path", d="M-26 -9 L0 -9 L0 -25 L28 0 L0 25 L0 9 L-26 9 Z", **WHITE)]


def icon_camera(hue):
    deep = HUES[hue][2]
    return [el("rect", x=-29, y=-15, width=58, height=40, rx=9, **WHITE),
            el("rect", x=-13, y=-25, width=26, height=14, rx=4, **WHITE),
            el("circle", cx=0, cy=5, r=13, fill=deep),
            el("circle", cx=0, cy=5, r=7.5, fill="#FFFFFF"),
            el("circle", cx=-3, cy=2, r=2.5, fill=deep, opacity=0.6),
            el("circle", cx=20, cy=-6, r=3, fill=deep)]


def speaker():
    return el("path", d="M-30 -10 L-17 -10 L0 -25 L0 25 L-17 10 L-30 10 Z", **WHITE)


def icon_sound_on(hue):
    return [speaker(),
            el("path", d="M9 -11 Q17 0 9 11", stroke_width=6, **LINE),
            el("path", d="M16 -21 Q31 0 16 21", stroke_width=6, **LINE)]


def icon_sound_off(hue):
    return [speaker(),
            el("path", d="M9 -11 L29 11 M29 -11 L9 11", stroke_width=7, **LINE)]


def icon_replay(hue):
    # Most of a circle, clockwise, ending in an arrow head at the top.
    a0, a1, r = math.radians(-70), math.radians(215), 22
    x0, y0 = r * math.cos(a0), r * math.sin(a0)
    x1, y1 = r * math.cos(a1), r * math.sin(a1)
    return [el("path", d="M%s %s A%s %s 0 1 1 %s %s" % (fmt(x0), fmt(y0), r, r, fmt(x1), fmt(y1)),
               stroke_width=10, **LINE),
            el("path", d="M%s %s L%s %s L%s %s Z" % (fmt(x0 - 14), fmt(y0 - 12), fmt(x0 + 8), fmt(y0 - 2),
                                                     fmt(x0 - 10), fmt(y0 + 14)), **WHITE)]


def icon_tick(hue):
    return [el("path", d="M-20 1 L-6 16 L22 -16", stroke_width=11, **LINE)]


def icon_cross(hue):
    return [el("path", d="M-17 -17 L17 17 M17 -17 L-17 17", stroke_width=11, **LINE)]


def icon_toy(hue):
    """A ball of yarn: what the kitty gets for a job well done."""
    deep = HUES[hue][2]
    return [el("circle", cx=-2, cy=2, r=24, **WHITE),
            el("path", d="M-22 -8 Q-2 -2 10 -22 M-25 6 Q2 0 18 -18 M-20 18 Q6 10 22 -8 "
                         "M-8 25 Q14 16 24 6", fill="none", stroke=deep, stroke_width=3,
               stroke_linecap="round"),
            el("path", d="M20 20 Q30 28 24 34 Q18 38 30 38", fill="none", stroke="#FFFFFF",
               stroke_width=4, stroke_linecap="round")]


def disc(w, h, hue, icon, rel, icon_scale=1.0):
    svg = Svg(w, h)
    r = min(w, h) / 2 - max(2.0, min(w, h) * 0.06)
    cx, cy = w / 2, h / 2 - r * 0.05
    button_disc(svg, cx, cy, r, hue)
    svg.group(icon(hue), transform=place(cx, cy, r * icon_scale * 0.95))
    save(svg, rel)


def pill(w, h, hue, icon, rel, words=None):
    """A rounded pill button with an icon (and, on grown-ups' dialogs, words beside it)."""
    svg = Svg(w, h)
    light, base, deep, line = HUES[hue]
    m = max(3, h * 0.08)
    fill = svg.radial([(0, light), (0.55, base), (1, deep)], cx=0.4, cy=0.25, r=0.9, stem="pill")
    lw = max(2.5, h / 24)
    svg.add("<g %s>" % " ".join('%s="%s"' % kv for kv in (("filter", svg.shadow(blur=h * 0.05, dx=0, dy=h * 0.06, alpha=0.3)),)))
    svg.add(el("rect", x=m, y=m * 0.7, width=w - 2 * m, height=h - 2 * m, rx=(h - 2 * m) / 2, fill=fill,
               stroke=line, stroke_width=lw))
    svg.add(highlight(w * 0.3, h * 0.3, w * 0.2, h * 0.12, angle=-5, opacity=0.3))
    svg.add("</g>")
    ih = (h - 2 * m) * 0.5
    if words:
        import words as W
        svg.group(icon(hue), transform=place(m + (h - 2 * m) * 0.55, h / 2 - m * 0.15, ih))
        W.text(svg, words, m + (h - 2 * m) * 1.0, h / 2 - m * 0.15, (h - 2 * m) * 0.42, "#FFFFFF",
               anchor="start", stroke=line)
    else:
        svg.group(icon(hue), transform=place(w / 2, h / 2 - m * 0.15, ih))
    save(svg, rel)


# ---------------------------------------------------------------- hand pointer
def hand(w, h, rel):
    """A friendly hand with the index finger up: the fingertip marks the spot."""
    svg = Svg(w, h)
    skin = svg.volume("#FFE9D6", "#FFD2B0", "#F2B38C", cx=0.35, cy=0.3, r=0.9, stem="skin")
    cuff = svg.linear([(0, "#8CCBF5"), (0.4, "#D8EEFF"), (1, "#4A9FE0")], stem="cuff")
    line = "#C0784E"
    s = min(w / 70.0, h / 90.0)
    g = ["<g %s>" % ('transform="translate(%s %s) scale(%s)" filter="%s"'
                     % (fmt((w - 70 * s) / 2), fmt((h - 90 * s) / 2), fmt(s), svg.shadow(alpha=0.3)))]
    g.append(el("path", d="M27 8 C27 2 37 2 37 8 L37 36 L40 36 C40 31 49 31 49 37 L49 40 C50 35 58 35 58 41 "
                          "L58 44 C59 40 66 40 66 46 L66 60 C66 72 60 78 52 80 L34 80 C26 78 20 72 16 64 "
                          "L8 50 C5 45 11 40 16 44 L27 54 Z",
                fill=skin, stroke=line, stroke_width=3, stroke_linejoin="round"))
    g.append(el("path", d="M37 38 L37 48 M49 40 L49 50 M58 44 L58 52", fill="none", stroke=line,
                stroke_width=2, stroke_linecap="round", opacity=0.7))
    g.append(el("ellipse", cx=32, cy=11, rx=3, ry=4, fill="#FFFFFF", opacity=0.6))
    g.append(el("rect", x=28, y=76, width=34, height=12, rx=4, fill=cuff, stroke="#2A6BA8",
                stroke_width=2.5))
    g.append("</g>")
    svg.add(*g)
    save(svg, rel)


# ---------------------------------------------------------------- panels
def rounded_panel(svg, x, y, w, h, r, hue_fill, line, lw, inner=None):
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow(blur=min(w, h) * 0.02, dx=0, dy=min(w, h) * 0.025, alpha=0.3)))
    svg.add(el("rect", x=x, y=y, width=w, height=h, rx=r, fill=hue_fill, stroke=line, stroke_width=lw))
    svg.add("</g>")
    if inner:
        svg.add(el("rect", x=x + lw * 3, y=y + lw * 3, width=w - lw * 6, height=h - lw * 6, rx=r * 0.7,
                   fill="none", stroke=inner, stroke_width=lw * 0.7, stroke_dasharray="%s %s" % (fmt(lw * 3), fmt(lw * 2.4)),
                   stroke_linecap="round"))


def snapshot_panel():
    # The photo frame: a wooden-pink frame with a hanging ribbon; the photo area shows through.
    w, h = 620, 460
    svg = Svg(w, h)
    frame = svg.linear([(0, "#FFD3DE"), (0.5, "#FF9EB8"), (1, "#F0708F")], x2=0, y2=1, stem="frame")
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow(alpha=0.3)))
    svg.add(el("path", d="M30 10 H590 A22 22 0 0 1 612 32 V420 A22 22 0 0 1 590 442 H30 A22 22 0 0 1 8 420 "
                         "V32 A22 22 0 0 1 30 10 Z M40 50 V410 H580 V50 Z", fill=frame, fill_rule="evenodd",
               stroke="#C2456A", stroke_width=4))
    svg.add("</g>")
    for x, y in ((24, 26), (596, 26), (24, 426), (596, 426)):
        svg.add(el("circle", cx=x, cy=y, r=7, fill="#FFF5C2", stroke="#B9862A", stroke_width=2))
    for k in range(12):
        x = 80 + k * 42
        svg.add(el("circle", cx=x, cy=30, r=4, fill="#FFFFFF", opacity=0.7))
        svg.add(el("circle", cx=x, cy=430, r=4, fill="#FFFFFF", opacity=0.7))
    svg.add(highlight(140, 24, 90, 7, angle=0, opacity=0.35))
    save(svg, "misc/snapShot/frame.svg")

    w, h = 540, 360
    svg = Svg(w, h)
    sky = svg.linear([(0, "#D8EEFF"), (1, "#FFF6E8")], x2=0, y2=1, stem="sky")
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=sky))
    svg.add(el("path", d="M0 280 Q140 230 270 270 T540 260 V360 H0 Z", fill="#DDF2C4"))
    svg.add(el("circle", cx=440, cy=80, r=36, fill="#FFF5C2"))
    save(svg, "misc/snapShot/pic.svg")


def levelup():
    # Shade behind the popup: a soft violet veil, darker at the edges.
    w, h = 960, 640
    svg = Svg(w, h)
    veil = svg.radial([(0, "#1E1030", 0.35), (1, "#1E1030", 0.75)], cx=0.5, cy=0.5, r=0.75, stem="veil")
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=veil))
    save(svg, "misc/LevelUpReward/shade.svg")

    w, h = 560, 400
    svg = Svg(w, h)
    fill = svg.linear([(0, "#FFFDF7"), (1, "#FFE9CC")], x2=0, y2=1, stem="card")
    rounded_panel(svg, 8, 6, w - 16, h - 20, 40, fill, "#C9A77E", 4, inner="#F3C98E")
    for k, (x, y) in enumerate(((46, 46), (514, 46), (46, 354), (514, 354))):
        star(svg, x, y, 12, "#FFE07A", "#B9862A")
    save(svg, "misc/LevelUpReward/panel.svg")

    # The ribbon: a banner with folded tails and a row of stars (no words: children cannot read).
    w, h = 460, 70
    svg = Svg(w, h)
    band = svg.linear([(0, "#FF9EB8"), (0.5, "#F0708F"), (1, "#E0577A")], x2=0, y2=1, stem="band")
    tail = "#C2456A"
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow(alpha=0.3)))
    svg.add(el("path", d="M4 20 L60 20 L60 60 L4 60 L20 40 Z", fill=tail, stroke="#8E2C48", stroke_width=3,
               stroke_linejoin="round"))
    svg.add(el("path", d="M456 20 L400 20 L400 60 L456 60 L440 40 Z", fill=tail, stroke="#8E2C48",
               stroke_width=3, stroke_linejoin="round"))
    svg.add(el("path", d="M40 8 Q230 -4 420 8 L420 52 Q230 40 40 52 Z", fill=band, stroke="#C2456A",
               stroke_width=3.5, stroke_linejoin="round"))
    svg.add("</g>")
    for k in range(5):
        star(svg, 150 + k * 40, 28 - (2 - abs(k - 2)) * 2, 12 if k != 2 else 16, "#FFF5C2", "#B9862A")
    save(svg, "misc/LevelUpReward/ribbon.svg")

    # Praise cards: stars and hearts in a cloud, three moods (no words).
    for n, (hue, motif) in enumerate((("pink", "hearts"), ("butter", "stars"), ("lilac", "rainbow")), 1):
        w, h = 400, 80
        svg = Svg(w, h)
        light, base, deep, line = HUES[hue]
        fill = svg.linear([(0, light), (1, base)], x2=0, y2=1, stem="cloud")
        svg.add("<g %s>" % ('filter="%s"' % svg.shadow(alpha=0.25)))
        svg.add(el("path", d="M40 70 Q8 70 12 46 Q8 22 40 22 Q56 4 86 14 Q110 0 140 14 Q170 2 200 14 "
                             "Q230 2 260 14 Q290 0 314 14 Q344 4 360 22 Q392 22 388 46 Q392 70 360 70 Z",
                   fill=fill, stroke=line, stroke_width=3, stroke_linejoin="round"))
        svg.add("</g>")
        for k in range(5):
            x = 80 + k * 60
            y = 44 + (-6 if k % 2 else 2)
            if motif == "hearts":
                heart(svg, x, y, 14, "#FF7F96", "#C94F66")
            elif motif == "stars":
                star(svg, x, y, 16, "#FFE07A", "#B9862A")
            else:
                c = ["#FF9A7A", "#FFE07A", "#8EE3B4", "#8CCBF5", "#C7A4F2"][k]
                svg.add(el("circle", cx=x, cy=y, r=14, fill=c, stroke="#FFFFFF", stroke_width=3))
        save(svg, "misc/LevelUpReward/text%d.svg" % n)

    disc(120, 120, "butter", icon_toy, "misc/LevelUpReward/toy.svg")
    disc(120, 120, "mint", icon_house, "misc/LevelUpReward/home.svg")
    disc(120, 120, "sky", icon_replay, "misc/LevelUpReward/replay.svg")
    disc(120, 120, "coral", icon_arrow, "misc/LevelUpReward/next.svg")
    svg = Svg(26, 24)
    heart(svg, 13, 13, 10, "#FF7F96", "#C94F66")
    save(svg, "misc/LevelUpReward/heart.svg")
    svg = Svg(26, 26)
    star(svg, 13, 13, 11, "#FFE07A", "#B9862A")
    save(svg, "misc/LevelUpReward/star.svg")


def star(svg, cx, cy, r, fill, line, points=5, inner=0.5, lw=None):
    pts = []
    for k in range(points * 2):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(-90 + k * 180.0 / points)
        pts.append("%s %s" % (fmt(cx + rr * math.cos(a)), fmt(cy + rr * math.sin(a))))
    svg.add(el("path", d="M" + " L".join(pts) + " Z", fill=fill, stroke=line,
               stroke_width=lw if lw is not None else max(1.2, r / 7), stroke_linejoin="round"))


def heart(svg, cx, cy, r, fill, line, lw=None):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        fmt(v) for v in (cx, cy + r * 0.9,
                         cx - r * 0.4, cy + r * 0.6, cx - r * 1.05, cy + r * 0.15, cx - r * 0.95, cy - r * 0.35,
                         cx - r * 0.85, cy - r * 0.95, cx - r * 0.15, cy - r * 0.9, cx, cy - r * 0.4,
                         cx + r * 0.15, cy - r * 0.9, cx + r * 0.85, cy - r * 0.95, cx + r * 0.95, cy - r * 0.35,
                         cx + r * 1.05, cy + r * 0.15, cx + r * 0.4, cy + r * 0.6, cx, cy + r * 0.9)))
    svg.add(el("path", d=d, fill=fill, stroke=line, stroke_width=lw if lw is not None else max(1.2, r / 7),
               stroke_linejoin="round"))
    svg.add(el("ellipse", cx=cx - r * 0.45, cy=cy - r * 0.35, rx=r * 0.22, ry=r * 0.14, fill="#FFFFFF",
               opacity=0.6, transform="rotate(-30 %s %s)" % (fmt(cx - r * 0.45), fmt(cy - r * 0.35))))


# ---------------------------------------------------------------- particles
def particles():
    # White-ish textures: the particle files tint them.
    svg = Svg(32, 32)
    glow = svg.radial([(0, "#FFFFFF", 1), (0.6, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)], cx=0.5, cy=0.5, r=0.5, stem="g")
    svg.add(el("circle", cx=16, cy=16, r=16, fill=glow))
    star(svg, 16, 16, 13, "#FFFFFF", "#FFFFFF", inner=0.45, lw=1)
    save(svg, "particles/star.svg")
    svg = Svg(16, 16)
    dot = svg.radial([(0, "#FFFFFF", 1), (0.55, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)], cx=0.5, cy=0.5, r=0.5, stem="d")
    svg.add(el("circle", cx=8, cy=8, r=8, fill=dot))
    save(svg, "particles/dot.svg")


def side_controls():
    disc(56, 56, "mint", icon_house, "misc/home.svg")
    disc(56, 56, "butter", icon_arrow, "misc/next.svg")
    disc(56, 56, "lilac", icon_camera, "misc/camera.svg")
    disc(56, 56, "sky", icon_sound_on, "misc/soundOn.svg")
    disc(56, 56, "silver", icon_sound_off, "misc/soundOff.svg")
    hand(70, 90, "misc/hand-XS.svg")
    svg = Svg(100, 20)
    svg.add(el("rect", x=0, y=0, width=100, height=20, fill="#000000"))
    save(svg, "misc/black.svg")
    pill(130, 72, "mint", icon_tick, "misc/snapShot/save.svg")
    disc(72, 72, "coral", icon_cross, "misc/snapShot/cross.svg")


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    side_controls()
    snapshot_panel()
    levelup()
    particles()
    for w in written:
        print("wrote", w)
