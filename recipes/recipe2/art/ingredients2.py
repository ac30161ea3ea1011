"""Recipe 2's ingredients (the chocolate cupcake), drawn once for every page that shows them: the
shopping shelf and list, the checkout and the baking page. What the child buys is what the baking
page uses.

Import it like svgkit (put this folder on sys.path; turn off bytecode caching):

    import ingredients2 as ing
    body = ing.DRAW["milk"]()              # the closed, offered look as SVG shapes
    text = ing.svg_document("milk")        # a whole SVG file of it, viewBox ing.BOX
    goods = ing.shopping_goods()           # [(name, draw)] for the shopping shelf, in list order

Every drawing function returns SVG shapes (no <svg> around them) of one ingredient at the standard
size: it stands on y = 0, centred on x = 0, inside BOX = (-75, -160, 150, 170) (x, y, w, h), so the
registration point is the bottom centre of the thing. Scale the group to fit other places.
Some functions take keyword arguments for the other looks the baking page needs (a packet cut
open, a bottle without its cap, fewer eggs in the box); called without arguments each gives the
look on the shelf.

SHOPPING_LIST holds the recipe's eight shopping goods that are ingredients, in the order of the
shopping list (goods 1..8): the order in which the baking page first uses them. BAKING_ITEMS says
which items of the baking page's work table show each one.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from drawkit import circle, ellipse, highlight, line, path, rect, shade  # noqa: E402
from svgkit import palette_colours, svg_doc  # noqa: E402

PAL = palette_colours()
BOX = (-75, -160, 150, 170)


# ---------------------------------------------------------------- emblems printed on the goods
def chip(cx, cy, s=1.0, fill=None):
    """One chocolate chip: a drop with a curled tip."""
    fill = fill or PAL["chocDark"]
    return path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx, cy - 9 * s, cx + 9 * s, cy + 5 * s, cx, cy + 5 * s, cx - 9 * s, cy + 5 * s, cx, cy - 9 * s),
        fill, shade(fill, 0.7), 2 * s)


def wheat(cx, cy, s=1.0):
    """An ear of wheat: the flour emblem."""
    o = [line("M%g,%g L%g,%g" % (cx, cy + 22 * s, cx, cy - 18 * s), PAL["woodDark"], 3 * s)]
    for i in range(4):
        y = cy - 14 * s + i * 9 * s
        for side in (-1, 1):
            o.append(ellipse(cx + side * 6 * s, y, 5 * s, 3.2 * s, PAL["yellow"], PAL["yellowDark"], 2 * s))
    o.append(ellipse(cx, cy - 20 * s, 3.5 * s, 5 * s, PAL["yellow"], PAL["yellowDark"], 2 * s))
    return "".join(o)


def sugar_cubes(cx, cy, s=1.0):
    """Two sugar cubes, one on the other: the sugar emblem."""
    o = []
    for dx, dy in ((-10, 4), (10, 4), (0, -12)):
        x, y = cx + dx * s, cy + dy * s
        o.append(rect(x - 9 * s, y - 8 * s, 18 * s, 16 * s, "#ffffff", 3 * s, PAL["skyDark"], 2.5 * s))
        o.append(line("M%g,%g L%g,%g" % (x - 5 * s, y - 4 * s, x + 2 * s, y - 4 * s), PAL["sky"], 2 * s))
    return "".join(o)


def cocoa_cup(cx, cy, s=1.0):
    """A steaming cup of cocoa: the cocoa emblem."""
    return (path("M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Z" % (
        cx - 16 * s, cy - 8 * s, cx + 16 * s, cy - 8 * s, cx + 14 * s, cy + 14 * s, cx, cy + 14 * s,
        cx - 14 * s, cy + 14 * s), PAL["cream"], PAL["chocDark"], 2.5 * s) +
        ellipse(cx, cy - 8 * s, 16 * s, 4 * s, PAL["choc"], PAL["chocDark"], 2.5 * s) +
        path("M%g,%g Q%g,%g %g,%g" % (cx + 15 * s, cy - 4 * s, cx + 26 * s, cy, cx + 13 * s, cy + 8 * s),
             None, PAL["chocDark"], 2.5 * s) +
        line("M%g,%g Q%g,%g %g,%g" % (cx - 6 * s, cy - 14 * s, cx - 12 * s, cy - 20 * s, cx - 6 * s, cy - 26 * s),
             PAL["chocLight"], 2.5 * s) +
        line("M%g,%g Q%g,%g %g,%g" % (cx + 5 * s, cy - 14 * s, cx - 1 * s, cy - 20 * s, cx + 5 * s, cy - 26 * s),
             PAL["chocLight"], 2.5 * s))


def rising_cake(cx, cy, s=1.0):
    """A little cake puffing up, with up-arrows: the baking powder emblem."""
    return (path("M%g,%g L%g,%g L%g,%g L%g,%g Z" % (
        cx - 14 * s, cy + 2 * s, cx + 14 * s, cy + 2 * s, cx + 10 * s, cy + 16 * s, cx - 10 * s, cy + 16 * s),
        PAL["yellow"], PAL["yellowDark"], 2.5 * s) +
        path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
            cx - 16 * s, cy + 3 * s, cx - 16 * s, cy - 14 * s, cx, cy - 14 * s, cx + 16 * s, cy - 14 * s,
            cx + 16 * s, cy + 3 * s), PAL["peach"], PAL["peachDark"], 2.5 * s) +
        line("M%g,%g L%g,%g M%g,%g L%g,%g L%g,%g" % (
            cx - 22 * s, cy - 4 * s, cx - 22 * s, cy - 22 * s, cx - 27 * s, cy - 16 * s, cx - 22 * s, cy - 22 * s,
            cx - 17 * s, cy - 16 * s), PAL["redDark"], 2.5 * s) +
        line("M%g,%g L%g,%g M%g,%g L%g,%g L%g,%g" % (
            cx + 22 * s, cy - 4 * s, cx + 22 * s, cy - 22 * s, cx + 17 * s, cy - 16 * s, cx + 22 * s, cy - 22 * s,
            cx + 27 * s, cy - 16 * s), PAL["redDark"], 2.5 * s))


# ---------------------------------------------------------------- a packet that scissors open
def _packet(body, dark, strip, strip_dark, label, emblem, cut=False, width=52, top=-140, opening=None):
    """A paper packet standing on y 0: a crimped strip along its top, a round label with the
    emblem. cut=True: the strip is cut off and the packet is open, its contents showing."""
    w = width
    o = []
    body_top = top + 14
    o.append(path("M-%d,%d L%d,%d L%d,-8 Q%d,0 %d,0 L-%d,0 Q-%d,0 -%d,-8 Z" % (
        w, body_top, w, body_top, w + 6, w + 6, w - 2, w - 2, w + 6, w + 6), body, dark))
    if cut:
        o.append(ellipse(0, body_top, w - 2, 7, opening or PAL["cream2"], dark, 3))
        o.append(line("M-%d,%d L-%d,%d M%d,%d L%d,%d" % (w, body_top, w - 10, body_top - 6, w, body_top,
                                                           w - 10, body_top - 6), dark, 3))
    else:
        o.append(rect(-w, top, 2 * w, 16, strip, 3, strip_dark))
        for x in range(-w + 8, w, 11):
            o.append(line("M%d,%d L%d,%d" % (x, top + 3, x, top + 13), strip_dark, 2.5))
        # the dashed cut line the scissors follow
        o.append(line("M-%d,%d L%d,%d" % (w - 4, body_top + 6, w - 4, body_top + 6), strip_dark, 2.5, 0.7))
    o.append(circle(0, -64, 34, label, shade(label, 0.75), 3))
    o.append(emblem(0, -64, 1.2))
    o.append(rect(-w + 12, -22, 2 * w - 24, 10, strip, 5, strip_dark, 3))
    o.append(highlight(-w + 12, -80, 6, 26, 0.45))
    return "".join(o)


def flour(cut=False):
    """The flour packet: a cream paper bag with an ear of wheat. cut=True: opened by the scissors."""
    return _packet(PAL["paper"], PAL["peachDark"], PAL["cream2"], PAL["peachDark"], PAL["cream"], wheat, cut,
                   opening="#ffffff")


def sugar(cut=False):
    """The sugar packet: a sky-blue bag with sugar cubes. cut=True: opened by the scissors."""
    return _packet(PAL["sky"], PAL["skyDark"], PAL["skyMid"], PAL["skyDark"], PAL["paper"], sugar_cubes, cut,
                   opening="#ffffff")


def cocoa(cut=False):
    """The cocoa packet: a brown bag with a cup of cocoa. cut=True: opened by the scissors."""
    return _packet(PAL["choc"], PAL["chocDark"], PAL["chocLight"], PAL["chocDark"], PAL["cream"], cocoa_cup, cut,
                   opening=PAL["chocDark"])


def baking_powder(cut=False):
    """The baking powder sachet: a small red packet with a rising cake. cut=True: opened."""
    return _packet(PAL["red"], PAL["redDark"], PAL["yellow"], PAL["yellowDark"], PAL["paper"], rising_cake, cut,
                   width=44, top=-124, opening="#ffffff")


# ---------------------------------------------------------------- bottles, jars and the egg box
def milk(open=False):
    """The milk bottle: white with a blue cap and a blue band with a drop. open=True: the cap is off."""
    o = [path("M-18,-146 L18,-146 L18,-124 Q44,-110 44,-82 L44,-10 Q44,0 34,0 L-34,0 Q-44,0 -44,-10 "
              "L-44,-82 Q-44,-110 -18,-124 Z", "#ffffff", PAL["skyDark"])]
    if not open:
        o.append(rect(-22, -158, 44, 18, PAL["blueberry"], 5, PAL["blueberryDark"]))
    else:
        o.append(ellipse(0, -146, 18, 5, "#ffffff", PAL["skyDark"], 3))
    o.append(rect(-44, -76, 88, 44, PAL["skyMid"], 0, PAL["skyDark"], 3))
    o.append(path("M0,-70 Q12,-54 0,-42 Q-12,-54 0,-70 Z", "#ffffff", PAL["skyDark"], 2.5))
    o.append(highlight(-30, -94, 6, 18, 0.7))
    return "".join(o)


def oil(open=False):
    """The oil bottle: golden oil in a clear bottle, a green cap, a label with a drop. open=True: capless."""
    o = [path("M-14,-150 L14,-150 L14,-118 Q36,-104 36,-78 L36,-10 Q36,0 26,0 L-26,0 Q-36,0 -36,-10 "
              "L-36,-78 Q-36,-104 -14,-118 Z", PAL["yellow"], PAL["orangeDark"])]
    if not open:
        o.append(rect(-18, -160, 36, 16, PAL["green"], 5, PAL["greenDark"]))
    else:
        o.append(ellipse(0, -150, 14, 4, PAL["orange"], PAL["orangeDark"], 3))
    o.append(rect(-30, -70, 60, 40, PAL["paper"], 8, PAL["orangeDark"], 3))
    o.append(path("M0,-64 Q10,-50 0,-40 Q-10,-50 0,-64 Z", PAL["orange"], PAL["orangeDark"], 2.5))
    o.append(highlight(-24, -92, 5, 16, 0.6))
    return "".join(o)


def chocolate_chips(open=False):
    """The jar of chocolate chips: a clear jar full of chips under a yellow shaker lid.
    open=True: the lid is off."""
    o = [rect(-46, -118, 92, 118, PAL["skyLight"], 22, PAL["skyDark"])]
    o.append(path("M-40,-86 Q0,-100 40,-86 L40,-18 Q40,-6 28,-6 L-28,-6 Q-40,-6 -40,-18 Z", PAL["choc"],
                  PAL["chocDark"], 3))
    for x, y in ((-24, -70), (0, -78), (24, -70), (-14, -46), (12, -50), (-28, -24), (2, -24), (28, -30)):
        o.append(chip(x, y, 1.1, PAL["chocDark"]))
    o.append(rect(-30, -60, 60, 26, PAL["paper"], 8, PAL["yellowDark"], 3))
    o.append(chip(-12, -47, 0.9) + chip(0, -49, 0.9) + chip(12, -47, 0.9))
    if not open:
        o.append(rect(-42, -140, 84, 26, PAL["yellow"], 8, PAL["yellowDark"]))
        for x in (-20, 0, 20):
            o.append(circle(x, -127, 3.5, PAL["yellowDark"], "none"))
    o.append(highlight(-34, -84, 5, 20, 0.6))
    return "".join(o)


def egg(cx, cy, s=1.0):
    """One whole egg."""
    return (path("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy - 26 * s, cx + 20 * s, cy - 26 * s, cx + 21 * s, cy + 18 * s, cx, cy + 18 * s,
        cx - 21 * s, cy + 18 * s, cx - 20 * s, cy - 26 * s, cx, cy - 26 * s), PAL["cream"], PAL["creamDark"], 3) +
        highlight(cx - 7 * s, cy - 10 * s, 4 * s, 7 * s, 0.8))


def eggs(count=3):
    """The egg box with its three eggs. count: how many eggs still sit in the box (3, 2, 1 or 0),
    taken from the left."""
    o = [path("M-70,-40 L70,-40 L62,0 L-62,0 Z", PAL["wood"], PAL["woodDark"])]
    for i, x in enumerate((-44, 0, 44)):
        o.append(ellipse(x, -40, 20, 8, PAL["woodDark"], "none", op=0.45))
        if i >= 3 - count:
            o.append(egg(x, -56, 1.0))
    o.append(path("M-70,-40 L70,-40 L66,-24 L-66,-24 Z", PAL["peach"], PAL["woodDark"], 3))
    o.append(rect(-22, -20, 44, 14, PAL["paper"], 7, PAL["woodDark"], 2.5))
    o.append(highlight(-50, -14, 10, 4, 0.5))
    return "".join(o)


DRAW = {
    "chocolate_chips": chocolate_chips,
    "milk": milk,
    "eggs": eggs,
    "oil": oil,
    "flour": flour,
    "sugar": sugar,
    "cocoa": cocoa,
    "baking_powder": baking_powder,
}

# The eight shopping goods that are ingredients, in list order (goods 1..8 of the shopping page).
SHOPPING_LIST = ["chocolate_chips", "milk", "eggs", "oil", "flour", "sugar", "cocoa", "baking_powder"]

# The baking page items (children of the work table mainMc) that show each ingredient.
BAKING_ITEMS = {
    "chocolate_chips": ["itemMc1", "itemClip6"],
    "milk": ["itemMc2", "itemClip1"],
    "eggs": ["foodMc1"],
    "oil": ["foodMc2", "itemClip5"],
    "flour": ["foodMc3"],
    "sugar": ["foodMc4"],
    "cocoa": ["itemClip3"],
    "baking_powder": ["itemClip4"],
}


def svg_document(key, **look):
    """A whole SVG file of one ingredient (viewBox BOX, registration point at its bottom centre)."""
    return svg_doc(BOX, DRAW[key](**look))


def centred(key, across=100, **look):
    """The ingredient's shapes centred on the origin and about `across` units wide (the shelf's size)."""
    s = across / BOX[2]
    cy = BOX[1] + BOX[3] / 2
    return '<g transform="scale(%g) translate(0 %g)">%s</g>' % (s, -cy, DRAW[key](**look))


def shopping_goods():
    """The wanted goods for the shopping pages, in list order: [(name, draw)], draw() giving SVG shapes
    about 100 units across centred on the origin."""
    return [(k, (lambda k=k: centred(k))) for k in SHOPPING_LIST]


if __name__ == "__main__":
    # python3 ingredients2.py OUTDIR: writes one SVG per ingredient to look at.
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for k in SHOPPING_LIST:
        with open(os.path.join(out, k + ".svg"), "w") as f:
            f.write(svg_document(k))
