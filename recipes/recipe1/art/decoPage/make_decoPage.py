#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 1's decorating page "decoPage".

Run from anywhere: python3 make_decoPage.py. It rewrites every decoPage/*.svg next to it and
../../decoPage.json. Every colour is taken from the game's palette (assets/art/palette.json): a
colour written here is replaced by the nearest palette colour, or by the one PREFER names.
Symbols are centred on their registration point unless their viewBox says otherwise.
"""
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
from svgkit import (ROUND_JOINS, group as g, hex_rgb as hx, library_text, outlined, palette_colours,  # noqa: E402
                    star_xy as star_pts, svg_doc, write_text)

OUTDIR = HERE
LIB = os.path.normpath(os.path.join(HERE, "..", "..", "decoPage.json"))

INK = '#5a3b2e'          # outline accent
CREAM = '#fff4e0'


def rgb(v):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(x)))) for x in v)


def dk(c, f=0.62):
    return rgb([x * f for x in hx(c)])


def lt(c, f=0.5):
    return rgb([x + (255 - x) * f for x in hx(c)])


def _lab(c):
    # sRGB to CIE Lab (D65), for choosing the nearest palette colour
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g_, b = (lin(v) for v in hx(c))
    X = (0.4124 * r + 0.3576 * g_ + 0.1805 * b) / 0.95047
    Y = 0.2126 * r + 0.7152 * g_ + 0.0722 * b
    Z = (0.0193 * r + 0.1192 * g_ + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return (116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z)))


PALETTE_NAMES = palette_colours()
PALETTE = [c.lower() for k, c in PALETTE_NAMES.items() if k != 'black']
_PAL_LAB = [(c, _lab(c)) for c in PALETTE]


# Where the nearest palette colour is too dull for a thing a child handles, the one to use instead.
PREFER = {'#4cc38a': 'green', '#3cc47c': 'green', '#5fc85f': 'green', '#3fa7f5': 'blueberry', '#9b6bff': 'lilacDark',
          '#a782ff': 'lilacDark', '#ffe3ec': 'pinkLight', '#5ab8f7': 'skyDark', '#7fc8ff': 'skyMid',
          '#5cc04a': 'green', '#4d8a2c': 'greenDark'}


def snap(c):
    """The palette colour nearest to c (or the preferred one)."""
    if c.lower() in PREFER:
        return PALETTE_NAMES[PREFER[c.lower()]].lower()
    l = _lab(c)
    return min(_PAL_LAB, key=lambda p: sum((a - b) ** 2 for a, b in zip(p[1], l)))[0]


def write(name, vb, body):
    body = re.sub(r'#[0-9a-fA-F]{6}', lambda mo: snap(mo.group(0)), body)
    write_text(os.path.join(OUTDIR, name + '.svg'), svg_doc(vb, body, '\n'))


def f2(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def pts(p):
    return ' '.join(f'{f2(a)},{f2(b)}' for a, b in p)


def circle(cx, cy, r, fill, sw=4, stroke=None, extra=''):
    return outlined('circle', (('cx', f2(cx)), ('cy', f2(cy)), ('r', f2(r))), fill, stroke or dk(fill), sw, extra)


def ellipse(cx, cy, rx, ry, fill, sw=4, stroke=None, extra=''):
    return outlined('ellipse', (('cx', f2(cx)), ('cy', f2(cy)), ('rx', f2(rx)), ('ry', f2(ry))), fill,
                    stroke or dk(fill), sw, extra)


def path(d, fill, sw=4, stroke=None, extra=''):
    stroke = stroke if stroke is not None else dk(fill) if fill != 'none' else INK
    return outlined('path', (('d', d),), fill, stroke, sw, extra, ROUND_JOINS)


def highlight(cx, cy, rx, ry, rot=-30, op=0.55):
    return (f'<ellipse cx="0" cy="0" rx="{f2(rx)}" ry="{f2(ry)}" fill="#ffffff" opacity="{op}" '
            f'transform="translate({f2(cx)} {f2(cy)}) rotate({rot})"/>')


def heart_d(cx, cy, s):
    # a heart of width about 2s, point at the bottom
    return (f'M {f2(cx)} {f2(cy + s * 0.9)} C {f2(cx - s * 1.4)} {f2(cy + s * 0.1)} {f2(cx - s * 1.0)} '
            f'{f2(cy - s * 1.0)} {f2(cx)} {f2(cy - s * 0.45)} C {f2(cx + s * 1.0)} {f2(cy - s * 1.0)} '
            f'{f2(cx + s * 1.4)} {f2(cy + s * 0.1)} {f2(cx)} {f2(cy + s * 0.9)} Z')


# ---------------------------------------------------------------- scene
def room():
    b = []
    b.append('<rect x="0" y="0" width="1024" height="600" fill="#fff4e0"/>')
    for x in range(0, 1024, 64):
        b.append(f'<rect x="{x}" y="0" width="32" height="480" fill="#ffc4dc" opacity="0.45"/>')
    # bunting
    b.append(path('M -10 62 Q 256 110 512 62 Q 768 110 1034 62', 'none', sw=3, stroke=dk('#c98b6b')))
    cols = ['#ff6fa8', '#ffd23f', '#4cc38a', '#3fa7f5', '#9b6bff', '#ff9a3c']
    for k in range(16):
        x = 20 + k * 64
        t = ((x % 512) / 512.0)
        y = 62 + 48 * 4 * t * (1 - t) * 0.5
        c = cols[k % len(cols)]
        b.append(f'<polygon points="{pts([(x - 18, y - 2), (x + 18, y - 2), (x, y + 34)])}" fill="{c}" '
                 f'stroke="{dk(c)}" stroke-width="3" stroke-linejoin="round"/>')
    # a round window with a sunny sky, right of the cake
    b.append(circle(590, 215, 70, '#bfe6ff', sw=10, stroke='#e7a977'))
    b.append(circle(565, 190, 18, '#ffe066', sw=3))
    b.append(ellipse(610, 238, 34, 14, '#ffffff', sw=2, stroke='#d6ecff'))
    b.append(ellipse(585, 245, 22, 11, '#ffffff', sw=2, stroke='#d6ecff'))
    b.append(f'<line x1="520" y1="215" x2="660" y2="215" stroke="#e7a977" stroke-width="6"/>')
    b.append(f'<line x1="590" y1="145" x2="590" y2="285" stroke="#e7a977" stroke-width="6"/>')
    # hanging hearts left of the cake
    for (x, y, c) in [(190, 150, '#ff6fa8'), (215, 230, '#9b6bff')]:
        b.append(f'<line x1="{x}" y1="60" x2="{x}" y2="{y - 14}" stroke="{dk("#c98b6b")}" stroke-width="2"/>')
        b.append(path(heart_d(x, y, 15), c, sw=3))
    # table with a scalloped pink cloth
    b.append('<rect x="0" y="470" width="1024" height="130" fill="#f7b6c8"/>')
    sc = 'M 0 470 L 1024 470 L 1024 505 '
    for k in range(16, 0, -1):
        x0 = k * 64
        sc += f'Q {x0 - 32} 540 {x0 - 64} 505 '
    sc += 'Z'
    b.append(path(sc, '#ffd1de', sw=3, stroke='#e68fab'))
    for k in range(16):
        b.append(circle(32 + k * 64, 492, 5, '#ffffff', sw=0, stroke='#ffffff', extra='opacity="0.8"'))
    # cake stand under the cupcake
    b.append(path('M 358 540 L 418 540 L 430 588 L 346 588 Z', '#b9e4f5', sw=4))
    b.append(ellipse(388, 528, 176, 20, '#d4f0fb', sw=5, stroke='#6aaac4'))
    b.append(ellipse(388, 524, 150, 11, '#ffffff', sw=0, stroke='#ffffff', extra='opacity="0.6"'))
    write('room', (0, 0, 1024, 600), '\n'.join(b))


def side_panel():
    b = [f'<rect x="-58" y="-256" width="116" height="512" rx="40" fill="#fff0b8" stroke="{dk("#ffd23f")}" stroke-width="5"/>',
         f'<rect x="-46" y="-244" width="92" height="488" rx="32" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.8"/>']
    write('side_panel', (-62, -260, 124, 520), '\n'.join(b))


# ---------------------------------------------------------------- cake geometry (cake local coordinates)
LINER_TOP, LINER_BOT = 40, 190


def liner_shape(dy=0, wt=120, wb=93, top=-75, bot=75, scallop=True):
    # trapezoid paper cup with rounded bottom and (optionally) a scalloped top edge
    d = f'M {-wt} {top} '
    if scallop:
        n = 8
        for k in range(n):
            x0 = -wt + 2 * wt * k / n
            x1 = -wt + 2 * wt * (k + 1) / n
            d += f'Q {f2((x0 + x1) / 2)} {f2(top - 14)} {f2(x1)} {top} '
    else:
        d += f'L {wt} {top} '
    d += f'L {wb} {bot - 10} Q {wb - 2} {bot} {wb - 14} {bot} L {-wb + 14} {bot} Q {-wb + 2} {bot} {-wb} {bot - 10} Z'
    return d


def pleats(wt, wb, top, bot, n=9, col='#000', op=0.25, sw=3):
    out = []
    for k in range(1, n):
        t = k / n
        xt = -wt + 2 * wt * t
        xb = -wb + 2 * wb * t
        out.append(f'<line x1="{f2(xt)}" y1="{top + 4}" x2="{f2(xb)}" y2="{bot - 4}" stroke="{col}" '
                   f'stroke-width="{sw}" stroke-opacity="{op}" stroke-linecap="round"/>')
    return ''.join(out)


def cake_base():
    b = []
    # sponge dome (golden muffin top)
    dome = 'M -124 48 C -140 -20 -80 -92 0 -92 C 80 -92 140 -20 124 48 Z'
    b.append(path(dome, '#e9b36a', sw=5, stroke='#a8703a'))
    b.append(path('M -90 -30 C -70 -70 -30 -80 0 -80', 'none', sw=8, stroke='#ffffff', extra='opacity="0.5"'))
    for (x, y) in [(-60, 0), (-20, -40), (30, -10), (70, 20), (10, 25), (-85, 30), (55, -50)]:
        b.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#c98f4c"/>')
    # plain paper liner
    b.append(g(path(liner_shape(scallop=False, wt=116, wb=90), '#f4e6cf', sw=5, stroke='#b79b78')
               + pleats(116, 90, -75, 75, col='#b79b78', op=0.7, sw=3), 'translate(0 115)'))
    write('cake_base', (-132, -100, 264, 296), '\n'.join(b))


WRAPPERS = [
    ('wrapper_pink_dots', '#ff7fb0'),
    ('wrapper_blue_stripes', '#5ab8f7'),
    ('wrapper_yellow_zigzag', '#ffd23f'),
    ('wrapper_mint_hearts', '#5fd3a0'),
    ('wrapper_purple_stars', '#a782ff'),
    ('wrapper_rainbow', '#ff6b6b'),
]


def wrapper(k, name, col):
    wt, wb, top, bot = 122, 95, -75, 75
    shape = liner_shape(wt=wt, wb=wb, top=top, bot=bot)
    b = []
    b.append(path(shape, col, sw=0, stroke='none'))
    if k == 5:
        # rainbow stripes along the pleats
        bands = ['#ff6b6b', '#ff9a3c', '#ffd23f', '#4cc38a', '#3fa7f5', '#9b6bff']
        n = 9
        for j in range(n):
            t0, t1 = j / n, (j + 1) / n
            xs = [(-wt + 2 * wt * t0, top), (-wt + 2 * wt * t1, top), (-wb + 2 * wb * t1, bot - 3), (-wb + 2 * wb * t0, bot - 3)]
            b.append(f'<polygon points="{pts(xs)}" fill="{bands[j % 6]}"/>')
    light = lt(col, 0.65)
    if k == 0:
        for r, y in enumerate(range(-48, 70, 30)):
            off = 0 if r % 2 == 0 else 16
            w = wt + (wb - wt) * (y - top) / (bot - top) - 14
            x = -w + off
            while x < w:
                b.append(f'<circle cx="{f2(x)}" cy="{y}" r="7" fill="#ffffff"/>')
                x += 32
    elif k == 1:
        for j in range(9):
            t0, t1 = j / 9, (j + 0.5) / 9
            xs = [(-wt + 2 * wt * t0, top), (-wt + 2 * wt * t1, top), (-wb + 2 * wb * t1, bot - 2), (-wb + 2 * wb * t0, bot - 2)]
            b.append(f'<polygon points="{pts(xs)}" fill="#ffffff" opacity="0.75"/>')
    elif k == 2:
        for y in (-35, 15, 55):
            w = wt + (wb - wt) * (y - top) / (bot - top) - 6
            zz = []
            n = 10
            for j in range(n + 1):
                zz.append((-w + 2 * w * j / n, y + (10 if j % 2 else -10)))
            b.append(f'<polyline points="{pts(zz)}" fill="none" stroke="#ff7a2f" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>')
    elif k == 3:
        for (x, y) in [(-80, -40), (-25, -30), (30, -40), (85, -32), (-55, 15), (0, 20), (55, 15), (-25, 55), (30, 55)]:
            b.append(path(heart_d(x, y, 11), '#ffffff', sw=0, stroke='none'))
    elif k == 4:
        for (x, y) in [(-82, -38), (-28, -30), (28, -40), (84, -34), (-55, 15), (0, 18), (56, 12), (-28, 55), (30, 52)]:
            b.append(f'<polygon points="{pts(star_pts(x, y, 13, 6))}" fill="#fff27a"/>')
    b.append(pleats(wt, wb, top, bot, col=dk(col, 0.5), op=0.25, sw=3))
    b.append(path(shape, 'none', sw=5, stroke=dk(col if k != 5 else '#9b6bff', 0.6)))
    b.append(path('M -104 -58 L -82 62', 'none', sw=9, stroke='#ffffff', extra='opacity="0.45"'))
    write(name, (-128, -94, 256, 174), '\n'.join(b))


FROSTINGS = [
    ('frosting_strawberry', ['#ff8fbf', '#ff8fbf', '#ff8fbf']),
    ('frosting_chocolate', ['#8a5432', '#8a5432', '#8a5432']),
    ('frosting_vanilla', ['#fff6dc', '#fff6dc', '#fff6dc']),
    ('frosting_mint', ['#8fe6bf', '#8fe6bf', '#8fe6bf']),
    ('frosting_blueberry', ['#8fa8ff', '#8fa8ff', '#8fa8ff']),
    ('frosting_rainbow', ['#7fc8ff', '#ffe066', '#ff8fbf']),
]


def tier(cx, y_top, y_bot, half_w, bumps):
    # a puffy band: scalloped bottom edge, rounded top
    d = f'M {f2(cx - half_w)} {f2(y_bot - 10)} '
    d += f'C {f2(cx - half_w - 8)} {f2(y_top + 10)} {f2(cx - half_w * 0.55)} {f2(y_top)} {f2(cx)} {f2(y_top)} '
    d += f'C {f2(cx + half_w * 0.55)} {f2(y_top)} {f2(cx + half_w + 8)} {f2(y_top + 10)} {f2(cx + half_w)} {f2(y_bot - 10)} '
    for j in range(bumps):
        x0 = cx + half_w - 2 * half_w * j / bumps
        x1 = cx + half_w - 2 * half_w * (j + 1) / bumps
        d += f'Q {f2((x0 + x1) / 2)} {f2(y_bot + 14)} {f2(x1)} {f2(y_bot - 10)} '
    return d + 'Z'


def frosting(k, name, cols):
    # dressMc2 local: origin at cake (0, -40)
    b = []
    layers = [(0, 18, 92, 138, 7), (0, -40, 36, 108, 6), (0, -96, -18, 74, 5)]
    for j, (cx, yt, yb, hw, n) in enumerate(layers):
        c = cols[j]
        b.append(path(tier(cx, yt, yb, hw, n), c, sw=5, stroke=dk(c, 0.6)))
        b.append(path(f'M {f2(-hw * 0.7)} {f2(yt + 16)} Q {f2(-hw * 0.35)} {f2(yt + 4)} 0 {f2(yt + 4)}', 'none', sw=7,
                      stroke='#ffffff', extra='opacity="0.5"'))
    c = cols[2]
    b.append(path('M -26 -92 C -20 -128 24 -130 22 -104 C 20 -90 2 -92 4 -102', c, sw=5, stroke=dk(c, 0.6)))
    write(name, (-150, -134, 300, 244), '\n'.join(b))


SPRINKLES = ['sprinkles_rainbow', 'sprinkles_chocolate_chips', 'sprinkles_hearts', 'sprinkles_stars',
             'sprinkles_dots', 'sprinkles_pearls']
RAINBOW = ['#ff5b6e', '#ff9a3c', '#ffd23f', '#4cc38a', '#3fa7f5', '#9b6bff', '#ff6fa8']


def sprinkle_points():
    rnd = random.Random(7)
    out = []
    # inside the frosting silhouette, cake coordinates; keep clear of the topper's dollop
    while len(out) < 24:
        x = rnd.uniform(-120, 120)
        y = rnd.uniform(-130, 45)
        inside = (x / 125) ** 2 + ((y + 25) / 75) ** 2 < 1 or (abs(x) < 70 and -135 < y < -60 and
                                                                 (x / 72) ** 2 + ((y + 95) / 45) ** 2 < 1)
        if not inside or (abs(x) < 40 and y < -100):
            continue
        if any((x - a) ** 2 + (y - b) ** 2 < 26 ** 2 for a, b in out):
            continue
        out.append((x, y))
    return out


def sprinkle_item(kind, x, y, j, big=1.0):
    c = RAINBOW[j % len(RAINBOW)]
    s = big
    if kind == 0:
        a = (j * 47) % 180
        return (f'<rect x="{f2(-10 * s)}" y="{f2(-3.5 * s)}" width="{f2(20 * s)}" height="{f2(7 * s)}" rx="{f2(3.5 * s)}" '
                f'fill="{c}" stroke="{dk(c)}" stroke-width="1.5" transform="translate({f2(x)} {f2(y)}) rotate({a})"/>')
    if kind == 1:
        return (path(f'M {f2(x)} {f2(y - 9 * s)} Q {f2(x + 9 * s)} {f2(y + 6 * s)} {f2(x)} {f2(y + 7 * s)} '
                     f'Q {f2(x - 9 * s)} {f2(y + 6 * s)} {f2(x)} {f2(y - 9 * s)} Z', '#4a2612', sw=2, stroke='#fff0dc') +
                f'<circle cx="{f2(x - 2 * s)}" cy="{f2(y - 1 * s)}" r="{f2(1.8 * s)}" fill="#ffffff" opacity="0.7"/>')
    if kind == 2:
        cc = ['#ff4f7b', '#ff8fbf', '#e8414f'][j % 3]
        return path(heart_d(x, y, 7.5 * s), cc, sw=1.5)
    if kind == 3:
        cc = ['#ffd23f', '#ffffff', '#ff9a3c'][j % 3]
        return f'<polygon points="{pts(star_pts(x, y, 10 * s, 4.5 * s))}" fill="{cc}" stroke="{dk("#ffd23f")}" stroke-width="1.5" stroke-linejoin="round"/>'
    if kind == 4:
        return circle(x, y, 5.5 * s, c, sw=1.5)
    if kind == 5:
        cc = ['#ffffff', '#ffe08a', '#f2f2ff'][j % 3]
        return (circle(x, y, 7 * s, cc, sw=1.5, stroke='#b8a27a') +
                f'<circle cx="{f2(x - 2.5 * s)}" cy="{f2(y - 2.5 * s)}" r="{f2(2.2 * s)}" fill="#ffffff"/>')


def sprinkles(k, name):
    b = []
    for j, (x, y) in enumerate(sprinkle_points()):
        b.append(sprinkle_item(k, x, y + 50, j))  # dressMc3 origin at cake (0, -50)
    write(name, (-140, -100, 280, 210), '\n'.join(b))


def sprinkles_icon(k, name):
    # a little cream dome covered with big sprinkles, for the list and the carried look
    b = [path('M -44 22 C -46 -20 -22 -36 0 -36 C 22 -36 46 -20 44 22 Q 0 34 -44 22 Z', '#fff6dc', sw=4,
              stroke=dk('#fff6dc', 0.6))]
    for j, (x, y) in enumerate([(-24, 6), (0, -18), (22, 4), (-8, 14), (14, -12), (-22, -14), (30, 16)]):
        b.append(sprinkle_item(k, x, y, j, big=1.25))
    write(name, (-50, -42, 100, 80), '\n'.join(b))


TOPPERS = ['topper_cherry', 'topper_strawberry', 'topper_candle', 'topper_heart', 'topper_star_cookie', 'topper_crown']


def dollop():
    return (path('M -42 58 C -50 34 -30 22 -18 26 C -16 8 16 6 18 24 C 32 20 50 34 42 58 Q 0 66 -42 58 Z',
                 '#ffffff', sw=4, stroke='#c9b8a8'))


def topper(k, name):
    # dressMc5 local: origin at cake (0, -150)
    b = [dollop()]
    if k == 0:
        b.append(path('M 4 -10 C 6 -40 18 -58 34 -70', 'none', sw=5, stroke='#4d8a2c'))
        b.append(path('M 20 -62 C 34 -74 50 -66 46 -56 C 36 -52 26 -54 20 -62 Z', '#5cc04a', sw=3))
        b.append(circle(0, 4, 30, '#e8253e', sw=5))
        b.append(highlight(-11, -7, 9, 5))
    elif k == 1:
        b.append(path('M 0 38 C -40 20 -40 -26 -22 -34 Q 0 -40 22 -34 C 40 -26 40 20 0 38 Z', '#f2364d', sw=5))
        for (x, y) in [(-14, -14), (12, -14), (0, 0), (-16, 12), (16, 12), (0, 22), (0, -22)]:
            b.append(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="3.5" fill="#ffe066"/>')
        b.append(path('M -24 -34 L -14 -50 L -4 -38 L 4 -54 L 10 -38 L 22 -48 L 22 -32 Q 0 -26 -24 -34 Z', '#4cc38a', sw=3))
        b.append(highlight(-14, -20, 7, 4))
    elif k == 2:
        b.append(f'<rect x="-11" y="-44" width="22" height="78" rx="6" fill="#7fc8ff" stroke="{dk("#7fc8ff")}" stroke-width="4"/>')
        for y in (-34, -16, 2, 20):
            b.append(f'<line x1="-10" y1="{y + 8}" x2="10" y2="{y}" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
        b.append(f'<line x1="0" y1="-44" x2="0" y2="-54" stroke="{INK}" stroke-width="3"/>')
        b.append(path('M 0 -88 C 12 -72 12 -60 0 -54 C -12 -60 -12 -72 0 -88 Z', '#ffb020', sw=3, stroke='#e0701c'))
        b.append(path('M 0 -76 C 5 -68 5 -62 0 -59 C -5 -62 -5 -68 0 -76 Z', '#fff27a', sw=0, stroke='none'))
    elif k == 3:
        b.append(path(heart_d(0, 0, 32), '#e8414f', sw=5))
        b.append(highlight(-14, -14, 8, 5))
    elif k == 4:
        b.append(f'<polygon points="{pts(star_pts(0, -2, 42, 20))}" fill="#f0b866" stroke="#a8703a" stroke-width="5" stroke-linejoin="round"/>')
        b.append(f'<polygon points="{pts(star_pts(0, -2, 30, 14))}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round" opacity="0.8"/>')
        for (x, y, c) in [(-8, -6, '#ff6fa8'), (9, 2, '#3fa7f5'), (0, 12, '#4cc38a')]:
            b.append(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{c}"/>')
    elif k == 5:
        b.append(path('M -34 28 L -40 -24 L -18 -4 L 0 -36 L 18 -4 L 40 -24 L 34 28 Z', '#ffd23f', sw=5))
        for (x, y, c) in [(-40, -24, '#ff6fa8'), (0, -36, '#3fa7f5'), (40, -24, '#4cc38a')]:
            b.append(circle(x, y, 6, c, sw=2))
        b.append(f'<rect x="-34" y="14" width="68" height="12" fill="#ffb020" opacity="0.8"/>')
        b.append(circle(0, 8, 6, '#e8414f', sw=2))
        b.append(highlight(-20, -2, 4, 9, rot=10))
    write(name, (-72, -96, 144, 166), '\n'.join(b))


STICKERS = ['sticker_snowflake', 'sticker_star', 'sticker_heart', 'sticker_flower', 'sticker_butterfly', 'sticker_sun']


def sticker(k, name):
    b = []
    if k == 0:
        b.append(circle(0, 0, 40, '#e6f6ff', sw=4, stroke='#7cc4ee'))
        for j in range(6):
            a = j * 60
            arm = (f'<line x1="0" y1="0" x2="0" y2="-32" stroke="#3fa7f5" stroke-width="7" stroke-linecap="round"/>'
                   f'<line x1="0" y1="-20" x2="-9" y2="-29" stroke="#3fa7f5" stroke-width="5" stroke-linecap="round"/>'
                   f'<line x1="0" y1="-20" x2="9" y2="-29" stroke="#3fa7f5" stroke-width="5" stroke-linecap="round"/>')
            b.append(g(arm, f'rotate({a})'))
        b.append(circle(0, 0, 8, '#ffffff', sw=3, stroke='#3fa7f5'))
    elif k == 1:
        b.append(f'<polygon points="{pts(star_pts(0, 3, 42, 19))}" fill="#ffd23f" stroke="{dk("#ffd23f")}" stroke-width="5" stroke-linejoin="round"/>')
        b.append(circle(-8, 0, 3.5, INK, sw=0, stroke=INK) + circle(8, 0, 3.5, INK, sw=0, stroke=INK))
        b.append(path('M -8 9 Q 0 16 8 9', 'none', sw=3, stroke=INK))
        b.append(highlight(-12, -14, 6, 3))
    elif k == 2:
        b.append(path(heart_d(0, 2, 36), '#ff4f7b', sw=5))
        b.append(highlight(-16, -14, 9, 5))
    elif k == 3:
        for j in range(6):
            a = math.radians(j * 60)
            b.append(circle(24 * math.cos(a), 24 * math.sin(a), 16, '#c49bff', sw=4))
        b.append(circle(0, 0, 15, '#ffd23f', sw=4))
        b.append(highlight(-5, -5, 5, 3))
    elif k == 4:
        for sx in (-1, 1):
            b.append(path(f'M 0 -4 C {18 * sx} -40 {44 * sx} -36 {40 * sx} -10 C {38 * sx} 4 {16 * sx} 4 0 -2 Z', '#ff9a3c', sw=4))
            b.append(path(f'M 0 2 C {14 * sx} 6 {36 * sx} 14 {28 * sx} 32 C {20 * sx} 42 {6 * sx} 26 0 6 Z', '#ff6fa8', sw=4))
            b.append(circle(24 * sx, -16, 6, '#fff27a', sw=0, stroke='#fff27a'))
        b.append(f'<rect x="-7" y="-26" width="14" height="56" rx="7" fill="#7a4a2e" stroke="#4a2a18" stroke-width="3"/>')
        b.append(path('M -3 -26 Q -10 -40 -16 -40 M 3 -26 Q 10 -40 16 -40', 'none', sw=3, stroke='#4a2a18'))
    elif k == 5:
        for j in range(10):
            a = j * 36
            b.append(g(f'<polygon points="0,-42 -8,-28 8,-28" fill="#ffb020" stroke="#e0701c" stroke-width="3" stroke-linejoin="round"/>', f'rotate({a})'))
        b.append(circle(0, 0, 27, '#ffe066', sw=4, stroke='#e0a01c'))
        b.append(circle(-9, -5, 3.5, INK, sw=0, stroke=INK) + circle(9, -5, 3.5, INK, sw=0, stroke=INK))
        b.append(path('M -11 7 Q 0 17 11 7', 'none', sw=3, stroke=INK))
        b.append(circle(-15, 5, 4, '#ff9aa8', sw=0, stroke='#ff9aa8') + circle(15, 5, 4, '#ff9aa8', sw=0, stroke='#ff9aa8'))
    write(name, (-46, -46, 92, 92), '\n'.join(b))


# ---------------------------------------------------------------- buttons and panels
def round_button(r, fill):
    return (circle(0, 4, r, dk(fill, 0.75), sw=0, stroke='none') + circle(0, 0, r, fill, sw=5) +
            path(f'M {-r * 0.62} {-r * 0.42} Q {-r * 0.3} {-r * 0.8} {r * 0.15} {-r * 0.78}', 'none', sw=6,
                 stroke='#ffffff', extra='opacity="0.55"'))


def menu_buttons():
    cols = ['#ff8fbf', '#8fd8ff', '#ffd86b', '#b9a2ff', '#8fe6bf']
    icons = []
    # 1 wrapper (paper cup)
    icons.append(g(path(liner_shape(wt=30, wb=22, top=-18, bot=20), '#ff6fa8', sw=3, stroke='#a8325e') +
                   pleats(30, 22, -18, 20, n=6, col='#ffffff', op=0.8, sw=2.5), 'translate(0 4)'))
    # 2 frosting swirl
    fr = ''
    for (yt, yb, hw, n) in [(6, 26, 32, 5), (-10, 10, 24, 4), (-26, -6, 15, 3)]:
        fr += path(tier(0, yt, yb, hw, n), '#fff6dc', sw=3, stroke='#b8a27a')
    fr += path('M -6 -24 C -4 -36 8 -36 6 -28', '#fff6dc', sw=3, stroke='#b8a27a')
    icons.append(fr)
    # 3 sprinkles: a shaker with sprinkles falling
    sh = (f'<rect x="-16" y="-10" width="32" height="36" rx="8" fill="#ffffff" stroke="#b8a27a" stroke-width="3"/>'
          f'<rect x="-14" y="-22" width="28" height="14" rx="5" fill="#ff6fa8" stroke="#a8325e" stroke-width="3"/>')
    for j, (x, y) in enumerate([(-8, 2), (6, 8), (-4, 16), (8, -2)]):
        sh += sprinkle_item(0, x, y, j, big=0.7)
    for j, (x, y) in enumerate([(-20, -30), (0, -36), (20, -30)]):
        sh += sprinkle_item(4, x, y, j + 2, big=0.8)
    icons.append(sh)
    # 4 stickers: a star sticker with a peeled corner
    st = (f'<rect x="-28" y="-28" width="56" height="56" rx="10" fill="#ffffff" stroke="#9b8bd6" stroke-width="3"/>'
          f'<polygon points="{pts(star_pts(0, 0, 22, 10))}" fill="#ffd23f" stroke="#c99a10" stroke-width="3" stroke-linejoin="round"/>'
          f'<polygon points="28,10 28,28 10,28" fill="#e4dcff" stroke="#9b8bd6" stroke-width="3" stroke-linejoin="round"/>')
    icons.append(st)
    # 5 cherry
    ch = (path('M 2 -6 C 4 -20 12 -28 22 -32', 'none', sw=4, stroke='#4d8a2c') +
          circle(-2, 8, 18, '#e8253e', sw=4) + highlight(-9, 1, 5, 3))
    icons.append(ch)
    for k in range(5):
        write(f'menu{k + 1}', (-50, -50, 100, 104), round_button(44, cols[k]) + '\n' + icons[k])


def panel_pieces():
    body = '#ffd6a5'
    edge = dk(body, 0.6)
    # window backdrop and the tool column, between the two covers
    b = [f'<rect x="4" y="-290" width="232" height="350" fill="#fffaf0"/>',
         f'<rect x="10" y="-282" width="136" height="334" rx="14" fill="#fff4e0" stroke="#f0d2b0" stroke-width="3"/>',
         f'<rect x="154" y="-282" width="78" height="334" rx="14" fill="#ffe9cc" stroke="#f0d2b0" stroke-width="3"/>']
    for y in range(-260, 50, 40):
        b.append(f'<line x1="20" y1="{y}" x2="136" y2="{y}" stroke="#f6e2c8" stroke-width="2"/>')
    b.append(f'<rect x="0" y="-292" width="240" height="354" fill="none" stroke="{edge}" stroke-width="5"/>')
    write('panel_back', (-4, -296, 248, 362), '\n'.join(b))
    # top cover: reaches far above the view so list items scrolled up stay hidden
    t = [f'<path d="M 0 -800 L 240 -800 L 240 -292 Q 240 -278 226 -278 L 14 -278 Q 0 -278 0 -292 Z" fill="{body}" '
         f'stroke="{edge}" stroke-width="5" stroke-linejoin="round"/>',
         f'<rect x="10" y="-400" width="220" height="110" rx="18" fill="{lt(body, 0.35)}" stroke="{edge}" stroke-width="3"/>']
    for j in range(5):
        t.append(circle(30 + j * 45, -410, 7, ['#ff6fa8', '#ffd23f', '#4cc38a', '#3fa7f5', '#9b6bff'][j], sw=2))
    write('panel_top', (-4, -804, 248, 530), '\n'.join(t))
    bt = [f'<path d="M 0 62 Q 0 48 14 48 L 226 48 Q 240 48 240 62 L 240 520 L 0 520 Z" fill="{body}" '
          f'stroke="{edge}" stroke-width="5" stroke-linejoin="round"/>',
          f'<rect x="10" y="58" width="220" height="120" rx="18" fill="{lt(body, 0.35)}" stroke="{edge}" stroke-width="3"/>']
    write('panel_bottom', (-4, 44, 248, 480), '\n'.join(bt))
    # a round plate behind each choice in the list
    write('choice_plate', (-52, -52, 104, 104), circle(0, 0, 48, '#ffffff', sw=4, stroke='#f0c8a0') +
          circle(0, 0, 40, 'none', sw=2, stroke='#f6e2c8'))


def tool_buttons():
    # list arrows
    write('arrow_down', (-40, -40, 80, 84), round_button(36, '#4cc38a') +
          f'<polygon points="-18,-8 18,-8 0,16" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>'
          f'<rect x="-7" y="-22" width="14" height="18" rx="3" fill="#ffffff"/>')
    write('arrow_up', (-40, -40, 80, 84), round_button(36, '#4cc38a') +
          f'<polygon points="-18,8 18,8 0,-16" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>'
          f'<rect x="-7" y="4" width="14" height="18" rx="3" fill="#ffffff"/>')
    # grow: a big plus with a tiny and a big dot
    write('tool_grow', (-40, -40, 80, 84), round_button(36, '#3fa7f5') +
          '<rect x="-6" y="-20" width="12" height="40" rx="6" fill="#ffffff"/>'
          '<rect x="-20" y="-6" width="40" height="12" rx="6" fill="#ffffff"/>')
    write('tool_shrink', (-40, -40, 80, 84), round_button(36, '#ff9a3c') +
          '<rect x="-20" y="-6" width="40" height="12" rx="6" fill="#ffffff"/>')
    # an arrow turning anticlockwise (the way a tap turns the sticker)
    write('tool_turn', (-40, -40, 80, 84), round_button(36, '#9b6bff') +
          g(path('M 16 -4 A 16 16 0 1 0 4 15', 'none', sw=7, stroke='#ffffff') +
            '<polygon points="8,-14 26,-8 12,6" fill="#ffffff" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>',
            'scale(-1 1)'))
    can = ('<rect x="-14" y="-10" width="28" height="30" rx="4" fill="#ffffff"/>'
           '<rect x="-18" y="-18" width="36" height="7" rx="3" fill="#ffffff"/>'
           '<rect x="-6" y="-23" width="12" height="6" rx="2" fill="#ffffff"/>'
           '<line x1="-6" y1="-4" x2="-6" y2="14" stroke="#e8414f" stroke-width="3" stroke-linecap="round"/>'
           '<line x1="0" y1="-4" x2="0" y2="14" stroke="#e8414f" stroke-width="3" stroke-linecap="round"/>'
           '<line x1="6" y1="-4" x2="6" y2="14" stroke="#e8414f" stroke-width="3" stroke-linecap="round"/>')
    write('tool_delete', (-40, -40, 80, 84), round_button(36, '#e8414f') + can)
    # clear: an eraser wiping
    er = (f'<g transform="rotate(-35)"><rect x="-20" y="-11" width="40" height="22" rx="5" fill="#ffffff"/>'
          f'<rect x="-20" y="-11" width="16" height="22" rx="5" fill="#7fc8ff"/></g>'
          f'<path d="M -22 20 Q -8 14 6 20 Q 18 25 24 18" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    write('btn_clear', (-40, -40, 80, 84), round_button(36, '#ff6fa8') + er)
    # finish: a big green button with a check mark
    write('btn_finish', (-58, -58, 116, 120), round_button(52, '#3cc47c') +
          path('M -24 2 L -6 20 L 26 -16', 'none', sw=14, stroke='#ffffff'))


def sparkle():
    write('twinkle', (-22, -22, 44, 44),
          path('M 0 -20 Q 4 -4 20 0 Q 4 4 0 20 Q -4 4 -20 0 Q -4 -4 0 -20 Z', '#fff27a', sw=3, stroke='#f0b020') +
          circle(0, 0, 4, '#ffffff', sw=0, stroke='#ffffff'))


def drop_area():
    # the cake's drop area: an invisible rectangle (its bounds are what counts)
    write('drop_area', (0, 0, 320, 440), '<rect x="0" y="0" width="320" height="440" fill="#ffffff" opacity="0"/>')


room()
side_panel()
cake_base()
for k, (n, c) in enumerate(WRAPPERS):
    wrapper(k, n, c)
for k, (n, cs) in enumerate(FROSTINGS):
    frosting(k, n, cs)
for k, n in enumerate(SPRINKLES):
    sprinkles(k, n)
    sprinkles_icon(k, n + '_icon')
for k, n in enumerate(TOPPERS):
    topper(k, n)
for k, n in enumerate(STICKERS):
    sticker(k, n)
menu_buttons()
panel_pieces()
tool_buttons()
sparkle()
drop_area()


# ================================================================ the clip library
WRAP = ['wrapper_pink_dots', 'wrapper_blue_stripes', 'wrapper_yellow_zigzag', 'wrapper_mint_hearts',
        'wrapper_purple_stars', 'wrapper_rainbow']
FROST = ['frosting_strawberry', 'frosting_chocolate', 'frosting_vanilla', 'frosting_mint', 'frosting_blueberry',
         'frosting_rainbow']
SPRINK = ['sprinkles_rainbow', 'sprinkles_chocolate_chips', 'sprinkles_hearts', 'sprinkles_stars', 'sprinkles_dots',
          'sprinkles_pearls']
TOP = ['topper_cherry', 'topper_strawberry', 'topper_candle', 'topper_heart', 'topper_star_cookie', 'topper_crown']
STICK = ['sticker_snowflake', 'sticker_star', 'sticker_heart', 'sticker_flower', 'sticker_butterfly', 'sticker_sun']

S = lambda n: 'decoPage/' + n
C = {}

# The page's content.
C['page_decoPage'] = {'layers': [
    {'symbol': S('room'), 'name': 'bgClip'},
    {'class': 'deco_sidePanel', 'name': 'sidePanel', 'x': 75, 'y': 330, 'visible': False},
    {'class': 'deco_finishBut', 'name': 'finishBut', 'x': 610, 'y': 530},
    {'class': 'deco_subPanel', 'name': 'pannelClip', 'x': 700, 'y': 420, 'visible': False},
    {'class': 'deco_intro', 'name': 'introMc'},
]}
C['deco_intro'] = {'frames': 25, 'play': True, 'stops': [25], 'layers': []}
C['deco_sidePanel'] = {'layers': [{'symbol': S('side_panel')}] + [
    {'class': f'deco_menu{k}', 'name': f'menu{k}', 'x': 0, 'y': -205 + 100 * (k - 1)} for k in range(1, 6)]}
for k in range(1, 6):
    C[f'deco_menu{k}'] = {'layers': [{'symbol': S(f'menu{k}')}]}
C['deco_finishBut'] = {'layers': [{'symbol': S('btn_finish')}]}

# The sub-panel: frame k holds menu k's list; list y positions of the first half per frame.
FIRST = [-285, -298, -270, -293, -277]
SECOND = [-660, -678, -616, -623, -637]
PANEL_Y = 420
layers = [{'symbol': S('panel_back')}]
for k in range(1, 6):
    layers.append({'class': f'deco_list{k}', 'name': 'clip', 'frames': k, 'x': 0, 'y': FIRST[k - 1]})
layers += [{'symbol': S('panel_top')}, {'symbol': S('panel_bottom')}]
for k in range(1, 6):
    layers.append({'symbol': S(f'menu{k}'), 'frames': k, 'x': 196, 'y': -325, 'scale': 0.6})
layers += [
    {'class': 'deco_arrowUp', 'name': 'arrowMc2', 'x': 78, 'y': -320},
    {'class': 'deco_arrowDown', 'name': 'arrowMc1', 'x': 78, 'y': 96},
    {'class': 'deco_clearBut', 'name': 'clearBut', 'x': 196, 'y': 96},
    {'class': 'deco_toolGrow', 'name': 'inc1_mc', 'frames': 4, 'x': 196, 'y': -228},
    {'class': 'deco_toolShrink', 'name': 'dec1_mc', 'frames': 4, 'x': 196, 'y': -140},
    {'class': 'deco_toolTurn', 'name': 'leftrot1_mc', 'frames': 4, 'x': 196, 'y': -52},
    {'class': 'deco_toolDelete', 'name': 'del1_mc', 'frames': 4, 'x': 196, 'y': 96},
]
C['deco_subPanel'] = {'frames': 5, 'stops': [1, 2, 3, 4, 5], 'layers': layers}
for cls, sym in [('deco_arrowUp', 'arrow_up'), ('deco_arrowDown', 'arrow_down'), ('deco_clearBut', 'btn_clear'),
                 ('deco_toolGrow', 'tool_grow'), ('deco_toolShrink', 'tool_shrink'), ('deco_toolTurn', 'tool_turn'),
                 ('deco_toolDelete', 'tool_delete')]:
    C[cls] = {'layers': [{'symbol': S(sym)}]}

# Lists: six places; three show at a time, the second three sit one half-step further down.
CHOICE = {1: ('deco_wrap', WRAP, 0.36, 0.5, 6), 2: ('deco_frost', FROST, 0.32, 0.45, 8),
          3: ('deco_sprink', [n + '_icon' for n in SPRINK], 0.95, 1.25, 2), 5: ('deco_top', TOP, 0.66, 0.85, 10)}
for k in range(1, 6):
    first_centre = 195 - (PANEL_Y + FIRST[k - 1])
    half = FIRST[k - 1] - SECOND[k - 1]
    ys = [first_centre + o for o in (0, 110, 220, half, half + 110, half + 220)]
    L = [{'symbol': S('choice_plate'), 'x': 78, 'y': y} for y in ys]
    for j, y in enumerate(ys, start=1):
        if k == 4:
            L.append({'class': f'drag{j}', 'name': f'drag{j}_mc', 'x': 78, 'y': y})
        else:
            L.append({'class': f'{CHOICE[k][0]}{j}', 'name': f'dragClip{j}', 'x': 78, 'y': y})
    C[f'deco_list{k}'] = {'layers': L}

# Choice pictures in the lists and as carried by the drag proxy (a little larger).
for k, (prefix, syms, s_list, s_carry, dy) in CHOICE.items():
    for j, sym in enumerate(syms, start=1):
        C[f'{prefix}{j}'] = {'layers': [{'symbol': S(sym), 'y': dy, 'scale': s_list}]}
        C[f'deco_carry{prefix[5:].capitalize()}{j}'] = {'layers': [{'symbol': S(sym), 'y': dy * 1.3, 'scale': s_carry}]}

# Sticker kinds.
for j, sym in enumerate(STICK, start=1):
    C[f'drag{j}'] = {'layers': [{'symbol': S(sym)}]}

# The cake and its dress layers: frames 1..6 are the choices, "end" is undressed.
def dress(syms):
    L = [{'symbol': S(s), 'frames': j} for j, s in enumerate(syms, start=1)] if syms else []
    return {'frames': 7, 'labels': {'end': 7}, 'layers': L + [{'class': 'deco_sparkle', 'name': 'star1'}]}
C['deco_dress1'] = dress(WRAP)
C['deco_dress2'] = dress(FROST)
C['deco_dress3'] = dress(SPRINK)
C['deco_dress4'] = dress(None)
C['deco_dress5'] = dress(TOP)
C['deco_cake'] = {'layers': [
    {'symbol': S('cake_base')},
    {'class': 'deco_dress1', 'name': 'dressMc1', 'x': 0, 'y': 115},
    {'class': 'deco_dress2', 'name': 'dressMc2', 'x': 0, 'y': -40},
    {'class': 'deco_dress3', 'name': 'dressMc3', 'x': 0, 'y': -50},
    {'class': 'deco_dress4', 'name': 'dressMc4', 'x': 0, 'y': 0},
    {'class': 'deco_dress5', 'name': 'dressMc5', 'x': 0, 'y': -150},
]}
# The sparkle: twinkles pop up around the layer and fade; frame 1 and the last frame show nothing.
spots = [(-90, -30), (70, -60), (0, 40), (-40, -80), (100, 20), (-100, 50), (40, 70)]
L = []
for j, (x, y) in enumerate(spots):
    a, b = 2 + j, 10 + j
    L.append({'symbol': S('twinkle'), 'frames': [a, b], 'x': x, 'y': y, 'keys': [
        {'frame': a, 'scale': 0.2, 'rotation': 0, 'ease': 'strongOut'},
        {'frame': a + 4, 'scale': 1.4, 'rotation': 45, 'ease': 'strongIn'},
        {'frame': b, 'scale': 0.1, 'rotation': 90}]})
C['deco_sparkle'] = {'frames': 18, 'stops': [18], 'layers': L}
C['deco_dropArea'] = {'layers': [{'symbol': S('drop_area')}]}
C['deco_stickerLayer'] = {'layers': []}
# The decorated cake with its drop area and sticker layer; the page puts it on the module root so
# that the final page shows the same cake.
C['deco_bg'] = {'layers': [
    {'class': 'deco_dropArea', 'name': 'hitMc1', 'x': 228, 'y': 110},
    {'class': 'deco_cake', 'name': 'cakeMc', 'x': 388, 'y': 330},
    {'class': 'deco_stickerLayer', 'name': 'cont', 'x': 0, 'y': 0},
]}


write_text(LIB, library_text(C))
