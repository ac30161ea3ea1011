#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 2's baking page "gamePage".

Run from anywhere: python3 make_gamePage.py. It rewrites every gamePage/*.svg next to it and
../../gamePage.json. Every symbol's viewBox origin is its registration point (usually the bottom
centre of the thing, where it stands on the table), so scaling and turning pivot there.
The ingredients come from ../ingredients2.py: the baking page shows the same drawings as the
shopping pages.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
import ingredients2 as ing  # noqa: E402
from svgkit import hex_rgb, star_xy, svg_doc, write_json, write_text  # noqa: E402
from ingredients2 import circle, ellipse, highlight, line, path, rect, shade  # noqa: E402

PAL = ing.PAL
LIB = os.path.normpath(os.path.join(HERE, "..", "..", "gamePage.json"))
SYM = "gamePage/"
P = "gp2_"  # every class of this page's library

BATTER = "#e9b97c"      # plain batter before the cocoa goes in
CHOC_BATTER = PAL["chocLight"]
TABLE_Y = 430           # the work table's top: items stand on it
BOWL = (660, 440)       # every bowl of the page stands here


def light(hexc, f=0.55):
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * f) for c in hex_rgb(hexc))


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    return "M" + " L".join("%.1f,%.1f" % xy for xy in star_xy(cx, cy, ro, ri, n, rot)) + " Z"


def g(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


SYMBOLS = {}


def svg(name, box, parts):
    """One symbol file; box = (x, y, w, h) around the drawing, (0, 0) its registration point."""
    SYMBOLS[name] = box
    write_text(os.path.join(HERE, name + ".svg"), svg_doc(box, "".join(parts)))
    return name


def face(cx, cy, s=1.0, happy=False):
    col = PAL["outline"]
    eyes = ("".join(path("M%g,%g Q%g,%g %g,%g" % (cx + dx - 5 * s, cy + 2 * s, cx + dx, cy - 5 * s, cx + dx + 5 * s,
                                                    cy + 2 * s), None, col, 3 * s) for dx in (-12 * s, 12 * s))
            if happy else circle(cx - 12 * s, cy, 4 * s, col, "none") + circle(cx + 12 * s, cy, 4 * s, col, "none"))
    mouth = (path("M%g,%g Q%g,%g %g,%g Z" % (cx - 11 * s, cy + 10 * s, cx, cy + 28 * s, cx + 11 * s, cy + 10 * s),
                  PAL["strawberryDark"], col, 2.5 * s)
             if happy else line("M%g,%g Q%g,%g %g,%g" % (cx - 9 * s, cy + 11 * s, cx, cy + 19 * s, cx + 9 * s, cy + 11 * s),
                                col, 3 * s))
    return (eyes + mouth + ellipse(cx - 22 * s, cy + 10 * s, 6 * s, 4 * s, PAL["cheek"], "none", op=0.7) +
            ellipse(cx + 22 * s, cy + 10 * s, 6 * s, 4 * s, PAL["cheek"], "none", op=0.7))


# ================================================================ the kitchen
def art_kitchen():
    p = [rect(0, 0, 1024, 600, PAL["cream"], stroke="none")]
    for y in range(0, 330, 44):  # tiles
        off = 22 if (y // 44) % 2 else 0
        p.append(line("M0,%d L1024,%d" % (y, y), PAL["cream2"], 3))
        for x in range(off, 1024, 44):
            p.append(line("M%d,%d L%d,%d" % (x, y, x, y + 44), PAL["cream2"], 3))
    p.append(rect(0, 300, 1024, 26, PAL["chocLight"], stroke="none"))
    p.append(rect(0, 306, 1024, 6, PAL["yellow"], stroke="none"))
    # window with the sky
    p += [rect(380, 40, 250, 160, PAL["woodDark"], 12), rect(392, 52, 226, 136, PAL["sky"], 6, "none"),
          circle(570, 92, 22, PAL["yellow"], "none"), ellipse(450, 110, 34, 13, "#ffffff", "none"),
          ellipse(478, 100, 24, 13, "#ffffff", "none"), line("M505,52 L505,188", PAL["woodDark"], 6),
          line("M392,120 L618,120", PAL["woodDark"], 6)]
    # a shelf with jars on the left
    p += [rect(40, 150, 260, 14, PAL["wood"], 4), rect(60, 98, 44, 52, PAL["skyLight"], 10, PAL["skyDark"], 3),
          rect(60, 90, 44, 12, PAL["strawberry"], 4), rect(118, 108, 40, 42, PAL["skyLight"], 10, PAL["skyDark"], 3),
          rect(118, 100, 40, 10, PAL["green"], 4), circle(138, 130, 9, PAL["choc"], "none"),
          rect(176, 92, 54, 58, PAL["yellow"], 12), circle(203, 121, 12, PAL["paper"], "none"),
          rect(244, 112, 40, 38, PAL["pinkLight"], 10)]
    # the work table: top and chocolate cupboards below
    p += [rect(0, TABLE_Y - 12, 1024, 30, PAL["cream2"], 0, PAL["creamDark"], 3),
          rect(0, TABLE_Y + 18, 1024, 182, PAL["choc"], stroke="none")]
    for x in range(12, 1024, 206):
        p += [rect(x, TABLE_Y + 34, 190, 152, PAL["chocLight"], 14, PAL["chocDark"], 3),
              rect(x + 75, TABLE_Y + 50, 40, 10, PAL["yellow"], 5, PAL["yellowDark"], 2)]
    return svg("kitchen", (0, 0, 1024, 600), p)


def art_cook():
    """The cook behind the table, looking on (look 1) and cheering with both arms up (look 5)."""
    skin, sd = PAL["skin"], PAL["skinDark"]
    coat = PAL["paper"]
    for name, happy in (("cook", False), ("cook_cheer", True)):
        p = [path("M-70,0 Q-74,-110 -50,-128 L50,-128 Q74,-110 70,0 Z", coat, PAL["creamDark"])]
        p.append(path("M-30,-128 L0,-96 L30,-128 Z", PAL["yellow"], PAL["yellowDark"], 3))
        for y in (-80, -50, -20):
            p.append(circle(0, y, 5, PAL["choc"], "none"))
        if happy:
            p += [path("M-50,-120 Q-96,-170 -84,-214", None, coat, 24), path("M50,-120 Q96,-170 84,-214", None, coat, 24),
                  circle(-84, -222, 16, skin, sd, 3), circle(84, -222, 16, skin, sd, 3)]
        else:
            p += [path("M-56,-116 Q-84,-70 -40,-40", None, coat, 24), path("M56,-116 Q84,-70 40,-40", None, coat, 24),
                  circle(-36, -38, 15, skin, sd, 3), circle(36, -38, 15, skin, sd, 3)]
        p += [rect(-14, -146, 28, 22, skin, 8, sd, 3), circle(0, -186, 48, skin, sd, 4),
              path("M-48,-196 Q-46,-238 0,-240 Q46,-238 48,-196 Q30,-214 0,-212 Q-30,-214 -48,-196 Z", PAL["chocDark"],
                   PAL["chocDark"], 3)]
        # the chef's hat
        p += [rect(-40, -262, 80, 30, "#ffffff", 8, PAL["greyDark"], 3),
              circle(-30, -278, 24, "#ffffff", PAL["greyDark"], 3), circle(0, -292, 28, "#ffffff", PAL["greyDark"], 3),
              circle(30, -278, 24, "#ffffff", PAL["greyDark"], 3), rect(-38, -262, 76, 26, "#ffffff", 8, "none"),
              face(0, -184, 1.0, happy)]
        if happy:
            # the stars stay inside the view: the cook stands near its right edge
            for x, y, r in ((-120, -250, 16), (96, -270, 13), (-104, -150, 10), (100, -150, 11)):
                p.append(path(star_path(x, y, r, r * 0.45), PAL["yellow"], PAL["orangeDark"], 2.5))
        svg(name, (-140, -330, 280, 330), p)


# ================================================================ bowls, tools, contents
def art_bowl():
    col = PAL["yellow"]
    svg("bowl_back", (-150, -196, 300, 72), [ellipse(0, -160, 140, 32, shade(col, 0.8))])
    svg("bowl_front", (-150, -180, 300, 182),
        [path("M-142,-160 Q-136,-6 0,0 Q136,-6 142,-160 Q0,-96 -142,-160 Z", col),
         path("M-118,-110 Q0,-80 118,-110", None, PAL["orange"], 10),
         highlight(-92, -100, 14, 26, 0.45), ellipse(0, -160, 140, 32, None, shade(col), 5)])
    for name, col in (("fill_milk", "#ffffff"), ("fill_butter", PAL["yellow"]), ("fill_batter", BATTER),
                      ("fill_choc", CHOC_BATTER), ("fill_dark", PAL["choc"]), ("fill_oil", "#ffe98a"),
                      ("fill_egg", "#ffc23a"), ("fill_flour", PAL["paper"]), ("fill_cocoa", PAL["chocDark"])):
        svg(name, (-130, -28, 260, 56), [ellipse(0, 0, 124, 24, col, shade(col, 0.82), 3), highlight(-40, -8, 44, 6, 0.45)])
    svg("chips_in", (-110, -20, 220, 40), [ing.chip(x, y, 1.0) for x, y in
                                           ((-80, 0), (-50, -8), (-20, 4), (10, -6), (40, 6), (70, -4), (-62, 10), (52, -10))])
    svg("swirl", (-110, -24, 220, 48), [path("M-96,0 Q-50,-20 0,-2 Q50,16 96,-6", None, "#fff4e0", 7, 0.9),
                                        path("M-70,12 Q-10,0 60,12", None, "#fff4e0", 5, 0.8)])
    svg("spoon", (-20, -170, 40, 172), [ellipse(0, -148, 16, 22, PAL["wood"]), rect(-5, -130, 10, 128, PAL["wood"], 5),
                                        highlight(-5, -154, 4, 8)])
    # the hand mixer: body and handle above, two beaters below, whirring
    svg("mixer", (-90, -200, 180, 200), [
        path("M-70,-150 Q-76,-196 -20,-196 L60,-190 Q84,-170 72,-140 L-50,-130 Q-70,-132 -70,-150 Z", PAL["yellow"]),
        path("M-20,-190 Q10,-230 60,-190", None, PAL["yellowDark"], 12),
        circle(40, -165, 10, PAL["strawberry"]), highlight(-30, -178, 24, 6, 0.5),
        rect(-26, -134, 8, 70, PAL["greyDark"], 3, "none"), rect(16, -134, 8, 70, PAL["greyDark"], 3, "none")])
    svg("beater", (-22, -70, 44, 72), [path("M0,-68 Q-20,-30 0,0 Q20,-30 0,-68 Z", "#e3eaf0", "#8796a2", 4),
                                       line("M0,-68 L0,0", "#8796a2", 3)])
    svg("egg_whole", (-24, -30, 48, 52), [ing.egg(0, 0, 1.0)])
    svg("egg_half_l", (-28, -24, 30, 36), [path("M0,-18 Q-24,-18 -24,4 Q-20,12 0,12 L-6,4 L0,-4 L-6,-10 Z", PAL["cream"],
                                                PAL["creamDark"], 3)])
    svg("egg_half_r", (-2, -24, 30, 36), [path("M0,-18 Q24,-18 24,4 Q20,12 0,12 L6,4 L0,-4 L6,-10 Z", PAL["cream"],
                                               PAL["creamDark"], 3)])
    svg("yolk", (-24, -20, 48, 40), [ellipse(0, 0, 22, 15, "#ffffff", PAL["creamDark"], 2), circle(0, -1, 10, "#ffc23a")])
    svg("puff", (-50, -36, 100, 72), [circle(-20, 4, 22, "#ffffff", PAL["cream2"], 2), circle(6, -10, 24, "#ffffff", PAL["cream2"], 2),
                                      circle(24, 8, 18, "#ffffff", PAL["cream2"], 2)])
    svg("sparkle", (-32, -32, 64, 64), [path(star_path(0, 0, 28, 9, 4), PAL["yellow"], PAL["orangeDark"], 2.5)])
    for name, col in (("stream_milk", "#ffffff"), ("stream_oil", "#ffe066"), ("stream_flour", PAL["paper"]),
                      ("stream_sugar", "#f4fbff"), ("stream_cocoa", PAL["chocDark"]), ("stream_cream", PAL["cream"]),
                      ("stream_vanilla", PAL["chocLight"]), ("stream_powder", "#fff6f0")):
        svg(name, (-14, 0, 28, 150), [path("M-9,0 Q-13,70 -5,146 L5,146 Q13,70 9,0 Z", col, shade(col, 0.78), 2.5)])
    svg("chips_fall", (-40, -30, 80, 60), [ing.chip(x, y, 0.9) for x, y in ((-24, -14), (6, -20), (22, 4), (-10, 10), (30, -8))])
    svg("butter", (-60, -60, 120, 64), [ellipse(0, -6, 56, 10, "#ffffff", PAL["grey"], 3),
                                        path("M-42,-10 L-34,-42 L36,-42 L44,-10 Z", PAL["yellow"]),
                                        path("M-34,-42 L-24,-54 L46,-54 L36,-42 Z", light(PAL["yellow"], 0.45)),
                                        highlight(-18, -26, 10, 5)])
    svg("butter_in", (-40, -22, 80, 40), [path("M-30,10 L-22,-16 L28,-16 L34,10 Z", PAL["yellow"])])
    svg("vanilla", (-34, -130, 68, 132), [
        rect(-12, -128, 24, 22, PAL["lilac"], 6, PAL["lilacDark"]),
        path("M-12,-108 L12,-108 Q30,-92 30,-70 L30,-8 Q30,0 22,0 L-22,0 Q-30,0 -30,-8 L-30,-70 Q-30,-92 -12,-108 Z",
             PAL["choc"], PAL["chocDark"]),
        rect(-22, -66, 44, 36, PAL["paper"], 6, PAL["chocDark"], 2.5),
        path("M-10,-36 Q0,-64 10,-36", None, PAL["green"], 3.5), highlight(-16, -84, 4, 12)])
    svg("vanilla_open", (-34, -112, 68, 114), [
        path("M-12,-108 L12,-108 Q30,-92 30,-70 L30,-8 Q30,0 22,0 L-22,0 Q-30,0 -30,-8 L-30,-70 Q-30,-92 -12,-108 Z",
             PAL["choc"], PAL["chocDark"]), ellipse(0, -108, 12, 4, PAL["chocDark"], PAL["chocDark"], 2),
        rect(-22, -66, 44, 36, PAL["paper"], 6, PAL["chocDark"], 2.5),
        path("M-10,-36 Q0,-64 10,-36", None, PAL["green"], 3.5), highlight(-16, -84, 4, 12)])
    svg("cream_jug", (-58, -122, 116, 124), [
        path("M-40,-100 L40,-100 Q46,-50 36,-8 Q34,0 24,0 L-24,0 Q-34,0 -36,-8 Q-46,-50 -40,-100 Z", PAL["pinkLight"],
             PAL["pinkDark"]),
        path("M-40,-100 L-56,-114 L-30,-104 Z", PAL["pinkLight"], PAL["pinkDark"], 3),
        path("M38,-86 Q66,-80 58,-50 Q52,-30 36,-30", None, PAL["pinkDark"], 8),
        ellipse(0, -100, 40, 8, PAL["cream"], PAL["pinkDark"], 3), circle(0, -50, 14, "#ffffff", PAL["pinkDark"], 2.5),
        highlight(-24, -70, 5, 14)])
    svg("cream_jug_empty", (-58, -122, 116, 124), [
        path("M-40,-100 L40,-100 Q46,-50 36,-8 Q34,0 24,0 L-24,0 Q-34,0 -36,-8 Q-46,-50 -40,-100 Z", PAL["pinkLight"],
             PAL["pinkDark"]),
        path("M38,-86 Q66,-80 58,-50 Q52,-30 36,-30", None, PAL["pinkDark"], 8),
        ellipse(0, -100, 40, 8, PAL["pink"], PAL["pinkDark"], 3), highlight(-24, -70, 5, 14)])


def art_ingredients():
    """Every look of the bought ingredients, from the shared drawings: standing (registration at the
    bottom centre) and centred (for turning while they pour)."""
    looks = {"chips": ("chocolate_chips", {}), "chips_open": ("chocolate_chips", {"open": True}),
             "milk": ("milk", {}), "milk_open": ("milk", {"open": True}),
             "oil": ("oil", {}), "oil_open": ("oil", {"open": True}),
             "flour": ("flour", {}), "flour_cut": ("flour", {"cut": True}),
             "sugar": ("sugar", {}), "sugar_cut": ("sugar", {"cut": True}),
             "cocoa": ("cocoa", {}), "cocoa_cut": ("cocoa", {"cut": True}),
             "powder": ("baking_powder", {}), "powder_cut": ("baking_powder", {"cut": True})}
    for n in range(4):
        looks["eggs%d" % n] = ("eggs", {"count": n})
    for name, (key, look) in looks.items():
        body = ing.DRAW[key](**look)
        svg(name, ing.BOX, [body])
        svg(name + "_c", (-75, -85, 150, 170), [g(body, "translate(0 80)")])
    svg("strip_flour", (-56, -16, 112, 20), [rect(-52, -14, 104, 16, PAL["cream2"], 3, PAL["peachDark"])])
    svg("strip_sugar", (-56, -16, 112, 20), [rect(-52, -14, 104, 16, PAL["skyMid"], 3, PAL["skyDark"])])
    svg("strip_cocoa", (-56, -16, 112, 20), [rect(-52, -14, 104, 16, PAL["chocLight"], 3, PAL["chocDark"])])
    svg("strip_powder", (-48, -16, 96, 20), [rect(-44, -14, 88, 16, PAL["yellow"], 3, PAL["yellowDark"])])
    # the scissors, open a little, handles to the right
    svg("scissors", (-80, -50, 160, 60), [
        path("M-76,-22 L10,-30 L12,-18 Z", "#e3eaf0", "#7a8a96", 3), path("M-76,-18 L10,-6 L12,-18 Z", "#d0dae2", "#7a8a96", 3),
        circle(10, -18, 5, PAL["greyDark"], "none"),
        ellipse(40, -34, 24, 14, None, PAL["strawberry"], 9), ellipse(40, -2, 24, 14, None, PAL["strawberry"], 9),
        highlight(-30, -24, 18, 2.5, 0.7)])
    svg("finger", (-36, -36, 72, 72), [circle(0, 0, 30, PAL["yellow"], PAL["orange"], 4, 0.55),
                                       path(star_path(0, 0, 18, 7, 4), "#ffffff", "none")])


def art_tools_and_hints():
    svg("glow", (-90, -40, 180, 60), [ellipse(0, -6, 86, 26, PAL["yellow"], "none", op=0.5),
                                      ellipse(0, -6, 62, 17, "#fffbd0", "none", op=0.7)])
    svg("place", (-70, -22, 140, 34), [ellipse(0, -4, 64, 15, "#ffffff", PAL["woodDark"], 3, 0.6)])
    svg("arrow", (-46, -112, 92, 114), [path("M-16,-110 L16,-110 L16,-56 L42,-56 L0,-2 L-42,-56 L-16,-56 Z", PAL["orange"],
                                             PAL["orangeDark"], 4), highlight(-4, -86, 5, 16, 0.5)])
    svg("tapring", (-62, -62, 124, 124), [circle(0, 0, 56, PAL["yellow"], PAL["orange"], 6, 0.45),
                                          circle(0, 0, 40, None, "#ffffff", 4, 0.7)])
    svg("hintstar", (-50, -50, 100, 100), [path(star_path(0, 0, 46, 20), PAL["yellow"], PAL["orange"], 4),
                                           highlight(-10, -14, 7, 5, 0.6)])
    svg("dots", (0, -14, 200, 28), [line("M10,0 L190,0", "#ffffff", 18, 0.85),
                                    '<path d="M14,0 L186,0" fill="none" stroke="%s" stroke-width="9" '
                                    'stroke-linecap="round" stroke-dasharray="14 12"/>' % PAL["orange"]])
    for name, col in (("mark1", PAL["green"]), ("mark2", PAL["yellowDark"]), ("mark3", PAL["strawberry"])):
        svg(name, (-34, -34, 68, 68), [circle(0, 0, 30, col, "#ffffff", 5), circle(0, 0, 10, "#ffffff", "none")])
    bub = ("M-130,60 Q-170,60 -166,14 Q-172,-34 -126,-42 Q-118,-84 -60,-78 Q-20,-98 26,-74 Q80,-90 112,-50 "
           "Q160,-46 156,6 Q170,56 120,62 L70,64 L50,100 L30,64 Z")
    icons = {
        1: [path("M0,50 Q-70,4 -52,-30 Q-34,-62 0,-30 Q34,-62 52,-30 Q70,4 0,50 Z", PAL["strawberry"]),
            highlight(-28, -24, 10, 6, 0.6)],
        2: [path(star_path(0, -6, 54, 23), PAL["yellow"], PAL["orangeDark"], 4),
            path(star_path(-92, 10, 24, 10), PAL["orange"], PAL["orangeDark"], 3),
            path(star_path(92, -14, 24, 10), PAL["orange"], PAL["orangeDark"], 3)],
        3: [path("M-60,-70 L-40,-20 L-20,-20 L0,-70 Z", PAL["blueberry"]), path("M0,-70 L20,-20 L40,-20 L60,-70 Z",
                                                                               PAL["strawberry"]),
            circle(0, 10, 40, PAL["yellow"], PAL["orangeDark"], 5), path(star_path(0, 10, 24, 10), "#ffffff", "none")],
        4: [path("M-80,46 Q-80,-40 0,-40 Q80,-40 80,46", None, PAL["red"], 14),
            path("M-64,46 Q-64,-24 0,-24 Q64,-24 64,46", None, PAL["yellow"], 14),
            path("M-48,46 Q-48,-8 0,-8 Q48,-8 48,46", None, PAL["green"], 14),
            path("M-32,46 Q-32,8 0,8 Q32,8 32,46", None, PAL["blueberry"], 14)],
        5: [rect(-40, -14, 36, 62, PAL["skin"], 8, PAL["skinDark"]),
            path("M-10,-12 L12,-62 Q28,-66 28,-48 L22,-20 L62,-20 Q76,-18 72,-4 L64,44 Q60,52 46,52 L-10,50 Z", PAL["skin"],
                 PAL["skinDark"])],
    }
    for n, icon in icons.items():
        svg("praise%d" % n, (-175, -100, 350, 204), [path(bub, "#ffffff", PAL["choc"], 7)] + icon)
    svg("finish_card", (-220, -150, 440, 300), [rect(-210, -140, 420, 280, "#ffffff", 60, PAL["choc"], 8),
                                                ellipse(0, -110, 130, 22, PAL["cream2"], "none")] +
        [path(star_path(-170 + i * 85, -108 + (i % 2) * 14, 14, 6), PAL["yellow"], PAL["orangeDark"], 2)
         for i in range(5)])
    svg("next_btn", (-52, -52, 104, 104), [circle(0, 0, 48, PAL["green"], PAL["greenDark"], 5),
                                           path("M-16,-26 L24,0 L-16,26 Z", "#ffffff", "#ffffff", 6),
                                           highlight(-18, -26, 12, 6, 0.5)])
    svg("hit_box", (-50, -50, 100, 100), [rect(-50, -50, 100, 100, "#ffffff", 0, "none", op=0.01)])


def art_cups_oven_stand():
    liner = PAL["yellow"]
    scoop = [rect(26, -8, 80, 16, PAL["choc"], 8), path("M-36,-10 Q-34,36 0,36 Q34,36 36,-10 Z", "#e3eaf0", "#7a8a96"),
             ellipse(0, -10, 36, 9, "#f4f8fb", "#7a8a96"), highlight(-18, 8, 5, 10)]
    svg("scoop", (-40, -40, 150, 80), scoop)
    # the scoop lying on the table: its bowl's bottom on y = 0, so that it and its faint place
    # stand on the table top and nothing hangs below the table's edge
    svg("scoop_table", (-40, -78, 150, 80), ['<g transform="translate(0 -38)">%s</g>' % "".join(scoop)])
    svg("scoop_full", (-40, -44, 150, 84), [rect(26, -8, 80, 16, PAL["choc"], 8),
                                            path("M-36,-10 Q-34,36 0,36 Q34,36 36,-10 Z", "#e3eaf0", "#7a8a96"),
                                            path("M-36,-8 Q0,-46 36,-8 Z", CHOC_BATTER, PAL["chocDark"]),
                                            highlight(-18, 8, 5, 10)])
    svg("tray", (-200, -20, 400, 40), [rect(-190, -16, 380, 30, "#c7d3dc", 12, "#7f8d98"), highlight(-80, -8, 60, 3, 0.5)])
    svg("cup", (-48, -66, 96, 68), [path("M-44,-60 L44,-60 L32,0 L-32,0 Z", liner)] +
        [line("M%g,-56 L%g,-4" % (-30 + i * 12, -24 + i * 9.6), shade(liner, 0.78), 2.5) for i in range(6)])
    svg("cup_rim", (-40, -12, 80, 24), [ellipse(0, 0, 38, 9, "#ffffff", PAL["creamDark"], 2, 0.9)])
    svg("cup_batter", (-44, -34, 88, 36), [path("M-40,0 Q-36,-30 0,-30 Q36,-30 40,0 Z", CHOC_BATTER, PAL["chocDark"]),
                                           highlight(-14, -18, 10, 4)])
    # the oven and its parts
    ov, od = PAL["strawberry"], PAL["strawberryDark"]
    svg("oven", (-170, -300, 340, 302), [rect(-164, -294, 328, 292, ov, 26, od),
                                         rect(-150, -282, 300, 44, light(ov, 0.4), 12, od, 3),
                                         rect(-136, -224, 272, 196, PAL["chocDark"], 16, od),
                                         rect(-118, -86, 236, 9, "#9aa8b3", 3, "none"),
                                         circle(-110, -260, 12, "#ffffff", od, 3), face(-40, -266, 0.6)])
    svg("door_closed", (-140, -200, 280, 202), [
        path("M-136,-196 L136,-196 L136,-4 L-136,-4 Z M-110,-170 L-110,-30 L110,-30 L110,-170 Z", ov, od),
        rect(-110, -170, 220, 140, "#ffe2b8", 12, od, 3, 0.35), rect(-90, -190, 180, 12, "#c7d3dc", 6, "#7f8d98", 3),
        highlight(-70, -140, 24, 8, 0.5)])
    svg("door_open", (-140, -40, 280, 60), [path("M-136,-4 L136,-4 L150,30 L-150,30 Z", light(ov, 0.2), od),
                                            rect(-90, 12, 180, 10, "#c7d3dc", 5, "#7f8d98", 3)])
    svg("switch_off", (-26, -26, 52, 52), [circle(0, 0, 24, "#ffffff", od), circle(0, 0, 14, PAL["grey"]),
                                           rect(-4, -20, 8, 20, PAL["outline"], 4, "none")])
    svg("switch_on", (-26, -26, 52, 52), [circle(0, 0, 24, "#ffffff", PAL["greenDark"]), circle(0, 0, 14, PAL["green"]),
                                          rect(-4, 0, 8, 20, PAL["outline"], 4, "none"), circle(0, 0, 5, "#eaffea", "none")])
    # The switch's hit pad (drawn at alpha 0): a disc wider than the knob, so that a finger on a phone
    # finds it; the knob keeps its size on the oven's panel.
    svg("switch_pad", (-36, -36, 72, 72), [circle(0, 0, 36, "#ffffff", "none")])
    svg("flame", (-36, -50, 72, 52), [path("M-26,0 Q-34,-24 -18,-40 Q-16,-22 -6,-28 Q-2,-46 10,-48 Q8,-28 20,-32 Q34,-18 24,0 Z",
                                           PAL["orange"], PAL["orangeDark"], 3),
                                      path("M-14,0 Q-18,-14 -8,-22 Q-4,-10 4,-18 Q12,-8 10,0 Z", PAL["yellow"], "none")])
    for name, baked in (("tray_raw", False), ("tray_baked", True), ("tray_empty", None)):
        p = [rect(-130, -18, 260, 18, "#c7d3dc", 7, "#7f8d98")]
        if baked is not None:
            for x in (-84, 0, 84):
                if baked:
                    p.append(path("M%g,-40 Q%g,-84 %g,-40 Z" % (x - 38, x, x + 38), PAL["choc"], PAL["chocDark"]))
                else:
                    p.append(ellipse(x, -42, 32, 7, CHOC_BATTER, PAL["chocDark"], 3))
                p.append(path("M%g,-44 L%g,-44 L%g,-16 L%g,-16 Z" % (x - 36, x + 36, x + 28, x - 28), liner))
        svg(name, (-134, -90, 268, 92), p)
    svg("clock", (-60, -130, 120, 132), [rect(-8, -128, 16, 16, PAL["outline"], 4), circle(0, -58, 54, "#ffffff", PAL["blueberryDark"], 6),
                                         circle(0, -58, 44, PAL["skyLight"], "none")] +
        [circle(36 * math.sin(math.radians(a)), -58 - 36 * math.cos(math.radians(a)), 3.5, PAL["blueberryDark"], "none")
         for a in range(0, 360, 30)])
    svg("clock_hand", (-6, -42, 12, 48), [rect(-3, -40, 6, 42, PAL["strawberry"], 3, "none"), circle(0, 0, 6, PAL["strawberry"], "none")])
    # the stand and the cupcake
    svg("stand", (-120, -110, 240, 112), [ellipse(0, -94, 110, 16, "#ffffff", PAL["yellowDark"], 4),
                                          rect(-14, -82, 28, 70, PAL["yellow"], 8, PAL["yellowDark"]),
                                          ellipse(0, -10, 62, 12, PAL["yellow"], PAL["yellowDark"]),
                                          highlight(-50, -98, 30, 5, 0.6)])
    svg("cupcake", (-60, -110, 120, 112), [path("M-44,-50 L44,-50 L32,0 L-32,0 Z", liner)] +
        [line("M%g,-46 L%g,-4" % (-30 + i * 12, -24 + i * 9.6), shade(liner, 0.78), 2.5) for i in range(6)] +
        [path("M-52,-46 Q-50,-104 0,-104 Q50,-104 52,-46 Z", PAL["choc"], PAL["chocDark"]),
         highlight(-20, -84, 12, 6, 0.4)])
    def tray_of(xs):
        return [rect(-150, -18, 300, 18, "#c7d3dc", 7, "#7f8d98")] + [
            g(path("M-36,-44 L36,-44 L28,-16 L-28,-16 Z", liner) +
              path("M-40,-40 Q-38,-86 0,-86 Q38,-86 40,-40 Z", PAL["choc"], PAL["chocDark"]), "translate(%d 0)" % x)
            for x in xs]
    svg("cupcake_tray", (-160, -100, 320, 102), tray_of((-95, 0, 95)))
    svg("cupcake_tray_two", (-160, -100, 320, 102), tray_of((-95, 95)) + [ellipse(0, -22, 30, 6, "#9aa8b3", "none")])
    svg("burst", (-160, -160, 320, 320), [path(star_path(0, 0, 150, 60, 12), PAL["yellow"], PAL["orange"], 5, 0.9),
                                          path(star_path(0, 0, 90, 40, 8), "#ffffff", "none", op=0.8)])


# ================================================================ clip library
CLASSES = {}


def K(frame, ease=None, **v):
    k = {"frame": frame}
    for name, val in v.items():
        if name == "scale":
            k["scaleX"] = k["scaleY"] = val
        else:
            k[name] = round(val, 2) if isinstance(val, float) else val
    if ease:
        k["ease"] = ease
    return k


def _start_keys(layer):
    """A value that first appears in a later key starts from the layer's initial value."""
    keys = layer.get("keys")
    if not keys:
        return layer
    keys.sort(key=lambda k: k["frame"])
    init = {"x": layer.get("x", 0), "y": layer.get("y", 0), "rotation": layer.get("rotation", 0),
            "alpha": layer.get("alpha", 1), "scaleX": layer.get("scaleX", layer.get("scale", 1)),
            "scaleY": layer.get("scaleY", layer.get("scale", 1))}
    used = {p for k in keys for p in k if p in init}
    for p in init:
        if p in used and p not in keys[0]:
            keys[0][p] = init[p]
    return layer


def cls(name, frames=1, layers=(), labels=None, stops=None, play=False):
    c = {"frames": frames, "layers": []}
    for lay in layers:
        if not lay:
            continue
        if isinstance(lay.get("frames"), list):  # clamp open spans to the timeline
            lay["frames"] = [lay["frames"][0], min(lay["frames"][1], frames)]
        c["layers"].append(_start_keys(lay))
    if labels:
        c["labels"] = labels
    if stops:
        c["stops"] = stops
    if play:
        c["play"] = True
    CLASSES[P + name] = c
    return P + name


def sym(name, x=0, y=0, frames=None, keys=None, **kw):
    assert name in SYMBOLS, name
    lay = {"symbol": SYM + name, "x": round(x, 1), "y": round(y, 1)}
    if frames is not None:
        lay["frames"] = frames
    if keys:
        lay["keys"] = keys
    lay.update(kw)
    return lay


def kid(klass, name=None, x=0, y=0, frames=None, keys=None, **kw):
    lay = {"class": klass if klass.startswith(P) else P + klass, "x": round(x, 1), "y": round(y, 1)}
    if name:
        lay["name"] = name
    if frames is not None:
        lay["frames"] = frames
    if keys:
        lay["keys"] = keys
    lay.update(kw)
    return lay


def pulse(name, symbol, frames=24, lo=0.9, hi=1.08):
    return cls(name, frames, [sym(symbol, keys=[K(1, scale=lo, ease="strongInOut"), K(frames // 2, scale=hi, ease="strongInOut"),
                                                K(frames, scale=lo)])], play=True)


def bob_of(symbol, dy=-10, frames=20):
    name = "bob_" + symbol
    if P + name not in CLASSES:
        cls(name, frames, [sym(symbol, keys=[K(1, y=0, ease="strongInOut"), K(frames // 2, y=dy, ease="strongInOut"),
                                             K(frames, y=0)])], play=True)
    return P + name


def item(name, looks, frames=None, extra=()):
    """An item with a look per frame: (kind, symbol) with kind stand, offer (glowing and bobbing),
    ghost (taken: a faint place), used (faded), or a class name (kind "clip")."""
    frames = frames or max(looks)
    layers = []
    for f in range(1, frames + 1):
        kind, symbol = looks.get(f, ("none", None))
        if kind == "offer":
            layers += [kid("glow", None, 0, 4, frames=f), kid(bob_of(symbol), None, 0, 0, frames=f)]
        elif kind == "ghost":
            layers += [sym("place", 0, 0, frames=f), sym(symbol, 0, 0, frames=f, alpha=0.25)]
        elif kind == "used":
            layers.append(sym(symbol, 0, 0, frames=f, alpha=0.6))
        elif kind == "stand":
            layers.append(sym(symbol, 0, 0, frames=f))
        elif kind == "clip":
            layers.append(kid(symbol, "opener", 0, 0, frames=f))
    return cls(name, frames, layers + list(extra))


def pour(symbol, a, b, x=-110, y=-230, tilt=115, shake=False):
    """A container comes over the bowl, tilts and pours, and goes (frames a..b). Its centred look
    turns about its middle."""
    m1, m2 = a + max(2, (b - a) // 6), b - max(2, (b - a) // 6)
    keys = [K(a, x=x - 120, y=y - 60, rotation=0, alpha=0, ease="strongOut"), K(m1, x=x, y=y, rotation=tilt, alpha=1)]
    if shake:  # shaken over the bowl: small dips
        f = m1 + 3
        while f < m2 - 3:
            keys += [K(f, x=x, y=y, rotation=tilt, ease="strongOut"), K(f + 3, x=x + 6, y=y + 14, rotation=tilt + 12)]
            f += 7
    keys += [K(m2, x=x, y=y, rotation=tilt, ease="strongIn"), K(b, x=x - 130, y=y - 70, rotation=0, alpha=0)]
    return sym(symbol, x, y, frames=[a, b], keys=keys)


def stream(symbol, a, b, x=-40, y=-200):
    """A stream from the pouring container's mouth down into the bowl (frames a..b)."""
    return sym(symbol, x, y, frames=[a, b], keys=[K(a, scaleY=0.1, alpha=1, ease="strongOut"), K(a + 3, scaleY=1),
                                                  K(b - 2, scaleY=1, alpha=1), K(b, scaleY=0.2, alpha=0)])


def fill(symbol, spans, last=9999):
    """Contents of a bowl: [(frame, level 0..1, alpha), ...], shown from the first frame to `last`."""
    keys = [K(f, scaleX=round(0.5 + 0.48 * s, 3), scaleY=round(0.6 + 0.4 * s, 3), y=round(-140 - 16 * s, 1), alpha=al)
            for f, s, al in spans]
    return sym(symbol, 0, -140, frames=[spans[0][0], last], keys=keys)


def falling(symbol, a, b, x=0, top=-300, bottom=-110, every=5):
    """Pieces falling into the bowl again and again over frames a..b."""
    out = []
    f = a
    while f + 6 <= b:
        out.append(sym(symbol, x + ((f * 7) % 40) - 20, top, frames=[f, f + 6],
                       keys=[K(f, y=top, alpha=1, ease="strongIn"), K(f + 6, y=bottom, alpha=0.3)]))
        f += every
    return out


def stir(a, b, y=-150):
    """The wooden spoon stirring round the bowl over frames a..b."""
    keys = [K(a, x=0, y=y - 80, rotation=0, alpha=0, ease="strongOut")]
    f, side = a + 4, 1
    while f < b - 4:
        keys.append(K(f, x=50 * side, y=y, rotation=-16 * side, alpha=1, ease="strongInOut"))
        f += 6
        side = -side
    keys.append(K(b, x=0, y=y - 80, rotation=0, alpha=0))
    return sym("spoon", 0, y, frames=[a, b], keys=keys)


def whisk(a, b, y=-110):
    """The hand mixer: lowered into the bowl, beaters whirring, lifted out (frames a..b). Returns the
    layers behind the bowl's front (the beaters) and in front of it (the mixer's body)."""
    down = [K(a, y=y - 120, x=0, alpha=0, ease="strongOut"), K(a + 5, y=y, alpha=1)]
    f, s = a + 6, 1
    while f < b - 5:
        down.append(K(f, y=y + 3 * s, x=6 * s, alpha=1))
        f += 2
        s = -s
    down += [K(b - 4, y=y, x=0, alpha=1, ease="strongIn"), K(b, y=y - 120, alpha=0)]
    beaters = []
    for dx in (-22, 20):
        bk = [dict(k, **({"x": k.get("x", 0) + dx} if "x" in k else {})) for k in down]
        flips = [K(f2, scaleX=(1 if (f2 // 2) % 2 else -1)) for f2 in range(a + 6, b - 4, 2)]
        merged = {}
        for k in bk + flips:
            merged.setdefault(k["frame"], {}).update(k)
        beaters.append(sym("beater", dx, y, frames=[a, b], keys=[merged[fk] for fk in sorted(merged)]))
    body = sym("mixer", 0, y - 6, frames=[a, b], keys=[dict(k, y=k["y"] - 6) for k in down])
    swirl = sym("swirl", 0, -150, frames=[a + 5, b], keys=[K(a + 5, alpha=0, scaleX=0.5), K(a + 9, alpha=1, scaleX=1)] +
                [K(f3, scaleX=(1 if (f3 // 4) % 2 else -1), alpha=1) for f3 in range(a + 12, b - 4, 4)] +
                [K(b, alpha=0, scaleX=1)])
    return [swirl] + beaters, [body]


def egg_crack(a):
    """An egg comes over the bowl, taps the rim, cracks and the yolk drops in (from frame a)."""
    return [sym("egg_whole", -20, -220, frames=[a, a + 7], keys=[K(a, x=-140, y=-280, rotation=-30, ease="strongOut"),
                                                                  K(a + 3, x=-20, y=-180, rotation=10),
                                                                  K(a + 5, x=-20, y=-200, rotation=-8),
                                                                  K(a + 7, x=-20, y=-176, rotation=0)]),
            sym("egg_half_l", -26, -176, frames=[a + 8, a + 22], keys=[K(a + 8, x=-26, y=-176, rotation=0, ease="strongOut"),
                                                                        K(a + 22, x=-110, y=-250, rotation=-60, alpha=0)]),
            sym("egg_half_r", -14, -176, frames=[a + 8, a + 22], keys=[K(a + 8, x=-14, y=-176, rotation=0, ease="strongOut"),
                                                                        K(a + 22, x=80, y=-250, rotation=60, alpha=0)]),
            sym("yolk", -20, -170, frames=[a + 8, a + 18], keys=[K(a + 8, y=-170, ease="strongIn"), K(a + 18, y=-100, alpha=0.3)]),
            sym("sparkle", -20, -180, frames=[a + 7, a + 13], keys=[K(a + 7, scale=0.3), K(a + 13, scale=1.3, alpha=0)])]


def bowl(name, frames, labels, inside, above=(), stops=None):
    layers = [sym("bowl_back", 0, 0)] + list(inside) + [sym("bowl_front", 0, 0)] + list(above)
    return cls(name, frames, layers, labels=labels, stops=stops)


def build_bowls():
    # phase 1: chocolate chips, milk and butter, then two stirs with the mixer
    u4, o4 = whisk(94, 159)
    u5, o5 = whisk(160, 207)
    bowl("bowl1", 207, {"start1": 2, "start2": 26, "start3": 92, "start4": 94, "start5": 160}, [
        fill("fill_milk", [(36, 0.1, 0), (44, 0.2, 1), (88, 0.45, 1), (120, 0.5, 1), (150, 0.5, 0)]),
        sym("chips_in", 0, -146, frames=[10, 140], keys=[K(10, alpha=0, scale=0.5), K(22, alpha=1, scale=0.8),
                                                        K(44, y=-148), K(88, y=-154), K(120, alpha=1), K(140, alpha=0)]),
        sym("butter_in", 20, -150, frames=[92, 150], keys=[K(92, y=-220, alpha=1, ease="bounceOut"), K(93, y=-152),
                                                           K(110, alpha=1), K(150, alpha=0, scale=0.5)]),
        fill("fill_choc", [(100, 0.3, 0), (150, 0.5, 1), (207, 0.6, 1)]),
        stream("stream_milk", 34, 86, x=-50, y=-250)] + u4 + u5,
        o4 + o5 + [pour("chips_open_c", 2, 24, shake=True), *falling("chips_fall", 6, 22),
                   pour("milk_open_c", 26, 90, tilt=118),
                   sym("sparkle", 20, -190, frames=[92, 92], scale=1.2)])

    # phase 2: three eggs, oil, flour, sugar, vanilla, then two stirs
    u8, o8 = whisk(228, 280)
    u9, o9 = whisk(281, 331)
    bowl("bowl2", 331, {"step1": 1, "start1": 2, "step2": 29, "start2": 30, "step3": 50, "start3": 51, "start4": 73,
                        "start5": 125, "start6": 164, "start7": 226, "start8": 228, "start9": 281}, [
        fill("fill_egg", [(12, 0.1, 0), (18, 0.2, 1), (40, 0.25, 1), (46, 0.32, 1), (62, 0.36, 1), (68, 0.42, 1),
                          (120, 0.5, 1), (240, 0.6, 1), (290, 0.6, 0)]),
        fill("fill_oil", [(84, 0.3, 0), (116, 0.5, 0.8), (160, 0.55, 0.6), (240, 0.6, 0)]),
        fill("fill_flour", [(133, 0.3, 0), (158, 0.62, 1), (214, 0.72, 1), (260, 0.72, 0.6), (300, 0.74, 0)]),
        sym("puff", 0, -170, frames=[135, 162], keys=[K(f, scale=(0.6 if (f // 4) % 2 else 1.0), alpha=0.9)
                                                      for f in range(135, 160, 4)] + [K(162, alpha=0)]),
        sym("puff", 0, -170, frames=[178, 216], keys=[K(f, scale=(0.6 if (f // 4) % 2 else 1.0), alpha=0.8)
                                                      for f in range(178, 214, 4)] + [K(216, alpha=0)]),
        fill("fill_batter", [(240, 0.6, 0), (300, 0.78, 1), (331, 0.8, 1)]),
        stream("stream_oil", 84, 116, x=-50, y=-250), stream("stream_flour", 133, 158, x=-50, y=-250),
        stream("stream_sugar", 176, 214, x=-50, y=-250), sym("stream_vanilla", -50, -250, frames=[226, 227], scaleY=0.8)] +
        u8 + u9,
        o8 + o9 + egg_crack(2) + egg_crack(30) + egg_crack(51) +
        [pour("oil_open_c", 73, 124), pour("flour_cut_c", 125, 163, tilt=130), pour("sugar_cut_c", 164, 225, tilt=130),
         sym("vanilla_open", -110, -260, frames=[226, 227], rotation=120)],
        stops=[227])

    # phase 3: the batter with milk, cocoa, baking powder, oil, chips and cream, then two stirs
    u7, o7 = whisk(337, 360)
    u8b, o8b = whisk(361, 400)
    bowl("bowl3", 400, {"start1": 2, "start2": 68, "start3": 146, "start4": 216, "start5": 283, "start6": 336,
                        "start7": 337, "start8": 361}, [
        fill("fill_batter", [(1, 0.45, 1), (58, 0.55, 1), (120, 0.58, 1), (200, 0.62, 1), (266, 0.66, 1), (345, 0.7, 1),
                             (380, 0.75, 0)]),
        fill("fill_cocoa", [(84, 0.3, 0), (130, 0.55, 0.9), (200, 0.6, 0.9), (266, 0.64, 0.9), (340, 0.7, 0.9),
                            (380, 0.74, 0)]),
        sym("puff", 0, -190, frames=[160, 206], keys=[K(f, scale=(0.5 if (f // 4) % 2 else 0.9), alpha=0.8)
                                                      for f in range(160, 204, 4)] + [K(206, alpha=0)]),
        sym("chips_in", 0, -152, frames=[290, 350], keys=[K(290, alpha=0, scale=0.4), K(330, alpha=1, scale=0.8),
                                                          K(340, alpha=1), K(350, alpha=0)]),
        fill("fill_choc", [(340, 0.7, 0), (380, 0.8, 1), (400, 0.8, 1)]),
        fill("fill_dark", [(370, 0.8, 0), (400, 0.82, 0.6)]),
        stream("stream_milk", 14, 58, x=-50, y=-250), stream("stream_cocoa", 80, 130, x=-50, y=-250),
        stream("stream_powder", 158, 206, x=-50, y=-250), stream("stream_oil", 228, 266, x=-50, y=-250),
        sym("stream_cream", -50, -250, frames=[336, 336], scaleY=0.8)] + u7 + u8b,
        o7 + o8b + [pour("milk_open_c", 2, 67, tilt=118), pour("cocoa_cut_c", 68, 145, tilt=130),
                    pour("powder_cut_c", 146, 215, tilt=130), pour("oil_open_c", 216, 282),
                    pour("chips_open_c", 283, 335, tilt=150, shake=True), *falling("chips_fall", 287, 330, every=4),
                    sym("cream_jug", -110, -250, frames=[336, 336], rotation=-60)])

    # phase 4: the batter bowl the scoop dips into three times
    layers = [fill("fill_choc", [(1, 0.8, 1), (21, 0.62, 1), (42, 0.44, 1), (63, 0.26, 1)])]
    above = []
    for a, b in ((2, 21), (22, 42), (43, 63)):
        mid = (a + b) // 2
        above.append(sym("scoop", 70, -220, frames=[a, mid], keys=[K(a, x=110, y=-260, rotation=0, alpha=0, ease="strongOut"),
                                                                    K(a + 3, x=60, y=-200, rotation=-20, alpha=1, ease="strongIn"),
                                                                    K(mid, x=20, y=-120, rotation=-40)]))
        above.append(sym("scoop_full", 20, -120, frames=[mid + 1, b], keys=[K(mid + 1, x=20, y=-120, rotation=-40, ease="strongOut"),
                                                                            K(b - 2, x=110, y=-260, rotation=0, alpha=1),
                                                                            K(b, alpha=0)]))
        layers.append(sym("puff", 0, -150, frames=[a + 2, a + 12], keys=[K(a + 2, scale=0.3, alpha=1), K(a + 12, scale=1.1, alpha=0)]))
    bowl("batterBowl", 63, {"step1": 1, "start1": 2, "step2": 21, "start2": 22, "step3": 42, "start3": 43},
         layers, above)


OFF = (-800, -800)  # where a hint waits while it shows nothing
BX, BY = BOWL
S = 0.74            # the ingredients' size on the table
PH1 = {"itemMc1": 120, "itemMc2": 250, "itemMc3": 380}
PH2 = {"foodMc1": 84, "foodMc2": 179, "foodMc3": 274, "foodMc4": 369, "foodMc5": 464}
PH3 = {"itemClip1": 90, "itemClip2": 205, "itemClip3": 320, "itemClip4": 435,
       "itemClip5": 140, "itemClip6": 280, "itemClip7": 420}
BATTER_BOWL = (240, 440)
SCOOP = (425, 430)
CUPS = (740, 430)
CUP_XS = (-110, 0, 110)
TRAY = (200, 430)
OVEN = (620, 430)
STAND = (620, 430)
CUPCAKES = (250, 430)
COOK_X = 896  # the cook, his cheering stars inside the view


def build_items():
    pulse("glow", "glow", 24, 0.92, 1.06)
    std = lambda s, used=None: {1: ("stand", s), 2: ("offer", s), 3: ("ghost", s), 4: ("used", used or s)}
    item("chips", std("chips", "chips_open"))
    item("milk", std("milk", "milk_open"))
    item("butter", std("butter"))
    item("oil", std("oil", "oil_open"))
    # eggs: 2, 4, 6 offered with three, two, one eggs; 3, 5, 7 while that egg is carried
    item("eggs", {1: ("stand", "eggs3"), 2: ("offer", "eggs3"), 3: ("stand", "eggs2"), 4: ("offer", "eggs2"),
                  5: ("stand", "eggs1"), 6: ("offer", "eggs1"), 7: ("stand", "eggs0")})
    # packets: 1 closed, 2 the opener, 3 opened and offered, 4 taken, 5 used
    for name, body, strip, top in (("flour", "flour", "strip_flour", -126), ("sugar", "sugar", "strip_sugar", -126),
                                   ("cocoa", "cocoa", "strip_cocoa", -126), ("powder", "powder", "strip_powder", -110)):
        cls("opener_" + name, 9, [sym(body + "_cut", 0, 0),
                                  sym(strip, 0, top, keys=[K(1, x=0, y=top, rotation=0, alpha=1, ease="strongOut"),
                                                           K(9, x=90, y=top - 70, rotation=60, alpha=0)]),
                                  sym("sparkle", -40, top, keys=[K(1, x=-50, scale=0.3, alpha=1, ease="strongOut"),
                                                                 K(5, x=0, scale=1.3), K(9, x=50, scale=0.4, alpha=0)])],
            play=True, stops=[9])
        item("pack_" + name, {1: ("stand", body), 2: ("clip", P + "opener_" + name), 3: ("offer", body + "_cut"),
                              4: ("ghost", body + "_cut"), 5: ("used", body + "_cut")})
    item("vanilla", {1: ("stand", "vanilla_open"), 2: ("offer", "vanilla"), 3: ("ghost", "vanilla")})
    item("cream", {1: ("stand", "cream_jug_empty"), 2: ("offer", "cream_jug"), 3: ("ghost", "cream_jug")})
    item("scissors", {1: ("stand", "scissors"), 2: ("offer", "scissors"), 3: ("ghost", "scissors")})
    item("oil2", {1: ("stand", "oil_open"), 2: ("offer", "oil"), 3: ("ghost", "oil"), 4: ("ghost", "oil")})
    item("chips2", {1: ("stand", "chips_open"), 2: ("offer", "chips"), 3: ("ghost", "chips"), 4: ("ghost", "chips")})
    item("scoop", {1: ("stand", "scoop_table"), 2: ("offer", "scoop_table"), 3: ("ghost", "scoop_table")})
    # the cups: 1 empty; played from 2 they fill and stop on 26
    cls("cupMark", 1, [sym("cup_rim", 0, 0)])
    cls("cup", 26, [sym("cup", 0, 0),
                    sym("cup_batter", 0, -56, frames=[2, 26], keys=[K(2, scaleX=0.4, scaleY=0.1, y=-60, ease="strongOut"),
                                                                     K(16, scaleX=1.06, scaleY=1.15, y=-62),
                                                                     K(26, scaleX=1, scaleY=1, y=-60)]),
                    sym("sparkle", 30, -80, frames=[20, 26], keys=[K(20, scale=0.3), K(26, scale=1, alpha=0)]),
                    kid("cupMark", "hitMc", 0, -60)], stops=[26])
    cls("cupTray", 1, [sym("tray", 0, 0)] + [kid("cup", "creamMc%d" % (k + 1), x, -12) for k, x in enumerate(CUP_XS)])
    # the oven
    cls("flame", 8, [sym("flame", x, 0, keys=[K(1, scaleY=1, scaleX=1), K(3, scaleY=1.25 - d, scaleX=0.9),
                                              K(5, scaleY=0.9 + d, scaleX=1.08), K(7, scaleY=1.2 - d, scaleX=0.94),
                                              K(8, scaleY=1, scaleX=1)]) for x, d in ((-80, 0), (0, 0.15), (80, 0))],
        play=True)
    cls("ovenTray", 5, [sym("tray_raw", 0, 0, frames=[1, 2]), sym("tray_raw", 0, 0, frames=4), sym("tray_baked", 0, 0, frames=5)])
    cls("doorShut", 8, [sym("door_closed", 0, 0, keys=[K(1, scaleY=0.55, ease="bounceOut"), K(8, scaleY=1)])], play=True, stops=[8])
    cls("doorOpen", 8, [sym("door_closed", 0, 0, frames=[1, 5], keys=[K(1, scaleY=1, ease="strongIn"), K(5, scaleY=0.1)]),
                        sym("door_open", 0, 0, frames=[5, 8], keys=[K(5, scaleY=0.4, ease="bounceOut"), K(8, scaleY=1)])],
        play=True, stops=[8])
    cls("ovenDoor", 2, [kid("doorShut", None, 0, 0, frames=1), kid("doorOpen", None, 0, 0, frames=2)])
    cls("switch", 2, [sym("switch_off", 0, 0, frames=1), sym("switch_on", 0, 0, frames=2), sym("switch_pad", 0, 0, alpha=0)])
    pulse("switchHint", "tapring", 16, 0.55, 0.75)
    cls("oven", 1, [sym("oven", 0, 0), kid("flame", "fireMc", 0, -34), kid("ovenTray", "foodMc", 0, -84),
                    kid("ovenDoor", "doorMc", 0, -24), kid("switch", "onMc", 110, -260), kid("switchHint", "str", 110, -260)])
    # the tray on the table: 1 raw, 2 offered, 3 taken, 4 its place waits for the baked tray, 5 baked
    pulse("placeWait", "place", 20, 1.2, 1.45)
    cls("trayTable", 5, [sym("tray_raw", 0, 0, frames=1),
                         kid("glow", None, 0, 4, frames=2, scale=1.4), kid(bob_of("tray_raw"), None, 0, 0, frames=2),
                         sym("place", 0, 0, frames=3, scale=1.6), kid("placeWait", None, 0, 0, frames=4),
                         sym("hit_box", 0, -50, frames=4, scaleX=2.6, scaleY=1.1),
                         sym("tray_baked", 0, 0, frames=5)])
    clock = [sym("clock", 0, 0, frames=[2, 130]),
             sym("clock_hand", 0, -58, frames=[2, 130], keys=[K(2, rotation=0), K(130, rotation=720)]),
             sym("sparkle", 44, -110, frames=[124, 130], keys=[K(124, scale=0.3), K(130, scale=1.3)])]
    cls("clock", 130, clock)
    oven_look = [sym("oven", 0, 0), sym("door_closed", 0, -24)]
    cls("ovenPicture", 1, oven_look)
    cls("ovenAnim", 35, [kid("ovenPicture", None, 0, 0, frames=[2, 17], keys=[K(2, x=560, rotation=12, ease="strongOut"),
                                                                             K(14, x=-10, rotation=-3, ease="strongInOut"),
                                                                             K(17, x=0, rotation=0)]),
                         kid("ovenPicture", None, 0, 0, frames=[19, 34], keys=[K(19, x=0, ease="strongIn"),
                                                                              K(34, x=620, rotation=10)])])
    # the stand with its cupcake, the cupcakes on their tray
    cls("cakeOnStand", 24, [sym("cupcake", 0, 0, keys=[K(1, scale=1, ease="strongInOut"), K(12, scale=1.06, ease="strongInOut"),
                                                       K(24, scale=1)])], play=True)
    cls("stand", 1, [sym("stand", 0, 0), kid("cakeOnStand", "cakeMc", 0, -102)])
    cls("cupcakes", 2, [sym("cupcake_tray", 0, 0, frames=1), sym("cupcake_tray_two", 0, 0, frames=2)])
    cls("burst", 30, [sym("burst", 0, 0, frames=[2, 29], keys=[K(2, scale=0.1, rotation=0, alpha=1, ease="strongOut"),
                                                                K(18, scale=1.2, rotation=60, alpha=1),
                                                                K(29, scale=1.5, rotation=90, alpha=0)])] +
        [sym("sparkle", 130 * math.cos(a), 130 * math.sin(a), frames=[6, 29],
             keys=[K(6, scale=0.2, ease="strongOut"), K(20, scale=1.2), K(29, scale=0.4, alpha=0)])
         for a in (i * math.pi / 3 for i in range(6))], stops=[30])

# swipe paths (page coordinates): the stirs over the bowl, the cuts across the packets, the oven door
STIR_L = ((BX - 100, 300), (BX, 345), (BX + 100, 300))
STIR_R = tuple(reversed(STIR_L))
STIRS = {2: STIR_L, 3: STIR_R, 4: STIR_L, 5: STIR_R, 6: STIR_L, 7: STIR_R}


def cut_at(x, y=343):
    return ((x - 52, y), (x + 52, y))


DOOR_DOWN = ((OVEN[0], 236), (OVEN[0], 392))
CUTS = {2: cut_at(PH2["foodMc3"]), 3: cut_at(PH2["foodMc4"]), 4: cut_at(PH3["itemClip3"]), 5: cut_at(PH3["itemClip4"], 350),
        6: DOOR_DOWN, 7: tuple(reversed(DOOR_DOWN)), 8: DOOR_DOWN}


def dotted(p, q, frame):
    (x1, y1), (x2, y2) = p, q
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return sym("dots", x1, y1, frames=frame, rotation=round(ang, 1), scaleX=round(math.hypot(x2 - x1, y2 - y1) / 200.0, 3))


def swipe_class(name, frames, paths, marks):
    layers = []
    for f, pts in paths.items():
        for a, b in zip(pts, pts[1:]):
            layers.append(dotted(a, b, f))
    for i, mark in enumerate(marks):
        keys = [K(1, x=OFF[0], y=OFF[1])] + [K(f, x=pts[i][0], y=pts[i][1]) for f, pts in paths.items()]
        layers.append(kid(mark, "hit%d" % (i + 1), OFF[0], OFF[1], keys=keys))
    return cls(name, frames, layers)


def build_hints_and_page():
    for n in (1, 2, 3):
        pulse("mark%d" % n, "mark%d" % n, 16, 0.9, 1.12)
    swipe_class("line1", 7, STIRS, [P + "mark1", P + "mark2", P + "mark3"])
    swipe_class("line2", 8, CUTS, [P + "mark1", P + "mark3"])
    pulse("starPulse", "hintstar", 20, 0.8, 1.1)
    star_at = {1: OFF, 2: (BX, 200), 3: (OVEN[0], 96), 4: (BATTER_BOWL[0], 210), 5: (CUPS[0], 290)}
    cls("hintStar", 5, [kid("starPulse", "star", OFF[0], OFF[1], keys=[K(f, x=p[0], y=p[1]) for f, p in star_at.items()])])
    cls("arrowBob", 16, [sym("arrow", keys=[K(1, y=0, ease="strongInOut"), K(8, y=-16, ease="strongInOut"), K(16, y=0)])], play=True)
    pulse("tapRing", "tapring", 20, 1.0, 1.2)
    # The praise bubble comes up above the oven and the stand: their arrows point from the side
    # (the oven's from the left, where the tray's place is empty by then; the stand's from the
    # right, as the cupcake comes from the left), an arrow above would cover the bubble.
    arrow_at = {1: (OFF[0], OFF[1], 0), 2: (OVEN[0] - 184, 310, -90), 3: (CUPCAKES[0], 320, 0),
                4: (STAND[0] + 84, 320, 90)}
    ring_at = {1: OFF, 2: (OVEN[0], 310), 3: (CUPCAKES[0], 380), 4: (STAND[0], 320)}
    cls("guide", 4, [kid("tapRing", "hitClip", OFF[0], OFF[1], keys=[K(f, x=p[0], y=p[1]) for f, p in ring_at.items()]),
                     kid("arrowBob", "arrowPic", OFF[0], OFF[1],
                         keys=[K(f, x=p[0], y=p[1], rotation=p[2]) for f, p in arrow_at.items()])])
    # the praise bubble: look 1 a heart (silent), looks 2..5 speak
    cls("praise", 5, [sym("praise%d" % f, 0, 0, frames=f) for f in range(1, 6)])
    cls("cook", 5, [sym("cook", 0, 0, frames=[1, 4]), sym("cook_cheer", 0, 0, frames=5)])
    cls("kitchen", 1, [sym("kitchen"), kid("cook", "modelDc", COOK_X, TABLE_Y - 4)])
    cls("nextBtn", 1, [sym("next_btn")])
    cls("finish", 2, [sym("finish_card"), kid("cakeOnStand", None, -60, 90, scale=1.5), sym("sparkle", -150, 40),
                      sym("sparkle", 40, -60, scale=0.7), kid("nextBtn", "nextBtn02", 130, 30)])
    for n, f in ((1, 39), (2, 61), (3, 79)):
        cls("ctrl%d" % n, f, [], play=True)

    # the work table: its six frames are the six phases
    T = []
    for n, c in (("itemMc1", "chips"), ("itemMc2", "milk"), ("itemMc3", "butter")):
        T.append(kid(c, n, PH1[n], TABLE_Y, frames=1, scale=1.2 if c == "butter" else S))
    T += [kid("bowl1", "itemAnim", BX, BY, frames=1), kid("ctrl1", "ctrlMc1", 0, 0, frames=1)]
    for n, c in (("foodMc1", "eggs"), ("foodMc2", "oil"), ("foodMc3", "pack_flour"), ("foodMc4", "pack_sugar"),
                 ("foodMc5", "vanilla")):
        T.append(kid(c, n, PH2[n], TABLE_Y, frames=2, scale={"vanilla": 1.0, "eggs": 1.0}.get(c, S)))
    T += [kid("bowl2", "itemAnim2", BX, BY, frames=2), kid("ctrl2", "ctrlMc2", 0, 0, frames=2)]
    for n, c in (("itemClip1", "milk"), ("itemClip2", "scissors"), ("itemClip3", "pack_cocoa"), ("itemClip4", "pack_powder"),
                 ("itemClip5", "oil2"), ("itemClip6", "chips2"), ("itemClip7", "cream")):
        T.append(kid(c, n, PH3[n], TABLE_Y, frames=3, scale=1.0 if c in ("scissors", "cream") else S))
    T += [kid("bowl3", "itemAnim3", BX, BY, frames=3), kid("ctrl3", "ctrlMc2", 0, 0, frames=3)]
    T += [kid("batterBowl", "foodAnim", BATTER_BOWL[0], BATTER_BOWL[1], frames=4),
          kid("scoop", "spMc", SCOOP[0], SCOOP[1], frames=4, scale=1.15), kid("cupTray", "fillMc", CUPS[0], CUPS[1], frames=4)]
    T += [kid("trayTable", "foodMc1", TRAY[0], TRAY[1], frames=5), kid("oven", "ovenMc", OVEN[0], OVEN[1], frames=5)]
    T += [kid("stand", "cakeMc1", STAND[0], STAND[1], frames=6), kid("cupcakes", "cupcakeMc", CUPCAKES[0], CUPCAKES[1], frames=6)]
    cls("table", 6, T)

    # the pictures carried in the drag proxy
    carry = {101: "chips_c", 102: "milk_c", 103: "butter", 105: "egg_whole", 106: "oil_c", 107: "flour_cut_c",
             108: "sugar_cut_c", 109: "vanilla", 110: "scissors", 111: "milk_c", 112: "scissors", 113: "cocoa_cut_c",
             114: "powder_cut_c", 115: "oil_c", 116: "chips_c", 117: "cream_jug", 118: "scoop", 119: "scoop_full",
             120: "tray_raw", 121: "tray_baked", 122: "cupcake"}
    for code, s in carry.items():
        scale = 0.85 if s.endswith("_c") else 1.1
        cls("carry%d" % code, 1, [sym(s, 0, 0 if s.endswith("_c") else 30, scale=scale)])
    cls("carry104", 1, [sym("mixer", 0, 60, scale=0.6), sym("beater", -13, 60, scale=0.6), sym("beater", 12, 60, scale=0.6)])
    cls("carryDoor", 1, [sym("finger")])

    cls("page_gamePage", 1, [kid("kitchen", "bgh"), kid("table", "mainMc"), kid("ovenAnim", "ovenAnim", OVEN[0], OVEN[1]),
                             kid("clock", "clockMc", 340, 260), kid("line1", "line1"), kid("line2", "line2"),
                             # the hints stand above the praise bubble, which may come up over them
                             kid("praise", "drmMc01", 690, 140),
                             kid("hintStar", "starClip"), kid("guide", "arrowMc"), kid("burst", "starMc", STAND[0], 300),
                             kid("finish", "finaltxtMc1", 300, 250, scale=0.9)])
    # the page class keeps its own name (the module builds "page_" + label)
    CLASSES["page_gamePage"] = CLASSES.pop(P + "page_gamePage")


def main():
    for f in os.listdir(HERE):
        if f.endswith(".svg"):
            os.remove(os.path.join(HERE, f))
    art_kitchen(); art_cook(); art_bowl(); art_ingredients(); art_tools_and_hints(); art_cups_oven_stand()
    build_bowls(); build_items(); build_hints_and_page()
    write_json(LIB, {"symbols": "art", "classes": CLASSES})
    print("%d symbols, %d classes -> %s" % (len(SYMBOLS), len(CLASSES), LIB))


if __name__ == "__main__":
    main()
