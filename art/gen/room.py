#!/usr/bin/env python3
"""Writes the room-cleaning activity's pictures (art/misc/cleaning/), all but the kitty's: the
room, the trash and its bin, the clothes and their basket, the mess to rub away and its tools,
the close-up panels, the task buttons, the progress bar and the room's particles.

Positions named in comments are the layout's (level3.csb, y up); inside a picture y grows
downwards. Pictures a child picks up are at least 72 px on their smaller side (a transparent
margin where the object itself is slimmer), because their box is what the game hit-tests.

    python3 art/gen/room.py            # writes the SVGs that changed
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
from kit.kit import HUES, PALETTE, Svg, attrs, el, fmt, highlight, rounded_poly  # noqa: E402
import salon  # noqa: E402

ART = os.path.dirname(HERE)
written = []
P = PALETTE


def save(svg, name):
    if svg.save(os.path.join(ART, "misc", "cleaning", name + ".svg")):
        written.append(name)


def D(template, *values):
    """A path string: every %s in the template takes one number."""
    return template % tuple(fmt(float(v)) for v in values)


def shadowed(svg, items, **kw):
    svg.group(items, filter=svg.shadow(), **kw)


def vlinear(svg, stops, stem="v"):
    return svg.linear(stops, x1=0, y1=0, x2=0, y2=1, stem=stem)


# ---------------------------------------------------------------- the room
def wall():
    """Cream wallpaper with soft peach stripes and a cornice; calm, so the room's things show."""
    W, H = 960, 640
    svg = Svg(W, H)
    svg.add(el("rect", x=0, y=0, width=W, height=H,
               fill=vlinear(svg, [(0, "#FFF9EF"), (0.6, P["cream"]), (1, "#F8E6CC")], "paper")))
    stripes = [el("rect", x=x, y=0, width=22, height=H) for x in range(14, W, 64)]
    svg.group(stripes, fill=P["peach"], opacity=0.32)
    dots = []
    for i, x in enumerate(range(46, W, 64)):
        for y in range(60 + (i % 2) * 40, H, 80):
            dots.append(el("circle", cx=x, cy=y, r=3))
    svg.group(dots, fill=P["pink"], opacity=0.45)
    # a glow from the window side
    svg.add(el("rect", x=0, y=0, width=W, height=H, fill=svg.radial(
        [(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)], cx=0.3, cy=0.25, r=0.6, stem="glow")))
    svg.add(el("rect", x=0, y=0, width=W, height=18, fill=P["cream_deep"]))
    svg.add(el("rect", x=0, y=18, width=W, height=6, fill=P["cream_line"], opacity=0.35))
    save(svg, "wall")


def floor():
    """Honey floorboards in soft perspective (taller towards the front) and a round pink rug."""
    W, H = 960, 250
    svg = Svg(W, H)
    svg.add(el("rect", x=0, y=0, width=W, height=H,
               fill=vlinear(svg, [(0, "#EBC9A2"), (1, "#E0B88C")], "boards")))
    rows = [0, 20, 44, 74, 110, 152, 200, 250]
    joints, shades = [], []
    for i in range(len(rows) - 1):
        y0, y1 = rows[i], rows[i + 1]
        if i % 2:
            shades.append(el("rect", x=0, y=y0, width=W, height=y1 - y0))
        joints.append(D("M0 %s L%s %s", y1, W, y1))
        step = 150 + i * 30
        off = (i * 97) % step
        for x in range(off, W, step):
            joints.append(D("M%s %s L%s %s", x, y0 + 2, x, y1 - 2))
    svg.group(shades, fill="#FFFFFF", opacity=0.14)
    svg.add(el("path", d=" ".join(joints), fill="none", stroke=P["wood_base"], stroke_width=2,
               stroke_linecap="round", opacity=0.55))
    # the rug under the kitty
    cx, cy = 500, 148
    svg.add(el("ellipse", cx=cx + 4, cy=cy + 7, rx=250, ry=66, fill=P["wood_deep"], opacity=0.18))
    svg.add(el("ellipse", cx=cx, cy=cy, rx=248, ry=64, fill=svg.radial(
        [(0, "#FFE6EC"), (1, P["pink"])], cx=0.45, cy=0.4, r=0.7, stem="rug"),
        stroke=P["pink_base"], stroke_width=3))
    svg.add(el("ellipse", cx=cx, cy=cy, rx=222, ry=50, fill="none", stroke="#FFFFFF",
               stroke_width=5, stroke_dasharray="2 12", stroke_linecap="round", opacity=0.9))
    svg.add(el("ellipse", cx=cx, cy=cy, rx=150, ry=30, fill="none", stroke=P["pink_base"],
               stroke_width=3, opacity=0.5))
    svg.add(el("rect", x=0, y=0, width=W, height=10,
               fill=vlinear(svg, [(0, "#8A6444"), (1, "#8A6444")], "back"), opacity=0.18))
    save(svg, "floor")


def skirting():
    W, H = 960, 14
    svg = Svg(W, H)
    svg.add(el("rect", x=0, y=0, width=W, height=H,
               fill=vlinear(svg, [(0, "#FFFFFF"), (0.5, P["cream"]), (1, P["cream_deep"])], "sk")))
    svg.add(el("path", d="M0 1 L960 1 M0 13 L960 13", stroke=P["cream_line"], stroke_width=2))
    save(svg, "skirting")


def window():
    """A white-framed window on a sunny day: sky, two clouds, the sun, green hills, a tree."""
    W, H = 220, 170
    svg = Svg(W, H)
    fl = P["cream_line"]
    gx0, gy0, gx1, gy1 = 18, 16, 202, 146
    glass = el("rect", x=gx0, y=gy0, width=gx1 - gx0, height=gy1 - gy0, rx=6)
    clip = svg.clip(glass)
    frame = vlinear(svg, [(0, "#FFFFFF"), (1, P["cream_deep"])], "frame")
    shadowed(svg, [el("rect", x=6, y=5, width=208, height=150, rx=14, fill=frame, stroke=fl,
                      stroke_width=3)])
    scene = [
        el("rect", x=gx0, y=gy0, width=gx1 - gx0, height=gy1 - gy0,
           fill=vlinear(svg, [(0, "#9FD6FA"), (1, P["sky"])], "sky")),
        el("circle", cx=162, cy=44, r=20, fill=P["butter_base"], stroke=P["butter_deep"],
           stroke_width=2),
        el("circle", cx=162, cy=44, r=30, fill=P["butter"], opacity=0.35),
    ]
    for cx, cy, s in ((64, 44, 1.0), (126, 72, 0.75)):
        puffs = ((-16, 4, 10), (-4, -4, 13), (12, -1, 11), (22, 6, 8), (2, 8, 10))
        for grow, colour in ((2, "#C4E2FA"), (0, "#FFFFFF")):
            scene.append("<g>")
            for dx, dy, r in puffs:
                scene.append(el("circle", cx=cx + dx * s, cy=cy + dy * s, r=(r + grow) * s, fill=colour))
            scene.append("</g>")
    scene += [
        el("path", d="M10 150 Q60 100 120 122 Q170 104 212 126 L212 150 Z",
           fill=P["grass_base"], stroke=P["grass_deep"], stroke_width=2),
        el("path", d="M10 150 Q90 118 212 140 L212 150 Z", fill=P["grass_deep"], opacity=0.45),
        el("rect", x=52, y=100, width=7, height=20, rx=3, fill=P["wood_deep"]),
        el("circle", cx=55, cy=92, r=15, fill=P["grass_deep"], stroke=P["grass_line"],
           stroke_width=2),
        el("circle", cx=50, cy=87, r=5, fill="#FFFFFF", opacity=0.3),
    ]
    svg.group(scene, clip_path=clip)
    svg.add(el("path", d="M40 130 L84 22 M58 138 L92 56", stroke="#FFFFFF", stroke_width=6,
               stroke_linecap="round", opacity=0.35))
    svg.add(el("rect", x=gx0, y=gy0, width=gx1 - gx0, height=gy1 - gy0, rx=6, fill="none",
               stroke=fl, stroke_width=2.5))
    bars = vlinear(svg, [(0, "#FFFFFF"), (1, P["cream"])], "bar")
    svg.add(el("rect", x=105, y=gy0, width=10, height=gy1 - gy0, fill=bars, stroke=fl,
               stroke_width=2))
    svg.add(el("rect", x=gx0, y=76, width=gx1 - gx0, height=9, fill=bars, stroke=fl,
               stroke_width=2))
    sill = vlinear(svg, [(0, "#FFFFFF"), (1, P["cream_deep"])], "sill")
    shadowed(svg, [el("rect", x=2, y=146, width=216, height=16, rx=7, fill=sill, stroke=fl,
                      stroke_width=3)])
    svg.add(el("rect", x=10, y=149, width=120, height=3, rx=1.5, fill="#FFFFFF", opacity=0.8))
    save(svg, "window")


def curtain():
    """A pink curtain hanging from its rings (the layout hangs it by the top centre), gathered
    by a butter tie and flaring to a scalloped hem."""
    W, H = 70, 208
    svg = Svg(W, H)
    light, base, deep, line = HUES["pink"]
    folds = svg.linear([(0, deep), (0.14, base), (0.28, light), (0.42, base), (0.56, deep),
                        (0.7, base), (0.84, light), (1, deep)], stem="folds")
    hem = "".join(D("Q%s %s %s %s", x - 6, 196 + (3 if k % 2 else -1), x - 12, 190)
                  for k, x in enumerate((66, 54, 42, 30, 18)))
    body = (D("M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s ", 4, 8, 66, 8, 64, 60, 54, 100,
              54, 118, 56, 140, 66, 160, 66, 190) + hem +
            D("L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z", 6, 190, 4, 160, 14, 140, 16, 118,
              16, 100, 6, 60, 4, 8))
    shadowed(svg, [el("path", d=body, fill=folds, stroke=line, stroke_width=2.5,
                      stroke_linejoin="round")])
    for x in (18, 35, 52):  # fold lines
        svg.add(el("path", d=D("M%s %s Q%s %s %s %s", x, 14, x + (35 - x) * 0.3, 70, 35 + (x - 35) * 0.5, 110),
                   fill="none", stroke=line, stroke_width=1.5, opacity=0.35))
        svg.add(el("path", d=D("M%s %s Q%s %s %s %s", 35 + (x - 35) * 0.5, 128, x, 160, x + (x - 35) * 0.25, 186),
                   fill="none", stroke=line, stroke_width=1.5, opacity=0.35))
    bl, bb, bd, bline = HUES["butter"]
    svg.add(el("rect", x=12, y=110, width=46, height=14, rx=7, fill=vlinear(
        svg, [(0, bl), (0.5, bb), (1, bd)], "tie"), stroke=bline, stroke_width=2))
    svg.add(el("circle", cx=35, cy=117, r=5, fill=bb, stroke=bline, stroke_width=2))
    for x in (12, 35, 58):  # rings on the rod
        svg.add(el("circle", cx=x, cy=6, r=4.5, fill="none", stroke=P["wood_line"], stroke_width=2.5))
    svg.add(highlight(24, 40, 5, 18, angle=0, opacity=0.3))
    save(svg, "curtain")


def curtain_rod():
    W, H = 330, 18
    svg = Svg(W, H)
    light, base, deep, line = HUES["wood"]
    shadowed(svg, [
        el("rect", x=10, y=6, width=W - 20, height=7, rx=3.5, fill=vlinear(
            svg, [(0, light), (0.5, base), (1, deep)], "rod"), stroke=line, stroke_width=2),
        el("circle", cx=9, cy=9.5, r=6.5, fill=svg.volume(light, base, deep, stem="end"),
           stroke=line, stroke_width=2),
        el("circle", cx=W - 9, cy=9.5, r=6.5, fill=svg.volume(light, base, deep, stem="end"),
           stroke=line, stroke_width=2)])
    svg.add(el("rect", x=16, y=7.5, width=W - 32, height=1.8, rx=0.9, fill="#FFFFFF", opacity=0.6))
    save(svg, "curtainRod")


def bed():
    """A little wooden bed seen from the side: tall headboard on the left (where the pillow
    lies), a blue starry blanket, a lower footboard on the right."""
    W, H = 240, 158
    svg = Svg(W, H)
    wl, wb, wd, wline = HUES["wood"]
    sl, sb, sd, sline = HUES["sky"]
    wood = svg.linear([(0, wl), (0.5, wb), (1, wd)], stem="wood")
    shadowed(svg, [
        el("path", d="M6 146 L6 26 Q6 6 26 6 Q46 6 46 26 L46 146 Z", fill=wood, stroke=wline,
           stroke_width=3, stroke_linejoin="round"),
        el("path", d="M202 146 L202 66 Q202 52 216 52 Q232 52 232 66 L232 146 Z", fill=wood,
           stroke=wline, stroke_width=3, stroke_linejoin="round"),
        el("rect", x=40, y=96, width=168, height=30, rx=6, fill=wood, stroke=wline, stroke_width=3),
        el("rect", x=40, y=40, width=168, height=58, rx=12, fill=vlinear(
            svg, [(0, "#FFFFFF"), (1, P["silver"])], "mattress"), stroke=P["silver_deep"],
           stroke_width=2.5),
        el("path", d="M92 36 Q150 30 210 38 L212 114 Q206 124 196 118 Q150 126 104 118 Q94 122 90 112 Z",
           fill=svg.linear([(0, sl), (0.4, sb), (1, sd)], x1=0, y1=0, x2=0.3, y2=1, stem="blanket"),
           stroke=sline, stroke_width=2.5, stroke_linejoin="round"),
    ])
    svg.add(el("path", d="M92 36 Q150 30 210 38 L210 50 Q150 44 92 50 Z", fill="#FFFFFF",
               opacity=0.85, stroke=sline, stroke_width=1.5))
    stars = []
    for x, y, r in ((120, 72, 6), (160, 92, 5), (186, 66, 4.5), (136, 104, 4), (104, 90, 4)):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        stars.append(el("path", d=rounded_poly(pts, 0.8)))
    svg.group(stars, fill=P["butter_base"], stroke=P["butter_deep"], stroke_width=1)
    for x in (12, 206):  # little feet
        svg.add(el("rect", x=x - 2, y=140, width=34 if x == 12 else 30, height=8, rx=4,
                   fill=wd, stroke=wline, stroke_width=2))
    svg.add(highlight(20, 30, 6, 16, angle=0, opacity=0.35))
    svg.add(highlight(214, 70, 4, 10, angle=0, opacity=0.35))
    svg.add(el("rect", x=50, y=102, width=150, height=4, rx=2, fill="#FFFFFF", opacity=0.35))
    save(svg, "bed")


def pillow_shape(svg, w, h, x0, y0, puff):
    """A pillow outline: plump top and bottom, gently pinched sides, four soft tufted corners."""
    x1, y1 = x0 + w, y0 + h
    c = min(w, h) * 0.16
    q = puff * 0.35
    return D("M%s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s "
             "C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Z",
             x0 + c, y0, x0 + w * 0.3, y0 - puff, x1 - w * 0.3, y0 - puff, x1 - c, y0,
             x1 + c * 0.2, y0 - c * 0.2, x1, y0 + c,
             x1 - q, y0 + h * 0.35, x1 - q, y1 - h * 0.35, x1, y1 - c,
             x1 + c * 0.2, y1 + c * 0.2, x1 - c, y1,
             x1 - w * 0.3, y1 + puff, x0 + w * 0.3, y1 + puff, x0 + c, y1,
             x0 - c * 0.2, y1 + c * 0.2, x0, y1 - c,
             x0 + q, y1 - h * 0.35, x0 + q, y0 + h * 0.35, x0, y0 + c,
             x0 - c * 0.2, y0 - c * 0.2, x0 + c, y0)


def bed_pillows():
    # flat: it has lost its stuffing (the close-up mends it), grey-lilac and crumpled
    svg = Svg(90, 30)
    sl, sb, sd, sline = HUES["silver"]
    shadowed(svg, [el("path", d=pillow_shape(svg, 80, 14, 5, 10, 2), fill=vlinear(
        svg, [(0, sl), (1, sb)], "flat"), stroke=sline, stroke_width=2, stroke_linejoin="round")])
    svg.add(el("path", d="M24 15 L32 20 L40 15 M56 19 L64 15", fill="none", stroke=sline,
               stroke_width=1.5, stroke_linecap="round", opacity=0.6))
    save(svg, "bedPillowFlat")
    # fluffy: plump and pink, with a heart
    svg = Svg(100, 50)
    pl, pb, pd, pline = HUES["pink"]
    shadowed(svg, [el("path", d=pillow_shape(svg, 84, 30, 8, 9, 9), fill=svg.volume(
        "#FFFFFF", pl, pb, stem="fluffy"), stroke=pline, stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M50 34 C40 27 42 19 50 23 C58 19 60 27 50 34 Z", fill=pd,
               stroke=pline, stroke_width=1.2))
    svg.add(highlight(30, 16, 12, 4, opacity=0.6))
    save(svg, "bedPillowFluffy")


def mirror_glass(svg, cx, cy, rx, ry):
    g = svg.linear([(0, "#FFFFFF"), (0.45, P["sky"]), (1, "#A9D6F5")], x1=0, y1=0, x2=1, y2=1,
                   stem="glass")
    svg.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=g))
    svg.add(el("path", d=D("M%s %s L%s %s M%s %s L%s %s", cx - rx * 0.55, cy + ry * 0.2,
                           cx + rx * 0.1, cy - ry * 0.6, cx - rx * 0.3, cy + ry * 0.5,
                           cx + rx * 0.45, cy - ry * 0.35),
               stroke="#FFFFFF", stroke_width=max(3, rx * 0.16), stroke_linecap="round",
               opacity=0.7))


def wall_mirror():
    W, H = 70, 90
    svg = Svg(W, H)
    light, base, deep, line = HUES["lilac"]
    shadowed(svg, [el("ellipse", cx=35, cy=45, rx=31, ry=41, fill=svg.volume(light, base, deep),
                      stroke=line, stroke_width=3)])
    mirror_glass(svg, 35, 45, 24, 33)
    svg.add(el("ellipse", cx=35, cy=45, rx=24, ry=33, fill="none", stroke=line, stroke_width=2))
    svg.add(highlight(20, 18, 7, 3, opacity=0.5))
    save(svg, "wallMirror")


def smudges(svg, cx, cy, rx, ry, seed, n=9, alpha=0.55):
    """Soft grey smudges and fingerprints spread over an oval: dirt to wipe, not grime."""
    items = []
    for k in range(n):
        a = (seed * 2.3 + k * 2.4) % math.tau
        d = 0.25 + ((seed * 7 + k * 5) % 7) / 10.0
        x, y = cx + math.cos(a) * rx * d * 0.8, cy + math.sin(a) * ry * d * 0.8
        r = min(rx, ry) * (0.22 + ((k * 3 + seed) % 4) * 0.06)
        items.append(el("ellipse", cx=x, cy=y, rx=r * 1.2, ry=r,
                        transform="rotate(%s %s %s)" % (fmt(float((k * 37) % 180)), fmt(x), fmt(y))))
    g = svg.radial([(0, P["dirt"], alpha), (0.7, P["dirt"], alpha * 0.7), (1, P["dirt"], 0)],
                   cx=0.5, cy=0.5, r=0.5, stem="smudge")
    svg.group(items, fill=g)
    streaks = [D("M%s %s Q%s %s %s %s", cx - rx * 0.6, cy + ry * (f - 0.1), cx, cy + ry * (f - 0.25),
                 cx + rx * 0.6, cy + ry * f) for f in (-0.3, 0.35)]
    svg.add(el("path", d=" ".join(streaks), fill="none", stroke=P["dirt_deep"],
               stroke_width=max(2, min(rx, ry) * 0.12), stroke_linecap="round", opacity=0.22))


def wall_mirror_dirt():
    W, H = 60, 80
    svg = Svg(W, H)
    clip = svg.clip(el("ellipse", cx=30, cy=40, rx=24, ry=33))
    svg.add("<g %s>" % attrs(clip_path=clip))
    smudges(svg, 30, 40, 24, 33, 3, n=8, alpha=0.7)
    svg.add("</g>")
    save(svg, "wallMirrorDirt")


def shelf():
    """A wooden shelf: the plank on top (its top edge is where the vase stands), two brackets."""
    W, H = 160, 30
    svg = Svg(W, H)
    light, base, deep, line = HUES["wood"]
    shadowed(svg, [
        el("path", d="M28 14 L28 28 L40 14 Z M132 14 L132 28 L120 14 Z", fill=deep, stroke=line,
           stroke_width=2, stroke_linejoin="round"),
        el("rect", x=2, y=1.5, width=156, height=13, rx=5, fill=vlinear(
            svg, [(0, light), (0.5, base), (1, deep)], "plank"), stroke=line, stroke_width=2.5)])
    svg.add(el("rect", x=8, y=4, width=120, height=2.5, rx=1.2, fill="#FFFFFF", opacity=0.5))
    save(svg, "shelf")


def vase_path(w, h, x0, y0):
    """A round-bellied vase with a narrow neck and a lip, filling w x h from (x0, y0)."""
    cx = x0 + w / 2
    return D("M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s "
             "C%s %s %s %s %s %s Z",
             cx - w * 0.3, y0, cx + w * 0.3, y0,
             cx + w * 0.14, y0 + h * 0.12, cx + w * 0.16, y0 + h * 0.24, cx + w * 0.36, y0 + h * 0.42,
             cx + w * 0.56, y0 + h * 0.62, cx + w * 0.42, y0 + h * 0.94, cx + w * 0.26, y0 + h,
             cx - w * 0.26, y0 + h,
             cx - w * 0.42, y0 + h * 0.94, cx - w * 0.56, y0 + h * 0.62, cx - w * 0.36, y0 + h * 0.42,
             cx - w * 0.16, y0 + h * 0.24, cx - w * 0.14, y0 + h * 0.12, cx - w * 0.3, y0)


def vase_picture(svg, w, h, x0, y0, lw):
    light, base, deep, line = HUES["lilac"]
    shadowed(svg, [el("path", d=vase_path(w, h, x0, y0), fill=svg.volume(light, base, deep, cx=0.35,
                                                                        cy=0.5),
                      stroke=line, stroke_width=lw, stroke_linejoin="round")])
    cx = x0 + w / 2
    svg.add(el("ellipse", cx=cx, cy=y0 + lw / 2, rx=w * 0.3, ry=max(2, h * 0.035),
               fill=P["lilac_line"], stroke=line, stroke_width=lw * 0.6))
    dots = [el("circle", cx=cx + dx * w, cy=y0 + h * 0.66, r=w * 0.045) for dx in (-0.24, 0, 0.24)]
    svg.group(dots, fill="#FFFFFF", opacity=0.75)
    svg.add(el("path", d=D("M%s %s Q%s %s %s %s", x0 + w * 0.16, y0 + h * 0.55, cx, y0 + h * 0.5,
                           x0 + w * 0.84, y0 + h * 0.55),
               fill="none", stroke="#FFFFFF", stroke_width=max(1.5, w * 0.03), opacity=0.6))
    svg.add(highlight(x0 + w * 0.3, y0 + h * 0.58, w * 0.06, h * 0.12, angle=15, opacity=0.45))


def room_vase():
    svg = Svg(40, 60)
    vase_picture(svg, 34, 54, 3, 3, 2)
    save(svg, "roomVase")


def room_flowers():
    """The four mended flowers in the room's vase (the vase's lip drawn again over the stems)."""
    svg = Svg(60, 60)
    stems = [el("path", d=D("M%s 60 Q%s %s %s %s", 30 + dx * 0.2, 30 + dx * 0.5, 40, 30 + dx, 24))
             for dx in (-18, -6, 6, 18)]
    svg.group(stems, fill="none", stroke=P["grass_deep"], stroke_width=2.5, stroke_linecap="round")
    svg.add(el("path", d="M22 44 Q14 38 16 30 Q24 34 24 44 Z M38 46 Q46 38 46 32 Q38 34 36 46 Z",
               fill=P["grass_base"], stroke=P["grass_line"], stroke_width=1.2))
    flower_head(svg, "rose", 12, 24, 8)
    flower_head(svg, "daisy", 24, 14, 8.5)
    flower_head(svg, "tulip", 36, 16, 8)
    flower_head(svg, "iris", 48, 24, 8)
    light, base, deep, line = HUES["lilac"]
    svg.add(el("path", d="M19 52 L41 52 Q36 56 36 60 L24 60 Q24 56 19 52 Z",
               fill=base, stroke=line, stroke_width=2, stroke_linejoin="round"))
    save(svg, "roomFlowers")


def flower_head(svg, kind, cx, cy, r):
    """A flower's bloom centred at (cx, cy) with radius r: rose, daisy, tulip or iris."""
    if kind == "rose":
        light, base, deep, line = HUES["pink"]
        svg.add(el("circle", cx=cx, cy=cy, r=r, fill=svg.volume(light, base, deep, stem="rose"),
                   stroke=line, stroke_width=max(1.2, r * 0.12)))
        svg.add(el("path", d=D("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s", cx - r * 0.55, cy,
                               cx - r * 0.5, cy - r * 0.6, cx + r * 0.5, cy - r * 0.6, cx + r * 0.45, cy,
                               cx + r * 0.4, cy + r * 0.45, cx - r * 0.2, cy + r * 0.45, cx - r * 0.15, cy),
                   fill="none", stroke=line, stroke_width=max(1, r * 0.1), stroke_linecap="round"))
        svg.add(el("path", d=D("M%s %s Q%s %s %s %s", cx - r * 0.8, cy + r * 0.3, cx, cy + r * 1.1,
                               cx + r * 0.8, cy + r * 0.3),
                   fill="none", stroke=line, stroke_width=max(1, r * 0.1), opacity=0.7))
    elif kind == "daisy":
        petals = []
        for k in range(10):
            a = k * math.tau / 10
            x, y = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
            petals.append(el("ellipse", cx=x, cy=y, rx=r * 0.42, ry=r * 0.2,
                             transform="rotate(%s %s %s)" % (fmt(math.degrees(a)), fmt(x), fmt(y))))
        svg.group(petals, fill="#FFFFFF", stroke=P["silver_deep"], stroke_width=max(0.8, r * 0.08))
        svg.add(el("circle", cx=cx, cy=cy, r=r * 0.36, fill=svg.volume(*HUES["butter"][:3], stem="eye"),
                   stroke=P["butter_line"], stroke_width=max(0.8, r * 0.08)))
    elif kind == "tulip":
        light, base, deep, line = HUES["coral"]
        svg.add(el("path", d=D("M%s %s L%s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z",
                               cx - r * 0.85, cy - r * 0.7, cx - r * 0.42, cy - r * 0.25, cx, cy - r * 0.95,
                               cx + r * 0.42, cy - r * 0.25, cx + r * 0.85, cy - r * 0.7,
                               cx + r * 0.95, cy + r * 0.2, cx + r * 0.6, cy + r * 0.9, cx, cy + r * 0.9,
                               cx - r * 0.6, cy + r * 0.9, cx - r * 0.95, cy + r * 0.2, cx - r * 0.85, cy - r * 0.7),
                   fill=svg.volume(light, base, deep, stem="tulip"), stroke=line,
                   stroke_width=max(1.2, r * 0.12), stroke_linejoin="round"))
        svg.add(el("path", d=D("M%s %s Q%s %s %s %s", cx, cy - r * 0.5, cx + r * 0.1, cy + r * 0.3, cx, cy + r * 0.85),
                   fill="none", stroke=line, stroke_width=max(1, r * 0.08), opacity=0.6))
    else:  # iris: three falling petals and three standing ones, lilac with a yellow beard
        light, base, deep, line = HUES["lilac"]
        fill = svg.volume(light, base, deep, stem="iris")
        items = []
        for a in (-90, 30, 150):
            t = "rotate(%s %s %s)" % (fmt(float(a)), fmt(cx), fmt(cy))
            items.append(el("ellipse", cx=cx + r * 0.55, cy=cy, rx=r * 0.55, ry=r * 0.34, transform=t))
        svg.group(items, fill=fill, stroke=line, stroke_width=max(1, r * 0.1))
        items = []
        for a in (-30, 90, 210):
            t = "rotate(%s %s %s)" % (fmt(float(a)), fmt(cx), fmt(cy))
            items.append(el("ellipse", cx=cx + r * 0.5, cy=cy, rx=r * 0.5, ry=r * 0.26, transform=t))
        svg.group(items, fill=P["lilac_deep"], stroke=line, stroke_width=max(1, r * 0.1))
        svg.add(el("circle", cx=cx, cy=cy, r=r * 0.22, fill=P["butter_base"], stroke=P["butter_line"],
                   stroke_width=max(0.8, r * 0.06)))


def lamp_cord():
    svg = Svg(6, 60)
    svg.add(el("rect", x=1.5, y=0, width=3, height=60, rx=1.5, fill=P["wood_line"]))
    save(svg, "lampCord")


def room_lamp():
    """A pendant lamp: a butter shade with a scalloped rim and a bulb peeking out below."""
    W, H = 110, 40
    svg = Svg(W, H)
    light, base, deep, line = HUES["butter"]
    rim = "".join(D("Q%s %s %s %s", 98 - 11 * k - 5.5, 36, 98 - 11 * (k + 1), 30) for k in range(8))
    shadowed(svg, [
        el("ellipse", cx=55, cy=32, rx=9, ry=6, fill="#FFFFFF", stroke=P["silver_deep"], stroke_width=1.5),
        el("path", d="M50 2 L60 2 L60 7 L50 7 Z", fill=P["wood_deep"], stroke=P["wood_line"], stroke_width=1.5),
        el("path", d="M12 30 C14 16 32 6 55 6 C78 6 96 16 98 30 " + rim + " Z",
           fill=svg.volume(light, base, deep, cx=0.35, cy=0.2, r=0.9), stroke=line, stroke_width=2.5,
           stroke_linejoin="round")])
    svg.add(el("path", d="M22 22 Q40 11 62 11", fill="none", stroke="#FFFFFF", stroke_width=3,
               stroke_linecap="round", opacity=0.65))
    dots = [el("circle", cx=x, cy=21 + abs(x - 55) * 0.05, r=2.3) for x in (32, 55, 78)]
    svg.group(dots, fill=P["coral_base"])
    save(svg, "roomLamp")


def room_lamp_light():
    """Warm light falling from the mended lamp (the layout draws it half transparent)."""
    W, H = 150, 80
    svg = Svg(W, H)
    g = svg.radial([(0, "#FFF8D0", 0.95), (0.5, P["butter_base"], 0.55), (1, P["butter_base"], 0)],
                   cx=0.5, cy=0.0, r=0.85, stem="light")
    svg.add(el("path", d="M48 0 L102 0 L148 80 L2 80 Z", fill=g))
    save(svg, "roomLampLight")


def shoe(svg, x, y, s, tilt, hue):
    """A sneaker in profile, toe to the right, sole at y."""
    light, base, deep, line = HUES[hue]
    t = "rotate(%s %s %s)" % (fmt(float(tilt)), fmt(x + 18 * s), fmt(y))
    body = D("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z",
             x, y, x, y - 16 * s, x, y - 22 * s, x + 8 * s, y - 22 * s, x + 16 * s, y - 22 * s,
             x + 20 * s, y - 12 * s, x + 30 * s, y - 11 * s, x + 38 * s, y - 8 * s, x + 38 * s, y)
    svg.add("<g %s>" % attrs(transform=t))
    svg.add(el("path", d=body, fill=svg.volume(light, base, deep, stem="shoe"), stroke=line,
               stroke_width=2, stroke_linejoin="round"))
    svg.add(el("rect", x=x - 1, y=y - 4 * s, width=40 * s, height=5 * s, rx=2.5 * s, fill="#FFFFFF",
               stroke=P["silver_deep"], stroke_width=1.5))
    svg.add(el("path", d=D("M%s %s L%s %s M%s %s L%s %s", x + 12 * s, y - 19 * s, x + 18 * s, y - 16 * s,
                           x + 16 * s, y - 15 * s, x + 22 * s, y - 12.5 * s),
               stroke="#FFFFFF", stroke_width=2, stroke_linecap="round"))
    svg.add(highlight(x + 6 * s, y - 17 * s, 3 * s, 1.5 * s, opacity=0.5))
    svg.add("</g>")


def shoes():
    svg = Svg(80, 36)
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    shoe(svg, 4, 30, 0.85, -6, "coral")
    shoe(svg, 38, 32, 0.9, 4, "coral")
    svg.add("</g>")
    save(svg, "shoes")


# ---------------------------------------------------------------- trash and the dust bin
def banana():
    """A banana peel, three floppy flaps around the stalk."""
    W, H = 88, 72
    svg = Svg(W, H)
    light, base, deep, line = HUES["butter"]
    peel = svg.volume(light, base, deep, cx=0.4, cy=0.3, r=0.8)
    inner = P["butter"]
    flaps = [
        "M42 34 C30 36 14 44 8 60 C18 62 30 56 40 44 Z",
        "M46 34 C58 38 74 44 80 60 C70 63 56 56 48 44 Z",
        "M42 36 C40 46 40 58 46 66 C52 58 52 46 48 36 Z",
    ]
    shadowed(svg, [el("path", d=f, fill=peel, stroke=line, stroke_width=2.5, stroke_linejoin="round")
                   for f in flaps] + [
        el("path", d="M36 38 C34 26 38 14 48 8 C54 10 54 14 50 16 C46 22 48 30 52 38 Z", fill=peel,
           stroke=line, stroke_width=2.5, stroke_linejoin="round")])
    for f in ("M40 42 C30 46 20 52 15 58", "M48 42 C58 46 66 52 73 58", "M45 44 L45 60"):
        svg.add(el("path", d=f, fill="none", stroke=inner, stroke_width=4, stroke_linecap="round",
                   opacity=0.9))
    svg.add(el("path", d="M47 9 C51 7 55 9 53 13 Z", fill=P["wood_deep"], stroke=P["wood_line"],
               stroke_width=1.5))
    svg.add(el("circle", cx=20, cy=56, r=2, fill=P["wood_deep"], opacity=0.7))
    svg.add(highlight(41, 24, 2.5, 8, angle=15, opacity=0.5))
    save(svg, "trash1")


def paper_ball():
    """A crumpled paper ball with creases."""
    W, H = 76, 72
    svg = Svg(W, H)
    pts = [(38, 8), (52, 12), (64, 22), (68, 38), (62, 54), (48, 64), (30, 64), (14, 54), (8, 38),
           (14, 20), (26, 12)]
    shadowed(svg, [el("path", d=rounded_poly(pts, 5), fill=svg.volume("#FFFFFF", P["silver"], P["silver_base"]),
                      stroke=P["silver_line"], stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M22 24 L34 34 L30 48 M34 34 L50 28 L58 40 M50 28 L46 16 M30 48 L46 52 L58 40 "
                         "M14 40 L30 48", fill="none", stroke=P["silver_deep"], stroke_width=1.8,
               stroke_linecap="round", stroke_linejoin="round"))
    svg.add(el("path", d="M18 30 L22 24 L30 18", fill="none", stroke="#FFFFFF", stroke_width=2.5,
               stroke_linecap="round", opacity=0.9))
    svg.add(el("path", d="M22 58 Q34 62 44 58", fill="none", stroke=P["sky_base"], stroke_width=1.5,
               opacity=0.6))
    save(svg, "trash2")


def can():
    """An empty drink can, tipped over a little, with a dent and a stripe."""
    W, H = 72, 80
    svg = Svg(W, H)
    light, base, deep, line = HUES["sky"]
    svg.add("<g %s>" % attrs(transform="rotate(-18 36 40)"))
    body = svg.linear([(0, deep), (0.25, base), (0.45, light), (1, deep)], stem="can")
    metal = svg.linear([(0, P["silver_deep"]), (0.4, "#FFFFFF"), (1, P["silver_deep"])], stem="metal")
    shadowed(svg, [
        el("path", d="M22 16 L50 16 L52 22 L52 62 Q52 66 48 68 L24 68 Q20 66 20 62 L20 22 Z",
           fill=body, stroke=line, stroke_width=2.5, stroke_linejoin="round"),
        el("ellipse", cx=36, cy=16, rx=14, ry=4.5, fill=metal, stroke=P["silver_line"], stroke_width=2),
        el("path", d="M21 64 Q36 72 51 64 L50 68 Q36 74 22 68 Z", fill=metal, stroke=P["silver_line"],
           stroke_width=1.5)])
    svg.add(el("path", d="M20 36 Q36 30 52 36 L52 46 Q36 40 20 46 Z", fill="#FFFFFF", opacity=0.85))
    svg.add(el("circle", cx=36, cy=41, r=4, fill=P["coral_base"]))
    svg.add(el("path", d="M46 52 Q42 56 46 60", fill="none", stroke=line, stroke_width=1.5, opacity=0.7))
    svg.add(el("ellipse", cx=39, cy=15, rx=4, ry=1.6, fill=P["silver_line"]))
    svg.add(el("rect", x=25, y=22, width=4, height=36, rx=2, fill="#FFFFFF", opacity=0.5))
    svg.add("</g>")
    save(svg, "trash3")


def bottle():
    """An empty plastic bottle lying on its side, cap to the right."""
    W, H = 96, 72
    svg = Svg(W, H)
    light, base, deep, line = HUES["mint"]
    body = svg.linear([(0, light), (0.4, "#FFFFFF"), (0.6, light), (1, base)], x1=0, y1=0, x2=0, y2=1,
                      stem="pet")
    shadowed(svg, [
        el("path", d="M10 30 Q10 22 18 22 L56 22 Q64 22 70 28 L76 32 L76 44 L70 48 Q64 54 56 54 L18 54 "
                     "Q10 54 10 46 Z", fill=body, stroke=line, stroke_width=2.5, stroke_linejoin="round"),
        el("rect", x=75, y=29, width=11, height=18, rx=3, fill=svg.volume(*HUES["teal"][:3], stem="cap"),
           stroke=P["teal_line"], stroke_width=2)])
    svg.add(el("rect", x=24, y=24, width=28, height=28, fill=P["coral_base"], opacity=0.9))
    svg.add(el("path", d="M24 24 L24 52 M52 24 L52 52", stroke=line, stroke_width=1.5))
    svg.add(el("path", d="M32 38 C32 32 38 30 38 30 C38 30 44 32 44 38 C44 44 38 46 38 46 C38 46 32 44 32 38 Z",
               fill="#FFFFFF", opacity=0.85))
    svg.add(el("path", d="M14 29 L64 29", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.8))
    svg.add(el("path", d="M79 33 L79 43 M83 33 L83 43", stroke=P["teal_line"], stroke_width=1.2, opacity=0.6))
    save(svg, "trash4")


def juice_box():
    """An empty juice box with a bent straw and an orange on it."""
    W, H = 80, 72
    svg = Svg(W, H)
    light, base, deep, line = HUES["butter"]
    svg.add("<g %s>" % attrs(transform="rotate(10 40 40)"))
    shadowed(svg, [
        el("path", d="M48 16 L50 4 L60 2", fill="none", stroke=P["pink_line"], stroke_width=5.5,
           stroke_linecap="round", stroke_linejoin="round"),
        el("path", d="M24 16 L50 16 L56 22 L56 64 L24 64 Z", fill=svg.linear(
            [(0, light), (0.5, base), (1, deep)], stem="box"), stroke=line, stroke_width=2.5,
           stroke_linejoin="round"),
        el("path", d="M50 16 L56 10 L56 22 Z", fill=deep, stroke=line, stroke_width=2, stroke_linejoin="round"),
    ])
    svg.add(el("path", d="M48 16 L50 4 L60 2", fill="none", stroke=P["pink_base"], stroke_width=3,
               stroke_linecap="round", stroke_linejoin="round"))
    svg.add(el("circle", cx=39, cy=42, r=10, fill=svg.volume(*HUES["coral"][:3], stem="orange"),
               stroke=P["coral_line"], stroke_width=1.8))
    svg.add(el("path", d="M39 32 Q44 26 48 30 Q44 34 39 32 Z", fill=P["grass_base"], stroke=P["grass_line"],
               stroke_width=1.2))
    svg.add(el("circle", cx=35, cy=38, r=2.5, fill="#FFFFFF", opacity=0.7))
    svg.add(el("rect", x=27, y=20, width=4, height=40, rx=2, fill="#FFFFFF", opacity=0.45))
    svg.add("</g>")
    save(svg, "trash5")


def apple_core():
    """An apple core: red top and bottom, the pale bitten middle, stalk, leaf and seeds."""
    W, H = 72, 80
    svg = Svg(W, H)
    light, base, deep, line = HUES["coral"]
    red = svg.volume(light, base, deep)
    flesh = svg.linear([(0, "#FFF8E4"), (0.5, "#FFFBEF"), (1, "#F6E8C4")], stem="flesh")
    shadowed(svg, [
        el("path", d="M36 14 C22 12 14 18 14 26 C14 32 20 34 26 34 C24 42 24 48 26 54 C20 54 14 58 14 64 "
                     "C14 72 24 76 36 74 C48 76 58 72 58 64 C58 58 52 54 46 54 C48 48 48 42 46 34 "
                     "C52 34 58 32 58 26 C58 18 50 12 36 14 Z", fill=flesh, stroke=line, stroke_width=2.5,
           stroke_linejoin="round")])
    svg.add(el("path", d="M36 14 C22 12 14 18 14 26 C14 30 17 32 21 33 Q36 24 51 33 C55 32 58 30 58 26 "
                         "C58 18 50 12 36 14 Z", fill=red, stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(el("path", d="M19 57 Q36 64 53 57 C56 59 58 61 58 64 C58 72 48 76 36 74 C24 76 14 72 14 64 "
                         "C14 61 16 59 19 57 Z", fill=red, stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(el("path", d="M36 14 Q35 8 38 4", fill="none", stroke=P["wood_line"], stroke_width=2.5,
               stroke_linecap="round"))
    svg.add(el("path", d="M38 8 Q46 2 52 6 Q46 12 38 8 Z", fill=P["grass_base"], stroke=P["grass_line"],
               stroke_width=1.5))
    svg.add(el("path", d="M36 36 L36 56", stroke=P["cream_deep"], stroke_width=3, stroke_linecap="round"))
    for x, y, a in ((33, 47, -25), (39, 50, 25)):
        svg.add(el("ellipse", cx=x, cy=y, rx=1.6, ry=2.8, fill=P["wood_line"],
                   transform="rotate(%s %s %s)" % (a, x, y)))
    svg.add(highlight(24, 21, 5, 2.5, opacity=0.55))
    save(svg, "trash6")


def dust_bin():
    """A round mint bin, open at the top (the trash falls in), with a leaf on its front."""
    W, H = 110, 140
    svg = Svg(W, H)
    light, base, deep, line = HUES["mint"]
    body = svg.linear([(0, base), (0.3, light), (0.6, base), (1, deep)], stem="bin")
    shadowed(svg, [
        el("path", d="M10 28 L100 28 L90 128 Q89 134 82 134 L28 134 Q21 134 20 128 Z", fill=body,
           stroke=line, stroke_width=3.5, stroke_linejoin="round"),
        el("ellipse", cx=55, cy=28, rx=47, ry=12, fill=svg.linear([(0, light), (1, base)], stem="rim"),
           stroke=line, stroke_width=3.5)])
    svg.add(el("ellipse", cx=55, cy=29, rx=38, ry=7, fill=P["mint_line"], opacity=0.75))
    for x0, x1 in ((30, 34), (54, 55), (78, 76)):
        svg.add(el("path", d=D("M%s 50 L%s 118", x0, x1), stroke=P["mint_deep"], stroke_width=4,
                   stroke_linecap="round", opacity=0.45))
    svg.add(el("path", d="M55 100 C38 98 38 74 62 68 C64 84 66 96 55 100 Z", fill="#FFFFFF", opacity=0.9))
    svg.add(el("path", d="M55 100 Q56 86 61 74", fill="none", stroke=base, stroke_width=2.2,
               stroke_linecap="round"))
    svg.add(el("rect", x=22, y=44, width=6, height=70, rx=3, fill="#FFFFFF", opacity=0.4,
               transform="rotate(-5 25 79)"))
    save(svg, "dustBin")


# ---------------------------------------------------------------- clothes and the basket
def tshirt():
    W, H = 96, 80
    svg = Svg(W, H)
    light, base, deep, line = HUES["teal"]
    shirt = D("M34 10 Q48 20 62 10 L82 18 Q88 20 90 26 L92 38 L76 42 L74 70 Q74 74 70 74 L26 74 "
              "Q22 74 22 70 L20 42 L4 38 L6 26 Q8 20 14 18 Z")
    shadowed(svg, [el("path", d=shirt, fill=svg.volume(light, base, deep, cy=0.25), stroke=line,
                      stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M34 10 Q48 26 62 10", fill="none", stroke=line, stroke_width=2.5))
    svg.add(el("path", d="M20 42 L22 36 M76 42 L74 36", stroke=line, stroke_width=2, stroke_linecap="round"))
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 12 if k % 2 == 0 else 5.5
        pts.append((48 + r * math.cos(a), 46 + r * math.sin(a)))
    svg.add(el("path", d=rounded_poly(pts, 1.5), fill=P["butter_base"], stroke=P["butter_line"],
               stroke_width=1.8))
    svg.add(el("path", d="M24 66 L72 66", stroke="#FFFFFF", stroke_width=2, opacity=0.5))
    svg.add(highlight(30, 28, 8, 3.5, opacity=0.4))
    save(svg, "cloth1")


def sock():
    """A striped sock with a heel and toe patch."""
    W, H = 72, 80
    svg = Svg(W, H)
    light, base, deep, line = HUES["pink"]
    shape = "M20 6 L44 6 L44 44 Q44 50 50 52 L58 56 Q68 62 64 70 Q60 77 50 74 L28 66 Q18 62 19 50 Z"
    clip = svg.clip(el("path", d=shape))
    shadowed(svg, [el("path", d=shape, fill=svg.volume("#FFFFFF", light, base), stroke=line,
                      stroke_width=2.5, stroke_linejoin="round")])
    stripes = [el("rect", x=10, y=y, width=60, height=7) for y in (16, 30, 44)]
    svg.group(stripes, fill=base, clip_path=clip)
    svg.add(el("path", d="M56 55 Q68 62 64 70 Q60 77 50 74 Q52 64 56 55 Z", fill=deep, clip_path=clip))
    svg.add(el("path", d="M19 50 Q18 62 28 66 L32 67 Q24 58 27 50 Z", fill=deep, clip_path=clip))
    svg.add(el("path", d=shape, fill="none", stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(el("rect", x=18, y=4, width=28, height=9, rx=4, fill=svg.linear([(0, light), (1, base)],
                                                                       stem="cuff"),
               stroke=line, stroke_width=2.5))
    svg.add(highlight(27, 30, 2.5, 8, angle=0, opacity=0.5))
    save(svg, "cloth2")


def scarf():
    """A knitted scarf lying in a loose wave, striped, with fringes at both ends."""
    W, H = 110, 72
    svg = Svg(W, H)
    light, base, deep, line = HUES["butter"]
    shape = "M10 18 Q34 4 56 22 Q78 40 100 26 L102 50 Q78 64 54 46 Q32 30 12 42 Z"
    clip = svg.clip(el("path", d=shape))
    shadowed(svg, [el("path", d=shape, fill=svg.linear([(0, light), (0.5, base), (1, deep)], x1=0,
                                                       y1=0, x2=0, y2=1, stem="wool"),
                      stroke=line, stroke_width=2.5, stroke_linejoin="round")])
    bands = [el("path", d=D("M%s 0 L%s 0 L%s 72 L%s 72 Z", x, x + 8, x + 4, x - 4)) for x in (24, 46, 68, 88)]
    svg.group(bands, fill=P["coral_base"], opacity=0.85, clip_path=clip)
    svg.add(el("path", d=shape, fill="none", stroke=line, stroke_width=2.5, stroke_linejoin="round"))
    fr = []
    for k in range(4):
        y = 24 + k * 5
        fr.append(D("M%s %s L%s %s", 11 - k * 0.4, y, 3, y + 4 + k))
        fr.append(D("M%s %s L%s %s", 101 + k * 0.3, 32 + k * 5, 108, 36 + k * 6))
    svg.add(el("path", d=" ".join(fr), fill="none", stroke=P["coral_deep"], stroke_width=2.5,
               stroke_linecap="round"))
    svg.add(el("path", d="M18 24 Q34 14 52 28", fill="none", stroke="#FFFFFF", stroke_width=2.5,
               stroke_linecap="round", opacity=0.6))
    save(svg, "cloth3")


def dress():
    """A party dress: lilac bodice with a white collar, a flared berry skirt with dots."""
    W, H = 80, 96
    svg = Svg(W, H)
    ll, lb, ld, lline = HUES["lilac"]
    bl, bb, bd, bline = HUES["berry"]
    skirt = "M26 40 L54 40 Q64 62 74 82 Q76 88 70 88 Q40 94 10 88 Q4 88 6 82 Q16 62 26 40 Z"
    clip = svg.clip(el("path", d=skirt))
    shadowed(svg, [
        el("path", d=skirt, fill=svg.volume(bl, bb, bd, cy=0.2), stroke=bline, stroke_width=2.5,
           stroke_linejoin="round"),
        el("path", d="M28 8 L34 10 Q40 16 46 10 L52 8 L58 20 L54 24 L54 42 L26 42 L26 24 L22 20 Z",
           fill=svg.volume(ll, lb, ld, cy=0.2), stroke=lline, stroke_width=2.5, stroke_linejoin="round")])
    dots = [el("circle", cx=x, cy=y, r=2.6) for x, y in ((30, 54), (46, 52), (22, 70), (38, 68), (54, 66),
                                                          (62, 80), (16, 82), (30, 84), (48, 82))]
    svg.group(dots, fill="#FFFFFF", opacity=0.85, clip_path=clip)
    svg.add(el("path", d="M34 10 Q40 20 46 10 L44 16 Q40 22 36 16 Z", fill="#FFFFFF", stroke=lline,
               stroke_width=1.5))
    svg.add(el("rect", x=25, y=38, width=30, height=6, rx=3, fill=P["butter_base"], stroke=P["butter_line"],
               stroke_width=1.5))
    svg.add(el("circle", cx=40, cy=41, r=3.5, fill=P["pink_base"], stroke=P["pink_line"], stroke_width=1.2))
    svg.add(highlight(32, 24, 2.5, 7, angle=0, opacity=0.45))
    save(svg, "cloth4")


def pants():
    """Blue trousers with pockets, a button and turned-up cuffs."""
    W, H = 80, 96
    svg = Svg(W, H)
    light, base, deep, line = HUES["sky"]
    legs = "M16 8 L64 8 L70 84 L46 86 L40 34 L34 86 L10 84 Z"
    shadowed(svg, [el("path", d=legs, fill=svg.linear([(0, base), (0.35, light), (0.7, base), (1, deep)],
                                                      stem="denim"),
                      stroke=line, stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("rect", x=15, y=7, width=50, height=9, rx=2, fill=deep, stroke=line, stroke_width=2))
    svg.add(el("circle", cx=40, cy=11.5, r=2.5, fill=P["butter_base"], stroke=P["butter_line"], stroke_width=1))
    svg.add(el("path", d="M22 16 Q24 28 34 26 M58 16 Q56 28 46 26 M40 16 L40 32", fill="none", stroke=line,
               stroke_width=1.8, stroke_linecap="round"))
    svg.add(el("path", d="M10 76 L34 78 L34 86 L10 84 Z M46 78 L70 76 L70 84 L46 86 Z", fill=light,
               stroke=line, stroke_width=2, stroke_linejoin="round"))
    svg.add(el("path", d="M20 34 L17 70 M60 34 L63 70", stroke="#FFFFFF", stroke_width=2.5,
               stroke_linecap="round", opacity=0.45))
    save(svg, "cloth5")


def basket():
    """A wicker laundry basket, open at the top (the clothes drop in), with two handles."""
    W, H = 150, 110
    svg = Svg(W, H)
    light, base, deep, line = HUES["wood"]
    body = "M12 26 L138 26 L126 98 Q124 104 118 104 L32 104 Q26 104 24 98 Z"
    clip = svg.clip(el("path", d=body))
    shadowed(svg, [el("path", d=body, fill=svg.linear([(0, base), (0.35, light), (1, deep)], stem="wicker"),
                      stroke=line, stroke_width=3, stroke_linejoin="round")])
    weave = []
    for r, y in enumerate(range(36, 104, 12)):
        for k, x in enumerate(range(8 + (r % 2) * 12, 150, 24)):
            weave.append(el("rect", x=x, y=y, width=16, height=7, rx=3.5))
    svg.group(weave, fill=deep, opacity=0.35, clip_path=clip)
    for x in range(20, 140, 24):
        svg.add(el("path", d=D("M%s 30 L%s 100", x, 75 + (x - 75) * 0.82), stroke=line, stroke_width=1.2,
                   opacity=0.35, clip_path=clip))
    svg.add(el("path", d=body, fill="none", stroke=line, stroke_width=3, stroke_linejoin="round"))
    svg.add(el("ellipse", cx=75, cy=26, rx=64, ry=10, fill=P["wood_line"], opacity=0.7))
    svg.add(el("rect", x=6, y=18, width=138, height=14, rx=7, fill=svg.linear([(0, light), (1, base)],
                                                                        x1=0, y1=0, x2=0, y2=1,
                                                                        stem="rimw"),
               stroke=line, stroke_width=3))
    for x in (26, 112):
        svg.add(el("rect", x=x, y=44, width=12, height=8, rx=4, fill=P["wood_line"], opacity=0.8))
    svg.add(el("path", d="M14 22 L80 22", stroke="#FFFFFF", stroke_width=2.5, stroke_linecap="round", opacity=0.6))
    save(svg, "basket")


# ---------------------------------------------------------------- mess to rub away
def fuzzball(svg, cx, cy, r, seed):
    """A dust bunny: a light grey fluff of little puffs with a soft darker rim."""
    puffs = []
    for k in range(7):
        a = k * math.tau / 7 + seed
        d = r * 0.55
        puffs.append((cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, r * (0.5 + 0.08 * ((k + seed) % 3))))
    puffs.append((cx, cy, r * 0.7))
    svg.group([el("circle", cx=x, cy=y, r=rr + 1.6) for x, y, rr in puffs], fill="#A69B90")
    svg.group([el("circle", cx=x, cy=y, r=rr) for x, y, rr in puffs], fill=svg.radial(
        [(0, "#E4DED8"), (0.6, "#C9C0B7"), (1, "#AFA59B")], cx=0.4, cy=0.35, r=0.7, stem="fuzz"))
    svg.add(el("path", d=D("M%s %s q%s %s %s %s q%s %s %s %s", cx - r * 0.5, cy + r * 0.1, r * 0.25, -r * 0.4,
                           r * 0.5, 0, r * 0.25, r * 0.4, r * 0.5, 0),
               fill="none", stroke="#9A8E82", stroke_width=1.3, stroke_linecap="round", opacity=0.8))


def dust():
    """Grey dust on the rug around the kitty's feet: soft patches, dust bunnies, crumbs."""
    W, H = 200, 90
    svg = Svg(W, H)
    g = svg.radial([(0, P["dirt"], 0.55), (0.65, P["dirt"], 0.35), (1, P["dirt"], 0)], cx=0.5, cy=0.5,
                   r=0.5, stem="patch")
    for cx, cy, rx, ry in ((44, 50, 44, 26), (100, 58, 60, 24), (158, 48, 40, 26), (120, 32, 36, 16),
                           (70, 30, 30, 14)):
        svg.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=g))
    fuzzball(svg, 28, 50, 15, 0)
    fuzzball(svg, 54, 68, 10, 1)
    fuzzball(svg, 172, 52, 14, 2)
    fuzzball(svg, 146, 70, 9, 3)
    crumbs = [el("circle", cx=x, cy=y, r=r) for x, y, r in
              ((80, 70, 2.4), (92, 76, 1.8), (118, 72, 2.2), (130, 78, 1.6), (64, 40, 1.8), (140, 36, 2),
               (104, 44, 1.6), (190, 70, 1.8), (12, 66, 1.6))]
    svg.group(crumbs, fill=P["dirt_deep"], opacity=0.75)
    save(svg, "dust")


def water():
    """A glossy blue puddle with a few drops around it."""
    W, H = 200, 80
    svg = Svg(W, H)
    light, deep, line = P["water"], P["water_deep"], P["water_line"]
    blob = ("M24 40 C20 24 48 14 76 20 C92 10 128 10 144 20 C170 16 190 28 184 42 C194 54 170 66 146 62 "
            "C124 72 88 72 70 64 C46 70 14 60 24 40 Z")
    svg.add(el("path", d=blob, fill=svg.radial([(0, "#E6F6FF"), (0.55, light), (1, deep)], cx=0.4, cy=0.35,
                                               r=0.75, stem="puddle"),
               stroke=line, stroke_width=2.5, stroke_linejoin="round", opacity=0.92))
    svg.add(el("path", d="M46 34 Q70 24 100 28", fill="none", stroke="#FFFFFF", stroke_width=5,
               stroke_linecap="round", opacity=0.75))
    svg.add(el("path", d="M120 52 Q140 54 158 46", fill="none", stroke="#FFFFFF", stroke_width=3.5,
               stroke_linecap="round", opacity=0.6))
    svg.add(el("ellipse", cx=112, cy=40, rx=30, ry=8, fill="none", stroke="#FFFFFF", stroke_width=1.5,
               opacity=0.5))
    for x, y, r in ((10, 22, 4.5), (192, 16, 4), (176, 74, 3.5), (20, 70, 3)):
        svg.add(el("path", d=D("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z", x, y - r * 1.6,
                               x + r * 0.4, y - r * 0.6, x + r, y - r * 0.2, x + r, y + r * 0.3,
                               x + r, y + r * 1.1, x - r, y + r * 1.1, x - r, y + r * 0.3),
                   fill=light, stroke=line, stroke_width=1.5))
        svg.add(el("circle", cx=x - r * 0.3, cy=y + r * 0.1, r=r * 0.3, fill="#FFFFFF", opacity=0.8))
    save(svg, "water")


def spider():
    """A cobweb with a small, smiling spider hanging from it."""
    W, H = 76, 76
    svg = Svg(W, H)
    cx, cy = 32, 30
    web = []
    spokes = [(math.cos(a) * 30, math.sin(a) * 28) for a in (k * math.tau / 8 + 0.2 for k in range(8))]
    for dx, dy in spokes:
        web.append(D("M%s %s L%s %s", cx, cy, cx + dx, cy + dy))
    for f in (0.35, 0.65, 0.95):
        pts = [(cx + dx * f, cy + dy * f) for dx, dy in spokes]
        d = D("M%s %s", *pts[0])
        for i in range(1, 9):
            a, b = pts[i - 1], pts[i % 8]
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            d += D(" Q%s %s %s %s", mx + (cx - mx) * 0.18, my + (cy - my) * 0.18, b[0], b[1])
        web.append(d)
    svg.add(el("path", d=" ".join(web), fill="none", stroke="#FFFFFF", stroke_width=3.2,
               stroke_linecap="round", opacity=0.7))
    svg.add(el("path", d=" ".join(web), fill="none", stroke=P["silver_line"], stroke_width=1.4,
               stroke_linecap="round", opacity=0.85))
    sx, sy = 56, 56
    svg.add(el("path", d=D("M%s %s L%s %s", sx, 22, sx, sy - 8), stroke=P["silver_line"], stroke_width=1.2))
    light, base, deep, line = HUES["lilac"]
    legs = []
    for s in (-1, 1):
        for k, (ax, ay) in enumerate(((9, -6), (11, -1), (11, 4), (9, 9))):
            legs.append(D("M%s %s Q%s %s %s %s", sx + s * 4, sy + ay * 0.3, sx + s * ax, sy + ay - 4,
                          sx + s * (ax + 3), sy + ay + 1))
    shadowed(svg, [el("path", d=" ".join(legs), fill="none", stroke=P["lilac_line"], stroke_width=2,
                      stroke_linecap="round"),
                   el("circle", cx=sx, cy=sy, r=10.5, fill=svg.volume(base, deep, line, stem="spider"),
                      stroke=P["lilac_line"], stroke_width=1.8)])
    for s in (-1, 1):
        svg.add(el("circle", cx=sx + s * 3.3, cy=sy - 1.5, r=2.8, fill="#FFFFFF"))
        svg.add(el("circle", cx=sx + s * 3.3, cy=sy - 1, r=1.5, fill=P["pupil"]))
        svg.add(el("circle", cx=sx + s * 3.3 - 0.6, cy=sy - 1.8, r=0.6, fill="#FFFFFF"))
    svg.add(el("path", d=D("M%s %s Q%s %s %s %s", sx - 2.5, sy + 3.5, sx, sy + 5.5, sx + 2.5, sy + 3.5),
               fill="none", stroke="#FFFFFF", stroke_width=1.2, stroke_linecap="round"))
    svg.add(el("circle", cx=sx - 4, cy=sy - 5, r=2, fill="#FFFFFF", opacity=0.5))
    save(svg, "spider")


# ---------------------------------------------------------------- tools (drawn in their own box)
def tool_group(svg, items, sh):
    if sh:
        shadowed(svg, items)
    else:
        svg.group(items)


def draw_hand_brush(svg, sh=True):
    """A hand brush in a 100 x 80 box: wooden back and handle, soft butter bristles below."""
    wl, wb, wd, wline = HUES["wood"]
    bl, bb, bd, bline = HUES["butter"]
    svg.add("<g %s>" % attrs(transform="rotate(-14 50 40)"))
    bristles = ("M14 44 L70 44 L72 66 Q64 72 56 66 Q50 73 42 66 Q35 73 28 66 Q20 72 12 66 Z")
    tool_group(svg, [
        el("path", d=bristles, fill=svg.linear([(0, bl), (0.5, bb), (1, bd)], x1=0, y1=0, x2=0, y2=1,
                                               stem="bristle"),
           stroke=bline, stroke_width=2.5, stroke_linejoin="round"),
        el("path", d="M66 30 L92 26 Q98 26 98 32 Q98 38 92 38 L66 40 Z", fill=svg.linear(
            [(0, wl), (0.5, wb), (1, wd)], x1=0, y1=0, x2=0, y2=1, stem="handle"), stroke=wline,
           stroke_width=2.5, stroke_linejoin="round"),
        el("path", d="M10 46 Q10 26 40 24 Q70 24 72 46 Z", fill=svg.volume(wl, wb, wd, cy=0.2),
           stroke=wline, stroke_width=2.5, stroke_linejoin="round")], sh)
    svg.add(el("circle", cx=92, cy=32, r=2.5, fill=wline))
    svg.add(el("path", d="M20 50 L20 62 M30 50 L30 63 M40 50 L40 63 M50 50 L50 63 M60 50 L60 62",
               stroke=bline, stroke_width=1.5, stroke_linecap="round", opacity=0.5))
    svg.add(highlight(30, 31, 10, 3.5, opacity=0.5))
    svg.add("</g>")


def draw_mop(svg, sh=True):
    """A floor mop in a 100 x 80 box: sky handle rising to the right, a fluffy white head."""
    sl, sb, sd, sline = HUES["sky"]
    strands, inner = [], []
    for k in range(11):
        x = 20 + k * 5.2
        lean = (k - 5) * 1.7
        end = 61 + (3, 7, 4, 8, 5, 2, 7, 4, 8, 3, 6)[k]
        curl = 5 if k % 2 else -5
        d = D("M%s 40 C%s 50 %s 58 %s %s Q%s %s %s %s", x, x + curl * 0.6, x + lean - curl * 0.6, x + lean,
              end - 6, x + lean + curl * 0.3, end, x + lean + curl, end - 2)
        strands.append(el("path", d=d, fill="none", stroke=P["silver_deep"], stroke_width=10,
                          stroke_linecap="round"))
        inner.append(el("path", d=d, fill="none", stroke="#FFFFFF" if k % 3 else P["sky"], stroke_width=7,
                        stroke_linecap="round"))
    tool_group(svg, [
        el("path", d="M46 36 L92 6", stroke=sline, stroke_width=9, stroke_linecap="round"),
        el("path", d="M46 36 L92 6", stroke=sb, stroke_width=5.5, stroke_linecap="round")] + strands, sh)
    svg.group(inner)
    svg.add(el("rect", x=14, y=30, width=62, height=14, rx=7, fill=svg.linear(
        [(0, sl), (0.5, sb), (1, sd)], x1=0, y1=0, x2=0, y2=1, stem="mophead"), stroke=sline, stroke_width=2.5))
    svg.add(el("path", d="M60 26 L88 8", stroke="#FFFFFF", stroke_width=1.8, stroke_linecap="round", opacity=0.6))
    svg.add(el("rect", x=20, y=33, width=30, height=3, rx=1.5, fill="#FFFFFF", opacity=0.6))


def draw_feather_duster(svg, sh=True):
    """A feather duster in an 84 x 100 box: a puff of pink and lilac feathers on a wooden stick."""
    wl, wb, wd, wline = HUES["wood"]
    svg.add("<g %s>" % attrs(transform="rotate(18 42 50)"))
    feathers = []
    for k, (a, hue) in enumerate(((-60, "lilac"), (-35, "pink"), (-12, "berry"), (12, "pink"), (35, "lilac"),
                                  (58, "pink"), (0, "lilac"))):
        light, base, deep, line = HUES[hue]
        r = 30 if k < 6 else 26
        t = "rotate(%s 42 52)" % fmt(float(a))
        feathers.append(el("ellipse", cx=42, cy=52 - r * 0.62, rx=9.5, ry=r * 0.62, transform=t,
                           fill=svg.linear([(0, light), (0.5, base), (1, deep)], stem="feather"),
                           stroke=line, stroke_width=2))
    tool_group(svg, [
        el("rect", x=38, y=52, width=8, height=44, rx=4, fill=svg.linear([(0, wl), (0.5, wb), (1, wd)],
                                                                      stem="stick"),
           stroke=wline, stroke_width=2)] + feathers, sh)
    svg.add(el("rect", x=35, y=50, width=14, height=9, rx=3, fill=P["butter_base"], stroke=P["butter_line"],
               stroke_width=1.8))
    for a in (-35, 12, 58):
        t = "rotate(%s 42 52)" % fmt(float(a))
        svg.add(el("path", d="M42 48 L42 24", transform=t, stroke="#FFFFFF", stroke_width=1.5,
                   stroke_linecap="round", opacity=0.7))
    svg.add("</g>")


def draw_sponge(svg, sh=True):
    """A sponge in a 96 x 72 box: yellow, with a green scrub layer, holes and two bubbles."""
    bl, bb, bd, bline = HUES["butter"]
    gl, gb, gd, gline = HUES["grass"]
    svg.add("<g %s>" % attrs(transform="rotate(-8 48 36)"))
    tool_group(svg, [
        el("rect", x=12, y=42, width=72, height=16, rx=6, fill=svg.linear([(0, gl), (0.5, gb), (1, gd)], x1=0,
                                                                       y1=0, x2=0, y2=1, stem="scrub"),
           stroke=gline, stroke_width=2.5),
        el("rect", x=12, y=16, width=72, height=32, rx=9, fill=svg.volume(bl, bb, bd, cy=0.25), stroke=bline,
           stroke_width=2.5)], sh)
    holes = [el("ellipse", cx=x, cy=y, rx=r, ry=r * 0.8) for x, y, r in
             ((26, 28, 3.5), (40, 36, 2.5), (52, 26, 3), (66, 34, 3.5), (74, 24, 2.2), (34, 22, 2))]
    svg.group(holes, fill=bd, opacity=0.75)
    svg.add(highlight(28, 21, 10, 3, opacity=0.5))
    svg.add("</g>")
    for x, y, r in ((80, 12, 7), (68, 6, 4.5)):
        svg.add(el("circle", cx=x, cy=y, r=r, fill="#FFFFFF", opacity=0.55, stroke=P["sky_base"], stroke_width=1.5))
        svg.add(el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.3, fill="#FFFFFF"))


def tools():
    for name, w, h, draw in (("brushDust", 100, 80, draw_hand_brush), ("wiper", 100, 80, draw_mop),
                             ("brushSpider", 84, 100, draw_feather_duster), ("sponge", 96, 72, draw_sponge)):
        svg = Svg(w, h)
        draw(svg)
        save(svg, name)


# ---------------------------------------------------------------- task buttons, strip and bar
def draw_bin_icon(svg, sh=False):
    """The dust bin, drawn in a 100 x 100 box for the task button."""
    light, base, deep, line = HUES["mint"]
    tool_group(svg, [
        el("path", d="M22 28 L78 28 L70 90 Q69 94 64 94 L36 94 Q31 94 30 90 Z", fill=svg.linear(
            [(0, base), (0.35, light), (1, deep)], stem="minibin"), stroke=line, stroke_width=5,
           stroke_linejoin="round"),
        el("ellipse", cx=50, cy=28, rx=30, ry=8, fill=light, stroke=line, stroke_width=5)], sh)
    svg.add(el("path", d="M50 80 C38 78 38 60 56 54 C58 66 60 76 50 80 Z", fill="#FFFFFF"))


def draw_basket_icon(svg, sh=False):
    """The laundry basket with a sock peeking out, in a 100 x 100 box."""
    wl, wb, wd, wline = HUES["wood"]
    pl, pb, pd, pline = HUES["pink"]
    svg.add(el("path", d="M52 44 L54 6 L72 6 L70 26 Q88 26 90 36 Q92 44 84 46 Z", fill=pb, stroke=pline,
               stroke_width=4.5, stroke_linejoin="round"))
    svg.add(el("path", d="M54 18 L71 18", stroke="#FFFFFF", stroke_width=5))
    tool_group(svg, [
        el("path", d="M12 42 L88 42 L80 88 Q79 92 74 92 L26 92 Q21 92 20 88 Z", fill=svg.linear(
            [(0, wb), (0.35, wl), (1, wd)], stem="minibasket"), stroke=wline, stroke_width=5,
           stroke_linejoin="round")], sh)
    for y in (58, 74):
        svg.add(el("path", d=D("M20 %s L80 %s", y, y), stroke=wd, stroke_width=5, opacity=0.6))
    svg.add(el("rect", x=8, y=36, width=84, height=12, rx=6, fill=wl, stroke=wline, stroke_width=4.5))


def task_icon(name, draw, bw, bh, rot=0, seen=None):
    """seen: where the drawing shows in the icon as drawn plainly (centre x, y, width, height):
    it is then centred and grown to fill the button's inner ring."""
    S = 52
    svg = Svg(S, S)
    k = S / max(bw, bh) * 0.98
    if seen:
        cx, cy, w, h = seen
        z = max(1.0, 46 / max(w, h))
        svg.add("<g %s>" % attrs(transform="translate(%s %s) scale(%s) translate(%s %s)" % (
            fmt(S / 2), fmt(S / 2), fmt(z), fmt(-cx), fmt(-cy))))
    svg.add("<g %s>" % attrs(transform="translate(%s %s) scale(%s)" % (
        fmt((S - bw * k) / 2), fmt((S - bh * k) / 2), fmt(k))))
    draw(svg, sh=False)
    svg.add("</g>")
    if seen:
        svg.add("</g>")
    save(svg, name)


def task_buttons():
    """Round white buttons on a cream strip at the right edge; each shows the task's tool."""
    S = 72
    svg = Svg(S, S)
    r = S / 2 - 4
    light, base, deep, line = HUES["lilac"]
    fill = svg.radial([(0, "#FFFFFF"), (0.7, "#FFFFFF"), (1, light)], cx=0.4, cy=0.3, r=0.8, stem="disc")
    svg.add("<g %s>" % attrs(filter=svg.shadow(blur=2.2, dx=0, dy=2.6, alpha=0.3)))
    svg.add(el("circle", cx=S / 2, cy=S / 2 - 1.5, r=r - 1.8, fill=fill, stroke=base, stroke_width=3.5))
    svg.add("</g>")
    svg.add(el("circle", cx=S / 2, cy=S / 2 - 1.5, r=r - 6, fill="none", stroke=light, stroke_width=2))
    save(svg, "btnBg")
    task_icon("icon1", draw_bin_icon, 100, 100, seen=(26, 29.5, 34, 41))
    task_icon("icon2", draw_basket_icon, 100, 100)
    task_icon("icon3", draw_hand_brush, 100, 80, seen=(27.75, 29, 44.5, 32))
    task_icon("icon4", draw_mop, 100, 80)
    task_icon("icon5", draw_feather_duster, 84, 100, seen=(28.25, 28.25, 33.5, 41.5))
    # the strip: a tab fixed to the right edge
    W, H = 84, 600
    svg = Svg(W, H)
    shadowed(svg, [el("path", d="M84 6 L22 6 Q6 6 6 22 L6 578 Q6 594 22 594 L84 594 Z",
                      fill=svg.linear([(0, P["cream"]), (1, "#FBEEDC")], stem="strip"),
                      stroke=P["peach_base"], stroke_width=3, stroke_linejoin="round")])
    svg.add(el("path", d="M84 14 L24 14 Q14 14 14 24 L14 576 Q14 586 24 586 L84 586", fill="none",
               stroke=P["peach"], stroke_width=2.5, stroke_dasharray="2 9", stroke_linecap="round"))
    save(svg, "stripBg")


def progress_bar():
    svg = Svg(300, 30)
    shadowed(svg, [el("rect", x=2, y=2, width=296, height=24, rx=12, fill="#FFFFFF",
                      stroke=P["lilac_base"], stroke_width=3.5)])
    save(svg, "barBg")
    svg = Svg(292, 22)
    g = vlinear(svg, [(0, P["mint"]), (0.5, P["mint_base"]), (1, P["mint_deep"])], "fill")
    svg.add(el("rect", x=1, y=2, width=290, height=18, rx=9, fill=g))
    svg.add(el("rect", x=8, y=5, width=276, height=4, rx=2, fill="#FFFFFF", opacity=0.5))
    save(svg, "barFill")


# ---------------------------------------------------------------- particles (white: the particle
# files tint them)
def particles():
    svg = Svg(16, 16)
    svg.add(el("circle", cx=8, cy=8, r=6.6, fill=svg.radial(
        [(0, "#FFFFFF", 0.15), (0.8, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.9)], cx=0.5, cy=0.5, r=0.5,
        stem="bubble"), stroke="#FFFFFF", stroke_width=1.2))
    svg.add(el("ellipse", cx=5.6, cy=5.4, rx=2, ry=1.3, fill="#FFFFFF", transform="rotate(-35 5.6 5.4)"))
    save(svg, "bubble")
    svg = Svg(16, 16)
    g = svg.radial([(0, "#FFFFFF", 0.95), (0.6, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)], cx=0.5, cy=0.5, r=0.5,
                   stem="puff")
    for x, y, r in ((7, 9, 5.5), (10, 7, 4.5), (5.5, 6, 3.5)):
        svg.add(el("circle", cx=x, cy=y, r=r, fill=g))
    save(svg, "dustPuff")
    svg = Svg(12, 12)
    svg.add(el("path", d="M2 6 L10 6 M6 2 L6 10 M3 3 L9 9 M9 3 L3 9", stroke="#FFFFFF", stroke_width=1.2,
               stroke_linecap="round", opacity=0.9))
    svg.add(el("circle", cx=6, cy=6, r=3, fill="none", stroke="#FFFFFF", stroke_width=1))
    save(svg, "webBit")


# ---------------------------------------------------------------- close-up panels
def panel_card(w, h, name, hue="lilac"):
    """A big rounded card that opens over the room for a close-up, with a soft shadow."""
    svg = Svg(w, h)
    light, base, deep, line = HUES[hue]
    shadowed(svg, [el("rect", x=10, y=6, width=w - 24, height=h - 26, rx=44,
                      fill=vlinear(svg, [(0, "#FFFDF8"), (1, P["cream"])], "card"),
                      stroke=base, stroke_width=10)])
    svg.add(el("rect", x=24, y=20, width=w - 52, height=h - 54, rx=32, fill="none", stroke=light,
               stroke_width=3, stroke_dasharray="3 12", stroke_linecap="round"))
    svg.add(el("rect", x=10, y=6, width=w - 24, height=h - 26, rx=44, fill="none", stroke=line,
               stroke_width=2, opacity=0.5))
    save(svg, name)


def big_mirror():
    """The wall mirror up close: an oval lilac frame with a bow, the glass shining."""
    W, H = 260, 320
    svg = Svg(W, H)
    light, base, deep, line = HUES["lilac"]
    cx, cy = 130, 162
    shadowed(svg, [el("ellipse", cx=cx, cy=cy, rx=122, ry=150, fill=svg.volume(light, base, deep),
                      stroke=line, stroke_width=4)])
    beads = [el("circle", cx=cx + math.cos(a) * 114, cy=cy + math.sin(a) * 142, r=3.5)
             for a in (k * math.tau / 28 for k in range(28))]
    svg.group(beads, fill="#FFFFFF", opacity=0.6)
    mirror_glass(svg, cx, cy, 104, 134)
    svg.add(el("ellipse", cx=cx, cy=cy, rx=104, ry=134, fill="none", stroke=line, stroke_width=3))
    pl, pb, pd, pline = HUES["pink"]
    bow = svg.volume(pl, pb, pd, stem="bow")
    svg.add(el("path", d="M130 16 C112 2 96 6 98 18 C100 30 116 28 130 20 C144 28 160 30 162 18 C164 6 148 2 130 16 Z",
               fill=bow, stroke=pline, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(el("circle", cx=130, cy=18, r=6, fill=pd, stroke=pline, stroke_width=2))
    svg.add(highlight(66, 60, 22, 7, angle=-40, opacity=0.3))
    save(svg, "mirror")


def mirror_dirt():
    """Smudges over the big mirror's glass (the game fades them as the sponge rubs)."""
    W, H = 240, 300
    svg = Svg(W, H)
    cx, cy = 120, 152
    clip = svg.clip(el("ellipse", cx=cx, cy=cy, rx=104, ry=134))
    svg.add("<g %s>" % attrs(clip_path=clip))
    svg.add(el("ellipse", cx=cx, cy=cy, rx=104, ry=134, fill=P["dirt"], opacity=0.28))
    smudges(svg, cx, cy, 104, 134, 5, n=12, alpha=0.6)
    specks = [el("circle", cx=x, cy=y, r=r) for x, y, r in
              ((84, 70, 3), (160, 120, 2.5), (96, 240, 3), (176, 200, 2), (60, 170, 2.5), (140, 60, 2))]
    svg.group(specks, fill=P["dirt_deep"], opacity=0.6)
    svg.add("</g>")
    save(svg, "dirt")


def big_vase():
    svg = Svg(150, 190)
    vase_picture(svg, 136, 178, 7, 4, 4)
    save(svg, "vase")


def flower(k, kind):
    """A flower to put in the vase: bloom at the top, a stem with two leaves; the stem ends 30 px
    above the bottom, where the vase's mouth is when the flower stands in it."""
    W, H = 84, 150
    svg = Svg(W, H)
    gl, gb, gd, gline = HUES["grass"]
    stem_end = 120
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    svg.add("<g %s>" % attrs(transform="translate(6 0)"))
    svg.add(el("path", d=D("M36 48 Q31 84 36 %s", stem_end), fill="none", stroke=gline, stroke_width=7.5,
               stroke_linecap="round"))
    svg.add(el("path", d=D("M36 48 Q31 84 36 %s", stem_end), fill="none", stroke=gb, stroke_width=4,
               stroke_linecap="round"))
    leaf = svg.linear([(0, gl), (0.5, gb), (1, gd)], stem="leaf")
    svg.add(el("path", d="M34 92 C22 90 10 82 8 70 C22 70 32 78 34 92 Z", fill=leaf, stroke=gline,
               stroke_width=2.2, stroke_linejoin="round"))
    svg.add(el("path", d="M35 104 C48 102 62 94 64 80 C50 80 38 90 35 104 Z", fill=leaf, stroke=gline,
               stroke_width=2.2, stroke_linejoin="round"))
    flower_head(svg, kind, 36, 34, {"tulip": 27, "iris": 32}.get(kind, 29))
    svg.add("</g>")
    svg.add("</g>")
    svg.add(highlight(34, 22, 7, 3.5, opacity=0.45))
    save(svg, "flower%d" % k)


def big_lamp():
    """The room's lamp up close: a long scalloped shade; its five sockets hang below it."""
    W, H = 340, 90
    svg = Svg(W, H)
    light, base, deep, line = HUES["butter"]
    n = 16
    x0, x1 = 14, 326
    step = (x1 - x0) / n
    rim = "".join(D("Q%s %s %s %s", x1 - step * k - step / 2, 88, x1 - step * (k + 1), 78) for k in range(n))
    shadowed(svg, [
        el("rect", x=160, y=2, width=20, height=12, rx=3, fill=P["wood_deep"], stroke=P["wood_line"], stroke_width=2),
        el("path", d="M%s 78 C20 40 90 12 170 12 C250 12 320 40 %s 78 " % (x0, x1) + rim + " Z",
           fill=svg.volume(light, base, deep, cx=0.35, cy=0.2, r=0.9), stroke=line, stroke_width=3.5,
           stroke_linejoin="round")])
    svg.add(el("path", d="M50 50 Q100 26 170 24", fill="none", stroke="#FFFFFF", stroke_width=6,
               stroke_linecap="round", opacity=0.6))
    dots = [el("circle", cx=x, cy=58 - 14 * math.cos((x - 170) / 200), r=5) for x in range(70, 290, 40)]
    svg.group(dots, fill=P["coral_base"], stroke=P["coral_line"], stroke_width=1.2)
    save(svg, "lamp")


def socket():
    W, H = 40, 40
    svg = Svg(W, H)
    metal = svg.linear([(0, P["silver_deep"]), (0.35, "#FFFFFF"), (1, P["silver_deep"])], stem="socket")
    shadowed(svg, [el("path", d="M10 2 L30 2 L30 24 Q30 34 20 36 Q10 34 10 24 Z", fill=metal,
                      stroke=P["silver_line"], stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M11 12 L29 12 M11 20 L29 20", stroke=P["silver_line"], stroke_width=1.5, opacity=0.6))
    svg.add(el("ellipse", cx=20, cy=33, rx=5, ry=2.5, fill=P["silver_line"]))
    save(svg, "socket")


def bulb(k, hue):
    """A light bulb hanging screw-up (the screw goes into the socket above it); glass tinted a
    party colour so the five are told apart."""
    W, H = 72, 88
    svg = Svg(W, H)
    light, base, deep, line = HUES[hue]
    glass = svg.radial([(0, "#FFFFFF"), (0.45, light), (1, base)], cx=0.38, cy=0.6, r=0.7, stem="glass")
    metal = svg.linear([(0, P["silver_deep"]), (0.35, "#FFFFFF"), (1, P["silver_deep"])], stem="screw")
    shadowed(svg, [
        el("path", d="M26 6 L46 6 L46 28 L26 28 Z", fill=metal, stroke=P["silver_line"], stroke_width=2.2,
           stroke_linejoin="round"),
        el("path", d="M27 28 L45 28 C46 36 58 42 58 58 C58 72 48 82 36 82 C24 82 14 72 14 58 "
                     "C14 42 26 36 27 28 Z", fill=glass, stroke=line, stroke_width=2.5, stroke_linejoin="round")])
    svg.add(el("path", d="M25 12 L47 14 M25 19 L47 21", stroke=P["silver_line"], stroke_width=1.8,
               stroke_linecap="round"))
    svg.add(el("path", d="M31 30 L33 52 Q36 58 39 52 L41 30", fill="none", stroke=P["butter_deep"],
               stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"))
    svg.add(el("path", d="M22 52 Q22 64 30 72", fill="none", stroke="#FFFFFF", stroke_width=4,
               stroke_linecap="round", opacity=0.8))
    save(svg, "blub%d" % k)


def pillows_up_close():
    """The pillow up close: open along its middle seam (stuffing gone), then sewn and plump. The
    seam runs 280 px across the middle, where the stitches and the needle go."""
    W, H = 360, 220
    svg = Svg(W, H)
    sl, sb, sd, sline = HUES["silver"]
    shadowed(svg, [el("path", d=pillow_shape(svg, 320, 160, 18, 26, 14), fill=svg.volume(
        "#FFFFFF", sl, sb, stem="open"), stroke=sline, stroke_width=4, stroke_linejoin="round")])
    svg.add(el("path", d="M40 110 Q180 78 320 110 Q180 142 40 110 Z", fill=svg.linear(
        [(0, P["lilac_line"]), (0.5, P["lilac_deep"]), (1, P["lilac_line"])], x1=0, y1=0, x2=0, y2=1,
        stem="gap"), stroke=sline, stroke_width=3, stroke_linejoin="round"))
    for x, y, r in ((96, 110, 9), (150, 106, 12), (236, 112, 8), (274, 108, 6)):
        svg.add(el("circle", cx=x, cy=y, r=r, fill="#FFFFFF", opacity=0.85))
    svg.add(el("path", d="M66 62 L84 72 L102 62 M258 160 L276 150 L294 160", fill="none", stroke=sd,
               stroke_width=2.5, stroke_linecap="round", opacity=0.7))
    svg.add(highlight(90, 52, 40, 9, opacity=0.5))
    save(svg, "pillowOpen")
    svg = Svg(W, H)
    pl, pb, pd, pline = HUES["pink"]
    shadowed(svg, [el("path", d=pillow_shape(svg, 324, 164, 16, 24, 24), fill=svg.volume(
        "#FFFFFF", pl, pb, stem="sewn"), stroke=pline, stroke_width=4, stroke_linejoin="round")])
    svg.add(el("path", d="M34 110 Q180 100 326 110", fill="none", stroke=pb, stroke_width=3, opacity=0.8))
    for x, y in ((100, 62), (262, 158)):
        svg.add(el("path", d=D("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z", x, y + 12, x - 17, y,
                               x - 10, y - 14, x, y - 5, x + 10, y - 14, x + 17, y, x, y + 12),
                   fill=pd, stroke=pline, stroke_width=1.8))
    svg.add(highlight(90, 48, 42, 10, opacity=0.55))
    save(svg, "pillowSewn")
    svg = Svg(140, 18)
    d = " ".join(D("M%s 3 L%s 15 M%s 15 L%s 3", x, x + 11, x, x + 11) for x in range(5, 128, 16))
    svg.add(el("path", d=d, stroke=P["pink_line"], stroke_width=5, stroke_linecap="round"))
    svg.add(el("path", d=d, stroke=P["pink"], stroke_width=2.6, stroke_linecap="round"))
    save(svg, "stitches")


def cotton(k):
    """A puff of cotton stuffing, each a different cluster of bumps."""
    W, H = 76, 72
    svg = Svg(W, H)
    sets = {
        1: ((28, 40, 16), (46, 36, 17), (38, 26, 13), (54, 48, 12), (22, 50, 11)),
        2: ((30, 36, 18), (50, 40, 15), (40, 52, 13), (20, 48, 10), (56, 28, 10)),
        3: ((38, 38, 20), (20, 42, 12), (56, 42, 12), (38, 22, 11), (30, 54, 10)),
        4: ((26, 34, 14), (44, 30, 14), (56, 44, 14), (36, 48, 16), (18, 50, 9)),
    }[k]
    outer = [el("circle", cx=x, cy=y, r=r + 2.5) for x, y, r in sets]
    inner = [el("circle", cx=x, cy=y, r=r) for x, y, r in sets]
    svg.group(outer, fill=P["lilac_base"], filter=svg.shadow())
    svg.group(inner, fill=svg.radial([(0, "#FFFFFF"), (0.75, "#FFFFFF"), (1, P["lilac"])], cx=0.4, cy=0.35,
                                     r=0.7, stem="fluff"))
    x, y, r = sets[0]
    svg.add(el("circle", cx=x - r * 0.3, cy=y - r * 0.35, r=r * 0.3, fill="#FFFFFF"))
    svg.add(el("path", d=D("M%s %s Q%s %s %s %s", sets[1][0] - 6, sets[1][1] + 6, sets[1][0], sets[1][1] + 9,
                           sets[1][0] + 6, sets[1][1] + 5),
               fill="none", stroke=P["lilac"], stroke_width=2, stroke_linecap="round"))
    save(svg, "coton%d" % k)


def needle():
    """A sewing needle pointing left, a pink thread through its eye looping below."""
    W, H = 130, 72
    svg = Svg(W, H)
    metal = svg.linear([(0, "#FFFFFF"), (0.45, P["silver_base"]), (1, P["silver_deep"])], x1=0, y1=0, x2=0, y2=1,
                       stem="needle")
    svg.add(el("path", d="M100 30 C112 34 122 46 114 56 C106 66 84 62 80 52", fill="none",
               stroke=P["pink_line"], stroke_width=6, stroke_linecap="round"))
    svg.add(el("path", d="M100 30 C112 34 122 46 114 56 C106 66 84 62 80 52", fill="none",
               stroke=P["pink_base"], stroke_width=3.5, stroke_linecap="round"))
    shadowed(svg, [el("path", d="M6 34 Q40 26 104 25 Q116 25 116 32 Q116 39 104 39 Q40 38 6 34 Z", fill=metal,
                      stroke=P["silver_line"], stroke_width=2.2, stroke_linejoin="round")])
    svg.add(el("ellipse", cx=105, cy=32, rx=6, ry=2.6, fill=P["silver_line"]))
    svg.add(el("path", d="M100 30 C98 28 96 30 98 33", fill="none", stroke=P["pink_base"], stroke_width=2.5,
               stroke_linecap="round"))
    svg.add(el("path", d="M24 32 L90 30", stroke="#FFFFFF", stroke_width=1.5, stroke_linecap="round", opacity=0.9))
    save(svg, "needle")


def close_ups():
    panel_card(420, 440, "zoomBg")
    panel_card(640, 470, "panelBg")
    big_mirror()
    mirror_dirt()
    big_vase()
    for k, kind in enumerate(("rose", "daisy", "tulip", "iris"), 1):
        flower(k, kind)
    big_lamp()
    socket()
    for k, hue in enumerate(("butter", "pink", "mint", "sky", "lilac"), 1):
        bulb(k, hue)
    pillows_up_close()
    for k in range(1, 5):
        cotton(k)
    needle()


# ---------------------------------------------------------------- main
def room():
    wall()
    floor()
    skirting()
    window()
    curtain()
    curtain_rod()
    bed()
    bed_pillows()
    wall_mirror()
    wall_mirror_dirt()
    shelf()
    room_vase()
    room_flowers()
    lamp_cord()
    room_lamp()
    room_lamp_light()
    shoes()
    salon.disc_button(150, 60, "butter", salon.icon_star, "cleaning/moreGames.svg")


def trash_and_clothes():
    banana()
    paper_ball()
    can()
    bottle()
    juice_box()
    apple_core()
    dust_bin()
    tshirt()
    sock()
    scarf()
    dress()
    pants()
    basket()


if __name__ == "__main__":
    room()
    trash_and_clothes()
    dust()
    water()
    spider()
    tools()
    task_buttons()
    progress_bar()
    particles()
    close_ups()
    for w in written + salon.written:
        print("wrote", w)
