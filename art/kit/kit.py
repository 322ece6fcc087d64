"""Shared drawing kit for the game's pictures: palette, outline and shading recipe, the button
disc and the kitties' parts. Python 3 standard library only.

Every picture is one plain SVG whose user units are design pixels (the size the layouts use);
the renderer scales the same file to 1x and 2x. Coordinates inside a picture are SVG's own
(y grows downwards); the layouts' y grows upwards, so a layout offset (dx, dy) from a part's
centre is (dx, -dy) here.
"""

import math
import os

# ---------------------------------------------------------------- palette
# One warm pastel palette. Each hue has a light, base and deep tone; the outline of a shape is
# the "line" tone of its own hue, never black.
PALETTE = {
    "cream": "#FFF6E8", "cream_deep": "#F3DDBE", "cream_line": "#C9A77E",
    "peach": "#FFD9B8", "peach_base": "#F9B98A", "peach_deep": "#E8956A", "peach_line": "#B8673C",
    "pink": "#FFD3DE", "pink_base": "#FF9EB8", "pink_deep": "#F0708F", "pink_line": "#C2456A",
    "rose": "#FF7F96", "rose_line": "#C94F66",
    "mint": "#D4F5E4", "mint_base": "#8EE3B4", "mint_deep": "#43B87A", "mint_line": "#237A4E",
    "sky": "#D8EEFF", "sky_base": "#8CCBF5", "sky_deep": "#4A9FE0", "sky_line": "#2A6BA8",
    "lilac": "#EBDDFF", "lilac_base": "#C7A4F2", "lilac_deep": "#9B6FD6", "lilac_line": "#6E48A8",
    "butter": "#FFF5C2", "butter_base": "#FFE07A", "butter_deep": "#F5BE3C", "butter_line": "#B9862A",
    "coral": "#FFC9B5", "coral_base": "#FF9A7A", "coral_deep": "#F06A4A", "coral_line": "#B5442C",
    "grass": "#DDF2C4", "grass_base": "#A8DC7A", "grass_deep": "#72B84A", "grass_line": "#4A8030",
    "teal": "#CFF3EE", "teal_base": "#7FD6CB", "teal_deep": "#3AAFA0", "teal_line": "#1F7A70",
    "berry": "#F4C6E8", "berry_base": "#E07AC4", "berry_deep": "#B8489C", "berry_line": "#7E2A6A",
    "silver": "#F4F6FA", "silver_base": "#D5DCE6", "silver_deep": "#A9B4C4", "silver_line": "#6D7A8E",
    "wood": "#F2D3B0", "wood_base": "#D9A978", "wood_deep": "#B57F4E", "wood_line": "#7E5430",
    "white": "#FFFFFF",
    "ink": "#3B2A20",        # pupils and the darkest face lines
    "pupil": "#1E1410",
    "blush": "#FF8FA3",
    "tongue": "#FF8FA3",
    "mouth_line": "#7A3E2A",
    "dirt": "#9A8A7C", "dirt_deep": "#6F6258",
    "water": "#8FD3FF", "water_deep": "#3E9BE0", "water_line": "#2A74B8",
}

# Accent families: (light, base, deep, line). Used for tools, buttons, clothes.
HUES = {h: (PALETTE[h], PALETTE[h + "_base"], PALETTE[h + "_deep"], PALETTE[h + "_line"])
        for h in ("peach", "pink", "mint", "sky", "lilac", "butter", "coral", "grass", "teal",
                  "berry", "silver", "wood")}


class Fur:
    """A kitty's colouring: fur tones, belly, inner ear, eyes, and its one marking."""

    def __init__(self, light, base, deep, line, belly, belly_deep, inner_ear, iris, marking,
                 mark_colour):
        self.light, self.base, self.deep, self.line = light, base, deep, line
        self.belly, self.belly_deep, self.inner_ear = belly, belly_deep, inner_ear
        self.iris, self.marking, self.mark_colour = iris, marking, mark_colour


FURS = {
    # The two kitties of the game: a ginger tabby with forehead stripes and green eyes, and a
    # snow-white kitty with one lilac-grey patch over its right eye and blue eyes.
    "ginger": Fur("#FFD9A8", "#F9B46E", "#E8924A", "#B8672C", "#FFF6EA", "#FBE1C4", "#FFB3C1",
                  ("#7FC8A9", "#3E8E6E", "#2B6A52"), "stripes", "#E0863E"),
    "snowy": Fur("#FFFFFF", "#F4F1F8", "#DAD3E6", "#8E82A6", "#FFFFFF", "#EFEAF5", "#FFC2D1",
                 ("#9FD4FF", "#4A90D9", "#2E5F9E"), "patch", "#B9AECB"),
    # The other kitties on the selection screen.
    "smoky": Fur("#E6E9EF", "#BFC6D2", "#98A1B2", "#5E6678", "#F7F8FB", "#E3E6EE", "#FFB8C8",
                 ("#FFE08A", "#E0B02E", "#A07A10"), "socks", "#8A93A6"),
    "vanilla": Fur("#FFFBEF", "#FFEFC8", "#F0D9A0", "#B89A5A", "#FFFFFF", "#FFF4DA", "#FFB8C8",
                   ("#B9E29A", "#6FAE4A", "#4A7E2E"), "spots", "#E8C27A"),
    "cocoa": Fur("#D9B99E", "#B48866", "#8E6446", "#5C3C26", "#F4E2D0", "#E2C6AC", "#F5A3B5",
                 ("#FFD07A", "#E09A2E", "#9A6410"), "blaze", "#F4E2D0"),
    "rosy": Fur("#FFE6EC", "#FFC4D2", "#F29CB2", "#B8607A", "#FFF6F8", "#FFE0E8", "#FF9AB4",
                ("#C9B4FF", "#8A6EE0", "#5C44A8"), "heart", "#F07A9A"),
}


# ---------------------------------------------------------------- SVG document
def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


class Svg:
    """One picture: a size in design px, a <defs> block, and the drawn elements in order."""

    def __init__(self, w, h, title=""):
        self.w, self.h, self.title = w, h, title
        self.defs, self.body, self._ids = [], [], set()

    def uid(self, stem):
        n, i = stem, 1
        while n in self._ids:
            i += 1
            n = "%s%d" % (stem, i)
        self._ids.add(n)
        return n

    def add(self, *items):
        self.body.extend(items)
        return self

    def group(self, items, **kw):
        self.body.append("<g %s>" % attrs(**kw))
        self.body.extend(items)
        self.body.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
                'viewBox="0 0 %s %s">' % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h)))
        parts = [head]
        if self.title:
            parts.append("  <title>%s</title>" % self.title)
        if self.defs:
            parts.append("  <defs>")
            parts.extend("    " + d for d in self.defs)
            parts.append("  </defs>")
        depth = 1
        for b in self.body:
            if b.startswith("</"):
                depth -= 1
            parts.append("  " * depth + b)
            if b.startswith("<g") and not b.endswith("/>"):
                depth += 1
        parts.append("</svg>")
        return "\n".join(parts) + "\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = self.text()
        try:
            with open(path) as f:
                if f.read() == data:
                    return False
        except OSError:
            pass
        with open(path, "w") as f:
            f.write(data)
        return True

    # ------------------------------------------------------------ shading recipe
    def radial(self, stops, cx=0.38, cy=0.3, r=0.78, stem="shade"):
        """Volume fill: light at the top left, deeper towards the lower right."""
        gid = self.uid(stem)
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, "" if a is None else ' stop-opacity="%s"' % fmt(a))
            for o, c, a in (st if len(st) == 3 else (st[0], st[1], None) for st in stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), s))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=1, y2=0, stem="lin"):
        gid = self.uid(stem)
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def volume(self, light, base, deep, **kw):
        return self.radial([(0, light), (0.6, base), (1, deep)], **kw)

    def shadow(self, blur=None, dx=None, dy=None, alpha=0.25):
        """The one soft drop shadow of an object (down and to the right, light is top left)."""
        size = min(self.w, self.h)
        blur = blur if blur is not None else max(1.2, size * 0.02)
        dx = dx if dx is not None else max(0.8, size * 0.012)
        dy = dy if dy is not None else max(1.2, size * 0.025)
        key = "drop_%s_%s_%s_%s" % (fmt(blur), fmt(dx), fmt(dy), fmt(alpha))
        fid = key.replace(".", "_")
        if fid not in self._ids:
            self._ids.add(fid)
            self.defs.append(
                '<filter id="%s" filterUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">'
                '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
                '<feOffset dx="%s" dy="%s"/>'
                '<feComponentTransfer><feFuncA type="linear" slope="%s"/></feComponentTransfer>'
                '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
                % (fid, fmt(self.w), fmt(self.h), fmt(blur), fmt(dx), fmt(dy), fmt(alpha)))
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self.uid("clip")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid


def line_width(w, h):
    """Outline width in design px: 2 for small parts, up to 4 for big ones."""
    return max(1.5, min(4.0, min(w, h) / 40.0 + 1.5))


def highlight(cx, cy, rx, ry, angle=-20, opacity=0.35):
    """The semi-transparent white highlight on the lit (top left) side."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", opacity=opacity,
              transform="rotate(%s %s %s)" % (fmt(angle), fmt(cx), fmt(cy)))


def rounded_poly(points, r):
    """Path through the points (a closed polygon) with rounded corners of radius r."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(a[0]), fmt(a[1])))
        d.append("Q%s %s %s %s" % (fmt(p1[0]), fmt(p1[1]), fmt(b[0]), fmt(b[1])))
    return " ".join(d) + " Z"


# ---------------------------------------------------------------- button disc
def button_disc(svg, cx, cy, r, hue):
    """A round button: gradient disc in an accent hue, darker rim, top-left gloss, soft drop
    shadow. The caller draws the white icon on top (see icon_group)."""
    light, base, deep, line = HUES[hue]
    fill = svg.radial([(0, light), (0.55, base), (1, deep)], cx=0.4, cy=0.3, r=0.8, stem="disc")
    lw = max(2.5, r / 12)
    svg.add("<g %s>" % attrs(filter=svg.shadow(blur=r * 0.07, dx=0, dy=r * 0.08, alpha=0.3)))
    svg.add(el("circle", cx=cx, cy=cy, r=r - lw / 2, fill=fill, stroke=line, stroke_width=lw))
    svg.add(highlight(cx - r * 0.22, cy - r * 0.5, r * 0.45, r * 0.2, opacity=0.32))
    svg.add("</g>")
    return lw


def icon_group(svg, items, stroke_width):
    """White icon shapes, with a thin rounded white stroke so small icons stay bold."""
    svg.group(items, fill="#FFFFFF", stroke="#FFFFFF", stroke_width=stroke_width,
              stroke_linejoin="round", stroke_linecap="round")


# ---------------------------------------------------------------- kitty parts
def fur_fill(svg, fur, cx=0.38, cy=0.3, r=0.78):
    return svg.volume(fur.light, fur.base, fur.deep, cx=cx, cy=cy, r=r, stem="fur")


def kitty_eye(svg, cx, cy, rx, ry, fur, look=(0.0, 0.08), closed=False, lw=None):
    """A big friendly eye: white with a dark rim, coloured iris, pupil, two white highlights."""
    lw = lw if lw is not None else max(1.0, rx * 0.13)
    if closed:  # a happy closed eye: an upward arc
        svg.add(el("path", d="M%s %s Q%s %s %s %s" % (
            fmt(cx - rx), fmt(cy + ry * 0.2), fmt(cx), fmt(cy - ry * 0.9), fmt(cx + rx),
            fmt(cy + ry * 0.2)), fill="none", stroke=PALETTE["ink"], stroke_width=lw * 1.4,
            stroke_linecap="round"))
        return
    iris = svg.radial([(0, fur.iris[0]), (0.7, fur.iris[1]), (1, fur.iris[2])], cx=0.4, cy=0.35,
                      r=0.7, stem="iris")
    ix, iy = cx + look[0] * rx, cy + look[1] * ry
    svg.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", stroke=PALETTE["ink"],
               stroke_width=lw))
    svg.add(el("ellipse", cx=ix, cy=iy, rx=rx * 0.74, ry=ry * 0.78, fill=iris))
    svg.add(el("ellipse", cx=ix, cy=iy + ry * 0.04, rx=rx * 0.37, ry=ry * 0.47,
               fill=PALETTE["pupil"]))
    svg.add(el("circle", cx=ix - rx * 0.3, cy=iy - ry * 0.36, r=rx * 0.27, fill="#FFFFFF"))
    svg.add(el("circle", cx=ix + rx * 0.28, cy=iy + ry * 0.36, r=rx * 0.13, fill="#FFFFFF",
               opacity=0.9))


def kitty_nose(svg, cx, cy, w, lw=None):
    """Small soft pink nose, a rounded triangle pointing down."""
    h = w * 0.7
    lw = lw if lw is not None else max(0.8, w * 0.12)
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx - w / 2), fmt(cy - h * 0.35),
        fmt(cx - w * 0.3), fmt(cy - h * 0.75), fmt(cx + w * 0.3), fmt(cy - h * 0.75),
        fmt(cx + w / 2), fmt(cy - h * 0.35),
        fmt(cx + w * 0.42), fmt(cy + h * 0.2), fmt(cx + w * 0.1), fmt(cy + h * 0.45),
        fmt(cx), fmt(cy + h * 0.5),
        fmt(cx - w * 0.1), fmt(cy + h * 0.45), fmt(cx - w * 0.42), fmt(cy + h * 0.2),
        fmt(cx - w / 2), fmt(cy - h * 0.35)))
    svg.add(el("path", d=d, fill=PALETTE["rose"], stroke=PALETTE["rose_line"], stroke_width=lw,
               stroke_linejoin="round"))
    svg.add(el("ellipse", cx=cx - w * 0.14, cy=cy - h * 0.3, rx=w * 0.14, ry=h * 0.1,
               fill="#FFFFFF", opacity=0.6))


def kitty_mouth(svg, cx, cy, w, lw=None, open_=True):
    """The little cat smile under the nose (top of the mouth at cy), with a pink tongue."""
    lw = lw if lw is not None else max(1.0, w * 0.09)
    h = w * 0.45
    if open_:
        svg.add(el("path", d="M%s %s C%s %s %s %s %s %s Z" % (
            fmt(cx - w * 0.2), fmt(cy + h * 0.55), fmt(cx - w * 0.16), fmt(cy + h * 1.35),
            fmt(cx + w * 0.16), fmt(cy + h * 1.35), fmt(cx + w * 0.2), fmt(cy + h * 0.55)),
            fill=PALETTE["tongue"], stroke=PALETTE["mouth_line"], stroke_width=lw * 0.8,
            stroke_linejoin="round"))
    svg.add(el("path", d="M%s %s C%s %s %s %s %s %s M%s %s C%s %s %s %s %s %s" % (
        fmt(cx), fmt(cy), fmt(cx), fmt(cy + h * 0.9), fmt(cx - w * 0.3), fmt(cy + h * 1.1),
        fmt(cx - w * 0.5), fmt(cy + h * 0.6),
        fmt(cx), fmt(cy), fmt(cx), fmt(cy + h * 0.9), fmt(cx + w * 0.3), fmt(cy + h * 1.1),
        fmt(cx + w * 0.5), fmt(cy + h * 0.6)),
        fill="none", stroke=PALETTE["mouth_line"], stroke_width=lw, stroke_linecap="round"))


def whiskers(svg, cx, cy, spread, reach, lw):
    """Two whiskers each side, starting at +-spread from cx at height cy, reaching out."""
    items = []
    for s in (-1, 1):
        x0 = cx + s * spread
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s" % (
            fmt(x0), fmt(cy), fmt(x0 + s * reach * 0.4), fmt(cy - reach * 0.1),
            fmt(x0 + s * reach * 0.7), fmt(cy - reach * 0.1), fmt(x0 + s * reach), fmt(cy - reach * 0.02))))
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s" % (
            fmt(x0), fmt(cy + reach * 0.1), fmt(x0 + s * reach * 0.4), fmt(cy + reach * 0.14),
            fmt(x0 + s * reach * 0.7), fmt(cy + reach * 0.22), fmt(x0 + s * reach * 0.92),
            fmt(cy + reach * 0.34))))
    svg.group(items, fill="none", stroke=PALETTE["mouth_line"], stroke_width=lw,
              stroke_linecap="round", opacity=0.75)


def cheeks(svg, cx, cy, dx, r):
    g = svg.radial([(0, PALETTE["blush"], 0.55), (1, PALETTE["blush"], 0)], cx=0.5, cy=0.5,
                   r=0.5, stem="cheek")
    for s in (-1, 1):
        svg.add(el("circle", cx=cx + s * dx, cy=cy, r=r, fill=g))


def head_marking(svg, fur, cx, cy, rx, ry, clip):
    """The kitty's one marking on the head, clipped to the head shape."""
    c = fur.mark_colour
    items = []
    if fur.marking == "stripes":
        top = cy - ry
        for dx, w, l in ((0, 0.085, 0.34), (-0.2, 0.06, 0.26), (0.2, 0.06, 0.26)):
            x = cx + dx * rx
            items.append(el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                fmt(x - w * rx), fmt(top), fmt(x - w * rx * 0.7), fmt(top + l * ry * 0.6),
                fmt(x - w * rx * 0.2), fmt(top + l * ry), fmt(x), fmt(top + l * ry),
                fmt(x + w * rx * 0.2), fmt(top + l * ry), fmt(x + w * rx * 0.7),
                fmt(top + l * ry * 0.6), fmt(x + w * rx), fmt(top))))
        for s in (-1, 1):  # cheek stripes
            x = cx + s * rx
            for k, yy in enumerate((0.05, 0.25)):
                y = cy + yy * ry
                items.append(el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    fmt(x), fmt(y - ry * 0.05), fmt(x - s * rx * 0.12), fmt(y),
                    fmt(x - s * rx * 0.2), fmt(y + ry * 0.02), fmt(x - s * rx * 0.1),
                    fmt(y + ry * 0.06), fmt(x), fmt(y + ry * 0.07))))
    elif fur.marking == "patch":  # over the kitty's right eye (the viewer's left)
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            fmt(cx - rx * 1.05), fmt(cy - ry * 0.55),
            fmt(cx - rx * 0.6), fmt(cy - ry * 0.95), fmt(cx - rx * 0.12), fmt(cy - ry * 0.6),
            fmt(cx - rx * 0.14), fmt(cy - ry * 0.1),
            fmt(cx - rx * 0.16), fmt(cy + ry * 0.24), fmt(cx - rx * 0.8), fmt(cy + ry * 0.26),
            fmt(cx - rx * 1.05), fmt(cy + ry * 0.1))))
    elif fur.marking == "spots":
        for x, y, r in ((0.45, -0.6, 0.16), (0.68, -0.35, 0.09), (-0.55, -0.55, 0.1)):
            items.append(el("ellipse", cx=cx + x * rx, cy=cy + y * ry, rx=r * rx, ry=r * ry * 1.1))
    elif fur.marking == "blaze":  # a pale stripe from the crown down to the muzzle
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
            fmt(cx - rx * 0.14), fmt(cy - ry * 1.05), fmt(cx - rx * 0.12), fmt(cy - ry * 0.5),
            fmt(cx - rx * 0.05), fmt(cy - ry * 0.1), fmt(cx - rx * 0.16), fmt(cy + ry * 0.25),
            fmt(cx + rx * 0.16), fmt(cy + ry * 0.25), fmt(cx + rx * 0.05), fmt(cy - ry * 0.1),
            fmt(cx + rx * 0.12), fmt(cy - ry * 0.5), fmt(cx + rx * 0.14), fmt(cy - ry * 1.05))))
    elif fur.marking == "heart":
        hx, hy, s = cx, cy - ry * 0.62, rx * 0.16
        items.append(el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            fmt(hx), fmt(hy + s * 0.9), fmt(hx - s * 1.6), fmt(hy - s * 0.1), fmt(hx - s * 0.8),
            fmt(hy - s * 1.3), fmt(hx), fmt(hy - s * 0.5), fmt(hx + s * 0.8), fmt(hy - s * 1.3),
            fmt(hx + s * 1.6), fmt(hy - s * 0.1), fmt(hx), fmt(hy + s * 0.9))))
    if items:
        svg.group(items, fill=c, opacity=0.85 if fur.marking != "heart" else 1, clip_path=clip)


def kitty_head(svg, cx, cy, rx, ry, fur, eyes=None, nose=None, mouth=None, whisk=True,
               blush=True, muzzle=True, expression="happy"):
    """A round kitty head centred at (cx, cy) with radii (rx, ry).

    eyes / nose / mouth are positions (in picture coordinates) where the face draws them, or
    None where a layout places that feature as its own sprite. Passing "auto" uses the
    standard face proportions."""
    lw = line_width(rx * 2, ry * 2)
    shape = el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)
    clip = svg.clip(shape)
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    # cheek tufts make the silhouette a kitty's rather than a ball's
    tuft = "M%s %s Q%s %s %s %s Q%s %s %s %s Z"
    for s in (-1, 1):
        x0 = cx + s * rx * 0.92
        svg.add(el("path", d=tuft % (
            fmt(x0), fmt(cy - ry * 0.05), fmt(cx + s * rx * 1.12), fmt(cy + ry * 0.2),
            fmt(cx + s * rx * 1.04), fmt(cy + ry * 0.36), fmt(cx + s * rx * 0.9),
            fmt(cy + ry * 0.5), fmt(cx + s * rx * 0.8), fmt(cy + ry * 0.5)),
            fill=fur.base, stroke=fur.line, stroke_width=lw, stroke_linejoin="round"))
    svg.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fur_fill(svg, fur), stroke=fur.line,
               stroke_width=lw))
    svg.add("</g>")
    head_marking(svg, fur, cx, cy, rx - lw / 2, ry - lw / 2, clip)
    if muzzle:
        mz = svg.radial([(0, fur.belly), (1, fur.belly_deep)], cx=0.45, cy=0.35, r=0.7,
                        stem="belly")
        svg.add(el("ellipse", cx=cx, cy=cy + ry * 0.42, rx=rx * 0.42, ry=ry * 0.33, fill=mz))
    if blush:
        cheeks(svg, cx, cy + ry * 0.36, rx * 0.62, rx * 0.2)
    if eyes == "auto":
        eyes = ((cx - rx * 0.4, cy + ry * 0.02), (cx + rx * 0.4, cy + ry * 0.02))
    if eyes:
        for ex, ey in eyes:
            kitty_eye(svg, ex, ey, rx * 0.22, ry * 0.3, fur, closed=(expression == "sleepy"))
    if nose == "auto":
        nose = (cx, cy + ry * 0.3)
    if nose:
        kitty_nose(svg, nose[0], nose[1], rx * 0.2)
    if mouth == "auto":
        mouth = (cx, (nose[1] if nose else cy + ry * 0.3) + rx * 0.07)
    if mouth:
        kitty_mouth(svg, mouth[0], mouth[1], rx * 0.3)
    if whisk:
        whiskers(svg, cx, cy + ry * 0.42, rx * 0.34, rx * 0.62, max(0.8, lw * 0.6))
    svg.add(highlight(cx - rx * 0.45, cy - ry * 0.62, rx * 0.3, ry * 0.13, opacity=0.28))
    return lw


def kitty_ear(svg, x0, y0, x1, y1, fur, side=0):
    """A rounded ear filling the box (x0,y0)-(x1,y1), tip at the top; its base at the bottom is
    hidden behind the head. side -1 leans the tip left, +1 right, 0 upright."""
    w, h = x1 - x0, y1 - y0
    lw = line_width(w, h)
    tipx = x0 + w * (0.5 + 0.12 * side)
    outer = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(x0 + lw), fmt(y1 - lw),
        fmt(x0 + w * 0.02), fmt(y0 + h * 0.45), fmt(tipx - w * 0.28), fmt(y0 + lw),
        fmt(tipx), fmt(y0 + lw),
        fmt(tipx + w * 0.28), fmt(y0 + lw), fmt(x1 - w * 0.02), fmt(y0 + h * 0.45),
        fmt(x1 - lw), fmt(y1 - lw))
    inner = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(x0 + w * 0.24), fmt(y1 - lw),
        fmt(x0 + w * 0.22), fmt(y0 + h * 0.5), fmt(tipx - w * 0.16), fmt(y0 + h * 0.2),
        fmt(tipx), fmt(y0 + h * 0.2),
        fmt(tipx + w * 0.16), fmt(y0 + h * 0.2), fmt(x1 - w * 0.22), fmt(y0 + h * 0.5),
        fmt(x1 - w * 0.24), fmt(y1 - lw))
    svg.add(el("path", d=outer, fill=fur_fill(svg, fur, cy=0.2), stroke=fur.line, stroke_width=lw,
               stroke_linejoin="round"))
    svg.add(el("path", d=inner, fill=fur.inner_ear))
    if fur.marking == "patch" and side < 0:
        svg.add(el("path", d=outer, fill=fur.mark_colour, opacity=0.55,
                   clip_path=svg.clip(el("rect", x=x0, y=y0, width=w, height=h * 0.42))))
    return lw


def kitty_body(svg, x0, y0, x1, y1, fur, belly=True, neck=0.62, paws=(), stripes=True):
    """A soft pear-shaped sitting body filling the box; neck is the top width as a fraction."""
    w, h = x1 - x0, y1 - y0
    lw = line_width(w, h)
    cx = (x0 + x1) / 2
    top = y0 + lw
    bot = y1 - lw - h * 0.02
    tw, bw = w * neck / 2, w / 2 - lw
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx - tw), fmt(top),
        fmt(cx - tw - w * 0.08), fmt(top + h * 0.35), fmt(cx - bw), fmt(top + h * 0.5),
        fmt(cx - bw), fmt(bot - h * 0.2),
        fmt(cx - bw), fmt(bot), fmt(cx - bw * 0.4), fmt(bot), fmt(cx), fmt(bot),
        fmt(cx + bw * 0.4), fmt(bot), fmt(cx + bw), fmt(bot), fmt(cx + bw), fmt(bot - h * 0.2),
        fmt(cx + bw), fmt(top + h * 0.5), fmt(cx + tw + w * 0.08), fmt(top + h * 0.35),
        fmt(cx + tw), fmt(top))
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    svg.add(el("path", d=d, fill=fur_fill(svg, fur, cy=0.25), stroke=fur.line, stroke_width=lw,
               stroke_linejoin="round"))
    svg.add("</g>")
    if belly:
        bf = svg.radial([(0, fur.belly), (1, fur.belly_deep)], cx=0.45, cy=0.35, r=0.7,
                        stem="belly")
        svg.add(el("ellipse", cx=cx, cy=top + h * 0.58, rx=w * 0.24, ry=h * 0.33, fill=bf))
    for px in paws:  # front paws resting at the bottom, px as a fraction of the width
        kitty_paw(svg, x0 + w * px, bot - h * 0.04, w * 0.15, h * 0.075, fur)
    if fur.marking == "stripes" and stripes:
        body_clip = svg.clip(el("path", d=d))
        svg.add("<g %s>" % attrs(clip_path=body_clip))
        for k in range(3):
            y = top + h * (0.3 + k * 0.17)
            for s in (-1, 1):
                xe = cx + s * (bw - w * 0.01)
                svg.add(el("path", d="M%s %s Q%s %s %s %s" % (
                    fmt(xe), fmt(y), fmt(xe - s * w * 0.1), fmt(y + h * 0.02),
                    fmt(xe - s * w * 0.14), fmt(y + h * 0.06)), fill="none",
                    stroke=fur.mark_colour, stroke_width=max(1.5, w * 0.035),
                    stroke_linecap="round", opacity=0.8))
        svg.add("</g>")
    svg.add(highlight(cx - w * 0.22, top + h * 0.3, w * 0.1, h * 0.16, angle=10, opacity=0.25))
    return lw


def kitty_paw(svg, cx, cy, rx, ry, fur, toes=True):
    """A round paw seen from the front, with three toe lines."""
    lw = line_width(rx * 2, ry * 2)
    svg.add(el("ellipse", cx=cx, cy=cy, rx=rx - lw / 2, ry=ry - lw / 2,
               fill=fur_fill(svg, fur, cy=0.25), stroke=fur.line, stroke_width=lw))
    if toes:
        for dx in (-0.3, 0.3):
            svg.add(el("path", d="M%s %s L%s %s" % (
                fmt(cx + dx * rx), fmt(cy + ry * 0.2), fmt(cx + dx * rx), fmt(cy + ry * 0.7)),
                stroke=fur.line, stroke_width=lw * 0.7, stroke_linecap="round", opacity=0.7))
    svg.add(highlight(cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.18, opacity=0.3))
    return lw


def kitty_tail(svg, x0, y0, x1, y1, fur, curl=1, base=0.5, thick=None):
    """A tail rising from the bottom of the box at base (a fraction of the width; the layouts
    pivot it at the bottom centre) and curling at the tip to the side curl (+1 right, -1 left)."""
    w, h = x1 - x0, y1 - y0
    tw = thick or w * 0.36  # thickness
    lw = line_width(tw * 2.8, tw * 2.8)
    bx, by = x0 + w * base, y1 - lw
    tx = x0 + w * (base + 0.18 * curl) if base == 0.5 else x1 - tw / 2 - lw
    ty = y0 + tw / 2 + lw
    if base == 0.5:
        mid = "M%s %s C%s %s %s %s %s %s" % (
            fmt(bx), fmt(by), fmt(bx - curl * w * 0.4), fmt(y0 + h * 0.6),
            fmt(bx + curl * w * 0.1), fmt(y0 + h * 0.25), fmt(tx), fmt(ty))
    else:  # from the base up and across to the far side
        mid = "M%s %s C%s %s %s %s %s %s" % (
            fmt(bx), fmt(by), fmt(bx), fmt(y0 + h * 0.35), fmt(tx), fmt(y0 + h * 0.6),
            fmt(tx), fmt(ty))
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    svg.add(el("path", d=mid, fill="none", stroke=fur.line, stroke_width=tw + lw * 2,
               stroke_linecap="round"))
    svg.add(el("path", d=mid, fill="none", stroke=fur.base, stroke_width=tw,
               stroke_linecap="round"))
    svg.add("</g>")
    svg.add(el("path", d=mid, fill="none", stroke=fur.light, stroke_width=tw * 0.3,
               stroke_linecap="round", opacity=0.7, transform="translate(%s 0)" % fmt(-tw * 0.22)))
    tipc = {"stripes": fur.mark_colour, "patch": fur.mark_colour, "socks": fur.mark_colour}.get(
        fur.marking)
    if tipc:  # a darker tip
        svg.add(el("circle", cx=tx, cy=ty, r=tw / 2, fill=tipc, opacity=0.9))
    if fur.marking == "stripes" and base == 0.5:
        for f in (0.35, 0.6):
            y = y0 + h * f
            svg.add(el("path", d="M%s %s l%s %s" % (fmt(bx - tw * 0.45 - curl * w * 0.05),
                                                    fmt(y), fmt(tw * 0.9), fmt(-h * 0.02)),
                       stroke=fur.mark_colour, stroke_width=max(1.5, tw * 0.25),
                       stroke_linecap="round", opacity=0.8))
    return lw


def kitty_limb(svg, x0, y0, x1, y1, fur, paw_at_bottom=True, pad=True):
    """An arm or leg filling the box: a soft rounded capsule; with pad, it ends in a round paw
    as wide as the box, with toe lines."""
    w, h = x1 - x0, y1 - y0
    lw = line_width(w, w)
    cx = (x0 + x1) / 2
    fill = svg.linear([(0, fur.light), (0.45, fur.base), (1, fur.deep)], stem="limb")
    if not pad:
        svg.add(el("rect", x=x0 + lw / 2, y=y0 + lw / 2, width=w - lw, height=h - lw,
                   rx=(w - lw) / 2, fill=fill, stroke=fur.line, stroke_width=lw))
        svg.add(highlight(x0 + w * 0.32, y0 + h * 0.3, w * 0.1, h * 0.18, angle=0, opacity=0.3))
        return lw
    aw = w * 0.78
    ph = min(h * 0.4, w * 0.7)
    py = y1 - ph / 2 - lw / 2 if paw_at_bottom else y0 + ph / 2 + lw / 2
    svg.add("<g %s>" % attrs(filter=svg.shadow()))
    top, low = y0 + lw / 2, py - ph * 0.1
    arm = "M%s %s C%s %s %s %s %s %s L%s %s L%s %s C%s %s %s %s %s %s Z" % (  # tapers to the wrist
        fmt(cx - aw / 2), fmt(top + aw / 2), fmt(cx - aw / 2), fmt(top), fmt(cx + aw / 2), fmt(top),
        fmt(cx + aw / 2), fmt(top + aw / 2), fmt(cx + aw * 0.42), fmt(low), fmt(cx - aw * 0.42), fmt(low),
        fmt(cx - aw * 0.42), fmt(low), fmt(cx - aw / 2), fmt(top + aw), fmt(cx - aw / 2), fmt(top + aw / 2))
    svg.add(el("path", d=arm, fill=fill, stroke=fur.line, stroke_width=lw, stroke_linejoin="round"))
    svg.add(el("ellipse", cx=cx, cy=py, rx=w / 2 - lw / 2, ry=ph / 2, fill=fur_fill(svg, fur),
               stroke=fur.line, stroke_width=lw))
    svg.add("</g>")
    sgn = 1 if paw_at_bottom else -1
    for dx in (-0.17, 0.17):
        svg.add(el("path", d="M%s %s l0 %s" % (fmt(cx + dx * w), fmt(py + sgn * ph * 0.05),
                                                fmt(sgn * ph * 0.3)), stroke=fur.line,
                   stroke_width=lw * 0.7, stroke_linecap="round", opacity=0.7))
    svg.add(highlight(cx - aw * 0.2, y0 + h * 0.3, aw * 0.1, h * 0.16, angle=0, opacity=0.3))
    svg.add(highlight(cx - w * 0.18, py - ph * 0.2, w * 0.14, ph * 0.14, opacity=0.3))
    return lw


def kitty(fur, w, h, expression="happy"):
    """The whole kitty in one picture (head as wide as the body), for screens that show it
    unanimated. Returns the Svg."""
    svg = Svg(w, h)
    s = min(w / 200.0, h / 240.0)
    ox, oy = (w - 200 * s) / 2, (h - 240 * s) / 2

    def X(v):
        return ox + v * s

    def Y(v):
        return oy + v * s
    kitty_tail(svg, X(142), Y(96), X(196), Y(222), fur, curl=1)
    kitty_body(svg, X(45), Y(120), X(155), Y(232), fur)
    kitty_paw(svg, X(78), Y(222), 16 * s, 10 * s, fur)
    kitty_paw(svg, X(122), Y(222), 16 * s, 10 * s, fur)
    kitty_ear(svg, X(22), Y(8), X(82), Y(80), fur, side=-1)
    kitty_ear(svg, X(118), Y(8), X(178), Y(80), fur, side=1)
    kitty_head(svg, X(100), Y(88), 76 * s, 64 * s, fur, eyes="auto", nose="auto", mouth="auto",
               expression=expression)
    return svg
