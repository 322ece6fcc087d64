#!/usr/bin/env python3
"""Assembles a layout (an armature or a scene .csb) from the art sources at its rest pose into
one SVG, to check that the parts line up before looking at the game:

    art/gen/assemble.py assets/Armatures/level1_kitty1.csb /tmp/kitty.svg [--hidden] [--scale S]

--hidden also draws the sprites that start invisible or transparent (overlays such as foam).
The output refers to the part SVGs by path; render it with rsvg-convert."""

import json
import math
import os
import re
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate_cw(deg):
    r = math.radians(deg)
    return (math.cos(r), -math.sin(r), math.sin(r), math.cos(r), 0, 0)


def source_of(picture):
    stem = picture[:-4] if picture.endswith(".png") else picture
    for base in ("misc", "", "particles"):
        p = os.path.join(ART, base, stem + ".svg")
        if os.path.exists(p):
            return p
    return None


def svg_size(path):
    with open(path) as f:
        head = f.read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w, h


def inline(path, prefix, w, h):
    """The part's SVG as a nested <svg>, its ids made unique."""
    with open(path) as f:
        text = f.read()
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), text)
    text = re.sub(r'<svg [^>]*>', '<svg width="%g" height="%g" viewBox="0 0 %g %g">' % (w, h, w, h),
                  text, count=1)
    return text


def pair(v, default):
    if v is None:
        return default
    if isinstance(v, (int, float)):
        return (v, v)
    return tuple(v)


def walk(node, parent, show_hidden, out, order):
    kind = node.get("kind")
    if node.get("visible") is False and not show_hidden:
        return
    if node.get("opacity") == 0 and not show_hidden:
        return
    size = (0, 0)
    src = None
    if kind == "sprite" and node.get("picture"):
        src = source_of(node["picture"])
        if src:
            size = svg_size(src)
    if node.get("size"):
        size = tuple(node["size"])
    anchor = pair(node.get("anchor"), (0.5, 0.5) if kind == "sprite" else (0, 0))
    pos = pair(node.get("pos"), (0, 0))
    sx, sy = pair(node.get("scale"), (1, 1))
    m = mul(parent, translate(*pos))
    m = mul(m, rotate_cw(node.get("rotation", 0)))
    m = mul(m, (sx, 0, 0, sy, 0, 0))
    m = mul(m, translate(-anchor[0] * size[0], -anchor[1] * size[1]))
    z = node.get("z", 0)
    if src:
        out.append((order + [z], m, size, src, node.get("name")))
    elif kind == "sprite":
        sys.stderr.write("no source for %s\n" % node.get("picture"))
    kids = sorted(enumerate(node.get("children", [])), key=lambda t: (t[1].get("z", 0), t[0]))
    for i, c in kids:
        walk(c, m, show_hidden, out, order + [z, i])


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    show_hidden = "--hidden" in sys.argv
    scale = 1.0
    if "--scale" in sys.argv:
        scale = float(sys.argv[sys.argv.index("--scale") + 1])
        args = [a for a in args if a != str(sys.argv[sys.argv.index("--scale") + 1])]
    layout, target = args[0], args[1]
    with open(layout) as f:
        root = json.load(f)["root"]
    items = []
    walk(root, (1, 0, 0, 1, 0, 0), show_hidden, items, [])
    if not items:
        sys.exit("nothing to draw in " + layout)
    # painter's order: by z within each parent, depth first (as the engine draws)
    corners = []
    for _, m, (w, h), _, _ in items:
        for u, v in ((0, 0), (w, 0), (0, h), (w, h)):
            corners.append((m[0] * u + m[2] * v + m[4], m[1] * u + m[3] * v + m[5]))
    x0 = min(c[0] for c in corners) - 10
    x1 = max(c[0] for c in corners) + 10
    y0 = min(c[1] for c in corners) - 10
    y1 = max(c[1] for c in corners) + 10
    W, H = (x1 - x0), (y1 - y0)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             'width="%d" height="%d" viewBox="%f %f %f %f">' % (W * scale, H * scale, x0, -y1, W, H)]
    lines.append('<rect x="%f" y="%f" width="%f" height="%f" fill="#E8F0F4"/>' % (x0, -y1, W, H))
    for k, (_, m, (w, h), src, name) in enumerate(items):
        # picture px (u, v downwards) -> local (u, h - v) -> world -> svg (x, -y)
        a, b, c, d, e, f = mul((1, 0, 0, -1, 0, 0), mul(m, (1, 0, 0, -1, 0, h)))
        lines.append('<g transform="matrix(%f %f %f %f %f %f)"><title>%s</title>%s</g>'
                     % (a, b, c, d, e, f, name, inline(src, "p%d_" % k, w, h)))
    lines.append("</svg>")
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
