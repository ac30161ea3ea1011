#!/usr/bin/env python3
"""Writes the house adverts' art (assets/art/ads/*.svg): the banner strip along the top of the
view, the full-screen stand-in shown between activities and its close button.

The stand-in is a picture only (no words: the players cannot read yet): a big cupcake on a plate
with stars and sparkles. Its close button is large (130 units across, a white ring around a red
disc with a white cross) and stands in the top right corner, where a close button is looked for.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "art"))
from svgkit import star_xy, write_text  # noqa: E402

OUT = os.path.join(HERE, "art", "ads")
CLOSE_SIZE = 130  # the close button's width and height


def doc(vb, body):
    x, y, w, h = vb
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%g" height="%g">\n%s</svg>\n'
            % (x, y, w, h, w, h, "".join("  " + line + "\n" for line in body)))


def star(cx, cy, r, fill="#ffd23f", stroke="#d9a21b", sw=4):
    pts = " ".join("%g,%g" % (round(px), round(py)) for px, py in star_xy(cx, cy, r, r * 0.45, 5))
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (pts, fill, stroke, sw)


def small_cupcake(x, top):
    return ['<g transform="translate(%g 25)">' % x,
            '  <path d="M -16 2 L -12 20 L 12 20 L 16 2 Z" fill="#f7b267" stroke="#c97a36" stroke-width="2" stroke-linejoin="round"/>',
            '  <ellipse cx="0" cy="-2" rx="19" ry="11" fill="%s" stroke="%s" stroke-width="2"/>' % top,
            '  <circle cx="0" cy="-15" r="5" fill="#e8364d"/>',
            '</g>']


def banner():
    body = ['<rect x="0" y="0" width="1024" height="50" fill="#ffe3ef"/>',
            '<rect x="0" y="44" width="1024" height="6" fill="#f29bbf"/>']
    body += small_cupcake(40, ("#ff8fb8", "#d8568a")) + small_cupcake(984, ("#9ad8f5", "#4a9cc4"))
    body += ['<circle cx="110" cy="14" r="4" fill="#ffd23f"/>', '<circle cx="160" cy="34" r="3" fill="#7fd18b"/>',
             '<circle cx="870" cy="16" r="4" fill="#7fd18b"/>', '<circle cx="920" cy="33" r="3" fill="#ffd23f"/>']
    return doc((0, 0, 1024, 50), body)


def interstitial():
    body = ['<rect x="0" y="0" width="1024" height="600" fill="#fff4e0"/>',
            '<rect x="40" y="40" width="944" height="520" rx="48" fill="#ffe3ef" stroke="#f29bbf" stroke-width="8"/>']
    for i in range(12):  # rays behind the cupcake
        a = math.radians(i * 30)
        x1, y1 = 470 + 150 * math.cos(a), 300 + 150 * math.sin(a)
        x2, y2 = 470 + 215 * math.cos(a), 300 + 215 * math.sin(a)
        body.append('<line x1="%.0f" y1="%.0f" x2="%.0f" y2="%.0f" stroke="#ffc9dc" stroke-width="18" '
                    'stroke-linecap="round"/>' % (x1, y1, x2, y2))
    body += ['<ellipse cx="470" cy="512" rx="190" ry="26" fill="#ffffff" stroke="#f29bbf" stroke-width="6"/>',
             '<g transform="translate(470 320) scale(1.15)">',
             '  <path d="M -120 10 L -90 170 L 90 170 L 120 10 Z" fill="#f7b267" stroke="#c97a36" stroke-width="8" stroke-linejoin="round"/>',
             '  <path d="M -60 20 L -50 165 M 0 20 L 0 165 M 60 20 L 50 165" stroke="#e39a52" stroke-width="8" stroke-linecap="round"/>',
             '  <ellipse cx="0" cy="-10" rx="140" ry="62" fill="#ff8fb8" stroke="#d8568a" stroke-width="8"/>',
             '  <ellipse cx="0" cy="-64" rx="96" ry="46" fill="#ffa8c8" stroke="#d8568a" stroke-width="8"/>',
             '  <ellipse cx="-30" cy="-80" rx="30" ry="10" fill="#ffd1e2"/>',
             '  <circle cx="0" cy="-122" r="24" fill="#e8364d" stroke="#a8213a" stroke-width="6"/>',
             '  <circle cx="-8" cy="-130" r="6" fill="#ff8a9a"/>',
             '  <circle cx="-70" cy="-20" r="7" fill="#ffd23f"/>',
             '  <circle cx="50" cy="-40" r="7" fill="#7fd18b"/>',
             '  <circle cx="90" cy="0" r="7" fill="#9ad8f5"/>',
             '  <circle cx="-20" cy="10" r="7" fill="#9ad8f5"/>',
             '</g>',
             star(150, 160, 30), star(150, 430, 22), star(790, 460, 26), star(760, 200, 18)]
    for x, y, col in ((250, 110, "#7fd18b"), (660, 100, "#9ad8f5"), (240, 520, "#ffd23f"), (700, 540, "#7fd18b")):
        body.append('<circle cx="%d" cy="%d" r="8" fill="%s"/>' % (x, y, col))
    return doc((0, 0, 1024, 600), body)


def close_button():
    h = CLOSE_SIZE / 2
    body = ['<circle cx="0" cy="0" r="%g" fill="#ffffff" stroke="#f29bbf" stroke-width="4"/>' % (h - 3),
            '<circle cx="0" cy="0" r="%g" fill="#e8364d" stroke="#a8213a" stroke-width="6"/>' % (h - 14),
            '<ellipse cx="-18" cy="-28" rx="18" ry="8" fill="#ff8a9a"/>',
            '<path d="M -24 -24 L 24 24 M 24 -24 L -24 24" stroke="#ffffff" stroke-width="16" stroke-linecap="round"/>']
    return doc((-h, -h, CLOSE_SIZE, CLOSE_SIZE), body)


def main():
    write_text(os.path.join(OUT, "house_banner.svg"), banner())
    write_text(os.path.join(OUT, "house_interstitial.svg"), interstitial())
    write_text(os.path.join(OUT, "close_button.svg"), close_button())


if __name__ == "__main__":
    main()
