"""The outlined-shape helpers of the recipe 2 and 3 drawings (their ingredients, baking pages and
shopping pages): each shape is filled, and outlined in a darker shade of its fill unless a stroke is
given ("none" for no outline), with round joins and caps.

Every function returns one SVG element as text. Standard library only; import it like svgkit.
"""
from svgkit import hex_rgb

OUTLINE_W = 4


def shade(hexc, f=0.66):
    """The darker shade of a fill used for its outline."""
    r, g, b = hex_rgb(hexc)
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def style(fill, stroke, sw, op):
    """The fill, stroke and opacity attributes of a shape (stroke None: the shade of the fill)."""
    s = ' fill="%s"' % (fill or "none")
    if stroke is None and fill:
        stroke = shade(fill)
    if stroke and stroke != "none":
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    if op is not None:
        s += ' opacity="%g"' % op
    return s


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=OUTLINE_W, op=None):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (x, y, w, h, rx, style(fill, stroke, sw, op))


def circle(cx, cy, r, fill, stroke=None, sw=OUTLINE_W, op=None):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, style(fill, stroke, sw, op))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=OUTLINE_W, op=None):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, style(fill, stroke, sw, op))


def path(d, fill, stroke=None, sw=OUTLINE_W, op=None):
    return '<path d="%s"%s/>' % (d, style(fill, stroke, sw, op))


def line(d, stroke, sw=OUTLINE_W, op=None):
    """An open path: stroke only, no fill."""
    return path(d, None, stroke, sw, op)


def highlight(cx, cy, rx, ry, op=0.5):
    """The one simple highlight of an object: a white ellipse without outline."""
    return ellipse(cx, cy, rx, ry, "#ffffff", stroke="none", op=op)
