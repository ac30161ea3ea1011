#!/usr/bin/env python3
"""Writes the shell's art: the SVG symbols and the palette in assets/art/, and the clip library
assets/shell.json (classes, layers, keyframes, and the consent and terms texts).

Run from anywhere: python3 assets/make_shell_art.py
"""
import json, math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "tools", "art"))
from svgkit import group as g, star_xy as star_pts, svg_doc, write_json, write_text  # noqa: E402

OUT = os.path.join(HERE, "art")
os.makedirs(OUT, exist_ok=True)

# The recipe registry: each recipe's module, store key, home button and colours.
with open(os.path.join(HERE, "..", "recipes", "recipes.json"), encoding="utf-8") as f:
    RECIPES = json.load(f)["recipes"]

# The one palette of the game.
P = {
  "cream": "#fff4e0", "cream2": "#ffe6c2", "creamDark": "#d9b98a", "paper": "#fffaf0",
  "peach": "#ffd3b0", "peachDark": "#d99a6c",
  "pink": "#ff8fbf", "pinkLight": "#ffc4dc", "pinkDark": "#c2507f",
  "strawberry": "#ef3b55", "strawberryDark": "#9e1f33",
  "choc": "#8a5433", "chocLight": "#b47a52", "chocDark": "#4e2c18",
  "blueberry": "#6f83e8", "blueberryLight": "#aebcff", "blueberryDark": "#3b4aa3", "berry": "#3e3f9a", "berryDark": "#23245e",
  "mint": "#8fe3c8", "mintDark": "#3a9e82",
  "green": "#5fc85f", "greenDark": "#2f8034",
  "yellow": "#ffd447", "yellowDark": "#c79a00",
  "orange": "#ffa043", "orangeDark": "#c0641a",
  "sky": "#c2eaff", "skyDark": "#6fb6e0", "skyLight": "#e4f6ff", "skyMid": "#9fdcff",
  "lilac": "#d9c6ff", "lilacDark": "#8c70c9",
  "red": "#ff5c5c", "redDark": "#b52a2a",
  "wood": "#e0a86e", "woodDark": "#95612f",
  "grey": "#bdb6ae", "greyDark": "#7a726a",
  "skin": "#ffd6b0", "skinDark": "#d39a6a", "cheek": "#ff9aa8",
  "white": "#ffffff", "outline": "#5a3a2a", "black": "#000000",
}

write_json(os.path.join(OUT, "palette.json"),
           {"about": "The one palette of the game: every SVG uses these colours (outlines in the darker shade of a fill).",
            "colours": P}, newline=False)

# ---------------------------------------------------------------- symbols
W = 5  # outline width

def svg(name, vb, body):
    write_text(os.path.join(OUT, name + ".svg"), svg_doc(vb, body, "\n"))

def c(cx, cy, r, fill, stroke=None, sw=W, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{st}{extra}/>'
def e(cx, cy, rx, ry, fill, stroke=None, sw=W, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{st}{extra}/>'
def r(x, y, w, h, fill, stroke=None, rx=0, sw=W, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}"{st}{extra}/>'
def p(d, fill, stroke=None, sw=W, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'
def ln(d, stroke, sw=W, extra=""):
    return f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"{extra}/>'
def poly(pts, fill, stroke=None, sw=W):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{" ".join(f"{a:.1f},{b:.1f}" for a, b in pts)}" fill="{fill}"{st}/>'
def hl(cx, cy, rx, ry, op=0.45, rot=-20):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#ffffff" opacity="{op}" transform="rotate({rot} {cx:.1f} {cy:.1f})"/>'
def face(cx, cy, s=1.0, dark=P["outline"]):
    out = e(cx - 22 * s, cy, 8 * s, 10 * s, dark) + e(cx + 22 * s, cy, 8 * s, 10 * s, dark)
    out += c(cx - 19 * s, cy - 4 * s, 3 * s, "#fff") + c(cx + 25 * s, cy - 4 * s, 3 * s, "#fff")
    out += ln(f"M{cx-12*s:.1f},{cy+14*s:.1f} Q{cx:.1f},{cy+26*s:.1f} {cx+12*s:.1f},{cy+14*s:.1f}", dark, 4 * s)
    out += e(cx - 36 * s, cy + 14 * s, 8 * s, 5 * s, P["cheek"], extra=' opacity="0.8"') + e(cx + 36 * s, cy + 14 * s, 8 * s, 5 * s, P["cheek"], extra=' opacity="0.8"')
    return out

# ---------------------------------------------------------------- cupcakes
FLAVOURS = {
  "pink": dict(frost=P["pink"], frostD=P["pinkDark"], frostL=P["pinkLight"], liner=P["mint"], linerD=P["mintDark"]),
  "choc": dict(frost=P["choc"], frostD=P["chocDark"], frostL=P["chocLight"], liner=P["yellow"], linerD=P["yellowDark"]),
  "blue": dict(frost=P["blueberry"], frostD=P["blueberryDark"], frostL=P["blueberryLight"], liner=P["pinkLight"], linerD=P["pinkDark"]),
}
def cupcake(kind):
    f = FLAVOURS[kind]
    o = []
    # liner
    o.append(p("M-84,10 L84,10 L66,112 Q0,124 -66,112 Z", f["liner"], f["linerD"]))
    for xx in (-50, -17, 17, 50):
        o.append(ln(f"M{xx},18 L{xx*0.8:.1f},112", f["linerD"], 4, ' opacity="0.6"'))
    o.append(face(0, 52, 0.9))
    # frosting swirls
    o.append(p("M-96,14 Q-112,-22 -70,-30 Q-60,-64 -20,-62 Q0,-96 30,-70 Q70,-66 70,-32 Q112,-22 96,14 Q0,34 -96,14 Z", f["frost"], f["frostD"]))
    o.append(ln("M-72,-8 Q0,8 72,-8", f["frostD"], 4, ' opacity="0.55"'))
    o.append(ln("M-46,-40 Q4,-28 48,-40", f["frostD"], 4, ' opacity="0.55"'))
    o.append(hl(-50, -28, 20, 9) + hl(-10, -58, 12, 6))
    if kind == "pink":
        # strawberry on top
        o.append(p("M0,-70 Q-40,-84 -30,-112 Q-14,-134 0,-118 Q14,-134 30,-112 Q40,-84 0,-70 Z", P["strawberry"], P["strawberryDark"]))
        for sx, sy in ((-14, -104), (0, -92), (14, -104), (-6, -112), (8, -82), (-10, -86)):
            o.append(e(sx, sy, 2.5, 4, P["yellow"]))
        o.append(p("M-18,-120 Q-8,-132 0,-122 Q8,-134 18,-120 Q6,-112 0,-116 Q-8,-112 -18,-120 Z", P["green"], P["greenDark"], 3))
        o.append(hl(-16, -104, 7, 4))
        for sx, sy, col in ((-60, -4, P["yellow"]), (40, -12, P["white"]), (70, 2, P["yellow"]), (-28, -44, P["white"]), (20, -48, P["yellow"])):
            o.append(f'<rect x="{sx-7}" y="{sy-2.5}" width="14" height="5" rx="2.5" fill="{col}" transform="rotate({(sx*7)%90-45} {sx} {sy})"/>')
    elif kind == "choc":
        # a dollop of cream with a shiny cherry
        o.append(p("M-34,-64 Q-40,-86 -16,-90 Q-6,-106 12,-96 Q38,-96 34,-70 Q0,-56 -34,-64 Z", P["white"], P["greyDark"], 4))
        o.append(ln("M8,-108 Q14,-132 30,-138", P["greenDark"], 5))
        o.append(c(4, -106, 20, P["strawberry"], P["strawberryDark"], 4))
        o.append(hl(-4, -114, 7, 4, 0.7))
        for sx, sy, col in ((-60, -4, P["pink"]), (40, -12, P["mint"]), (70, 2, P["yellow"]), (-28, -44, P["white"]), (20, -48, P["pink"]), (-80, 4, P["mint"]), (5, -10, P["yellow"])):
            o.append(f'<rect x="{sx-7}" y="{sy-2.5}" width="14" height="5" rx="2.5" fill="{col}" transform="rotate({(sx*11)%90-45} {sx} {sy})"/>')
    else:
        for bx, by in ((-22, -78), (22, -78), (0, -100)):
            o.append(c(bx, by, 20, P["berry"], P["berryDark"], 4))
            o.append(poly(star_pts(bx, by - 14, 6, 2.5), P["berryDark"]))
            o.append(hl(bx - 7, by - 5, 6, 3.5))
        for sx, sy in ((-62, -4), (46, -14), (72, 2), (-30, -44)):
            o.append(c(sx, sy, 5, P["white"], None, extra=' opacity="0.9"'))
    return "".join(o)
for k in FLAVOURS:
    svg("cupcake_" + k, (-115, -145, 230, 275), cupcake(k))

# ---------------------------------------------------------------- the app's icon
# The pink cupcake on a sky-blue tile: the desktop's icon (rendered to PNGs at build time) and the
# window's icon.
tile = r(-120, -110, 240, 232, P["blueberryDark"], None, 56) + r(-120, -120, 240, 232, P["skyMid"], P["blueberryDark"], 56, 8)
tile += c(0, -6, 96, "#ffffff", None, extra=' opacity="0.45"') + hl(-62, -88, 34, 12, 0.6, -20)
tile += poly(star_pts(-86, 70, 16, 7), P["yellow"], P["yellowDark"], 3) + poly(star_pts(88, -70, 13, 6), P["yellow"], P["yellowDark"], 3)
svg("app_icon", (-128, -128, 256, 256), tile + g(cupcake("pink"), "translate(0,12) scale(0.8)"))

# ---------------------------------------------------------------- plates behind the home buttons
def recipe_colours(rec):
    c = rec["colours"]
    return c["flavour"], P[c["plate"]], P[c["edge"]]
for k, col, dark in map(recipe_colours, RECIPES):
    body = c(0, 0, 128, col, dark, 6) + c(0, 0, 108, "#ffffff", None, extra=' opacity="0.35"')
    for i in range(12):
        a = math.radians(i * 30)
        body += c(118 * math.cos(a), 118 * math.sin(a), 6, "#ffffff", None, extra=' opacity="0.8"')
    body += hl(-60, -70, 34, 14, 0.5)
    svg("plate_" + k, (-135, -135, 270, 270), body)
# The recipes' task select badges: each recipe's home-menu cupcake on a small plate of its colours,
# drawn by the same function so the recipe looks the same on both screens.
for rec in RECIPES:
    k, col, dark = recipe_colours(rec)
    body = c(0, 4, 62, dark) + c(0, 0, 62, col, dark, 6) + c(0, 0, 52, "#ffffff", None, extra=' opacity="0.45"')
    body += g(cupcake(k), "translate(0,6) scale(0.4)") + hl(-30, -36, 14, 6, 0.5)
    write_text(os.path.join(HERE, "..", "recipes", rec["module"], "art", "common", "recipe_badge.svg"),
               svg_doc((-68, -68, 136, 140), body, "\n"))
svg("shadow", (-100, -20, 200, 40), e(0, 0, 96, 16, P["outline"], extra=' opacity="0.25"'))

# ---------------------------------------------------------------- backgrounds
def grad(idn, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{col}"/>' for o, col in stops)
    return f'<defs><linearGradient id="{idn}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient></defs>'
def cloud(cx, cy, s):
    return g(e(0, 0, 60, 30, "#ffffff") + c(-30, -14, 28, "#ffffff") + c(14, -24, 34, "#ffffff") + c(44, -6, 24, "#ffffff"), f"translate({cx} {cy}) scale({s})")

# splash sky
b = grad("sk", 0, 0, 0, 600, [(0, P["skyMid"]), (0.7, P["skyLight"]), (1, P["pinkLight"])]) + r(0, 0, 1024, 600, "url(#sk)")
for i in range(16):
    a1 = math.radians(i * 22.5); a2 = math.radians(i * 22.5 + 10)
    b += poly([(512, 330), (512 + 900 * math.cos(a1), 330 + 900 * math.sin(a1)), (512 + 900 * math.cos(a2), 330 + 900 * math.sin(a2))], "#ffffff") .replace("/>", ' opacity="0.18"/>')
b += cloud(140, 110, 1.1) + cloud(860, 90, 1.3) + cloud(900, 470, 0.8) + cloud(110, 480, 0.9)
b += e(512, 560, 600, 80, P["mint"], P["mintDark"]) + e(512, 590, 700, 70, P["green"])
svg("bg_splash", (0, 0, 1024, 600), b)

# kitchen (intro)
b = r(0, 0, 1024, 600, P["cream"])
for yy in range(0, 420, 52):
    for xx in range(0 if (yy // 52) % 2 == 0 else -26, 1024, 52):
        b += r(xx + 3, yy + 3, 46, 46, P["cream2"], None, 8)
b += r(300, 40, 424, 240, P["sky"], P["woodDark"], 14, 10)  # window
b += cloud(420, 120, 0.7) + cloud(640, 180, 0.5)
b += ln("M512,40 L512,280 M300,160 L724,160", P["woodDark"], 10)
b += p("M286,30 Q512,10 738,30 L738,70 Q690,100 650,70 Q600,100 560,70 Q512,100 470,70 Q420,100 380,70 Q330,100 286,70 Z", P["pink"], P["pinkDark"])
b += r(40, 200, 210, 22, P["wood"], P["woodDark"], 6)  # shelf left
for i, col in enumerate((P["strawberry"], P["yellow"], P["blueberry"])):
    b += r(56 + i * 66, 140, 52, 62, col, P["outline"], 10, 4) + r(60 + i * 66, 130, 44, 16, P["white"], P["outline"], 5, 4)
b += r(774, 200, 210, 22, P["wood"], P["woodDark"], 6)  # shelf right
b += c(830, 165, 34, P["orange"], P["orangeDark"]) + r(880, 136, 80, 66, P["mint"], P["mintDark"], 14, 5)
b += r(0, 420, 1024, 180, P["wood"], P["woodDark"], 0, 6) + r(0, 412, 1024, 26, P["peach"], P["peachDark"], 8, 5)
for xx in range(60, 1024, 200):
    b += r(xx, 470, 140, 100, P["wood"], P["woodDark"], 14, 5) + c(xx + 70, 490, 8, P["woodDark"])
svg("bg_kitchen", (0, 0, 1024, 600), b)

# home bakery
b = grad("hw", 0, 0, 0, 600, [(0, P["pinkLight"]), (1, P["cream"])]) + r(0, 0, 1024, 600, "url(#hw)")
for xx in range(0, 1024, 64):
    b += r(xx, 0, 32, 600, "#ffffff", None, extra=' opacity="0.25"')
b += r(0, 0, 1024, 70, P["mint"], P["mintDark"], 0, 5)
scal = "M0,70 " + " ".join(f"Q{x+32},{110} {x+64},70" for x in range(0, 1024, 64)) + " L1024,0 L0,0 Z"
b += p(scal, P["mint"], P["mintDark"])
for x in range(0, 1024, 128):
    b += p(f"M{x},0 L{x+64},0 L{x+64},70 Q{x+32},110 {x},70 Z", "#ffffff", None, extra=' opacity="0.7"')
b += r(0, 470, 1024, 130, P["wood"], P["woodDark"], 0, 6) + r(0, 460, 1024, 24, P["peach"], P["peachDark"], 8, 5)
for xx in range(30, 1024, 140):
    b += c(xx, 540, 14, P["woodDark"], extra=' opacity="0.35"')
b += cloud(80, 200, 0.5).replace('fill="#ffffff"', f'fill="{P["white"]}" opacity="0.6"') + cloud(950, 220, 0.5).replace('fill="#ffffff"', 'fill="#ffffff" opacity="0.6"')
svg("bg_home", (0, 0, 1024, 600), b)
svg("title_board", (-300, -52, 600, 104), r(-290, -46, 580, 92, P["paper"], P["pinkDark"], 40, 6) + hl(-200, -26, 60, 8, 0.6, 0) + c(-262, 0, 10, P["pink"]) + c(262, 0, 10, P["pink"]))

# loading frame background
svg("bg_plain", (0, 0, 1024, 600), r(0, 0, 1024, 600, P["cream"]) + "".join(c(x, y, 10, P["pinkLight"], None, extra=' opacity="0.7"') for x in range(40, 1024, 120) for y in range(40, 600, 120)))

# ---------------------------------------------------------------- small things
svg("star", (-40, -40, 80, 80), poly(star_pts(0, 0, 36, 16), P["yellow"], P["yellowDark"], 4) + hl(-8, -8, 7, 4, 0.6))
# the "finished" rosette of a recipe button: ribbon tails, a frilled disc and a gold star
_frill = " ".join(f"{(34 if i % 2 == 0 else 29) * math.cos(math.radians(i * 15)):.1f},{(34 if i % 2 == 0 else 29) * math.sin(math.radians(i * 15)):.1f}" for i in range(24))
svg("done_rosette", (-42, -42, 84, 104),
    p("M-16,14 L-30,56 L-18,50 L-10,60 L2,18 Z", P["strawberry"], P["strawberryDark"], 4)
    + p("M16,14 L30,56 L18,50 L10,60 L-2,18 Z", P["strawberry"], P["strawberryDark"], 4)
    + f'<polygon points="{_frill}" fill="{P["pink"]}" stroke="{P["pinkDark"]}" stroke-width="4" stroke-linejoin="round"/>'
    + c(0, 0, 24, P["pinkLight"], P["pinkDark"], 3)
    + poly(star_pts(0, 1, 20, 9), P["yellow"], P["yellowDark"], 3) + hl(-5, -6, 5, 3, 0.7))
svg("sparkle", (-20, -20, 40, 40), p("M0,-18 Q3,-3 18,0 Q3,3 0,18 Q-3,3 -18,0 Q-3,-3 0,-18 Z", "#ffffff", P["yellow"], 2))
svg("sun", (-70, -70, 140, 140), "".join(ln(f"M{40*math.cos(math.radians(a)):.1f},{40*math.sin(math.radians(a)):.1f} L{62*math.cos(math.radians(a)):.1f},{62*math.sin(math.radians(a)):.1f}", P["yellowDark"], 8) for a in range(0, 360, 30)) + c(0, 0, 40, P["yellow"], P["yellowDark"]) + face(0, -2, 0.6))
svg("cake_stand", (-260, -40, 520, 120), e(0, 0, 250, 26, P["white"], P["skyDark"], 6) + p("M-40,20 L40,20 L24,70 L-24,70 Z", P["white"], P["skyDark"]) + e(0, 74, 70, 12, P["white"], P["skyDark"]) + hl(-150, -8, 50, 6, 0.7, 0))

# chef
ch = []
ch.append(p("M-80,250 Q-90,120 -60,90 L60,90 Q90,120 80,250 Z", P["white"], P["greyDark"]))  # coat
ch.append(p("M-50,140 L50,140 L60,250 L-60,250 Z", P["pink"], P["pinkDark"]))  # apron
ch.append(c(0, 170, 12, P["strawberry"], P["strawberryDark"], 3))
ch.append(c(0, 110, 6, P["greyDark"]) + c(-30, 110, 5, P["greyDark"]) + c(30, 110, 5, P["greyDark"]))
ch.append(p("M-60,96 Q-110,140 -90,200", "none", P["greyDark"], 30))  # left arm (outline)
ch.append(p("M-60,96 Q-110,140 -90,200", "none", P["white"], 22))
ch.append(c(-90, 206, 16, P["skin"], P["skinDark"], 4))
ch.append(c(0, 40, 62, P["skin"], P["skinDark"]))  # head
ch.append(face(0, 40, 1.0))
ch.append(p("M-30,66 Q-16,56 0,66 Q16,56 30,66 Q16,76 0,70 Q-16,76 -30,66 Z", P["chocDark"]))  # moustache
ch.append(p("M-54,-2 Q-86,-40 -50,-58 Q-40,-100 0,-92 Q40,-100 50,-58 Q86,-40 54,-2 Z", P["white"], P["greyDark"]))  # hat
ch.append(r(-56, -12, 112, 24, P["white"], P["greyDark"], 10))
ch.append(hl(-30, -60, 16, 8, 0.8))
svg("chef", (-130, -110, 260, 370), "".join(ch))
svg("chef_arm", (-20, -20, 140, 60), p("M0,0 Q60,-10 96,-4", "none", P["greyDark"], 30) + p("M0,0 Q60,-10 96,-4", "none", P["white"], 22) + c(104, -4, 17, P["skin"], P["skinDark"], 4))

# ---------------------------------------------------------------- round buttons
def round_btn(name, col, dark, icon, rad=42):
    svg(name, (-rad - 4, -rad - 4, 2 * rad + 8, 2 * rad + 8), c(0, 4, rad, dark) + c(0, 0, rad, col, dark) + hl(-rad * 0.35, -rad * 0.45, rad * 0.4, rad * 0.2, 0.5) + icon)
WH = "#ffffff"
round_btn("btn_menu", P["orange"], P["orangeDark"], "".join(r(-20, yy - 4, 40, 9, WH, None, 4) for yy in (-13, 0, 13)), 40)
speaker = p("M-22,-10 L-10,-10 L6,-24 L6,24 L-10,10 L-22,10 Z", WH, None)
round_btn("btn_sound_on", P["skyDark"], P["blueberryDark"], speaker + ln("M14,-10 Q22,0 14,10", WH, 5) + ln("M20,-20 Q34,0 20,20", WH, 5), 40)
round_btn("btn_sound_off", P["grey"], P["greyDark"], speaker + ln("M14,-12 L34,12 M34,-12 L14,12", P["redDark"], 7), 40)
round_btn("btn_plus", P["green"], P["greenDark"], r(-26, -7, 52, 14, WH, None, 6) + r(-7, -26, 14, 52, WH, None, 6), 46)
round_btn("btn_close", P["red"], P["redDark"], ln("M-14,-14 L14,14 M14,-14 L-14,14", WH, 10), 38)
round_btn("btn_play", P["green"], P["greenDark"], p("M-16,-26 L30,0 L-16,26 Z", WH, WH, 6), 56)
round_btn("btn_home", P["skyDark"], P["blueberryDark"], p("M-28,2 L0,-26 L28,2 L20,2 L20,26 L-20,26 L-20,2 Z", WH, WH, 4) + r(-7, 8, 14, 18, P["skyDark"], None, 3), 50)
round_btn("btn_back", P["orange"], P["orangeDark"], p("M-26,0 L2,-24 L2,-10 L24,-10 L24,10 L2,10 L2,24 Z", WH, WH, 4), 42)
round_btn("btn_next", P["orange"], P["orangeDark"], p("M26,0 L-2,-24 L-2,-10 L-24,-10 L-24,10 L-2,10 L-2,24 Z", WH, WH, 4), 42)
round_btn("btn_prev", P["orange"], P["orangeDark"], p("M-26,0 L2,-24 L2,-10 L24,-10 L24,10 L2,10 L2,24 Z", WH, WH, 4), 42)
# quit: a door with an arrow going out
svg("btn_quit", (-54, -54, 108, 108), c(0, 4, 50, P["redDark"]) + c(0, 0, 50, P["red"], P["redDark"]) + hl(-18, -24, 20, 10, 0.5)
    + r(-26, -28, 34, 56, P["woodDark"], "#ffffff", 4, 5) + p("M-22,-24 L2,-18 L2,30 L-22,26 Z", P["wood"]) + c(-2, 2, 3, P["yellow"])
    + p("M8,-8 L20,-8 L20,-18 L36,0 L20,18 L20,8 L8,8 Z", "#ffffff", "#ffffff", 3))
# the start button (where sound waits for a tap) and the play-again button (where the app cannot
# quit): large pictures without words, a play triangle and a round arrow
def big_btn(name, col, dark, icon):
    body = c(0, 10, 132, dark) + c(0, 0, 140, "#ffffff", None, extra=' opacity="0.55"') + c(0, 0, 124, col, dark, 8)
    body += "".join(c(140 * math.cos(math.radians(a)), 140 * math.sin(math.radians(a)), 7, P["yellow"], P["yellowDark"], 2) for a in range(0, 360, 30))
    svg(name, (-156, -156, 312, 312), body + hl(-52, -62, 50, 22, 0.5) + icon)
big_btn("btn_start", P["green"], P["greenDark"], p("M-36,-62 L68,0 L-36,62 Z", WH, WH, 14))
# a round arrow: three quarters of a circle, its head at the upper right pointing on clockwise
_ra, _a0, _a1 = 58, math.radians(-60), math.radians(30)
_px, _py = _ra * math.cos(_a0), _ra * math.sin(_a0)
_tx, _ty, _nx, _ny = -math.sin(_a0), math.cos(_a0), math.cos(_a0), math.sin(_a0)
big_btn("btn_again", P["skyDark"], P["blueberryDark"],
        ln(f"M{_px:.1f},{_py:.1f} A{_ra},{_ra} 0 1 0 {_ra * math.cos(_a1):.1f},{_ra * math.sin(_a1):.1f}", WH, 22)
        + poly([(_px + 34 * _tx, _py + 34 * _ty), (_px + 30 * _nx, _py + 30 * _ny), (_px - 30 * _nx, _py - 30 * _ny)], WH, WH, 6))
svg("btn_wide_green", (-135, -46, 270, 92), r(-130, -36, 260, 82, P["greenDark"], None, 36) + r(-130, -42, 260, 82, P["green"], P["greenDark"], 36) + hl(-70, -28, 40, 8, 0.5, 0)
    + ln("M-108,-2 L-92,14 L-66,-16", "#ffffff", 9))
svg("btn_wide_blue", (-135, -46, 270, 92), r(-130, -36, 260, 82, P["blueberryDark"], None, 36) + r(-130, -42, 260, 82, P["skyDark"], P["blueberryDark"], 36) + hl(-70, -28, 40, 8, 0.5, 0)
    + p("M-112,-18 Q-98,-24 -86,-16 Q-74,-24 -60,-18 L-60,16 Q-74,10 -86,18 Q-98,10 -112,16 Z", "#ffffff", None) + ln("M-86,-16 L-86,18", P["skyDark"], 3))

# ---------------------------------------------------------------- panels
svg("black", (0, 0, 1024, 600), r(0, 0, 1024, 600, "#000000", None, extra=' opacity="0.6"'))
svg("dim", (0, 0, 1024, 600), r(0, 0, 1024, 600, P["outline"], None, extra=' opacity="0.55"'))
def panel(name, w, h, col, dark, head):
    b = r(-w / 2, -h / 2 + 8, w, h, dark, None, 40) + r(-w / 2, -h / 2, w, h, P["paper"], dark, 40, 7)
    b += p(f"M{-w/2+4},{-h/2+40} Q{-w/2+4},{-h/2+4} {-w/2+40},{-h/2+4} L{w/2-40},{-h/2+4} Q{w/2-4},{-h/2+4} {w/2-4},{-h/2+40} L{w/2-4},{-h/2+head} L{-w/2+4},{-h/2+head} Z", col)
    b += hl(-w / 2 + 90, -h / 2 + 26, 60, 10, 0.5, 0)
    svg(name, (-w / 2 - 6, -h / 2 - 6, w + 12, h + 20), b)
panel("panel_exit_home", 580, 400, P["skyDark"], P["blueberryDark"], 86)
panel("panel_exit_recipe", 580, 400, P["pink"], P["pinkDark"], 86)
panel("panel_terms", 820, 540, P["mint"], P["mintDark"], 82)
panel("panel_more", 780, 400, P["lilac"], P["lilacDark"], 86)
panel("panel_gate", 900, 360, P["skyDark"], P["blueberryDark"], 80)
# a key of the parental gate: a plain cream tile that carries one numeral
svg("gate_key", (-44, -44, 88, 92), r(-40, -36, 80, 80, P["creamDark"], None, 18) + r(-40, -40, 80, 80, P["cream"], P["creamDark"], 18, 4)
    + hl(-14, -26, 16, 6, 0.6, 0))
svg("banda", (0, 0, 1024, 50), r(0, 0, 1024, 50, P["lilac"]) + "".join(r(x, 0, 32, 50, "#ffffff", None, extra=' opacity="0.35"') for x in range(0, 1024, 64)) + r(0, 45, 1024, 5, P["lilacDark"]))

# app icons of the more-games panel
def icon(name, col, dark, pic):
    svg(name, (-62, -62, 124, 130), r(-56, -50, 112, 112, dark, None, 28) + r(-56, -56, 112, 112, col, dark, 28, 5) + hl(-24, -38, 24, 8, 0.5, 0) + pic)
icon("icon_car", P["sky"], P["skyDark"], p("M-40,10 L-32,-12 Q-28,-20 -16,-20 L16,-20 Q28,-20 32,-12 L40,10 Z", P["red"], P["redDark"], 4) + r(-44, 4, 88, 20, P["red"], P["redDark"], 8, 4) + c(-24, 28, 11, P["outline"]) + c(24, 28, 11, P["outline"]) + r(-22, -14, 18, 14, "#ffffff", None, 3) + r(4, -14, 18, 14, "#ffffff", None, 3))
icon("icon_fish", P["mint"], P["mintDark"], p("M-36,0 Q-10,-30 22,-8 L40,-22 L36,0 L40,22 L22,8 Q-10,30 -36,0 Z", P["orange"], P["orangeDark"], 4) + c(-18, -4, 5, P["outline"]) + c(-4, 18, 4, "#ffffff") + c(8, -26, 5, "#ffffff", None, extra=' opacity="0.8"'))
icon("icon_flower", P["yellow"], P["yellowDark"], "".join(c(22 * math.cos(math.radians(a)), 22 * math.sin(math.radians(a)) - 4, 15, P["pink"], P["pinkDark"], 3) for a in range(0, 360, 60)) + c(0, -4, 14, P["orange"], P["orangeDark"], 3) + ln("M0,30 L0,44", P["greenDark"], 6))
icon("icon_rocket", P["lilac"], P["lilacDark"], p("M0,-40 Q22,-20 16,20 L-16,20 Q-22,-20 0,-40 Z", "#ffffff", P["greyDark"], 4) + c(0, -8, 8, P["skyDark"], P["blueberryDark"], 3) + p("M-16,6 L-30,26 L-14,20 Z", P["red"], P["redDark"], 3) + p("M16,6 L30,26 L14,20 Z", P["red"], P["redDark"], 3) + p("M-8,22 L0,40 L8,22 Z", P["orange"], P["yellow"], 3))
icon("icon_train", P["pinkLight"], P["pinkDark"], r(-40, -14, 50, 34, P["green"], P["greenDark"], 6, 4) + r(-4, -30, 34, 50, P["blueberry"], P["blueberryDark"], 6, 4) + r(4, -22, 18, 14, "#ffffff", None, 3) + r(-36, -26, 12, 14, P["outline"], None, 2) + c(-24, 26, 10, P["outline"]) + c(0, 26, 10, P["outline"]) + c(22, 26, 10, P["outline"]))

# ---------------------------------------------------------------- curtain
b = grad("cv", -512, 0, 512, 0, [(0, P["pinkDark"]), (0.5, P["strawberry"]), (1, P["pinkDark"])])
b += r(-512, -300, 1024, 610, "url(#cv)")
for i in range(16):
    x = -512 + i * 64
    b += p(f"M{x},-300 Q{x+32},0 {x},310 L{x+20},310 Q{x+46},0 {x+20},-300 Z", "#ffffff", None, extra=' opacity="0.12"')
    b += ln(f"M{x+62},-300 Q{x+40},0 {x+62},310", P["strawberryDark"], 4, ' opacity="0.5"')
b += r(-512, -300, 1024, 40, P["yellow"], P["yellowDark"], 0, 5)
svg("curtain", (-512, -300, 1024, 610), b)
fr = r(-512, -8, 1024, 22, P["yellow"], P["yellowDark"], 0, 4)
for x in range(-512, 512, 48):
    fr += p(f"M{x},12 Q{x+24},52 {x+48},12 Z", P["yellow"], P["yellowDark"], 4) + c(x + 24, 44, 7, P["orange"], P["orangeDark"], 3)
svg("curtain_fringe", (-512, -10, 1024, 64), fr)
svg("curtain_badge", (-130, -130, 260, 260), c(0, 0, 124, P["paper"], P["yellowDark"], 8) + c(0, 0, 104, P["pinkLight"], None) + "".join(c(112 * math.cos(math.radians(a)), 112 * math.sin(math.radians(a)), 6, P["yellow"]) for a in range(0, 360, 30)))

# ---------------------------------------------------------------- the clip library
C = {}
def cls(name, frames=1, labels=None, stops=None, play=False, layers=None):
    d = {"frames": frames}
    if labels: d["labels"] = labels
    if stops: d["stops"] = stops
    if play: d["play"] = True
    d["layers"] = layers or []
    C[name] = d
def sym(s, frames=None, **kw):
    d = {"symbol": s}
    if frames is not None: d["frames"] = frames
    d.update(kw); return d
def kid(c, name=None, frames=None, **kw):
    d = {"class": c}
    if name: d["name"] = name
    if frames is not None: d["frames"] = frames
    d.update(kw); return d
def txt(t, name=None, frames=None, x=0, y=0, size=24, colour="#5a3a2a", align="left", width=300, height=40, font="rounded", **kw):
    d = {"text": t}
    if name: d["name"] = name
    if frames is not None: d["frames"] = frames
    d.update(dict(x=x, y=y, size=size, colour=colour, align=align, width=width, height=height, font=font)); d.update(kw); return d
def K(frame, ease=None, **v):
    d = {"frame": frame}; d.update(v)
    if ease: d["ease"] = ease
    return d

# ------------------------------------------------------------------ small classes
cls("ShellTitleText", layers=[sym("title_board"), txt("Cupcake Bakery", x=-280, y=-34, size=54, colour="#c2507f", align="center", width=560, height=70, font="rounded-bold")])
cls("ShellMenuButton", layers=[sym("btn_menu")])
cls("ShellMuteButton", frames=2, layers=[sym("btn_sound_on", frames=1), sym("btn_sound_off", frames=2)])
cls("ShellBannerBand", layers=[sym("banda")])
cls("ShellBlackBackdrop", layers=[sym("black")])
cls("ShellCloseButton", layers=[sym("btn_close")])
cls("ShellPlayOnButton", layers=[sym("btn_play")])
cls("ShellQuitButton", layers=[sym("btn_quit")])
cls("ShellHomeButton", layers=[sym("btn_home")])
cls("ShellBackButton", layers=[sym("btn_back")])
cls("ShellNextButton", layers=[sym("btn_next")])
cls("ShellPrevButton", layers=[sym("btn_prev")])
cls("ShellPlusButton", layers=[sym("btn_plus")])
cls("ShellAgreeButton", layers=[sym("btn_wide_green"), txt("I agree", x=-60, y=-22, size=32, colour="#ffffff", align="center", width=180, height=44, font="rounded-bold")])
cls("ShellReadTermsButton", layers=[sym("btn_wide_blue"), txt("Read the terms", x=-54, y=-16, size=23, colour="#ffffff", align="center", width=178, height=40, font="rounded-bold")])
for i, ic in enumerate(("icon_car", "icon_fish", "icon_flower", "icon_rocket", "icon_train"), 1):
    cls(f"ShellStoreLinkButton{i}", layers=[sym(ic)])

# the start and play-again screens: the splash's sky and one large pulsing button
pulse = [K(1, "strongInOut", scale=1), K(12, "strongInOut", scale=1.07), K(24, scale=1)]
cls("ShellStartButton", frames=24, play=True, layers=[sym("btn_start", keys=pulse)])
cls("ShellPlayAgainButton", frames=24, play=True, layers=[sym("btn_again", keys=pulse)])
cls("ShellStartScreen", layers=[sym("bg_splash"), kid("ShellStartButton", "btnStart", x=512, y=300)])
cls("ShellPlayAgainScreen", layers=[sym("bg_splash"), sym("cupcake_pink", x=190, y=420, scale=.8, rotation=-10),
    sym("cupcake_choc", x=834, y=420, scale=.8, rotation=10), kid("ShellPlayAgainButton", "btnAgain", x=512, y=280)])

# ------------------------------------------------------------------ recipe buttons and their press animations
def press(name, flavour, action):
    # squash, jump, land, wiggle; the shell's action frame is `action`
    a = action
    def at(f): return max(2, round(2 + (f - 2) * (a - 2) / 17))
    keys = [K(1, scaleX=.85, scaleY=.85, y=0, rotation=0), K(2, "strongOut", scaleX=.85, scaleY=.85, y=0, rotation=0),
            K(at(5), "circOut", scaleX=1.0, scaleY=.68, y=22, rotation=0), K(at(10), "circIn", scaleX=.76, scaleY=1.0, y=-70, rotation=0),
            K(at(14), "strongOut", scaleX=.86, scaleY=.86, y=0, rotation=0), K(at(16), "strongOut", scaleX=1.0, scaleY=.72, y=14, rotation=0),
            K(a, "linear", scaleX=.85, scaleY=.85, y=0, rotation=0), K(a + 2, "linear", scaleX=.85, scaleY=.85, y=0, rotation=-8),
            K(a + 4, "linear", scaleX=.85, scaleY=.85, y=0, rotation=8), K(a + 5, scaleX=.85, scaleY=.85, y=0, rotation=0)]
    total = a + 5
    spark = [K(1, scale=0.01, alpha=0), K(at(10), "strongOut", scale=0.01, alpha=1), K(at(14), "strongIn", scale=1.4, alpha=1, rotation=90), K(a, scale=0.01, alpha=0, rotation=180)]
    cls(name, frames=total, labels={"anim": 2}, stops=[1, total], layers=[
        sym("cupcake_" + flavour, y=0, scale=.85, keys=keys),
        sym("sparkle", x=-100, y=-90, keys=spark), sym("sparkle", x=100, y=-70, keys=spark)])
for i, rec in enumerate(RECIPES, 1):
    fl, b = rec["colours"]["flavour"], rec["homeButton"]
    press(b["press"], fl, b["pressAction"])
    # twinkles around the plate invite a tap; each button twinkles at its own moment
    def twinkle(x, y, f0):
        return sym("sparkle", x=x, y=y, keys=[K(1, scale=.01), K(f0, "strongOut", scale=.01), K(f0 + 6, "strongIn", scale=1.3, rotation=45), K(f0 + 12, scale=.01, rotation=90), K(72, scale=.01)])
    cls(b["class"], frames=72, play=True, layers=[sym("plate_" + fl, scale=.9), sym("shadow", y=112, scale=.9),
        twinkle(-96, -84, 2 + 16 * (i - 1)), twinkle(100, 60, 26 + 16 * (i - 1)), kid(b["press"], b["name"], y=4),
        # shown by the home menu once the recipe was played to its end
        sym("done_rosette", name="doneMark", x=84, y=-78, visible=False)])

# ------------------------------------------------------------------ curtain
wig = []
for f in range(2, 97, 12):
    wig += [K(f, "strongInOut", rotation=-8), K(f + 6, "strongInOut", rotation=8)]
fr = []
for f in range(2, 97, 16):
    fr += [K(f, "strongInOut", scaleY=1.0), K(f + 8, "strongInOut", scaleY=1.35)]
cls("ShellCurtain", frames=96, stops=[1, 96], layers=[
    sym("curtain"),
    sym("curtain_fringe", y=300, keys=fr),
    sym("curtain_badge", keys=[K(1, scale=1), K(2, "elasticOut", scale=.85), K(20, scale=1), K(80, "strongIn", scale=1), K(96, scale=1)]),
    # the cupcake of the recipe the curtain opens on or closes over (frame = the recipe's row in
    # recipes.json; the shell picks it at each run)
    kid("ShellCurtainCupcake", "cupcakeMc", y=12, scale=.8, keys=wig),
    sym("star", x=-300, y=-120, keys=[K(1, rotation=0), K(96, rotation=360)]),
    sym("star", x=300, y=-120, keys=[K(1, rotation=0), K(96, rotation=-360)]),
    sym("star", x=-260, y=150, scale=.7, keys=[K(1, rotation=0), K(96, rotation=-360)]),
    sym("star", x=260, y=150, scale=.7, keys=[K(1, rotation=0), K(96, rotation=360)])])

cls("ShellCurtainCupcake", frames=len(RECIPES),
    layers=[sym("cupcake_" + rec["colours"]["flavour"], frames=i) for i, rec in enumerate(RECIPES, 1)])

# ------------------------------------------------------------------ splash: a cupcake drops in, bounces, the title springs up
star_pop = lambda f0, d: [K(f0, "elasticOut", scale=0.01, rotation=0), K(f0 + 10, "linear", scale=1, rotation=40), K(92, scale=1, rotation=40 + d)]
cls("ShellSplash", frames=92, stops=[92], play=True, layers=[
    sym("shadow", x=512, y=470, keys=[K(1, scaleX=.2, scaleY=.2, alpha=0), K(22, "strongOut", scaleX=1.3, scaleY=1.3, alpha=1), K(60, "circOut", scaleX=1.3, scaleY=1.3, alpha=1), K(66, "circIn", scaleX=.9, scaleY=.9, alpha=.6), K(72, scaleX=1.3, scaleY=1.3, alpha=1)]),
    sym("cupcake_pink", x=512, keys=[
        K(1, "bounceOut", y=-200, scaleX=1.3, scaleY=1.3, rotation=0), K(22, "strongOut", y=320, scaleX=1.3, scaleY=1.3, rotation=0),
        K(24, "elasticOut", y=336, scaleX=1.5, scaleY=1.05, rotation=0), K(34, y=320, scaleX=1.3, scaleY=1.3, rotation=0),
        K(60, "circOut", y=320, scaleX=1.3, scaleY=1.3, rotation=0), K(66, "circIn", y=240, scaleX=1.2, scaleY=1.42, rotation=-10),
        K(72, "elasticOut", y=330, scaleX=1.45, scaleY=1.1, rotation=0), K(80, y=320, scaleX=1.3, scaleY=1.3, rotation=0)]),
    sym("star", x=300, y=220, frames=[28, 92], keys=star_pop(28, 60)),
    sym("star", x=724, y=220, frames=[31, 92], keys=star_pop(31, -60)),
    sym("star", x=250, y=400, frames=[34, 92], scale=.8, keys=star_pop(34, -60)),
    sym("star", x=774, y=400, frames=[37, 92], scale=.8, keys=star_pop(37, 60)),
    sym("sparkle", x=400, y=160, frames=[40, 92], keys=[K(40, scale=0.01), K(46, "strongOut", scale=1.5), K(52, scale=0.01), K(64, scale=1.5), K(70, scale=0.01)]),
    sym("sparkle", x=640, y=440, frames=[46, 92], keys=[K(46, scale=0.01), K(52, "strongOut", scale=1.5), K(58, scale=0.01), K(76, scale=1.5), K(82, scale=0.01)]),
    kid("ShellTitleText", x=512, y=90, frames=[40, 92], keys=[K(40, "elasticOut", scale=0.01, y=60), K(56, scale=1, y=90)]),
])

# ------------------------------------------------------------------ exit dialog
def exit_frame(f, panel, title):
    return [sym(panel, frames=f),
            txt(title, frames=f, x=-270, y=-188, size=40, colour="#ffffff", align="center", width=540, height=56, font="rounded-bold"),
            kid("ShellCloseButton", "btn1", frames=f, x=250, y=-158),
            kid("ShellHomeButton", "btn4", frames=f, x=-180, y=40), txt("Home", frames=f, x=-250, y=104, size=28, align="center", width=140, height=40, font="rounded-bold"),
            kid("ShellPlayOnButton", "btn2", frames=f, x=0, y=34), txt("Play on", frames=f, x=-80, y=104, size=28, align="center", width=160, height=40, font="rounded-bold"),
            kid("ShellQuitButton", "btn3", frames=f, x=180, y=40), txt("Quit", frames=f, x=110, y=104, size=28, align="center", width=140, height=40, font="rounded-bold")]
cls("ShellExitDialog", frames=3, stops=[1, 2, 3], layers=exit_frame(2, "panel_exit_home", "Leave the kitchen?") + exit_frame(3, "panel_exit_recipe", "Stop baking?")
    + [sym("cupcake_pink", frames=3, x=-250, y=-170, scale=.45, rotation=-12)])

# ------------------------------------------------------------------ consent dialog and terms
NOTICE = ("Cupcake Bakery is a baking game for young children. Before your child plays, here is "
          "what the app does with data:\n"
          "\u2022 It keeps a few numbers in a small file on this device: which recipes were finished, "
          "and that you agreed to these terms.\n"
          "\u2022 Each time it starts, it sends one short message to the game's server, carrying only "
          "the app's name in the store.\n"
          "\u2022 It shows adverts; every advert request says the player is a child.\n"
          "It collects no personal data. Tap \u201cRead the terms\u201d for the details, or "
          "\u201cI\u00a0agree\u201d to start playing.")
# The store keys as the terms name them ("jucat1, jucat2 and jucat3") and how many recipes there are.
_keys = [rec["storeKey"] for rec in RECIPES]
STORE_KEYS = ", ".join(_keys[:-1]) + " and " + _keys[-1] if len(_keys) > 1 else _keys[0]
RECIPE_COUNT = {1: "one", 2: "two", 3: "three", 4: "four", 5: "five", 6: "six"}.get(len(RECIPES), str(len(RECIPES)))
TERMS = [
 ("1 of 4: What the app keeps on this device",
  "The app keeps one small file, called \u201cpennyplay\u201d, on this device. It holds only these "
  "numbers:\n\u2022 " + STORE_KEYS + ": 0 or 1, whether each of the " + RECIPE_COUNT + " recipes was played "
  "to its end;\n\u2022 agree_privacy: 1 once you have agreed to these terms.\n"
  "Nothing else is written: no names, no pictures, no recordings. The file never leaves the "
  "device, and removing the app removes it. Whether the sound is on or off is not saved."),
 ("2 of 4: The one message it sends",
  "Each time the app starts, it sends one web request to the game's server: a POST to the address "
  "/mobile/g.php?game= followed by the app's identifier in the app store. The request has no "
  "content of its own. Like every web request, it reaches the server from this device's internet "
  "address. The app ignores the answer and sends nothing else: no identifier of this device or of "
  "the player, no location, nothing about how the game is played."),
 ("3 of 4: Adverts",
  "The app shows a banner advert along the top of the screen inside the recipes and once on the "
  "home menu after the start, and now and then "
  "a full-screen advert while the curtain is closed between activities. The adverts come from an "
  "advertising network. Every advert request the app makes is marked as directed at children and "
  "as for a user under the age of consent, so the network must not show personalised adverts or "
  "build a profile of the player. The app itself learns nothing about who sees or taps an advert."),
 ("4 of 4: No personal data",
  "The app collects no personal data. It asks for no name, age, e-mail address or location, it has "
  "no accounts and no chat, and it does not use the camera or the microphone. The buttons behind the "
  "\u201c+\u201d on the home menu open the app store on other games; leaving the app that way is up "
  "to you. If you do not agree to these terms, please close the app. By tapping \u201cI\u00a0agree\u201d you "
  "accept them. Thank you, and happy baking!"),
]
terms = [sym("dim", frames=[2, 6]), sym("panel_terms", frames=[2, 6], x=512, y=300),
         txt("Hello, grown-ups!", frames=2, x=122, y=44, size=38, colour="#ffffff", align="center", width=780, height=56, font="rounded-bold"),
         txt(NOTICE, frames=2, x=150, y=120, size=21, width=724, height=320),
         kid("ShellReadTermsButton", "btn_openterms", frames=2, x=330, y=498),
         kid("ShellAgreeButton", "btnAgree", frames=2, x=694, y=498)]
for i, (title, body) in enumerate(TERMS, 1):
    f = i + 2
    terms += [txt("Terms " + title, frames=f, x=122, y=48, size=30, colour="#ffffff", align="center", width=780, height=50, font="rounded-bold"),
              txt(body, frames=f, x=150, y=124, size=22, width=724, height=330),
              kid("ShellAgreeButton", f"btnAgree{i}", frames=f, x=512, y=498)]
    if i < 4: terms.append(kid("ShellNextButton", f"btnNext{i}", frames=f, x=834, y=498))
    if i > 1: terms.append(kid("ShellPrevButton", f"btnPrev{i-1}", frames=f, x=190, y=498))
cls("ShellTermsDialog", frames=6, stops=[1, 2, 3, 4, 5, 6], layers=terms)

# ------------------------------------------------------------------ more-games panel
more = [sym("dim", frames=[2, 3]), sym("panel_more", frames=[2, 3], x=512, y=320),
        txt("More games", frames=[2, 3], x=142, y=140, size=38, colour="#ffffff", align="center", width=740, height=56, font="rounded-bold"),
        kid("ShellBackButton", "btn_back", frames=[2, 3], x=176, y=164)]
for i in range(1, 6):
    more.append(kid(f"ShellStoreLinkButton{i}", f"l{i}", frames=[2, 3], x=512 + (i - 3) * 142, y=360))
# the parental gate (frame "gate", over the panel): a question in words for a grown-up, nine
# numeral keys in a row and a close button; the shell writes the question
for k in range(1, 10):
    cls(f"ShellGateKey{k}", layers=[sym("gate_key"), txt(str(k), x=-40, y=-38, size=48, colour=P["outline"], align="center", width=80, height=60, font="rounded-bold")])
more += [sym("dim", frames=3), sym("panel_gate", frames=3, x=512, y=300),
         txt("For grown-ups", frames=3, x=112, y=138, size=34, colour="#ffffff", align="center", width=800, height=50, font="rounded-bold"),
         txt("", name="question", frames=3, x=112, y=218, size=30, colour=P["outline"], align="center", width=800, height=90, font="rounded-bold"),
         kid("ShellCloseButton", "gateClose", frames=3, x=904, y=156)]
for k in range(1, 10):
    more.append(kid(f"ShellGateKey{k}", f"key{k}", frames=3, x=512 + (k - 5) * 94, y=380))
cls("ShellMorePanel", frames=3, labels={"plus": 2, "gate": 3}, stops=[1, 2, 3], layers=more)

# ------------------------------------------------------------------ the shell's timeline
INTRO = [5, 247]
cup_y = 326
def cup(flav, x, pop, jump, dance0):
    s = .8
    k = [K(pop, "elasticOut", scaleX=0.01, scaleY=0.01, y=cup_y, rotation=0), K(pop + 10, scaleX=s, scaleY=s, y=cup_y, rotation=0),
         K(jump, "circOut", scaleX=s, scaleY=s, y=cup_y, rotation=0), K(jump + 7, "circIn", scaleX=s * .9, scaleY=s * 1.12, y=cup_y - 110, rotation=0),
         K(jump + 14, "elasticOut", scaleX=s * 1.2, scaleY=s * .75, y=cup_y + 14, rotation=0), K(jump + 24, scaleX=s, scaleY=s, y=cup_y, rotation=0)]
    f = dance0
    while f + 12 <= 247:
        k += [K(f, "strongInOut", scaleX=s, scaleY=s, y=cup_y, rotation=-8), K(f + 6, "strongInOut", scaleX=s, scaleY=s, y=cup_y - 10, rotation=8)]
        f += 12
    return sym("cupcake_" + flav, frames=[pop, 247], x=x, keys=k)
def pop_star(x, y, f0):
    return sym("star", frames=[f0, 247], x=x, y=y, keys=[K(f0, "elasticOut", scale=0.01, rotation=0), K(f0 + 12, "linear", scale=1.1, rotation=30), K(247, scale=1.1, rotation=200)])
arm = [K(31, "elasticOut", y=806, rotation=30), K(46, y=346, rotation=30), K(186, "strongInOut", y=346, rotation=30)]
f = 190
while f + 8 <= 247:
    arm += [K(f, "strongInOut", y=346, rotation=-60), K(f + 6, "strongInOut", y=346, rotation=-20)]
    f += 12
shell = [
    sym("bg_splash", frames=[1, 16]),
    kid("ShellSplash", "splash", frames=2),
    # intro: the kitchen lights up, the baker pops up, the cake stand slides in, three cupcakes pop
    # onto it, each one jumps, stars burst over them, the title drops in and the baker waves
    sym("bg_kitchen", frames=INTRO, keys=[K(5, alpha=0), K(16, alpha=1)]),
    sym("sun", frames=INTRO, x=420, keys=[K(5, "strongOut", y=300, rotation=0), K(30, "linear", y=175, rotation=0), K(247, y=175, rotation=120)]),
    sym("cake_stand", frames=[40, 247], y=430, keys=[K(40, "strongOut", x=1400), K(58, x=620)]),
    cup("pink", 470, 74, 92, 196), cup("choc", 620, 78, 117, 200), cup("blue", 770, 83, 140, 204),
    sym("chef", frames=[31, 247], x=150, keys=[K(31, "elasticOut", y=760), K(46, y=300)]),
    sym("chef_arm", frames=[31, 247], x=210, keys=arm),
    kid("ShellTitleText", frames=[150, 247], x=512, keys=[K(150, "bounceOut", y=-120), K(170, y=80)]),
    pop_star(400, 190, 175), pop_star(620, 175, 181), pop_star(840, 190, 186),
    # home menu
    sym("bg_home", frames=248),
    kid("ShellTitleText", frames=248, x=512, y=150),
    *[kid(rec["homeButton"]["class"], rec["homeButton"]["name"], frames=248, x=rec["homeButton"]["x"], y=rec["homeButton"]["y"])
      for rec in RECIPES],
    kid("ShellPlusButton", "btn_plus", frames=248, x=70, y=538),
    kid("ShellMorePanel", "pls", frames=248),
    # loading frame: the module covers it
    sym("bg_plain", frames=249),
    # overlay, banner band, exit dialog: from the home frame on
    kid("ShellMenuButton", "newmenu", frames=[248, 249], x=852, y=536),
    kid("ShellMuteButton", "mute_mc", frames=[248, 249], x=956, y=536),
    kid("ShellBannerBand", "banda", frames=[248, 249], visible=False),
    kid("ShellBlackBackdrop", "black", frames=[248, 249], visible=False),
    kid("ShellExitDialog", "mv_exit", frames=[248, 249], x=512, y=300),
    # the consent dialog asks from the splash on and keeps asking over any later frame until the
    # player accepts (after a return from the background the app plays on behind it)
    kid("ShellTermsDialog", "mv_terms", frames=[2, 249]),
    kid("ShellCurtain", "col", frames=[5, 249], x=512, y=-370),
]
cls("AppShell", frames=249, labels={"startGame": 3, "intro": 5, "menu": 248, "loadRecipe": 249}, play=True, layers=shell)

write_json(os.path.join(HERE, "shell.json"), {"symbols": "art", "classes": C}, newline=False, ensure_ascii=False)
