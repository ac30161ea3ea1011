"""Recipe 1's ingredients, drawn once for every page that shows them: the pantry shelf, list and
basket ("level1"), the supermarket's checkout ("level2") and the baking page ("level3"), so what
the child buys is what she bakes with.

Import it like svgkit (put this folder on sys.path; bytecode caching is off):

    import ingredients1 as ing
    body = ing.flour()                        # the sack as on the shelf, SVG shapes
    body = ing.flour(part="top")              # one of the looks the baking page needs

Every drawing is centred on x = 0 inside VB = (-46, -50, 92, 100) (x, y, w, h) and stands on the
bottom of it. The colours are named freely and each is replaced by the nearest colour of the
game's palette (to_palette) when a file is written. INGREDIENTS lists the eleven goods in the
order of the shopping list (entries 1..11).
"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import (ROUND_JOINS, group as g, hex_rgb as _rgb, outlined, palette_colours,  # noqa: E402
                    star_xy)

# One palette for the shopping pages.
P = {
    'cream': '#FFF4DC', 'cream2': '#FBE7C0', 'wall': '#FDEBCB', 'wallLine': '#F3D9AE',
    'wood': '#C98B52', 'woodLight': '#DDA56B', 'woodDark': '#8A5A2E',
    'floor': '#E7B57C', 'floorLine': '#CF995E',
    'red': '#F0564A', 'pink': '#FF8FB1', 'pinkLight': '#FFC4D6', 'orange': '#FFA94D',
    'yellow': '#FFD447', 'yellowLight': '#FFE98C', 'green': '#5CC96B', 'greenDark': '#2E8C3E',
    'blue': '#4DA6FF', 'blueLight': '#A8D8FF', 'navy': '#34558B', 'purple': '#A77BE8',
    'white': '#FFFFFF', 'offwhite': '#FFF9F0', 'grey': '#B9BEC8', 'greyDark': '#7D8594',
    'brown': '#8B5A3C', 'brownLight': '#B97A4E', 'choc': '#6B3F26', 'skin': '#FFD2B0',
    'hair': '#8E4B2A', 'mint': '#BDEFD8', 'teal': '#39B8A8', 'outline': '#5A3B28',
}


def shade(hexc, f=0.62):
    r, g, b = _rgb(hexc)
    return '#%02X%02X%02X' % (int(r * f), int(g * f), int(b * f))


def S(fill):
    return shade(fill)


def rect(x, y, w, h, fill, rx=0, sw=3, stroke=None, extra=''):
    return outlined('rect', (('x', x), ('y', y), ('width', w), ('height', h), ('rx', rx)), fill,
                    stroke or S(fill), sw, extra)


def circle(cx, cy, r, fill, sw=3, stroke=None, extra=''):
    return outlined('circle', (('cx', cx), ('cy', cy), ('r', r)), fill, stroke or S(fill), sw, extra)


def ellipse(cx, cy, rx, ry, fill, sw=3, stroke=None, extra=''):
    return outlined('ellipse', (('cx', cx), ('cy', cy), ('rx', rx), ('ry', ry)), fill, stroke or S(fill), sw, extra)


def path(d, fill, sw=3, stroke=None, extra=''):
    stroke = stroke or (S(fill) if fill != 'none' else P['outline'])
    return outlined('path', (('d', d),), fill, stroke, sw, extra, ROUND_JOINS)


def line(x1, y1, x2, y2, stroke, sw=3, extra=''):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>')


def hl(cx, cy, rx, ry, op=0.55, rot=0):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="{op}"{t}/>'


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    return ' '.join(f'{x:.1f},{y:.1f}' for x, y in star_xy(cx, cy, ro, ri, n, rot))


def polygon(pts, fill, sw=3, stroke=None):
    stroke = stroke or S(fill)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


# ---------------------------------------------------------------- the game's palette
def _distance(a, b):
    r = (a[0] + b[0]) / 2
    return math.sqrt((2 + r / 256) * (a[0] - b[0]) ** 2 + 4 * (a[1] - b[1]) ** 2 +
                     (2 + (255 - r) / 256) * (a[2] - b[2]) ** 2)


_PALETTE = [v.lower() for k, v in palette_colours().items() if k != 'black']
_NEAREST = {}


def to_palette(text):
    def nearest(m):
        h = m.group(0).lower()
        if h not in _NEAREST:
            _NEAREST[h] = min(_PALETTE, key=lambda p: _distance(_rgb(h), _rgb(p)))
        return _NEAREST[h]
    return re.sub(r'#[0-9A-Fa-f]{6}\b', nearest, text)


# ---------------------------------------------------------------- ingredients and waste

VB = (-46, -50, 92, 100)


def flour():
    b = path('M-30,-30 L30,-30 L36,42 Q0,50 -36,42 Z', '#F7F1E3', stroke='#A89880')
    b += path('M-30,-30 L-24,-42 L24,-42 L30,-30 Z', '#E9DFC8', stroke='#A89880')
    b += line(-18, -36, 18, -36, '#A89880', 2)
    # wheat ear
    b += line(0, 34, 0, -8, '#C9962F', 3)
    for i, y in enumerate([-6, 4, 14]):
        b += ellipse(-7, y, 6, 3.5, '#F2B731', sw=2, extra=f'transform="rotate(-35 -7 {y})"')
        b += ellipse(7, y, 6, 3.5, '#F2B731', sw=2, extra=f'transform="rotate(35 7 {y})"')
    b += ellipse(0, -14, 3.5, 6, '#F2B731', sw=2)
    b += path('M-24,20 Q0,28 24,20', 'none', sw=6, stroke=P['blue'])
    b += hl(-18, -10, 5, 14, 0.6)
    return b


def sugar():
    b = rect(-30, -34, 50, 74, P['blue'], rx=6)
    b += rect(-24, -22, 38, 28, P['white'], rx=4, stroke='#7FA7CC')
    for x, y in [(-18, -18), (-4, -18), (-11, -6)]:
        b += rect(x, y, 11, 10, '#FFFFFF', rx=2, sw=1.5, stroke='#9AB8D6')
    b += rect(-24, 14, 38, 8, P['blueLight'], rx=4, sw=0)
    # cubes in front
    b += rect(10, 16, 24, 24, '#FFFFFF', rx=4, stroke='#9AB8D6')
    b += rect(14, -6, 22, 22, '#FFFFFF', rx=4, stroke='#9AB8D6')
    b += hl(-22, 0, 3, 18, 0.5)
    return b


def eggs():
    b = ''
    for x, c in [(-20, '#FFF6E5'), (0, '#F1C492'), (20, '#FFF6E5')]:
        b += ellipse(x, -6, 13, 17, c, stroke='#B48A5E')
        b += hl(x - 5, -12, 3, 6, 0.7)
    b += path('M-40,4 L40,4 L34,34 Q28,40 20,34 Q14,40 8,34 Q0,40 -8,34 Q-14,40 -20,34 Q-28,40 -34,34 Z',
              '#F5CF73', stroke='#B98D2C')
    b += line(-28, 14, 28, 14, '#D9A93F', 2)
    return b


def butter():
    b = path('M-40,12 L-8,28 L40,10 L40,26 L-8,44 L-40,28 Z', '#DDEEFF', stroke='#6F96C2')
    b += path('M-36,4 L-8,-16 L36,-2 L36,12 L-8,30 L-36,16 Z', '#FFD84D', stroke='#C49A14')
    b += path('M-36,4 L-8,-16 L36,-2 L8,16 Z', '#FFE98C', stroke='#C49A14')
    b += path('M-36,4 L8,16 L8,30', 'none', sw=2, stroke='#C49A14')
    b += hl(-8, -4, 10, 3, 0.7, rot=-20)
    return b


def milk():
    b = path('M-26,-18 L26,-18 L26,44 L-26,44 Z', P['white'], stroke='#7FA7CC')
    b += path('M-26,-18 L-14,-38 L14,-38 L26,-18 Z', P['blue'], stroke='#2F6DAE')
    b += rect(-10, -46, 20, 10, P['blue'], rx=3, stroke='#2F6DAE')
    b += path('M-26,6 Q-13,-2 0,6 T26,6 L26,44 L-26,44 Z', P['blue'], stroke='#2F6DAE', sw=2)
    b += path('M0,-8 Q8,4 0,10 Q-8,4 0,-8 Z', P['blueLight'], sw=2, stroke='#2F6DAE')
    b += hl(-18, 10, 3, 20, 0.6)
    return b


def baking_powder():
    b = rect(-28, -26, 56, 68, P['red'], rx=8)
    b += ellipse(0, -26, 28, 9, '#FF8A80', stroke=S(P['red']))
    b += circle(0, 10, 17, P['white'], stroke='#C9A9A0')
    # rising bubbles icon
    b += circle(-6, 14, 5, P['yellow'], sw=2)
    b += circle(5, 8, 6.5, P['yellow'], sw=2)
    b += circle(-2, 1, 3.5, P['yellow'], sw=2)
    b += path('M-10,-42 Q0,-54 10,-42', 'none', sw=3, stroke='#FFFFFF', extra='opacity="0.8"')
    b += hl(-19, 8, 3, 16, 0.5)
    return b


def vanilla():
    b = rect(-7, -44, 14, 12, P['choc'], rx=3)
    b += path('M-8,-32 L8,-32 L14,-18 L14,40 Q0,46 -14,40 L-14,-18 Z', '#A8693A', stroke='#5E3618')
    b += rect(-12, -6, 24, 30, P['cream'], rx=4, stroke='#B99B6B')
    # flower on label
    for a in range(0, 360, 72):
        b += ellipse(0, 4, 4, 8, '#FFFFFF', sw=1.5, stroke='#C9B27A',
                     extra=f'transform="rotate({a} 0 9) translate(0 -5)"')
    b += circle(0, 9, 3, P['yellow'], sw=1)
    # pods beside
    b += path('M22,42 Q30,0 24,-36', 'none', sw=5, stroke='#3E2414')
    b += path('M30,42 Q38,4 34,-30', 'none', sw=5, stroke='#3E2414')
    b += hl(-9, -14, 2, 8, 0.6)
    return b


def cocoa():
    b = rect(-30, -30, 60, 72, '#7A4A2A', rx=8, stroke='#3E2414')
    b += rect(-33, -40, 66, 14, '#5B341D', rx=5, stroke='#3E2414')
    b += rect(-20, -12, 40, 38, P['cream'], rx=6, stroke='#B99B6B')
    # mug
    b += path('M-11,-2 L9,-2 L7,18 L-9,18 Z', P['red'], sw=2)
    b += path('M9,2 Q16,4 9,12', 'none', sw=2.5, stroke=S(P['red']))
    b += ellipse(-1, -2, 10, 2.5, '#6B3F26', sw=1.5)
    b += path('M-4,-6 Q-7,-10 -4,-14', 'none', sw=2, stroke='#B99B6B')
    b += path('M2,-6 Q-1,-10 2,-14', 'none', sw=2, stroke='#B99B6B')
    b += hl(-22, 2, 3, 16, 0.4)
    return b


def salt():
    b = path('M-22,-14 L22,-14 L26,40 Q0,46 -26,40 Z', '#FFFFFF', stroke='#8DA1B8')
    b += path('M-22,-14 Q-22,-42 0,-42 Q22,-42 22,-14 Z', '#B9C7D8', stroke='#6F8399')
    for x, y in [(-8, -30), (0, -34), (8, -30), (-4, -24), (4, -24)]:
        b += circle(x, y, 2, '#4A5868', sw=0)
    b += rect(-16, 4, 32, 18, P['blueLight'], rx=5, stroke='#6F96C2', sw=2)
    for x, y in [(-8, 10), (0, 16), (7, 9), (-3, 8), (9, 16)]:
        b += rect(x - 2, y - 2, 4, 4, '#FFFFFF', sw=1, stroke='#8DA1B8')
    b += hl(-15, 10, 3, 16, 0.6)
    return b


def sprinkles():
    b = rect(-26, -40, 52, 12, P['pink'], rx=4)
    b += path('M-28,-28 L28,-28 L30,36 Q30,44 22,44 L-22,44 Q-30,44 -30,36 Z', '#EAF6FF', stroke='#8FB3CC',
              extra='fill-opacity="0.9"')
    cols = [P['red'], P['yellow'], P['green'], P['blue'], P['purple'], P['orange'], P['pink']]
    k = 0
    for row in range(6):
        for colx in range(5):
            x = -20 + colx * 10 + (row % 2) * 4
            y = -18 + row * 10
            a = (k * 47) % 180
            b += (f'<line x1="{x - 3}" y1="{y}" x2="{x + 3}" y2="{y}" stroke="{cols[k % 7]}" '
                  f'stroke-width="4" stroke-linecap="round" transform="rotate({a} {x} {y})"/>')
            k += 1
    b += hl(-20, -6, 3, 18, 0.6)
    return b


def cases():
    b = ''
    for i, (dy, c) in enumerate([(-16, '#FFC4D6'), (-4, '#FFAFC8'), (8, P['pink'])]):
        d = f'M-34,{dy - 8} L34,{dy - 8} L24,{dy + 34} L-24,{dy + 34} Z'
        b += path(d, c, stroke='#C2507A')
        for j in range(-3, 4):
            x1 = j * 9.5
            b += line(x1, dy - 6, x1 * 0.72, dy + 32, '#E07FA2', 2)
    b += path('M-34,-24 L34,-24', 'none', sw=3, stroke='#C2507A')
    return b


INGREDIENTS = [('flour', flour), ('sugar', sugar), ('eggs', eggs), ('butter', butter), ('milk', milk),
               ('baking_powder', baking_powder), ('vanilla', vanilla), ('cocoa', cocoa), ('salt', salt),
               ('sprinkles', sprinkles), ('cupcake_cases', cases)]


# ---------------------------------------------------------------- the baking page's looks
# The baking page opens, cracks and pours what was bought: these are parts of the same drawings,
# in the same units (a part drawn over the rest of its thing gives the whole again).

FLOUR = '#F7F1E3'  # the flour itself, as the sack shows it
SUGAR = '#FFFFFF'


def flour_sack(part='whole'):
    """The wheat sack: 'whole' (as on the shelf), 'top' (its folded top, which comes off),
    'body' (the sack under it) or 'open' (the sack with its top off, the flour showing)."""
    top = (path('M-30,-30 L-24,-42 L24,-42 L30,-30 Z', '#E9DFC8', stroke='#A89880') +
           line(-18, -36, 18, -36, '#A89880', 2))
    if part == 'whole':
        return flour()
    if part == 'top':
        return top
    body = path('M-30,-30 L30,-30 L36,42 Q0,50 -36,42 Z', '#F7F1E3', stroke='#A89880')
    body += line(0, 34, 0, -8, '#C9962F', 3)
    for y in [-6, 4, 14]:
        body += ellipse(-7, y, 6, 3.5, '#F2B731', sw=2, extra=f'transform="rotate(-35 -7 {y})"')
        body += ellipse(7, y, 6, 3.5, '#F2B731', sw=2, extra=f'transform="rotate(35 7 {y})"')
    body += ellipse(0, -14, 3.5, 6, '#F2B731', sw=2)
    body += path('M-24,20 Q0,28 24,20', 'none', sw=6, stroke=P['blue'])
    body += hl(-18, -10, 5, 14, 0.6)
    if part == 'open':
        body += ellipse(0, -30, 29, 6, '#E9DFC8', stroke='#A89880')
        body += path('M-24,-30 Q0,-44 24,-30 Z', FLOUR, stroke='#D8CDB4', sw=2)
    return body


def sugar_box(part='whole'):
    """The sugar box with its cubes: 'whole', 'top' (its lid), 'body' (the box under the lid) or
    'open' (the lid off, the sugar showing)."""
    lid = rect(-30, -38, 50, 10, P['blue'], rx=4) + rect(-24, -36, 38, 3, P['blueLight'], rx=1.5, sw=0)
    if part == 'whole':
        return sugar() + lid
    if part == 'top':
        return lid
    body = sugar()
    if part == 'open':
        body += rect(-27, -38, 44, 8, SUGAR, rx=3, stroke='#9AB8D6')
        for x in (-20, -10, 0, 8):
            body += rect(x, -42, 8, 7, SUGAR, rx=1.5, sw=1.5, stroke='#9AB8D6')
    return body


EGG, EGG_BROWN, EGG_LINE = '#FFF6E5', '#F1C492', '#B48A5E'
TRAY, TRAY_LINE = '#F5CF73', '#B98D2C'


def egg(cx=0, cy=0, rx=13, ry=17, fill=EGG):
    """One egg as the box of eggs holds it."""
    return ellipse(cx, cy, rx, ry, fill, stroke=EGG_LINE) + hl(cx - rx * 0.38, cy - ry * 0.35, rx * 0.23, ry * 0.35, 0.7)


def egg_half(side):
    """Half an egg shell after the crack ('l' or 'r'), its broken edge zigzag, in a 30 x 34 box."""
    d = ('M28,6 Q6,-2 3,18 Q4,32 28,32 L22,24 L28,16 L22,10 Z' if side == 'l' else
         'M2,6 Q24,-2 27,18 Q26,32 2,32 L8,24 L2,16 L8,10 Z')
    return path(d, EGG, stroke=EGG_LINE)


def egg_tray(w, h):
    """The yellow tray the eggs come in, w x h (from 0, 0), its front scalloped as on the shelf."""
    n = 6
    d = f'M4,{h * 0.2:g} L{w - 4},{h * 0.2:g} L{w - 14},{h - 6:g}'
    step = (w - 28) / n
    for i in range(n):
        x = w - 14 - step * (i + 0.5)
        d += f' Q{x:.1f},{h - 1:g} {w - 14 - step * (i + 1):.1f},{h - 6:g}'
    d += ' Z'
    return path(d, TRAY, stroke=TRAY_LINE) + line(16, h * 0.48, w - 16, h * 0.48, '#D9A93F', 2)


def vanilla_bottle(part='whole'):
    """The vanilla bottle: 'whole' (with its vanilla pods, as on the shelf), 'cap' (the cap, which
    twists off) or 'bottle' (the bottle without cap and pods)."""
    if part == 'whole':
        return vanilla()
    if part == 'cap':
        return rect(-7, -44, 14, 12, P['choc'], rx=3) + line(-3, -42, -3, -34, shade(P['choc'], 0.75), 1.5) + \
            line(3, -42, 3, -34, shade(P['choc'], 0.75), 1.5)
    b = path('M-8,-32 L8,-32 L14,-18 L14,40 Q0,46 -14,40 L-14,-18 Z', '#A8693A', stroke='#5E3618')
    b += rect(-12, -6, 24, 30, P['cream'], rx=4, stroke='#B99B6B')
    for a in range(0, 360, 72):
        b += ellipse(0, 4, 4, 8, '#FFFFFF', sw=1.5, stroke='#C9B27A',
                     extra=f'transform="rotate({a} 0 9) translate(0 -5)"')
    b += circle(0, 9, 3, P['yellow'], sw=1)
    b += hl(-9, -14, 2, 8, 0.6)
    return b


def placed(body, s, tx, ty):
    """A drawing scaled by s with its origin at (tx, ty) of another box."""
    return f'<g transform="translate({tx:g} {ty:g}) scale({s:g})">{body}</g>'
