#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 1's baking page "level3".

Run from anywhere: python3 make_level3.py. It rewrites every level3/*.svg next to it and
../../level3.json. Symbols use viewBox "0 0 W H"; clip layers place them so that each clip's
origin is where the game positions it (usually the bottom centre of the thing, on the table).
The goods bought on the shopping pages (flour, sugar, eggs, butter, milk, vanilla, cocoa) are
drawn by ../ingredients1.py, as on those pages, scaled into their boxes here.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
sys.path.insert(0, os.path.join(HERE, ".."))
from svgkit import hex_rgb, star_xy, write_json, write_text  # noqa: E402
import ingredients1 as ing  # noqa: E402  what the child bought, drawn as on the shopping pages

LIB = os.path.normpath(os.path.join(HERE, "..", "..", "level3.json"))

# ---------------------------------------------------------------- palette
PAL = {
    "wall": "#fff3dc", "tile": "#fde6c4", "tileLine": "#f2cfa0", "floor": "#e9c49a",
    "wood": "#e5a461", "woodDark": "#c98545", "counter": "#f0c48a", "counterTop": "#fbe3bd",
    "cab": "#f4b183", "cabDark": "#d98f5c", "glass": "#bfe8f7", "fridge": "#eef5fa",
    "fridgeIn": "#d9eef8", "steel": "#c7d3dc", "white": "#ffffff", "cream": "#fffaf0",
    "flour": "#fffdf6", "sugar": "#fafcff", "butter": "#ffe27a", "choc": "#8a5632",
    "cocoa": "#a0683d", "batter": "#f6d48c", "batterChoc": "#c98b55", "egg": "#fff0d6",
    "yolk": "#ffc23a", "milk": "#fbfdff", "vanilla": "#b77a3a", "honey": "#ffb52e",
    "oil": "#ffe066", "yogurt": "#ffd6e4", "red": "#f25c54", "orange": "#ff9f43",
    "yellow": "#ffd43b", "green": "#5cc96b", "teal": "#3cc6c0", "blue": "#58a8f0",
    "navy": "#3c6fd0", "purple": "#a77bd6", "pink": "#ff8fb1", "rose": "#ff6f9f",
    "grey": "#b9c2c9", "dark": "#5a3b2a", "glow": "#fff27a", "bubble": "#ffffff",
    "oven": "#ef6f5b", "ovenDark": "#b94a3c", "flame": "#ff8a1f", "flameIn": "#ffe14d",
    "cup": "#ff9fc0", "cup2": "#8fd3ff", "cup3": "#b8e986", "cup4": "#ffcf6b",
    "bun": "#e0a15a", "bunTop": "#c97c3a", "cherry": "#e8364a", "leaf": "#59b85a",
}


def shade(hexc, f=0.66):
    r, g, b = hex_rgb(hexc)
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def light(hexc, f=0.55):
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * f) for c in hex_rgb(hexc))


def _a(fill, stroke, sw, op, extra):
    s = ' fill="%s"' % fill if fill else ' fill="none"'
    if stroke is None and fill and fill != "none":
        stroke = shade(fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    if op is not None:
        s += ' opacity="%s"' % op
    for k, v in extra.items():
        s += ' %s="%s"' % (k.replace("_", "-"), v)
    return s


def R(x, y, w, h, fill, rx=0, stroke=None, sw=3, op=None, **kw):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (x, y, w, h, rx, _a(fill, stroke, sw, op, kw))


def C(cx, cy, r, fill, stroke=None, sw=3, op=None, **kw):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, _a(fill, stroke, sw, op, kw))


def E(cx, cy, rx, ry, fill, stroke=None, sw=3, op=None, **kw):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, _a(fill, stroke, sw, op, kw))


def P(d, fill, stroke=None, sw=3, op=None, **kw):
    return '<path d="%s"%s/>' % (d, _a(fill, stroke, sw, op, kw))


def L(x1, y1, x2, y2, stroke, sw=3, op=None, **kw):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g"%s/>' % (x1, y1, x2, y2, _a(None, stroke, sw, op, kw))


def G(content, transform=None, op=None):
    t = ' transform="%s"' % transform if transform else ""
    o = ' opacity="%s"' % op if op is not None else ""
    return "<g%s%s>%s</g>" % (t, o, "".join(content))


def HL(cx, cy, rx, ry, op=0.45):
    """One simple highlight per object."""
    return E(cx, cy, rx, ry, "#ffffff", stroke="none", op=op)


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    return "M" + " L".join("%.1f,%.1f" % xy for xy in star_xy(cx, cy, ro, ri, n, rot)) + " Z"


SYMBOLS = {}  # name -> (w, h)


def svg(name, w, h, parts):
    SYMBOLS[name] = (w, h)
    body = "".join(parts)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))
    write_text(os.path.join(HERE, name + ".svg"), text)


def face(cx, cy, s=1.0, col=None):
    """A friendly face: two eyes and a smile."""
    col = col or PAL["dark"]
    return "".join([
        C(cx - 9 * s, cy, 3.2 * s, col, stroke="none"), C(cx + 9 * s, cy, 3.2 * s, col, stroke="none"),
        P("M%g,%g Q%g,%g %g,%g" % (cx - 7 * s, cy + 7 * s, cx, cy + 13 * s, cx + 7 * s, cy + 7 * s), None,
          stroke=col, sw=2.5 * s),
        E(cx - 15 * s, cy + 7 * s, 4 * s, 2.5 * s, PAL["pink"], stroke="none", op=0.6),
        E(cx + 15 * s, cy + 7 * s, 4 * s, 2.5 * s, PAL["pink"], stroke="none", op=0.6)])


# ---------------------------------------------------------------- the kitchen
def art_kitchen():
    p = [R(0, 0, 1024, 600, PAL["wall"], stroke="none")]
    for y in range(0, 380, 48):
        p.append(L(0, y, 1024, y, PAL["tileLine"], sw=2))
        off = 24 if (y // 48) % 2 else 0
        for x in range(off, 1024, 48):
            p.append(L(x, y, x, y + 48, PAL["tileLine"], sw=2))
    # window with sky between cupboard and fridge
    p += [R(470, 40, 250, 170, PAL["woodDark"], rx=10), R(482, 52, 226, 146, "#bfe9ff", rx=6, stroke="none"),
          C(660, 90, 22, PAL["yellow"], stroke="none"), E(540, 110, 34, 14, "#ffffff", stroke="none"),
          E(570, 100, 24, 14, "#ffffff", stroke="none"), L(595, 52, 595, 198, PAL["woodDark"], sw=6),
          L(482, 125, 708, 125, PAL["woodDark"], sw=6)]
    # work table: top and front cabinets
    p += [R(0, 380, 800, 34, PAL["counterTop"], stroke=shade(PAL["counterTop"], 0.75), sw=3),
          R(0, 412, 800, 188, PAL["counter"], stroke="none")]
    for x in (10, 210, 410, 610):
        p += [R(x, 428, 180, 160, light(PAL["counter"], 0.25), rx=12, stroke=shade(PAL["counter"], 0.8)),
              C(x + 90, 448, 7, PAL["woodDark"])]
    p.append(R(800, 548, 224, 52, PAL["floor"], stroke="none"))
    return svg("kitchen", 1024, 600, p)


def art_cupboard():
    w, h = 396, 180
    p = [R(0, 0, w, h, PAL["cab"], rx=10), R(-2, -6, w + 4, 14, PAL["cabDark"], rx=6)]
    for i in range(3):
        x = 10 + i * 128
        p += [R(x, 10, 120, 158, light(PAL["cab"], 0.5), rx=6, stroke=shade(PAL["cab"], 0.8)),
              R(x + 4, 150, 112, 8, PAL["cabDark"], rx=3, stroke="none")]
    return svg("cupboard", w, h, p)


def art_jars():
    p = [R(8, 30, 40, 50, "#c5ecff", rx=8, op=0.95), R(8, 22, 40, 12, PAL["red"], rx=4),
         C(28, 58, 9, PAL["orange"], stroke="none"),
         R(58, 40, 36, 40, "#c5ecff", rx=8), R(58, 32, 36, 10, PAL["green"], rx=4),
         C(70, 62, 5, PAL["choc"], stroke="none"), C(82, 66, 5, PAL["choc"], stroke="none")]
    return svg("jars", 100, 84, p)


def art_door():
    w, h = 122, 160
    fr = PAL["cabDark"]
    p = [R(14, 14, w - 28, h - 28, PAL["glass"], rx=5, stroke="none", op=0.35),
         R(2, 2, w - 4, 14, fr, rx=6, stroke=shade(fr, 0.8), sw=2), R(2, h - 16, w - 4, 14, fr, rx=6, stroke=shade(fr, 0.8), sw=2),
         R(2, 2, 14, h - 4, fr, rx=6, stroke=shade(fr, 0.8), sw=2), R(w - 16, 2, 14, h - 4, fr, rx=6, stroke=shade(fr, 0.8), sw=2),
         P("M24,34 L50,24 M24,54 L74,36", None, stroke="#ffffff", sw=5, op=0.8),
         C(w - 24, h / 2, 8, PAL["yellow"])]
    return svg("door", w, h, p)


def art_fridge():
    w, h = 150, 490
    p = [R(2, 2, w - 4, h - 4, PAL["fridge"], rx=18, stroke=shade(PAL["fridge"], 0.6)),
         R(12, 14, w - 24, 240, PAL["fridgeIn"], rx=10, stroke=shade(PAL["fridgeIn"], 0.75)),
         R(16, 120, w - 32, 7, PAL["white"], stroke=shade(PAL["fridgeIn"], 0.75), sw=2),
         R(16, 236, w - 32, 7, PAL["white"], stroke=shade(PAL["fridgeIn"], 0.75), sw=2),
         C(40, 100, 14, PAL["red"]), C(62, 104, 12, PAL["green"]), E(100, 98, 22, 16, PAL["orange"]),
         L(6, 265, w - 6, 265, shade(PAL["fridge"], 0.7), sw=3),
         R(w - 26, 290, 10, 70, PAL["steel"], rx=5), HL(40, 400, 14, 50, 0.5)]
    return svg("fridge", w, h, p)


def art_fridge_door():
    w, h = 150, 262
    p = [R(2, 2, w - 4, h - 4, PAL["fridge"], rx=18, stroke=shade(PAL["fridge"], 0.6)),
         R(16, 60, 10, 90, PAL["steel"], rx=5), HL(90, 60, 30, 12, 0.6),
         C(100, 150, 16, PAL["pink"]), C(100, 150, 6, PAL["white"], stroke="none")]
    return svg("fridge_door", w, h, p)


def art_fridge_door_open():
    w, h = 40, 262
    p = [P("M4,6 L36,20 L36,250 L4,258 Z", light(PAL["fridge"], 0.2), stroke=shade(PAL["fridge"], 0.6)),
         R(12, 80, 18, 8, PAL["steel"], stroke="none"), R(12, 160, 18, 8, PAL["steel"], stroke="none")]
    return svg("fridge_door_open", w, h, p)


def bought(name, w, h, body, s, tx, ty):
    """A symbol of a bought good: the shopping pages' drawing, scaled by s, its origin at (tx, ty)."""
    return svg(name, w, h, [ing.to_palette(ing.placed(body, s, tx, ty))])


def art_milk():
    return bought("milk", 56, 104, ing.milk(), 1.02, 28, 57.1)


def art_glow():
    return svg("glow", 160, 70, [E(80, 35, 78, 33, PAL["glow"], stroke="none", op=0.55),
                                 E(80, 35, 56, 22, "#fffbd0", stroke="none", op=0.7)])


def art_place():
    svg("place", 120, 36, [E(60, 18, 56, 15, "#ffffff", stroke=PAL["woodDark"], sw=3, op=0.6,
                             stroke_dasharray="8 6")])
    # The tray's place is a tap target: its hit pad (drawn at alpha 0) is the tray's footprint, so
    # that a finger on a phone finds it (the dashed oval alone is too thin there).
    svg("place_pad", 200, 60, [R(0, 0, 200, 60, PAL["white"], rx=14, stroke="none")])


# ---------------------------------------------------------------- packs
def art_pack(name, draw, s, tx, ty):
    """A pack whose top comes off: whole, the body under the top, the top alone (the upper 30
    units of the box) and the body opened."""
    w, h = 84, 124
    bought(name, w, h, draw("whole"), s, tx, ty)
    bought(name + "_body", w, h, draw("body"), s, tx, ty)
    bought(name + "_top", w, 30, draw("top"), s, tx, ty)
    bought(name + "_open", w, h, draw("open"), s, tx, ty)


def art_packs():
    art_pack("pack_flour", ing.flour_sack, 1.16, 42, 64.8)
    art_pack("pack_sugar", ing.sugar_box, 1.25, 38.25, 65)


def art_knife():
    svg("knife", 150, 40, [P("M4,20 Q40,4 96,10 L96,30 Q40,32 4,20 Z", "#e8eef3", stroke="#8b9aa6"),
                           R(94, 8, 52, 24, PAL["red"], rx=10), C(110, 20, 3, PAL["white"], stroke="none"),
                           C(128, 20, 3, PAL["white"], stroke="none"), HL(50, 15, 24, 3)])
    svg("board", 180, 46, [R(4, 6, 172, 34, PAL["wood"], rx=14), C(160, 23, 6, PAL["woodDark"]),
                           HL(60, 15, 40, 4, 0.35)])


# ---------------------------------------------------------------- bowls and mixer
def art_bowls():
    for name, col in (("bowl_blue", PAL["blue"]), ("bowl_green", PAL["green"]), ("bowl_purple", PAL["purple"]),
                      ("bowl_orange", PAL["orange"]), ("bowl_teal", PAL["teal"])):
        svg(name + "_back", 220, 60, [E(110, 30, 104, 26, shade(col, 0.8))])
        svg(name + "_front", 220, 112, [P("M6,12 Q10,104 110,108 Q210,104 214,12 Q110,44 6,12 Z", col),
                                        HL(50, 50, 14, 22, 0.4), E(110, 12, 104, 9, None, stroke=shade(col), sw=4)])
    svg("small_bowl_back", 170, 50, [E(85, 25, 80, 21, shade(PAL["yellow"], 0.85))])
    svg("small_bowl_front", 170, 90, [P("M5,10 Q8,84 85,87 Q162,84 165,10 Q85,36 5,10 Z", PAL["yellow"]),
                                      HL(40, 40, 11, 17, 0.4), E(85, 10, 80, 7, None, stroke=shade(PAL["yellow"]), sw=4)])
    for name, col in (("fill_flour", PAL["flour"]), ("fill_sugar", PAL["sugar"]), ("fill_butter", PAL["butter"]),
                      ("fill_choc", PAL["cocoa"]), ("fill_batter", PAL["batter"]), ("fill_batterChoc", PAL["batterChoc"]),
                      ("fill_yolk", PAL["yolk"]), ("fill_milk", PAL["milk"]), ("fill_pink", PAL["yogurt"]), ("fill_oil", PAL["oil"])):
        svg(name, 190, 34, [E(95, 17, 92, 14, col, stroke=shade(col, 0.8)), HL(70, 12, 30, 4, 0.5)])
    svg("swirl", 160, 40, [P("M12,20 Q40,4 80,18 Q120,32 148,16", None, stroke="#fffaf0", sw=6, op=0.9),
                           P("M30,30 Q70,18 110,30", None, stroke="#fffaf0", sw=4, op=0.8),
                           C(20, 8, 5, PAL["batter"], stroke=shade(PAL["batter"], 0.8), sw=2),
                           C(140, 6, 4, PAL["batter"], stroke=shade(PAL["batter"], 0.8), sw=2)])
    svg("sparkle", 60, 60, [P(star_path(30, 30, 28, 9, 4), PAL["glow"], stroke=shade(PAL["yellow"]), sw=2)])
    svg("heap_sugar", 120, 40, [P("M6,36 Q60,-6 114,36 Z", PAL["sugar"], stroke="#b8c6d6"),
                                C(40, 24, 3, "#d5e4f5", stroke="none"), C(70, 18, 3, "#d5e4f5", stroke="none")])
    # stand mixer: column and base at the right of the bowl, head with beaters over the bowl
    svg("mixer_stand", 90, 250, [R(52, 20, 26, 200, PAL["red"], rx=10), R(8, 212, 80, 34, PAL["red"], rx=14),
                                 HL(62, 100, 4, 50, 0.4)])
    svg("mixer_head", 170, 70, [P("M10,36 Q14,6 90,6 L160,10 Q168,36 156,60 L30,60 Q10,58 10,36 Z", PAL["red"]),
                                C(140, 34, 12, PAL["yellow"]), HL(60, 20, 30, 6, 0.4), face(70, 34, 0.9, "#ffffff")])
    svg("beaters", 70, 120, [L(22, 0, 22, 70, "#9aa8b3", sw=6), L(48, 0, 48, 70, "#9aa8b3", sw=6),
                             P("M10,70 Q22,118 34,70 Z", "#e3eaf0", stroke="#8796a2"),
                             P("M36,70 Q48,118 60,70 Z", "#e3eaf0", stroke="#8796a2")])
    svg("switch_off", 56, 56, [C(28, 28, 25, PAL["white"], stroke=shade(PAL["red"])), C(28, 28, 15, PAL["grey"]),
                               R(24, 8, 8, 20, PAL["dark"], rx=4, stroke="none")])
    svg("switch_on", 56, 56, [C(28, 28, 25, PAL["white"], stroke=shade(PAL["green"])), C(28, 28, 15, PAL["green"]),
                              R(24, 28, 8, 20, PAL["dark"], rx=4, stroke="none"), C(28, 28, 5, "#eaffea", stroke="none")])
    svg("spoon", 40, 150, [E(20, 22, 16, 22, PAL["wood"]), R(15, 38, 10, 108, PAL["wood"], rx=5), HL(15, 16, 4, 8)])
    svg("puff", 90, 60, [C(30, 34, 20, "#ffffff", stroke="#e6d8c8", sw=2), C(52, 26, 22, "#ffffff", stroke="#e6d8c8", sw=2),
                         C(66, 40, 16, "#ffffff", stroke="#e6d8c8", sw=2)])
    for name, col in (("stream_white", PAL["flour"]), ("stream_brown", PAL["cocoa"]), ("stream_milk", PAL["milk"]),
                      ("stream_yellow", PAL["oil"]), ("stream_vanilla", PAL["vanilla"]), ("stream_honey", PAL["honey"]),
                      ("stream_pink", PAL["yogurt"])):
        svg(name, 26, 130, [P("M5,0 Q0,60 8,128 L18,128 Q26,60 21,0 Z", col, stroke=shade(col, 0.8), sw=2)])


# ---------------------------------------------------------------- ingredients
def art_ingredients():
    bought("butter", 100, 70, ing.butter(), 1.13, 50, 18.3)
    bought("cocoa_tin", 76, 108, ing.cocoa(), 1.08, 38, 60.6)
    svg("sugar_bowl", 96, 76, [P("M6,26 Q10,72 48,72 Q86,72 90,26 Z", PAL["pink"]), E(48, 26, 42, 10, PAL["sugar"], stroke="#c0cbd8"),
                               R(36, 10, 10, 10, PAL["white"], rx=2), R(50, 6, 10, 10, PAL["white"], rx=2), HL(24, 44, 5, 10)])
    svg("chips_bag", 84, 116, [P("M8,14 L76,14 L72,112 L12,112 Z", PAL["yellow"]), P("M8,14 L20,4 L32,14 L44,4 L56,14 L68,4 L76,14", None,
                                                                                       stroke=shade(PAL["yellow"]), sw=3),
                               C(30, 60, 7, PAL["choc"], stroke="none"), C(52, 54, 7, PAL["choc"], stroke="none"),
                               C(42, 78, 7, PAL["choc"], stroke="none"), HL(22, 36, 4, 12)])
    svg("yogurt", 78, 92, [P("M8,20 L70,20 L62,88 L16,88 Z", PAL["yogurt"]), R(4, 10, 70, 14, PAL["white"], rx=5),
                           P("M28,50 Q39,38 50,50 Q39,70 28,50 Z", PAL["rose"], stroke="none"), HL(20, 40, 4, 10)])
    svg("soda_spoon", 128, 72, [R(64, 36, 60, 13, PAL["steel"], rx=6), E(38, 44, 34, 24, "#e3eaf0", stroke="#8796a2"),
                                P("M10,40 Q38,4 66,40 Z", PAL["white"], stroke="#c9d4de", sw=2), HL(22, 52, 6, 4)])
    svg("flour_cup", 96, 80, [P("M8,20 L88,20 L78,76 L18,76 Z", PAL["green"]), E(48, 20, 40, 9, PAL["flour"], stroke="#e3dccb"),
                              R(86, 30, 10, 28, PAL["green"], rx=5), HL(24, 40, 5, 10)])
    svg("sugar_spoon", 128, 72, [R(64, 36, 60, 13, PAL["wood"], rx=6), E(38, 44, 34, 24, PAL["wood"]),
                                 P("M10,40 Q38,4 66,40 Z", PAL["sugar"], stroke="#c0cbd8", sw=2),
                                 C(28, 30, 2.5, "#c0cbd8", stroke="none"), C(44, 26, 2.5, "#c0cbd8", stroke="none"),
                                 C(38, 34, 2.5, "#c0cbd8", stroke="none")])
    svg("oil", 58, 150, [R(20, 4, 18, 14, PAL["green"], rx=3), P("M20,18 L38,18 L38,40 Q54,52 54,70 L54,144 L4,144 L4,70 Q4,52 20,40 Z",
                                                                  PAL["oil"], op=0.95), R(8, 86, 42, 34, PAL["white"], rx=6, stroke=shade(PAL["oil"]), sw=2),
                         C(29, 103, 8, PAL["leaf"], stroke="none"), HL(14, 70, 4, 16)])
    svg("honey", 80, 90, [R(8, 22, 64, 64, PAL["honey"], rx=16), R(12, 8, 56, 18, PAL["orange"], rx=6),
                          P("M14,26 Q26,40 36,26 Q48,42 60,26", None, stroke=PAL["orange"], sw=5), HL(22, 52, 5, 12)])
    # glass (for the milk), empty and filled
    svg("glass", 70, 104, [P("M8,6 L62,6 L54,100 L16,100 Z", "#e6f6ff", stroke="#8fb8cf", op=0.9), HL(20, 40, 3, 20)])
    svg("glass_milk", 70, 104, [P("M8,6 L62,6 L54,100 L16,100 Z", "#e6f6ff", stroke="#8fb8cf"),
                                P("M12,30 L58,30 L54,96 L16,96 Z", PAL["milk"], stroke="#cfdde8", sw=2), HL(20, 50, 3, 16)])
    # eggs
    svg("egg", 44, 56, [ing.to_palette(ing.egg(22, 30, 19, 24))])
    svg("egg_half_l", 30, 34, [ing.to_palette(ing.egg_half("l"))])
    svg("egg_half_r", 30, 34, [ing.to_palette(ing.egg_half("r"))])
    svg("yolk", 40, 34, [E(20, 18, 18, 13, PAL["white"], stroke="#e9e0cc", sw=2), C(20, 17, 9, PAL["yolk"])])
    svg("carton", 176, 50, [ing.to_palette(ing.egg_tray(176, 50))])
    # vanilla bottle
    bought("vanilla_body", 56, 120, ing.vanilla_bottle("bottle"), 1.316, 28, 58.1)
    bought("vanilla_cap", 34, 30, ing.vanilla_bottle("cap"), 1.316, 17, 72.1)


# ---------------------------------------------------------------- cups, scoop, oven, topping
def art_phase6to8():
    svg("scoop", 130, 72, [R(62, 28, 64, 14, PAL["teal"], rx=7), P("M4,26 Q6,70 36,70 Q66,70 68,26 Z", "#e3eaf0", stroke="#8796a2"),
                           E(36, 26, 32, 8, "#f4f8fb", stroke="#8796a2"), HL(18, 44, 5, 10)])
    svg("scoop_full", 130, 72, [R(62, 28, 64, 14, PAL["teal"], rx=7), P("M4,26 Q6,70 36,70 Q66,70 68,26 Z", "#e3eaf0", stroke="#8796a2"),
                                P("M4,28 Q36,-6 68,28 Z", PAL["batter"], stroke=shade(PAL["batter"], 0.8)), HL(18, 44, 5, 10)])
    svg("tray", 350, 40, [R(4, 8, 342, 28, PAL["steel"], rx=12, stroke="#7f8d98"), HL(100, 16, 60, 3, 0.5)])
    for k, col in enumerate((PAL["cup"], PAL["cup2"], PAL["cup3"], PAL["cup4"])):
        svg("cup%d" % (k + 1), 76, 60, [P("M4,8 L72,8 L62,56 L14,56 Z", col)] +
            [L(14 + i * 10, 12, 18 + i * 8, 54, shade(col, 0.8), sw=2) for i in range(1, 6)])
    svg("cup_rim", 64, 18, [E(32, 9, 29, 7, "#ffffff", stroke="#d9c6b2", sw=2, op=0.9)])
    svg("cup_batter", 70, 30, [P("M4,24 Q8,2 35,2 Q62,2 66,24 Z", PAL["batter"], stroke=shade(PAL["batter"], 0.8)), HL(24, 10, 8, 3)])
    # oven
    svg("oven", 300, 250, [R(4, 4, 292, 242, PAL["oven"], rx=22, stroke=PAL["ovenDark"]),
                           R(16, 14, 268, 40, light(PAL["oven"], 0.35), rx=10, stroke=PAL["ovenDark"], sw=2),
                           R(24, 64, 252, 170, "#5b3a32", rx=14, stroke=PAL["ovenDark"]),
                           R(40, 178, 220, 8, "#9aa8b3", rx=3, stroke="none"),
                           C(228, 34, 13, PAL["white"], stroke=PAL["ovenDark"]), L(228, 34, 228, 24, PAL["dark"], sw=4),
                           C(262, 34, 10, PAL["white"], stroke=PAL["ovenDark"]), face(80, 30, 0.8, PAL["dark"])])
    svg("oven_door", 252, 170, [P("M16,2 L236,2 Q250,2 250,16 L250,154 Q250,168 236,168 L16,168 Q2,168 2,154 L2,16 Q2,2 16,2 Z "
                                  "M28,26 L28,144 L224,144 L224,26 Z", PAL["oven"], stroke=PAL["ovenDark"]),
                                R(26, 26, 200, 118, "#ffe2b8", rx=10, stroke=PAL["ovenDark"], op=0.3),
                                R(30, 8, 190, 12, PAL["steel"], rx=6, stroke="#7f8d98"), HL(60, 50, 20, 8, 0.5)])
    svg("oven_door_open", 60, 190, [P("M6,4 L54,30 L54,182 L6,186 Z", light(PAL["oven"], 0.2), stroke=PAL["ovenDark"]),
                                    R(24, 80, 10, 40, PAL["steel"], rx=4, stroke="#7f8d98")])
    svg("flame", 70, 50, [P("M10,48 Q2,24 18,8 Q20,26 30,20 Q34,2 46,0 Q44,20 56,16 Q70,30 60,48 Z", PAL["flame"]),
                          P("M22,48 Q18,34 28,26 Q32,38 40,30 Q48,40 46,48 Z", PAL["flameIn"], stroke="none")])
    for name, top in (("oventray_raw", PAL["batter"]), ("oventray_baked", PAL["bun"])):
        parts = [R(4, 40, 192, 16, PAL["steel"], rx=6, stroke="#7f8d98")]
        for k, col in enumerate((PAL["cup"], PAL["cup2"], PAL["cup3"], PAL["cup4"])):
            x = 12 + k * 46
            if name.endswith("baked"):
                parts.append(P("M%g,26 Q%g,2 %g,26 Z" % (x, x + 20, x + 40), top, stroke=shade(top, 0.75)))
            else:
                parts.append(E(x + 20, 24, 18, 5, top, stroke=shade(top, 0.8), sw=2))
            parts.append(P("M%g,24 L%g,24 L%g,44 L%g,44 Z" % (x, x + 40, x + 34, x + 6), col))
        svg(name, 200, 60, parts)
    svg("timer", 100, 110, [R(44, 0, 12, 14, PAL["dark"], rx=3), C(50, 60, 44, PAL["white"], stroke=PAL["navy"], sw=5),
                            C(50, 60, 36, "#eef6ff", stroke="none")] +
        [C(50 + 30 * math.sin(math.radians(a)), 60 - 30 * math.cos(math.radians(a)), 3, PAL["navy"], stroke="none")
         for a in range(0, 360, 30)])
    svg("timer_hand", 12, 40, [R(3, 0, 6, 36, PAL["red"], rx=3, stroke="none"), C(6, 34, 6, PAL["red"], stroke="none")])
    svg("timer_dot", 14, 14, [C(7, 7, 6, PAL["green"], stroke="none")])
    # stand, cupcake, topping
    svg("stand", 200, 120, [E(100, 26, 96, 18, PAL["white"], stroke=PAL["purple"]), R(88, 40, 24, 62, PAL["purple"], rx=8),
                            E(100, 106, 56, 12, PAL["purple"]), HL(60, 22, 26, 5, 0.6)])
    svg("bun", 120, 100, [P("M18,48 L102,48 L90,98 L30,98 Z", PAL["cup"])] +
        [L(30 + i * 12, 52, 34 + i * 10, 96, shade(PAL["cup"], 0.8), sw=2) for i in range(0, 6)] +
        [P("M10,50 Q14,6 60,6 Q106,6 110,50 Z", PAL["bun"], stroke=shade(PAL["bun"], 0.7)), HL(40, 24, 12, 5, 0.4)])
    svg("topping_guide", 130, 110, [P("M8,104 Q0,70 30,64 Q20,34 52,30 Q50,4 66,2 Q82,8 80,30 Q112,34 100,64 Q130,70 122,104 Z",
                                      "#ffffff", stroke=PAL["rose"], sw=3, op=0.35, stroke_dasharray="8 6")])
    tiers = [("tier1", 130, 40), ("tier2", 108, 36), ("tier3", 84, 32), ("tier4", 60, 28), ("tier5", 34, 26)]
    for name, w, h in tiers:
        svg("topping_" + name, w, h, [P("M4,%g Q0,%g %g,4 Q%g,%g %g,%g Z" % (h - 4, h / 2 - 2, w / 2, w, h / 2 - 2, w - 4, h - 4),
                                        PAL["pink"], stroke=PAL["rose"]), HL(w * 0.35, h * 0.35, w * 0.12, h * 0.12, 0.5)])
    svg("cherry", 34, 44, [P("M18,14 Q20,4 30,2", None, stroke=PAL["leaf"], sw=3), C(17, 28, 13, PAL["cherry"]), HL(12, 23, 3, 4, 0.7)])
    svg("sprinkle", 14, 6, [R(1, 1, 12, 4, PAL["yellow"], rx=2, stroke="none")])
    svg("sprinkle_b", 14, 6, [R(1, 1, 12, 4, PAL["blue"], rx=2, stroke="none")])
    svg("piping", 120, 150, [P("M10,10 L110,10 L66,132 L54,132 Z", PAL["white"], stroke="#b9c7d2"),
                             P("M22,42 L98,42 L70,122 L50,122 Z", PAL["pink"], stroke="none", op=0.9),
                             P("M52,132 L68,132 L64,148 L56,148 Z", PAL["steel"]), R(4, 4, 112, 12, PAL["teal"], rx=6),
                             HL(38, 40, 6, 14, 0.5)])
    cupcakes = []
    for k in range(4):
        x = 14 + k * 56
        cupcakes.append(G([P("M6,30 L46,30 L40,58 L12,58 Z", (PAL["cup"], PAL["cup2"], PAL["cup3"], PAL["cup4"])[k]),
                           P("M2,32 Q4,4 26,4 Q48,4 50,32 Z", PAL["bun"], stroke=shade(PAL["bun"], 0.7))],
                          "translate(%g,14)" % x))
    svg("cupcake_tray", 250, 90, [R(4, 70, 242, 16, PAL["steel"], rx=6, stroke="#7f8d98")] + cupcakes)
    svg("cupcake_tray3", 250, 90, [R(4, 70, 242, 16, PAL["steel"], rx=6, stroke="#7f8d98")] + cupcakes[1:] +
        [E(40, 84, 20, 4, shade(PAL["steel"], 0.85), stroke="none")])
    svg("hand", 84, 96, [P("M30,92 Q10,70 10,50 L10,30 Q10,22 18,22 Q26,22 26,30 L26,8 Q26,0 34,0 Q42,0 42,8 L42,40 "
                           "Q50,34 58,40 Q66,36 72,44 Q82,44 82,56 Q82,80 64,92 Z", "#ffe0c2", stroke="#c98f66")])


# ---------------------------------------------------------------- hints, bubbles
BUBBLE_AT = (612, 510)  # the praise bubble's place: over the lower cupboards, left of the buttons
def art_hints():
    svg("arrow", 90, 110, [P("M30,4 L60,4 L60,56 L84,56 L45,106 L6,56 L30,56 Z", PAL["orange"], stroke=shade(PAL["orange"], 0.7), sw=4),
                           HL(42, 28, 5, 16, 0.5)])
    svg("tapring", 120, 120, [C(60, 60, 54, PAL["glow"], stroke=PAL["orange"], sw=6, op=0.45),
                              C(60, 60, 38, None, stroke="#ffffff", sw=4, op=0.7)])
    svg("hintstar", 96, 96, [P(star_path(48, 48, 46, 20), PAL["yellow"], stroke=PAL["orange"], sw=4), HL(38, 34, 7, 5, 0.6)])
    svg("dots", 200, 24, [L(10, 12, 190, 12, PAL["white"], sw=16, op=0.85),
                          L(14, 12, 186, 12, PAL["orange"], sw=9, stroke_dasharray="14 12")])
    svg("mark_start", 64, 64, [C(32, 32, 28, PAL["green"], stroke="#ffffff", sw=5), C(32, 32, 10, "#ffffff", stroke="none")])
    svg("mark_end", 64, 64, [C(32, 32, 28, PAL["red"], stroke="#ffffff", sw=5), P(star_path(32, 32, 16, 7), "#ffffff", stroke="none")])
    svg("finger", 60, 60, [C(30, 30, 24, PAL["glow"], stroke=PAL["orange"], sw=3, op=0.6),
                           P(star_path(30, 30, 14, 6, 4), "#ffffff", stroke="none")])
    bub = "M40,150 Q0,150 4,104 Q-2,56 44,48 Q52,6 110,12 Q150,-8 196,16 Q250,0 282,40 Q330,44 326,96 Q340,146 290,152 L240,154 L220,190 L200,154 Z"
    looks = {
        "bubble_stars": (PAL["yellow"], [P(star_path(170, 88, 52, 22), PAL["yellow"], stroke=PAL["orange"], sw=4),
                                         P(star_path(84, 104, 26, 11), PAL["orange"], stroke=shade(PAL["orange"]), sw=3),
                                         P(star_path(258, 70, 26, 11), PAL["orange"], stroke=shade(PAL["orange"]), sw=3)]),
        "bubble_heart": (PAL["pink"], [P("M165,140 Q90,90 110,56 Q130,24 165,56 Q200,24 220,56 Q240,90 165,140 Z", PAL["rose"]),
                                       HL(135, 64, 10, 6, 0.6)]),
        "bubble_thumbs": (PAL["green"], [R(120, 70, 40, 66, "#ffe0c2", rx=8, stroke="#c98f66"),
                                         P("M150,72 L172,24 Q186,20 188,36 L182,64 L222,64 Q236,66 232,80 L224,128 Q220,138 206,138 L150,136 Z",
                                           "#ffe0c2", stroke="#c98f66")]),
        "bubble_medal": (PAL["blue"], [P("M140,20 L160,70 L180,70 L200,20 Z", PAL["red"]), C(170, 100, 38, PAL["yellow"], stroke=PAL["orange"], sw=5),
                                       P(star_path(170, 100, 22, 10), "#ffffff", stroke="none")]),
        "bubble_rainbow": (PAL["purple"], [P("M90,130 Q90,50 170,50 Q250,50 250,130", None, stroke=PAL["red"], sw=14),
                                           P("M106,130 Q106,66 170,66 Q234,66 234,130", None, stroke=PAL["yellow"], sw=14),
                                           P("M122,130 Q122,82 170,82 Q218,82 218,130", None, stroke=PAL["green"], sw=14),
                                           P("M138,130 Q138,98 170,98 Q202,98 202,130", None, stroke=PAL["blue"], sw=14)]),
    }
    # The praise shows over the lower cupboard doors, where nothing of the baking ever happens, with
    # its tail pointing up at the work on the counter.
    for name, (col, icon) in looks.items():
        svg(name, 330, 214, [G([P(bub, PAL["bubble"], stroke=col, sw=7)], "translate(0,202) scale(1,-1)"),
                             G(icon, "translate(0,38)")])
    svg("bubble_finish", 420, 300, [R(6, 6, 408, 288, PAL["bubble"], rx=60, stroke=PAL["rose"], sw=8),
                                    E(210, 40, 120, 22, light(PAL["pink"], 0.6), stroke="none")] +
        [P(star_path(40 + i * 85, 40 + (i % 2) * 14, 14, 6), PAL["yellow"], stroke=PAL["orange"], sw=2) for i in range(5)])
    svg("gift", 150, 140, [R(10, 50, 130, 86, PAL["red"], rx=8), R(2, 34, 146, 26, shade(PAL["red"], 0.85), rx=6),
                           R(64, 34, 22, 102, PAL["yellow"], rx=3, stroke=shade(PAL["yellow"])),
                           P("M74,34 Q40,-4 34,20 Q34,34 74,34 Q110,-4 116,20 Q116,34 74,34 Z", PAL["yellow"])])
    svg("next_btn", 110, 110, [C(55, 55, 50, PAL["green"], stroke=shade(PAL["green"], 0.6), sw=5),
                               P("M38,30 L76,55 L38,80 Z", "#ffffff", stroke="#ffffff", sw=6), HL(36, 26, 12, 6, 0.5)])
    svg("fridge_glow", 150, 262, [R(4, 4, 142, 254, None, rx=18, stroke=PAL["glow"], sw=8, op=0.9)])


# ================================================================ clip library
CLASSES = {}
SYM = "level3/"
BOWL_X = 460  # the bowls of phases 2..6 stand here on the work table


def start_keys(layer):
    """A keyed value holds its first key's value before that key; so a value that first appears in a
    later key starts from the layer's initial value, given on the first key."""
    keys = layer.get("keys")
    if not keys:
        return layer
    keys.sort(key=lambda k: k["frame"])
    init = {"x": layer.get("x", 0), "y": layer.get("y", 0), "rotation": layer.get("rotation", 0),
            "alpha": layer.get("alpha", 1), "scaleX": layer.get("scaleX", layer.get("scale", 1)),
            "scaleY": layer.get("scaleY", layer.get("scale", 1))}
    for k in keys:
        if "scale" in k:
            k["scaleX"] = k["scaleY"] = k.pop("scale")
    used = {p for k in keys for p in k if p in init}
    for p in init:  # in init's own order, so the library is the same on every run
        if p in used and p not in keys[0]:
            keys[0][p] = init[p]
    return layer


def cls(name, frames=1, layers=(), labels=None, stops=None, play=False):
    c = {"frames": frames, "layers": [start_keys(l) for l in layers if l]}
    if labels:
        c["labels"] = labels
    if stops:
        c["stops"] = stops
    if play:
        c["play"] = True
    CLASSES[name] = c
    return name


def sym(name, x=None, y=None, frames=None, keys=None, anchor="bc", **kw):
    """A symbol layer placed by an anchor: bc (bottom centre at x, y), c (centre), tl (top left), or
    an (ox, oy) offset of the symbol's top left from the anchor. Scale and rotation pivot on the anchor:
    a symbol that moves that way is wrapped in a one-layer clip whose origin is the anchor."""
    w, h = SYMBOLS[name]
    if isinstance(anchor, tuple):
        ox, oy = anchor
        tag = "p"
    else:
        ox, oy = {"bc": (-w / 2, -h), "c": (-w / 2, -h / 2), "tl": (0, 0)}[anchor]
        tag = anchor
    transformed = bool(keys) or any(k in kw for k in ("scale", "scaleX", "scaleY", "rotation"))
    if transformed and (ox, oy) != (0, 0):
        wrap = "l3_s_%s_%s" % (name, tag)
        if wrap not in CLASSES:
            cls(wrap, 1, [{"symbol": SYM + name, "x": round(ox, 1), "y": round(oy, 1)}])
        return kid(wrap, None, round(x or 0, 1), round(y or 0, 1), frames=frames, keys=keys, **kw)
    lay = {"symbol": SYM + name, "x": round((x or 0) + ox, 1), "y": round((y or 0) + oy, 1)}
    if frames is not None:
        lay["frames"] = frames
    if keys:
        lay["keys"] = [dict(k, **({"x": round(k["x"] + ox, 1)} if "x" in k else {}),
                            **({"y": round(k["y"] + oy, 1)} if "y" in k else {})) for k in keys]
    lay.update(kw)
    return lay


def kid(klass, name=None, x=0, y=0, frames=None, keys=None, **kw):
    lay = {"class": klass, "x": x, "y": y}
    if name:
        lay["name"] = name
    if frames is not None:
        lay["frames"] = frames
    if keys:
        lay["keys"] = keys
    lay.update(kw)
    return lay


def pulse(name, sym_name, frames=24, lo=0.9, hi=1.08, anchor="c"):
    """A looping pulse (hints, glows)."""
    return cls(name, frames, [sym(sym_name, 0, 0, anchor=anchor, keys=[
        {"frame": 1, "scale": lo, "ease": "strongInOut"}, {"frame": frames // 2, "scale": hi, "ease": "strongInOut"},
        {"frame": frames, "scale": lo}])], play=True)


def bob(name, sym_name, frames=16, dy=-14):
    return cls(name, frames, [sym(sym_name, 0, 0, anchor="bc", keys=[
        {"frame": 1, "y": 0, "ease": "strongInOut"}, {"frame": frames // 2, "y": dy, "ease": "strongInOut"},
        {"frame": frames, "y": 0}])], play=True)


def item(name, symbol, looks, frames=4, extra=None):
    """An item with looks: 'stand', 'offer' (with a glow, bobbing), 'ghost' (taken), 'used' (faded)."""
    layers = []
    for f in range(1, frames + 1):
        look = looks.get(f, "stand")
        if look == "offer":
            layers.append(kid("l3_glow", None, 0, 6, frames=f))
            layers.append(kid("l3_bob_" + symbol, None, 0, 0, frames=f))
        elif look == "ghost":
            layers.append(sym(symbol, 0, 0, frames=f, alpha=0.28))
        elif look == "used":
            layers.append(sym(symbol, 0, 0, frames=f, alpha=0.55))
        elif look == "stand":
            layers.append(sym(symbol, 0, 0, frames=f))
        elif look == "none":
            pass
    if extra:
        layers += extra
    if "l3_bob_" + symbol not in CLASSES:
        cls("l3_bob_" + symbol, 20, [sym(symbol, 0, 0, keys=[
            {"frame": 1, "y": 0, "ease": "strongInOut"}, {"frame": 10, "y": -8, "ease": "strongInOut"},
            {"frame": 20, "y": 0}])], play=True)
    return cls(name, frames, layers)


def K(frame, ease=None, **v):
    k = {"frame": frame}
    k.update(v)
    if ease:
        k["ease"] = ease
    return k


def stir(a, b, x=-10, y=-150):
    """A wooden spoon stirring over frames a..b (its bowl down in the batter)."""
    keys = [K(a, x=x, y=y - 60, rotation=170, alpha=0, ease="strongOut")]
    f, side = a + 3, 1
    while f < b - 3:
        keys.append(K(f, x=x + 34 * side, y=y, rotation=180 + 18 * side, alpha=1, ease="strongInOut"))
        f += 5
        side = -side
    keys.append(K(b, x=x, y=y - 60, rotation=180, alpha=0))
    return sym("spoon", x, y, frames=[a, b], keys=keys)


def pour(symbol, a, b, x=-85, y=-165, tilt=125):
    """A container comes over the bowl, tilts and pours, then leaves (frames a..b)."""
    m1, m2 = a + max(2, (b - a) // 6), b - max(2, (b - a) // 6)
    return [sym(symbol, x, y, frames=[a, b], anchor="c", keys=[
        K(a, x=x - 90, y=y - 40, rotation=0, alpha=0, ease="strongOut"), K(m1, x=x, y=y, rotation=tilt, alpha=1),
        K(m2, x=x, y=y, rotation=tilt, ease="strongIn"), K(b, x=x - 100, y=y - 50, rotation=0, alpha=0)])]


def stream(symbol, container, a, b, x=-85, y=-165, tilt=125):
    """The stream from a tilted container's mouth into the bowl (frames a..b)."""
    w, h = SYMBOLS[container]
    t = math.radians(tilt)
    mx, my = x + (h / 2) * math.sin(t), y - (h / 2) * math.cos(t)
    return sym(symbol, mx, my, frames=[a, b], anchor=(-13, 0), keys=[
        K(a, scaleY=0.1, ease="strongOut"), K(a + 3, scaleY=1), K(b - 2, scaleY=1, alpha=1), K(b, scaleY=0.3, alpha=0)])


def drop(symbol, a, b, x=0, y=-60, fromY=-260):
    """An ingredient falls into the bowl and sinks in."""
    mid = a + max(1, (b - a) * 2 // 3)
    return [sym(symbol, x, fromY, frames=[a, b], anchor="c", keys=[
        K(a, y=fromY, alpha=1, rotation=-20, ease="strongIn"), K(mid, y=y, rotation=10, scale=1),
        K(b, y=y + 20, alpha=0, scale=0.6)])]


def fill(symbol, spans, y=-90):
    """Contents of a bowl, rising as it fills: [(frame, level 0..1, alpha), ...]; hidden before the first."""
    keys = [K(f, scaleX=round(0.35 + 0.6 * s, 3), scaleY=round(0.5 + 0.5 * s, 3), y=round(y - 10 * s, 1), alpha=al)
            for f, s, al in spans]
    first = spans[0][0]
    return sym(symbol, 0, y, frames=[first, 9999], anchor="c", keys=keys)


def mixer_layers(total, on, off, head_y=-262):
    """Beaters behind the bowl front; the stand and the head over it. While on, the head is lowered
    and the beaters spin (flip) and shake."""
    a, b = on
    c, d = off
    drop_by = 70
    keys = [K(1, y=0), K(a, y=0, ease="strongOut"), K(a + 6, y=drop_by)]
    f, s = a + 7, 1
    while f < b - 1:
        keys.append(K(f, y=drop_by + s * 2, x=s * 3, scaleX=s))
        f += 2
        s = -s
    keys += [K(b, y=drop_by, x=0, scaleX=1), K(c, y=drop_by, ease="strongInOut"), K(d, y=0)]
    beaters = kid("l3_beaters", None, 0, head_y + 52, keys=[dict(k, y=k["y"] + head_y + 52, **({"x": k["x"]} if "x" in k else {})) for k in keys])
    head = kid("l3_head", None, 0, head_y, keys=[dict({kk: vv for kk, vv in k.items() if kk != "scaleX"}, y=k["y"] + head_y) for k in keys])
    swirl = sym("swirl", 0, -97, frames=[a + 6, d], anchor="c", scaleY=0.55,
                keys=[K(a + 6, alpha=0, scaleX=0.5), K(a + 10, alpha=1, scaleX=1)] +
                [K(f, scaleX=(1 if (f // 4) % 2 else -1), alpha=1) for f in range(a + 12, b, 4)] +
                [K(b, scaleX=1, alpha=1), K(d, alpha=0)])
    return [beaters], [sym("mixer_stand", 130, 8), head, kid("l3_mixer", "blenderMc", 135, -30)], swirl


def bowl(name, colour, total, labels, content):
    under, over, swirl = mixer_layers(total, content["on"], content["off"])
    layers = [sym("bowl_%s_back" % colour, 0, -70)]
    layers += content["inside"]
    layers.append(swirl)
    layers += under
    layers.append(sym("bowl_%s_front" % colour, 0, 0))
    layers += over
    layers += content.get("above", [])
    for l in layers:  # clamp open-ended spans to the timeline
        if isinstance(l.get("frames"), list):
            l["frames"] = [l["frames"][0], min(l["frames"][1], total)]
    return cls(name, total, layers, labels=labels)


def build_library():
    # ------------------------------------------------ shared bits
    pulse("l3_glow", "glow", 24, 0.92, 1.06)
    cls("l3_arrowBob", 16, [sym("arrow", 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(8, y=-16, ease="strongInOut"),
                                                     K(16, y=0)])], play=True)
    pulse("l3_tapRing", "tapring", 20, 0.85, 1.05)
    pulse("l3_starPulse", "hintstar", 20, 0.8, 1.1)
    pulse("l3_markStart", "mark_start", 16, 0.9, 1.1)
    pulse("l3_markEnd", "mark_end", 16, 0.9, 1.1)

    # ------------------------------------------------ kitchen: cupboard and fridge
    cls("l3_door", 19, [sym("door", 0, 0, anchor="tl", keys=[
        K(1, scaleX=1), K(2, scaleX=1, ease="strongOut"), K(10, scaleX=0.12), K(11, scaleX=0.12, ease="strongIn"), K(19, scaleX=1)])],
        stops=[1, 10])
    # a pack taken out of the cupboard leaves nothing behind
    item("l3_cupFlour", "pack_flour", {1: "stand", 2: "none"}, frames=2)
    item("l3_cupSugar", "pack_sugar", {1: "stand", 2: "none"}, frames=2)
    cls("l3_cupboard", 1, [sym("cupboard", 0, 0, anchor="tl"), sym("jars", 330, 150),
                           kid("l3_cupFlour", "itemMc1", 72, 150), kid("l3_cupSugar", "itemMc2", 200, 150)] +
        [kid("l3_door", "glassMc%d" % (i + 1), 10 + i * 128, 9) for i in range(3)])
    item("l3_milk", "milk", {1: "stand", 2: "offer", 3: "stand", 4: "ghost"})
    cls("l3_fridgeDoor", 2, [sym("fridge_door", 0, 0, frames=1, anchor="tl"), sym("fridge_door_open", 118, 0, frames=2, anchor="tl")])
    cls("l3_fridge", 1, [sym("fridge", 0, 0, anchor="tl"), kid("l3_milk", "milkMc2", 46, 234), kid("l3_milk", "milkMc3", 104, 234),
                         kid("l3_fridgeDoor", "doorMc", 0, 0)])
    cls("l3_bg", 1, [sym("kitchen", 0, 0, anchor="tl"), kid("l3_cupboard", "boxMc", 30, 22), kid("l3_fridge", "fridgeMc", 800, 58)])

    # ------------------------------------------------ phase 1
    for k, pack in ((1, "pack_flour"), (2, "pack_sugar")):
        cls("l3_packOpen%d" % k, 11, [
            sym(pack + "_body", 0, 0),
            sym(pack + "_top", 0, -94, frames=[1, 11], keys=[K(1, x=0, y=-94, rotation=0, alpha=1),
                                                            K(2, x=0, y=-94, rotation=0, ease="strongOut"),
                                                            K(11, x=70, y=-150, rotation=50, alpha=0)]),
            sym("sparkle", 0, -104, frames=[2, 11], anchor="c", keys=[K(2, scale=0.2, alpha=1, ease="strongOut"),
                                                                       K(7, scale=1.3), K(11, scale=0.4, alpha=0)])])
        # 1 the place waiting for the pack, 2 the pack opening, 3 nothing (the pack is poured: its
        # place leaves no mark), 4 the opened pack offered
        cls("l3_place%d" % k, 4, [sym("place", 0, 6, frames=[1, 1]), kid("l3_packOpen%d" % k, "Anim1", 0, 0, frames=2),
                                  kid("l3_glow", None, 0, 6, frames=4), sym(pack + "_open", 0, 0, frames=4)])
    for name, total, pack, heap, cue_end in (("l3_pourFlour", 55, "pack_flour", "fill_flour", 44),
                                             ("l3_pourSugar", 46, "pack_sugar", "fill_sugar", 40)):
        layers = [sym("small_bowl_back", 0, -55),
                  sym(heap, 0, -80, frames=[12, total], anchor="c", keys=[K(12, scaleX=0.3, scaleY=0.4, y=-74), K(total - 6, scaleX=0.8, scaleY=1, y=-82)]),
                  stream("stream_white", pack, 9, cue_end, x=-40, y=-180, tilt=120),
                  sym("small_bowl_front", 0, 0),
                  sym("puff", 10, -86, frames=[10, cue_end], anchor="c",
                      keys=[K(f, scale=(0.6 if (f // 4) % 2 else 0.9), alpha=0.8) for f in range(10, cue_end, 4)] + [K(cue_end, alpha=0)])]
        layers += pour(pack + "_open", 2, total - 1, x=-40, y=-180, tilt=120)  # its top cut off
        cls(name, total, layers)
    cls("l3_knife", 3, [sym("board", 0, 0), sym("knife", 0, -18, frames=1),
                        kid("l3_glow", None, 0, 6, frames=2), sym("board", 0, 0, frames=2),
                        kid("l3_bob_knife", None, 0, -18, frames=2)])
    if "l3_bob_knife" not in CLASSES:
        cls("l3_bob_knife", 20, [sym("knife", 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(10, y=-8, ease="strongInOut"), K(20, y=0)])], play=True)
    for n, f in ((1, 40), (2, 40), (3, 37), (4, 46), (5, 36)):
        cls("l3_ctrl%d" % n, f, [], play=True)

    # ------------------------------------------------ ingredients (looks 1 stand, 2 used, 3 offered, 4 taken)
    std = {1: "stand", 2: "used", 3: "offer", 4: "ghost"}
    for name, symbol in (("l3_butter", "butter"), ("l3_cocoa", "cocoa_tin"), ("l3_sugarBowl", "sugar_bowl"),
                         ("l3_chips", "chips_bag"), ("l3_yogurt", "yogurt"), ("l3_soda", "soda_spoon"),
                         ("l3_flourCup", "flour_cup"), ("l3_sugarSpoon", "sugar_spoon"),
                         ("l3_oil", "oil"), ("l3_honey", "honey")):
        item(name, symbol, std)
    # the milk glasses: 1 filled, 2 empty and waiting, 3 offered, 4 taken
    item("l3_glass", "glass_milk", {1: "stand", 2: "none", 3: "offer", 4: "ghost"},
         extra=[kid("l3_glassWait", None, 0, 0, frames=2)])
    cls("l3_glassWait", 20, [sym("glass", 0, 0, keys=[K(1, scale=1, ease="strongInOut"), K(10, scale=1.08, ease="strongInOut"), K(20, scale=1)]),
                             sym("sparkle", 26, -100, anchor="c", keys=[K(1, scale=0.5, rotation=0), K(20, scale=1, rotation=90)])], play=True)
    # eggs: 1 four standing; 2/4/6/8 offered with 4/3/2/1 eggs; 3/5/7/9 one carried
    egg_layers = []
    for f in range(1, 10):
        n = 4 if f <= 2 else (4 - (f - 1) // 2)
        if f == 1:
            n = 4
        if f in (2, 4, 6, 8):
            egg_layers.append(kid("l3_glow", None, 0, 6, frames=f))
        for e in range(n):
            ex = -63 + e * 42
            if f in (2, 4, 6, 8) and e == n - 1:
                egg_layers.append(kid("l3_bob_egg", None, ex, -30, frames=f))
            else:
                egg_layers.append(sym("egg", ex, -30, frames=f))
        egg_layers.append(sym("carton", 0, 0, frames=f))
    cls("l3_bob_egg", 20, [sym("egg", 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(10, y=-10, ease="strongInOut"), K(20, y=0)])], play=True)
    # eggs sit inside the carton: draw the carton front again on top
    cls("l3_eggs", 9, egg_layers)
    # vanilla bottle: 1 closed, 2 opening (the opener), 3 opened and offered, 4 taken, 5 used
    cls("l3_capTwist", 10, [sym("vanilla_cap", 0, 0, keys=[K(1, y=0, rotation=0, ease="strongInOut"), K(4, y=-6, rotation=-25, ease="strongInOut"),
                                                        K(7, y=-14, rotation=20, ease="strongOut"), K(10, x=40, y=-40, rotation=80, alpha=0.2)])],
        play=True, stops=[10])
    cls("l3_vanilla", 5, [sym("vanilla_body", 0, 0, frames=[1, 2]), sym("vanilla_cap", 0, -104, frames=1),
                          kid("l3_capTwist", "opener", 0, -104, frames=2),
                          kid("l3_glow", None, 0, 6, frames=3), kid("l3_bob_vanilla_body", None, 0, 0, frames=3),
                          sym("vanilla_body", 0, 0, frames=4, alpha=0.28), sym("vanilla_body", 0, 0, frames=5, alpha=0.55)])
    cls("l3_bob_vanilla_body", 20, [sym("vanilla_body", 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(10, y=-8, ease="strongInOut"), K(20, y=0)])], play=True)

    # ------------------------------------------------ the mixer switch
    cls("l3_switch", 2, [sym("switch_off", 0, 0, frames=1, anchor="c"), sym("switch_on", 0, 0, frames=2, anchor="c")])
    cls("l3_mixer", 1, [kid("l3_switch", "onMc1", 0, 0)])

    # ------------------------------------------------ the bowls of phases 2..5
    cls("l3_beaters", 1, [sym("beaters", 0, 0, anchor=(-35, 0))])
    cls("l3_head", 1, [sym("mixer_head", 0, 0, anchor=(-22, 0))])
    bowl("l3_bowl2", "blue", 215, {"start1": 2, "start2": 61, "start3": 122, "start4": 124, "start5": 201}, {
        "on": (124, 200), "off": (201, 215),
        "inside": [fill("fill_butter", [(16, 0.3, 1), (60, 0.7, 1), (121, 0.8, 1)]),
                   fill("fill_choc", [(66, 0.2, 0), (90, 0.75, 0.9), (121, 0.85, 1)]),
                   sym("heap_sugar", 0, -70, frames=[122, 140], anchor="c", keys=[K(122, scale=0.4), K(123, scale=1, alpha=1), K(140, alpha=0)]),
                   fill("fill_batterChoc", [(134, 0.5, 0), (180, 0.95, 1), (215, 0.95, 1)])] +
                  drop("butter", 2, 21) + [stir(22, 58), stir(78, 118)] + drop("sugar_bowl", 122, 123, fromY=-140),
        "above": pour("cocoa_tin", 61, 76) +
                 [sym("puff", 0, -120, frames=[66, 80], anchor="c", keys=[K(66, scale=0.3, alpha=1, ease="strongOut"), K(80, scale=1.6, alpha=0)])]})
    bowl("l3_bowl3", "green", 201, {"star1": 2, "star2": 61, "star3": 84, "start4": 86, "start5": 177}, {
        "on": (86, 176), "off": (177, 201),
        "inside": [fill("fill_choc", [(10, 0.3, 1), (60, 0.7, 1)]),
                   fill("fill_pink", [(64, 0.3, 0), (80, 0.8, 1)]),
                   sym("heap_sugar", 0, -70, frames=[84, 100], anchor="c", keys=[K(84, scale=0.3), K(85, scale=0.9, alpha=1), K(100, alpha=0)]),
                   fill("fill_batter", [(100, 0.4, 0), (150, 0.95, 1), (201, 0.95, 1)]),
                   stir(22, 58), stir(66, 82)] + drop("soda_spoon", 84, 85, fromY=-120),
        "above": pour("chips_bag", 2, 22, tilt=140) + pour("yogurt", 61, 68) +
                 [sym("puff", 0, -120, frames=[8, 22], anchor="c", keys=[K(8, scale=0.3, alpha=1), K(22, scale=1.4, alpha=0)])]})
    bowl("l3_bowl4", "purple", 367, {"step1": 1, "start1": 2, "step2": 36, "start2": 37, "step3": 71, "start3": 72,
                                     "step4": 107, "start4": 108, "start5": 143, "start6": 205, "start7": 259, "start8": 346}, {
        "on": (260, 345), "off": (346, 367),
        "inside": [fill("fill_yolk", [(12, 0.2, 1), (36, 0.35, 1), (71, 0.5, 1), (107, 0.62, 1), (142, 0.72, 1)]),
                   stream("stream_vanilla", "vanilla_body", 150, 192),
                   fill("fill_flour", [(210, 0.3, 0), (250, 0.85, 1)]),
                   fill("fill_batter", [(270, 0.5, 0), (330, 0.95, 1), (367, 0.95, 1)]),
                   stir(222, 256)],
        "above": sum([egg_crack(f) for f in (2, 37, 72, 108)], []) + pour("vanilla_body", 143, 204) + pour("flour_cup", 205, 222)})
    bowl("l3_bowl5", "orange", 288, {"start1": 2, "start2": 53, "start3": 116, "start4": 192, "start5": 194, "start6": 273}, {
        "on": (194, 272), "off": (273, 288),
        "inside": [fill("fill_oil", [(5, 0.2, 1), (14, 0.6, 1)]),
                   stream("stream_yellow", "oil", 5, 12),
                   fill("fill_milk", [(70, 0.3, 0), (110, 0.75, 0.8), (180, 0.9, 0.9), (230, 0.9, 0)]),
                   stream("stream_milk", "glass_milk", 68, 110, tilt=120), stream("stream_milk", "glass_milk", 138, 176, tilt=120),
                   sym("heap_sugar", 0, -70, frames=[192, 205], anchor="c", keys=[K(192, scale=0.3), K(193, scale=0.9, alpha=1), K(205, alpha=0)]),
                   fill("fill_batter", [(200, 0.6, 0), (250, 0.98, 1), (288, 0.98, 1)]),
                   stir(12, 50)] + drop("honey", 192, 193, fromY=-120),
        "above": pour("oil", 2, 14) + pour("glass_milk", 53, 114, tilt=120) + pour("glass_milk", 116, 190, tilt=120)})

    # ------------------------------------------------ phase 6: batter bowl, scoop, cups
    scoop_keys = []
    layers6 = [sym("bowl_teal_back", 0, -70),
               fill("fill_batter", [(1, 0.95, 1), (21, 0.8, 1), (41, 0.6, 1), (61, 0.4, 1), (81, 0.2, 1)]),
               sym("bowl_teal_front", 0, 0)]
    for a, b in ((2, 21), (22, 41), (42, 61), (62, 81)):
        mid = (a + b) // 2
        layers6.append(sym("scoop", 20, -150, frames=[a, mid], anchor="c", keys=[K(a, x=60, y=-170, rotation=0, alpha=0, ease="strongOut"),
                                                                                   K(a + 3, x=20, y=-120, rotation=-30, alpha=1, ease="strongIn"),
                                                                                   K(mid, x=0, y=-70, rotation=-50)]))
        layers6.append(sym("scoop_full", 0, -70, frames=[mid + 1, b], anchor="c", keys=[K(mid + 1, x=0, y=-70, rotation=-50, ease="strongOut"),
                                                                                         K(b - 2, x=40, y=-170, rotation=0, alpha=1), K(b, alpha=0)]))
        layers6.append(sym("puff", 0, -90, frames=[a + 2, a + 12], anchor="c", keys=[K(a + 2, scale=0.3, alpha=1), K(a + 12, scale=1.2, alpha=0)]))
    layers6[1]["frames"] = [1, 81]
    cls("l3_batterBowl", 81, layers6, labels={"step1": 1, "start1": 2, "step2": 21, "start2": 22, "step3": 41, "start3": 42,
                                              "step4": 61, "start4": 62})
    item("l3_scoop", "scoop", {1: "stand", 2: "offer", 3: "stand", 4: "ghost"})
    cls("l3_cupMark", 1, [sym("cup_rim", 0, 0, anchor="c")])
    for k in range(1, 5):
        cls("l3_cup%d" % k, 15, [sym("cup%d" % k, 0, 0),
                                 sym("cup_batter", 0, -46, frames=[2, 15], keys=[K(2, scaleX=0.5, scaleY=0.1, y=-50, ease="strongOut"),
                                                                                  K(10, scaleX=1.05, scaleY=1.1, y=-56),
                                                                                  K(15, scaleX=1, scaleY=1, y=-54)]),
                                 kid("l3_cupMark", "hitMc", 0, -52)], stops=[15])
    cls("l3_cupTray", 1, [sym("tray", 0, 4)] + [kid("l3_cup%d" % k, "creamMc%d" % k, -120 + (k - 1) * 80, -8) for k in range(1, 5)])

    # ------------------------------------------------ phase 7: oven, tray, timer
    cls("l3_flame", 8, [sym("flame", x, 0, keys=[K(1, scaleY=1, scaleX=1), K(3, scaleY=1.2 - d, scaleX=0.92), K(5, scaleY=0.9 + d, scaleX=1.06),
                                                K(7, scaleY=1.15 - d, scaleX=0.95), K(8, scaleY=1)]) for x, d in ((-70, 0), (0, 0.15), (70, 0))],
        play=True)
    cls("l3_ovenTray", 2, [sym("oventray_raw", 0, 0, frames=1), sym("oventray_baked", 0, 0, frames=2)])
    cls("l3_doorClose", 8, [sym("oven_door", 0, 0, anchor="tl", keys=[K(1, scaleX=0.2, ease="bounceOut"), K(8, scaleX=1)])], play=True, stops=[8])
    cls("l3_doorOpen", 8, [sym("oven_door", 0, 0, anchor="tl", keys=[K(1, scaleX=1, ease="strongOut"), K(6, scaleX=0.18), K(8, scaleX=0.2)])],
        play=True, stops=[8])
    cls("l3_ovenDoor", 2, [kid("l3_doorClose", None, 0, 0, frames=1), kid("l3_doorOpen", None, 0, 0, frames=2)])
    cls("l3_oven", 1, [sym("oven", 0, 0), kid("l3_flame", "fireMc", 0, -24), kid("l3_ovenTray", "foodClip", 0, -68),
                       kid("l3_ovenDoor", "doorMc", -126, -186)])
    cls("l3_trayTable", 5, [sym("oventray_raw", 0, 0, frames=1),
                            kid("l3_glow", None, 0, 6, frames=2), kid("l3_bob_oventray_raw", None, 0, 0, frames=2),
                            # 3 (the tray in the oven) nothing; 4 its place pulses for the baked tray
                            kid("l3_placeWait", None, 0, 6, frames=4), sym("place_pad", 0, 6, frames=4, anchor="c", alpha=0),
                            sym("oventray_baked", 0, 0, frames=5)])
    cls("l3_bob_oventray_raw", 20, [sym("oventray_raw", 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(10, y=-8, ease="strongInOut"), K(20, y=0)])], play=True)
    pulse("l3_placeWait", "place", 20, 0.9, 1.15)
    timer = [sym("timer", 0, 0)]
    timer.append(sym("timer_hand", 0, -50, anchor=(-6, -34), keys=[K(1, rotation=0), K(2, rotation=0), K(76, rotation=360)]))
    for i in range(12):
        a = math.radians(i * 30)
        timer.append(sym("timer_dot", 30 * math.sin(a), -50 - 30 * math.cos(a) + 7, frames=[2 + i * 6, 76]))
    timer.append(sym("sparkle", 34, -96, frames=[76, 76], anchor="c"))
    cls("l3_timer", 76, timer)

    # ------------------------------------------------ phase 8: stand, cupcake, topping
    cls("l3_bun", 1, [sym("bun", 0, 0)])
    top = [sym("topping_guide", 0, 4)]
    tiers = [("tier1", 2, 36, 0), ("tier2", 30, 66, -24), ("tier3", 60, 96, -46), ("tier4", 90, 122, -66), ("tier5", 116, 138, -82)]
    for t, a, b, y in tiers:
        top.append(sym("topping_" + t, 0, y, frames=[a, 150], keys=[K(a, scaleX=0.15, scaleY=0.15, alpha=0.7), K(b, scaleX=1, scaleY=1, alpha=1)]))
    for i, (sx, sy, f) in enumerate(((-40, -16, 40), (30, -20, 52), (-20, -40, 70), (24, -52, 84), (-12, -66, 104), (10, -76, 126))):
        top.append(sym("sprinkle" if i % 2 else "sprinkle_b", sx, sy, frames=[f, 150], anchor="c", rotation=20 * (i - 2)))
    top.append(sym("cherry", 0, -96, frames=[139, 150], keys=[K(139, y=-150, scale=0.5, ease="bounceOut"), K(150, y=-96, scale=1)]))
    cls("l3_topping", 150, top)
    cls("l3_stand", 1, [sym("stand", 0, 0), kid("l3_bun", "bunMc", 0, -88), kid("l3_topping", "creamAnim", 0, -136)])
    item("l3_piping", "piping", {1: "used", 2: "offer", 3: "ghost"}, frames=3)
    cls("l3_cupcakes", 2, [sym("cupcake_tray", 0, 0, frames=1), sym("cupcake_tray3", 0, 0, frames=2)])
    cls("l3_rubHint", 24, [sym("hand", 0, 0, anchor="tl", keys=[K(1, x=-50, y=-10, rotation=-10, ease="strongInOut"),
                                                                 K(12, x=30, y=-20, rotation=10, ease="strongInOut"),
                                                                 K(24, x=-50, y=-10, rotation=-10)])], play=True)

    # ------------------------------------------------ the work table: eight phases
    T = []
    T += [kid("l3_knife", "knifeMc", -50, 8, frames=1), kid("l3_place1", "foodClip1", 100, 14, frames=1),
          kid("l3_place2", "foodClip2", 230, 14, frames=1), kid("l3_pourFlour", "foodAnim1", 360, 18, frames=1),
          kid("l3_pourSugar", "foodAnim2", 540, 18, frames=1), kid("l3_ctrl1", "ctrlMc1", 0, 0, frames=1)]
    for ph, names, classes, bowlc, bowln in (
            (2, ("foodMc_1", "foodMc_2", "foodMc_3"), ("l3_butter", "l3_cocoa", "l3_sugarBowl"), "l3_bowl2", "mainAnim"),
            (3, ("foodMc01", "foodMc02", "foodMc03"), ("l3_chips", "l3_yogurt", "l3_soda"), "l3_bowl3", "mainAnim1")):
        for i, (n, c) in enumerate(zip(names, classes)):
            T.append(kid(c, n, 10 + i * 120, 14, frames=ph))
        T.append(kid(bowlc, bowln, BOWL_X, 18, frames=ph))
        T.append(kid("l3_ctrl%d" % ph, "ctrlMc%d" % ph, 0, 0, frames=ph))
    T += [kid("l3_eggs", "itemMc01", -30, 14, frames=4), kid("l3_vanilla", "itemMc02", 95, 14, frames=4),
          kid("l3_flourCup", "itemMc03", 180, 14, frames=4), kid("l3_sugarSpoon", "itemMc04", 290, 14, frames=4),
          kid("l3_bowl4", "mainAnim2", BOWL_X, 18, frames=4), kid("l3_ctrl4", "ctrlMc4", 0, 0, frames=4)]
    T += [kid("l3_oil", "itemClip1", 10, 14, frames=5), kid("l3_glass", "itemClip2", 110, 14, frames=5),
          kid("l3_glass", "itemClip3", 200, 14, frames=5), kid("l3_honey", "itemClip4", 300, 14, frames=5),
          kid("l3_bowl5", "mainAnim3", BOWL_X, 18, frames=5), kid("l3_ctrl5", "ctrlMc5", 0, 0, frames=5)]
    T += [kid("l3_batterBowl", "foodAnim", BOWL_X, 18, frames=6), kid("l3_cupTray", "fillMc", 480, 16, frames=6),
          kid("l3_scoop", "spMc", 250, 12, frames=6)]
    T += [kid("l3_trayTable", "foodMc1", 72, 16, frames=7, scale=1.15), kid("l3_timer", "loaderClip", 250, 14, frames=7),
          kid("l3_oven", "ovenMc", 450, 20, frames=7)]
    T += [kid("l3_cupcakes", "cupcakeMc", 60, 16, frames=8), kid("l3_piping", "creamTool", 250, 14, frames=8),
          kid("l3_stand", "cakeClip", 450, 16, frames=8)]
    cls("l3_table", 8, T)

    # ------------------------------------------------ guide arrow, hint star, swipe paths
    off = (-600, -600)
    # page coordinates: the work table's origin is (150, 390)
    tx, ty = 150, 390
    arrow_at = {1: off, 2: (102, 214), 4: (230, 214), 6: (745, 318), 7: (745, 318), 8: (745, 318), 9: (745, 318),
                10: (600, 252), 11: (499, 252), 12: (678, 140), 13: (678, 140), 14: (600, 268), 15: (210, 300), 16: (600, 232)}
    ring_at = {1: off, 2: off, 3: off, 4: off, 5: off, 6: (745, 378), 7: (745, 378), 8: (745, 378), 9: (745, 378),
               10: (600, 310), 11: (499, 310), 12: (678, 194), 13: (678, 194), 14: (600, 326), 15: (210, 360), 16: (600, 290)}
    arrow_rot = {2: 180, 4: 180}
    akeys, rkeys = [], []
    for f in range(1, 17):
        ax, ay = arrow_at.get(f, off)
        rx, ry = ring_at.get(f, off)
        rot = arrow_rot.get(f, 0)
        akeys.append(K(f, x=ax, y=ay if rot == 0 else ay, rotation=rot))
        rkeys.append(K(f, x=rx, y=ry))
    cls("l3_guide", 16, [kid("l3_tapRing", "hitClip", off[0], off[1], keys=rkeys),
                         kid("l3_arrowBob", "arrowPic", off[0], off[1], keys=akeys)])
    star_at = {1: off, 2: (tx + 360, ty - 150), 3: (tx + 540, ty - 150), 4: (tx + BOWL_X, ty - 160), 5: (tx + BOWL_X, ty - 160),
               6: (tx + BOWL_X, ty - 160), 7: (tx + 70, ty - 150), 8: (tx + 480, ty - 110), 9: (tx + 450, ty - 170), 10: (tx + 450, ty - 262)}
    cls("l3_hint", 10, [kid("l3_starPulse", "star", off[0], off[1], keys=[K(f, x=star_at[f][0], y=star_at[f][1]) for f in range(1, 11)])])
    # swipe paths: (start, end) in page coordinates
    paths = {2: ((tx + 100 - 66, ty - 98), (tx + 100 + 66, ty - 98)),
             3: ((tx + 230 - 66, ty - 98), (tx + 230 + 66, ty - 98)),
             4: ((tx + 95 - 60, ty - 120), (tx + 95 + 60, ty - 70)),
             5: ((826, 160), (700, 160)),
             6: ((700, 160), (826, 160))}
    lay = []
    for f, ((x1, y1), (x2, y2)) in paths.items():
        ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
        dist = math.hypot(x2 - x1, y2 - y1)
        lay.append({"symbol": SYM + "dots", "frames": f, "x": x1, "y": y1, "rotation": round(ang, 1),
                    "scaleX": round(dist / 200.0, 3), "keys": []})
        # the dots symbol is drawn from its left middle
        lay[-1]["x"] = round(x1 + 12 * math.sin(math.radians(ang)), 1)
        lay[-1]["y"] = round(y1 - 12 * math.cos(math.radians(ang)), 1)
        del lay[-1]["keys"]
    h1 = [K(1, x=off[0], y=off[1])] + [K(f, x=p[0][0], y=p[0][1]) for f, p in paths.items()]
    h2 = [K(1, x=off[0], y=off[1])] + [K(f, x=p[1][0], y=p[1][1]) for f, p in paths.items()]
    cls("l3_swipe", 6, lay + [kid("l3_markStart", "hit1", off[0], off[1], keys=h1), kid("l3_markEnd", "hit2", off[0], off[1], keys=h2)])

    # ------------------------------------------------ praise and finish bubble
    cls("l3_nextBtn", 1, [sym("next_btn", 0, 0, anchor="c")])
    cupcake = [sym("bun", 0, 0)] + [sym("topping_" + t, 0, y) for t, y in
                                    (("tier1", -48), ("tier2", -72), ("tier3", -94), ("tier4", -114), ("tier5", -130))]
    cupcake.append(sym("cherry", 0, -144))
    cls("l3_finishCake", 24, [kid("l3_cakeStatic", None, 0, 0, keys=[K(1, y=0, ease="strongInOut"), K(12, y=-10, ease="strongInOut"),
                                                                      K(24, y=0)])], play=True)
    cls("l3_cakeStatic", 1, cupcake)
    # The bubble clip stands over the lower cupboards (the praise looks); the finish bubble of
    # frame 1 is drawn back in the middle of the page.
    fx, fy = 512 - BUBBLE_AT[0], 280 - BUBBLE_AT[1]
    bub = [sym("bubble_finish", fx, fy, frames=1, anchor="c"), kid("l3_giftBounce", None, fx - 128, fy + 40, frames=1, scale=0.8),
           kid("l3_finishCake", None, fx + 8, fy + 100, frames=1), kid("l3_nextBtn", "nextBut1", fx + 138, fy + 40, frames=1)]
    for f, s in ((2, "bubble_stars"), (3, "bubble_thumbs"), (4, "bubble_heart"), (5, "bubble_medal"), (6, "bubble_rainbow")):
        bub.append(sym(s, 0, 0, frames=f, anchor="c", scale=0.82))
    cls("l3_giftBounce", 24, [sym("gift", 0, 0, anchor="c", keys=[K(1, y=0, rotation=-4, ease="strongInOut"), K(12, y=-12, rotation=4, ease="strongInOut"),
                                                                   K(24, y=0, rotation=-4)])], play=True)
    cls("l3_bubble", 7, bub, labels={"end": 7})
    cls("l3_mixerLoop", 73, [])

    # ------------------------------------------------ pictures carried in the drag proxy
    carry = {44: "pack_flour", 45: "pack_sugar", 46: "pack_flour_open", 47: "pack_sugar_open", 48: "knife",
             49: "butter", 50: "cocoa_tin", 51: "sugar_bowl", 52: "chips_bag", 53: "yogurt", 54: "soda_spoon",
             55: "egg", 56: "finger", 57: "vanilla_body", 58: "flour_cup", 59: "sugar_spoon", 60: "milk", 61: "milk",
             62: "oil", 63: "glass_milk", 64: "glass_milk", 65: "honey", 66: "scoop", 67: "scoop_full",
             68: "oventray_raw", 69: "oventray_baked", 70: "bun", 71: "piping"}
    for code, s in carry.items():
        if s == "piping":  # the nozzle sits on the pointer
            cls("l3_carry%d" % code, 1, [sym(s, 0, 20, scale=1.1)])
        else:  # the tray lies a little larger on the table than in the oven
            cls("l3_carry%d" % code, 1, [sym(s, 0, 0, anchor="c", scale=1.28 if code in (68, 69) else 1.12)])

    # ------------------------------------------------ the page
    cls("page_level3", 1, [kid("l3_bg", "bgClip"), kid("l3_table", "mainMc", tx, ty), kid("l3_swipe", "line1"),
                           kid("l3_hint", "starClip"), kid("l3_guide", "arrowMc1"), kid("l3_rubHint", "mouseMc", 600, 250),
                           kid("l3_bubble", "dreamClip1", *BUBBLE_AT), kid("l3_mixerLoop", "mixsudCtrl")])


def egg_crack(a):
    """An egg comes over the bowl, taps the rim twice, cracks and the yolk falls in (from frame a)."""
    return [sym("egg", -10, -150, frames=[a, a + 6], anchor="c", keys=[K(a, x=-80, y=-200, rotation=-30, ease="strongOut"),
                                                                        K(a + 2, x=-10, y=-110, rotation=10), K(a + 4, x=-10, y=-130, rotation=-10),
                                                                        K(a + 6, x=-10, y=-108, rotation=0)]),
            sym("egg_half_l", -24, -110, frames=[a + 7, a + 20], anchor="c", keys=[K(a + 7, x=-24, y=-110, rotation=0, ease="strongOut"),
                                                                                   K(a + 20, x=-80, y=-170, rotation=-60, alpha=0)]),
            sym("egg_half_r", 4, -110, frames=[a + 7, a + 20], anchor="c", keys=[K(a + 7, x=4, y=-110, rotation=0, ease="strongOut"),
                                                                                 K(a + 20, x=60, y=-170, rotation=60, alpha=0)]),
            sym("yolk", -10, -100, frames=[a + 7, a + 16], anchor="c", keys=[K(a + 7, y=-100, ease="strongIn"), K(a + 16, y=-64, alpha=0.4)]),
            sym("sparkle", -10, -110, frames=[a + 6, a + 12], anchor="c", keys=[K(a + 6, scale=0.3), K(a + 12, scale=1.2, alpha=0)])]


def main():
    for f in os.listdir(HERE):
        if f.endswith(".svg"):
            os.remove(os.path.join(HERE, f))
    art_kitchen(); art_cupboard(); art_jars(); art_door(); art_fridge(); art_fridge_door(); art_fridge_door_open()
    art_milk(); art_glow(); art_place(); art_packs(); art_knife(); art_bowls(); art_ingredients(); art_phase6to8(); art_hints()
    build_library()
    lib = {"symbols": "art", "classes": CLASSES}
    write_json(LIB, lib)
    print("%d symbols, %d classes -> %s" % (len(SYMBOLS), len(CLASSES), LIB))


if __name__ == "__main__":
    main()
