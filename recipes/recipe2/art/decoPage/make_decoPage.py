#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip libraries of the decorating page "decoPage" of
recipes 2 and 3: one page with the same class and instance names in both modules, drawn in each
recipe's own look (recipe 2: chocolate frosting, yellow liner; recipe 3: blueberry frosting, pink
liner).

Run from anywhere: python3 make_decoPage.py. It rewrites recipes/recipe2/art/decoPage/*.svg,
recipes/recipe3/art/decoPage/*.svg, recipes/recipe2/decoPage.json and recipes/recipe3/decoPage.json.
Colours are the palette's (assets/art/palette.json), outlines a darker shade of the fill.

What the page's code relies on, per recipe (RECIPES below): the cupcake `bgMc.mainClip` with its
layers item1..item5 (frames 1..6 the choices, 7 without a choice, 8..13 the previews), the menu bar
`mainMc` with menu1..menu5, the sub-panel `subiconMc` with one frame per menu (its list Mk*, the
scroll buttons boo*/Noo*, the clear button clrM*, recipe 2's close button clsbtn, recipe 3's sticker
kinds and tools on frame 4), the finish button `showBut` and recipe 3's praise bubble `drm`.
The lists are laid out from the page's scroll positions: with the list at its first-half y the
choices 1..3 fill the window, at its second-half y the choices 4..6, with no gap between.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
from svgkit import (ROUND_JOINS, group as g, hex_rgb, library_text, palette_colours, star_xy, svg_doc,  # noqa: E402
                    write_text)

RECIPES_DIR = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
P = palette_colours()
WHITE = P["white"]
INK = P["outline"]


def f2(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def dk(c, f=0.62):
    return "#%02x%02x%02x" % tuple(int(x * f) for x in hex_rgb(c))


def lt(c, f=0.5):
    return "#%02x%02x%02x" % tuple(int(round(x + (255 - x) * f)) for x in hex_rgb(c))


def pts(p):
    return " ".join(f"{f2(a)},{f2(b)}" for a, b in p)


def sh(tag, geo, fill, sw=4, stroke=None, extra=""):
    stroke = stroke if stroke is not None else (dk(fill) if fill != "none" else INK)
    a = " ".join(f'{k}="{f2(v) if isinstance(v, (int, float)) else v}"' for k, v in geo)
    return f'<{tag} {a} fill="{fill}" stroke="{stroke}" stroke-width="{f2(sw)}"{ROUND_JOINS} {extra}/>'.replace(" />", "/>")


def circle(cx, cy, r, fill, sw=4, stroke=None, extra=""):
    return sh("circle", (("cx", cx), ("cy", cy), ("r", r)), fill, sw, stroke, extra)


def ellipse(cx, cy, rx, ry, fill, sw=4, stroke=None, extra=""):
    return sh("ellipse", (("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)), fill, sw, stroke, extra)


def rect(x, y, w, h, fill, rx=0, sw=4, stroke=None, extra=""):
    return sh("rect", (("x", x), ("y", y), ("width", w), ("height", h), ("rx", rx)), fill, sw, stroke, extra)


def path(d, fill, sw=4, stroke=None, extra=""):
    return sh("path", (("d", d),), fill, sw, stroke, extra)


def poly(p, fill, sw=4, stroke=None, extra=""):
    return sh("polygon", (("points", pts(p)),), fill, sw, stroke, extra)


def line(x1, y1, x2, y2, col, sw=4, extra=""):
    return (f'<line x1="{f2(x1)}" y1="{f2(y1)}" x2="{f2(x2)}" y2="{f2(y2)}" stroke="{col}" stroke-width="{f2(sw)}" '
            f'stroke-linecap="round" {extra}/>').replace(" />", "/>")


def shine(cx, cy, rx, ry, rot=-30, op=0.55):
    return (f'<ellipse cx="0" cy="0" rx="{f2(rx)}" ry="{f2(ry)}" fill="{WHITE}" opacity="{op}" '
            f'transform="translate({f2(cx)} {f2(cy)}) rotate({rot})"/>')


def heart_d(cx, cy, s):
    return (f"M {f2(cx)} {f2(cy + s * 0.9)} C {f2(cx - s * 1.4)} {f2(cy + s * 0.1)} {f2(cx - s)} {f2(cy - s)} "
            f"{f2(cx)} {f2(cy - s * 0.45)} C {f2(cx + s)} {f2(cy - s)} {f2(cx + s * 1.4)} {f2(cy + s * 0.1)} "
            f"{f2(cx)} {f2(cy + s * 0.9)} Z")


def face(cx, cy, s=1.0):
    return (circle(cx - 14 * s, cy, 4.5 * s, INK, sw=0, stroke=INK) + circle(cx + 14 * s, cy, 4.5 * s, INK, sw=0, stroke=INK)
            + path(f"M {f2(cx - 9 * s)} {f2(cy + 10 * s)} Q {f2(cx)} {f2(cy + 18 * s)} {f2(cx + 9 * s)} {f2(cy + 10 * s)}",
                   "none", sw=3.5 * s, stroke=INK)
            + circle(cx - 24 * s, cy + 9 * s, 5 * s, P["cheek"], sw=0, stroke=P["cheek"], extra='opacity="0.8"')
            + circle(cx + 24 * s, cy + 9 * s, 5 * s, P["cheek"], sw=0, stroke=P["cheek"], extra='opacity="0.8"'))


# ================================================================ the cupcake's parts (cupcake local)
# The cupcake's origin is its middle; the liner runs from y 20 to 170, the frosting from -112 to 40,
# toppers sit at (0, -140), picks stand up to -260.
LINER_TOP, LINER_BOT, LINER_WT, LINER_WB = 20, 170, 124, 94


def liner_d(wt=LINER_WT, wb=LINER_WB, top=LINER_TOP, bot=LINER_BOT, scallop=True):
    d = f"M {-wt} {top} "
    n = 8
    for k in range(n):
        x1 = -wt + 2 * wt * (k + 1) / n
        d += f"Q {f2(-wt + 2 * wt * (k + 0.5) / n)} {f2(top - 14)} {f2(x1)} {top} " if scallop else f"L {f2(x1)} {top} "
    d += f"L {wb} {bot - 12} Q {wb - 2} {bot} {wb - 16} {bot} L {-wb + 16} {bot} Q {-wb + 2} {bot} {-wb} {bot - 12} Z"
    return d


def liner_xs(t, y):
    """Half width of the liner at height y."""
    return LINER_WT + (LINER_WB - LINER_WT) * (y - LINER_TOP) / (LINER_BOT - LINER_TOP) - t


def pleats(col, n=10, op=0.35):
    out = []
    for k in range(1, n):
        t = k / n
        out.append(line(-LINER_WT + 2 * LINER_WT * t, LINER_TOP + 6, -LINER_WB + 2 * LINER_WB * t, LINER_BOT - 6, col, 3,
                        f'stroke-opacity="{op}"'))
    return "".join(out)


def liner(base, pattern, accent):
    """A paper liner: its colour, then a pattern (dots, stripes, zigzag, hearts, stars, plain)."""
    b = [path(liner_d(), base, sw=0, stroke="none")]
    if pattern == "stripes":
        for j in range(0, 10, 2):
            t0, t1 = j / 10, (j + 1) / 10
            b.append(poly([(-LINER_WT + 2 * LINER_WT * t0, LINER_TOP), (-LINER_WT + 2 * LINER_WT * t1, LINER_TOP),
                           (-LINER_WB + 2 * LINER_WB * t1, LINER_BOT - 4), (-LINER_WB + 2 * LINER_WB * t0, LINER_BOT - 4)],
                          accent, sw=0, stroke="none"))
    elif pattern == "dots":
        for r, y in enumerate(range(48, 160, 34)):
            w = liner_xs(18, y)
            x = -w + (0 if r % 2 == 0 else 17)
            while x <= w:
                b.append(circle(x, y, 8, accent, sw=0, stroke="none"))
                x += 34
    elif pattern == "zigzag":
        for y in (56, 104, 148):
            w = liner_xs(8, y)
            b.append(f'<polyline points="{pts([(-w + 2 * w * j / 10, y + (11 if j % 2 else -11)) for j in range(11)])}" '
                     f'fill="none" stroke="{accent}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>')
    elif pattern == "hearts":
        for (x, y) in [(-80, 52), (-26, 56), (28, 52), (82, 56), (-54, 104), (0, 108), (54, 104), (-26, 150), (28, 150)]:
            b.append(path(heart_d(x, y, 13), accent, sw=0, stroke="none"))
    elif pattern == "stars":
        for (x, y) in [(-82, 52), (-28, 60), (28, 50), (84, 58), (-54, 106), (0, 110), (56, 104), (-28, 150), (30, 148)]:
            b.append(poly(star_xy(x, y, 15, 7), accent, sw=0, stroke="none"))
    elif pattern == "rainbow":
        bands = [P["red"], P["orange"], P["yellow"], P["green"], P["skyDark"], P["lilacDark"]]
        for j in range(10):
            t0, t1 = j / 10, (j + 1) / 10
            b.append(poly([(-LINER_WT + 2 * LINER_WT * t0, LINER_TOP), (-LINER_WT + 2 * LINER_WT * t1, LINER_TOP),
                           (-LINER_WB + 2 * LINER_WB * t1, LINER_BOT - 4), (-LINER_WB + 2 * LINER_WB * t0, LINER_BOT - 4)],
                          bands[j % 6], sw=0, stroke="none"))
    b.append(pleats(dk(base, 0.5)))
    b.append(path(liner_d(), "none", sw=5, stroke=dk(base if pattern != "rainbow" else P["lilacDark"], 0.6)))
    b.append(path(f"M {-LINER_WT + 20} {LINER_TOP + 20} L {-LINER_WB + 16} {LINER_BOT - 18}", "none", sw=10, stroke=WHITE,
                  extra='opacity="0.4"'))
    return "".join(b), (-130, 0, 260, 176)


def sponge(col, dots):
    b = [path("M -118 34 C -132 -30 -74 -98 0 -98 C 74 -98 132 -30 118 34 Z", col, sw=5)]
    b.append(path("M -86 -36 C -66 -72 -30 -84 0 -84", "none", sw=8, stroke=WHITE, extra='opacity="0.45"'))
    for (x, y) in [(-60, -6), (-20, -46), (30, -16), (72, 14), (10, 20), (-86, 22), (56, -54)]:
        b.append(circle(x, y, 5, dots, sw=0, stroke="none"))
    return "".join(b), (-128, -104, 256, 142)


def tier(y_top, y_bot, hw, bumps):
    d = f"M {f2(-hw)} {f2(y_bot - 10)} C {f2(-hw - 8)} {f2(y_top + 10)} {f2(-hw * 0.55)} {f2(y_top)} 0 {f2(y_top)} "
    d += f"C {f2(hw * 0.55)} {f2(y_top)} {f2(hw + 8)} {f2(y_top + 10)} {f2(hw)} {f2(y_bot - 10)} "
    for j in range(bumps):
        x0 = hw - 2 * hw * j / bumps
        x1 = hw - 2 * hw * (j + 1) / bumps
        d += f"Q {f2((x0 + x1) / 2)} {f2(y_bot + 14)} {f2(x1)} {f2(y_bot - 10)} "
    return d + "Z"


def frosting(cols, dots=None):
    """Three puffy tiers and a curl on top, from y -112 (curl -150) down to 44; dots: sprinkled on."""
    b = []
    for j, (yt, yb, hw, n) in enumerate([(-10, 44, 136, 7), (-62, 6, 108, 6), (-112, -34, 74, 5)]):
        c = cols[j % len(cols)]
        b.append(path(tier(yt, yb, hw, n), c, sw=5, stroke=dk(c, 0.6)))
        b.append(path(f"M {f2(-hw * 0.7)} {f2(yt + 16)} Q {f2(-hw * 0.35)} {f2(yt + 4)} 0 {f2(yt + 4)}", "none", sw=7,
                      stroke=WHITE, extra='opacity="0.45"'))
    c = cols[-1]
    b.append(path("M -24 -106 C -18 -144 24 -146 22 -118 C 20 -104 2 -106 4 -116", c, sw=5, stroke=dk(c, 0.6)))
    if dots:
        b.extend(circle(x, y, 6, dots[j % len(dots)], sw=0, stroke="none") for j, (x, y) in enumerate(SPRINKLE_SPOTS))
    return "".join(b), (-150, -152, 300, 214)


def swirl(col, drizzle=None):
    """A piped swirl of cream on the frosting's top, y -182 to -86."""
    b = []
    for (yt, yb, hw, n) in [(-118, -86, 78, 6), (-146, -112, 56, 5), (-172, -140, 34, 4)]:
        b.append(path(tier(yt, yb, hw, n), col, sw=4, stroke=dk(col, 0.62)))
        b.append(path(f"M {f2(-hw * 0.6)} {f2(yt + 10)} Q {f2(-hw * 0.3)} {f2(yt + 3)} 0 {f2(yt + 3)}", "none", sw=5,
                      stroke=WHITE, extra='opacity="0.5"'))
    b.append(path("M -12 -168 C -8 -192 14 -192 12 -176", col, sw=4, stroke=dk(col, 0.62)))
    if drizzle:
        b.append(path("M -70 -100 Q -50 -128 -30 -104 Q -10 -140 10 -108 Q 30 -146 46 -112 Q 62 -130 72 -100", "none",
                      sw=7, stroke=drizzle))
    return "".join(b), (-86, -196, 172, 116)


SPRINKLE_SPOTS = [(-96, 10), (-60, 24), (-20, 30), (22, 26), (62, 22), (100, 8), (-80, -24), (-40, -8), (0, -4),
                  (44, -12), (84, -26), (-56, -52), (-16, -44), (26, -52), (60, -60), (-30, -84), (10, -90), (40, -80)]


def sprinkle(kind, x, y, j, s=1.0):
    rain = [P["red"], P["orange"], P["yellow"], P["green"], P["skyDark"], P["lilacDark"], P["pink"]]
    c = rain[j % len(rain)]
    if kind == "strands":
        return rect(-10 * s, -3.5 * s, 20 * s, 7 * s, c, rx=3.5 * s, sw=1.5,
                    extra=f'transform="translate({f2(x)} {f2(y)}) rotate({(j * 47) % 180})"')
    if kind == "chips":
        return path(f"M {f2(x)} {f2(y - 9 * s)} Q {f2(x + 9 * s)} {f2(y + 6 * s)} {f2(x)} {f2(y + 7 * s)} "
                    f"Q {f2(x - 9 * s)} {f2(y + 6 * s)} {f2(x)} {f2(y - 9 * s)} Z", P["chocDark"], sw=2, stroke=P["cream"])
    if kind == "hearts":
        return path(heart_d(x, y, 8 * s), [P["strawberry"], P["pink"], P["red"]][j % 3], sw=1.5)
    if kind == "stars":
        return poly(star_xy(x, y, 11 * s, 5 * s), [P["yellow"], WHITE, P["orange"]][j % 3], sw=1.5, stroke=P["yellowDark"])
    if kind == "dots":
        return circle(x, y, 6 * s, c, sw=1.5)
    # pearls
    return (circle(x, y, 7 * s, [WHITE, P["cream2"], P["skyLight"]][j % 3], sw=1.5, stroke=P["greyDark"])
            + circle(x - 2.5 * s, y - 2.5 * s, 2.2 * s, WHITE, sw=0, stroke="none"))


def sprinkles(kind):
    return "".join(sprinkle(kind, x, y, j) for j, (x, y) in enumerate(SPRINKLE_SPOTS)), (-112, -104, 224, 146)


def sprinkles_icon(kind):
    """A little cream dome under big sprinkles: the list's and the carried picture of sprinkles."""
    b = [path("M -44 22 C -46 -20 -22 -36 0 -36 C 22 -36 46 -20 44 22 Q 0 34 -44 22 Z", P["cream"], sw=4,
              stroke=P["creamDark"])]
    for j, (x, y) in enumerate([(-24, 6), (0, -18), (22, 4), (-8, 14), (14, -12), (-22, -14), (30, 16)]):
        b.append(sprinkle(kind, x, y, j, 1.4))
    return "".join(b), (-50, -42, 100, 80)


def plate_icon(kind):
    """A plate with a little cupcake standing on it: the list's and the carried picture of a plate."""
    body, _ = plate(kind)
    cup, _ = liner(P["pinkLight"], "plain", None)
    top, _ = frosting([P["blueberry"]])
    return body + g(cup + top, "translate(0 -95) scale(0.5)"), (-200, -175, 400, 262)


def dollop():
    return path("M -40 30 C -48 8 -30 -4 -18 0 C -16 -18 16 -20 18 -2 C 32 -6 48 8 40 30 Q 0 38 -40 30 Z", WHITE, sw=4,
                stroke=P["greyDark"])


def topper(kind):
    """A topper on the frosting's top; origin at its foot (0, -112)."""
    b = [dollop()]
    if kind == "cherry":
        b.append(path("M 4 -30 C 6 -60 18 -78 34 -88", "none", sw=5, stroke=P["greenDark"]))
        b.append(path("M 20 -80 C 34 -92 50 -84 46 -74 C 36 -70 26 -72 20 -80 Z", P["green"], sw=3))
        b.append(circle(0, -18, 30, P["strawberry"], sw=5) + shine(-11, -29, 9, 5))
    elif kind == "strawberry":
        b.append(path("M 0 20 C -42 0 -42 -48 -22 -56 Q 0 -62 22 -56 C 42 -48 42 0 0 20 Z", P["strawberry"], sw=5))
        for (x, y) in [(-14, -34), (12, -34), (0, -20), (-16, -8), (16, -8), (0, 4), (0, -44)]:
            b.append(ellipse(x, y, 2.5, 3.5, P["yellow"], sw=0, stroke="none"))
        b.append(path("M -24 -56 L -14 -72 L -4 -60 L 4 -76 L 10 -60 L 22 -70 L 22 -54 Q 0 -48 -24 -56 Z", P["green"], sw=3))
        b.append(shine(-14, -40, 7, 4))
    elif kind == "blueberries":
        for (x, y) in [(-22, -8), (22, -8), (0, -40), (-26, -38), (26, -38)]:
            b.append(circle(x, y, 18, P["blueberry"], sw=4, stroke=P["berryDark"]))
            b.append(path(f"M {x - 5} {y - 12} L {x} {y - 7} L {x + 5} {y - 12}", "none", sw=3, stroke=P["berryDark"]))
            b.append(shine(x - 6, y + 2, 5, 3))
        b.append(path("M 8 -56 C 18 -74 36 -76 44 -66 C 34 -56 20 -52 8 -56 Z", P["green"], sw=3))
    elif kind == "banana":
        for (x, y, r) in [(-24, -6, -20), (22, -6, 20), (0, -34, 0)]:
            b.append(g(circle(0, 0, 22, P["cream"], sw=4, stroke=P["yellowDark"]) +
                       circle(0, 0, 15, lt(P["yellow"], 0.5), sw=0, stroke="none") +
                       "".join(circle(6 * math.cos(a), 6 * math.sin(a), 2.2, P["chocLight"], sw=0, stroke="none")
                               for a in (0.3, 2.4, 4.5)), f"translate({x} {y}) rotate({r})"))
    elif kind == "orange":
        b.append(path("M -40 0 A 40 40 0 0 1 40 0 Z", P["orange"], sw=5, extra='transform="translate(0 -16)"'))
        for a in range(0, 181, 30):
            r = math.radians(180 + a)
            b.append(line(0, -16, 30 * math.cos(r), -16 + 30 * math.sin(r), lt(P["orange"], 0.6), 4))
        b.append(path("M -30 -16 A 30 30 0 0 1 30 -16", "none", sw=4, stroke=lt(P["orange"], 0.7)))
    elif kind == "kiwi":
        b.append(circle(0, -20, 32, P["green"], sw=5, stroke=P["chocLight"]))
        b.append(circle(0, -20, 12, lt(P["green"], 0.7), sw=0, stroke="none"))
        for a in range(0, 360, 40):
            r = math.radians(a)
            b.append(ellipse(20 * math.cos(r), -20 + 20 * math.sin(r), 2.5, 4, P["chocDark"], sw=0, stroke="none",
                             extra=f'transform="rotate({a + 90} {f2(20 * math.cos(r))} {f2(-20 + 20 * math.sin(r))})"'))
    elif kind == "candle":
        b.append(rect(-11, -84, 22, 84, P["skyMid"], rx=6, sw=4, stroke=P["skyDark"]))
        for y in (-72, -52, -32, -12):
            b.append(line(-10, y + 8, 10, y, WHITE, 5))
        b.append(line(0, -84, 0, -94, INK, 3))
        b.append(path("M 0 -128 C 12 -112 12 -100 0 -94 C -12 -100 -12 -112 0 -128 Z", P["orange"], sw=3,
                      stroke=P["orangeDark"]))
        b.append(path("M 0 -116 C 5 -108 5 -102 0 -99 C -5 -102 -5 -108 0 -116 Z", P["yellow"], sw=0, stroke="none"))
    elif kind == "crown":
        b.append(path("M -38 10 L -44 -46 L -20 -24 L 0 -60 L 20 -24 L 44 -46 L 38 10 Z", P["yellow"], sw=5))
        for (x, y, c) in [(-44, -46, P["pink"]), (0, -60, P["skyDark"]), (44, -46, P["mint"])]:
            b.append(circle(x, y, 7, c, sw=2))
        b.append(circle(0, -6, 7, P["strawberry"], sw=2) + shine(-22, -14, 4, 9, rot=10))
    elif kind == "heart":
        b.append(path(heart_d(0, -26, 34), P["strawberry"], sw=5) + shine(-14, -40, 8, 5))
    elif kind == "star":
        b.append(poly(star_xy(0, -30, 42, 20), P["yellow"], sw=5) + face(0, -30, 0.6))
    return "".join(b), (-60, -132, 120, 172)


def pick(kind):
    """A tall pick stuck in the cupcake's top right; origin at its foot (52, -96)."""
    b = []
    stick = line(0, 0, 0, -120, P["wood"], 6) if kind not in ("candle2", "wafer") else ""
    b.append(stick)
    if kind == "flag":
        b.append(path("M 2 -120 L 62 -104 L 2 -86 Z", P["red"], sw=4))
        b.append(circle(24, -103, 6, WHITE, sw=0, stroke="none"))
    elif kind == "heartpick":
        b.append(path(heart_d(0, -124, 26), P["pink"], sw=4) + shine(-10, -134, 6, 4))
    elif kind == "starwand":
        b.append(poly(star_xy(0, -126, 32, 14), P["yellow"], sw=4) + shine(-8, -134, 6, 3))
        for (x, y) in [(-34, -150), (30, -100), (36, -156)]:
            b.append(poly(star_xy(x, y, 8, 3.5), WHITE, sw=2, stroke=P["yellowDark"]))
    elif kind == "wafer":
        for (dx, r) in [(-12, -12), (12, 10)]:
            b.append(g(rect(-8, -130, 16, 132, P["chocLight"], rx=7, sw=4, stroke=P["chocDark"]) +
                       "".join(line(-7, y, 7, y - 6, P["chocDark"], 2.5) for y in range(-118, 0, 14)),
                       f"translate({dx} 0) rotate({r})"))
    elif kind == "umbrella":
        b.append(path("M -44 -96 Q -40 -150 0 -152 Q 40 -150 44 -96 Q 30 -106 22 -96 Q 11 -106 0 -96 Q -11 -106 -22 -96 "
                       "Q -30 -106 -44 -96 Z", P["mint"], sw=4))
        b.append(path("M 0 -152 Q -12 -124 -22 -96 M 0 -152 Q 12 -124 22 -96", "none", sw=3, stroke=P["mintDark"]))
    elif kind == "candle2":
        for (dx, col) in [(-16, P["pink"]), (16, P["lilac"])]:
            b.append(rect(dx - 9, -96, 18, 96, col, rx=5, sw=4))
            for y in (-84, -62, -40, -18):
                b.append(line(dx - 8, y + 7, dx + 8, y, WHITE, 4))
            b.append(line(dx, -96, dx, -104, INK, 3))
            b.append(path(f"M {dx} -134 C {dx + 10} -120 {dx + 10} -110 {dx} -104 C {dx - 10} -110 {dx - 10} -120 {dx} -134 Z",
                          P["orange"], sw=3, stroke=P["orangeDark"]))
    return "".join(b), (-50, -166, 104, 172)


def plate(kind):
    """A plate or stand under the cupcake; origin at the liner's foot (0, 170)."""
    b = []
    if kind == "plate":
        b.append(ellipse(0, 10, 176, 26, P["paper"], sw=5, stroke=P["greyDark"]))
        b.append(ellipse(0, 6, 140, 15, P["white"], sw=3, stroke=P["grey"]))
    elif kind == "stand":
        b.append(path("M -34 12 L 34 12 L 46 64 L -46 64 Z", P["pinkLight"], sw=4, stroke=P["pinkDark"]))
        b.append(ellipse(0, 64, 72, 12, P["pink"], sw=4, stroke=P["pinkDark"]))
        b.append(ellipse(0, 8, 176, 22, P["pink"], sw=5, stroke=P["pinkDark"]))
        b.append(ellipse(0, 4, 146, 11, WHITE, sw=0, stroke="none", extra='opacity="0.5"'))
    elif kind == "doily":
        d = ""
        for j in range(24):
            a0, a1 = 2 * math.pi * j / 24, 2 * math.pi * (j + 1) / 24
            am = (a0 + a1) / 2
            d += (f"{'M' if j == 0 else 'L'} {f2(170 * math.cos(a0))} {f2(8 + 26 * math.sin(a0))} "
                  f"Q {f2(196 * math.cos(am))} {f2(8 + 32 * math.sin(am))} {f2(170 * math.cos(a1))} {f2(8 + 26 * math.sin(a1))} ")
        b.append(path(d + "Z", P["yellow"], sw=4, stroke=P["yellowDark"]))
        for j in range(12):
            a = 2 * math.pi * j / 12
            b.append(ellipse(150 * math.cos(a), 8 + 21 * math.sin(a), 6, 3, WHITE, sw=0, stroke="none"))
    elif kind == "tray":
        b.append(rect(-180, -6, 360, 34, P["skyDark"], rx=17, sw=5, stroke=P["blueberryDark"]))
        b.append(rect(-160, 0, 320, 10, P["skyMid"], rx=5, sw=0, stroke="none"))
    elif kind == "board":
        b.append(rect(-176, -4, 352, 36, P["wood"], rx=14, sw=5, stroke=P["woodDark"]))
        b.append(circle(150, 14, 7, P["woodDark"], sw=0, stroke="none"))
        for x in (-120, -40, 40):
            b.append(path(f"M {x} 6 Q {x + 30} 2 {x + 60} 8", "none", sw=3, stroke=P["woodDark"], extra='opacity="0.5"'))
    elif kind == "glass":
        b.append(path("M -20 12 L 20 12 L 26 70 L -26 70 Z", P["skyLight"], sw=4, stroke=P["skyDark"]))
        b.append(ellipse(0, 70, 62, 11, P["sky"], sw=4, stroke=P["skyDark"]))
        b.append(ellipse(0, 8, 176, 22, P["lilac"], sw=5, stroke=P["lilacDark"]))
        b.append(ellipse(-60, 2, 40, 6, WHITE, sw=0, stroke="none", extra='opacity="0.6"'))
    return "".join(b), (-200, -34, 400, 120)


def sticker(kind):
    b = []
    if kind == "star":
        b.append(poly(star_xy(0, 3, 44, 20), P["yellow"], sw=5) + face(0, 4, 0.55) + shine(-12, -14, 6, 3))
    elif kind == "heart":
        b.append(path(heart_d(0, 2, 38), P["strawberry"], sw=5) + shine(-16, -14, 9, 5))
    elif kind == "flower":
        for j in range(6):
            a = math.radians(j * 60)
            b.append(circle(25 * math.cos(a), 25 * math.sin(a), 17, P["lilac"], sw=4, stroke=P["lilacDark"]))
        b.append(circle(0, 0, 16, P["yellow"], sw=4) + shine(-5, -5, 5, 3))
    elif kind == "butterfly":
        for sx in (-1, 1):
            b.append(path(f"M 0 -4 C {18 * sx} -42 {46 * sx} -38 {42 * sx} -10 C {40 * sx} 4 {16 * sx} 4 0 -2 Z",
                          P["orange"], sw=4))
            b.append(path(f"M 0 2 C {14 * sx} 6 {38 * sx} 14 {30 * sx} 34 C {22 * sx} 44 {6 * sx} 28 0 6 Z", P["pink"], sw=4))
            b.append(circle(25 * sx, -17, 6, P["yellow"], sw=0, stroke="none"))
        b.append(rect(-7, -28, 14, 60, P["choc"], rx=7, sw=3))
        b.append(path("M -3 -28 Q -10 -42 -16 -42 M 3 -28 Q 10 -42 16 -42", "none", sw=3, stroke=P["chocDark"]))
    elif kind == "moon":
        b.append(path("M 14 -40 A 42 42 0 1 0 30 30 A 34 34 0 1 1 14 -40 Z", P["yellow"], sw=5))
        b.append(circle(-10, 0, 4, INK, sw=0, stroke="none") + path("M -22 12 Q -14 20 -6 14", "none", sw=3, stroke=INK))
    elif kind == "rainbow":
        for j, c in enumerate([P["red"], P["orange"], P["yellow"], P["green"], P["skyDark"]]):
            r = 44 - j * 8
            b.append(path(f"M {-r} 16 A {r} {r} 0 0 1 {r} 16", "none", sw=8, stroke=c, extra='stroke-linecap="butt"'))
        for x in (-36, 36):
            b.append(ellipse(x, 18, 18, 11, WHITE, sw=3, stroke=P["skyDark"]))
    return "".join(b), (-48, -48, 96, 96)


# ================================================================ the two recipes
# Each menu: the list letter, the layer it dresses, whether its layer shows a preview, the list's
# first-half and second-half y, what its choices are, and its icon; `names`, where it is not the
# menu's number, the number its list and buttons are named by (Mk, boo, Noo, clrM). Menus, layers,
# positions and previews follow the page's tables; what a menu stands for is this page's own choice.
# Per recipe besides: the sub-panel's x, whether the room has a cake stand (else the stand is a
# dress layer), the list window's top, the bottom buttons' y, a close button, stickers, the finish
# button's place.
def liners(own, alts):
    return [("liner", own)] + [("liner", a) for a in alts]


RECIPES = {
    "recipe2": {
        "look": dict(wall=P["cream2"], stripe=P["yellow"], bunting=[P["yellow"], P["choc"], P["pink"], P["orange"]],
                     table=P["wood"], tableD=P["woodDark"], bar=P["yellow"], panel=P["peach"], window=P["paper"],
                     sponge=P["chocLight"], spongeDots=P["chocDark"]),
        "frosting": [P["choc"], P["choc"], P["choc"]],  # the recipe's own frosting, always on the cake
        "menus": [
            dict(menu=1, letter="a", layer=1, preview=False, ys=(125, -120), icon="liner",
                 choices=liners((P["yellow"], "plain", None),
                                [(P["yellow"], "dots", P["choc"]), (P["orange"], "stripes", P["yellow"]),
                                 (P["mint"], "zigzag", WHITE), (P["pink"], "hearts", WHITE), (P["skyMid"], "stars", P["yellow"])])),
            dict(menu=2, letter="b", layer=2, preview=True, ys=(126, -120), icon="swirl",
                 choices=[("swirl", (P["cream"], None)), ("swirl", (P["pink"], None)), ("swirl", (P["mint"], None)),
                          ("swirl", (P["orange"], None)), ("swirl", (P["white"], P["chocDark"])),
                          ("swirl", (P["chocLight"], P["cream"]))]),
            dict(menu=3, letter="c", layer=4, preview=True, ys=(119, -114), icon="cherry",
                 choices=[("topper", "cherry"), ("topper", "strawberry"), ("topper", "banana"), ("topper", "orange"),
                          ("topper", "kiwi"), ("topper", "blueberries")]),
            dict(menu=4, letter="d", layer=3, preview=True, ys=(144, -135), icon="shaker",
                 choices=[("sprinkles", k) for k in ("strands", "chips", "hearts", "stars", "dots", "pearls")]),
            dict(menu=5, letter="e", layer=5, preview=True, ys=(128, -126), icon="candle",
                 choices=[("pick", k) for k in ("candle2", "flag", "heartpick", "starwand", "wafer", "umbrella")]),
        ],
        # z order of the cupcake, bottom to top ("frosting" is the recipe's own, not a layer)
        "stack": ["sponge", 1, "frosting", 2, 3, 4, 5],
        "entry": {1: 1, 2: 7, 3: 7, 4: 7, 5: 7},
        "panel_x": 1150, "stand": True,
        "window_top": 168, "bottom_y": 510, "close": True, "stickers": False, "finish": (640, 520),
    },
    "recipe3": {
        "look": dict(wall=P["skyLight"], stripe=P["lilac"], bunting=[P["pink"], P["blueberry"], P["lilac"], P["mint"]],
                     table=P["pinkLight"], tableD=P["pinkDark"], bar=P["lilac"], panel=P["sky"], window=P["paper"],
                     sponge=P["wood"], spongeDots=P["blueberryDark"]),
        "frosting": None,
        "menus": [
            dict(menu=1, letter="a", layer=1, preview=False, ys=(79, -266), icon="liner",
                 choices=liners((P["pinkLight"], "plain", None),
                                [(P["pinkLight"], "dots", P["blueberry"]), (P["skyMid"], "stripes", WHITE),
                                 (P["lilac"], "hearts", P["pink"]), (P["yellow"], "stars", WHITE), (P["white"], "rainbow", None)])),
            dict(menu=2, letter="b", layer=3, preview=False, ys=(-302, -652), icon="frosting",
                 choices=[("frosting", ([P["blueberry"]],)), ("frosting", ([P["pink"]],)), ("frosting", ([P["cream"]],)),
                          ("frosting", ([P["mint"]],)), ("frosting", ([P["yellow"]],)),
                          ("frosting", ([P["choc"]], [WHITE, P["pink"], P["yellow"]]))]),
            dict(menu=3, letter="c", layer=4, preview=True, ys=(-297, -617), icon="blueberries",
                 choices=[("topper", k) for k in ("blueberries", "cherry", "strawberry", "candle", "crown", "heart")]),
            dict(menu=4, names=5, letter=None, layer=None, preview=False, ys=(-285, -608), icon="sticker",
                 choices=[("sticker", k) for k in ("star", "heart", "flower", "butterfly", "moon", "rainbow")]),
            dict(menu=5, names=4, letter="d", layer=2, preview=False, ys=(-279, -619), icon="plate",
                 choices=[("plate", k) for k in ("plate", "stand", "doily", "tray", "board", "glass")]),
        ],
        "stack": [2, "sponge", 1, 3, 4, 5],
        "entry": {1: 1, 2: 1, 3: 1, 4: 7, 5: 7},
        "panel_x": 1300, "stand": False,
        "window_top": 150, "bottom_y": 548, "close": False, "stickers": True, "finish": (580, 118),
    },
}
# Where each layer's drawings stand in the cupcake (their symbols' origins).
LAYER_ORIGIN = {"liner": (0, 0), "frosting": (0, 0), "swirl": (0, 0), "sprinkles": (0, 0), "topper": (0, -112),
                "pick": (56, -96), "plate": (0, 170)}

CAKE_X, CAKE_Y = 420, 330     # the cupcake on the page
PANEL_W = 168                 # the sub-panel's width (its x is the page's)
MENU_X = 62


def draw_choice(kind, arg):
    if kind == "liner":
        base, pattern, accent = arg
        return liner(base, pattern, accent)
    if kind == "swirl":
        return swirl(*arg)
    if kind == "frosting":
        return frosting(*arg)
    if kind == "sprinkles":
        return sprinkles(arg)
    if kind == "topper":
        return topper(arg)
    if kind == "pick":
        return pick(arg)
    if kind == "plate":
        return plate(arg)
    return sticker(arg)


def icon(kind, look):
    """The picture on a menu button: what its menu dresses."""
    if kind == "liner":
        body, _ = liner(look["liner"], "stripes", WHITE)
        return g(body, "translate(0 -26) scale(0.3)")
    if kind == "swirl":
        body, _ = swirl(P["cream"])
        return g(body, "translate(0 52) scale(0.42)")
    if kind == "frosting":
        body, _ = frosting([P["blueberry"]])
        return g(body, "translate(0 14) scale(0.27)")
    if kind == "cherry":
        body, _ = topper("cherry")
        return g(body, "translate(0 24) scale(0.56)")
    if kind == "blueberries":
        body, _ = topper("blueberries")
        return g(body, "translate(0 18) scale(0.6)")
    if kind == "shaker":
        s = rect(-16, -10, 32, 36, WHITE, rx=8, sw=3, stroke=P["creamDark"]) + rect(-14, -22, 28, 14, P["pink"], rx=5, sw=3)
        s += "".join(sprinkle("strands", x, y, j, 0.7) for j, (x, y) in enumerate([(-8, 2), (6, 8), (-4, 16), (8, -2)]))
        s += "".join(sprinkle("dots", x, y, j + 2, 0.8) for j, (x, y) in enumerate([(-20, -30), (0, -36), (20, -30)]))
        return s
    if kind == "candle":
        body, _ = pick("candle2")
        return g(body, "translate(0 32) scale(0.48)")
    if kind == "sticker":
        return (rect(-28, -28, 56, 56, WHITE, rx=10, sw=3, stroke=P["lilacDark"]) + poly(star_xy(0, 0, 22, 10), P["yellow"], sw=3)
                + poly([(28, 10), (28, 28), (10, 28)], P["lilac"], sw=3, stroke=P["lilacDark"]))
    body, _ = plate("stand")
    cup, _ = liner(P["pinkLight"], "plain", None)
    return g(body + g(cup, "translate(0 -170) scale(0.6) translate(0 0)"), "translate(0 4) scale(0.22)")


def round_button(r, fill):
    return (circle(0, 4, r, dk(fill, 0.75), sw=0, stroke="none") + circle(0, 0, r, fill, sw=5) +
            path(f"M {f2(-r * 0.62)} {f2(-r * 0.42)} Q {f2(-r * 0.3)} {f2(-r * 0.8)} {f2(r * 0.15)} {f2(-r * 0.78)}", "none",
                 sw=6, stroke=WHITE, extra='opacity="0.55"'))


def arrow(up, usable):
    col = P["green"] if usable else P["grey"]
    b = round_button(36, col)
    tri = [(-18, 8), (18, 8), (0, -16)] if up else [(-18, -8), (18, -8), (0, 16)]
    b += poly(tri, WHITE, sw=8, stroke=WHITE)
    b += rect(-7, 4 if up else -22, 14, 18, WHITE, rx=3, sw=0, stroke="none")
    return b


class Writer:
    def __init__(self, recipe):
        self.dir = os.path.join(RECIPES_DIR, recipe, "art", "decoPage")
        self.boxes = {}

    def svg(self, name, vb, body):
        self.boxes[name] = vb
        write_text(os.path.join(self.dir, name + ".svg"), svg_doc(vb, body, "\n"))


def scene(w, look, design):
    b = [rect(0, 0, 1024, 600, look["wall"], sw=0, stroke="none")]
    for x in range(0, 1024, 64):
        b.append(rect(x, 0, 32, 470, look["stripe"], sw=0, stroke="none", extra='opacity="0.35"'))
    b.append(path("M -10 70 Q 256 118 512 70 Q 768 118 1034 70", "none", sw=3, stroke=P["woodDark"]))
    for k in range(16):
        x = 20 + k * 64
        t = (x % 512) / 512.0
        y = 70 + 24 * 4 * t * (1 - t)
        c = look["bunting"][k % len(look["bunting"])]
        b.append(poly([(x - 18, y - 2), (x + 18, y - 2), (x, y + 34)], c, sw=3))
    # a round window with a sunny sky behind the cake's right
    b.append(circle(610, 230, 66, P["sky"], sw=10, stroke=P["wood"]))
    b.append(circle(588, 206, 17, P["yellow"], sw=3))
    b.append(ellipse(628, 252, 32, 13, WHITE, sw=2, stroke=P["skyLight"]))
    b.append(line(544, 230, 676, 230, P["wood"], 6) + line(610, 164, 610, 296, P["wood"], 6))
    # the table
    b.append(rect(0, 470, 1024, 130, look["table"], sw=0, stroke="none"))
    sc = "M 0 470 L 1024 470 L 1024 504 "
    for k in range(16, 0, -1):
        sc += f"Q {k * 64 - 32} 536 {k * 64 - 64} 504 "
    b.append(path(sc + "Z", lt(look["table"], 0.35), sw=3, stroke=look["tableD"]))
    if design["stand"]:
        # the cake stand the cupcake stands on
        b.append(path(f"M {CAKE_X - 30} 530 L {CAKE_X + 30} 530 L {CAKE_X + 42} 580 L {CAKE_X - 42} 580 Z", P["skyLight"], sw=4,
                      stroke=P["skyDark"]))
        b.append(ellipse(CAKE_X, CAKE_Y + 184, 172, 20, P["sky"], sw=5, stroke=P["skyDark"]))
    w.svg("room", (0, 0, 1024, 600), "".join(b))


def panel_art(w, look, design):
    body = look["panel"]
    edge = dk(body, 0.6)
    T = design["window_top"]
    # the column behind the list, and the window where the list shows
    w.svg("panel_back", (-4, -4, PANEL_W + 8, 608),
          rect(0, 0, PANEL_W, 600, body, rx=0, sw=5, stroke=edge) + rect(10, T - 6, PANEL_W - 20, 400, look["window"], rx=14, sw=3,
                                                                             stroke=lt(edge, 0.4)))
    # covers over the list above and below the window: the list scrolled out of view stays hidden
    w.svg("panel_top", (-4, -1204, PANEL_W + 8, 1208 + T),
          path(f"M 0 -1200 L {PANEL_W} -1200 L {PANEL_W} {T - 14} Q {PANEL_W} {T} {PANEL_W - 14} {T} L 14 {T} Q 0 {T} 0 {T - 14} Z",
               body, sw=5, stroke=edge)
          + "".join(circle(24 + j * 30, T - 20, 6, c, sw=2) for j, c in enumerate(look["bunting"] + [P["mint"]])))
    w.svg("panel_bottom", (-4, -4, PANEL_W + 8, 1208),
          path(f"M 0 14 Q 0 0 14 0 L {PANEL_W - 14} 0 Q {PANEL_W} 0 {PANEL_W} 14 L {PANEL_W} 1200 L 0 1200 Z", body, sw=5, stroke=edge))
    w.svg("choice_plate", (-50, -50, 100, 100), circle(0, 0, 46, WHITE, sw=4, stroke=lt(edge, 0.3)) +
          circle(0, 0, 38, "none", sw=2, stroke=lt(edge, 0.6)))
    w.svg("arrow_up", (-40, -40, 80, 84), arrow(True, True))
    w.svg("arrow_up_off", (-40, -40, 80, 84), arrow(True, False))
    w.svg("arrow_down", (-40, -40, 80, 84), arrow(False, True))
    w.svg("arrow_down_off", (-40, -40, 80, 84), arrow(False, False))
    er = (g(rect(-20, -11, 40, 22, WHITE, rx=5, sw=0, stroke="none") + rect(-20, -11, 16, 22, P["skyMid"], rx=5, sw=0, stroke="none"),
            "rotate(-35)") + path("M -22 20 Q -8 14 6 20 Q 18 25 24 18", "none", sw=4, stroke=WHITE))
    w.svg("btn_clear", (-40, -40, 80, 84), round_button(36, P["pink"]) + er)
    if design["close"]:
        w.svg("btn_close", (-40, -40, 80, 84), round_button(34, P["red"]) + line(-13, -13, 13, 13, WHITE, 9) + line(13, -13, -13, 13, WHITE, 9))
    if design["stickers"]:
        w.svg("tool_wing", (-4, -4, 104, 360), rect(0, 0, 96, 352, body, rx=24, sw=5, stroke=edge))
        w.svg("tool_grow", (-40, -40, 80, 84), round_button(36, P["skyDark"]) + rect(-6, -20, 12, 40, WHITE, rx=6, sw=0, stroke="none")
              + rect(-20, -6, 40, 12, WHITE, rx=6, sw=0, stroke="none"))
        w.svg("tool_shrink", (-40, -40, 80, 84), round_button(36, P["orange"]) + rect(-20, -6, 40, 12, WHITE, rx=6, sw=0, stroke="none"))
        w.svg("tool_turn", (-40, -40, 80, 84), round_button(36, P["lilacDark"]) +
              g(path("M 16 -4 A 16 16 0 1 0 4 15", "none", sw=7, stroke=WHITE) + poly([(8, -14), (26, -8), (12, 6)], WHITE, sw=3, stroke=WHITE),
                "scale(-1 1)"))
        can = (rect(-14, -10, 28, 30, WHITE, rx=4, sw=0, stroke="none") + rect(-18, -18, 36, 7, WHITE, rx=3, sw=0, stroke="none")
               + rect(-6, -23, 12, 6, WHITE, rx=2, sw=0, stroke="none")
               + "".join(line(x, -4, x, 14, P["strawberry"], 3) for x in (-6, 0, 6)))
        w.svg("tool_delete", (-40, -40, 80, 84), round_button(36, P["strawberry"]) + can)
        w.svg("drop_area", (0, 0, 320, 420), rect(0, 0, 320, 420, WHITE, sw=0, stroke="none", extra='opacity="0"'))
        # the praise bubble: a cloud with a big star and hearts
        cloud = path("M -96 30 C -130 20 -126 -34 -88 -36 C -90 -76 -34 -86 -14 -58 C 4 -92 66 -86 70 -46 C 112 -54 130 0 96 22 "
                     "C 110 56 60 70 40 50 C 20 76 -30 74 -44 50 C -70 68 -108 58 -96 30 Z", WHITE, sw=6, stroke=P["pinkDark"])
        w.svg("bubble", (-136, -96, 272, 200), cloud + path("M -50 56 L -70 92 L -20 60 Z", WHITE, sw=5, stroke=P["pinkDark"])
              + poly(star_xy(0, -4, 44, 20), P["yellow"], sw=5) + face(0, -2, 0.55)
              + path(heart_d(-72, -6, 14), P["pink"], sw=3) + path(heart_d(72, -10, 14), P["strawberry"], sw=3)
              + poly(star_xy(-40, -50, 10, 4), P["skyDark"], sw=2) + poly(star_xy(46, 34, 10, 4), P["lilacDark"], sw=2))
    w.svg("menu_bar", (-62, -262, 124, 524), rect(-58, -258, 116, 516, lt(look["bar"], 0.4), rx=40, sw=5, stroke=dk(look["bar"]))
          + rect(-46, -246, 92, 492, "none", rx=32, sw=4, stroke=WHITE, extra='opacity="0.8"'))
    w.svg("btn_finish", (-58, -58, 116, 120), round_button(52, P["green"]) + path("M -24 2 L -6 20 L 26 -16", "none", sw=14, stroke=WHITE))


def build(recipe, design):
    w = Writer(recipe)
    look = dict(design["look"])
    look["liner"] = design["menus"][0]["choices"][0][1][0]
    scene(w, look, design)
    panel_art(w, look, design)
    w.svg("sponge", *reversed(sponge(look["sponge"], look["spongeDots"])))
    if design["frosting"]:
        body, vb = frosting(design["frosting"])
        w.svg("frosting_own", vb, body)
    menu_cols = [P["pink"], P["skyMid"], P["yellow"], P["lilac"], P["mint"]]
    for m in design["menus"]:
        w.svg(f"menu{m['menu']}", (-50, -50, 100, 104), round_button(44, menu_cols[m["menu"] - 1]) + icon(m["icon"], look))
        for j, (kind, arg) in enumerate(m["choices"], start=1):
            body, vb = draw_choice(kind, arg)
            name = f"sticker{j}" if kind == "sticker" else f"item{m['layer']}_{j}"
            w.svg(name, vb, body)
            picture, pvb = name, vb
            if kind in ("sprinkles", "plate"):
                picture = name + "_icon"
                ibody, pvb = sprinkles_icon(arg) if kind == "sprinkles" else plate_icon(arg)
                w.svg(picture, pvb, ibody)
            m.setdefault("symbols", []).append((name, kind, vb))
            m.setdefault("pictures", []).append((picture, pvb))
    return w, library(w, design)


def fit(vb, size):
    return round(size / max(vb[2], vb[3]), 3)


def library(w, design):
    S = lambda n: "decoPage/" + n
    C = {}
    T = design["window_top"]
    stickers = design["stickers"]
    # The page's content. The cupcake (bgMc) is put on the module root by the page, so that the
    # final page shows the same cake.
    page = [{"symbol": S("room"), "name": "bgClip"},
            {"class": "deco_menuBar", "name": "mainMc", "x": MENU_X, "y": 330},
            {"class": "deco_subPanel", "name": "subiconMc", "x": design["panel_x"], "y": 0},
            {"class": "deco_finish", "name": "showBut", "x": design["finish"][0], "y": design["finish"][1]}]
    if stickers:
        page.append({"class": "deco_bubble", "name": "drm", "x": 240, "y": 140})
    C["page_decoPage"] = {"layers": page}
    C["deco_menuBar"] = {"layers": [{"symbol": S("menu_bar")}] + [
        {"class": f"deco_menu{k}", "name": f"menu{k}", "x": 0, "y": -200 + 100 * (k - 1)} for k in range(1, 6)]}
    for k in range(1, 6):
        C[f"deco_menu{k}"] = {"layers": [{"symbol": S(f"menu{k}")}]}
    C["deco_finish"] = {"layers": [{"symbol": S("btn_finish")}]}
    if stickers:
        C["deco_bubble"] = {"frames": 2, "layers": [{"symbol": S("bubble"), "frames": 1}]}

    # The sub-panel: frame f holds menu f's list between the covers, its scroll and clear buttons.
    bottom = design["bottom_y"]
    layers = [{"symbol": S("panel_back"), "x": 0, "y": 0}]
    if stickers:
        layers.append({"symbol": S("tool_wing"), "frames": 4, "x": -92, "y": T})
    cx = PANEL_W / 2
    for m in design["menus"]:
        f = m["menu"]
        layers.append({"class": f"deco_list{f}", "name": f"Mk{m.get('names', f)}", "frames": f, "x": 0, "y": m["ys"][0]})
    layers.append({"symbol": S("panel_top"), "x": 0, "y": 0})
    for m in design["menus"]:
        half = m["ys"][0] - m["ys"][1]
        layers.append({"symbol": S("panel_bottom"), "frames": m["menu"], "x": 0, "y": T + half})
    for m in design["menus"]:
        f = m["menu"]
        n = m.get("names", f)
        back_x = 48 if design["close"] else cx
        layers.append({"class": "deco_back", "name": f"boo{n}", "frames": f, "x": back_x, "y": T - 62})
        has_clear = m["letter"] is not None
        layers.append({"class": "deco_forward", "name": f"Noo{n}", "frames": f, "x": 46 if has_clear else cx,
                       "y": bottom})
        if has_clear:
            layers.append({"class": "deco_clear", "name": f"clrM{n}", "frames": f, "x": PANEL_W - 46, "y": bottom})
    if design["close"]:
        layers.append({"class": "deco_close", "name": "clsbtn", "x": PANEL_W - 42, "y": T - 62})
    if stickers:
        for j, (name, cls) in enumerate([("inc1_mc", "deco_toolGrow"), ("dec1_mc", "deco_toolShrink"),
                                         ("leftrot1_mc", "deco_toolTurn"), ("del1_mc", "deco_toolDelete")]):
            layers.append({"class": cls, "name": name, "frames": 4, "x": -44, "y": T + 50 + 84 * j})
    C["deco_subPanel"] = {"frames": 5, "stops": [1, 2, 3, 4, 5], "layers": layers}
    C["deco_back"] = {"frames": 2, "layers": [{"symbol": S("arrow_up"), "frames": 1}, {"symbol": S("arrow_up_off"), "frames": 2}]}
    C["deco_forward"] = {"frames": 2, "layers": [{"symbol": S("arrow_down"), "frames": 1},
                                                 {"symbol": S("arrow_down_off"), "frames": 2}]}
    C["deco_clear"] = {"layers": [{"symbol": S("btn_clear")}]}
    if design["close"]:
        C["deco_close"] = {"layers": [{"symbol": S("btn_close")}]}
    if stickers:
        for cls, sym in [("deco_toolGrow", "tool_grow"), ("deco_toolShrink", "tool_shrink"), ("deco_toolTurn", "tool_turn"),
                         ("deco_toolDelete", "tool_delete")]:
            C[cls] = {"layers": [{"symbol": S(sym)}]}

    # Lists: the window starts at T; a list's six places follow each other by a third of the
    # distance between its two scroll positions, so three fill the window at either position.
    for m in design["menus"]:
        first, second = m["ys"]
        half = first - second
        step = half / 3
        L = []
        size = min(step - 6, 100)
        for j, (name, kind, vb) in enumerate(m["symbols"], start=1):
            y = round(T - first + (j - 0.5) * step, 1)
            # each place is one clip, its plate and its picture, so a tap anywhere on the plate takes it
            plate_layer = {"symbol": S("choice_plate"), "scale": round(size / 100, 3)}
            if kind == "sticker":
                cls = f"deco_stickerKind{j}"
                L.append({"class": cls, "name": f"drag{j}_mc", "x": cx, "y": y})
                C[cls] = {"layers": [plate_layer, {"symbol": S(name), "scale": fit(vb, size - 8)}]}
            else:
                inst = f"{m['letter']}{j}"
                L.append({"class": f"deco_pick_{inst}", "name": inst, "x": cx, "y": y})
                name, vb = m["pictures"][j - 1]
                mid = (vb[0] + vb[2] / 2, vb[1] + vb[3] / 2)
                s = fit(vb, size - 6)
                C[f"deco_pick_{inst}"] = {"layers": [plate_layer, {"symbol": S(name), "x": round(-mid[0] * s, 1),
                                                                   "y": round(-mid[1] * s, 1), "scale": s}]}
                c = round(s * 1.6, 3)
                C[f"deco_carry_{inst}"] = {"layers": [{"symbol": S(name), "x": round(-mid[0] * c, 1),
                                                       "y": round(-mid[1] * c, 1), "scale": c}]}
        C[f"deco_list{m['menu']}"] = {"layers": L}
    if stickers:
        for j, (name, _, _) in enumerate(design["menus"][3]["symbols"], start=1):
            C[f"drag{j}"] = {"layers": [{"symbol": S(name)}]}

    # The cupcake's layers: frames 1..6 the choices, 7 without a choice, 8..13 the previews.
    by_layer = {m["layer"]: m for m in design["menus"] if m["layer"]}
    for n in range(1, 6):
        L = []
        m = by_layer.get(n)
        if m:
            ox, oy = LAYER_ORIGIN[m["symbols"][0][1]]
            for j, (name, _, _) in enumerate(m["symbols"], start=1):
                L.append({"symbol": S(name), "frames": j, "x": ox, "y": oy})
                L.append({"symbol": S(name), "frames": j + 7, "x": ox, "y": oy, "alpha": 0.5})
        C[f"deco_item{n}"] = {"frames": 13, "layers": L}
    cake = []
    for part in design["stack"]:
        if part == "sponge":
            cake.append({"symbol": S("sponge")})
        elif part == "frosting":
            cake.append({"symbol": S("frosting_own")})
        else:
            cake.append({"class": f"deco_item{part}", "name": f"item{part}"})
    C["deco_cake"] = {"layers": cake}
    bg = [{"class": "deco_cake", "name": "mainClip", "x": CAKE_X, "y": CAKE_Y}]
    if stickers:
        C["deco_dropArea"] = {"layers": [{"symbol": S("drop_area")}]}
        C["deco_stickerLayer"] = {"layers": []}
        bg = [{"class": "deco_dropArea", "name": "hitMc1", "x": CAKE_X - 160, "y": CAKE_Y - 200}] + bg + [
            {"class": "deco_stickerLayer", "name": "cont"}]
    C["deco_bg"] = {"layers": bg}
    return C


for recipe, design in RECIPES.items():
    folder = os.path.join(RECIPES_DIR, recipe, "art", "decoPage")
    if os.path.isdir(folder):
        for f in os.listdir(folder):
            if f.endswith(".svg"):
                os.remove(os.path.join(folder, f))
    _, lib = build(recipe, design)
    write_text(os.path.join(RECIPES_DIR, recipe, "decoPage.json"), library_text(lib))
