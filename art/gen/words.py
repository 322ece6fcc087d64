"""Words for the grown-ups' pictures (title, dialogs, loading), written as paths from the
rounded Comic Neue font (Debian: fonts-comic-neue; read with python3-fonttools), so that
rendering needs no font. Only the generators need the font; the SVGs carry the outlines."""

import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONTS = {
    "bold": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "regular": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
}
_cache = {}


def font(weight):
    if weight not in _cache:
        path = FONTS[weight]
        if not os.path.exists(path):
            raise SystemExit("words: %s missing (Debian package fonts-comic-neue)" % path)
        _cache[weight] = TTFont(path)
    return _cache[weight]


def outline(words, x, y, size, anchor="middle", weight="bold", spacing=0.0):
    """The path data of `words` with its baseline's middle (or start) at x and its letters'
    cap height about `size`; also returns the width."""
    f = font(weight)
    glyphs = f.getGlyphSet()
    cmap = f.getBestCmap()
    upm = f["head"].unitsPerEm
    cap = getattr(f["OS/2"], "sCapHeight", 0) or upm * 0.7
    k = size / cap
    names = [cmap.get(ord(c), ".notdef") for c in words]
    advance = sum(glyphs[n].width for n in names) + spacing * upm * (len(names) - 1)
    width = advance * k
    x0 = x - width / 2 if anchor == "middle" else x
    pen = SVGPathPen(glyphs)
    cursor = 0.0
    for n in names:
        glyphs[n].draw(TransformPen(pen, (k, 0, 0, -k, x0 + cursor * k, y + size / 2)))
        cursor += glyphs[n].width + spacing * upm
    return pen.getCommands(), width


def text(svg, words, x, y, size, fill, anchor="middle", stroke=None, weight="bold", stroke_width=None,
         spacing=0.0):
    """Adds the words centred vertically on y: a soft outline under the fill when stroke is given."""
    from kit.kit import el
    d, width = outline(words, x, y, size, anchor, weight, spacing)
    if stroke:
        svg.add(el("path", d=d, fill=stroke, stroke=stroke, stroke_width=stroke_width or size * 0.22,
                   stroke_linejoin="round"))
    svg.add(el("path", d=d, fill=fill))
    return width
