#!/usr/bin/env python3
"""Writes the spa's room and tools (art/misc/spa/): the tiled bathroom walls, the counter, the
toothpaste, toothbrush, showers, towels, bottles, steamer, rubbing hand, dryer, soap, tub, the
glow and the progress bar. The kitty and what lies on her body are drawn elsewhere."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
from kit.kit import HUES, PALETTE, Svg, el, fmt, highlight  # noqa: E402
import salon  # noqa: E402
import buttons  # noqa: E402

ART = os.path.dirname(HERE)
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, "misc", "spa", rel)):
        written.append(rel)


def drop(svg, items, **kw):
    svg.group(items, filter=svg.shadow(), **kw)


# ---------------------------------------------------------------- room
def wall(rel, tile, grout, accent, mirror=True):
    """A calm tiled wall with a soft light from the top left, a shelf and a round mirror or
    window far behind the kitty: low contrast, so the tools stand out."""
    w, h = 960, 640
    svg = Svg(w, h)
    base = svg.linear([(0, tile[0]), (1, tile[1])], x2=0, y2=1, stem="wall")
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=base))
    # tiles
    lines = []
    for y in range(40, h, 64):
        lines.append("M0 %d H%d" % (y, w))
    for row, y in enumerate(range(-24, h, 64)):
        off = 32 if row % 2 else 0
        for x in range(off, w + 64, 64):
            lines.append("M%d %d V%d" % (x, max(0, y), y + 64))
    svg.add(el("path", d=" ".join(lines), stroke=grout, stroke_width=2, opacity=0.45, fill="none"))
    # wainscot band
    svg.add(el("rect", x=0, y=h * 0.56, width=w, height=18, fill=accent, opacity=0.55))
    svg.add(el("rect", x=0, y=h * 0.56 + 18, width=w, height=h, fill=accent, opacity=0.18))
    # a soft arch behind the kitty: a lighter, recessed panel that frames her
    arch = svg.linear([(0, "#FFFFFF"), (1, tile[0])], x2=0, y2=1, stem="arch")
    svg.add(el("path", d="M330 %d V250 A190 190 0 0 1 710 250 V%d Z" % (h, h), fill=arch, opacity=0.7))
    svg.add(el("path", d="M330 %d V250 A190 190 0 0 1 710 250 V%d" % (h, h), fill="none", stroke=grout,
               stroke_width=10, opacity=0.8))
    svg.add(el("path", d="M338 %d V252 A182 182 0 0 1 702 252 V%d" % (h, h), fill="none", stroke=accent,
               stroke_width=3, opacity=0.6))
    light = svg.radial([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)], cx=0.2, cy=0.1, r=0.7, stem="light")
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=light))
    # the wall darkens a little towards the counter: depth
    svg.add(el("rect", x=0, y=h * 0.6, width=w, height=h * 0.4, fill=svg.linear(
        [(0, "#000000"), (1, "#000000")], x2=0, y2=1, stem="low"), opacity=0.04))
    if mirror:
        # a round window with a soft sky, far behind: left upper part
        svg.add(el("circle", cx=800, cy=150, r=86, fill="#F4F6FA", stroke=grout, stroke_width=10, opacity=0.9))
        sky = svg.linear([(0, "#D8EEFF"), (1, "#FFF6E8")], x2=0, y2=1, stem="sky")
        svg.add(el("circle", cx=800, cy=150, r=74, fill=sky))
        svg.add(el("path", d="M726 150 H874 M800 76 V224", stroke="#F4F6FA", stroke_width=8))
        svg.add(el("ellipse", cx=770, cy=120, rx=26, ry=10, fill="#FFFFFF", opacity=0.8))
    # a shelf with small round bottles and a plant (far, pale)
    svg.add(el("rect", x=40, y=200, width=220, height=12, rx=6, fill="#E9D6C0", stroke="#C9A77E", stroke_width=2))
    for k, (c, hh) in enumerate((("#EBDDFF", 46), ("#D4F5E4", 34), ("#FFD3DE", 52), ("#FFF5C2", 30))):
        x = 66 + k * 48
        svg.add(el("rect", x=x - 13, y=200 - hh, width=26, height=hh, rx=10, fill=c, stroke="#C9B6A6",
                   stroke_width=2, opacity=0.95))
        svg.add(el("rect", x=x - 6, y=200 - hh - 8, width=12, height=10, rx=3, fill="#F4F6FA",
                   stroke="#C9B6A6", stroke_width=2))
    # hanging plant pot on the right of the shelf
    svg.add(el("path", d="M230 200 q-6 -30 -24 -40 M230 200 q6 -34 26 -44 M230 200 q0 -30 2 -50",
               stroke="#A8DC7A", stroke_width=7, stroke_linecap="round", fill="none", opacity=0.9))
    return svg


def room():
    svg = wall("bgSpa", ("#E6F6F8", "#D6EEF0"), "#FFFFFF", "#BFE6E2")
    save(svg, "bgSpa.svg")
    svg = wall("bgTeeth", ("#FFF0F4", "#FBE2EA"), "#FFFFFF", "#F6C6D4")
    save(svg, "bgTeeth.svg")
    # The counter the tools lie on: light wood with a rounded front edge.
    w, h = 960, 90
    svg = Svg(w, h)
    top = svg.linear([(0, "#F7E6D0"), (1, "#EBCFAE")], x2=0, y2=1, stem="top")
    front = svg.linear([(0, "#E2BE94"), (1, "#CFA57A")], x2=0, y2=1, stem="front")
    svg.add(el("rect", x=0, y=10, width=w, height=30, fill=top))
    svg.add(el("rect", x=0, y=36, width=w, height=h - 36, fill=front))
    svg.add(el("path", d="M0 38 H%d" % w, stroke="#FFF6E8", stroke_width=3, opacity=0.8))
    svg.add(el("path", d="M0 10 H%d" % w, stroke="#C9A77E", stroke_width=3))
    for x in range(60, w, 180):
        svg.add(el("rect", x=x, y=52, width=120, height=28, rx=10, fill="none", stroke="#B9936A",
                   stroke_width=2, opacity=0.5))
        svg.add(el("circle", cx=x + 60, cy=66, r=4, fill="#F4F6FA", stroke="#A9B4C4", stroke_width=1.5))
    save(svg, "counter.svg")


# ---------------------------------------------------------------- tools
def toothpaste(w, h):
    svg = Svg(w, h)
    body = svg.linear([(0, "#FFFFFF"), (0.45, "#D8EEFF"), (1, "#8CCBF5")], x2=0, y2=1, stem="tube")
    cap = svg.linear([(0, "#A8DC7A"), (1, "#72B84A")], x2=0, y2=1, stem="cap")
    m, cy = 6, h / 2
    drop(svg, [
        el("path", d="M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(m + 4), fmt(m), fmt(w * 0.78), fmt(cy - h * 0.28), fmt(w * 0.82), fmt(cy), fmt(w * 0.78),
            fmt(cy + h * 0.28), fmt(m + 4), fmt(h - m - 2), fmt(m - 2), fmt(cy), fmt(m + 4), fmt(m)),
           fill=body, stroke="#2A6BA8", stroke_width=3, stroke_linejoin="round"),
        el("rect", x=w * 0.78, y=cy - h * 0.2, width=w * 0.16, height=h * 0.4, rx=4, fill=cap,
           stroke="#4A8030", stroke_width=3)])
    svg.add(el("path", d="M%s %s L%s %s" % (fmt(m + 3), fmt(m + 6), fmt(m + 3), fmt(h - m - 8)),
               stroke="#2A6BA8", stroke_width=2, stroke_dasharray="3 3"))
    # a mint stripe and a sparkle
    svg.add(el("path", d="M%s %s Q%s %s %s %s" % (fmt(w * 0.22), fmt(cy + 2), fmt(w * 0.45), fmt(cy - 8),
                                                   fmt(w * 0.7), fmt(cy + 1)),
               stroke="#43B87A", stroke_width=6, stroke_linecap="round", fill="none"))
    buttons.star(svg, w * 0.46, cy + h * 0.16, min(w, h) * 0.1, "#FFFFFF", "#4A9FE0", lw=1.2)
    svg.add(highlight(w * 0.4, cy - h * 0.2, w * 0.2, h * 0.06, angle=-4, opacity=0.6))
    save(svg, "toothpaste.svg")


def toothbrush(w, h):
    """A toothbrush lying with its head on the right, bristles up: the paste sits on them."""
    svg = Svg(w, h)
    handle = svg.linear([(0, "#EBDDFF"), (0.4, "#C7A4F2"), (1, "#9B6FD6")], x2=0, y2=1, stem="handle")
    cy = h * 0.66
    t = min(h * 0.24, 14)
    drop(svg, [
        el("path", d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(8), fmt(cy), fmt(8), fmt(cy - t * 0.6), fmt(20), fmt(cy - t * 0.55), fmt(w * 0.7), fmt(cy - t * 0.5),
            fmt(w - 6), fmt(cy - t * 0.6), fmt(w - 6), fmt(cy + t * 0.1), fmt(w * 0.7), fmt(cy + t * 0.55),
            fmt(8), fmt(cy + t * 0.6), fmt(8), fmt(cy)),
           fill=handle, stroke="#6E48A8", stroke_width=3, stroke_linejoin="round")])
    # bristles in two colours, up from the head
    x0, x1 = w * 0.7, w - 10
    n = 7
    for k in range(n):
        x = x0 + (x1 - x0) * (k + 0.5) / n
        c = "#FFFFFF" if k % 2 == 0 else "#8CCBF5"
        svg.add(el("rect", x=x - 3.2, y=cy - t * 0.55 - h * 0.26, width=6.4, height=h * 0.27, rx=3, fill=c,
                   stroke="#6D7A8E", stroke_width=1.5))
    svg.add(el("path", d="M%s %s L%s %s" % (fmt(24), fmt(cy - t * 0.2), fmt(w * 0.6), fmt(cy - t * 0.2)),
               stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.6))
    svg.add(el("ellipse", cx=w * 0.35, cy=cy + 1, rx=w * 0.08, ry=t * 0.22, fill="#FFFFFF", opacity=0.5))
    save(svg, "brush.svg")


def paste_blob(w, h):
    svg = Svg(w, h)
    svg.add(el("path", d="M3 %s Q6 3 %s 5 Q%s 1 %s %s Q%s %s %s %s Q%s %s 3 %s Z" % (
        fmt(h - 3), fmt(w * 0.35), fmt(w * 0.6), fmt(w - 4), fmt(h * 0.55), fmt(w - 2), fmt(h - 2), fmt(w * 0.6),
        fmt(h - 3), fmt(w * 0.3), fmt(h - 1), fmt(h - 3)), fill="#FFFFFF", stroke="#4A9FE0", stroke_width=1.5))
    svg.add(el("path", d="M8 %s Q%s %s %s %s" % (fmt(h * 0.6), fmt(w * 0.5), fmt(h * 0.25), fmt(w - 8), fmt(h * 0.55)),
               stroke="#8EE3B4", stroke_width=3, fill="none", stroke_linecap="round"))
    save(svg, "brushPaste.svg")


def steamer(w, h):
    """A face steamer: a round tank on a stand with a nozzle curving to the left and steam."""
    svg = Svg(w, h)
    tank = svg.volume("#FFFFFF", "#D8EEFF", "#8CCBF5", stem="tank")
    metal = svg.linear([(0, "#FFFFFF"), (0.4, "#D5DCE6"), (1, "#A9B4C4")], stem="metal")
    drop(svg, [
        el("rect", x=w * 0.56, y=h * 0.62, width=w * 0.08, height=h * 0.26, fill=metal, stroke="#6D7A8E", stroke_width=2.5),
        el("ellipse", cx=w * 0.6, cy=h * 0.9, rx=w * 0.2, ry=h * 0.05, fill=metal, stroke="#6D7A8E", stroke_width=2.5),
        el("path", d="M%s %s Q%s %s %s %s" % (fmt(w * 0.5), fmt(h * 0.36), fmt(w * 0.3), fmt(h * 0.2),
                                             fmt(w * 0.16), fmt(h * 0.34)),
           fill="none", stroke="#6D7A8E", stroke_width=h * 0.11, stroke_linecap="round"),
        el("path", d="M%s %s Q%s %s %s %s" % (fmt(w * 0.5), fmt(h * 0.36), fmt(w * 0.3), fmt(h * 0.2),
                                             fmt(w * 0.16), fmt(h * 0.34)),
           fill="none", stroke="#D5DCE6", stroke_width=h * 0.075, stroke_linecap="round"),
        el("circle", cx=w * 0.6, cy=h * 0.45, r=min(w, h) * 0.22, fill=tank, stroke="#2A6BA8", stroke_width=3),
    ])
    svg.add(el("path", d="M%s %s Q%s %s %s %s" % (fmt(w * 0.48), fmt(h * 0.5), fmt(w * 0.6), fmt(h * 0.42),
                                                 fmt(w * 0.72), fmt(h * 0.5)),
               stroke="#4A9FE0", stroke_width=4, fill="none", opacity=0.6))
    svg.add(el("circle", cx=w * 0.6, cy=h * 0.58, r=6, fill="#FF9A7A", stroke="#B5442C", stroke_width=2))
    svg.add(highlight(w * 0.55, h * 0.33, w * 0.07, h * 0.04, opacity=0.8))
    for k in range(3):
        x = w * 0.1 - k * 2
        y = h * 0.22 - k * h * 0.06
        svg.add(el("path", d="M%s %s q-8 -8 0 -16 q8 -8 0 -16" % (fmt(x + k * 10), fmt(y + 14)), stroke="#FFFFFF",
                   stroke_width=5, fill="none", stroke_linecap="round", opacity=0.9))
        svg.add(el("path", d="M%s %s q-8 -8 0 -16 q8 -8 0 -16" % (fmt(x + k * 10), fmt(y + 14)), stroke="#A9B4C4",
                   stroke_width=1.5, fill="none", stroke_linecap="round", opacity=0.6))
    save(svg, "steamer.svg")


def dropper_bottle(w, h, hue, rel):
    """Oil: a round amber flask with a dropper cap and a leaf label."""
    svg = Svg(w, h)
    light, base, deep, line = HUES[hue]
    body = svg.volume(light, base, deep, cx=0.35, cy=0.4, stem="flask")
    bulb = svg.linear([(0, "#FF9EB8"), (1, "#F0708F")], stem="bulb")
    cx = w / 2
    r = min(w * 0.42, h * 0.3)
    cy = h - r - 8
    drop(svg, [
        el("rect", x=cx - w * 0.12, y=h * 0.06, width=w * 0.24, height=h * 0.2, rx=w * 0.1, fill=bulb,
           stroke="#C2456A", stroke_width=3),
        el("rect", x=cx - w * 0.1, y=h * 0.3, width=w * 0.2, height=cy - r * 0.8 - h * 0.3 + 4, fill=body,
           stroke=line, stroke_width=3.5),
        el("rect", x=cx - w * 0.17, y=h * 0.24, width=w * 0.34, height=h * 0.09, rx=5, fill="#F4F6FA",
           stroke="#6D7A8E", stroke_width=3),
        el("circle", cx=cx, cy=cy, r=r, fill=body, stroke=line, stroke_width=3.5)])
    # label with a leaf
    svg.add(el("ellipse", cx=cx, cy=cy + r * 0.15, rx=r * 0.55, ry=r * 0.42, fill="#FFF6E8", stroke=line, stroke_width=2))
    svg.add(el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(cx - r * 0.28), fmt(cy + r * 0.3), fmt(cx - r * 0.2), fmt(cy - r * 0.2), fmt(cx + r * 0.3),
        fmt(cy - r * 0.05), fmt(cx + r * 0.1), fmt(cy + r * 0.4), fmt(cx - r * 0.28), fmt(cy + r * 0.3)),
        fill="#A8DC7A", stroke="#4A8030", stroke_width=2))
    svg.add(el("path", d="M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.28), fmt(cy + r * 0.3), fmt(cx), fmt(cy + r * 0.1),
                                                 fmt(cx + r * 0.25), fmt(cy - r * 0.02)),
               stroke="#4A8030", stroke_width=1.5, fill="none"))
    svg.add(highlight(cx - r * 0.55, cy - r * 0.35, r * 0.18, r * 0.32, angle=20, opacity=0.5))
    save(svg, rel)


def rubbing_hand(w, h):
    """A soft hand with motion arcs: rub the oil in."""
    svg = Svg(w, h)
    skin = svg.volume("#FFE9D6", "#FFD2B0", "#F2B38C", cx=0.35, cy=0.3, r=0.9, stem="skin")
    line = "#C0784E"
    s = min(w, h) / 80.0
    g = ['<g transform="translate(%s %s) scale(%s)" filter="%s">' % (fmt(w / 2 - 40 * s), fmt(h / 2 - 40 * s), fmt(s), svg.shadow())]
    # an open palm, fingers together, seen from the back
    g.append(el("path", d="M22 40 C22 20 28 12 34 12 C38 12 40 16 40 20 C41 12 45 10 49 11 C53 12 54 16 54 22 "
                          "C56 16 60 15 63 17 C66 19 66 24 65 30 L62 50 C60 62 52 70 40 70 C28 70 20 62 18 54 "
                          "L12 44 C9 39 14 34 19 38 Z",
                fill=skin, stroke=line, stroke_width=3, stroke_linejoin="round"))
    g.append(el("path", d="M40 22 L40 40 M54 24 L53 40", stroke=line, stroke_width=2, stroke_linecap="round",
                opacity=0.6, fill="none"))
    g.append("</g>")
    svg.add(*g)
    for k, (x, y, a) in enumerate(((8, 30, 1), (w - 8, 30, -1))):
        svg.add(el("path", d="M%s %s q%s 12 0 24" % (fmt(x), fmt(y), fmt(-a * 8)), stroke="#FFE07A",
                   stroke_width=4, fill="none", stroke_linecap="round"))
    save(svg, "handRub.svg")


def dryer(w, h):
    """A hair dryer: round body with a nozzle to the left and a handle down; the button sits on
    the handle (a child of the dryer at its layout place)."""
    svg = Svg(w, h)
    body = svg.volume("#FFE6EC", "#FF9EB8", "#F0708F", stem="body")
    grip = svg.linear([(0, "#FF9EB8"), (1, "#F0708F")], stem="grip")
    line = "#C2456A"
    cx, cy, r = w * 0.62, h * 0.38, min(w, h) * 0.32
    drop(svg, [
        # handle down towards the button place (149, 26 from the bottom left)
        el("path", d="M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - r * 0.35), fmt(cy + r * 0.6), fmt(w * 0.42), fmt(h - 14), fmt(w * 0.42), fmt(h - 4),
            fmt(w * 0.5), fmt(h - 4), fmt(w * 0.6), fmt(h - 4), fmt(w * 0.6), fmt(h - 14), fmt(cx + r * 0.35),
            fmt(cy + r * 0.6)), fill=grip, stroke=line, stroke_width=4, stroke_linejoin="round"),
        # nozzle
        el("path", d="M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - r * 0.5), fmt(cy - r * 0.55), fmt(w * 0.12), fmt(cy - r * 0.38), fmt(w * 0.06), fmt(cy),
            fmt(w * 0.12), fmt(cy + r * 0.38), fmt(cx - r * 0.5), fmt(cy + r * 0.55), fmt(cx - r * 0.7), fmt(cy),
            fmt(cx - r * 0.5), fmt(cy - r * 0.55)), fill=body, stroke=line, stroke_width=4, stroke_linejoin="round"),
        el("circle", cx=cx, cy=cy, r=r, fill=body, stroke=line, stroke_width=4),
    ])
    svg.add(el("ellipse", cx=w * 0.1, cy=cy, rx=w * 0.03, ry=r * 0.36, fill="#FFD3DE", stroke=line, stroke_width=3))
    # air vent rings at the back
    svg.add(el("circle", cx=cx, cy=cy, r=r * 0.62, fill="#FFE6EC", stroke=line, stroke_width=3))
    for k in range(6):
        a = k * math.tau / 6
        svg.add(el("path", d="M%s %s L%s %s" % (fmt(cx + math.cos(a) * r * 0.15), fmt(cy + math.sin(a) * r * 0.15),
                                               fmt(cx + math.cos(a) * r * 0.5), fmt(cy + math.sin(a) * r * 0.5)),
                   stroke=line, stroke_width=3, stroke_linecap="round", opacity=0.6))
    svg.add(highlight(cx - r * 0.4, cy - r * 0.65, r * 0.35, r * 0.12, opacity=0.5))
    # air puffs out of the nozzle
    for k, dy in enumerate((-0.3, 0, 0.3)):
        svg.add(el("path", d="M%s %s q-6 -5 -12 0 t-12 0" % (fmt(w * 0.055), fmt(cy + dy * r)), stroke="#8CCBF5",
                   stroke_width=3, fill="none", stroke_linecap="round", opacity=0.8))
    save(svg, "dryer.svg")


def dryer_button(w, h):
    """The dryer's switch: a big round red button with the power sign, on a pill."""
    svg = Svg(w, h)
    r = min(w, h) / 2 - 4
    buttons.button_disc(svg, w / 2, h / 2 - 1, r, "coral")
    svg.add(el("path", d="M%s %s A%s %s 0 1 1 %s %s" % (
        fmt(w / 2 + r * 0.32), fmt(h / 2 - 1 - r * 0.3), fmt(r * 0.45), fmt(r * 0.45), fmt(w / 2 - r * 0.32),
        fmt(h / 2 - 1 - r * 0.3)), stroke="#FFFFFF", stroke_width=max(3, r * 0.16), fill="none", stroke_linecap="round"))
    svg.add(el("path", d="M%s %s V%s" % (fmt(w / 2), fmt(h / 2 - 1 - r * 0.55), fmt(h / 2 - 1 - r * 0.05)),
               stroke="#FFFFFF", stroke_width=max(3, r * 0.16), stroke_linecap="round"))
    save(svg, "dryerBtn.svg")


def soap(w, h):
    svg = Svg(w, h)
    bar = svg.volume("#FFF0F6", "#FFC4D8", "#F29CB2", stem="soap")
    drop(svg, [el("rect", x=8, y=h * 0.3, width=w - 18, height=h * 0.58, rx=h * 0.24, fill=bar,
                  stroke="#C2456A", stroke_width=3)])
    svg.add(el("rect", x=w * 0.24, y=h * 0.46, width=w * 0.48, height=h * 0.24, rx=h * 0.12, fill="none",
               stroke="#F0708F", stroke_width=2.5, opacity=0.7))
    buttons.heart(svg, w * 0.48, h * 0.58, h * 0.08, "#FF7F96", "#C94F66", lw=1.2)
    for x, y, r in ((0.25, 0.2, 0.11), (0.45, 0.12, 0.08), (0.62, 0.22, 0.13), (0.8, 0.12, 0.07)):
        svg.add(el("circle", cx=w * x, cy=h * y + 4, r=h * r, fill="#FFFFFF", stroke="#8CCBF5", stroke_width=1.5, opacity=0.9))
        svg.add(el("circle", cx=w * x - h * r * 0.3, cy=h * y + 4 - h * r * 0.3, r=h * r * 0.25, fill="#FFFFFF"))
    svg.add(highlight(w * 0.3, h * 0.4, w * 0.14, h * 0.05, angle=-5, opacity=0.6))
    save(svg, "soap.svg")


def tub(w, h):
    """A round bathtub with bubbles and a duck."""
    svg = Svg(w, h)
    body = svg.linear([(0, "#FFFFFF"), (0.5, "#D8EEFF"), (1, "#8CCBF5")], x2=0, y2=1, stem="tub")
    line = "#2A6BA8"
    drop(svg, [
        el("rect", x=w * 0.2, y=h * 0.82, width=14, height=h * 0.14, rx=5, fill="#F5BE3C", stroke="#B9862A", stroke_width=2),
        el("rect", x=w * 0.75, y=h * 0.82, width=14, height=h * 0.14, rx=5, fill="#F5BE3C", stroke="#B9862A", stroke_width=2),
        el("path", d="M%s %s H%s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(6), fmt(h * 0.36), fmt(w - 6), fmt(w - 4), fmt(h * 0.36), fmt(w - 10), fmt(h * 0.62), fmt(w * 0.86),
            fmt(h * 0.86), fmt(w * 0.5), fmt(h * 0.88), fmt(10), fmt(h * 0.62), fmt(6), fmt(h * 0.36)),
           fill=body, stroke=line, stroke_width=3.5, stroke_linejoin="round")])
    for k in range(9):
        x = 18 + k * (w - 36) / 8
        r = 9 + (k * 7 % 5) * 2
        svg.add(el("circle", cx=x, cy=h * 0.34 - (k % 3) * 4, r=r, fill="#FFFFFF", stroke="#8CCBF5", stroke_width=2))
    # duck
    dx, dy = w * 0.66, h * 0.2
    svg.add(el("ellipse", cx=dx, cy=dy + 10, rx=20, ry=11, fill="#FFE07A", stroke="#B9862A", stroke_width=2.5))
    svg.add(el("circle", cx=dx - 12, cy=dy - 4, r=10, fill="#FFE07A", stroke="#B9862A", stroke_width=2.5))
    svg.add(el("path", d="M%s %s l-9 2 l8 4 z" % (fmt(dx - 20), fmt(dy - 4)), fill="#FF9A7A", stroke="#B5442C", stroke_width=1.5))
    svg.add(el("circle", cx=dx - 14, cy=dy - 6, r=2, fill=PALETTE["pupil"]))
    svg.add(el("path", d="M%s %s H%s" % (fmt(24), fmt(h * 0.5), fmt(w * 0.4)), stroke="#FFFFFF", stroke_width=5,
               stroke_linecap="round", opacity=0.7))
    save(svg, "tub.svg")


def glow(w, h):
    svg = Svg(w, h)
    g = svg.radial([(0, "#FFF5C2", 0.9), (0.5, "#FFE07A", 0.45), (1, "#FFE07A", 0)], cx=0.5, cy=0.5, r=0.5, stem="glow")
    svg.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 2, ry=h / 2, fill=g))
    save(svg, "headGlow.svg")


def progress():
    svg = Svg(320, 34)
    svg.group([el("rect", x=3, y=3, width=312, height=26, rx=13, fill="#FFFFFF", stroke=PALETTE["teal_base"],
                  stroke_width=4)], filter=svg.shadow())
    save(svg, "barFrame.svg")
    svg = Svg(300, 22)
    g = svg.linear([(0, PALETTE["mint"]), (0.5, PALETTE["mint_base"]), (1, PALETTE["mint_deep"])], x2=0, y2=1, stem="fill")
    svg.add(el("rect", x=1, y=1, width=298, height=20, rx=10, fill=g))
    svg.add(el("rect", x=8, y=4, width=282, height=4, rx=2, fill="#FFFFFF", opacity=0.5))
    save(svg, "barFill.svg")
    svg = Svg(120, 80)
    buttons.button_disc(svg, 60, 38, 34, "butter")
    svg.group(buttons.icon_toy("butter"), transform=buttons.place(60, 38, 30))
    save(svg, "moreGames.svg")


def widen(rel, w):
    """Gives a picture a transparent margin left and right, up to w wide (its look unchanged)."""
    import re
    path = os.path.join(ART, "misc", "spa", rel)
    text = open(path).read()
    m = re.search(r'width="([0-9.]+)" height="([0-9.]+)" viewBox="0 0 [0-9.]+ [0-9.]+">', text)
    old_w, h = float(m.group(1)), m.group(2)
    if old_w >= w:
        return
    head = 'width="%s" height="%s" viewBox="0 0 %s %s">' % (fmt(w), h, fmt(w), h)
    text = text[:m.start()] + head + text[m.end():]
    body_at = text.index("</defs>") + len("</defs>\n") if "</defs>" in text else text.index(">", text.index("<svg")) + 2
    text = (text[:body_at] + '  <g transform="translate(%s 0)">\n' % fmt((w - old_w) / 2) + text[body_at:]
            .replace("</svg>", "  </g>\n</svg>"))
    open(path, "w").write(text)
    written.append(rel)


if __name__ == "__main__":
    room()
    # Tools a child picks up are at least 72 px on their smaller side.
    toothpaste(120, 72)
    toothbrush(150, 72)
    paste_blob(44, 18)
    salon.written.clear()
    salon.shower_head(110, 110, "spa/shower.svg")
    salon.shower_head(120, 120, "spa/shower1.svg", on=True)
    salon.shower_head(180, 180, "spa/shower2.svg", on=True)  # shown at 0.47 until picked up
    salon.towel(120, 80, "sky", "spa/towel.svg")
    salon.towel(130, 90, "sky", "spa/towel1.svg", folded=False)
    salon.towel(110, 80, "mint", "spa/towel2.svg")
    salon.towel(120, 90, "mint", "spa/towel22.svg", folded=False)
    salon.bottle(76, 130, "lilac", "spa/shampoo.svg")
    salon.bottle(160, 260, "teal", "spa/conditioner.svg")
    widen("conditioner.svg", 186)   # shown at 0.39: 72 px wide with its margin
    dropper_bottle(130, 200, "butter", "oil.svg")
    steamer(180, 160)
    rubbing_hand(80, 80)
    dryer(300, 200)
    dryer_button(90, 72)
    soap(110, 72)
    tub(200, 110)
    glow(170, 120)
    progress()
    for w in written + salon.written:
        print("wrote", w)
