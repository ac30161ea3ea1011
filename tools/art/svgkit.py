"""Small helpers shared by the art generators (make_*.py): the palette file, hex colours, the SVG
document around a drawing, groups, star points, writing text and JSON files, and a clip library's
text laid out for reading.

A generator imports it by putting this folder on sys.path, relative to its own file. Standard library
only. The helpers write exactly what the generators wrote before they shared them, so a change here
changes the art of every generator: rerun them all and compare their output.
"""
import json
import math
import os

# assets/art/palette.json: the one palette of the game, written by assets/make_shell_art.py.
PALETTE_JSON = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             "..", "..", "assets", "art", "palette.json"))


def palette_colours(path=PALETTE_JSON):
    """The palette's colours, name -> "#rrggbb", in the file's order."""
    with open(path) as f:
        return json.load(f)["colours"]


def hex_rgb(hexc):
    """"#rrggbb" (either case, "#" optional) -> (r, g, b) as ints."""
    h = hexc.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def svg_doc(vb, body, sep=""):
    """A whole SVG document of viewBox vb = (x, y, w, h), sized w by h; sep stands around the body."""
    x, y, w, h = vb
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}">'
            f'{sep}{body}{sep}</svg>\n')


def group(body, transform=""):
    """A <g>, with a transform when one is given."""
    return f'<g transform="{transform}">{body}</g>' if transform else f'<g>{body}</g>'


ROUND_JOINS = ' stroke-linejoin="round" stroke-linecap="round"'


def outlined(tag, geometry, fill, stroke, sw, extra="", joins=""):
    """An outlined shape: <tag geometry fill stroke stroke-width joins extra/>. geometry is a sequence of
    (attribute, value) pairs, the values written as they come (format them first); joins is ROUND_JOINS
    or empty; extra is more attributes as text."""
    geo = " ".join(f'{k}="{v}"' for k, v in geometry)
    return f'<{tag} {geo} fill="{fill}" stroke="{stroke}" stroke-width="{sw}"{joins} {extra}/>'


def star_xy(cx, cy, ro, ri, n=5, rot=-90):
    """The 2n corners (x, y) of an n-pointed star, outer radius ro, inner ri, first point at rot degrees."""
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def write_text(path, text):
    """Writes text to path, making its folder first."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(path, obj, newline=True, **kw):
    """Writes obj as JSON indented by 1 (a clip library, the palette), ending in a newline unless told not."""
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, **kw)
        if newline:
            f.write("\n")


def library_text(classes):
    """A clip library (classes: name -> class) as JSON text laid out for reading: one class per block,
    one layer per line."""
    out = ["{", '  "symbols": "art",', '  "classes": {']
    names = list(classes)
    for i, n in enumerate(names):
        c = dict(classes[n])
        layers = c.pop("layers")
        head = json.dumps(c)[1:-1]
        out.append(f'    "{n}": {{' + (head + ", " if head else "") + '"layers": [')
        for j, lay in enumerate(layers):
            out.append("      " + json.dumps(lay) + ("," if j < len(layers) - 1 else ""))
        out.append("    ]}" + ("," if i < len(names) - 1 else ""))
    out += ["  }", "}", ""]
    return "\n".join(out)


def clip_layer(cls, name=None, **kw):
    """A clip library layer that shows an instance of class cls, named name when given."""
    d = {"class": cls}
    if name:
        d["name"] = name
    d.update(kw)
    return d
