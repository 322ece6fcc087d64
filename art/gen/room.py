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
from kit.kit import (HUES, PALETTE, Svg, attrs, button_disc, el, fmt, highlight,  # noqa: E402
                     line_width, rounded_poly)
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
    W, H = 70, 200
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
    W, H = 240, 150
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
    """A pillow outline with four soft corners; puff bulges the long sides."""
    x1, y1 = x0 + w, y0 + h
    return D("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z",
             x0, y0, (x0 + x1) / 2, y0 - puff, x1, y0, x1 - puff * 0.6, (y0 + y1) / 2, x1, y1,
             (x0 + x1) / 2, y1 + puff, x0, y1, x0 + puff * 0.6, (y0 + y1) / 2, x0, y0)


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
    prints = []
    for k, (x, y) in enumerate(((cx - rx * 0.3, cy - ry * 0.35), (cx + rx * 0.35, cy + ry * 0.3))):
        r = min(rx, ry) * 0.22
        for j in range(3):
            prints.append(el("ellipse", cx=x, cy=y, rx=r * (1 - j * 0.28), ry=r * 1.25 * (1 - j * 0.28)))
    svg.group(prints, fill="none", stroke=P["dirt_deep"], stroke_width=max(1, min(rx, ry) * 0.04),
              opacity=0.45)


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


if __name__ == "__main__":
    room()
    for w in written + salon.written:
        print("wrote", w)
