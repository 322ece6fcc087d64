#!/usr/bin/env python3
"""Writes the hair salon's tools, choice buttons, choice panel, thumbnails, colour pots, paint
brushes and bowls (art/misc/hairstyle/, brush/, bowl/)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
from kit.kit import (FURS, HUES, PALETTE, Svg, button_disc, el, fmt, highlight, icon_group,  # noqa: E402
                     kitty_ear, kitty_head)
import hair  # noqa: E402

ART = os.path.dirname(HERE)
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, "misc", rel)):
        written.append(rel)


def tones(hue):
    return HUES[hue]


def drop_group(svg, items, **kw):
    svg.group(items, filter=svg.shadow(), **kw)


# ---------------------------------------------------------------- tools
def bottle(w, h, hue, rel):
    """A pump bottle: white pump, body in the hue, a bubble badge."""
    svg = Svg(w, h)
    light, base, deep, line = tones(hue)
    body = svg.linear([(0, base), (0.35, light), (1, deep)], stem="bottle")
    pump = svg.linear([(0, "#FFFFFF"), (1, "#D9D9E8")], stem="pump")
    s = w / 120.0
    sy = h / 220.0
    def P(x, y):
        return "%s %s" % (fmt(x * s), fmt(y * sy))
    drop_group(svg, [
        el("path", d="M%s L%s C%s, %s, %s L%s L%s L%s Z" % (P(52, 18), P(96, 18), P(102, 18), P(104, 26), P(98, 28), P(70, 30), P(70, 40), P(52, 40)),
           fill=pump, stroke=line, stroke_width=3, stroke_linejoin="round"),
        el("rect", x=48 * s, y=38 * sy, width=26 * s, height=22 * sy, rx=4, fill=pump, stroke=line, stroke_width=3),
        el("path", d="M%s C%s, %s, %s C%s, %s, %s L%s C%s, %s, %s C%s, %s, %s Z" % (
            P(30, 72), P(30, 60), P(40, 56), P(60, 56), P(80, 56), P(90, 60), P(90, 72), P(94, 190),
            P(94, 204), P(84, 210), P(60, 210), P(36, 210), P(26, 204), P(26, 190)),
           fill=body, stroke=line, stroke_width=3.5, stroke_linejoin="round")])
    svg.add(el("path", d="M%s C%s, %s, %s" % (P(40, 80), P(38, 110), P(38, 150), P(40, 185)),
               stroke="#FFFFFF", stroke_width=7 * s, stroke_linecap="round", opacity=0.5, fill="none"))
    svg.group([el("circle", cx=64 * s, cy=120 * sy, r=16 * s), el("circle", cx=78 * s, cy=142 * sy, r=9 * s),
               el("circle", cx=56 * s, cy=148 * sy, r=7 * s)], fill="#FFFFFF", stroke=line,
              stroke_width=2, opacity=0.9)
    svg.add(el("circle", cx=59 * s, cy=114 * sy, r=4 * s, fill="#FFFFFF"))
    save(svg, rel)


def shower_head(w, h, rel, on=False):
    """A hand shower: silver handle rising to the upper right, the round head facing down-left;
    when on, water falls from it towards the bottom centre."""
    svg = Svg(w, h)
    light, base, deep, line = tones("silver")
    metal = svg.linear([(0, "#FFFFFF"), (0.4, base), (1, deep)], x1=0, y1=0, x2=1, y2=1, stem="metal")
    head = svg.radial([(0, "#FFFFFF"), (0.6, PALETTE["sky"]), (1, PALETTE["sky_base"])], stem="head")
    hx, hy = w * 0.42, h * (0.42 if on else 0.55)
    r = min(w, h) * (0.26 if on else 0.3)
    hose = "M%s %s C%s %s %s %s %s %s" % (fmt(hx + r * 0.6), fmt(hy - r * 0.5), fmt(w * 0.72), fmt(hy - r * 1.3),
                                          fmt(w * 0.8), fmt(r * 0.5 + 6), fmt(w - r * 0.35 - 6), fmt(r * 0.35 + 6))
    svg.add("<g %s>" % ('filter="%s"' % svg.shadow()))
    svg.add(el("path", d=hose, fill="none", stroke=line, stroke_width=r * 0.62, stroke_linecap="round"))
    svg.add(el("path", d=hose, fill="none", stroke=base, stroke_width=r * 0.46, stroke_linecap="round"))
    svg.add(el("ellipse", cx=hx, cy=hy, rx=r * 1.05, ry=r * 0.95, fill=metal, stroke=line, stroke_width=3))
    svg.add(el("ellipse", cx=hx - r * 0.05, cy=hy + r * 0.1, rx=r * 0.8, ry=r * 0.72, fill=head,
               stroke=PALETTE["sky_line"], stroke_width=2))
    svg.add("</g>")
    holes = [(0, 0)] + [(0.45 * math.cos(k * math.tau / 6), 0.42 * math.sin(k * math.tau / 6)) for k in range(6)]
    for dx, dy in holes:
        svg.add(el("circle", cx=hx - r * 0.05 + dx * r, cy=hy + r * 0.1 + dy * r, r=r * 0.09,
                   fill=PALETTE["sky_line"], opacity=0.8))
    svg.add(highlight(hx - r * 0.45, hy - r * 0.55, r * 0.4, r * 0.14, opacity=0.6))
    svg.add(el("path", d=hose, fill="none", stroke="#FFFFFF", stroke_width=r * 0.12, stroke_linecap="round",
               opacity=0.55, transform="translate(-2 -2)"))
    if on:
        for k, dx in enumerate((-0.55, -0.25, 0.05, 0.35, 0.6)):
            x0 = hx + dx * r * 0.9
            y0 = hy + r * 0.75
            svg.add(el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x0 + dx * 12), fmt(h - 6 - (k % 2) * 10)),
                       stroke=PALETTE["water_deep"], stroke_width=4, stroke_linecap="round", opacity=0.75,
                       stroke_dasharray="10 7"))
    save(svg, rel)


def towel(w, h, hue, rel, folded=True):
    svg = Svg(w, h)
    light, base, deep, line = tones(hue)
    fill = svg.linear([(0, light), (0.5, base), (1, deep)], x1=0, y1=0, x2=0, y2=1, stem="towel")
    if folded:  # a stack of two folded towels, the front one with a stripe
        items = []
        for k, (y0, y1) in enumerate(((h * 0.12, h * 0.52), (h * 0.44, h * 0.9))):
            items.append(el("rect", x=8 + k * 4, y=y0, width=w - 20, height=y1 - y0, rx=(y1 - y0) * 0.45,
                            fill=fill, stroke=line, stroke_width=3))
        drop_group(svg, items)
        for y in (h * 0.62, h * 0.72):
            svg.add(el("path", d="M%s %s L%s %s" % (fmt(20), fmt(y), fmt(w - 16), fmt(y)), stroke="#FFFFFF",
                       stroke_width=4, stroke_linecap="round", opacity=0.85))
        for y in (h * 0.3,):
            svg.add(el("path", d="M%s %s L%s %s" % (fmt(18), fmt(y), fmt(w - 20), fmt(y)), stroke="#FFFFFF",
                       stroke_width=4, stroke_linecap="round", opacity=0.7))
        svg.add(highlight(w * 0.3, h * 0.2, w * 0.18, h * 0.05, angle=0, opacity=0.5))
    else:  # a fluffy towel held open, draped with a soft wave and fringes
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(10), fmt(h * 0.22), fmt(w * 0.3), fmt(h * 0.05), fmt(w * 0.5), fmt(h * 0.16),
            fmt(w * 0.72), fmt(h * 0.28), fmt(w - 10), fmt(h * 0.12), fmt(w - 14), fmt(h * 0.78),
            fmt(w * 0.72), fmt(h * 0.92), fmt(w * 0.5), fmt(h * 0.8), fmt(w * 0.28), fmt(h * 0.7),
            fmt(14), fmt(h * 0.86))
        drop_group(svg, [el("path", d=d, fill=fill, stroke=line, stroke_width=3, stroke_linejoin="round")])
        for k in range(9):
            x = 20 + k * (w - 40) / 8
            svg.add(el("path", d="M%s %s l0 8" % (fmt(x), fmt(h * 0.84 - abs(math.sin(k * 0.8)) * 10)),
                       stroke=line, stroke_width=2.5, stroke_linecap="round"))
        for y in (0.45, 0.55):
            svg.add(el("path", d="M%s %s Q%s %s %s %s" % (fmt(16), fmt(h * (y + 0.1)), fmt(w * 0.5),
                                                           fmt(h * (y - 0.02)), fmt(w - 16), fmt(h * y)),
                       fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round", opacity=0.8))
        svg.add(highlight(w * 0.3, h * 0.25, w * 0.15, h * 0.05, opacity=0.5))
    save(svg, rel)


def comb(w, h, rel):
    """A wide-toothed comb with a rounded handle, centred in a box at least 72 high."""
    svg = Svg(w, h)
    light, base, deep, line = tones("teal")
    fill = svg.linear([(0, light), (0.5, base), (1, deep)], x1=0, y1=0, x2=0, y2=1, stem="comb")
    top, bar = h * 0.22, h * 0.22
    x0, x1 = 10, w - 10
    teeth_end = w - 46
    d = ["M%s %s" % (fmt(x0 + 10), fmt(top))]
    d.append("L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s" % (
        fmt(x1 - 16), fmt(top), fmt(x1), fmt(top), fmt(x1), fmt(top + 16), fmt(x1), fmt(top + bar + 10),
        fmt(x1), fmt(top + bar + 24), fmt(x1 - 16), fmt(top + bar + 24)))
    d.append("L%s %s" % (fmt(teeth_end), fmt(top + bar + 24)))
    n = 11
    tw = (teeth_end - x0 - 4) / n
    for k in range(n):
        xr = teeth_end - k * tw
        xl = xr - tw * 0.62
        d.append("L%s %s L%s %s Q%s %s %s %s L%s %s L%s %s" % (
            fmt(xr), fmt(top + bar), fmt(xr), fmt(h * 0.84), fmt((xr + xl) / 2), fmt(h * 0.92), fmt(xl),
            fmt(h * 0.84), fmt(xl), fmt(top + bar), fmt(xl - tw * 0.38), fmt(top + bar)))
    d.append("L%s %s Q%s %s %s %s Z" % (fmt(x0), fmt(top + bar), fmt(x0), fmt(top), fmt(x0 + 10), fmt(top)))
    drop_group(svg, [el("path", d=" ".join(d), fill=fill, stroke=line, stroke_width=3, stroke_linejoin="round")])
    svg.add(el("circle", cx=x1 - 18, cy=top + bar / 2 + 6, r=5, fill="#FFFFFF", opacity=0.8, stroke=line,
               stroke_width=1.5))
    svg.add(highlight(w * 0.4, top + 5, w * 0.25, 3, angle=0, opacity=0.6))
    save(svg, rel)


def scissors(w, h, rel):
    """Scissors lying to the right: two round pink finger loops, silver rounded blades."""
    svg = Svg(w, h)
    sl, sb, sd, sline = tones("silver")
    pl, pb, pd, pline = tones("pink")
    blade = svg.linear([(0, "#FFFFFF"), (0.5, sb), (1, sd)], x1=0, y1=0, x2=0, y2=1, stem="blade")
    cx, cy = w * 0.44, h * 0.5
    items = []
    for s in (-1, 1):
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            fmt(cx - 6), fmt(cy + s * 6), fmt(cx + 30), fmt(cy - s * 2), fmt(w - 22), fmt(cy - s * 18),
            fmt(w - 8), fmt(cy - s * 20), fmt(w - 14), fmt(cy - s * 8), fmt(cx + 34), fmt(cy + s * 14),
            fmt(cx - 6), fmt(cy + s * 6))), )
    blades = [el("path", d=d.split('d="')[1].split('"')[0], fill=blade, stroke=sline, stroke_width=2.5,
                 stroke_linejoin="round") for d in items]
    loops = []
    for s in (-1, 1):
        lx, ly = w * 0.2, cy + s * h * 0.22
        loops.append(el("ellipse", cx=lx, cy=ly, rx=w * 0.13, ry=h * 0.17, fill="none", stroke=pline,
                        stroke_width=h * 0.12))
        loops.append(el("ellipse", cx=lx, cy=ly, rx=w * 0.13, ry=h * 0.17, fill="none", stroke=pb,
                        stroke_width=h * 0.08))
        loops.append(el("path", d="M%s %s L%s %s" % (fmt(lx + w * 0.12), fmt(ly - s * h * 0.08), fmt(cx),
                                                      fmt(cy + s * 4)), stroke=pline, stroke_width=h * 0.12,
                        stroke_linecap="round"))
        loops.append(el("path", d="M%s %s L%s %s" % (fmt(lx + w * 0.12), fmt(ly - s * h * 0.08), fmt(cx),
                                                      fmt(cy + s * 4)), stroke=pb, stroke_width=h * 0.08,
                        stroke_linecap="round"))
    drop_group(svg, blades + loops)
    svg.add(el("circle", cx=cx, cy=cy, r=5, fill=sd, stroke=sline, stroke_width=2))
    for s in (-1, 1):
        svg.add(highlight(w * 0.16, cy + s * h * 0.22 - h * 0.11, w * 0.05, h * 0.03, opacity=0.7))
    save(svg, rel)


def roller(w, h, rel):
    """A curling roller on a handle: a pink barrel with soft bristles, a white grip."""
    svg = Svg(w, h)
    light, base, deep, line = tones("coral")
    barrel = svg.linear([(0, light), (0.45, base), (1, deep)], x1=0, y1=0, x2=0, y2=1, stem="barrel")
    grip = svg.linear([(0, "#FFFFFF"), (1, "#D9D9E8")], x1=0, y1=0, x2=0, y2=1, stem="grip")
    bx0, bx1, by0, by1 = 14, w * 0.62, h * 0.26, h * 0.74
    items = [el("rect", x=bx1 - 4, y=h * 0.4, width=w - bx1 - 8, height=h * 0.2, rx=h * 0.1, fill=grip,
                stroke=PALETTE["silver_line"], stroke_width=2.5),
             el("rect", x=bx0, y=by0, width=bx1 - bx0, height=by1 - by0, rx=(by1 - by0) / 2, fill=barrel,
                stroke=line, stroke_width=3)]
    drop_group(svg, items)
    for k in range(6):
        x = bx0 + 14 + k * (bx1 - bx0 - 28) / 5
        for s in (-1, 1):
            y = h / 2 + s * (by1 - by0) / 2
            svg.add(el("path", d="M%s %s l0 %s" % (fmt(x), fmt(y), fmt(s * 8)), stroke=line, stroke_width=3,
                       stroke_linecap="round"))
        svg.add(el("circle", cx=x, cy=h / 2, r=3.2, fill=deep, opacity=0.7))
    svg.add(highlight(bx0 + (bx1 - bx0) * 0.4, by0 + 8, (bx1 - bx0) * 0.3, 4, angle=0, opacity=0.6))
    svg.add(el("circle", cx=w - 16, cy=h / 2, r=4, fill=PALETTE["coral_base"]))
    save(svg, rel)


# ---------------------------------------------------------------- buttons and panel
def disc_button(w, h, hue, icon, rel):
    svg = Svg(w, h)
    r = min(w, h) / 2 - 4
    button_disc(svg, w / 2, h / 2 - 2, r, hue)
    icon(svg, w / 2, h / 2 - 2, r)
    save(svg, rel)


def icon_lock(svg, cx, cy, r):
    """A hair style: a face under a bob with a fringe."""
    s = r / 40
    icon_group(svg, [el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(cx - 26 * s), fmt(cy + 22 * s), fmt(cx - 32 * s), fmt(cy - 10 * s), fmt(cx - 18 * s),
        fmt(cy - 28 * s), fmt(cx), fmt(cy - 28 * s), fmt(cx + 18 * s), fmt(cy - 28 * s), fmt(cx + 32 * s),
        fmt(cy - 10 * s), fmt(cx + 26 * s), fmt(cy + 22 * s), fmt(cx + 14 * s), fmt(cy + 22 * s), fmt(cx),
        fmt(cy + 28 * s), fmt(cx - 14 * s), fmt(cy + 22 * s)))], 3 * s)
    svg.add(el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(cx - 15 * s), fmt(cy - 4 * s), fmt(cx), fmt(cy - 12 * s), fmt(cx + 15 * s), fmt(cy - 4 * s),
        fmt(cx + 17 * s), fmt(cy + 20 * s), fmt(cx), fmt(cy + 22 * s), fmt(cx - 17 * s), fmt(cy + 20 * s),
        fmt(cx - 15 * s), fmt(cy - 4 * s)), fill=PALETTE["peach_base"]))
    for dx in (-7, 7):
        svg.add(el("circle", cx=cx + dx * s, cy=cy + 6 * s, r=2.6 * s, fill=PALETTE["ink"]))
    svg.add(el("path", d="M%s %s q%s %s %s 0" % (fmt(cx - 4 * s), fmt(cy + 13 * s), fmt(4 * s), fmt(4 * s),
                                                 fmt(8 * s)), fill="none", stroke=PALETTE["mouth_line"],
               stroke_width=1.8 * s, stroke_linecap="round"))


def icon_drop(svg, cx, cy, r):
    """Colour: a big paint drop with three small coloured dots."""
    s = r / 40
    icon_group(svg, [el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy - 26 * s), fmt(cx + 10 * s), fmt(cy - 10 * s), fmt(cx + 20 * s), fmt(cy),
        fmt(cx + 20 * s), fmt(cy + 10 * s), fmt(cx + 20 * s), fmt(cy + 30 * s), fmt(cx - 20 * s),
        fmt(cy + 30 * s), fmt(cx - 20 * s), fmt(cy + 10 * s)) + " C%s %s %s %s %s %s Z" % (
        fmt(cx - 20 * s), fmt(cy), fmt(cx - 10 * s), fmt(cy - 10 * s), fmt(cx), fmt(cy - 26 * s)))], 2 * s)
    for k, c in enumerate(("#FF8FB8", "#7CC3F5", "#FFD65C")):
        a = math.radians(200 + k * 70)
        svg.add(el("circle", cx=cx + 8 * s * math.cos(a) * 0.9, cy=cy + 12 * s + 8 * s * math.sin(a) * 0.7,
                   r=4.5 * s, fill=c))


def icon_gem(svg, cx, cy, r):
    s = r / 40
    pts = [(-22, -8), (-12, -20), (12, -20), (22, -8), (0, 22)]
    d = "M" + " L".join("%s %s" % (fmt(cx + x * s), fmt(cy + y * s)) for x, y in pts) + " Z"
    icon_group(svg, [el("path", d=d)], 3 * s)
    svg.add(el("path", d="M%s %s L%s %s L%s %s L%s %s M%s %s L%s %s L%s %s" % (
        fmt(cx - 22 * s), fmt(cy - 8 * s), fmt(cx + 22 * s), fmt(cy - 8 * s), fmt(cx), fmt(cy + 22 * s),
        fmt(cx - 22 * s), fmt(cy - 8 * s), fmt(cx - 6 * s), fmt(cy - 8 * s), fmt(cx), fmt(cy + 22 * s),
        fmt(cx + 6 * s), fmt(cy - 8 * s)), fill="none", stroke=PALETTE["sky_base"], stroke_width=2 * s,
        stroke_linejoin="round"))


def icon_tick(svg, cx, cy, r):
    s = r / 40
    svg.add(el("path", d="M%s %s L%s %s L%s %s" % (fmt(cx - 18 * s), fmt(cy + 2 * s), fmt(cx - 5 * s),
                                                   fmt(cy + 15 * s), fmt(cx + 20 * s), fmt(cy - 14 * s)),
               fill="none", stroke="#FFFFFF", stroke_width=9 * s, stroke_linecap="round",
               stroke_linejoin="round"))


def icon_star(svg, cx, cy, r):
    s = r / 40
    pts = []
    for k in range(10):
        rr = (22 if k % 2 == 0 else 10) * s
        a = math.radians(-90 + k * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    icon_group(svg, [el("path", d="M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z")], 3 * s)


def pill_arrow(w, h, hue, up, rel):
    """A rounded pill with a big white arrow (up or down), as tall as a finger needs."""
    svg = Svg(w, h)
    light, base, deep, line = tones(hue)
    fill = svg.radial([(0, light), (0.6, base), (1, deep)], cx=0.4, cy=0.3, r=0.9, stem="pill")
    ph = h * 0.78
    y0 = (h - ph) / 2 - 2
    drop_group(svg, [el("rect", x=6, y=y0, width=w - 12, height=ph, rx=ph / 2, fill=fill, stroke=line,
                        stroke_width=3)])
    svg.add(highlight(w * 0.36, y0 + ph * 0.22, w * 0.22, ph * 0.1, angle=0, opacity=0.35))
    cx, cy = w / 2, y0 + ph / 2
    a = ph * 0.3
    sgn = -1 if up else 1
    svg.add(el("path", d="M%s %s L%s %s L%s %s Z" % (fmt(cx - a * 1.3), fmt(cy - sgn * a * 0.6), fmt(cx + a * 1.3),
                                                      fmt(cy - sgn * a * 0.6), fmt(cx), fmt(cy + sgn * a * 0.8)),
               fill="#FFFFFF", stroke="#FFFFFF", stroke_width=5, stroke_linejoin="round"))
    save(svg, rel)


def panel(w, h, rel, hue="lilac"):
    """The choice panel: cream card with a soft lilac rim and inner wells for the choices."""
    svg = Svg(w, h)
    light, base, deep, line = tones(hue)
    fill = svg.linear([(0, "#FFFDF6"), (1, PALETTE["cream_deep"])], x1=0, y1=0, x2=0, y2=1, stem="card")
    drop_group(svg, [el("rect", x=5, y=4, width=w - 12, height=h - 12, rx=28, fill=fill, stroke=base,
                        stroke_width=5)])
    svg.add(el("rect", x=13, y=12, width=w - 28, height=h - 28, rx=22, fill="none", stroke=light,
               stroke_width=3, stroke_dasharray="2 9", stroke_linecap="round"))
    svg.add(highlight(w * 0.3, 26, w * 0.2, 6, angle=0, opacity=0.5))
    save(svg, rel)


def bar(rel_frame, rel_fill):
    svg = Svg(300, 34)
    drop_group(svg, [el("rect", x=3, y=3, width=292, height=26, rx=13, fill="#FFFFFF",
                        stroke=PALETTE["lilac_base"], stroke_width=4)])
    save(svg, rel_frame)
    svg = Svg(290, 24)
    g = svg.linear([(0, PALETTE["mint"]), (0.5, PALETTE["mint_base"]), (1, PALETTE["mint_deep"])], x1=0, y1=0,
                   x2=0, y2=1, stem="fill")
    svg.add(el("rect", x=1, y=1, width=288, height=22, rx=11, fill=g))
    svg.add(el("rect", x=8, y=4, width=272, height=5, rx=2.5, fill="#FFFFFF", opacity=0.5))
    save(svg, rel_fill)


# ---------------------------------------------------------------- choices
def card(svg):
    """The soft card behind a choice in the panel: it shows where to touch."""
    svg.add(el("rect", x=3, y=3, width=svg.w - 6, height=svg.h - 6, rx=22, fill="#FFFFFF", opacity=0.75,
               stroke=PALETTE["lilac"], stroke_width=2.5))


def thumb(n):
    """A small kitty head wearing style n, in the natural colour."""
    W, H = 130, 90
    f = hair.Frame(W, H, 0, 50, scale=0.3)
    svg = f.svg
    card(svg)
    g = FURS["ginger"]
    for s in (-1, 1):
        x, y = f.p(s * 62, 78)
        kitty_ear(svg, x - 11, y - 19, x + 11, y + 10, g)
    hx, hy = f.p(0, 2)
    kitty_head(svg, hx, hy, 97 * 0.3, 92 * 0.3, g, eyes="auto", nose="auto", mouth=None, whisk=False)
    shapes, lines, shines = hair.style_paths(f, n)
    hair.merged(f, shapes, hair.HAIR["natural"], 1.2)
    hair.strands(f, lines, hair.HAIR["natural"], 1.2)
    save(svg, "hairstyle/hairThumb%d.svg" % n)


def colour_pot(k, colour):
    """A paint pot of hair colour, filled to the brim with a glossy swirl."""
    svg = Svg(100, 90)
    card(svg)
    light, base, deep, line = hair.HAIR[colour]
    pot = svg.linear([(0, "#FFFFFF"), (0.5, "#EEF0F6"), (1, "#C9CEDC")], stem="pot")
    paint = svg.radial([(0, light), (0.6, base), (1, deep)], cx=0.4, cy=0.3, r=0.8, stem="paint")
    drop_group(svg, [
        el("path", d="M16 34 L22 76 Q50 88 78 76 L84 34 Z", fill=pot, stroke="#8E95A8", stroke_width=3,
           stroke_linejoin="round"),
        el("ellipse", cx=50, cy=34, rx=34, ry=12, fill=paint, stroke=line, stroke_width=3)])
    svg.add(el("path", d="M22 40 Q30 50 34 40 Q38 56 46 44", fill=paint, stroke=line, stroke_width=2,
               stroke_linejoin="round"))
    svg.add(el("path", d="M36 30 Q50 24 64 32", fill="none", stroke="#FFFFFF", stroke_width=3,
               stroke_linecap="round", opacity=0.6))
    svg.add(el("path", d="M26 50 L29 70", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.7))
    save(svg, "hairstyle/color%d.svg" % k)


def brush(k, colour):
    """A paint brush standing up: colour-dipped bristles at the top, silver ferrule, wooden
    handle; 72 wide so a finger finds it."""
    W, H = 72, 180
    svg = Svg(W, H)
    light, base, deep, line = hair.HAIR[colour]
    wl, wb, wd, wline = tones("wood")
    handle = svg.linear([(0, wl), (0.5, wb), (1, wd)], stem="handle")
    metal = svg.linear([(0, "#FFFFFF"), (0.5, PALETTE["silver_base"]), (1, PALETTE["silver_deep"])], stem="ferrule")
    tip = svg.linear([(0, light), (0.5, base), (1, deep)], stem="tip")
    cx = W / 2
    drop_group(svg, [
        el("path", d="M%s 86 L%s 86 L%s 166 Q%s 176 %s 166 Z" % (fmt(cx - 10), fmt(cx + 10), fmt(cx + 7), fmt(cx),
                                                                   fmt(cx - 7)),
           fill=handle, stroke=wline, stroke_width=2.5, stroke_linejoin="round"),
        el("rect", x=cx - 13, y=62, width=26, height=28, rx=5, fill=metal, stroke=PALETTE["silver_line"],
           stroke_width=2.5),
        el("path", d="M%s 64 C%s 40 %s 20 %s 8 C%s 20 %s 40 %s 64 Z" % (fmt(cx - 13), fmt(cx - 18), fmt(cx - 6),
                                                                        fmt(cx), fmt(cx + 6), fmt(cx + 18),
                                                                        fmt(cx + 13)),
           fill=tip, stroke=line, stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M%s 56 C%s 40 %s 26 %s 18" % (fmt(cx - 6), fmt(cx - 8), fmt(cx - 4), fmt(cx - 1)),
               fill="none", stroke="#FFFFFF", stroke_width=2.5, stroke_linecap="round", opacity=0.6))
    svg.add(el("path", d="M%s 70 L%s 70 M%s 80 L%s 80" % (fmt(cx - 11), fmt(cx + 11), fmt(cx - 11), fmt(cx + 11)),
               stroke=PALETTE["silver_line"], stroke_width=1.5, opacity=0.6))
    svg.add(el("path", d="M%s 96 L%s 158" % (fmt(cx - 4), fmt(cx - 3)), stroke="#FFFFFF", stroke_width=3,
               stroke_linecap="round", opacity=0.45))
    save(svg, "brush/%d.svg" % k)


def bowl(k, colour):
    svg = Svg(120, 72)
    light, base, deep, line = hair.HAIR[colour]
    body = svg.linear([(0, "#FFFFFF"), (0.6, "#EEF0F6"), (1, "#C9CEDC")], x1=0, y1=0, x2=0, y2=1, stem="bowl")
    paint = svg.radial([(0, light), (0.6, base), (1, deep)], cx=0.4, cy=0.3, r=0.8, stem="paint")
    drop_group(svg, [el("path", d="M8 26 Q14 66 60 66 Q106 66 112 26 Z", fill=body, stroke="#8E95A8",
                        stroke_width=3, stroke_linejoin="round"),
                     el("ellipse", cx=60, cy=26, rx=52, ry=13, fill=paint, stroke=line, stroke_width=3)])
    svg.add(el("path", d="M36 24 Q60 16 84 24", fill="none", stroke="#FFFFFF", stroke_width=3,
               stroke_linecap="round", opacity=0.6))
    svg.add(el("path", d="M22 40 Q30 56 46 60", fill="none", stroke="#FFFFFF", stroke_width=4,
               stroke_linecap="round", opacity=0.7))
    save(svg, "bowl/%d.svg" % k)


if __name__ == "__main__":
    bottle(80, 140, "pink", "hairstyle/shampoo.svg")
    shower_head(150, 110, "hairstyle/shower.svg")
    shower_head(150, 150, "hairstyle/shower1.svg", on=True)
    towel(150, 100, "butter", "hairstyle/towel.svg")
    towel(140, 120, "butter", "hairstyle/towel1.svg", folded=False)
    comb(170, 72, "hairstyle/comb.svg")
    scissors(140, 90, "hairstyle/scissor.svg")
    roller(150, 110, "hairstyle/roller.svg")
    disc_button(90, 90, "pink", icon_lock, "hairstyle/btn1.svg")
    disc_button(90, 90, "lilac", icon_drop, "hairstyle/btn2.svg")
    disc_button(90, 90, "sky", icon_gem, "hairstyle/btn3.svg")
    disc_button(90, 90, "mint", icon_tick, "hairstyle/tick.svg")
    panel(200, 470, "hairstyle/grid.svg")
    pill_arrow(120, 72, "lilac", True, "hairstyle/upBtn.svg")
    pill_arrow(120, 72, "lilac", False, "hairstyle/downBtn.svg")
    bar("hairstyle/bar.svg", "hairstyle/bar1.svg")
    disc_button(120, 60, "butter", icon_star, "hairstyle/moreGames.svg")
    for n in range(1, 7):
        thumb(n)
    for k, c in enumerate(hair.COLOUR_ORDER, 1):
        colour_pot(k, c)
        brush(k, c)
        bowl(k, c)
    for w in written:
        print("wrote", w)
