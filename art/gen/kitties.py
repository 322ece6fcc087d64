#!/usr/bin/env python3
"""Writes every kitty part of every screen (art/misc/<screen>/...svg) from the kit.

Each part is sized as the layouts use it; where a layout places a face feature as its own
sprite (eyes that blink, a mouth that opens, a nose), the head is drawn without it and the
feature's position below is the layout's offset from the head's centre (x right, y up), so the
parts line up when the game assembles them (check with art/gen/assemble.py).

    python3 art/gen/kitties.py            # writes the SVGs that changed
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from kit.kit import (FURS, PALETTE, Svg, el, fmt, kitty, kitty_body, kitty_ear, kitty_eye,  # noqa: E402
                     kitty_head, kitty_limb, kitty_mouth, kitty_nose, kitty_paw, kitty_tail)

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
written = []


def save(svg, rel):
    if svg.save(os.path.join(ART, "misc", rel)):
        written.append(rel)


# ---------------------------------------------------------------- parts at a given size
def head(rel, w, h, fur, eyes="auto", nose="auto", mouth="auto", margin=None, tufts=True,
         expression="happy", eye_size=None):
    """A head filling a w x h picture. eyes/nose/mouth: "auto", None (its own sprite), or
    layout offsets from the centre (x right, y up); eyes is a list of two."""
    svg = Svg(w, h)
    m = margin if margin is not None else max(3, min(w, h) * 0.04)
    cx, cy = w / 2, h / 2 - min(w, h) * 0.01
    rx = (w / 2 - m) / (1.1 if tufts else 1.0)
    ry = h / 2 - m - min(w, h) * 0.02

    def at(p):
        return (cx + p[0], cy - p[1])
    e = eyes if eyes in ("auto", None) else [at(p) for p in eyes]
    n = nose if nose in ("auto", None) else at(nose)
    mo = mouth if mouth in ("auto", None) else at(mouth)
    kitty_head(svg, cx, cy, rx, ry, fur, eyes=None if e != "auto" else None, nose=n, mouth=mo,
               expression=expression)
    if e == "auto":
        e = ((cx - rx * 0.4, cy + ry * 0.02), (cx + rx * 0.4, cy + ry * 0.02))
    if e:
        erx, ery = eye_size or (rx * 0.22, ry * 0.3)
        for ex, ey in e:
            kitty_eye(svg, ex, ey, erx, ery, fur, closed=(expression == "sleepy"))
    save(svg, rel)
    return svg


def ear(rel, w, h, fur, side=0):
    svg = Svg(w, h)
    kitty_ear(svg, 1, 1, w - 1, h - 1, fur, side=side)
    save(svg, rel)


def body(rel, w, h, fur, paws=(0.33, 0.67), neck=0.62, belly=True, slim=0.0):
    """slim: the fraction of the width left empty (half each side), so the head is wider."""
    svg = Svg(w, h)
    inset = w * slim / 2
    kitty_body(svg, 2 + inset, 1, w - 3 - inset, h - 3, fur, paws=paws, neck=neck, belly=belly)
    save(svg, rel)


def tail(rel, w, h, fur, curl=1, base=0.5, thick=None):
    svg = Svg(w, h)
    kitty_tail(svg, 1, 1, w - 1, h - 1, fur, curl=curl, base=base, thick=thick)
    save(svg, rel)


def eye(rel, w, h, fur):
    svg = Svg(w, h)
    lw = max(1.0, w * 0.07)
    kitty_eye(svg, w / 2, h / 2, w / 2 - lw, h / 2 - lw, fur, lw=lw)
    save(svg, rel)


def nose(rel, w, h):
    svg = Svg(w, h)
    kitty_nose(svg, w / 2, h / 2 + h * 0.05, min(w * 0.7, h * 0.95), lw=max(0.8, w * 0.07))
    save(svg, rel)


def mouth(rel, w, h):
    """The small smile alone (its top at the box's top centre)."""
    svg = Svg(w, h)
    kitty_mouth(svg, w / 2, 1.5, min(w * 0.9, (h - 3) / 0.62), lw=max(1.2, w * 0.05))
    save(svg, rel)


def paw(rel, w, h, fur):
    svg = Svg(w, h)
    kitty_paw(svg, w / 2, h / 2, w / 2 - 1, h / 2 - 1, fur)
    save(svg, rel)


def limb(rel, w, h, fur, pad=True):
    svg = Svg(w, h)
    kitty_limb(svg, 1, 1, w - 1, h - 1, fur, pad=pad)
    save(svg, rel)


def head_with_ears(rel, w, h, fur):
    """Head and both ears in one picture (the selection screen animates them together)."""
    svg = Svg(w, h)
    m = 3
    rx = (w / 2 - m) / 1.1
    ry = h * 0.36
    cx, cy = w / 2, h - m - ry - 2
    ew = rx * 0.85
    kitty_ear(svg, cx - rx * 0.98, m, cx - rx * 0.98 + ew, cy - ry * 0.2, fur, side=-1)
    kitty_ear(svg, cx + rx * 0.98 - ew, m, cx + rx * 0.98, cy - ry * 0.2, fur, side=1)
    kitty_head(svg, cx, cy, rx, ry, fur, eyes="auto", nose="auto", mouth="auto")
    save(svg, rel)


def whole(rel, w, h, fur):
    svg = kitty(fur, w, h)
    save(svg, rel)


def open_mouth(rel, w, h):
    """Wide open smile showing the teeth (the spa brushes them); teeth across the top."""
    svg = Svg(w, h)
    lw = 2.5
    x0, x1, top, bot = 4, w - 4, 4, h - 3
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(x0), fmt(top + 2), fmt(x0 + 4), fmt(top - 1), fmt(x1 - 4), fmt(top - 1),
        fmt(x1), fmt(top + 2), fmt(x1 - 4), fmt(bot + 2), fmt(x0 + 4), fmt(bot + 2), fmt(x0),
        fmt(top + 2))
    clip = svg.clip(el("path", d=d))
    svg.add(el("path", d=d, fill="#9E3B4E"))
    svg.group([
        el("ellipse", cx=w / 2, cy=bot + 2, rx=w * 0.28, ry=h * 0.36, fill=PALETTE["tongue"]),
        el("path", d="M%s %s L%s %s Q%s %s %s %s Z" % (
            fmt(x0), fmt(top), fmt(x1), fmt(top), fmt(x1 - 6), fmt(top + h * 0.36),
            fmt(w / 2), fmt(top + h * 0.36)), fill="#FFFFFF"),
    ], clip_path=clip)
    for k in range(1, 6):  # gaps between the teeth
        x = x0 + (x1 - x0) * k / 6
        svg.add(el("path", d="M%s %s l0 %s" % (fmt(x), fmt(top + 1), fmt(h * 0.26)),
                   stroke="#E4D8DC", stroke_width=1.2, stroke_linecap="round"))
    svg.add(el("path", d=d, fill="none", stroke=PALETTE["mouth_line"], stroke_width=lw,
               stroke_linejoin="round"))
    save(svg, rel)


# ---------------------------------------------------------------- screens
def menus():
    # main_kitty1 is Snowy, main_kitty2 Ginger (menus/kitty2Ear.png is Ginger's ear)
    for n, fur in (("1", FURS["snowy"]), ("2", FURS["ginger"])):
        body("menus/kitty%sBody.svg" % n, 170, 150, fur, slim=0.14)
        head("menus/kitty%sHead.svg" % n, 150, 130, fur)
        # pivot at (200, 60), the body's edge near 178: the base sits inside it, 28 px left
        tail("menus/kitty%sTail.svg" % n, 64, 120, fur, base=0.07, thick=14)
    ear("menus/ear.svg", 44, 50, FURS["snowy"])
    ear("menus/kitty2Ear.svg", 44, 50, FURS["ginger"])


def selection():
    for n, name in enumerate(("ginger", "smoky", "vanilla", "cocoa", "rosy"), 1):
        fur = FURS[name]
        body("selection/kitty%d_body.svg" % n, 110, 120, fur, paws=(0.3,))
        head_with_ears("selection/kitty%d_head.svg" % n, 110, 96, fur)
        tail("selection/kitty%d_tail.svg" % n, 26, 90, fur)
        paw("selection/kitty%d_paw.svg" % n, 34, 34, fur)


def loading():
    whole("../promotion/loading/kitty.svg", 180, 180, FURS["snowy"])


def hairstyle():
    g, s = FURS["ginger"], FURS["snowy"]
    body("hairstyle/kittyBody.svg", 220, 240, g)
    # eyes at (+-45, 5), mouth at (0, -50) are their own sprites; the nose sits above the mouth
    head("hairstyle/kittyFace.svg", 230, 210, g, eyes=None, nose=(0, -32), mouth=None)
    ear("hairstyle/ear.svg", 70, 80, g)
    eye("hairstyle/eye.svg", 44, 50, g)
    mouth("hairstyle/mouth.svg", 44, 26)
    # pivot at (120, 40), outside the body's edge: the base sits 22 px left, behind the body
    tail("hairstyle/tail.svg", 72, 160, g, base=0.2, thick=16)
    body("hairstyle/catBody.svg", 130, 110, s)
    head("hairstyle/catHead.svg", 100, 90, s)
    ear("hairstyle/catEar.svg", 34, 40, s)
    tail("hairstyle/catTail.svg", 26, 100, s)


def spa():
    g, s = FURS["ginger"], FURS["snowy"]
    body("spa/body.svg", 260, 220, g, paws=(0.3, 0.7), neck=0.5)
    # eyes at (+-55, 25) and the open mouth at (0, -68) from the head's centre are sprites
    head("spa/head.svg", 300, 230, g, eyes=None, nose=(0, -40), mouth=None)
    ear("spa/ear.svg", 80, 90, g)
    eye("spa/eye.svg", 48, 54, g)
    open_mouth("spa/mouth.svg", 90, 40)
    limb("spa/arm.svg", 60, 100, g)
    tail("spa/tail.svg", 64, 170, g, base=0.2, thick=15)  # its base behind the body, as above
    body("spa/kitty2Body.svg", 120, 110, s, neck=0.46)
    head("spa/kitty2Head.svg", 100, 90, s, eyes=None)
    eye("spa/kitty2Eye.svg", 48, 54, s)
    ear("spa/kitty2Ear.svg", 34, 40, s)
    tail("spa/kitty2Tail.svg", 26, 100, s)


def cleaning():
    g = FURS["ginger"]
    body("cleaning/kittyBody.svg", 130, 150, g, paws=())
    head("cleaning/kittyHead.svg", 140, 120, g, eyes=None, nose=None, mouth=(0, -18))
    ear("cleaning/kittyEar.svg", 36, 44, g)
    eye("cleaning/kittyEye.svg", 26, 30, g)
    nose("cleaning/kittyNose.svg", 16, 12)
    # its base sits left of the pivot, behind the body, so the tail curls out beside her
    tail("cleaning/kittyTail.svg", 56, 110, g, base=0.2, thick=10)
    paw("cleaning/kittyPaw.svg", 34, 24, g)


def dressup():
    for who, fur in (("kitty", FURS["snowy"]), ("friend", FURS["ginger"])):
        body("dressup/%sBody.svg" % who, 130, 170, fur, paws=(), neck=0.5)
        head("dressup/%sHead.svg" % who, 180, 150, fur, eyes=None, nose=None, mouth=(0, -34))
        ear("dressup/%sEar.svg" % who, 50, 60, fur)
        eye("dressup/%sEye.svg" % who, 34, 38, fur)
        nose("dressup/%sNose.svg" % who, 20, 14)
        limb("dressup/%sLeg.svg" % who, 36, 70, fur)
        limb("dressup/%sArm.svg" % who, 28, 84, fur, pad=False)
        # the right arm is folded across the tummy: it ends at its paw (and the bangle)
        limb("dressup/%sArmFold.svg" % who, 28, 52, fur, pad=False)
        paw("dressup/%sPaw.svg" % who, 34, 30, fur)
        tail("dressup/%sTail.svg" % who, 60, 110, fur, base=0.2, thick=11)  # base behind the body


if __name__ == "__main__":
    for f in (menus, selection, loading, hairstyle, spa, cleaning, dressup):
        f()
    for w in written:
        print("wrote", w)
