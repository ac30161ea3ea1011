"""Drawings shared by the shopping pages of recipes 2 and 3 (the shopping lists and the checkout):
the shop's walls and shelves, the shopper with her trolley and thought bubble, the goods a recipe
does not need, the guide arrows, and the checkout's till, scanner, bag, card machine, receipt
printer and customer.

Each recipe dresses the same drawings in its own look: THEMES["r2"] (the chocolate cupcake:
cocoa browns with yellow) and THEMES["r3"] (the blueberry cupcake: blues with pink). The recipe's
own ingredients come from its ingredients module (recipes/recipeN/art/ingredientsN.py); the
other goods here use the same size convention: standing on y = 0, centred on x = 0, inside
(-75, -160, 150, 170).

Every function returns SVG shapes without the <svg> around them. Standard library only.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawkit import OUTLINE_W, circle, ellipse, highlight as hl, line, path, rect, shade, style  # noqa: E402
from svgkit import clip_layer, hex_rgb, palette_colours, star_xy, svg_doc, write_text  # noqa: E402

P = palette_colours()
GOOD_BOX = (-75, -160, 150, 170)


def tint(hexc, f=0.5):
    """hexc moved towards white by f."""
    r, g, b = hex_rgb(hexc)
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * f) for c in (r, g, b))


def poly(pts, fill, stroke=None, sw=OUTLINE_W, op=None):
    return '<polygon points="%s"%s/>' % (" ".join("%.1f,%.1f" % p for p in pts), style(fill, stroke, sw, op))


def g(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


def star(cx, cy, ro, ri, fill=None, stroke=None, sw=3, rot=-90):
    return poly(star_xy(cx, cy, ro, ri, 5, rot), fill or P["yellow"], stroke or P["yellowDark"], sw)


def write_svg(folder, name, box, body):
    write_text(os.path.join(folder, name + ".svg"), svg_doc(box, body))


THEMES = {
    "r2": dict(wall=P["cream"], wall2=P["cream2"], stripe=P["chocLight"], accent=P["choc"], accentD=P["chocDark"],
               bright=P["yellow"], brightD=P["yellowDark"], shelf=P["wood"], shelfD=P["woodDark"],
               floor=P["peach"], shirt=P["yellow"], skirt=P["choc"], hair=P["chocDark"], trolley=P["yellow"],
               arrow=P["orange"], arrowD=P["orangeDark"], panel=P["paper"], awning=P["chocLight"],
               card=P["blueberry"]),
    "r3": dict(wall=P["skyLight"], wall2=P["sky"], stripe=P["blueberryLight"], accent=P["blueberry"],
               accentD=P["blueberryDark"], bright=P["pink"], brightD=P["pinkDark"], shelf=P["lilac"],
               shelfD=P["lilacDark"], floor=P["pinkLight"], shirt=P["pink"], skirt=P["blueberry"],
               hair=P["orangeDark"], trolley=P["blueberry"], arrow=P["pink"], arrowD=P["pinkDark"],
               panel=P["paper"], awning=P["blueberryLight"], card=P["orange"]),
}


# ---------------------------------------------------------------- faces and people
def face(cx, cy, s=1.0, mood="smile"):
    o = [circle(cx - 12 * s, cy - 4 * s, 4.5 * s, P["outline"], "none"),
         circle(cx + 12 * s, cy - 4 * s, 4.5 * s, P["outline"], "none"),
         circle(cx - 10.5 * s, cy - 5.5 * s, 1.6 * s, "#ffffff", "none"),
         circle(cx + 13.5 * s, cy - 5.5 * s, 1.6 * s, "#ffffff", "none"),
         ellipse(cx - 22 * s, cy + 6 * s, 6 * s, 4 * s, P["cheek"], "none", op=0.8),
         ellipse(cx + 22 * s, cy + 6 * s, 6 * s, 4 * s, P["cheek"], "none", op=0.8)]
    if mood == "open":
        o.append(path("M%g,%g Q%g,%g %g,%g Z" % (cx - 9 * s, cy + 6 * s, cx, cy + 20 * s, cx + 9 * s, cy + 6 * s),
                      P["strawberryDark"], P["outline"], 2.5 * s))
    elif mood == "no":
        o.append(line("M%g,%g Q%g,%g %g,%g" % (cx - 9 * s, cy + 12 * s, cx, cy + 6 * s, cx + 9 * s, cy + 12 * s),
                      P["outline"], 3 * s))
    else:
        o.append(line("M%g,%g Q%g,%g %g,%g" % (cx - 10 * s, cy + 7 * s, cx, cy + 16 * s, cx + 10 * s, cy + 7 * s),
                      P["outline"], 3 * s))
    return "".join(o)


def shopper(t):
    """The shopper standing, feet on y = 0, facing the shelf (to the right); about 250 tall."""
    o = []
    # legs and shoes
    o.append(rect(-22, -70, 16, 66, P["skin"], 6, P["skinDark"], 3) + rect(6, -70, 16, 66, P["skin"], 6, P["skinDark"], 3))
    o.append(ellipse(-16, -4, 16, 8, t["accentD"], None, 3) + ellipse(16, -4, 16, 8, t["accentD"], None, 3))
    # skirt and shirt
    o.append(path("M-42,-70 L42,-70 L30,-120 L-30,-120 Z", t["skirt"]))
    o.append(rect(-32, -178, 64, 64, t["shirt"], 22))
    o.append(circle(0, -148, 8, "#ffffff", None, 2) + circle(0, -130, 6, "#ffffff", None, 2))
    # arms reaching to the trolley handle
    o.append(path("M22,-168 Q56,-150 74,-118", None, P["skinDark"], 17) + path("M22,-168 Q56,-150 74,-118", None, P["skin"], 11))
    o.append(path("M-24,-166 Q-44,-136 -36,-108", None, P["skinDark"], 17) + path("M-24,-166 Q-44,-136 -36,-108", None, P["skin"], 11))
    # head, hair with a bun and a bow
    o.append(circle(-6, -246, 20, t["hair"]))
    o.append(circle(0, -214, 40, P["skin"], P["skinDark"]))
    o.append(path("M-40,-220 Q-40,-262 0,-258 Q38,-258 40,-222 Q22,-240 -4,-236 Q-26,-236 -40,-220 Z", t["hair"]))
    o.append(path("M-22,-262 L-6,-252 L-22,-242 Z M10,-262 L-6,-252 L10,-242 Z", t["bright"], t["brightD"], 3))
    o.append(face(4, -208, 1.0))
    o.append(hl(-18, -232, 8, 5, 0.45))
    return "".join(o)


def shopper_no(t):
    """The refusal: a red cross in a round badge over her head."""
    return (circle(0, 0, 34, "#ffffff", P["redDark"], 5) +
            line("M-15,-15 L15,15 M15,-15 L-15,15", P["red"], 9))


def trolley_back(t):
    """The trolley's basket back wall (the goods sit in front of it)."""
    return path("M-86,-110 L86,-110 L72,-30 L-70,-30 Z", tint(t["trolley"], 0.55), t["trolley"], 4)


def trolley_front(t):
    c, d = t["trolley"], shade(t["trolley"])
    o = [path("M-90,-72 L88,-72 L72,-28 L-70,-28 Z", c, d, 4)]
    for x in range(-62, 80, 22):
        o.append(line("M%d,-68 L%d,-32" % (x, x - 3), d, 3, 0.6))
    o.append(line("M-90,-110 L-110,-130 L-128,-130", d, 8))  # handle
    o.append(line("M-70,-28 L-76,-8 L76,-8 L72,-28", d, 6))
    o.append(circle(-60, 0, 11, P["greyDark"], P["outline"], 4) + circle(58, 0, 11, P["greyDark"], P["outline"], 4))
    o.append(hl(-40, -60, 16, 4, 0.5))
    return "".join(o)


def bubble_shape(w=190, h=140, tail=(-70, 100), fill=None):
    """A thought bubble centred on 0, 0 with little puffs trailing towards tail."""
    fill = fill or P["paper"]
    o = []
    rx, ry = w / 2, h / 2
    for i in range(10):
        a = math.radians(i * 36)
        o.append(circle(rx * 0.82 * math.cos(a), ry * 0.8 * math.sin(a), min(rx, ry) * 0.42, fill, P["greyDark"], 4))
    o.append(ellipse(0, 0, rx * 0.9, ry * 0.86, fill, "none"))
    tx, ty = tail
    for f, r in ((0.62, 12), (0.82, 8), (1.0, 5)):
        o.append(circle(tx * f, ty * f, r, fill, P["greyDark"], 3))
    o.append(hl(-rx * 0.45, -ry * 0.5, 20, 8, 0.7))
    return "".join(o)


def big_star(r=60):
    return star(0, 0, r, r * 0.45, P["yellow"], P["yellowDark"], 5) + hl(-r * 0.2, -r * 0.3, r * 0.16, r * 0.1, 0.8)


def heart(cx, cy, s=1.0, fill=None):
    fill = fill or P["strawberry"]
    d = "M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy + 26 * s, cx - 40 * s, cy - 4 * s, cx - 20 * s, cy - 36 * s, cx, cy - 16 * s,
        cx + 20 * s, cy - 36 * s, cx + 40 * s, cy - 4 * s, cx, cy + 26 * s)
    return path(d, fill) + hl(cx - 14 * s, cy - 14 * s, 6 * s, 4 * s, 0.7)


def thumbs_up(t):
    return (rect(-30, -6, 26, 50, t["accent"], 6) + rect(-6, -20, 52, 64, P["skin"], 16, P["skinDark"]) +
            path("M2,-20 L6,-54 Q16,-62 22,-50 L22,-20 Z", P["skin"], P["skinDark"]))


def next_button(t):
    """A round green go button with a bold arrow."""
    return (circle(0, 0, 48, P["green"], P["greenDark"], 5) + circle(0, 0, 38, tint(P["green"], 0.25), "none") +
            path("M-18,-24 L20,0 L-18,24 Z", "#ffffff", P["greenDark"], 4) + hl(-16, -26, 14, 7, 0.55))


def shelf_arrow(t, lit=False):
    """A big arrow pointing right (mirror it for left), its point at x = 36."""
    fill = P["yellow"] if lit else t["arrow"]
    return (path("M-40,-18 L4,-18 L4,-40 L44,0 L4,40 L4,18 L-40,18 Z", fill, shade(t["arrowD"], 0.9), 6) +
            hl(-18, -9, 14, 4, 0.6))


def list_arrow(t, dim=False):
    """A round list button with an arrow pointing down (mirror it for up)."""
    fill = P["grey"] if dim else t["accent"]
    return (circle(0, 0, 36, fill, shade(fill), 5) +
            path("M-18,-8 L0,14 L18,-8", None, "#ffffff" if not dim else P["greyDark"], 9) +
            hl(-12, -18, 10, 5, 0.45 if not dim else 0.2))


def guide_arrow(t):
    """The hint arrow pointing down at what to take or where it goes; its point at 0, 0."""
    return (path("M-20,-80 L20,-80 L20,-42 L40,-42 L0,0 L-40,-42 L-20,-42 Z", t["arrow"], shade(t["arrowD"], 0.9), 5) +
            hl(-8, -66, 6, 10, 0.55))


def tap_ring(t, r=52):
    return (circle(0, 0, r, P["yellow"], "none", op=0.22) +
            circle(0, 0, r, None, P["yellowDark"], 5, op=0.8) +
            circle(0, 0, r - 12, None, "#ffffff", 4, op=0.7))


def hit_area(w, h):
    """An invisible drop area: only its bounds count, for the drag proxy's overlap."""
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="#ffffff" fill-opacity="0"/>' % (-w / 2, -h / 2, w, h)


def sparkle(r=26, fill=None):
    fill = fill or P["yellow"]
    return poly(star_xy(0, 0, r, r * 0.3, 4, -90), fill, shade(fill), 2.5)


def burst_ray(t):
    return path("M-10,0 L0,-120 L10,0 Z", P["yellow"], P["yellowDark"], 3, op=0.85)


def ghost(good_body):
    """A good's taken look: a pale trace where it stood."""
    return '<g opacity="0.22">%s</g>' % good_body


# ---------------------------------------------------------------- the goods no recipe here needs
def apple():
    return (path("M0,-96 C-30,-112 -64,-92 -58,-54 C-54,-20 -28,0 0,-8 C28,0 54,-20 58,-54 C64,-92 30,-112 0,-96 Z",
                 P["red"]) + line("M0,-96 Q4,-114 12,-124", P["woodDark"], 6) +
            path("M6,-112 Q26,-130 40,-114 Q22,-104 6,-112 Z", P["green"]) + hl(-30, -72, 10, 16, 0.55))


def banana():
    return (path("M-62,-40 Q-40,-4 10,-10 Q56,-18 66,-78 Q58,-80 54,-70 Q40,-38 6,-36 Q-30,-34 -52,-54 Z", P["yellow"]) +
            path("M54,-70 L60,-92 L70,-88 L66,-78 Z", P["woodDark"]) +
            line("M-40,-30 Q6,-18 44,-48", P["yellowDark"], 3, 0.7) + hl(-20, -30, 12, 4, 0.55))


def carrot():
    return (path("M-20,-110 Q0,-118 20,-110 L4,-4 Q0,4 -4,-4 Z", P["orange"]) +
            line("M-12,-86 L-2,-84 M6,-64 L14,-66 M-8,-44 L0,-42", P["orangeDark"], 3) +
            path("M0,-112 Q-22,-146 -10,-150 Q0,-134 0,-118 Q4,-150 16,-148 Q18,-128 4,-112 Z", P["green"]) +
            hl(-8, -96, 4, 10, 0.5))


def bread():
    return (path("M-66,-10 L-66,-60 Q-70,-100 -30,-104 Q0,-120 30,-104 Q70,-100 66,-60 L66,-10 Q66,0 56,0 L-56,0 Q-66,0 -66,-10 Z",
                 P["wood"]) + line("M-36,-84 L-24,-64 M-6,-90 L6,-70 M24,-84 L36,-64", P["woodDark"], 5) +
            hl(-40, -86, 14, 6, 0.5))


def cheese():
    return (path("M-66,-6 L-66,-64 L50,-96 L66,-64 L66,-6 Z", P["yellow"]) +
            path("M-66,-64 L50,-96 L66,-64 Z", tint(P["yellow"], 0.45), P["yellowDark"]) +
            circle(-30, -34, 10, P["yellowDark"], "none", op=0.6) + circle(20, -24, 7, P["yellowDark"], "none", op=0.6) +
            circle(40, -46, 9, P["yellowDark"], "none", op=0.6) + hl(-44, -50, 10, 4, 0.5))


def fish():
    return (path("M-52,-50 Q-10,-92 36,-50 Q-10,-8 -52,-50 Z", P["skyDark"]) +
            path("M34,-50 L68,-76 L62,-50 L68,-24 Z", P["skyDark"]) +
            circle(-30, -56, 5, P["outline"], "none") + line("M-8,-66 Q0,-50 -8,-34", shade(P["skyDark"]), 3) +
            hl(-20, -70, 12, 4, 0.55))


def broccoli():
    return (path("M-12,-60 L-16,-4 Q0,4 16,-4 L12,-60 Z", P["mint"]) +
            circle(-30, -76, 26, P["green"]) + circle(28, -76, 26, P["green"]) + circle(0, -98, 30, P["green"]) +
            hl(-10, -112, 10, 6, 0.45))


def watermelon():
    return (path("M-66,-40 A66,66 0 0 0 66,-40 Z", P["green"]) + path("M-56,-40 A56,56 0 0 0 56,-40 Z", P["red"], "none") +
            "".join(circle(x, y, 3.5, P["outline"], "none") for x, y in ((-30, -26), (-10, -14), (12, -16), (32, -26), (0, -30))) +
            hl(-28, -34, 12, 3, 0.5))


def juice():
    return (rect(-34, -120, 68, 120, P["orange"], 8) + rect(-34, -130, 68, 14, tint(P["orange"], 0.3), 4) +
            line("M16,-130 L24,-156", P["strawberry"], 6) + circle(0, -58, 22, P["yellow"], P["orangeDark"], 3) +
            hl(-22, -96, 5, 16, 0.5))


def tomato():
    return (circle(0, -46, 46, P["strawberry"]) +
            path("M0,-92 L-16,-104 L-6,-92 L-20,-86 L0,-88 L20,-86 L6,-92 L16,-104 Z", P["green"], P["greenDark"], 3) +
            hl(-20, -62, 10, 14, 0.5))


def toilet_roll():
    return (rect(-44, -110, 88, 108, "#ffffff", 12, P["greyDark"]) + ellipse(0, -110, 44, 12, P["paper"], P["greyDark"]) +
            ellipse(0, -110, 14, 5, P["grey"], P["greyDark"], 3) + rect(-44, -60, 88, 16, P["skyMid"], 0, "none") +
            hl(-28, -86, 6, 14, 0.6))


def lollipop():
    return (line("M0,-70 L0,-4", P["paper"], 8) + line("M0,-70 L0,-4", P["greyDark"], 2) +
            circle(0, -104, 38, P["pink"]) +
            line("M0,-104 m-26,0 a26,26 0 1 1 26,26 a16,16 0 1 1 -16,-16", "#ffffff", 5, 0.8) + hl(-16, -120, 8, 6, 0.6))


# Goods drawn low and flat in the standard box, shown larger wherever goods stand in a row so that
# each is as easy to see and to take as the tall ones.
FLAT_GOODS_SCALE = {"butter": 1.4, "fish": 1.3, "watermelon": 1.15}


def good_scale(name):
    return FLAT_GOODS_SCALE.get(name, 1.0)


OTHER_GOODS = {
    "apple": apple, "banana": banana, "carrot": carrot, "bread": bread, "cheese": cheese, "fish": fish,
    "broccoli": broccoli, "watermelon": watermelon, "juice": juice, "tomato": tomato,
    "toilet_roll": toilet_roll, "lollipop": lollipop,
}


# ---------------------------------------------------------------- shop walls and shelves
def shop_wall(t, w=1024, h=600, counter=False):
    o = [rect(0, 0, w, h, t["wall"], 0, "none")]
    for x in range(0, w, 64):
        o.append(rect(x, 0, 32, h, t["wall2"], 0, "none", op=0.6))
    # awning at the top
    o.append(rect(0, 0, w, 34, t["awning"], 0, "none"))
    for x in range(0, w + 60, 60):
        o.append(path("M%d,34 Q%d,58 %d,34 Z" % (x, x + 30, x + 60), t["awning"], shade(t["awning"], 0.8), 3))
        o.append(rect(x, 0, 30, 34, t["bright"], 0, "none", op=0.7))
    floor_y = 520
    o.append(rect(0, floor_y, w, h - floor_y, t["floor"], 0, "none"))
    for x in range(0, w + 80, 80):
        o.append(line("M%d,%d L%d,%d" % (x, floor_y, x - 40, h), shade(t["floor"], 0.9), 3, 0.6))
    return "".join(o)


def shelf_strip(t, x0, x1, boards, top=60, bottom=520):
    """A long shelf unit from x0 to x1 with boards at the given y (goods stand on them)."""
    o = [rect(x0, top, x1 - x0, bottom - top, tint(t["shelf"], 0.55), 10, t["shelfD"], 5)]
    for x in range(int(x0) + 260, int(x1), 260):
        o.append(rect(x - 6, top, 12, bottom - top, t["shelf"], 0, t["shelfD"], 3))
    for y in boards:
        o.append(rect(x0, y, x1 - x0, 20, t["shelf"], 4, t["shelfD"], 4))
        o.append(rect(x0, y + 20, x1 - x0, 8, t["shelfD"], 0, "none", op=0.35))
    return "".join(o)


def list_panel_back(t, w, h):
    return (rect(0, 0, w, h, t["panel"], 22, t["accentD"], 6) + rect(10, 10, w - 20, h - 20, "#ffffff", 16, "none", op=0.5))


def list_entry(t, good_body, scale=0.5, w=166):
    """One line of the list, w wide: a tick box on the left and the good's picture."""
    return (rect(4, 6, w - 10, 94, "#ffffff", 14, t["stripe"], 4) + rect(14, 36, 34, 34, "#ffffff", 8, t["accentD"], 4) +
            g(good_body, "translate(%g 96) scale(%g)" % (w - 54, scale)))


def tick(r=1.0):
    return (line("M-18,0 L-4,16 L24,-20", P["greenDark"], 15 * r) + line("M-18,0 L-4,16 L24,-20", P["green"], 8 * r))


def clipboard(t):
    """The list picture in the opening bubble."""
    return (rect(-40, -50, 80, 100, "#ffffff", 10, t["accentD"], 4) + rect(-16, -58, 32, 16, t["accent"], 6) +
            "".join(line("M-24,%d L24,%d" % (y, y), t["stripe"], 6) for y in (-20, 0, 20)) +
            line("M-26,-24 L-20,-16 L-10,-30", P["green"], 5))


# ---------------------------------------------------------------- the checkout
def back_aisle(t, boards=(170, 290), x0=0, x1=1024):
    """Pale shelves of goods on the wall behind the checkout: the shop goes on behind the till."""
    cols = [P["red"], P["yellow"], P["skyDark"], P["green"], P["orange"], P["lilacDark"], P["pink"], t["accent"]]
    o = []
    for b, y in enumerate(boards):
        o.append(rect(x0, y, x1 - x0, 12, t["shelf"], 3, t["shelfD"], 3, op=0.7))
        for i, x in enumerate(range(x0 + 12, x1 - 30, 44)):
            c = cols[(i * 3 + b * 5) % len(cols)]
            h = 40 + (i * 7 + b * 3) % 3 * 10
            if i % 3 == 0:
                o.append(rect(x, y - h, 32, h, c, 5, None, 2, op=0.4))
            elif i % 3 == 1:
                o.append(ellipse(x + 16, y - h / 2, 15, h / 2, c, None, 2, op=0.4))
            else:
                o.append(rect(x + 4, y - h, 24, h, c, 11, None, 2, op=0.4))
    return "".join(o)


def checkout_counter(t, top=400):
    o = [rect(0, top, 1024, 600 - top, t["accent"], 0, "none")]
    o.append(rect(0, top, 1024, 26, tint(t["accent"], 0.35), 0, "none"))
    o.append(rect(0, top + 26, 1024, 8, t["accentD"], 0, "none", op=0.5))
    for x in range(40, 1024, 140):
        o.append(rect(x, top + 60, 100, 110, tint(t["accent"], 0.15), 12, t["accentD"], 3))
    # the belt the goods arrive on, from the left
    o.append(rect(0, top + 4, 330, 18, P["greyDark"], 6, P["outline"], 3))
    for x in range(10, 330, 26):
        o.append(line("M%d,%d L%d,%d" % (x, top + 8, x, top + 18), P["grey"], 3))
    return "".join(o)


def till(t):
    """The till: a post and a screen; the price text lies over its screen (-76..76, -30..30)."""
    return (rect(-10, 36, 20, 90, P["greyDark"], 4) + rect(-96, -46, 192, 92, P["grey"], 16, P["greyDark"], 5) +
            rect(-84, -34, 168, 68, "#24323f", 8, P["outline"], 3) + hl(-54, -26, 20, 4, 0.22) +
            rect(-50, 118, 100, 18, P["greyDark"], 6))


def scanner(t):
    return (rect(-78, -20, 156, 36, P["greyDark"], 10, P["outline"]) + rect(-64, -14, 128, 22, "#2b3540", 6, "none") +
            rect(-56, -10, 112, 14, P["red"], 4, "none", op=0.45) + hl(-36, -8, 18, 3, 0.3))


def laser_beam():
    """The sweeping scan line, tall enough to show above a good held over the scanner."""
    return (rect(-6, -196, 12, 196, P["red"], 6, "none", op=0.45) + rect(-2, -192, 4, 190, "#ff9a9a", 2, "none") +
            ellipse(0, -2, 26, 8, "#ffb3ab", "none", op=0.8))


def laser_glow():
    """The red fan of light over the scanner while it scans, wider than a held good so it shows beside it."""
    return (path("M-56,-4 L56,-4 L120,-200 L-120,-200 Z", P["red"], "none", op=0.16) +
            path("M-56,-4 L-120,-200 M56,-4 L120,-200", None, P["red"], 4, op=0.5))


def scan_tick():
    return circle(0, 0, 22, P["green"], P["greenDark"], 4) + line("M-10,0 L-3,8 L11,-8", "#ffffff", 5)


def bag_back(t):
    return path("M-70,-110 L70,-110 L80,0 L-80,0 Z", shade(P["wood"], 0.85), P["woodDark"], 4)


def bag_front(t):
    return (path("M-84,-80 L84,-80 L76,0 Q76,6 70,6 L-70,6 Q-76,6 -76,0 Z", P["wood"], P["woodDark"], 5) +
            line("M-40,-80 Q-40,-126 0,-126 Q40,-126 40,-80", P["woodDark"], 8) +
            heart(0, -40, 0.7, t["bright"]) + hl(-52, -60, 12, 5, 0.45))


def bank_card(t):
    return (rect(-44, -28, 88, 56, t["card"], 9, None, 4) + rect(-44, -16, 88, 12, P["outline"], 0, "none") +
            rect(-32, 4, 20, 15, P["yellow"], 3, P["yellowDark"], 2) + circle(22, 12, 8, P["red"], "none") +
            circle(30, 12, 8, P["yellow"], "none", op=0.85) + hl(-18, -22, 14, 3, 0.5))


def card_machine(t):
    return (rect(-46, -70, 92, 140, P["greyDark"], 16, P["outline"], 5) + rect(-34, -58, 68, 40, P["sky"], 6, P["outline"], 3) +
            "".join(rect(-30 + 22 * (i % 3), -8 + 20 * (i // 3), 16, 14, P["grey"], 4, P["outline"], 2) for i in range(9)) +
            rect(-30, -74, 60, 10, P["outline"], 4, "none") + hl(-24, -52, 10, 4, 0.5))


def machine_screen(kind):
    if kind == "wait":
        return "".join(circle(-16 + 16 * i, 0, 5, P["skyDark"], "none") for i in range(3))
    if kind == "ok":
        return line("M-12,0 L-3,9 L13,-9", P["greenDark"], 6)
    return rect(-12, -8, 24, 16, P["yellow"], 3, P["yellowDark"], 2)


def printer(t):
    return (rect(-50, -26, 100, 56, "#f1f4f8", 12, P["greyDark"], 4) + rect(-38, -30, 76, 10, P["outline"], 4, "none") +
            circle(32, 12, 6, P["green"], None, 2) + hl(-30, -12, 14, 3, 0.6))


def receipt(h=116):
    """The bill, standing on y = 0, h high (its zigzag top included)."""
    top = -(h - 6)
    d = "M-30,0 L-30,%d" % top + "".join(" L%d,%d" % (x, top - 6 if k % 2 == 0 else top)
                                          for k, x in enumerate(range(-24, 31, 6))) + " L30,0 Z"
    rows = [-92, -78, -64, -50] if h >= 116 else [-66, -52, -38]
    return (path(d, "#ffffff", P["greyDark"], 3) +
            "".join(line("M-20,%d L%d,%d" % (y, 14 - (y % 3) * 6, y), P["grey"], 4) for y in rows) +
            line("M-20,%d L20,%d" % (-24 if h >= 116 else -18, -24 if h >= 116 else -18), P["outline"], 5))


def customer_body(t, arms="down", holding=None, mood="smile"):
    """The customer behind the counter: head and shoulders above y = 0 (the counter top).
    arms: down, out (offering or taking, her hand at HAND), up (arms open for the bag)."""
    o = [path("M-70,0 L-62,-84 Q-58,-112 -20,-116 L20,-116 Q58,-112 62,-84 L70,0 Z", t["shirt"])]
    o.append(path("M-20,-116 L0,-92 L20,-116 Z", "#ffffff", P["greyDark"], 3))
    o.append(rect(-12, -134, 24, 22, P["skin"], 6, P["skinDark"], 3))
    o.append(circle(0, -170, 44, P["skin"], P["skinDark"]))
    o.append(path("M-46,-166 Q-56,-230 0,-222 Q56,-230 46,-166 Q38,-196 0,-198 Q-38,-196 -46,-166 Z", t["hair"]))
    o.append(path("M-46,-166 Q-62,-120 -44,-96 L-36,-150 Z M46,-166 Q62,-120 44,-96 L36,-150 Z", t["hair"]))
    o.append(face(0, -164, 1.05, mood))
    if arms == "out":
        o.append(path("M48,-90 Q84,-70 96,-40", None, P["skinDark"], 19) + path("M48,-90 Q84,-70 96,-40", None, P["skin"], 13))
        o.append(circle(98, -36, 13, P["skin"], P["skinDark"], 3))
    elif arms == "up":
        for s in (-1, 1):
            d = "M%d,-96 Q%d,-150 %d,-190" % (48 * s, 80 * s, 92 * s)
            o.append(path(d, None, P["skinDark"], 19) + path(d, None, P["skin"], 13))
            o.append(circle(92 * s, -194, 13, P["skin"], P["skinDark"], 3))
    if holding == "card":
        o.append(g(bank_card(t), "translate(104 -54) rotate(-18) scale(0.8)"))
    elif holding == "bill":
        o.append(g(receipt(), "translate(100 -12) rotate(-10) scale(0.7)"))
    elif holding == "hearts":
        o.append(heart(-70, -220, 0.55) + heart(72, -232, 0.45, t["bright"]))
    return "".join(o)


# ---------------------------------------------------------------- what the shopping pages share
def write_shop_art(folder, t):
    """The symbols that both shopping-list pages draw alike, in look t: the shop's wall, the shopper
    with her trolley, drop area and bubble, the praise star, the next button, the shelf arrows and
    the burst's sparkle, ray and star."""
    for name, box, body in (
            ("shop_bg", (0, 0, 1024, 600), shop_wall(t)),
            ("shopper", (-70, -285, 170, 290), shopper(t)),
            ("trolley_back", (-95, -120, 190, 100), trolley_back(t)),
            ("trolley_front", (-135, -140, 230, 156), trolley_front(t)),
            ("hit_area", (-150, -130, 300, 260), hit_area(300, 260)),
            ("bubble", (-110, -90, 220, 200), bubble_shape(190, 140, (-80, 96))),
            ("praise", (-70, -70, 140, 140), big_star(62)),
            ("next_button", (-56, -56, 112, 112), next_button(t)),
            ("arrow_on", (-50, -50, 100, 100), shelf_arrow(t)),
            ("arrow_back", (-50, -50, 100, 100), g(shelf_arrow(t), "scale(-1 1)")),
            ("sparkle", (-30, -30, 60, 60), sparkle(26)),
            ("burst_ray", (-14, -124, 28, 128), burst_ray(t)),
            ("burst_star", (-70, -70, 140, 140), big_star(64))):
        write_svg(folder, name, box, body)


class PageClips:
    """Layers and classes of a shopping page's clip library: symbol layers of the page's art folder
    (symbols "folder/name") and clip layers of its own classes (named prefix + class)."""

    def __init__(self, folder, prefix):
        self.folder, self.prefix = folder, prefix

    def sym(self, name, **kw):
        d = {"symbol": self.folder + "/" + name}
        d.update(kw)
        return d

    def clip(self, cls, name=None, **kw):
        return clip_layer(self.prefix + cls, name, **kw)

    def sparkle_layers(self, n, radius, frames):
        """n sparkles flying out from the centre and fading over frames (first, last)."""
        a, b = frames
        out = []
        for i in range(n):
            ang = math.radians(i * 360 / n - 90)
            out.append(self.sym("sparkle", frames=[a, b], keys=[
                {"frame": a, "x": 0, "y": 0, "scale": 0.2, "rotation": 0, "alpha": 1, "ease": "strongOut"},
                {"frame": b, "x": radius * math.cos(ang), "y": radius * math.sin(ang), "scale": 1.1,
                 "rotation": 180, "alpha": 0}]))
        return out

    def add_praise_spin(self, C):
        """The praise star rocking to and fro (class praiseSpin)."""
        C[self.prefix + "praiseSpin"] = {"frames": 24, "play": True, "layers": [self.sym("praise", keys=[
            {"frame": 1, "scale": 0.9, "rotation": -10, "ease": "strongInOut"},
            {"frame": 12, "scale": 1.08, "rotation": 10, "ease": "strongInOut"},
            {"frame": 24, "scale": 0.9, "rotation": -10}])]}

    def add_next_button(self, C):
        """The next button (class next) and its pulse (nextPulse)."""
        C[self.prefix + "next"] = {"layers": [self.clip("nextPulse")]}
        C[self.prefix + "nextPulse"] = {"frames": 20, "play": True, "layers": [self.sym("next_button", keys=[
            {"frame": 1, "scale": 0.94, "ease": "strongInOut"}, {"frame": 10, "scale": 1.06, "ease": "strongInOut"},
            {"frame": 20, "scale": 0.94}])]}

    def add_bob(self, C, cls, art, dx):
        """Class cls: the symbol art bobbing dx to either side, over and over."""
        C[self.prefix + cls] = {"frames": 16, "play": True, "layers": [self.sym(art, keys=[
            {"frame": 1, "x": -dx, "ease": "strongInOut"}, {"frame": 8, "x": dx, "ease": "strongInOut"},
            {"frame": 16, "x": -dx}])]}

    def add_burst(self, C):
        """The burst of the page's end (class burst): twelve rays, the star and ten sparkles."""
        rays = [self.sym("burst_ray", frames=[2, 29], rotation=i * 30, keys=[
            {"frame": 2, "scale": 0.1, "alpha": 1, "ease": "strongOut"}, {"frame": 16, "scale": 1.3},
            {"frame": 29, "scale": 1.5, "alpha": 0}]) for i in range(12)]
        rays.append(self.sym("burst_star", frames=[2, 29], keys=[
            {"frame": 2, "scale": 0.1, "rotation": 0, "ease": "elasticOut"}, {"frame": 14, "scale": 1.1, "rotation": 30},
            {"frame": 24, "scale": 1, "alpha": 1}, {"frame": 29, "scale": 0.6, "alpha": 0}]))
        rays += self.sparkle_layers(10, 220, (4, 28))
        C[self.prefix + "burst"] = {"frames": 30, "stops": [30], "layers": rays}
