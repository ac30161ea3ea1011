#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 1's pantry page "level1".

Run from anywhere: python3 make_level1.py. It rewrites every *.svg in this folder and
../../level1.json. Every colour is taken from the game's palette (assets/art/palette.json):
the drawing code names colours freely and each one is replaced by the nearest palette colour.
The eleven ingredients and the drawing helpers come from ../ingredients1.py, shared with the
supermarket (../level2/make_level2.py) and the baking page (../level3/make_level3.py).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
sys.path.insert(0, os.path.join(HERE, ".."))
from svgkit import clip_layer as clip, svg_doc, write_json, write_text  # noqa: E402
from ingredients1 import *  # noqa: E402,F401,F403  palette, drawing helpers, INGREDIENTS

OUT = HERE
JSON_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "level1.json"))


def write(folder, name, vb, body):
    write_text(os.path.join(folder, name + '.svg'), to_palette(svg_doc(vb, body)))


def tick(cx, cy, s=1.0):
    d = f'M{cx - 22 * s},{cy} L{cx - 6 * s},{cy + 16 * s} L{cx + 24 * s},{cy - 20 * s}'
    return (f'<path d="{d}" fill="none" stroke="{P["greenDark"]}" stroke-width="{16 * s}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{P["green"]}" stroke-width="{10 * s}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def face(cx, cy, s=1.0, mouth='smile'):
    b = circle(cx - 9 * s, cy - 3 * s, 3.2 * s, '#3B2A20', sw=0)
    b += circle(cx + 9 * s, cy - 3 * s, 3.2 * s, '#3B2A20', sw=0)
    b += circle(cx - 8 * s, cy - 4.2 * s, 1.1 * s, '#FFFFFF', sw=0)
    b += circle(cx + 10 * s, cy - 4.2 * s, 1.1 * s, '#FFFFFF', sw=0)
    if mouth == 'smile':
        b += path(f'M{cx - 7 * s},{cy + 5 * s} Q{cx},{cy + 12 * s} {cx + 7 * s},{cy + 5 * s}', 'none',
                  sw=2.5 * s, stroke='#3B2A20')
    else:
        b += ellipse(cx, cy + 7 * s, 5 * s, 5.5 * s, '#C0392B', sw=2 * s, stroke='#3B2A20')
    b += ellipse(cx - 15 * s, cy + 4 * s, 4 * s, 2.5 * s, '#FF9AA8', sw=0, extra='opacity="0.7"')
    b += ellipse(cx + 15 * s, cy + 4 * s, 4 * s, 2.5 * s, '#FF9AA8', sw=0, extra='opacity="0.7"')
    return b


# Waste items
def sock():
    b = path('M-14,-42 L14,-42 L14,12 L34,22 Q44,30 36,40 Q28,46 14,42 L-10,30 Q-18,26 -16,14 Z',
             P['white'], stroke='#A04040')
    for y in [-32, -20, -8]:
        b += path(f'M-14,{y} L14,{y} L14,{y + 6} L-14,{y + 6} Z', P['red'], sw=0)
    b += path('M14,12 L34,22 Q44,30 36,40 Q28,46 14,42 Z', P['red'], stroke='#A04040', sw=2)
    b += rect(-16, -46, 32, 10, P['red'], rx=3, stroke='#A04040')
    b += circle(-4, 4, 4, '#E8D6C0', sw=1.5)
    return b


def boot():
    b = path('M-30,-40 L2,-40 L4,10 L36,18 Q44,22 42,34 L42,40 L-32,40 L-32,-36 Z', '#8B5A3C',
             stroke='#4A2C18')
    b += rect(-34, 34, 78, 10, '#4A2C18', rx=4, sw=2, stroke='#2E1A0C')
    for y in [-28, -16, -4]:
        b += line(-26, y, -2, y + 4, '#F2E4C8', 3)
    b += path('M-30,-40 L2,-40 L2,-32 L-30,-32 Z', '#6B4229', sw=2, stroke='#4A2C18')
    b += path('M12,22 Q18,16 26,22', 'none', sw=2, stroke='#4A2C18')
    b += circle(20, 4, 3, '#7DAA4A', sw=0)  # a leaf stuck to it
    b += hl(-22, -10, 3, 12, 0.35)
    return b


def fishbone():
    b = path('M-40,0 L-24,-16 L-24,16 Z', '#CDD3DC', stroke='#6F7886')
    b += line(-26, 0, 22, 0, '#CDD3DC', 8)
    b += line(-26, 0, 22, 0, '#6F7886', 2)
    for x in [-16, -6, 4, 14]:
        b += path(f'M{x},0 Q{x + 4},-14 {x - 2},-22', 'none', sw=4, stroke='#AEB6C2')
        b += path(f'M{x},0 Q{x + 4},14 {x - 2},22', 'none', sw=4, stroke='#AEB6C2')
    b += path('M20,0 Q38,-28 42,-20 Q36,-8 36,0 Q36,8 42,20 Q38,28 20,0 Z', '#CDD3DC', stroke='#6F7886')
    b += circle(-28, -2, 3, '#3B2A20', sw=0)  # head's eye socket
    return b


def bulb():
    b = circle(0, -12, 28, '#FFF1A6', stroke='#C9A52A')
    b += path('M-10,-6 Q0,-22 10,-6', 'none', sw=3, stroke='#E0A020')
    b += line(-6, -4, -6, 16, '#E0A020', 2.5)
    b += line(6, -4, 6, 16, '#E0A020', 2.5)
    b += rect(-14, 14, 28, 8, '#B9BEC8', rx=2, stroke='#6F7886')
    b += rect(-13, 22, 26, 8, '#9AA0AC', rx=2, stroke='#6F7886')
    b += rect(-12, 30, 24, 7, '#B9BEC8', rx=2, stroke='#6F7886')
    b += path('M-6,37 L6,37 L3,44 L-3,44 Z', '#4A5260', sw=2)
    b += hl(-12, -24, 6, 10, 0.8, rot=-30)
    return b


def toothbrush():
    b = g(rect(-44, -5, 70, 11, P['teal'], rx=5) + rect(10, -9, 32, 10, P['teal'], rx=3)
          + ''.join(rect(12 + i * 6, -24, 4, 16, '#FFFFFF', rx=1.5, sw=1.5, stroke='#8DA1B8') for i in range(5))
          + ''.join(rect(12 + i * 6, -24, 4, 6, P['blueLight'], rx=1.5, sw=0) for i in range(5))
          + hl(-24, -2, 14, 2, 0.6), 'rotate(-28)')
    return b


def hammer():
    b = g(rect(-7, -22, 14, 66, '#D19A5B', rx=5, stroke='#7A5228')
          + line(-2, -8, -2, 38, '#B07A40', 2)
          + rect(-34, -44, 52, 24, '#9AA0AC', rx=4, stroke='#4A5260')
          + path('M18,-44 Q42,-46 44,-20 L36,-20 Q34,-34 18,-32 Z', '#7D8594', stroke='#4A5260')
          + rect(-40, -46, 10, 28, '#7D8594', rx=3, stroke='#4A5260')
          + hl(-12, -38, 14, 3, 0.6), 'rotate(10)')
    return b


def peel():
    b = path('M-4,-40 Q6,-42 6,-30 L8,-6 Q30,-14 40,4 Q30,8 16,6 Q30,24 26,42 Q14,34 6,16 '
             'Q0,34 -12,44 Q-14,26 -6,12 Q-22,18 -38,10 Q-26,-6 -4,-6 Z', P['yellow'], stroke='#A88414')
    b += path('M-4,-6 Q2,4 6,16', 'none', sw=2, stroke='#A88414')
    for x, y in [(-20, 6), (22, 0), (16, 28), (-6, 30), (0, -24)]:
        b += circle(x, y, 2.6, '#7A5A1C', sw=0)
    b += path('M-4,-6 Q8,-8 8,-6 Q2,10 -4,-6 Z', '#FFF6D0', sw=0)
    return b


WASTE = [('sock', sock), ('boot', boot), ('fish_bone', fishbone), ('light_bulb', bulb),
         ('toothbrush', toothbrush), ('hammer', hammer), ('banana_peel', peel)]


def write_items(folder):
    for name, fn in INGREDIENTS + WASTE:
        write(folder, name, VB, fn())


# ---------------------------------------------------------------- the pantry


# ---------- scene art ----------
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 20, 95, 180, 360
SLOT_X = [344, 452, 560, 668, 776, 884]
ROW_Y = [139, 259, 379]
BOARDS = [185, 305, 425]
BASKET = (806, 522)


def pantry_wall():
    b = rect(0, 0, 1024, 600, P['wall'], sw=0)
    for x in range(0, 1024, 64):
        b += line(x, 0, x, 520, P['wallLine'], 3)
    b += rect(0, 505, 1024, 18, P['woodLight'], sw=0)
    b += rect(0, 520, 1024, 80, P['floor'], sw=0)
    for x in range(-40, 1100, 120):
        b += line(x, 520, x - 60, 600, P['floorLine'], 3)
    b += line(0, 521, 1024, 521, P['floorLine'], 4)
    # door frame
    b += rect(DOOR_X - 10, DOOR_Y - 12, DOOR_W + 20, DOOR_H + 14, P['woodDark'], rx=8, stroke='#5E3A1C', sw=4)
    # a framed cupcake picture on the wall between the door and the shelves, below the banner band
    b += rect(220, 104, 52, 52, P['pinkLight'], rx=6, stroke=P['woodDark'], sw=5)
    b += path('M232,134 L260,134 L256,148 L236,148 Z', P['pink'], sw=2)
    b += path('M230,134 Q230,118 246,118 Q262,118 262,134 Z', P['white'], stroke='#C9A9A0', sw=2)
    b += circle(246, 115, 4, P['red'], sw=1.5)
    return b


def cupboard_inside():
    b = rect(0, 0, DOOR_W, DOOR_H, '#6E4424', rx=6, stroke='#4A2C18', sw=4)
    b += rect(10, 10, DOOR_W - 20, DOOR_H - 20, '#8A5A2E', rx=4, sw=0)
    for y in [120, 240]:
        b += rect(6, y, DOOR_W - 12, 12, P['woodLight'], rx=3)
    # jars and a little mouse
    b += rect(26, 62, 44, 58, '#F4B860', rx=10, stroke='#A8742A')
    b += rect(24, 54, 48, 12, P['red'], rx=4)
    b += rect(96, 74, 52, 46, '#9BD3F5', rx=8, stroke='#4C86B0')
    b += rect(94, 66, 56, 12, P['green'], rx=4)
    b += path('M34,240 L86,240 L76,210 Z', P['yellow'], stroke='#A88414')
    for x, y in [(56, 230), (70, 226), (62, 219)]:
        b += circle(x, y, 3, '#E0B020', sw=0)
    b += ellipse(124, 222, 28, 20, P['grey'], stroke='#6F7886')
    b += circle(104, 204, 10, '#D8DCE4', stroke='#6F7886')
    b += circle(144, 204, 10, '#D8DCE4', stroke='#6F7886')
    b += circle(104, 204, 5, P['pinkLight'], sw=0)
    b += circle(144, 204, 5, P['pinkLight'], sw=0)
    b += circle(116, 220, 3, '#3B2A20', sw=0) + circle(132, 220, 3, '#3B2A20', sw=0)
    b += circle(124, 228, 3.5, P['pink'], sw=0)
    b += path('M150,236 Q172,236 166,218', 'none', sw=3, stroke='#6F7886')
    b += rect(30, 290, 120, 50, '#C98B52', rx=8, stroke='#7A5228')
    b += line(30, 314, 150, 314, '#7A5228', 3)
    return b


def door():
    b = rect(0, 0, DOOR_W, DOOR_H, P['wood'], rx=6, stroke='#7A5228', sw=4)
    b += rect(18, 18, DOOR_W - 36, 140, P['woodLight'], rx=6, stroke='#9E6A38')
    b += rect(18, 182, DOOR_W - 36, 160, P['woodLight'], rx=6, stroke='#9E6A38')
    b += hl(40, 80, 8, 48, 0.25)
    b += circle(DOOR_W - 26, 170, 11, P['yellow'], stroke='#A88414')
    b += hl(DOOR_W - 29, 166, 4, 3, 0.8)
    # a wreath on the door: a ring of leaves and wheat ears, berries in threes, a bow at the top
    # (all round the ring, nothing that pairs up into eyes or curves into a mouth)
    cx, cy, rr = 90, 96, 30
    b += circle(cx, cy, rr, 'none', sw=9, stroke='#6E8F3A')
    for i in range(14):
        a = math.radians(i * 360 / 14)
        t = a + math.pi / 2  # along the ring
        px, py = cx + rr * math.cos(a), cy + rr * math.sin(a)
        col = P['green'] if i % 2 == 0 else '#E8B23A'
        dx, dy = 11 * math.cos(t), 11 * math.sin(t)
        nx, ny = 5 * math.cos(a), 5 * math.sin(a)
        b += path(f'M{px - dx:.1f},{py - dy:.1f} Q{px + nx:.1f},{py + ny:.1f} {px + dx:.1f},{py + dy:.1f} '
                  f'Q{px - nx:.1f},{py - ny:.1f} {px - dx:.1f},{py - dy:.1f} Z', col, sw=2)
    for a0 in (200, 330, 80):
        for k, da in enumerate((-9, 0, 9)):
            a = math.radians(a0 + da)
            b += circle(round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1), 4, P['red'], sw=1.5)
    # the bow: two loops and two tails meeting at a knot on top of the ring
    by = cy - rr
    b += path(f'M{cx},{by} L{cx - 10},{by + 22} L{cx - 4},{by + 20} L{cx - 2},{by + 26} Z', P['red'], sw=2)
    b += path(f'M{cx},{by} L{cx + 10},{by + 22} L{cx + 4},{by + 20} L{cx + 2},{by + 26} Z', P['red'], sw=2)
    b += path(f'M{cx},{by} Q{cx - 22},{by - 18} {cx - 20},{by + 2} Q{cx - 10},{by + 6} {cx},{by} Z', P['red'], sw=2)
    b += path(f'M{cx},{by} Q{cx + 22},{by - 18} {cx + 20},{by + 2} Q{cx + 10},{by + 6} {cx},{by} Z', P['red'], sw=2)
    b += circle(cx, by, 5, P['red'], sw=2)
    return b


def shelves():
    b = rect(290, 62, 650, 380, '#E9C28F', rx=10, stroke='#9E6A38', sw=4)
    for x in range(330, 940, 80):
        b += line(x, 66, x, 436, '#DDB07A', 2)
    for y in BOARDS:
        b += rect(280, y, 670, 16, P['wood'], rx=4, stroke='#7A5228')
        b += rect(284, y + 2, 662, 4, P['woodLight'], rx=2, sw=0)
    b += rect(280, 56, 670, 14, P['wood'], rx=4, stroke='#7A5228')
    return b


def basket_back():
    b = path('M-92,-20 Q-92,-112 0,-112 Q92,-112 92,-20', 'none', sw=14, stroke='#9E6A38')
    b += path('M-92,-20 Q-92,-112 0,-112 Q92,-112 92,-20', 'none', sw=8, stroke='#D49A5A')
    b += ellipse(0, -24, 98, 22, '#7A4E28', stroke='#5E3A1C')
    return b


def basket_front():
    b = path('M-100,-26 Q0,-6 100,-26 L82,60 Q0,76 -82,60 Z', '#D49A5A', stroke='#8A5A2E', sw=4)
    for i in range(5):
        y = -10 + i * 15
        b += path(f'M{-96 + i * 4},{y} Q0,{y + 18} {96 - i * 4},{y}', 'none', sw=3, stroke='#B07A40')
    for x in range(-80, 90, 20):
        b += line(x, -14 + abs(x) * -0.05, x * 0.84, 62, '#B07A40', 2)
    b += path('M-100,-26 Q0,-6 100,-26', 'none', sw=9, stroke='#B07A40')
    b += hl(-60, 10, 8, 22, 0.25)
    return b


def list_panel():
    b = rect(-45, 4, 812, 142, '#FFFDF6', rx=16, stroke='#B99B6B', sw=4)
    for y in [40, 75, 110]:
        b += line(-35, y, 757, y, '#D8E8F6', 2)
    b += line(30, 8, 30, 142, '#F5B5B5', 2)
    b += line(686, 8, 686, 142, '#F5B5B5', 2)
    return b


def list_slot():
    return rect(-46, -46, 92, 92, '#FFFFFF', rx=14, stroke='#C9B27A', sw=3)


def list_slot_done():
    return rect(-46, -46, 92, 92, '#E3F7E6', rx=14, stroke=P['green'], sw=4)


def list_tick():
    return tick(8, 10, 1.7)


def arrow_btn(direction):
    b = circle(0, 0, 34, P['orange'], sw=4)
    b += hl(-10, -14, 12, 7, 0.5)
    if direction > 0:
        b += polygon('-10,-18 20,0 -10,18', '#FFFFFF', sw=3, stroke='#C96A10')
    else:
        b += polygon('10,-18 -20,0 10,18', '#FFFFFF', sw=3, stroke='#C96A10')
    return b


def star():
    b = polygon(star_points(0, 0, 40, 18), P['yellow'], sw=4, stroke='#D08A00')
    b += polygon(star_points(0, 0, 24, 11), P['yellowLight'], sw=0)
    b += hl(-8, -10, 5, 3, 0.8)
    return b


def bubble_shape():
    return path('M-140,-100 Q-150,-110 -130,-110 L130,-110 Q150,-110 150,-90 L150,70 Q150,90 130,90 '
                'L-40,90 L-80,125 L-70,90 L-130,90 Q-150,90 -150,70 L-150,-90 Z', '#FFFFFF',
                stroke='#8FB3CC', sw=5)


def bubble_goshop():
    b = bubble_shape()
    # a list with ticks -> an arrow -> a basket
    b += g(rect(-34, -46, 68, 92, '#FFFDF6', rx=8, stroke='#B99B6B')
           + ''.join(line(-18, y, 22, y, '#B9C7D8', 4) for y in [-24, -4, 16, 34])
           + tick(-22, -28, 0.35) + tick(-22, -8, 0.35), 'translate(-88 -10)')
    b += path('M-38,-10 L8,-10', 'none', sw=10, stroke=P['orange'])
    b += polygon('4,-26 30,-10 4,6', P['orange'], sw=3)
    b += g(path('M-40,-10 Q-40,-58 0,-58 Q40,-58 40,-10', 'none', sw=8, stroke='#B07A40')
           + path('M-48,-12 L48,-12 L38,38 L-38,38 Z', '#D49A5A', stroke='#8A5A2E')
           + circle(-14, -18, 12, '#FFF6E5', stroke='#B48A5E') + circle(10, -20, 12, '#F1C492', stroke='#B48A5E')
           + line(-40, 8, 40, 8, '#B07A40', 3) + line(-36, 24, 36, 24, '#B07A40', 3), 'translate(88 0)')
    return b


def bubble_done():
    b = bubble_shape()
    # a gift box with a bow
    b += g(rect(-46, -20, 92, 66, P['pink'], rx=6)
           + rect(-52, -38, 104, 22, P['pinkLight'], rx=6, stroke=S(P['pink']))
           + rect(-9, -38, 18, 84, P['yellow'], sw=2)
           + path('M0,-38 Q-34,-74 -30,-48 Q-26,-36 0,-38 Z', P['yellow'])
           + path('M0,-38 Q34,-74 30,-48 Q26,-36 0,-38 Z', P['yellow'])
           + hl(-30, 0, 5, 14, 0.5), 'translate(-70 -10)')
    for x, y, s in [(20, -70, 10), (118, -60, 8), (-130, -76, 7)]:
        b += polygon(star_points(x, y, s, s * 0.45), P['yellow'], sw=2, stroke='#D08A00')
    return b


def next_button():
    b = circle(0, 0, 44, P['green'], sw=5, stroke=P['greenDark'])
    b += hl(-14, -18, 16, 9, 0.45)
    b += path('M-20,-4 L6,-4 L6,-20 L28,0 L6,20 L6,4 L-20,4 Z', '#FFFFFF', sw=4, stroke=P['greenDark'])
    return b


def write_art():
    write_items(OUT)
    write(OUT, 'pantry_wall', (0, 0, 1024, 600), pantry_wall())
    write(OUT, 'cupboard_inside', (0, 0, DOOR_W, DOOR_H), cupboard_inside())
    write(OUT, 'door', (0, 0, DOOR_W, DOOR_H), door())
    write(OUT, 'shelves', (276, 52, 678, 392), shelves())
    write(OUT, 'basket_back', (-110, -122, 220, 122), basket_back())
    write(OUT, 'basket_front', (-104, -36, 208, 108), basket_front())
    write(OUT, 'list_panel', (-48, 0, 818, 150), list_panel())
    write(OUT, 'list_slot', (-48, -48, 96, 96), list_slot())
    write(OUT, 'list_slot_done', (-48, -48, 96, 96), list_slot_done())
    write(OUT, 'list_tick', (-40, -40, 80, 80), list_tick())
    write(OUT, 'arrow_next', (-38, -38, 76, 76), arrow_btn(1))
    write(OUT, 'arrow_back', (-38, -38, 76, 76), arrow_btn(-1))
    write(OUT, 'hint_star', (-44, -44, 88, 88), star())
    write(OUT, 'bubble_goshop', (-154, -114, 308, 244), bubble_goshop())
    write(OUT, 'bubble_done', (-154, -114, 308, 244), bubble_done())
    write(OUT, 'next_button', (-48, -48, 96, 96), next_button())


# ---------- clip library ----------
def L(**kw):
    return kw


def sym(name, **kw):
    d = {'symbol': 'level1/' + name}
    d.update(kw)
    return d


# Where each thing stands on the shelves: (kind, number) per slot, row by row.
SHELF = [
    [('f', 1), ('w', 1), ('f', 2), ('f', 3), ('w', 4), ('f', 4)],
    [('f', 5), ('w', 3), ('f', 6), ('f', 7), ('w', 2), ('f', 8)],
    [('w', 5), ('f', 9), ('f', 10), ('w', 6), ('f', 11), ('w', 7)],
]
# Entry centres on the list strip: page 1 holds 1..6, page 2 holds 7..11 (one page is 642 wide).
ENTRY_X = [53.5 + 107 * i for i in range(6)] + [749 + 107 * j for j in range(5)]
BASKET_POS = [(-80 + 32 * i, -54) for i in range(6)] + [(-64 + 32 * i, -30) for i in range(5)]


def library():
    C = {}
    C['page_level1'] = {'layers': [
        clip('l1_scene', 'bgMc1'),
        clip('l1_list', 'pannelClip', x=40, y=466, scale=0.85),
        clip('l1_star', 'starmc'),
        clip('l1_dream', 'dreamClip', x=178, y=262),
    ]}
    C['l1_scene'] = {'layers': [
        sym('pantry_wall'),
        clip('l1_door', 'doorMc', x=DOOR_X, y=DOOR_Y),
        clip('l1_shelves', 'bgMc2'),
        clip('l1_basket', 'bucketMc', x=BASKET[0], y=BASKET[1]),
    ]}
    # The door swings on its hinge: 2..10 opens, 11..19 closes and comes back to rest on frame 1.
    C['l1_door'] = {'frames': 19, 'stops': [1, 10], 'layers': [
        sym('cupboard_inside'),
        sym('door', keys=[{'frame': 1, 'scaleX': 1}, {'frame': 2, 'scaleX': 0.96, 'ease': 'strongInOut'},
                          {'frame': 10, 'scaleX': 0.1}, {'frame': 11, 'scaleX': 0.14, 'ease': 'bounceOut'},
                          {'frame': 19, 'scaleX': 1}]),
    ]}
    shelf_layers = [sym('shelves')]
    for r, row in enumerate(SHELF):
        for s, (kind, n) in enumerate(row):
            if kind == 'f':
                shelf_layers.append(clip(f'l1_food{n}', f'foodClip{n}', x=SLOT_X[s], y=ROW_Y[r]))
            else:
                shelf_layers.append(clip(f'l1_waste{n}', f'wasteMc{n}', x=SLOT_X[s], y=ROW_Y[r]))
    C['l1_shelves'] = {'layers': shelf_layers}
    for k, (name, _) in enumerate(INGREDIENTS, 1):
        C[f'l1_food{k}'] = {'frames': 2, 'layers': [sym(name, frames=1), sym(name, frames=2, alpha=0.28)]}
        C[f'l1_ing{k}'] = {'layers': [sym(name)]}
        C[f'l1_held{k}'] = {'layers': [sym(name, scale=1.15)]}
        C[f'l1_entry{k}'] = {'frames': 2, 'layers': [
            sym('list_slot', frames=1), sym('list_slot_done', frames=2),
            sym(name, frames=1, scale=0.82), sym(name, frames=2, scale=0.82, alpha=0.55),
            sym('list_tick', frames=2)]}
    for w, (name, _) in enumerate(WASTE, 1):
        C[f'l1_waste{w}'] = {'frames': 2, 'layers': [sym(name, frames=1), sym(name, frames=2, alpha=0.28)]}
        C[f'l1_heldw{w}'] = {'layers': [sym(name, scale=1.15)]}
    basket = [sym('basket_back')]
    for k in range(1, 12):
        x, y = BASKET_POS[k - 1]
        basket.append(clip(f'l1_ing{k}', f'item{k}', x=x, y=y, scale=0.62))
    basket.append(sym('basket_front'))
    C['l1_basket'] = {'layers': basket}
    C['l1_list'] = {'layers': [
        sym('list_panel'),
        clip('l1_listStrip', 'clip', x=37, y=75),
        clip('l1_arrowBack', 'arrowMc2', x=0, y=75),
        clip('l1_arrowNext', 'arrowMc1', x=722, y=75),
    ]}
    C['l1_listStrip'] = {'layers': [clip(f'l1_entry{k}', f'foodMc{k}', x=ENTRY_X[k - 1], y=0)
                                    for k in range(1, 12)]}
    C['l1_arrowNext'] = {'layers': [sym('arrow_next')]}
    C['l1_arrowBack'] = {'layers': [sym('arrow_back')]}
    # Hint star: 1 idle, 2 over the basket while something is carried, 3 over the list at the start.
    C['l1_star'] = {'frames': 3, 'layers': [
        clip('l1_starPulse', x=BASKET[0], y=BASKET[1] - 70, frames=2),
        clip('l1_starPulse', x=360, y=452, frames=3),
    ]}
    C['l1_starPulse'] = {'frames': 16, 'play': True, 'layers': [
        sym('hint_star', keys=[{'frame': 1, 'scale': 0.8, 'rotation': -12, 'ease': 'strongInOut'},
                               {'frame': 8, 'scale': 1.15, 'rotation': 12, 'ease': 'strongInOut'},
                               {'frame': 16, 'scale': 0.82, 'rotation': -11}])]}
    C['l1_dream'] = {'frames': 2, 'layers': [
        sym('bubble_goshop', frames=1),
        sym('bubble_done', frames=2),
        clip('l1_next', 'nextBut1', x=62, y=4, frames=2),
    ]}
    C['l1_next'] = {'layers': [sym('next_button')]}
    return {'symbols': 'art', 'classes': C}


def main():
    write_art()
    write_json(JSON_OUT, library())


if __name__ == '__main__':
    main()
