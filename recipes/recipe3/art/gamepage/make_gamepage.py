#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 3's baking page "gamepage".

Run from anywhere: python3 make_gamepage.py. It rewrites every gamepage/*.svg next to it and
../../gamepage.json. Each symbol's viewBox origin is its registration point: things that stand on
the work table have it at their bottom centre, bubbles and panels at their centre. The work table
`thingsMc`, the guide `arrMc` and the swipe guide `dragarr1` share one frame of reference (their
origin sits on the counter top), so a tap area, a swipe mark and the item it belongs to are placed
with the same numbers. The ingredients come from ../ingredients3.py, drawn as on the shopping page.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
import ingredients3 as ing  # noqa: E402
from svgkit import star_xy, svg_doc, write_json, write_text  # noqa: E402

LIB = os.path.normpath(os.path.join(HERE, "..", "..", "gamepage.json"))
PAL = ing.PAL
rect, circle, ellipse, path, line, highlight, shade = ing.rect, ing.circle, ing.ellipse, ing.path, ing.line, ing.highlight, ing.shade

# Where the work table, the guide and the swipe guide sit on the page (their common origin).
TABLE_X, TABLE_Y = 440, 468

# Item rest places on the table (x), as the page slides them in.
X = {"bowl1": 10, "packet": -248, "scissors": 260, "eggBowl": -148, "eggs": 139, "bigBowl": 10, "mix": -248,
     "beaten": 260, "oil": 252, "sugar": -234, "butter": 282, "milk": -236, "bowl2": 10, "bowl2b": 78,
     "colouring": -198, "tray": -219, "tray8": -167, "cups": 288, "spoon": 302, "oven": 150, "plate": 137,
     "plate2": 11, "frosting": -221, "berries": 239}

BATTER = "#fff0c8"      # plain batter
BATTER_DARK = "#d9b98a"
BLUE_BATTER = PAL["blueberryLight"]
BAKED = "#e8b56a"
BAKED_DARK = "#a8743a"
STEEL = "#d4dbe6"
STEEL_DARK = "#8b95a8"
GLOW = "#fff27a"


def g(body, transform=None, op=None):
    t = ' transform="%s"' % transform if transform else ""
    o = ' opacity="%g"' % op if op is not None else ""
    return "<g%s%s>%s</g>" % (t, o, "".join(body) if isinstance(body, (list, tuple)) else body)


def star_path(cx, cy, ro, ri, n=5):
    return "M" + " L".join("%.1f,%.1f" % xy for xy in star_xy(cx, cy, ro, ri, n)) + " Z"


def glow(cx, cy, rx, ry):
    """The soft yellow glow behind an offered thing."""
    return (ellipse(cx, cy, rx + 14, ry + 14, GLOW, "none", op=0.35) + ellipse(cx, cy, rx, ry, GLOW, "none", op=0.45))


def ghost(cx, cy, rx, ry):
    """The empty place a taken thing leaves: a faint shadow on the table."""
    return ellipse(cx, cy, rx, ry, PAL["woodDark"], "none", op=0.18)


SYMBOLS = {}


def W(name, box, body):
    """Writes gamepage/<name>.svg with viewBox box = (x, y, w, h)."""
    SYMBOLS[name] = box
    write_text(os.path.join(HERE, name + ".svg"), svg_doc(box, "".join(body) if isinstance(body, list) else body))


ITEM_BOX = (-90, -180, 180, 200)

# ---------------------------------------------------------------- kitchen and people


def kitchen():
    o = [rect(0, 0, 1024, 600, PAL["skyLight"], stroke="none")]
    for y in range(0, 440, 55):
        for x in range(0 if (y // 55) % 2 == 0 else -27, 1024, 54):
            o.append(rect(x + 2, y + 2, 50, 51, PAL["sky"] if (x // 54 + y // 55) % 3 else PAL["skyMid"], 8,
                          stroke="none", op=0.45))
    # window with a blueberry bush outside
    o.append(rect(560, 40, 230, 170, PAL["paper"], 16, PAL["woodDark"], 6))
    o.append(rect(574, 54, 202, 142, PAL["skyMid"], 8, PAL["skyDark"], 3))
    o.append(ellipse(675, 196, 110, 40, PAL["green"], PAL["greenDark"], 3))
    for x, y in ((620, 178), (650, 168), (690, 172), (720, 182), (670, 186)):
        o.append(ing.berry(x, y, 9))
    o.append(line("M675,54 L675,196 M574,125 L776,125", PAL["woodDark"], 5))
    o.append(path("M560,40 Q600,110 570,210 L560,210 Z", PAL["pink"], PAL["pinkDark"], 3))
    o.append(path("M790,40 Q750,110 780,210 L790,210 Z", PAL["pink"], PAL["pinkDark"], 3))
    # shelf with jars
    o.append(rect(300, 150, 220, 14, PAL["wood"], 5, PAL["woodDark"], 3))
    for i, col in enumerate((PAL["pink"], PAL["lilac"], PAL["mint"], PAL["yellow"])):
        x = 318 + i * 52
        o.append(rect(x, 104, 40, 46, PAL["paper"], 8, PAL["greyDark"], 3))
        o.append(rect(x, 122, 40, 28, col, 6, shade(col), 3))
        o.append(rect(x + 4, 96, 32, 12, shade(col, 0.85), 4, shade(col), 3))
    # rail for the oven glove
    o.append(rect(830, 92, 150, 10, STEEL, 5, STEEL_DARK, 3))
    # counter
    o.append(rect(-10, 448, 1044, 28, PAL["wood"], 6, PAL["woodDark"], 5))
    o.append(rect(0, 474, 1024, 130, PAL["lilac"], 0, PAL["lilacDark"], 4))
    for x in range(14, 1024, 170):
        o.append(rect(x, 490, 150, 100, PAL["lilac"], 14, PAL["lilacDark"], 4))
        o.append(circle(x + 75, 512, 7, PAL["pink"], PAL["pinkDark"], 3))
    o.append(rect(-10, 448, 1044, 7, "#ffffff", 3, stroke="none", op=0.4))
    return o


def glove(lit=False):
    o = []
    if lit:
        o.append(glow(0, 66, 46, 66))
    o.append(line("M0,-6 L0,14", STEEL_DARK, 4))
    o.append(path("M-30,130 L-30,48 Q-30,20 -6,18 L10,18 Q34,20 34,50 L34,70 Q52,56 58,74 Q60,90 36,108 L34,130 Z",
                  PAL["blueberry"], PAL["blueberryDark"]))
    o.append(rect(-36, 124, 76, 24, PAL["pink"], 10, PAL["pinkDark"]))
    o.append(ing.berry(0, 78, 10))
    o.append(highlight(-18, 56, 5, 16, 0.5))
    return o


def model(happy=False):
    """The cook: a girl in a chef's hat and a pink apron. Her feet at y = 0, standing left of the table."""
    skin, hair = PAL["skin"], PAL["choc"]
    o = []
    # legs and shoes
    o.append(rect(-34, -90, 24, 80, skin, 8))
    o.append(rect(10, -90, 24, 80, skin, 8))
    o.append(ellipse(-24, -10, 22, 12, PAL["berry"], PAL["berryDark"]))
    o.append(ellipse(24, -10, 22, 12, PAL["berry"], PAL["berryDark"]))
    # dress and apron
    o.append(path("M-52,-250 L52,-250 L74,-80 Q0,-64 -74,-80 Z", PAL["blueberry"], PAL["blueberryDark"]))
    o.append(path("M-36,-236 L36,-236 L48,-96 Q0,-86 -48,-96 Z", PAL["pinkLight"], PAL["pinkDark"]))
    o.append(rect(-20, -190, 40, 30, PAL["pink"], 8, PAL["pinkDark"], 3))
    o.append(ing.berry(0, -176, 8))
    # arms
    if happy:
        o.append(path("M-50,-240 Q-96,-280 -92,-330", None, skin, 20))
        o.append(path("M50,-240 Q96,-280 92,-330", None, skin, 20))
        o.append(circle(-92, -334, 14, skin))
        o.append(circle(92, -334, 14, skin))
        for sx, sy in ((-120, -360), (118, -370), (0, -470)):
            o.append(path(star_path(sx, sy, 16, 7), PAL["yellow"], PAL["yellowDark"], 3))
    else:
        o.append(path("M-50,-240 Q-80,-190 -70,-150", None, skin, 20))
        o.append(path("M50,-240 Q80,-190 70,-150", None, skin, 20))
        o.append(circle(-70, -146, 13, skin))
        o.append(circle(70, -146, 13, skin))
    # head, hair, hat
    o.append(rect(-12, -272, 24, 26, skin, 6))
    o.append(path("M-58,-318 Q-66,-260 -40,-236 L-30,-300 Z M58,-318 Q66,-260 40,-236 L30,-300 Z", hair, shade(hair)))
    o.append(circle(0, -318, 52, skin))
    o.append(path("M-52,-330 Q-40,-376 0,-372 Q40,-376 52,-330 Q20,-348 0,-346 Q-20,-348 -52,-330 Z", hair, shade(hair)))
    o.append(rect(-46, -382, 92, 22, "#ffffff", 8, PAL["grey"]))
    o.append(path("M-50,-372 Q-76,-410 -40,-424 Q-30,-456 0,-446 Q30,-456 40,-424 Q76,-410 50,-372 Z", "#ffffff", PAL["grey"]))
    # face
    dark = PAL["outline"]
    if happy:
        o.append(path("M-28,-326 Q-20,-338 -12,-326 M12,-326 Q20,-338 28,-326", None, dark, 4))
        o.append(path("M-20,-300 Q0,-272 20,-300 Z", PAL["strawberry"], dark, 3))
    else:
        o.append(circle(-20, -324, 6, dark, "none"))
        o.append(circle(20, -324, 6, dark, "none"))
        o.append(circle(-18, -326, 2, "#ffffff", "none"))
        o.append(circle(22, -326, 2, "#ffffff", "none"))
        o.append(path("M-16,-300 Q0,-286 16,-300", None, dark, 4))
    o.append(ellipse(-34, -304, 9, 6, PAL["cheek"], "none", op=0.7))
    o.append(ellipse(34, -304, 9, 6, PAL["cheek"], "none", op=0.7))
    o.append(highlight(-24, -350, 12, 6, 0.45))
    return g(o, "translate(-205,0) scale(0.92)")


def praise_bubble():
    o = [path("M-110,-70 Q-110,-90 -90,-90 L90,-90 Q110,-90 110,-70 L110,50 Q110,70 90,70 L-40,70 L-86,104 L-70,70 "
              "L-90,70 Q-110,70 -110,50 Z", "#ffffff", PAL["blueberryDark"], 5)]
    o.append(path("M-10,-40 C-10,-64 -50,-64 -50,-34 C-50,-8 -24,8 -10,24 C4,8 30,-8 30,-34 C30,-64 -10,-64 -10,-40 Z",
                  PAL["pink"], PAL["pinkDark"], 4))
    o.append(highlight(-30, -40, 7, 10, 0.6))
    o.append(path(star_path(62, -30, 26, 11), PAL["yellow"], PAL["yellowDark"], 4))
    o.append(path(star_path(-78, 26, 16, 7), PAL["yellow"], PAL["yellowDark"], 3))
    o.append(path(star_path(70, 34, 14, 6), PAL["blueberry"], PAL["blueberryDark"], 3))
    return o


# ---------------------------------------------------------------- bowls and tools


def bowl_back(w, col):
    return [ellipse(0, -w * 0.42, w / 2, w * 0.1, shade(col, 0.8), shade(col, 0.6))]


def bowl_front(w, col, stripe=None):
    h = w * 0.42
    o = [path("M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        -w / 2, -h, -w / 2, -h * 0.15, -w * 0.3, -6, w * 0.3, -6, w / 2, -h * 0.15, w / 2, -h,
        0, -h + w * 0.1, -w / 2, -h), col, shade(col))]
    o.append(ellipse(0, -3, w * 0.24, 5, shade(col, 0.8), shade(col)))
    if stripe:
        o.append(path("M%g,%g Q0,%g %g,%g" % (-w * 0.44, -h * 0.62, -h * 0.62 + w * 0.09, w * 0.44, -h * 0.62), None, stripe, 7))
    o.append(highlight(-w * 0.3, -h * 0.6, w * 0.05, h * 0.18, 0.5))
    return o


def contents(w, col, level=1.0, lumps=False):
    """What lies in a bowl: an ellipse under the rim."""
    o = [ellipse(0, -w * 0.42 + 2, w / 2 - 8, w * 0.08 * level + 2, col, shade(col, 0.8), 3)]
    if lumps:
        for x in (-0.2, 0.05, 0.25):
            o.append(circle(w * x, -w * 0.42, w * 0.04, shade(col, 0.92), shade(col, 0.75), 2))
    return o


def scissors(open_=True):
    a = 22 if open_ else 6
    o = []
    for sgn in (-1, 1):
        # each half: a blade on one side of the pivot, a finger loop on the other
        blade = path("M0,0 L92,%g Q100,%g 92,%g Z" % (-6 * sgn, 0, 6 * sgn), STEEL, STEEL_DARK, 3)
        handle = (path("M0,0 L-18,%g" % (12 * sgn), None, PAL["pinkDark"], 8) +
                  ellipse(-34, 18 * sgn, 20, 14, PAL["pink"], PAL["pinkDark"], 4) +
                  ellipse(-34, 18 * sgn, 10, 6, PAL["paper"], PAL["pinkDark"], 2))
        o.append(g([blade, handle], "rotate(%g)" % (-sgn * a / 2)))
    o.append(circle(0, 0, 6, STEEL_DARK, shade(STEEL_DARK)))
    return g(o, "translate(-20,-60) rotate(-20)")


def spoon(full=False):
    o = [path("M-8,-170 L8,-170 L10,-70 L-10,-70 Z", PAL["wood"], PAL["woodDark"]),
         ellipse(0, -40, 34, 40, PAL["wood"], PAL["woodDark"]),
         ellipse(0, -44, 24, 28, shade(PAL["wood"], 0.88), "none")]
    if full:
        o.append(path("M-24,-48 Q-20,-84 0,-78 Q22,-86 24,-48 Q0,-36 -24,-48 Z", BLUE_BATTER, PAL["blueberryDark"], 3))
        o.append(highlight(-8, -66, 6, 4, 0.6))
    o.append(highlight(-3, -140, 3, 20, 0.45))
    return o


def hand_mixer(lower=0):
    o = [path("M-50,-250 Q-50,-292 0,-292 L60,-292 Q86,-292 86,-266 L86,-250 Q86,-226 60,-226 L10,-226 L-10,-196 "
              "L-40,-196 L-30,-226 Q-50,-232 -50,-250 Z", PAL["pink"], PAL["pinkDark"]),
         rect(20, -282, 40, 18, PAL["paper"], 8, PAL["pinkDark"], 3),
         highlight(-30, -270, 8, 12, 0.5)]
    return o


def beaters():
    o = []
    for x in (-34, -16):
        o.append(line("M%d,-196 L%d,-120" % (x, x), STEEL_DARK, 5))
        o.append(path("M%d,-130 Q%d,-96 %d,-90 Q%d,-96 %d,-130" % (x - 12, x - 14, x, x + 14, x + 12), None, STEEL_DARK, 4))
    return o


def tray(cups_slots=True):
    o = [path("M-118,-40 L118,-40 L108,0 L-108,0 Z", STEEL, STEEL_DARK),
         rect(-128, -48, 256, 14, STEEL, 7, STEEL_DARK, 4)]
    for k in range(4):
        o.append(ellipse(-84 + 56 * k, -41, 22, 5, STEEL_DARK, "none", op=0.7))
    o.append(highlight(-96, -28, 10, 4, 0.6))
    return o


CUP_X = [-84, -28, 28, 84]


def cup_in_tray(batter=0.0, baked=False, frosting=False, berries=False):
    """One paper cup standing in the tray's hole; batter 0..1."""
    o = [path("M-26,-76 L26,-76 L19,-36 L-19,-36 Z", PAL["pink"], PAL["pinkDark"], 3)]
    for k in (-12, 0, 12):
        o.append(line("M%g,-74 L%g,-38" % (k, k * 0.75), PAL["pinkDark"], 2, 0.6))
    if baked:
        o.append(path("M-30,-74 Q-32,-104 0,-108 Q32,-104 30,-74 Z", BAKED, BAKED_DARK, 3))
        o.append(highlight(-12, -96, 8, 4, 0.5))
    elif batter > 0:
        o.append(ellipse(0, -76, 25, 4 + 8 * batter, BLUE_BATTER, PAL["blueberryDark"], 3))
    return o


def cupcake(frost=False, berries=False):
    o = [path("M-44,-70 L44,-70 L32,0 L-32,0 Z", PAL["pink"], PAL["pinkDark"])]
    for k in (-24, -8, 8, 24):
        o.append(line("M%g,-66 L%g,-4" % (k, k * 0.74), PAL["pinkDark"], 3, 0.6))
    o.append(path("M-50,-66 Q-54,-116 0,-122 Q54,-116 50,-66 Z", BAKED, BAKED_DARK))
    o.append(highlight(-20, -104, 12, 6, 0.5))
    return o


def frosting_swirl():
    c, d = PAL["blueberry"], PAL["blueberryDark"]
    return [path("M-56,-64 Q-66,-96 -36,-100 Q-44,-126 -10,-128 Q-8,-156 20,-148 Q44,-140 34,-120 Q60,-112 52,-92 "
                 "Q70,-82 56,-64 Q0,-52 -56,-64 Z", c, d),
            path("M-36,-86 Q0,-74 40,-90 M-20,-112 Q10,-104 30,-118", None, d, 3),
            highlight(-22, -108, 10, 6, 0.55)]


def plate():
    return [ellipse(0, -12, 110, 22, "#ffffff", PAL["blueberryDark"]),
            ellipse(0, -14, 80, 14, PAL["skyLight"], PAL["skyDark"], 3),
            highlight(-64, -18, 14, 4, 0.7)]


def oven_body():
    o = [rect(-130, -250, 260, 246, PAL["pink"], 24, PAL["pinkDark"], 5),
         rect(-116, -236, 232, 24, PAL["pinkLight"], 10, PAL["pinkDark"], 3),
         rect(66, -200, 52, 184, PAL["pinkLight"], 12, PAL["pinkDark"], 3),
         rect(-108, -200, 168, 184, PAL["berryDark"], 12, PAL["berryDark"], 3),
         rect(-96, -100, 144, 6, STEEL_DARK, 3, "none"),
         ellipse(-126, -4, 10, 6, PAL["berryDark"], "none"), ellipse(126, -4, 10, 6, PAL["berryDark"], "none"),
         highlight(-100, -222, 30, 5, 0.6)]
    return o


def oven_knob(on=False):
    return [circle(0, 0, 19, "#ffffff", STEEL_DARK, 4), rect(-3, -16, 6, 16, PAL["strawberry"] if on else STEEL_DARK, 3, "none"),
            circle(0, 28, 6, PAL["green"] if on else PAL["grey"], shade(PAL["green"] if on else PAL["grey"]), 2)]


def oven_door_closed(light=False):
    o = [rect(-108, -200, 168, 184, PAL["pinkLight"], 14, PAL["pinkDark"], 5),
         rect(-90, -170, 132, 120, "#ffd98a" if light else PAL["skyMid"], 12, PAL["pinkDark"], 4, op=0.75),
         rect(-80, -190, 112, 12, STEEL, 6, STEEL_DARK, 3),
         highlight(-70, -150, 8, 20, 0.5)]
    return o


def oven_door_open():
    return [path("M-108,-16 L60,-16 L74,30 L-122,30 Z", PAL["pinkLight"], PAL["pinkDark"], 5),
            rect(-96, 16, 144, 8, STEEL, 4, STEEL_DARK, 3)]


def tray_in_oven(baked=False):
    o = [rect(-96, -112, 144, 12, STEEL, 6, STEEL_DARK, 3)]
    for k in range(4):
        cx = -84 + 36 * k + 12
        o.append(path("M%g,-112 L%g,-112 L%g,-98 L%g,-98 Z" % (cx - 14, cx + 14, cx + 10, cx - 10), PAL["pink"], PAL["pinkDark"], 2))
        if baked:
            o.append(path("M%g,-110 Q%g,-132 %g,-110 Z" % (cx - 16, cx, cx + 16), BAKED, BAKED_DARK, 2))
        else:
            o.append(ellipse(cx, -112, 13, 4, BLUE_BATTER, PAL["blueberryDark"], 2))
    return o


def arrow():
    return [path("M-22,-110 L22,-110 L22,-50 L48,-50 L0,0 L-48,-50 L-22,-50 Z", PAL["yellow"], PAL["orangeDark"], 6),
            highlight(-8, -86, 5, 16, 0.6)]


def tap_ring():
    return [circle(0, 0, 56, GLOW, "none", op=0.22), circle(0, 0, 52, "none", PAL["yellow"], 6, op=0.9),
            circle(0, 0, 40, "none", "#ffffff", 3, op=0.6)]


def next_button():
    return [circle(0, 0, 50, PAL["green"], PAL["greenDark"], 6),
            path("M-18,-26 L24,0 L-18,26 Z", "#ffffff", PAL["greenDark"], 4), highlight(-20, -26, 12, 7, 0.55)]


def finish_panel():
    o = [rect(-230, -170, 460, 320, PAL["paper"], 36, PAL["blueberryDark"], 7),
         rect(-214, -154, 428, 288, PAL["skyLight"], 28, PAL["skyDark"], 3)]
    for sx, sy, r in ((-170, -110, 26), (170, -110, 26), (-180, 60, 18), (180, 60, 18), (0, -136, 22)):
        o.append(path(star_path(sx, sy, r, r * 0.45), PAL["yellow"], PAL["yellowDark"], 4))
    o.append(g(cupcake() + frosting_swirl() + [ing.berry(x, y, 10) for x, y in ((-20, -134), (8, -150), (26, -128))],
               "translate(0,50) scale(1.2)"))
    return o


def swipe_path(x1, y1, x2, y2, curve=0):
    mx, my = (x1 + x2) / 2 + curve, (y1 + y2) / 2
    d = "M%g,%g Q%g,%g %g,%g" % (x1, y1, mx, my, x2, y2)
    o = [path(d, None, "#ffffff", 22, 0.7), path(d, None, PAL["strawberry"], 8)]
    # dashes over the line, and an arrow head at the end
    o.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="12 12"/>' % d)
    ang = math.atan2(y2 - my, x2 - mx)
    hx, hy = x2 + 22 * math.cos(ang), y2 + 22 * math.sin(ang)
    lx, ly = x2 + 14 * math.cos(ang + 2.3), y2 + 14 * math.sin(ang + 2.3)
    rx, ry = x2 + 14 * math.cos(ang - 2.3), y2 + 14 * math.sin(ang - 2.3)
    o.append(path("M%g,%g L%g,%g L%g,%g Z" % (hx, hy, lx, ly, rx, ry), PAL["strawberry"], PAL["strawberryDark"], 3))
    return o


# ---------------------------------------------------------------- symbols


def write_symbols():
    W("kitchen", (0, 0, 1024, 600), kitchen())
    W("glove", (-70, -20, 140, 180), glove())
    W("glove_lit", (-70, -20, 140, 180), glove(True))
    W("glove_hook", (-70, -20, 140, 180), [line("M0,-6 L0,14", STEEL_DARK, 4), circle(0, 18, 6, "none", STEEL_DARK, 4)])
    W("model", (-300, -480, 240, 480), model())
    W("model_happy", (-300, -480, 240, 480), model(True))
    W("praise", (-120, -100, 240, 210), praise_bubble())
    # first bowl and the cake-mix packet
    W("bowl1_back", ITEM_BOX, bowl_back(170, PAL["lilac"]))
    W("bowl1_front", ITEM_BOX, bowl_front(170, PAL["lilac"], PAL["pink"]))
    W("mix_heap", (-80, -120, 160, 80), [path("M-60,-70 Q-30,-110 0,-104 Q34,-112 60,-70 Z", PAL["lilac"], PAL["lilacDark"], 3)]
      + [circle(x, -84, 4, PAL["paper"], "none") for x in (-30, -6, 20, 40)])
    W("batter1", (-80, -90, 160, 40), [ellipse(0, -70, 72, 12, BATTER, BATTER_DARK, 3), highlight(-30, -72, 14, 3, 0.7)])
    W("powder_stream", (-20, -200, 40, 140), [path("M-8,-190 Q-14,-130 -6,-70 L8,-70 Q12,-130 8,-190 Z", PAL["lilac"], PAL["lilacDark"], 2, 0.9)])
    W("spoon", (-50, -180, 100, 190), spoon())
    W("spoon_full", (-50, -180, 100, 190), spoon(True))
    W("packet", (-75, -160, 150, 170), ing.cake_mix())
    W("packet_cut", (-75, -160, 150, 170), ing.cake_mix(cut=True))
    W("packet_strip", (-60, -146, 120, 30), [ing.rect(-52, -140, 104, 16, PAL["lilac"], 3)])
    W("packet_glow", ITEM_BOX, glow(0, -70, 70, 80))
    W("scissors", (-110, -120, 220, 130), scissors(True))
    W("scissors_shut", (-110, -120, 220, 130), scissors(False))
    W("item_glow", ITEM_BOX, glow(0, -70, 80, 76))
    W("small_glow", ITEM_BOX, glow(0, -50, 56, 56))
    # eggs
    W("eggbowl_back", ITEM_BOX, bowl_back(150, PAL["sky"]))
    W("eggbowl_front", ITEM_BOX, bowl_front(150, PAL["sky"], "#ffffff"))
    W("egg", (-30, -34, 60, 60), [ing.egg(0, 0, 1.0)])
    W("egg_half_l", (-30, -30, 60, 50), [path("M-20,0 Q-22,-26 0,-26 L-4,-14 L4,-8 L-2,0 Z", PAL["cream"], PAL["creamDark"], 3)])
    W("egg_half_r", (-30, -30, 60, 50), [path("M20,0 Q22,-26 0,-26 L-4,-14 L4,-8 L-2,0 Z", PAL["cream"], PAL["creamDark"], 3)])
    W("yolk", (-30, -20, 60, 30), [ellipse(0, 0, 22, 9, "#ffffff", PAL["creamDark"], 2), circle(0, -2, 8, PAL["yellow"], PAL["yellowDark"], 2)])
    W("beaten_egg", (-80, -80, 160, 30), [ellipse(0, -62, 62, 10, PAL["yellow"], PAL["yellowDark"], 3), highlight(-26, -64, 12, 3, 0.6)])
    W("whisk", (-40, -200, 80, 200), [line("M0,-190 L0,-110", PAL["woodDark"], 10),
                                      path("M-16,-110 Q-30,-40 0,-30 Q30,-40 16,-110 M-6,-110 Q-12,-40 0,-30 Q12,-40 6,-110", None, STEEL_DARK, 4)])
    for n in range(4):
        present = tuple(k >= 3 - n for k in range(3))  # 3 - n eggs left, the first ones taken first
        W("eggs%d" % n, (-75, -160, 150, 170), ing.eggs(present))
    for k, x in enumerate((-44, 0, 44)):
        W("egg_glow%d" % (k + 1), (-75, -160, 150, 170), glow(x, -56, 24, 30))
    # big bowl
    W("bigbowl_back", (-150, -200, 300, 220), bowl_back(260, "#ffffff"))
    W("bigbowl_front", (-150, -200, 300, 220), bowl_front(260, "#ffffff", PAL["blueberry"]))
    W("bigbatter", (-140, -130, 280, 60), contents(260, BATTER, 1.0))
    W("bigbatter_yolk", (-140, -130, 280, 60), contents(260, "#ffe38a", 1.0))
    W("butter_lump", (-40, -140, 80, 40), [path("M-24,-104 L20,-110 L26,-120 L-18,-116 Z", PAL["yellow"], PAL["yellowDark"], 3),
                                            rect(-24, -110, 44, 16, PAL["yellow"], 4, PAL["yellowDark"], 3)])
    W("mixer", (-120, -320, 240, 340), hand_mixer())
    spiral = "M-56,0 Q-46,-15 0,-15 Q50,-15 50,0 Q50,13 0,13 Q-34,13 -34,0 Q-34,-8 0,-8 Q22,-8 22,0"
    W("swirl_cream", (-64, -24, 128, 48), [line(spiral, BATTER_DARK, 5, 0.8)])
    W("swirl_blue", (-64, -24, 128, 48), [line(spiral, PAL["blueberryDark"], 5, 0.8)])
    W("beaters", (-120, -320, 240, 340), beaters())
    W("pour_stream_yellow", (-20, -200, 40, 140), [path("M-6,-190 Q-10,-130 -4,-70 L6,-70 Q8,-130 6,-190 Z", PAL["yellow"], PAL["yellowDark"], 2)])
    W("pour_stream_oil", (-20, -200, 40, 140), [path("M-4,-190 Q-8,-130 -3,-70 L4,-70 Q6,-130 4,-190 Z", "#ffe066", PAL["yellowDark"], 2)])
    W("pour_stream_white", (-20, -200, 40, 140), [path("M-8,-190 Q-12,-130 -5,-70 L7,-70 Q10,-130 8,-190 Z", "#ffffff", PAL["grey"], 2)])
    W("pour_stream_blue", (-20, -200, 40, 140), [circle(0, -170 + 28 * k, 7, PAL["blueberry"], PAL["blueberryDark"], 2) for k in range(4)])
    W("batter_bowl", (-90, -180, 180, 200), bowl_back(170, PAL["lilac"]) + contents(170, BATTER) + bowl_front(170, PAL["lilac"], PAL["pink"]))
    W("egg_bowl_full", (-90, -180, 180, 200), bowl_back(150, PAL["sky"]) + contents(150, PAL["yellow"]) + bowl_front(150, PAL["sky"], "#ffffff"))
    # bottles and packets from the shop, closed and open
    for key, name in (("oil", "oil"), ("milk", "milk"), ("colouring", "colouring")):
        W(name, (-75, -160, 150, 170), ing.DRAW[key]())
        W(name + "_open", (-75, -160, 150, 170), ing.DRAW[key](open=True))
    W("oil_cap", (-30, -170, 60, 50), [rect(-17, -156, 34, 22, PAL["green"], 5, PAL["greenDark"])])
    W("milk_cap", (-30, -170, 60, 50), [rect(-19, -150, 38, 22, PAL["blueberry"], 6, PAL["blueberryDark"])])
    W("colouring_cap", (-30, -150, 60, 70), [rect(-14, -118, 28, 26, "#ffffff", 6, PAL["greyDark"]),
                                              ellipse(0, -126, 10, 12, PAL["pink"], PAL["pinkDark"], 3)])
    W("sugar", (-75, -160, 150, 170), ing.sugar())
    W("butter", (-75, -160, 150, 170), ing.butter())
    W("frosting", (-75, -160, 150, 170), ing.frosting(open=True))
    W("blueberries", (-75, -160, 150, 170), ing.blueberries())
    W("sugar_heap", (-40, -130, 80, 40), [path("M-30,-100 Q0,-128 30,-100 Z", "#ffffff", PAL["grey"], 3)])
    # second bowl
    W("bowl2_back", (-140, -180, 280, 200), bowl_back(240, PAL["pink"]))
    W("bowl2_front", (-140, -180, 280, 200), bowl_front(240, PAL["pink"], "#ffffff"))
    W("bowl2_batter", (-130, -120, 260, 50), contents(240, BATTER))
    W("bowl2_blue", (-130, -120, 260, 50), contents(240, BLUE_BATTER))
    W("colour_swirl", (-130, -120, 260, 50), [path("M-60,-100 Q-20,-116 10,-98 Q40,-84 70,-102", None, PAL["blueberry"], 8),
                                              path("M-40,-92 Q0,-84 30,-94", None, PAL["blueberryDark"], 5)])
    # tray and cups
    W("tray", (-140, -130, 280, 140), tray())
    W("tray_glow", (-140, -130, 280, 140), glow(0, -50, 130, 56))
    W("tray_ghost", (-140, -130, 280, 140), [ghost(0, -6, 110, 12),
                                             '<rect x="-124" y="-48" width="248" height="46" rx="10" fill="none" stroke="%s" '
                                             'stroke-width="4" stroke-dasharray="12 10" opacity="0.8"/>' % PAL["yellowDark"]])
    W("cup_empty", (-40, -120, 80, 120), cup_in_tray())
    W("cup_full", (-40, -120, 80, 120), cup_in_tray(1.0))
    W("cup_baked", (-40, -120, 80, 120), cup_in_tray(baked=True))
    W("cup_batter_drop", (-20, -140, 40, 40), [path("M0,-134 Q12,-116 0,-108 Q-12,-116 0,-134 Z", BLUE_BATTER, PAL["blueberryDark"], 2)])
    for n in range(5):
        W("cups%d" % n, (-75, -160, 150, 170), ing.paper_cups(n))
    for k in range(4):
        W("cups_glow%d" % (k + 1), (-75, -160, 150, 170), glow(0, -6 - (3 - k) * 16 - 20, 52, 30))
    W("spoon_glow", (-70, -190, 140, 200), glow(0, -90, 50, 96))
    # oven
    W("oven_body", (-150, -270, 300, 320), oven_body())
    W("oven_door", (-150, -270, 300, 320), oven_door_closed())
    W("oven_door_lit", (-150, -270, 300, 320), oven_door_closed(True))
    W("oven_door_open", (-150, -270, 300, 320), oven_door_open())
    W("oven_tray_raw", (-150, -270, 300, 320), tray_in_oven())
    W("oven_tray_baked", (-150, -270, 300, 320), tray_in_oven(True))
    W("oven_glow", (-150, -270, 300, 320), [rect(-146, -266, 292, 278, GLOW, 34, "none", op=0.4)])
    W("oven_heat", (-150, -270, 300, 320), [rect(-100, -192, 152, 168, "#ff9a3c", 10, "none", op=0.45)])
    W("knob", (-30, -30, 60, 70), oven_knob())
    W("knob_on", (-30, -30, 60, 70), oven_knob(True))
    W("steam", (-60, -80, 120, 80), [path("M%d,-10 Q%d,-30 %d,-45 Q%d,-60 %d,-75" % (x, x - 12, x, x + 12, x), None, "#ffffff", 7, 0.8)
                                     for x in (-30, 0, 30)])
    W("ding", (-40, -40, 80, 80), [path(star_path(0, 0, 34, 15), PAL["yellow"], PAL["yellowDark"], 4)])
    # plate and cupcake
    W("plate", (-120, -40, 240, 50), plate())
    W("cupcake", (-60, -130, 120, 140), cupcake())
    W("frosting_swirl", (-80, -160, 160, 110), frosting_swirl())
    W("berry", (-14, -14, 28, 28), [ing.berry(0, 0, 12)])
    W("plate_glow", (-130, -180, 260, 200), glow(0, -60, 110, 70))
    # guides
    W("arrow", (-60, -120, 120, 130), arrow())
    W("tap_ring", (-60, -60, 120, 120), tap_ring())
    W("zone", (-50, -50, 100, 100), ['<rect x="-50" y="-50" width="100" height="100" fill="#ffffff" fill-opacity="0"/>'])
    W("swipe_start", (-40, -40, 80, 80), [circle(0, 0, 32, PAL["green"], PAL["greenDark"], 5, op=0.85), circle(0, 0, 12, "#ffffff", "none")])
    W("swipe_end", (-40, -40, 80, 80), [circle(0, 0, 32, "#ffffff", PAL["strawberry"], 6, op=0.85),
                                        path(star_path(0, 0, 18, 8), PAL["strawberry"], "none")])
    for k, (x1, y1, x2, y2, c) in SWIPES.items():
        W("swipe%d" % k, (-450, -450, 900, 600), swipe_path(x1, y1, x2, y2, c))
    # finish
    W("finish_panel", (-240, -180, 480, 340), finish_panel())
    W("next_btn", (-56, -56, 112, 112), next_button())


# The four swipe paths in the table's frame: start x, y, end x, y, bend.
SWIPES = {2: (X["packet"] - 48, -134, X["packet"] + 62, -134, 0),
          3: (X["oven"] - 10, -196, X["oven"] - 10, 10, 40),
          4: (X["oven"] - 10, 10, X["oven"] - 10, -196, 40),
          5: (X["oven"] - 10, -196, X["oven"] - 10, 10, 40)}

# ---------------------------------------------------------------- clip library


def sym(name, x=0, y=0, frames=None, keys=None, **kw):
    d = {"symbol": "gamepage/" + name}
    if x:
        d["x"] = x
    if y:
        d["y"] = y
    if frames is not None:
        d["frames"] = frames
    if keys:
        d["keys"] = keys
    d.update(kw)
    return d


def clip(cls, name=None, x=0, y=0, frames=None, **kw):
    d = {"class": cls}
    if name:
        d["name"] = name
    if x:
        d["x"] = x
    if y:
        d["y"] = y
    if frames is not None:
        d["frames"] = frames
    d.update(kw)
    return d


def K(frame, ease=None, **v):
    d = {"frame": frame}
    d.update(v)
    if ease:
        d["ease"] = ease
    return d


def wobble(first, last, step=6, amp=18, key="rotation", base=0, **start):
    """Keys swinging a value to and fro between two frames (stirring, shaking); `start` gives more
    values of the first of them (the tool comes into view there)."""
    ks, sgn, f = [], 1, first
    while f < last:
        ks.append(K(f, "strongInOut", **{key: base + sgn * amp}))
        sgn, f = -sgn, f + step
    ks[0].update(start)
    ks.append(K(last, **{key: base}))
    return ks


def spin(first, last, key="scaleX"):
    """Beaters turning: the picture flips every other frame."""
    return [K(f, **{key: 1 if (f - first) % 2 == 0 else -1}) for f in range(first, last + 1)] + [K(last, **{key: 1})]


def mouth(x, y, top, scale, rot):
    """Where the opening of a bottle tipped by rot degrees lies (its opening at (0, top) upright):
    the stream layer's place, so the stream (drawn from y -190 down) starts there."""
    a = math.radians(rot)
    mx, my = x - top * scale * math.sin(a), y + top * scale * math.cos(a)
    return {"x": round(mx, 1), "y": round(my + 190, 1)}


def pour(first, last, x, y, sx=0, rot=110):
    """Keys of a thing coming over a bowl, tipping to pour and going back up and away."""
    return [K(first, "strongOut", x=x + 120, y=y - 80, rotation=0, alpha=0), K(first + 6, "strongInOut", x=x, y=y, rotation=0, alpha=1),
            K(first + 12, x=x, y=y, rotation=rot), K(last - 6, "strongIn", x=x, y=y, rotation=rot),
            K(last, x=x + 140, y=y - 120, rotation=rot, alpha=0)]


C = {}


def cls(name, frames=1, layers=(), labels=None, stops=None, play=False):
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    if stops:
        d["stops"] = stops
    if play:
        d["play"] = True
    d["layers"] = list(layers)
    C[name] = d


def item(name, looks, glow_sym="item_glow", extra=None, scale=None):
    """An item of the table: frame 1 idle, 2 offered (a glow behind it), 3 taken (nothing: a used
    thing leaves no mark on the table)."""
    look = sym(looks[0], frames=[1, 2])
    if scale:
        look["scale"] = scale
    cls(name, 3, [sym(glow_sym, frames=2), look] + (extra or []))


def write_classes():
    # -- page and its big parts
    cls("page_gamepage", 1, [
        clip("r3g_bg", "bgM"),
        clip("r3g_model", "Model", x=-500, y=592),
        clip("r3g_bubble", "drm1", x=222, y=160),
        clip("r3g_table", "thingsMc", x=TABLE_X, y=TABLE_Y),
        clip("r3g_swipe", "dragarr1", x=TABLE_X, y=TABLE_Y),
        clip("r3g_guide", "arrMc", x=TABLE_X, y=TABLE_Y),
        clip("r3g_star", "starMc", x=512, y=300),
        clip("r3g_finish", "finaltxtMc1", x=512, y=300),
    ])
    # The module's star burst, as the final page shows it (its library loads after this one).
    import json
    with open(os.path.join(HERE, "..", "..", "recipe3.json")) as f:
        C["r3g_star"] = json.load(f)["classes"]["r3_star"]
    cls("r3g_bg", 1, [sym("kitchen"), clip("r3g_glove", "oven", x=905, y=96)])
    cls("r3g_glove", 3, [sym("glove", frames=1), sym("glove_lit", frames=2), sym("glove_hook", frames=3)])
    cls("r3g_model", 6, [sym("model", frames=[1, 5]), sym("model_happy", frames=6)])
    cls("r3g_bubble", 2, [sym("praise", frames=1)])
    cls("r3g_finish", 1, [sym("finish_panel"), clip("r3g_next", "nextBtn03", x=170, y=110)])
    cls("r3g_next", 1, [sym("next_btn")])

    # -- the work table: nine stages
    t = []
    # stage 2: first bowl, packet, scissors
    t += [clip("r3g_item1", "itemMz1", x=X["bowl1"], frames=2), clip("r3g_item2", "itemMz2", x=X["packet"], frames=2),
          clip("r3g_item3", "itemMz3", x=X["scissors"], frames=2)]
    # stage 3: egg bowl and eggs
    t += [clip("r3g_item4", "itemMz4", x=X["eggBowl"], frames=3), clip("r3g_item5", "itemMz5", x=X["eggs"], frames=3)]
    # stages 4-5: big bowl; 4: mix and eggs; 5: oil, sugar, butter, milk
    t += [clip("r3g_item6", "itemMz6", x=X["bigBowl"], frames=[4, 5]),
          clip("r3g_item7", "itemMz7", x=X["mix"], frames=4), clip("r3g_item8", "itemMz8", x=X["beaten"], frames=4),
          clip("r3g_item9", "itemMz9", x=X["oil"], frames=5), clip("r3g_item10", "itemMz10", x=X["sugar"], frames=5),
          clip("r3g_item12", "itemMz12", x=X["milk"], frames=5), clip("r3g_item11", "itemMz11", x=X["butter"], frames=[5, 6])]
    # stages 6-7: second bowl; 6: colouring; 7: tray, cups, spoon (the tray stays to the end)
    t += [clip("r3g_item13", "itemMz13", x=X["bowl2"], frames=[6, 7]), clip("r3g_item14", "itemMz14", x=X["colouring"], frames=6),
          clip("r3g_item15", "itemMz15", x=X["tray"], frames=[7, 9]), clip("r3g_item16", "itemMz16", x=X["cups"], frames=7),
          clip("r3g_item17", "itemMz17", x=X["spoon"], frames=7)]
    # stage 8: the oven; stage 9: plate and toppings
    t += [clip("r3g_item18", "itemMz18", x=X["oven"], frames=8),
          clip("r3g_item19", "itemMz19", x=X["plate"], frames=9), clip("r3g_item20", "itemMz20", x=X["frosting"], frames=9),
          clip("r3g_item21", "itemMz21", x=X["berries"], frames=9)]
    cls("r3g_table", 9, t)

    # -- items
    cls("r3g_item1", 1, [clip("r3g_stir", "a1")])
    cls("r3g_stir", 87, [
        sym("bowl1_back"),
        sym("mix_heap", frames=[8, 40], keys=[K(8, "strongOut", scaleY=0.1, alpha=0), K(22, scaleY=1, alpha=1), K(34, alpha=1), K(40, alpha=0)]),
        sym("batter1", frames=[30, 87], keys=[K(30, alpha=0), K(50, alpha=1)]),
        sym("swirl_cream", y=-69, scale=0.7, frames=[40, 80], keys=spin(40, 80)),
        sym("powder_stream", x=20, y=-10, frames=[9, 22], keys=[K(9, scaleY=0.2), K(12, scaleY=1), K(20, scaleY=1), K(22, scaleY=0.2)]),
        sym("packet_cut", frames=[2, 26], keys=pour(2, 26, 40, -150, rot=-120), scale=0.7),
        sym("spoon", x=10, y=-40, frames=[27, 86], keys=[K(27, "strongOut", alpha=0, y=-90)] + wobble(30, 80, 6, 24, alpha=1, y=-40)
            + [K(86, alpha=0, y=-90)]),
        sym("bowl1_front"),
    ], labels={"a1": 2})
    cls("r3g_item2", 3, [sym("packet_glow", frames=2), clip("r3g_cut", "a1", frames=1), sym("packet_cut", frames=2)])
    cls("r3g_cut", 10, [
        sym("packet", frames=1), sym("packet_cut", frames=[2, 10]),
        sym("packet_strip", frames=[2, 10], keys=[K(2, x=0, y=0), K(5, "strongOut", x=0, y=-4, rotation=0),
                                                 K(10, x=110, y=40, rotation=70, alpha=0)]),
        sym("scissors_shut", frames=[2, 10], scale=0.6, keys=[K(2, x=-100, y=-80), K(4, x=-60, y=-80), K(6, x=-10, y=-80),
                                                             K(8, x=40, y=-80), K(10, x=110, y=-80, alpha=0)]),
    ])
    item("r3g_item3", ["scissors"], scale=1.3)
    cls("r3g_item4", 1, [clip("r3g_eggs", "a1")])
    eg = [sym("eggbowl_back")]
    for k, (a, crack) in enumerate(((2, 8), (22, 30), (44, 52))):
        eg.append(sym("yolk", x=-30 + 30 * k, y=-66, frames=[crack + 4, 82], keys=[K(crack + 4, "bounceOut", y=-110, alpha=0), K(crack + 8, y=-66, alpha=1),
                                                                             K(62, alpha=1), K(74, alpha=0)]))
    eg.append(sym("beaten_egg", frames=[60, 82], keys=[K(60, alpha=0), K(76, alpha=1)]))
    for k, (a, crack) in enumerate(((2, 8), (22, 30), (44, 52))):
        eg.append(sym("egg", frames=[a, crack], keys=[K(a, "strongIn", x=60, y=-200, rotation=-40), K(crack, x=-10 + 10 * k, y=-110, rotation=0)]))
        eg.append(sym("egg_half_l", frames=[crack, crack + 10], keys=[K(crack, x=-10 + 10 * k, y=-110), K(crack + 10, "strongOut", x=-60, y=-150, rotation=-60, alpha=0)]))
        eg.append(sym("egg_half_r", frames=[crack, crack + 10], keys=[K(crack, x=-10 + 10 * k, y=-110), K(crack + 10, "strongOut", x=50, y=-150, rotation=60, alpha=0)]))
    eg.append(sym("whisk", frames=[58, 81], keys=[K(58, alpha=0, y=-40)] + wobble(60, 78, 3, 26, alpha=1, y=10) + [K(81, alpha=0, y=-40)], y=10))
    eg.append(sym("eggbowl_front"))
    cls("r3g_eggs", 82, eg, labels={"a1": 2, "a2": 22, "a3": 44})
    cls("r3g_item5", 7, [sym("egg_glow1", frames=2), sym("egg_glow2", frames=4), sym("egg_glow3", frames=6),
                         sym("eggs3", frames=[1, 2]), sym("eggs2", frames=[3, 4]), sym("eggs1", frames=[5, 6]), sym("eggs0", frames=7)])
    # big bowl with its mixer
    bb = [sym("bigbowl_back"),
          sym("bigbatter", frames=[10, 384], keys=[K(10, alpha=0), K(30, alpha=1)]),
          sym("bigbatter_yolk", frames=[110, 384], keys=[K(110, alpha=0), K(150, alpha=0.9), K(290, alpha=0.9), K(360, alpha=0)]),
          sym("sugar_heap", frames=[252, 320], keys=[K(252, alpha=0, scaleY=0.2), K(266, alpha=1, scaleY=1), K(290, alpha=1), K(320, alpha=0)]),
          sym("butter_lump", frames=[270, 320], keys=[K(270, alpha=1), K(290, alpha=1), K(320, alpha=0)]),
          sym("swirl_cream", y=-107, frames=[282, 370], keys=spin(282, 370)),
          sym("pour_stream_yellow", x=40, y=-20, frames=[106, 144]),
          sym("pour_stream_oil", frames=[188, 224], **mouth(70, -250, -138, 0.7, -120)),
          sym("powder_stream", frames=[250, 266], **mouth(70, -250, -140, 0.6, -130)),
          sym("batter_bowl", frames=[2, 30], scale=0.7, keys=pour(2, 30, 60, -170, rot=-110)),
          sym("spoon", x=-20, y=-60, frames=[29, 86], keys=[K(29, "strongOut", alpha=0)] + wobble(32, 80, 8, 26, alpha=1) + [K(86, alpha=0)]),
          sym("egg_bowl_full", frames=[89, 156], scale=0.7, keys=pour(89, 156, 60, -170, rot=-110)),
          sym("oil_open", frames=[161, 230], scale=0.7, keys=pour(161, 230, 70, -250, rot=-120)),
          sym("sugar", frames=[232, 268], scale=0.6, keys=pour(232, 268, 70, -250, rot=-130)),
          sym("bigbowl_front")]
    mixer_keys = [K(1, x=120, y=30, rotation=18), K(271, "strongOut", x=120, y=30, rotation=18), K(282, x=40, y=80, rotation=0),
                  K(370, x=40, y=80, rotation=0), K(376, "strongOut", x=40, y=80, rotation=0), K(384, x=120, y=30, rotation=18)]
    bb.append(clip("r3g_mixerHead", "mixer", frames=[1, 384], keys=mixer_keys))
    cls("r3g_item6", 384, bb, labels={"a1": 2, "a2": 89, "a3": 161, "a4": 232, "a5": 270, "a6": 271, "a7": 376})
    cls("r3g_mixerHead", 2, [sym("beaters", frames=1), clip("r3g_beatersSpin", frames=2), sym("mixer")])
    cls("r3g_beatersSpin", 4, [sym("beaters", keys=spin(1, 4))], play=True)
    item("r3g_item7", ["batter_bowl"])
    item("r3g_item8", ["egg_bowl_full"])
    # bottles that open (child a1) and plain ingredients
    for n, name, last in ((9, "oil", 9), (12, "milk", 10), (14, "colouring", 10)):
        cls("r3g_item%d" % n, 3, [sym("item_glow", frames=2), clip("r3g_open_" + name, "a1", frames=1),
                                  sym(name + "_open", frames=2)])
        cls("r3g_open_" + name, last, [sym(name, frames=1), sym(name + "_open", frames=[2, last]),
                                       sym(name + "_cap", frames=[2, last], keys=[K(2, x=0, y=0), K(last, "strongOut", x=60, y=-60, rotation=200, alpha=0)])])
    item("r3g_item10", ["sugar"])
    item("r3g_item11", ["butter"])
    # second bowl
    # the batter turns blue while the mixer runs, and goes down a little with each scoop
    b2 = [sym("bowl2_back"), sym("bowl2_batter", frames=[1, 200], keys=[K(1, alpha=1), K(160, alpha=1), K(200, alpha=0)]),
          sym("bowl2_blue", frames=[150, 282], keys=[K(150, alpha=0), K(200, alpha=1), K(226, alpha=1, scaleX=1, y=0),
                                                   K(241, scaleX=0.94, y=4), K(255, scaleX=0.88, y=8),
                                                   K(269, scaleX=0.82, y=12), K(282, scaleX=0.76, y=16)]),
          sym("colour_swirl", frames=[110, 200], keys=[K(110, alpha=0), K(131, alpha=1), K(152, alpha=1), K(200, alpha=0)]),
          sym("butter_lump", y=20, frames=[152, 190], keys=[K(152, alpha=1), K(190, alpha=0)]),
          sym("swirl_blue", y=-99, frames=[162, 214], keys=spin(162, 214)),
          sym("pour_stream_white", frames=[36, 56], **mouth(70, -250, -132, 0.7, -120)),
          sym("pour_stream_blue", frames=[102, 131], **mouth(70, -240, -96, 0.7, -140)),
          sym("milk_open", frames=[2, 66], scale=0.7, keys=pour(2, 66, 70, -250, rot=-120)),
          sym("colouring_open", frames=[67, 150], scale=0.7, keys=pour(67, 150, 70, -240, rot=-140))]
    for k, (a, last) in enumerate(((227, 241), (242, 255), (256, 269), (270, 282))):
        b2.append(sym("spoon", frames=[a, last - 5], keys=[K(a, "strongIn", x=40, y=-140, alpha=0), K(a + 4, x=20, y=-30, alpha=1)]))
        b2.append(sym("spoon_full", frames=[last - 4, last], keys=[K(last - 4, "strongOut", x=20, y=-30), K(last, x=40, y=-140, alpha=0)]))
    b2.append(sym("bowl2_front"))
    b2.append(clip("r3g_mixerHead", "mixer", frames=[1, 282], keys=[K(1, x=130, y=40, rotation=18), K(153, "strongOut", x=130, y=40, rotation=18),
                                                                    K(162, x=30, y=90, rotation=0), K(216, x=30, y=90, rotation=0),
                                                                    K(217, "strongOut", x=30, y=90, rotation=0), K(226, x=140, y=-260, rotation=18, alpha=0)]))
    cls("r3g_item13", 282, b2, labels={"a1": 2, "a2": 67, "a3": 152, "a4": 153, "a5": 217, "a6": 227, "a7": 242, "a8": 256, "a9": 270})
    # tray with its cups: 1 empty, 2 the cups coming one by one and filling, 3 baked (on the table again),
    # 4 filled and offered, 5 taken, 6 its place waiting for the baked tray
    tr = [sym("tray_glow", frames=4), sym("tray", frames=[1, 4]), sym("tray_ghost", frames=[5, 6])]
    for k, x in enumerate(CUP_X, 1):
        tr.append(clip("r3g_cupSlot", "cup%d" % k, x=x, frames=2))
        tr.append(clip("r3g_cupBaked", "cup%d" % k, x=x, frames=3))
        tr.append(sym("cup_full", x=x, frames=4))
    cls("r3g_item15", 6, tr)
    cls("r3g_cupSlot", 1, [clip("r3g_cupFill", "a1")])
    cls("r3g_cupFill", 15, [sym("cup_empty", frames=1), sym("cup_empty", frames=[2, 3]), sym("cup_full", frames=[4, 15],
                                                                                             keys=[K(4, scaleY=0.6, y=-30), K(12, "bounceOut", scaleY=1, y=0)]),
                            sym("spoon_full", frames=[2, 6], scale=0.6, keys=[K(2, x=30, y=-70, rotation=0), K(4, x=20, y=-60, rotation=-70), K(6, x=50, y=-90, rotation=-70, alpha=0)]),
                            sym("cup_batter_drop", frames=[3, 5], keys=[K(3, y=-20), K(5, y=40)])])
    cls("r3g_cupBaked", 1, [sym("cup_baked")])
    cls("r3g_item16", 9, [sym("cups_glow1", frames=2), sym("cups_glow2", frames=4), sym("cups_glow3", frames=6), sym("cups_glow4", frames=8),
                          sym("cups4", frames=[1, 2]), sym("cups3", frames=[3, 4]), sym("cups2", frames=[5, 6]), sym("cups1", frames=[7, 8]),
                          sym("cups0", frames=9)])
    item("r3g_item17", ["spoon"], "spoon_glow")
    # oven: 1 closed, 2 waiting for the glove, 3 closed (on arrival), 4 open, 5 open with the tray, 6 closed with it,
    # 7 baking (its clip plays), 8 baked, 9 switched off, 10 open with the baked tray, 11 open and empty, 12 closing
    ov = [sym("oven_glow", frames=2), sym("oven_body"),
          sym("oven_tray_raw", frames=[5, 6]), clip("r3g_bake", "bakeMc", frames=7), sym("oven_tray_baked", frames=[8, 10]),
          sym("oven_door", frames=[1, 3]), clip("r3g_doorShuts", frames=6), sym("oven_door_lit", frames=8), sym("oven_door", frames=9),
          clip("r3g_doorOpens", frames=[4, 5]), clip("r3g_doorOpens", frames=[10, 11]), clip("r3g_ovenClose", "closeMc", frames=12),
          clip("r3g_knob", "knob", x=92, y=-160, frames=[1, 12]), sym("steam", x=-20, y=-250, frames=9),
          sym("ding", x=60, y=-240, frames=8)]
    cls("r3g_item18", 12, ov)
    # the door swings down on its hinge when it opens, and up when it shuts
    cls("r3g_doorOpens", 6, [sym("oven_door", frames=[1, 3], keys=[K(1, "strongIn", scaleY=1), K(3, scaleY=0.15)]),
                             sym("oven_door_open", frames=[3, 6], keys=[K(3, "strongOut", scaleY=0.2), K(6, scaleY=1)])],
        play=True, stops=[6])
    cls("r3g_doorShuts", 6, [sym("oven_door_open", frames=[1, 3], keys=[K(1, "strongIn", scaleY=1), K(3, scaleY=0.2)]),
                             sym("oven_door", frames=[3, 6], keys=[K(3, "strongOut", scaleY=0.15), K(6, scaleY=1)])],
        play=True, stops=[6])
    cls("r3g_knob", 2, [sym("knob", frames=1), sym("knob_on", frames=2)])
    cls("r3g_bake", 100, [
        sym("oven_tray_raw", frames=[1, 60], keys=[K(1, alpha=1), K(50, alpha=1), K(60, alpha=0)]),
        sym("oven_tray_baked", frames=[40, 100], keys=[K(40, alpha=0), K(60, alpha=1)]),
        sym("oven_heat", frames=[3, 98], keys=[K(3, alpha=0)] + wobble(6, 92, 12, 0.35, "alpha", 0.55) + [K(98, alpha=0)]),
        sym("oven_door_lit", alpha=0.85),
        sym("knob_on", x=92, y=-160, frames=[1, 98], keys=[K(1, rotation=0), K(98, rotation=300)]),
        sym("knob", x=92, y=-160, frames=[99, 100]),
        sym("ding", x=60, y=-240, frames=[100, 100]),
    ], play=True, stops=[100])
    cls("r3g_ovenClose", 11, [sym("oven_door", frames=[7, 11]), sym("oven_door_open", frames=[1, 6], keys=[K(1, scaleY=1), K(6, scaleY=0.2, y=-10)])],
        play=True, stops=[11])
    # plate and the cupcake on it, toppings
    cls("r3g_item19", 3, [sym("plate_glow", frames=2), sym("plate"), clip("r3g_cake", "cakeA", y=-16, frames=3)])
    cls("r3g_cake", 44, [
        sym("cupcake"),
        sym("frosting_swirl", frames=[2, 44], keys=[K(2, alpha=0, scaleX=0.2, scaleY=0.1, y=-60), K(18, "elasticOut", alpha=1, scaleX=1, scaleY=1, y=0)]),
    ] + [sym("berry", x=x, frames=[f, 44], keys=[K(f, "bounceOut", y=-260, alpha=0), K(f + 8, y=y, alpha=1)])
         for x, y, f in ((-24, -132, 25), (6, -150, 28), (30, -126, 31), (-4, -124, 34))],
        labels={"a1": 2, "a2": 23})
    item("r3g_item20", ["frosting"])
    item("r3g_item21", ["blueberries"])

    # -- the guide arrow: frame g points at one thing and holds its tap area or zone
    gl = []
    for f, (kind, name, x, y, w, h) in sorted(GUIDE.items()):
        if kind == "tap":
            gl.append(clip("r3g_tap", name, x=x, y=y, frames=f, scale=max(w, 90) / 110.0))
        else:
            gl.append(clip("r3g_zone", name, x=x, y=y, frames=f, scaleX=w / 100.0, scaleY=h / 100.0))
        if f in ARROW_BELOW:  # the top of the view has the banner: point up from below
            gl.append(clip("r3g_arrowBob", x=x, y=y + max(h, 90) / 2 + 14, frames=f, rotation=180))
        elif TABLE_X + x < ARROW_FROM_RIGHT_X and f not in ARROW_ABOVE:  # beside the cook: from the right
            gl.append(clip("r3g_arrowBob", x=x + max(w, 90) / 2 + 14, y=y, frames=f, rotation=90))
        else:
            gl.append(clip("r3g_arrowBob", x=x, y=y - max(h, 90) / 2 - 14, frames=f))
    cls("r3g_guide", 44, gl)
    cls("r3g_tap", 16, [sym("tap_ring", keys=[K(1, "strongInOut", scale=0.92), K(8, "strongInOut", scale=1.06), K(16, scale=0.92)])], play=True)
    cls("r3g_zone", 1, [sym("zone")])
    cls("r3g_arrowBob", 16, [sym("arrow", keys=[K(1, "strongInOut", y=-14), K(8, "strongInOut", y=4), K(16, y=-14)])], play=True)

    # -- the swipe guide: frames 2..5 the paths, with the start and end marks
    sw = []
    for k, (x1, y1, x2, y2, c) in SWIPES.items():
        sw.append(sym("swipe%d" % k, frames=k))
        sw.append(clip("r3g_swipeStart", "arrowhit1", x=x1, y=y1, frames=k))
        sw.append(clip("r3g_swipeEnd", "arrowhit4", x=x2, y=y2, frames=k))
    cls("r3g_swipe", 5, sw)
    cls("r3g_swipeStart", 16, [sym("swipe_start", keys=[K(1, "strongInOut", scale=0.9), K(8, "strongInOut", scale=1.1), K(16, scale=0.9)])], play=True)
    cls("r3g_swipeEnd", 1, [sym("swipe_end")])

    # -- what the drag proxy shows for each carried code
    carry = {53: ("scissors", 1.0), 54: ("packet_cut", 0.9), 55: ("egg", 1.3), 56: ("egg", 1.3), 57: ("egg", 1.3),
             58: ("batter_bowl", 0.8), 59: ("egg_bowl_full", 0.8), 60: ("oil_open", 0.9), 61: ("sugar", 0.9),
             62: ("butter", 0.9), 63: ("milk_open", 0.9), 64: ("colouring_open", 1.0), 65: ("butter", 0.9),
             66: ("cup_empty", 1.3), 67: ("cup_empty", 1.3), 68: ("cup_empty", 1.3), 69: ("cup_empty", 1.3),
             70: ("spoon", 1.0), 72: ("spoon", 1.0), 74: ("spoon", 1.0), 76: ("spoon", 1.0),
             71: ("spoon_full", 1.0), 73: ("spoon_full", 1.0), 75: ("spoon_full", 1.0), 77: ("spoon_full", 1.0),
             78: ("glove", 0.9), 79: ("glove", 0.9), 80: ("carry_tray", 0.8), 81: ("carry_tray_baked", 0.8),
             82: ("cupcake", 0.9), 83: ("frosting", 0.9), 84: ("blueberries", 0.9)}
    W("carry_tray", (-140, -130, 280, 140), tray() + [g(cup_in_tray(1.0), "translate(%d,0)" % x) for x in CUP_X])
    W("carry_tray_baked", (-140, -130, 280, 140), tray() + [g(cup_in_tray(baked=True), "translate(%d,0)" % x) for x in CUP_X])
    # The picture is centred on the pointer: the symbols stand on y = 0, so they are lifted by half their height.
    lift = {"glove": -70, "egg": 0, "cup_empty": 60, "carry_tray": 60, "carry_tray_baked": 60}
    for code, (s, scale) in sorted(carry.items()):
        dy = lift.get(s, 70)
        cls("r3g_carry%d" % code, 1, [sym(s, y=dy * scale, scale=scale * 1.1)])


# Guide frames: what each points at (tap area or drop zone), in the table's frame: x, y of its centre, w, h.
def _guide():
    G = {}
    def tap(f, n, x, y=-80, w=130, h=130):
        G[f] = ("tap", "hitMc%d" % n, x, y, w, h)
    def zone(f, n, x, y, w, h):
        G[f] = ("zone", "hitMc%d" % n, x, y, w, h)
    tap(2, 1, X["scissors"], -60, 150)
    zone(3, 2, X["bowl1"], -50, 190, 140)
    tap(4, 3, X["packet"], -70)
    for f, n, k in ((5, 4, 0), (7, 5, 1), (8, 6, 2)):
        tap(f, n, X["eggs"] + (-44, 0, 44)[k], -56, 70, 70)
    zone(6, 2, X["eggBowl"], -50, 170, 130)
    tap(9, 7, X["mix"], -60)
    tap(10, 8, X["beaten"], -60)
    zone(11, 2, X["bigBowl"], -70, 260, 160)
    tap(12, 9, X["oil"], -75)
    tap(13, 10, X["sugar"], -75)
    tap(14, 11, X["butter"], -40, 120, 90)
    tap(15, 12, X["milk"], -75)
    tap(16, 13, X["bigBowl"] + 242, -217, 90, 90)   # the mixer's switch
    tap(17, 14, X["bigBowl"] + 80, -195, 90, 90)
    tap(18, 15, X["colouring"], -60)
    tap(19, 16, X["butter"], -40, 120, 90)
    tap(20, 17, X["bowl2"] + 252, -207, 90, 90)
    tap(21, 18, X["bowl2"] + 70, -185, 90, 90)
    tap(22, 19, X["cups"], -130, 100, 70)
    for f, k in ((23, 0), (24, 1), (25, 2), (26, 3)):
        G[f] = ("zone", "hitMc20", X["tray"] + CUP_X[k], -60, 80, 110)
    tap(27, 21, X["cups"], -114, 100, 70)
    tap(28, 22, X["cups"], -98, 100, 70)
    tap(29, 23, X["cups"], -82, 100, 70)
    tap(30, 24, X["spoon"], -90, 110, 170)
    zone(31, 2, X["bowl2b"], -60, 220, 140)
    G[32] = ("tap", "hitMc25", 905 - TABLE_X, 96 + 66 - TABLE_Y, 110, 140)   # the glove on the kitchen rail
    tap(33, 26, X["tray8"], -50, 240, 100)
    zone(34, 2, X["oven"] - 24, -110, 170, 180)
    tap(35, 27, X["oven"] + 92, -150, 80, 80)
    tap(36, 28, X["oven"] + 92, -150, 80, 80)
    tap(37, 29, X["oven"] - 24, -120, 150, 110)
    tap(38, 30, X["tray8"] + CUP_X[0], -80, 80, 90)
    tap(39, 31, X["frosting"], -70)
    tap(40, 32, X["berries"], -60)
    zone(41, 33, X["plate2"], -90, 150, 150)
    tap(42, 34, X["oil"], -75)
    tap(43, 35, X["milk"], -75)
    tap(44, 36, X["colouring"], -60)
    return G


GUIDE = _guide()
ARROW_BELOW = {32}  # the glove on the rail, near the top of the view
ARROW_FROM_RIGHT_X = 260  # things left of this (on the page) stand beside the cook's head
ARROW_ABOVE = {38}  # the first baked cup: an arrow from the right would lie over the other cups


def hold_keys():
    """A keyed value the engine interpolates only between the keys that give it; here a key that
    does not give a value keeps the one before it (the layer's own value before the first key)."""
    for d in C.values():
        for layer in d["layers"]:
            keys = layer.get("keys")
            if not keys:
                continue
            props = {p for k in keys for p in k if p not in ("frame", "ease")}
            for prop in sorted(props):
                if prop in ("scaleX", "scaleY"):
                    cur = layer.get(prop, layer.get("scale", 1))
                else:
                    cur = layer.get(prop, 1 if prop in ("alpha", "scale") else 0)
                for k in keys:
                    if prop in k:
                        cur = k[prop]
                    else:
                        k[prop] = cur


def main():
    write_symbols()
    write_classes()
    hold_keys()
    write_json(LIB, {"symbols": "art", "classes": C})


if __name__ == "__main__":
    main()
