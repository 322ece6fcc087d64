#!/usr/bin/env python3
"""Writes the stages behind the kitties and the screens around the activities: walls, floors,
curtains, valances and mirrors of the main menu, selection, salon and dress-up; the title logo,
play and selection buttons, the grown-ups' dialogs (rate us, exit, privacy) and the loading
screens. Backgrounds stay light and low in contrast so that what the child touches stands out."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)
from kit.kit import (FURS, HUES, PALETTE, Svg, button_disc, el, fmt, highlight, kitty_ear,  # noqa: E402
                     kitty_head, kitty_paw)
import buttons  # noqa: E402
import words  # noqa: E402

ART = os.path.dirname(HERE)
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, rel)):
        written.append(rel)


# ---------------------------------------------------------------- stage parts
def wall(w, h, top, bottom, stripe, motif, motif_colour, rel, light_at=(0.5, 0.25)):
    """Wallpaper: soft vertical stripes and a small repeated motif, lit in the middle top and a
    little darker towards the corners (depth without busy detail)."""
    svg = Svg(w, h)
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.linear([(0, top), (1, bottom)], x2=0, y2=1, stem="wall")))
    for x in range(0, w, 48):
        svg.add(el("rect", x=x, y=0, width=22, height=h, fill=stripe, opacity=0.35))
    for row, y in enumerate(range(30, h, 72)):
        for x in range(24 + (36 if row % 2 else 0), w, 72):
            if motif == "heart":
                buttons.heart(svg, x, y, 6, motif_colour, motif_colour, lw=0.5)
            elif motif == "star":
                buttons.star(svg, x, y, 6, motif_colour, motif_colour, lw=0.5)
            else:
                for a in range(5):
                    t = a * math.tau / 5
                    svg.add(el("circle", cx=x + 4 * math.cos(t), cy=y + 4 * math.sin(t), r=3, fill=motif_colour))
                svg.add(el("circle", cx=x, cy=y, r=2.2, fill="#FFF5C2"))
    lx, ly = light_at
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.radial(
        [(0, "#FFFFFF", 0.45), (0.6, "#FFFFFF", 0.0), (1, "#6E48A8", 0.12)], cx=lx, cy=ly, r=0.85, stem="light")))
    save(svg, rel)


def floor(w, h, light, deep, line, rel, boards=True):
    """Wooden floor seen a little from above: boards narrowing towards the back, a soft shadow
    where it meets the wall."""
    svg = Svg(w, h)
    svg.add(el("rect", x=0, y=0, width=w, height=h, fill=svg.linear([(0, deep), (0.25, light), (1, light)], x2=0, y2=1, stem="floor")))
    if boards:
        for k in range(-8, 9):
            x_top = w / 2 + k * 60
            x_bot = w / 2 + k * 110
            svg.add(el("path", d="M%s 0 L%s %s" % (fmt(x_top), fmt(x_bot), fmt(h)), stroke=line, stroke_width=2, opacity=0.35))
        for y in (h * 0.35, h * 0.7):
            svg.add(el("path", d="M0 %s H%s" % (fmt(y), fmt(w)), stroke=line, stroke_width=1.5, opacity=0.15))
    svg.add(el("rect", x=0, y=0, width=w, height=h * 0.12, fill="#000000", opacity=0.07))
    svg.add(el("rect", x=0, y=0, width=w, height=5, fill=line, opacity=0.4))
    save(svg, rel)


def curtain(w, h, hue, side, rel, tie=True):
    """A velvet curtain: folds as soft vertical bands, gathered by a tie towards its outer edge."""
    light, base, deep, line = HUES[hue]
    svg = Svg(w, h)
    folds = svg.linear([(0, deep), (0.2, base), (0.35, light), (0.5, base), (0.7, deep), (0.85, base), (1, deep)], stem="folds")
    inner = 0 if side == "right" else w
    outer = w if side == "right" else 0
    waist = h * 0.62
    pinch = w * 0.35
    px = outer + (-pinch if side == "right" else pinch) * 0.3
    d = ("M%s 0 L%s 0 C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Z" % (
        fmt(outer), fmt(inner), fmt(inner), fmt(h * 0.3), fmt(px), fmt(waist - h * 0.1), fmt(px), fmt(waist),
        fmt(px), fmt(waist + h * 0.1), fmt(inner - (w * 0.2 if side == "left" else -w * 0.2)), fmt(h * 0.85),
        fmt(inner - (w * 0.1 if side == "left" else -w * 0.1)), fmt(h), fmt(outer), fmt(h)))
    svg.group([el("path", d=d, fill=folds, stroke=line, stroke_width=3)], filter=svg.shadow(alpha=0.3))
    for k in range(1, 4):
        x = outer + (inner - outer) * k / 4.5
        svg.add(el("path", d="M%s 0 Q%s %s %s %s" % (fmt(x), fmt(x), fmt(waist * 0.7), fmt(px + (x - outer) * 0.2), fmt(waist)),
                   stroke=line, stroke_width=2, opacity=0.35, fill="none"))
    if tie:
        svg.add(el("ellipse", cx=px, cy=waist, rx=w * 0.22, ry=10, fill=PALETTE["butter_base"],
                   stroke=PALETTE["butter_line"], stroke_width=2.5))
        svg.add(el("circle", cx=px, cy=waist + 16, r=7, fill=PALETTE["butter_deep"], stroke=PALETTE["butter_line"], stroke_width=2))
    save(svg, rel)


def valance(w, h, hue, rel):
    """The pelmet over the stage: scalloped swags with a golden trim and tassels."""
    light, base, deep, line = HUES[hue]
    svg = Svg(w, h)
    n = 8
    sw = w / n
    d = "M0 0 H%s V%s" % (fmt(w), fmt(h * 0.45))
    for k in range(n, 0, -1):
        x0, x1 = k * sw, (k - 1) * sw
        d += " Q%s %s %s %s" % (fmt((x0 + x1) / 2), fmt(h * 1.05), fmt(x1), fmt(h * 0.45))
    d += " Z"
    fill = svg.linear([(0, deep), (0.6, base), (1, light)], x2=0, y2=1, stem="swag")
    svg.group([el("path", d=d, fill=fill, stroke=line, stroke_width=3)], filter=svg.shadow(alpha=0.3))
    trim = ""
    for k in range(n):
        x0, x1 = k * sw, (k + 1) * sw
        trim += "M%s %s Q%s %s %s %s " % (fmt(x0), fmt(h * 0.4), fmt((x0 + x1) / 2), fmt(h * 0.92), fmt(x1), fmt(h * 0.4))
    svg.add(el("path", d=trim, stroke=PALETTE["butter_base"], stroke_width=4, fill="none", opacity=0.9))
    for k in range(1, n):
        svg.add(el("circle", cx=k * sw, cy=h * 0.5, r=6, fill=PALETTE["butter_deep"], stroke=PALETTE["butter_line"], stroke_width=2))
    svg.add(el("rect", x=0, y=0, width=w, height=h * 0.18, fill="#FFFFFF", opacity=0.12))
    save(svg, rel)


def mirror(w, h, frame_hue, rel):
    light, base, deep, line = HUES[frame_hue]
    svg = Svg(w, h)
    glass = svg.linear([(0, "#F4FBFF"), (0.5, "#D8EEFF"), (1, "#B9DDF5")], x1=0, y1=0, x2=1, y2=1, stem="glass")
    frame = svg.volume(light, base, deep, stem="frame")
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 6, h / 2 - 8
    svg.group([el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=frame, stroke=line, stroke_width=3)], filter=svg.shadow())
    svg.add(el("ellipse", cx=cx, cy=cy, rx=rx - 12, ry=ry - 12, fill=glass, stroke=line, stroke_width=2))
    svg.add(el("path", d="M%s %s L%s %s M%s %s L%s %s" % (fmt(cx - rx * 0.5), fmt(cy - ry * 0.2), fmt(cx - rx * 0.1),
                                                         fmt(cy - ry * 0.6), fmt(cx - rx * 0.45), fmt(cy + ry * 0.1),
                                                         fmt(cx + rx * 0.15), fmt(cy - ry * 0.55)),
               stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", opacity=0.8))
    for a in (-90, -30, 30, 90, 150, 210):
        t = math.radians(a)
        svg.add(el("circle", cx=cx + (rx - 6) * math.cos(t), cy=cy + (ry - 6) * math.sin(t), r=3.5, fill="#FFFFFF", opacity=0.8))
    save(svg, rel)


def rug(w, h, rel):
    svg = Svg(w, h)
    svg.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 2 - 3, ry=h / 2 - 3, fill=PALETTE["pink"], stroke=PALETTE["pink_base"], stroke_width=3))
    svg.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 2 - 18, ry=h / 2 - 12, fill="none", stroke="#FFFFFF",
               stroke_width=3, stroke_dasharray="8 6", opacity=0.9))
    svg.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 4, ry=h / 5, fill=PALETTE["lilac"], opacity=0.8))
    save(svg, rel)


# ---------------------------------------------------------------- menu pictures
def title(rel):
    """The logo: the name in round white letters with a berry outline on a cloud, a paw and hearts."""
    w, h = 520, 150
    svg = Svg(w, h)
    cloud = svg.linear([(0, "#FFFFFF"), (1, "#FFE6EC")], x2=0, y2=1, stem="cloud")
    d = ("M60 140 Q14 140 18 104 Q6 66 52 58 Q62 20 112 26 Q140 4 184 16 Q220 0 262 14 Q300 0 340 16 "
         "Q384 4 408 28 Q456 22 468 60 Q512 70 502 106 Q506 142 460 140 Z")
    svg.group([el("path", d=d, fill=cloud, stroke=PALETTE["pink_base"], stroke_width=4)], filter=svg.shadow(alpha=0.3))
    words.text(svg, "Velvet Meadow", w / 2, 80, 46, "#FFFFFF", stroke=PALETTE["berry_deep"], stroke_width=12)
    words.text(svg, "Velvet Meadow", w / 2, 80, 46, PALETTE["pink_deep"])
    svg.add(el("path", d=words.outline("Velvet Meadow", w / 2 - 1.5, 78, 46)[0], fill="#FFFFFF", opacity=0.25))
    for x, y, r in ((40, 50, 10), (486, 46, 9), (470, 118, 7)):
        buttons.heart(svg, x, y, r, PALETTE["rose"], PALETTE["rose_line"])
    # paw print under the name
    px, py = w / 2, 124
    svg.add(el("ellipse", cx=px, cy=py, rx=11, ry=9, fill=PALETTE["peach_deep"]))
    for dx, dy in ((-12, -12), (-4, -17), (4, -17), (12, -12)):
        svg.add(el("circle", cx=px + dx, cy=py + dy, r=4, fill=PALETTE["peach_deep"]))
    for k in (-1, 1):
        buttons.star(svg, px + k * 60, py - 2, 8, PALETTE["butter_base"], PALETTE["butter_line"])
    save(svg, rel)


def play_button(rel):
    w, h = 240, 120
    svg = Svg(w, h)
    light, base, deep, line = HUES["mint"]
    fill = svg.radial([(0, light), (0.55, base), (1, deep)], cx=0.4, cy=0.25, r=0.9, stem="pill")
    svg.group([el("rect", x=8, y=6, width=w - 16, height=h - 18, rx=(h - 18) / 2, fill=fill, stroke=line, stroke_width=5),
               highlight(w * 0.35, h * 0.26, w * 0.22, h * 0.1, angle=-4, opacity=0.35)],
              filter=svg.shadow(blur=4, dx=0, dy=5, alpha=0.3))
    svg.add(el("path", d="M%s %s L%s %s L%s %s Z" % (fmt(w / 2 - 22), fmt(h / 2 - 32), fmt(w / 2 + 34), fmt(h / 2 - 3),
                                                     fmt(w / 2 - 22), fmt(h / 2 + 26)),
               fill="#FFFFFF", stroke="#FFFFFF", stroke_width=10, stroke_linejoin="round"))
    save(svg, rel)


def pill(w, h, hue, rel, icon=None, label=None, label_size=None):
    light, base, deep, line = HUES[hue]
    svg = Svg(w, h)
    fill = svg.radial([(0, light), (0.55, base), (1, deep)], cx=0.4, cy=0.25, r=0.9, stem="pill")
    lw = max(2.5, h / 22)
    svg.group([el("rect", x=5, y=4, width=w - 10, height=h - 12, rx=(h - 12) / 2, fill=fill, stroke=line, stroke_width=lw),
               highlight(w * 0.33, h * 0.26, w * 0.2, h * 0.09, angle=-4, opacity=0.3)],
              filter=svg.shadow(blur=h * 0.04, dx=0, dy=h * 0.05, alpha=0.3))
    cy = (h - 8) / 2
    if icon and label:
        r = (h - 12) * 0.3
        svg.group(icon(hue), transform=buttons.place(h * 0.5, cy, r))
        words.text(svg, label, h * 0.5 + (w - h * 0.5) / 2 + r * 0.4, cy, label_size or h * 0.3, "#FFFFFF",
                   stroke=line, stroke_width=(label_size or h * 0.3) * 0.25)
    elif icon:
        svg.group(icon(hue), transform=buttons.place(w / 2, cy, (h - 12) * 0.34))
    elif label:
        words.text(svg, label, w / 2, cy, label_size or h * 0.32, "#FFFFFF", stroke=line,
                   stroke_width=(label_size or h * 0.32) * 0.25)
    save(svg, rel)


def icon_gift(hue):
    deep = HUES[hue][2]
    return [el("rect", x=-24, y=-6, width=48, height=32, rx=4, **buttons.WHITE),
            el("rect", x=-28, y=-16, width=56, height=12, rx=3, **buttons.WHITE),
            el("rect", x=-4, y=-16, width=8, height=42, fill=deep),
            el("path", d="M0 -16 C-8 -34 -26 -26 -12 -16 M0 -16 C8 -34 26 -26 12 -16", fill="none", stroke="#FFFFFF",
               stroke_width=6, stroke_linecap="round")]


def icon_shield(hue):
    deep = HUES[hue][2]
    return [el("path", d="M0 -28 L24 -18 Q24 14 0 28 Q-24 14 -24 -18 Z", **buttons.WHITE),
            el("path", d="M-10 0 L-3 8 L11 -9", fill="none", stroke=deep, stroke_width=6, stroke_linecap="round",
               stroke_linejoin="round")]


def icon_star(hue):
    pts = []
    for k in range(10):
        rr = 28 if k % 2 == 0 else 13
        a = math.radians(-90 + k * 36)
        pts.append("%s %s" % (fmt(rr * math.cos(a)), fmt(rr * math.sin(a) + 2)))
    return [el("path", d="M" + " L".join(pts) + " Z", **buttons.WHITE)]


def icon_leave(hue):
    return [el("path", d="M-6 -26 H-24 V26 H-6", fill="none", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round"),
            el("path", d="M-8 -9 H8 V-20 L28 0 L8 20 V9 H-8 Z", **buttons.WHITE)]


def icon_play(hue):
    return [el("path", d="M-14 -22 L24 0 L-14 22 Z", **buttons.WHITE)]


def panel(w, h, rel, lines, hue="pink", sub=None, stars=0, text_lines=0, picture=None):
    """A grown-ups' dialog card: words as paths, optional stars or grey text lines, or a
    picture(svg, top) drawn under the words."""
    light, base, deep, line = HUES[hue]
    svg = Svg(w, h)
    fill = svg.linear([(0, "#FFFFFF"), (1, PALETTE["cream"])], x2=0, y2=1, stem="card")
    svg.group([el("rect", x=6, y=5, width=w - 14, height=h - 16, rx=34, fill=fill, stroke=base, stroke_width=5)],
              filter=svg.shadow(alpha=0.3))
    svg.add(el("rect", x=16, y=15, width=w - 34, height=h - 36, rx=26, fill="none", stroke=light, stroke_width=3,
               stroke_dasharray="2 9", stroke_linecap="round"))
    y = 56
    for text in lines:
        words.text(svg, text, w / 2, y, 30, deep)
        y += 42
    if sub:
        words.text(svg, sub, w / 2, y - 2, 24, PALETTE["ink"], weight="regular")
        y += 34
    for k in range(stars):
        buttons.star(svg, w / 2 + (k - (stars - 1) / 2) * 58, y + 8, 21, PALETTE["butter_base"], PALETTE["butter_line"], lw=3)
    for k in range(text_lines):
        ww = (w - 120) * (0.92 if k % 3 else 0.75)
        svg.add(el("rect", x=60, y=y + k * 26, width=ww, height=10, rx=5, fill=PALETTE["silver_base"]))
    if picture:
        picture(svg, y)
    save(svg, rel)


def waving_kitty(svg, cx, top):
    """The ginger kitty's head waving goodbye, for the space between the question and its buttons."""
    fur = FURS["ginger"]
    cy = top + 44
    for s in (-1, 1):
        kitty_ear(svg, cx + s * 34 - 16, cy - 58, cx + s * 34 + 16, cy - 18, fur, side=s)
    kitty_head(svg, cx, cy, 46, 38, fur, eyes="auto", nose="auto", mouth="auto")
    px, py = cx + 56, cy - 4   # the raised paw against the cheek
    kitty_paw(svg, px, py, 16, 19, fur)
    for k, r in enumerate((24, 32)):
        svg.add(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (fmt(px + r * 0.5), fmt(py - r * 0.87), r, r,
                                                           fmt(px + r), fmt(py)),
                   fill="none", stroke=fur.line, stroke_width=2.5, stroke_linecap="round", opacity=0.6 - k * 0.2))


def promo_card(rel, w, h):
    """The cross-promotion picture: balloons over hills; no words."""
    svg = Svg(w, h)
    sky = svg.linear([(0, "#C7A4F2"), (1, "#FFD3DE")], x2=0, y2=1, stem="sky")
    svg.group([el("rect", x=4, y=4, width=w - 8, height=h - 10, rx=30, fill=sky, stroke=PALETTE["lilac_line"], stroke_width=4)],
              filter=svg.shadow())
    svg.add(el("path", d="M6 %s Q%s %s %s %s T%s %s V%s Q%s %s %s %s H36 Q6 %s 6 %s Z" % (
        fmt(h * 0.75), fmt(w * 0.25), fmt(h * 0.6), fmt(w * 0.5), fmt(h * 0.72), fmt(w - 6), fmt(h * 0.7), fmt(h - 36),
        fmt(w - 6), fmt(h - 6), fmt(w - 36), fmt(h - 6), fmt(h - 6), fmt(h - 36)), fill=PALETTE["grass_base"]))
    for k, (x, y, hue) in enumerate(((0.3, 0.35, "coral"), (0.5, 0.25, "butter"), (0.7, 0.38, "sky"))):
        light, base, deep, line = HUES[hue]
        bx, by, r = w * x, h * y, min(w, h) * 0.1
        svg.add(el("path", d="M%s %s Q%s %s %s %s" % (fmt(bx), fmt(by + r * 1.2), fmt(bx - 10), fmt(by + r * 2.5), fmt(bx + 4),
                                                     fmt(h * 0.72)), stroke="#FFFFFF", stroke_width=2, fill="none"))
        svg.add(el("ellipse", cx=bx, cy=by, rx=r, ry=r * 1.2, fill=svg.volume(light, base, deep, stem="b"), stroke=line, stroke_width=3))
        svg.add(highlight(bx - r * 0.35, by - r * 0.5, r * 0.25, r * 0.15, opacity=0.6))
    save(svg, rel)


def menus():
    m = "misc/menus/"
    wall(960, 640, "#FFF1F6", "#FBE0EC", "#FFFFFF", "heart", "#FFD3DE", m + "bg.svg")
    floor(960, 170, "#F2D3B0", "#D9A978", PALETTE["wood_line"], m + "floor.svg")
    curtain(140, 640, "berry", "left", m + "curtainLeft.svg")
    curtain(140, 640, "berry", "right", m + "curtainRight.svg")
    valance(960, 70, "berry", m + "curtainTop.svg")
    title(m + "title.svg")
    play_button(m + "playBtn.svg")
    pill(160, 100, "sky", m + "moreFun.svg", icon=icon_gift)
    pill(130, 50, "silver", m + "privacy.svg", icon=icon_shield, label="Privacy", label_size=17)
    svg = Svg(120, 120)
    button_disc(svg, 60, 57, 52, "butter")
    svg.group(icon_star("butter"), transform=buttons.place(60, 57, 48))
    save(svg, m + "rateusBtn.svg")
    svg = Svg(28, 28)
    buttons.heart(svg, 14, 15, 11, PALETTE["rose"], PALETTE["rose_line"])
    save(svg, m + "heart.svg")
    svg = Svg(24, 24)
    buttons.star(svg, 12, 12, 11, "#FFF5C2", "#F5BE3C", points=4, inner=0.35)
    save(svg, m + "sparkle.svg")
    svg = Svg(960, 640)
    svg.add(el("rect", x=0, y=0, width=960, height=640, fill="#000000"))
    save(svg, m + "shade.svg")
    panel(520, 330, m + "rateusPanel.svg", ["Do you like", "Velvet Meadow?"], sub="Rate us!", stars=5)
    pill(150, 80, "mint", m + "rateYes.svg", icon=buttons.icon_tick, label="Yes")
    pill(150, 80, "coral", m + "rateNo.svg", icon=buttons.icon_cross, label="No")
    panel(520, 320, m + "exitPanel.svg", ["Leave the game?"], hue="lilac",
          picture=lambda svg, y: waving_kitty(svg, 260, y))
    pill(160, 90, "coral", m + "exitYes.svg", icon=icon_leave, label="Yes")
    pill(160, 90, "mint", m + "exitNo.svg", icon=icon_play, label="No")
    promo_card(m + "adImage.svg", 600, 380)
    buttons.disc(60, 60, "coral", buttons.icon_cross, m + "cross.svg")
    svg = Svg(760, 130)
    fill = svg.linear([(0, PALETTE["lilac_base"]), (1, PALETTE["lilac_deep"])], x2=0, y2=1, stem="band")
    svg.group([el("rect", x=6, y=6, width=748, height=112, rx=40, fill=fill, stroke=PALETTE["lilac_line"], stroke_width=4)],
              filter=svg.shadow())
    for k in range(7):
        buttons.star(svg, 90 + k * 97, 62 + (8 if k % 2 else -8), 16, "#FFF5C2", PALETTE["butter_line"])
    save(svg, m + "newImg.svg")
    svg = Svg(700, 100)
    for k, hue in enumerate(("pink", "sky", "mint", "butter", "lilac")):
        light, base, deep, line = HUES[hue]
        x = 16 + k * 136
        svg.add(el("rect", x=x, y=10, width=124, height=80, rx=22, fill=svg.volume(light, base, deep, stem="tile"), stroke=line, stroke_width=3))
        buttons.heart(svg, x + 62, 50, 16, "#FFFFFF", "#FFFFFF", lw=1) if k % 2 == 0 else buttons.star(svg, x + 62, 50, 20, "#FFFFFF", "#FFFFFF", lw=1)
    save(svg, m + "newAppImages.svg")
    panel(600, 400, m + "modal.svg", ["Privacy Policy"], hue="sky", text_lines=8)
    pill(320, 56, "sky", m + "link.svg", label="Read the policy", label_size=20)
    pill(160, 70, "mint", m + "btnOk.svg", label="OK", label_size=26)


def promotion():
    p = "promotion/loading/"
    wall(960, 640, "#FFF1F6", "#FBE0EC", "#FFFFFF", "heart", "#FFD3DE", p + "bg.svg")
    title(p + "title.svg")
    svg = Svg(300, 60)
    words.text(svg, "Loading", 150, 30, 30, PALETTE["berry_deep"], stroke="#FFFFFF", stroke_width=8)
    save(svg, p + "text.svg")
    svg = Svg(24, 24)
    svg.add(el("circle", cx=12, cy=12, r=10, fill=svg.volume(PALETTE["pink"], PALETTE["pink_base"], PALETTE["pink_deep"], stem="d"),
               stroke=PALETTE["pink_line"], stroke_width=2))
    save(svg, p + "dot.svg")
    a = "promotion/Adloading/"
    svg = Svg(960, 640)
    svg.add(el("rect", x=0, y=0, width=960, height=640, fill=svg.linear([(0, "#3B2A5C"), (1, "#2B1B3D")], x2=0, y2=1, stem="night")))
    for k in range(40):
        x = (k * 197) % 960
        y = (k * 131) % 420 + 20
        buttons.star(svg, x, y, 3 + k % 4, "#FFF5C2", "#FFF5C2", lw=0.5)
    svg.add(el("circle", cx=800, cy=120, r=50, fill="#FFF5C2", opacity=0.9))
    svg.add(el("circle", cx=822, cy=104, r=46, fill="#3A2A5A"))
    words.text(svg, "Please wait", 480, 290, 44, "#FFFFFF")
    save(svg, a + "bg.svg")
    svg = Svg(540, 44)
    svg.add(el("rect", x=2, y=2, width=536, height=40, rx=20, fill="#5A4A6B", stroke="#8E7AA6", stroke_width=3))
    save(svg, a + "strip.svg")
    svg = Svg(520, 30)
    svg.add(el("rect", x=1, y=1, width=518, height=28, rx=14, fill=svg.linear([(0, "#FFF5C2"), (0.5, "#FFE07A"), (1, "#F5BE3C")], x2=0, y2=1, stem="bar")))
    svg.add(el("rect", x=12, y=5, width=496, height=6, rx=3, fill="#FFFFFF", opacity=0.6))
    save(svg, a + "bar.svg")


# ---------------------------------------------------------------- selection
def icon_salon(hue):
    # scissors over a comb
    return [el("rect", x=-28, y=8, width=56, height=12, rx=5, **buttons.WHITE),
            el("path", d="M-22 20 V30 M-12 20 V30 M-2 20 V30 M8 20 V30 M18 20 V30", stroke="#FFFFFF", stroke_width=5,
               stroke_linecap="round", fill="none"),
            el("circle", cx=-14, cy=-18, r=9, fill="none", stroke="#FFFFFF", stroke_width=6),
            el("circle", cx=14, cy=-18, r=9, fill="none", stroke="#FFFFFF", stroke_width=6),
            el("path", d="M-8 -11 L12 6 M8 -11 L-12 6", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")]


def icon_bath(hue):
    deep = HUES[hue][2]
    return [el("path", d="M-30 -2 H30 Q28 26 0 26 Q-28 26 -30 -2 Z", **buttons.WHITE),
            el("circle", cx=-14, cy=-12, r=8, **buttons.WHITE), el("circle", cx=2, cy=-18, r=6, **buttons.WHITE),
            el("circle", cx=16, cy=-10, r=9, **buttons.WHITE),
            el("path", d="M-18 26 L-20 32 M18 26 L20 32", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round"),
            el("path", d="M-22 6 H10", stroke=deep, stroke_width=3, stroke_linecap="round", opacity=0.5)]


def icon_broom(hue):
    deep = HUES[hue][2]
    return [el("path", d="M18 -30 L2 4", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round"),
            el("path", d="M-8 0 L14 8 L6 30 Q-14 30 -28 20 Z", **buttons.WHITE),
            el("path", d="M-4 14 L-14 26 M4 16 L-2 28", stroke=deep, stroke_width=2.5, stroke_linecap="round"),
            el("circle", cx=24, cy=22, r=4, fill="#FFFFFF"), el("circle", cx=30, cy=10, r=3, fill="#FFFFFF")]


def icon_dress(hue):
    """A party dress: puffed sleeves, a belt with a bow, a flared skirt with a wavy hem."""
    deep = HUES[hue][2]
    return [el("path", d="M-8 -28 Q0 -21 8 -28 L17 -25 Q29 -21 24 -10 L13 -13 L10 -1 L28 24 Q21 30 14 27 "
                         "Q7 32 0 28 Q-7 32 -14 27 Q-21 30 -28 24 L-10 -1 L-13 -13 L-24 -10 Q-29 -21 -17 -25 Z",
               **buttons.WHITE),
            el("path", d="M-10 -2 H10", stroke=deep, stroke_width=4, stroke_linecap="round"),
            el("path", d="M0 -2 L-7 -7 L-7 3 Z M0 -2 L7 -7 L7 3 Z", fill=deep),
            el("circle", cx=-9, cy=16, r=2.5, fill=deep), el("circle", cx=9, cy=16, r=2.5, fill=deep),
            el("circle", cx=0, cy=11, r=2.5, fill=deep)]


def selection():
    s = "misc/selection/"
    wall(960, 640, "#EFFAF2", "#DDF2E4", "#FFFFFF", "flower", "#FFD3DE", s + "bg.svg")
    floor(960, 200, "#F7E6D0", "#E2C29C", PALETTE["wood_line"], s + "floor.svg")
    curtain(110, 560, "coral", "left", s + "curtainLeft.svg")
    curtain(110, 560, "coral", "right", s + "curtainRight.svg")
    valance(960, 70, "coral", s + "valance.svg")
    # A sign of four paw prints: no words.
    svg = Svg(420, 80)
    wood = svg.linear([(0, "#F2D3B0"), (1, "#D9A978")], x2=0, y2=1, stem="wood")
    svg.group([el("rect", x=6, y=6, width=408, height=64, rx=26, fill=wood, stroke=PALETTE["wood_line"], stroke_width=4)],
              filter=svg.shadow())
    for k, hue in enumerate(("pink", "sky", "grass", "lilac")):
        px, py = 90 + k * 80, 44
        c = HUES[hue][2]
        svg.add(el("ellipse", cx=px, cy=py, rx=12, ry=10, fill=c))
        for dx, dy in ((-13, -12), (-5, -18), (5, -18), (13, -12)):
            svg.add(el("circle", cx=px + dx, cy=py + dy, r=4.5, fill=c))
    save(svg, s + "sign.svg")
    # A small blue bird flying.
    svg = Svg(56, 32)
    svg.add(el("ellipse", cx=26, cy=18, rx=16, ry=10, fill=PALETTE["sky_base"], stroke=PALETTE["sky_line"], stroke_width=2))
    svg.add(el("path", d="M22 14 Q30 0 40 6 Q34 14 26 18 Z", fill=PALETTE["sky"], stroke=PALETTE["sky_line"], stroke_width=2))
    svg.add(el("path", d="M41 16 L52 18 L41 21 Z", fill=PALETTE["butter_deep"], stroke=PALETTE["butter_line"], stroke_width=1.5))
    svg.add(el("circle", cx=36, cy=15, r=2, fill=PALETTE["pupil"]))
    svg.add(el("path", d="M10 16 L3 12 L5 20 Z", fill=PALETTE["sky_base"], stroke=PALETTE["sky_line"], stroke_width=1.5))
    save(svg, s + "bird.svg")
    for name, hue, icon in (("btnHair", "pink", icon_salon), ("btnSpa", "sky", icon_bath),
                            ("btnClean", "grass", icon_broom), ("btnDress", "lilac", icon_dress)):
        svg = Svg(180, 180)
        button_disc(svg, 90, 86, 80, hue)
        svg.group(icon(hue), transform=buttons.place(90, 86, 64))
        save(svg, s + name + ".svg")
    # The shower over the second kitty: a silver rose facing down on a pipe from above.
    svg = Svg(90, 60)
    metal = svg.linear([(0, "#FFFFFF"), (0.45, PALETTE["silver_base"]), (1, PALETTE["silver_deep"])], stem="metal")
    svg.group([el("rect", x=39, y=0, width=12, height=22, fill=metal, stroke=PALETTE["silver_line"], stroke_width=2),
               el("path", d="M12 46 Q14 16 45 16 Q76 16 78 46 Z", fill=metal, stroke=PALETTE["silver_line"], stroke_width=2.5,
                  stroke_linejoin="round"),
               el("rect", x=8, y=43, width=74, height=9, rx=4.5, fill=PALETTE["sky"], stroke=PALETTE["sky_line"], stroke_width=2)],
              filter=svg.shadow())
    for k in range(6):
        svg.add(el("circle", cx=20 + k * 10, cy=47.5, r=1.8, fill=PALETTE["sky_line"]))
    svg.add(highlight(32, 26, 10, 4, opacity=0.6))
    save(svg, s + "shower.svg")
    svg = Svg(10, 14)
    svg.add(el("path", d="M5 1 Q9 7 9 9 A4 4 0 0 1 1 9 Q1 7 5 1 Z", fill=PALETTE["water"], stroke=PALETTE["water_deep"], stroke_width=1))
    save(svg, s + "drop.svg")
    svg = Svg(18, 18)
    buttons.star(svg, 9, 9, 8.5, "#FFF5C2", "#F5BE3C", points=4, inner=0.35, lw=1)
    save(svg, s + "spark.svg")
    pill(150, 60, "butter", s + "moreGames.svg", icon=icon_gift)


def salon_and_dressup():
    h = "misc/hairstyle/"
    wall(960, 640, "#F7F0FF", "#EEE3FA", "#FFFFFF", "star", "#E3D4FA", h + "bg.svg")
    floor(960, 170, "#F4E3F0", "#DCC3D8", "#A88AA6", h + "floor.svg", boards=False)
    curtain(130, 560, "lilac", "left", h + "curtainLeft.svg")
    curtain(130, 560, "lilac", "right", h + "curtainRight.svg")
    valance(960, 70, "lilac", h + "curtainTop.svg")
    mirror(170, 220, "butter", h + "mirror.svg")
    d = "misc/dressup/"
    wall(960, 640, "#FFF3F7", "#FCE4EC", "#FFFFFF", "flower", "#F4C6E8", d + "bg.svg")
    floor(960, 150, "#EBDDFF", "#C7A4F2", PALETTE["lilac_line"], d + "floor.svg")
    rug(320, 70, d + "rug.svg")
    mirror(150, 200, "pink", d + "mirror.svg")
    valance(960, 50, "berry", d + "curtainTop.svg")
    curtain(110, 560, "berry", "left", d + "curtain.svg")
    svg = Svg(28, 28)
    buttons.star(svg, 14, 14, 13, "#FFFFFF", "#FFFFFF", lw=1)
    save(svg, "particles/dressUp_star.svg")


if __name__ == "__main__":
    menus()
    promotion()
    selection()
    salon_and_dressup()
    for w in written:
        print("wrote", w)
