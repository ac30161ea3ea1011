"""Recipe 3's ingredients, drawn once for every page that shows them (the shopping shelf and list,
the checkout, the baking page): what the child buys is what the baking page uses.

Import it like svgkit (put this folder on sys.path; turn off bytecode caching):

    import ingredients3 as ing
    body = ing.DRAW["milk"]()              # the closed, offered look as SVG shapes
    text = ing.svg_document("milk")        # a whole SVG file of it, viewBox ing.BOX

Every drawing function returns SVG shapes (no <svg> around them) of one ingredient at the standard
size: it stands on y = 0, centred on x = 0, inside BOX = (-75, -160, 150, 170) (x, y, w, h), so the
registration point is the bottom centre of the thing. Scale the group to fit other places.
Some functions take keyword arguments for the other looks the baking page needs; called without
arguments each gives the look on the shelf.

SHOPPING_LIST holds the recipe's ten shopping-list goods that are ingredients, in the order of the
list on the shopping page (entries Ms1..Ms10); BAKING_ITEM says which baking page item shows each.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from drawkit import circle, ellipse, highlight, line, path, rect, shade  # noqa: E402
from svgkit import palette_colours, star_xy, svg_doc  # noqa: E402

PAL = palette_colours()
BOX = (-75, -160, 150, 170)


def berry(cx, cy, r=9):
    """One blueberry with its little star-shaped crown."""
    crown = " L".join("%.1f,%.1f" % xy for xy in star_xy(cx + r * 0.25, cy - r * 0.3, r * 0.42, r * 0.2, 5))
    return (circle(cx, cy, r, PAL["berry"], PAL["berryDark"], 2.5) +
            path("M" + crown + " Z", PAL["berryDark"], "none") +
            circle(cx - r * 0.45, cy + r * 0.3, r * 0.24, "#ffffff", "none", op=0.55))


def mini_cupcake(cx, cy, s=1.0):
    """The blueberry cupcake printed on the packet: pink liner, blueberry frosting."""
    def t(x, y):
        return "%g,%g" % (cx + x * s, cy + y * s)
    return (path("M%s L%s L%s L%s Z" % (t(-22, 0), t(22, 0), t(16, 24), t(-16, 24)), PAL["pinkLight"], PAL["pinkDark"], 3) +
            path("M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (t(-26, 2), t(-30, -12), t(-14, -14), t(-6, -30), t(6, -22),
                                                     t(22, -24), t(20, -10), t(32, -2), t(26, 2)),
                 PAL["blueberry"], PAL["blueberryDark"], 3) +
            berry(cx, cy - 24 * s, 6 * s))


# ---------------------------------------------------------------- the ten ingredients
def cake_mix(cut=False):
    """The cake-mix packet: a lilac pouch with a crimped top and the blueberry cupcake on its front.
    cut=True: its top strip is cut off (after the scissors), the mix showing at the opening."""
    o = []
    top = -118 if cut else -140
    o.append(path("M-52,%d L52,%d L58,-8 Q58,0 50,0 L-50,0 Q-58,0 -58,-8 Z" % (top + 10, top + 10),
                  PAL["blueberryLight"], PAL["blueberryDark"]))
    if cut:
        o.append(ellipse(0, top + 10, 50, 6, PAL["cream2"], PAL["creamDark"], 3))
    else:
        o.append(rect(-52, top, 104, 16, PAL["lilac"], 3))
        for x in range(-44, 52, 12):
            o.append(line("M%d,%d L%d,%d" % (x, top + 2, x, top + 14), PAL["lilacDark"], 2.5))
    o.append(rect(-40, -104, 80, 70, PAL["paper"], 10, PAL["blueberryDark"], 3))
    o.append(mini_cupcake(0, -66, 1.05))
    o.append(rect(-40, -26, 80, 12, PAL["pink"], 6, PAL["pinkDark"], 3))
    o.append(highlight(-36, -70, 7, 26, 0.45))
    return "".join(o)


def egg(cx, cy, s=1.0):
    """One whole egg."""
    return (path("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy - 26 * s, cx + 20 * s, cy - 26 * s, cx + 21 * s, cy + 18 * s, cx, cy + 18 * s,
        cx - 21 * s, cy + 18 * s, cx - 20 * s, cy - 26 * s, cx, cy - 26 * s), PAL["cream"], PAL["creamDark"], 3) +
        highlight(cx - 7 * s, cy - 10 * s, 4 * s, 7 * s, 0.8))


def eggs(present=(True, True, True)):
    """The egg box with three eggs. present: which of the three eggs still sit in the box."""
    o = [path("M-70,-40 L70,-40 L62,0 L-62,0 Z", PAL["sky"], PAL["skyDark"])]
    for i, x in enumerate((-44, 0, 44)):
        o.append(ellipse(x, -40, 20, 8, PAL["skyDark"], "none", op=0.5))
        if present[i]:
            o.append(egg(x, -56, 1.0))
    o.append(path("M-70,-40 L70,-40 L66,-24 L-66,-24 Z", PAL["skyMid"], PAL["skyDark"], 3))
    o.append(rect(-22, -20, 44, 14, PAL["paper"], 7, PAL["skyDark"], 2.5))
    o.append(highlight(-50, -14, 10, 4, 0.5))
    return "".join(o)


def oil(open=False):
    """The oil bottle: golden oil, a green cap and an olive-drop label. open=True: the cap is off."""
    o = [path("M-14,-138 L14,-138 L14,-112 Q40,-98 40,-70 L40,-8 Q40,0 32,0 L-32,0 Q-40,0 -40,-8 L-40,-70 "
              "Q-40,-98 -14,-112 Z", PAL["yellow"], PAL["yellowDark"])]
    if not open:
        o.append(rect(-17, -156, 34, 22, PAL["green"], 5, PAL["greenDark"]))
    else:
        o.append(ellipse(0, -138, 14, 4, PAL["orange"], PAL["yellowDark"], 3))
    o.append(rect(-32, -76, 64, 50, PAL["paper"], 10, PAL["yellowDark"], 3))
    o.append(path("M0,-68 Q12,-52 12,-44 A12,12 0 0 1 -12,-44 Q-12,-52 0,-68 Z", PAL["orange"], PAL["orangeDark"], 3))
    o.append(highlight(-26, -88, 6, 18, 0.55))
    return "".join(o)


def sugar():
    """A paper bag of sugar with sugar cubes on its front."""
    o = [path("M-48,-128 L48,-128 L54,-8 Q54,0 46,0 L-46,0 Q-54,0 -54,-8 Z", PAL["paper"], PAL["skyDark"]),
         path("M-48,-128 L-40,-140 L40,-140 L48,-128 Z", PAL["skyLight"], PAL["skyDark"], 3),
         rect(-38, -100, 76, 58, PAL["sky"], 10, PAL["skyDark"], 3)]
    for x, y in ((-18, -74), (6, -74), (-6, -92)):
        o.append(rect(x - 11, y, 22, 22, "#ffffff", 4, PAL["grey"], 3))
    o.append(rect(-38, -30, 76, 12, PAL["pink"], 6, PAL["pinkDark"], 3))
    o.append(highlight(-34, -110, 6, 12, 0.6))
    return "".join(o)


def butter():
    """A block of butter in its wrapper, one end unwrapped."""
    o = [path("M-66,-36 L40,-36 L40,0 L-66,0 Z", PAL["paper"], PAL["yellowDark"]),
         path("M-66,-36 L-48,-56 L58,-56 L40,-36 Z", PAL["cream"], PAL["yellowDark"]),
         path("M40,-36 L58,-56 L58,-20 L40,0 Z", PAL["cream2"], PAL["yellowDark"]),
         path("M30,-36 L48,-56 L58,-56 L40,-36 Z", PAL["yellow"], PAL["yellowDark"], 3),
         path("M30,-36 L40,-36 L40,0 L30,0 Z", PAL["yellow"], PAL["yellowDark"], 3),
         rect(-52, -28, 64, 20, PAL["blueberryLight"], 8, PAL["blueberryDark"], 3),
         circle(-20, -18, 6, PAL["yellow"], PAL["yellowDark"], 2),
         highlight(-30, -46, 18, 4, 0.6)]
    return "".join(o)


def milk(open=False):
    """A milk bottle: white milk, a blueberry cap, a lilac label with a drop. open=True: cap off."""
    o = [path("M-16,-132 L16,-132 L18,-110 Q42,-96 42,-64 L42,-8 Q42,0 34,0 L-34,0 Q-42,0 -42,-8 L-42,-64 "
              "Q-42,-96 -18,-110 Z", PAL["white"], PAL["grey"])]
    if not open:
        o.append(rect(-19, -150, 38, 22, PAL["blueberry"], 6, PAL["blueberryDark"]))
    else:
        o.append(ellipse(0, -132, 16, 4, PAL["skyLight"], PAL["greyDark"], 3))
    o.append(rect(-34, -74, 68, 50, PAL["lilac"], 10, PAL["lilacDark"], 3))
    o.append(path("M0,-66 Q12,-50 12,-42 A12,12 0 0 1 -12,-42 Q-12,-50 0,-66 Z", "#ffffff", PAL["lilacDark"], 3))
    o.append(highlight(-28, -86, 6, 18, 0.9))
    return "".join(o)


def colouring(open=False):
    """A small bottle of blue food colouring with a dropper cap. open=True: the cap is off."""
    o = [path("M-12,-96 L12,-96 L12,-84 Q34,-76 34,-54 L34,-8 Q34,0 26,0 L-26,0 Q-34,0 -34,-8 L-34,-54 "
              "Q-34,-76 -12,-84 Z", PAL["blueberry"], PAL["blueberryDark"])]
    if not open:
        o.append(rect(-14, -118, 28, 26, PAL["white"], 6, PAL["greyDark"]))
        o.append(ellipse(0, -126, 10, 12, PAL["pink"], PAL["pinkDark"], 3))
    else:
        o.append(ellipse(0, -96, 12, 4, PAL["blueberryDark"], PAL["berryDark"], 3))
    o.append(rect(-26, -56, 52, 36, PAL["paper"], 8, PAL["blueberryDark"], 3))
    for i, col in enumerate((PAL["blueberry"], PAL["lilac"], PAL["pink"])):
        o.append(circle(-14 + 14 * i, -38, 6, col, shade(col), 2))
    o.append(highlight(-24, -64, 5, 12, 0.55))
    return "".join(o)


def paper_cup(cx, cy, s=1.0, fill=None):
    """One pink paper cup (the recipe's liner), standing on (cx, cy)."""
    fill = fill or PAL["pink"]
    o = [path("M%g,%g L%g,%g L%g,%g L%g,%g Z" % (cx - 30 * s, cy - 40 * s, cx + 30 * s, cy - 40 * s,
                                                 cx + 22 * s, cy, cx - 22 * s, cy), fill, PAL["pinkDark"], 3)]
    for k in (-15, 0, 15):
        o.append(line("M%g,%g L%g,%g" % (cx + k * s, cy - 38 * s, cx + k * 0.75 * s, cy - 2 * s), PAL["pinkDark"], 2.5, 0.6))
    return "".join(o)


def paper_cups(left=5):
    """A box of pink paper cups: an opaque blue box with a paper cup on its label, the stack of cups
    standing out of its top. left: how many cups are still in it (the baking page takes them out
    one by one; the stack gets lower)."""
    o = []
    for i in range(left):
        o.append(paper_cup(0, -36 - i * 16, 1.5))
    o.append(rect(-56, -90, 112, 90, PAL["blueberry"], 10, PAL["blueberryDark"]))
    o.append(rect(-56, -90, 112, 14, PAL["blueberryDark"], 6, PAL["blueberryDark"], 2))
    o.append(rect(-42, -70, 84, 58, PAL["paper"], 10, PAL["blueberryDark"], 3))
    o.append(paper_cup(0, -20, 0.85))
    o.append(berry(26, -58, 6))
    o.append(highlight(-46, -56, 5, 22, 0.45))
    return "".join(o)


def frosting(open=False):
    """A tub of blueberry frosting. open=True: the lid is off, the swirl of frosting showing."""
    o = [path("M-56,-70 L56,-70 L48,-6 Q48,0 40,0 L-40,0 Q-48,0 -48,-6 Z", PAL["white"], PAL["blueberryDark"])]
    o.append(rect(-46, -56, 92, 34, PAL["blueberryLight"], 10, PAL["blueberryDark"], 3))
    o.append(path("M-30,-34 Q-30,-50 -14,-48 Q-8,-60 6,-52 Q22,-56 22,-42 Q34,-38 26,-28 L-26,-28 Q-36,-28 -30,-34 Z",
                  PAL["blueberry"], PAL["blueberryDark"], 3))
    o.append(berry(30, -36, 6))
    if open:
        o.append(path("M-50,-70 Q-54,-100 -20,-100 Q-10,-124 10,-108 Q40,-112 38,-88 Q56,-82 50,-70 Z",
                      PAL["blueberry"], PAL["blueberryDark"]))
        o.append(highlight(-16, -90, 12, 5, 0.55))
    else:
        o.append(rect(-62, -88, 124, 22, PAL["pink"], 10, PAL["pinkDark"]))
        o.append(highlight(-30, -80, 18, 4, 0.6))
    return "".join(o)


def blueberries():
    """A little basket of fresh blueberries."""
    o = [path("M-62,-52 L62,-52 L50,0 L-50,0 Z", PAL["pinkLight"], PAL["pinkDark"])]
    for x, y in ((-40, -62), (-16, -66), (10, -64), (36, -60), (-28, -82), (0, -86), (26, -80), (-12, -102), (14, -100)):
        o.append(berry(x, y, 13))
    o.append(path("M-62,-52 L62,-52 L58,-36 L-58,-36 Z", PAL["pink"], PAL["pinkDark"], 3))
    for x in (-30, 0, 30):
        o.append(line("M%d,-30 L%d,-6" % (x, x * 0.85), PAL["pinkDark"], 3, 0.6))
    o.append(highlight(-44, -24, 6, 10, 0.5))
    return "".join(o)


DRAW = {
    "cake_mix": cake_mix,
    "eggs": eggs,
    "oil": oil,
    "sugar": sugar,
    "butter": butter,
    "milk": milk,
    "colouring": colouring,
    "paper_cups": paper_cups,
    "frosting": frosting,
    "blueberries": blueberries,
}

# The ten shopping-list goods that are ingredients, in list order (entries Ms1..Ms10).
SHOPPING_LIST = ["cake_mix", "eggs", "oil", "sugar", "butter", "milk", "colouring", "paper_cups",
                 "frosting", "blueberries"]

# The baking page item (in the work table thingsMc) that shows each ingredient.
BAKING_ITEM = {
    "cake_mix": "itemMz2", "eggs": "itemMz5", "oil": "itemMz9", "sugar": "itemMz10", "butter": "itemMz11",
    "milk": "itemMz12", "colouring": "itemMz14", "paper_cups": "itemMz16", "frosting": "itemMz20",
    "blueberries": "itemMz21",
}


def svg_document(key, **look):
    """A whole SVG file of one ingredient (viewBox BOX, registration point at its bottom centre)."""
    return svg_doc(BOX, DRAW[key](**look))


if __name__ == "__main__":
    # python3 ingredients3.py OUTDIR: writes one SVG per ingredient to look at.
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for k in SHOPPING_LIST:
        with open(os.path.join(out, k + ".svg"), "w") as f:
            f.write(svg_document(k))
