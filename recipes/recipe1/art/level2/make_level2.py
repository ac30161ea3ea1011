#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 1's supermarket page "level2".

Run from anywhere: python3 make_level2.py. It rewrites every *.svg in this folder and
../../level2.json. The drawing helpers, the palette and the eleven ingredients come from
../level1/make_level1.py.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache files next to the art

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "level1"))
from make_level1 import *  # noqa: E402,F401,F403  drawing helpers, palette, INGREDIENTS

OUT = os.path.dirname(os.path.abspath(__file__))
JSON_OUT = os.path.normpath(os.path.join(OUT, "..", "..", "level2.json"))



COUNTER_TOP = 385
CUSTOMER = (130, 250)
HAND = (95, 75)           # in the customer's own units
HAND_STAGE = (CUSTOMER[0] + HAND[0], CUSTOMER[1] + HAND[1])
MACHINE = (320, 340)
BAG = (455, 402)
SCANNER = (600, 398)
REST = (722, 342)
TROLLEY = (885, 340)
TSCALE = 0.85
TILL = (600, 236)
PRINTER = (740, 250)
PAD = (512, 300)
BUBBLE = (340, 146)
PRICES = [1.20, 0.90, 2.10, 1.50, 0.80, 0.60, 1.90, 2.40, 0.50, 1.30, 0.70]
TROLLEY_POS = [(-70 + 28 * i, -62) for i in range(6)] + [(-56 + 28 * i, -42) for i in range(5)]


# ---------- art ----------
def market_bg():
    b = rect(0, 0, 1024, 600, '#E6F7EF', sw=0)
    b += rect(0, 0, 1024, 40, '#FFD6E0', sw=0)
    for x in range(0, 1024, 80):
        b += rect(x, 0, 40, 40, '#FFC2D1', sw=0)
    # aisle shelves with goods at the back
    for y in [70, 170]:
        b += rect(0, y + 70, 1024, 12, '#D9B48A', sw=0)
        cols = [P['red'], P['yellow'], P['blue'], P['green'], P['orange'], P['purple'], P['pink'], P['teal']]
        for i, x in enumerate(range(10, 1024, 46)):
            c = cols[(i * 3 + y // 10) % 8]
            h = 44 + (i * 7 % 3) * 8
            if i % 3 == 0:
                b += rect(x, y + 70 - h, 34, h, c, rx=5, sw=2, extra='opacity="0.55"')
            elif i % 3 == 1:
                b += ellipse(x + 17, y + 70 - h / 2, 16, h / 2, c, sw=2, extra='opacity="0.55"')
            else:
                b += rect(x + 4, y + 70 - h, 26, h, c, rx=12, sw=2, extra='opacity="0.55"')
    b += rect(0, 270, 1024, 330, '#F8F1E4', sw=0)
    for x in range(0, 1024, 64):
        b += line(x, 270, x, 600, '#EADCC4', 2)
    for y in range(300, 600, 48):
        b += line(0, y, 1024, y, '#EADCC4', 2)
    return b


def counter():
    b = rect(20, COUNTER_TOP, 800, 30, '#5F6B7A', rx=8, stroke='#3D4653')
    for x in range(40, 820, 36):
        b += line(x, COUNTER_TOP + 6, x, COUNTER_TOP + 24, '#76828F', 3)
    b += rect(10, COUNTER_TOP + 28, 820, 150, '#7EC8E3', rx=10, stroke='#3F86A3', sw=4)
    b += rect(30, COUNTER_TOP + 48, 780, 10, '#A8DDF0', rx=5, sw=0)
    for x in range(60, 800, 120):
        b += circle(x, COUNTER_TOP + 100, 18, '#A8DDF0', sw=0)
    # glass plate of the scanner, set into the belt
    b += rect(SCANNER[0] - 76, COUNTER_TOP + 2, 152, 26, '#3D4653', rx=6, sw=0)
    return b


def scanner_glass():
    b = rect(-70, -14, 140, 26, '#C0392B', rx=6, stroke='#7A1F16')
    b += rect(-62, -9, 124, 14, '#E74C3C', rx=4, sw=0)
    b += hl(-40, -4, 18, 3, 0.45)
    return b


def scanner_beam():
    b = rect(-6, -70, 12, 84, '#FF3B30', rx=6, stroke='#FF3B30', sw=0, extra='opacity="0.35"')
    b += rect(-2.5, -66, 5, 78, '#FF6F61', rx=2, sw=0)
    b += ellipse(0, 0, 22, 10, '#FFB3AB', sw=0, extra='opacity="0.8"')
    return b


def till_display(total=False):
    b = rect(-8, 40, 16, 110, '#8792A0', rx=4, stroke='#5A6370')
    fill = '#1F6B3A' if total else '#27384A'
    b += rect(-96, -44, 192, 88, '#AEB8C5', rx=14, stroke='#5A6370', sw=4)
    b += rect(-84, -32, 168, 64, fill, rx=8, stroke='#18222D', sw=3)
    b += hl(-60, -24, 18, 4, 0.25)
    if total:
        b += polygon(star_points(-78, -38, 16, 7), P['yellow'], sw=3, stroke='#D08A00')
    return b


def printer_body():
    b = rect(-52, -26, 104, 62, '#E9EEF4', rx=12, stroke='#7D8594', sw=4)
    b += rect(-40, -30, 80, 12, '#5A6370', rx=5, sw=0)
    b += circle(32, 14, 7, P['green'], sw=2)
    b += rect(-38, 6, 50, 12, '#C7D0DB', rx=4, sw=0)
    b += hl(-30, -10, 14, 3, 0.6)
    return b


def receipt():
    d = 'M-30,0 L-30,-112 L-24,-118 L-18,-112 L-12,-118 L-6,-112 L0,-118 L6,-112 L12,-118 L18,-112 L24,-118 ' \
        'L30,-112 L30,0 Z'
    b = path(d, '#FFFFFF', stroke='#9AA3B0', sw=3)
    for y in [-96, -84, -72, -60, -48]:
        b += line(-20, y, 8 + (y % 24), y, '#B9C2CE', 4)
    b += line(-20, -30, 20, -30, '#5A6370', 5)
    return b


def receipt_held():
    return g(receipt(), 'translate(0 59)')


def card():
    b = rect(-38, -24, 76, 48, '#FF8A3D', rx=8, stroke='#B85A1A', sw=3)
    b += rect(-38, -14, 76, 10, '#5A3B28', sw=0)
    b += rect(-28, 4, 18, 13, '#FFD447', rx=3, stroke='#B8901A', sw=2)
    b += circle(20, 10, 7, '#F0564A', sw=0) + circle(28, 10, 7, '#FFD447', sw=0, extra='opacity="0.85"')
    b += hl(-16, -19, 14, 2.5, 0.5)
    return b


def machine_body():
    b = rect(-44, -62, 88, 124, '#34558B', rx=14, stroke='#1F3457', sw=4)
    b += rect(-30, -66, 60, 10, '#1F3457', rx=4, sw=0)
    b += rect(-32, -46, 64, 40, '#A8D8FF', rx=6, stroke='#1F3457', sw=3)
    for r in range(3):
        for c in range(3):
            b += rect(-28 + c * 20, 2 + r * 18, 16, 12, '#DCE8F5', rx=3, stroke='#1F3457', sw=1.5)
    b += hl(-30, -54, 10, 3, 0.4)
    return b


def screen_card():
    b = rect(-14, -10, 28, 18, '#FF8A3D', rx=3, stroke='#B85A1A', sw=2)
    b += polygon('-5,-22 5,-22 0,-14', '#34558B', sw=0)
    return b


def screen_pin():
    return ''.join(circle(-18 + i * 12, 0, 4.5, '#34558B', sw=0) for i in range(4))


def screen_wait():
    return ''.join(circle(12 * math.cos(math.radians(a)), 12 * math.sin(math.radians(a)), 3 + i * 0.4,
                          '#34558B', sw=0) for i, a in enumerate(range(0, 360, 45)))


def screen_tick():
    return tick(0, 0, 0.75)


def bag_back():
    return path('M-62,-112 L62,-112 L58,0 L-58,0 Z', '#B98555', stroke='#7A5228', sw=3)


def bag_front():
    b = path('M-66,-70 Q0,-60 66,-70 L60,0 Q0,6 -60,0 Z', '#D9A56B', stroke='#8A5A2E', sw=4)
    b += path('M-30,-66 Q-30,-104 0,-104 Q30,-104 30,-66', 'none', sw=6, stroke='#8A5A2E')
    b += circle(0, -30, 16, '#FFFFFF', stroke='#C9A06A', sw=2)
    b += path('M-8,-32 Q0,-22 8,-32', 'none', sw=3, stroke=P['green'])
    b += circle(-5, -36, 2, P['green'], sw=0) + circle(5, -36, 2, P['green'], sw=0)
    b += hl(-44, -40, 5, 18, 0.3)
    return b


def bag_glow():
    return path('M-74,-78 Q0,-66 74,-78 L68,8 Q0,16 -68,8 Z', 'none', sw=10, stroke=P['yellow'],
                extra='stroke-opacity="0.8"')


def trolley_back():
    b = path('M96,-96 L118,-96', 'none', sw=10, stroke='#5A6370')
    b += path('M-96,-90 L96,-90 L80,10 L-80,10 Z', '#DCE3EA', stroke='#7D8594', sw=4)
    return b


def trolley_front():
    b = path('M-98,-40 L98,-40 L80,10 L-80,10 Z', '#B9C4D0', stroke='#5A6370', sw=4,
             extra='fill-opacity="0.92"')
    for x in range(-70, 90, 28):
        b += line(x, -36, x * 0.86, 8, '#8794A2', 3)
    b += line(-92, -22, 92, -22, '#8794A2', 3)
    b += path('M96,-90 L118,-90 L118,-60', 'none', sw=6, stroke='#5A6370')
    b += rect(104, -110, 30, 14, P['red'], rx=6)
    b += line(-72, 10, -66, 120, '#5A6370', 6) + line(72, 10, 66, 120, '#5A6370', 6)
    b += line(-66, 112, 66, 112, '#5A6370', 6)
    b += circle(-60, 134, 14, '#3D4653') + circle(60, 134, 14, '#3D4653')
    b += circle(-60, 134, 5, '#B9C4D0', sw=0) + circle(60, 134, 5, '#B9C4D0', sw=0)
    return b


def customer_body():
    b = path('M-64,150 L-56,-20 Q-52,-66 0,-66 Q52,-66 56,-20 L64,150 Z', P['purple'], stroke='#6A45A8', sw=4)
    b += path('M-30,-60 L0,-30 L30,-60', 'none', sw=5, stroke='#FFFFFF')
    b += rect(-12, -84, 24, 22, P['skin'], rx=6, stroke='#C9906A')
    # hair back, head, bun
    b += circle(0, -160, 30, P['hair'], stroke='#5E2F18')
    b += ellipse(0, -110, 50, 54, P['hair'], stroke='#5E2F18')
    b += ellipse(0, -106, 42, 46, P['skin'], stroke='#C9906A')
    b += path('M-44,-118 Q-30,-160 6,-152 Q40,-150 44,-118 Q20,-134 -6,-128 Q-26,-124 -44,-118 Z', P['hair'],
              stroke='#5E2F18')
    b += face(0, -100, 1.5)
    b += circle(-44, -96, 5, P['yellow'], sw=2) + circle(44, -96, 5, P['yellow'], sw=2)
    # left arm resting
    b += path('M-54,-30 Q-84,30 -58,80', 'none', sw=24, stroke='#6A45A8')
    b += path('M-54,-30 Q-84,30 -58,80', 'none', sw=18, stroke=P['purple'])
    b += circle(-56, 84, 12, P['skin'], stroke='#C9906A')
    return b


def arm_hold():
    b = path(f'M50,-30 Q80,30 {HAND[0] - 6},{HAND[1] - 6}', 'none', sw=24, stroke='#6A45A8')
    b += path(f'M50,-30 Q80,30 {HAND[0] - 6},{HAND[1] - 6}', 'none', sw=18, stroke=P['purple'])
    return b


def hand_fist():
    return circle(0, 4, 13, P['skin'], stroke='#C9906A') + line(-6, 0, 6, 0, '#C9906A', 2)


def hand_open():
    b = ellipse(0, 0, 16, 12, P['skin'], stroke='#C9906A')
    for a in [-50, -20, 10, 40]:
        b += g(rect(-3.5, -22, 7, 16, P['skin'], rx=3.5, stroke='#C9906A', sw=2), f'rotate({a})')
    b += ellipse(0, 0, 14, 10, P['skin'], sw=0)
    return b


def happy_hearts():
    b = ''
    for x, y, s in [(-70, -170, 1), (64, -180, 0.8), (84, -140, 0.6)]:
        b += path(f'M{x},{y + 8 * s} Q{x - 16 * s},{y - 6 * s} {x - 8 * s},{y - 12 * s} Q{x},{y - 14 * s} {x},{y - 6 * s} '
                  f'Q{x},{y - 14 * s} {x + 8 * s},{y - 12 * s} Q{x + 16 * s},{y - 6 * s} {x},{y + 8 * s} Z',
                  P['pink'], sw=2)
    return b


def tap_ring():
    b = circle(0, 0, 56, '#FFFFFF', stroke=P['yellow'], sw=6, extra='fill-opacity="0.35"')
    b += circle(0, 0, 46, 'none', stroke='#FFFFFF', sw=3, extra='stroke-opacity="0.8"')
    return b


def guide_arrow():
    b = path('M-18,-60 L18,-60 L18,-10 L38,-10 L0,34 L-38,-10 L-18,-10 Z', P['orange'], stroke='#C05A00', sw=5)
    b += hl(-6, -40, 5, 14, 0.5)
    return b


def pin_pad():
    b = rect(-150, -190, 300, 380, '#34558B', rx=28, stroke='#1F3457', sw=6)
    b += rect(-132, -172, 264, 344, '#4A6BA3', rx=20, sw=0)
    b += hl(-100, -176, 40, 5, 0.3)
    return b


def pin_display(n):
    b = rect(-110, -36, 220, 72, '#A8D8FF', rx=14, stroke='#1F3457', sw=4)
    for i in range(4):
        x = -66 + i * 44
        if i < n:
            b += circle(x, 0, 13, '#1F3457', sw=0)
        else:
            b += circle(x, 0, 12, 'none', stroke='#6F96C2', sw=3)
    return b


def key(lit):
    if lit:
        b = rect(-56, -50, 112, 100, '#FFF3A0', rx=22, stroke=P['yellow'], sw=10, extra='stroke-opacity="0.7"')
        b += rect(-48, -42, 96, 84, P['yellow'], rx=18, stroke='#D08A00', sw=4)
        b += hl(-22, -28, 20, 6, 0.7)
    else:
        b = rect(-48, -42, 96, 84, '#2A4470', rx=18, stroke='#18294A', sw=4)
        b += hl(-22, -28, 20, 5, 0.12)
    return b


def bubble(kind):
    b = path('M-130,-80 Q-146,-80 -146,-64 L-146,50 Q-146,66 -130,66 L-110,66 L-150,108 L-70,66 '
             'L130,66 Q146,66 146,50 L146,-64 Q146,-80 130,-80 Z', '#FFFFFF', stroke='#8FB3CC', sw=5)
    if kind == 'thanks':
        b += path('M-40,40 Q-96,0 -86,-30 Q-76,-58 -40,-36 Q-4,-58 6,-30 Q16,0 -40,40 Z', P['red'])
        b += hl(-66, -30, 8, 5, 0.6)
        b += circle(70, -6, 42, P['yellow'], stroke='#D08A00')
        b += face(70, -10, 2.0)
    else:
        b += polygon(star_points(-58, -4, 58, 26), P['yellow'], sw=5, stroke='#D08A00')
        b += hl(-70, -20, 8, 5, 0.7)
    return b


def write_art():
    W = lambda n, vb, body: write(OUT, n, vb, body)
    W('market_bg', (0, 0, 1024, 600), market_bg())
    W('checkout_counter', (0, 370, 1024, 230), counter())
    W('scanner_glass', (-74, -18, 148, 34), scanner_glass())
    W('scanner_beam', (-24, -74, 48, 90), scanner_beam())
    W('till_display', (-100, -48, 200, 200), till_display())
    W('till_display_total', (-100, -58, 200, 210), till_display(True))
    W('printer', (-56, -34, 112, 74), printer_body())
    W('receipt', (-34, -122, 68, 126), receipt())
    W('receipt_held', (-34, -63, 68, 126), receipt_held())
    W('bank_card', (-40, -26, 80, 52), card())
    W('card_machine', (-48, -70, 96, 136), machine_body())
    W('screen_card', (-16, -24, 32, 34), screen_card())
    W('screen_pin', (-24, -6, 48, 12), screen_pin())
    W('screen_wait', (-18, -18, 36, 36), screen_wait())
    W('screen_tick', (-26, -26, 52, 52), screen_tick())
    W('bag_back', (-64, -114, 128, 116), bag_back())
    W('bag_front', (-68, -108, 136, 116), bag_front())
    W('bag_glow', (-80, -86, 160, 100), bag_glow())
    W('trolley_back', (-100, -102, 222, 116), trolley_back())
    W('trolley_front', (-102, -114, 240, 264), trolley_front())
    W('customer', (-100, -196, 200, 350), customer_body())
    W('customer_arm', (40, -44, 70, 130), arm_hold())
    W('hand_fist', (-16, -12, 32, 32), hand_fist())
    W('hand_open', (-22, -30, 44, 46), hand_open())
    W('happy_hearts', (-90, -196, 186, 70), happy_hearts())
    W('tap_ring', (-60, -60, 120, 120), tap_ring())
    W('guide_arrow', (-42, -64, 84, 102), guide_arrow())
    W('pin_pad', (-154, -194, 308, 388), pin_pad())
    for n in range(5):
        W(f'pin_display{n}', (-114, -40, 228, 80), pin_display(n))
    W('key_dark', (-50, -44, 100, 88), key(False))
    W('key_lit', (-62, -56, 124, 112), key(True))
    W('bubble_thanks', (-154, -84, 304, 196), bubble('thanks'))
    W('bubble_welldone', (-154, -84, 304, 196), bubble('welldone'))


# ---------- clip library ----------
def sym(name, **kw):
    d = {'symbol': name if '/' in name else 'level2/' + name}
    d.update(kw)
    return d


def item_frames(k):
    a = 2 + 10 * (k - 1)
    return a, a + 8  # arrival start, resting frame


BAG_ENDS = [17, 33, 50, 67, 86, 103, 120, 137, 155, 172, 190]
BAG_POS = [(-30, -62), (26, -66), (-4, -74), (-36, -82), (32, -86), (0, -92), (-26, -100), (24, -104),
           (-8, -110), (30, -118), (-32, -120)]


def library():
    C = {}
    C['page_level2'] = {'layers': [
        sym('market_bg'),
        clip('l2_customer', 'model1', x=CUSTOMER[0], y=CUSTOMER[1]),
        sym('checkout_counter'),
        clip('l2_machine', 'machieAnim', x=MACHINE[0], y=MACHINE[1]),
        clip('l2_bagAnim', 'bagAnim', x=BAG[0], y=BAG[1]),
        clip('l2_amount', 'amountMc', x=TILL[0], y=TILL[1]),
        clip('l2_scanner', 'lightMc', x=SCANNER[0], y=SCANNER[1]),
        clip('l2_printer', 'billAnim', x=PRINTER[0], y=PRINTER[1]),
        clip('l2_trolley', 'trolleyMc', x=TROLLEY[0], y=TROLLEY[1], scale=TSCALE),
        clip('l2_itemAnim', 'itemAnim', x=REST[0], y=REST[1]),
        clip('l2_star', 'starmc1'),
        clip('l2_guide', 'arrowMc1'),
        clip('l2_pinpad', 'zoomMc1', x=PAD[0], y=PAD[1]),
        clip('l2_dream', 'dreamMc1', x=BUBBLE[0], y=BUBBLE[1]),
    ]}
    # Customer: 1 rest, 2 hand open for the bill, 3 holds out her card, 4 hand open for the card back,
    # 5 happy with card and bill.
    C['l2_customer'] = {'frames': 5, 'layers': [
        sym('customer'),
        sym('customer_arm'),
        sym('hand_open', x=HAND[0], y=HAND[1], frames=2),
        sym('hand_open', x=HAND[0], y=HAND[1], frames=4),
        clip('l2_modelclip', 'modelclip', x=HAND[0], y=HAND[1]),
        sym('happy_hearts', frames=5),
    ]}
    C['l2_modelclip'] = {'layers': [
        clip('l2_billSmall', 'billMc', x=10, y=-20, visible=False),
        clip('l2_cardSmall', 'cardMc', x=18, y=-6, visible=False),
        sym('hand_fist'),
    ]}
    C['l2_billSmall'] = {'layers': [sym('receipt_held', scale=0.55, rotation=-8)]}
    C['l2_cardSmall'] = {'layers': [sym('bank_card', scale=0.8, rotation=-10)]}
    # Card machine: 2..17 takes the card, 25..38 completes the payment.
    C['l2_machine'] = {'frames': 38, 'stops': [1, 17, 38], 'layers': [
        sym('bank_card', frames=[2, 38], rotation=90, keys=[
            {'frame': 2, 'y': -130, 'alpha': 1, 'ease': 'strongOut'}, {'frame': 14, 'y': -58}]),
        sym('card_machine'),
        sym('screen_card', y=-26, frames=[1, 16], keys=[
            {'frame': 2, 'y': -26}, {'frame': 6, 'y': -30}, {'frame': 10, 'y': -24}, {'frame': 14, 'y': -28}]),
        sym('screen_pin', y=-26, frames=[17, 24]),
        sym('screen_wait', y=-26, frames=[25, 33], keys=[
            {'frame': 25, 'rotation': 0}, {'frame': 33, 'rotation': 360}]),
        sym('screen_tick', y=-26, frames=[34, 38], keys=[
            {'frame': 34, 'scale': 0.1, 'ease': 'elasticOut'}, {'frame': 38, 'scale': 1}]),
    ]}
    labels = {'b0': 1}
    start = 2
    for k, end in enumerate(BAG_ENDS, 1):
        labels[f'a{k}'] = start
        labels[f'b{k}'] = end
        start = end + 1
    bag_layers = []
    squash = [{'frame': 1, 'scaleX': 1, 'scaleY': 1}]
    for k in range(1, 12):
        land = labels[f'a{k}'] + 7
        squash += [{'frame': land - 1, 'scaleX': 1, 'scaleY': 1, 'ease': 'strongOut'},
                   {'frame': land + 1, 'scaleX': 1.07, 'scaleY': 0.9, 'ease': 'elasticOut'},
                   {'frame': land + 6, 'scaleX': 1, 'scaleY': 1}]
    bag_layers.append(sym('bag_back', keys=squash))
    for k in range(1, 12):
        a = labels[f'a{k}']
        x, y = BAG_POS[k - 1]
        rot = (-14, 10, -6, 16, -10, 6, -16, 12, -4, 14, -12)[k - 1]
        bag_layers.append(sym('level1/' + INGREDIENTS[k - 1][0], frames=[a, 190], scale=0.62, keys=[
            {'frame': a, 'x': x * 0.4, 'y': -300, 'rotation': rot * 3, 'ease': 'strongIn'},
            {'frame': a + 7, 'x': x, 'y': y, 'rotation': rot, 'ease': 'bounceOut'},
            {'frame': a + 12, 'x': x, 'y': y, 'rotation': rot}]))
    bag_layers.append(clip('l2_bag', 'bag', keys=squash))
    C['l2_bagAnim'] = {'frames': 190, 'labels': labels, 'stops': BAG_ENDS, 'layers': bag_layers}
    C['l2_bag'] = {'frames': 2, 'layers': [clip('l2_glowPulse', frames=2), sym('bag_front')]}
    C['l2_glowPulse'] = {'frames': 12, 'play': True, 'layers': [sym('bag_glow', y=-4, keys=[
        {'frame': 1, 'alpha': 0.3, 'scale': 1, 'ease': 'strongInOut'}, {'frame': 6, 'alpha': 1, 'scale': 1.05,
                                                                      'ease': 'strongInOut'},
        {'frame': 12, 'alpha': 0.35, 'scale': 1}])]}
    # Scanner: 1 idle; 2..24 the red beam sweeps; back to 1 at the end.
    C['l2_scanner'] = {'frames': 24, 'stops': [1], 'layers': [
        sym('scanner_glass'),
        sym('scanner_beam', frames=[2, 23], keys=[
            {'frame': 2, 'x': -56, 'alpha': 1, 'ease': 'strongInOut'}, {'frame': 12, 'x': 56, 'ease': 'strongInOut'},
            {'frame': 22, 'x': -40}, {'frame': 23, 'x': -40, 'alpha': 0.4}]),
    ]}
    # Amount display: frame 1 nothing scanned, frame k + 1 the sum after k items, frame 13 the total.
    amount = [sym('till_display', frames=[1, 12]), sym('till_display_total', frames=13)]
    total = 0.0
    for f in range(1, 14):
        if 2 <= f <= 12:
            total += PRICES[f - 2]
        amount.append({'text': f'{total:.2f}', 'frames': f, 'x': -80, 'y': -26, 'width': 160, 'height': 52,
                       'size': 40, 'font': 'rounded-bold', 'align': 'center',
                       'colour': '#FFF6B0' if f == 13 else '#B6FFB0'})
    C['l2_amount'] = {'frames': 13, 'layers': amount}
    # Printer: 2..15 prints the bill upwards out of its slot; 16 the bill taken.
    C['l2_printer'] = {'frames': 16, 'stops': [1, 15], 'layers': [
        sym('receipt', y=-24, frames=[2, 15], keys=[
            {'frame': 2, 'scaleY': 0.05}, {'frame': 15, 'scaleY': 1}]),
        sym('printer', keys=[{'frame': 1, 'y': 0}, {'frame': 3, 'y': 1.5}, {'frame': 5, 'y': -1.5},
                             {'frame': 7, 'y': 1.5}, {'frame': 9, 'y': -1.5}, {'frame': 11, 'y': 1.5},
                             {'frame': 13, 'y': -1.5}, {'frame': 15, 'y': 0}]),
    ]}
    trolley = [sym('trolley_back')]
    trolley.append(clip('l2_trolleyLoad', 'bucketMc'))
    trolley.append(sym('trolley_front'))
    C['l2_trolley'] = {'layers': trolley}
    C['l2_trolleyLoad'] = {'layers': [clip(f'l2_ing{k}', f'item{k}', x=TROLLEY_POS[k - 1][0],
                                           y=TROLLEY_POS[k - 1][1], scale=0.55) for k in range(1, 12)]}
    # Counter item: "a"k lifts item k out of the trolley, it rests under "b"k; the frame after shows none.
    ilabels, ilayers, istops = {}, [], []
    for k in range(1, 12):
        a, b = item_frames(k)
        ilabels[f'a{k}'] = a
        ilabels[f'b{k}'] = b
        istops.append(b)
        tx = TROLLEY[0] - REST[0] + TSCALE * TROLLEY_POS[k - 1][0]
        ty = TROLLEY[1] - REST[1] + TSCALE * TROLLEY_POS[k - 1][1]
        ilayers.append(sym('level1/' + INGREDIENTS[k - 1][0], frames=[a, b], keys=[
            {'frame': a, 'x': tx, 'y': ty, 'scale': 0.55 * TSCALE, 'rotation': 0, 'ease': 'strongOut'},
            {'frame': a + 4, 'x': (tx + 0) * 0.45, 'y': -70, 'scale': 0.9, 'rotation': -14, 'ease': 'bounceOut'},
            {'frame': b, 'x': 0, 'y': 0, 'scale': 1, 'rotation': 0}]))
    C['l2_itemAnim'] = {'frames': item_frames(11)[1] + 1, 'labels': ilabels, 'stops': istops, 'layers': ilayers}
    for k, (name, _) in enumerate(INGREDIENTS, 1):
        C[f'l2_ing{k}'] = {'layers': [sym('level1/' + name)]}
        C[f'l2_held{k}'] = {'layers': [sym('level1/' + name, scale=1.15)]}
    C['l2_heldBill'] = {'layers': [sym('receipt_held', scale=0.9)]}
    C['l2_heldCard'] = {'layers': [sym('bank_card', scale=1.1)]}
    C['l2_star'] = {'frames': 2, 'layers': [clip('l2_starPulse', x=SCANNER[0], y=SCANNER[1] - 62, frames=2)]}
    C['l2_starPulse'] = {'frames': 16, 'play': True, 'layers': [
        sym('level1/hint_star', keys=[{'frame': 1, 'scale': 0.8, 'rotation': -12, 'ease': 'strongInOut'},
                                      {'frame': 8, 'scale': 1.15, 'rotation': 12, 'ease': 'strongInOut'},
                                      {'frame': 16, 'scale': 0.82, 'rotation': -11}])]}
    # Guide arrow: frames 17..22 point at one place each and hold the tap area there.
    bill_at = (PRINTER[0], PRINTER[1] - 84)
    slot_at = (MACHINE[0], MACHINE[1] - 72)
    targets = {17: bill_at, 18: HAND_STAGE, 19: HAND_STAGE, 20: slot_at, 21: slot_at, 22: HAND_STAGE}
    guide = []
    for f, (x, y) in targets.items():
        guide.append(clip('l2_hit', 'hitClip', x=x, y=y, frames=f))
        guide.append(clip('l2_arrowBob', x=x, y=y - 96, frames=f))
    C['l2_guide'] = {'frames': 22, 'layers': guide}
    C['l2_hit'] = {'frames': 12, 'play': True, 'layers': [sym('tap_ring', keys=[
        {'frame': 1, 'scale': 0.94, 'ease': 'strongInOut'}, {'frame': 6, 'scale': 1.04, 'ease': 'strongInOut'},
        {'frame': 12, 'scale': 0.95}])]}
    C['l2_arrowBob'] = {'frames': 12, 'play': True, 'layers': [sym('guide_arrow', keys=[
        {'frame': 1, 'y': -8, 'ease': 'strongInOut'}, {'frame': 6, 'y': 8, 'ease': 'strongInOut'},
        {'frame': 12, 'y': -7}])]}
    pad = [sym('pin_pad'), clip('l2_pinText', 'txtmc', y=-122)]
    for i, (x, y) in enumerate([(-62, -10), (62, -10), (-62, 104), (62, 104)], 1):
        pad.append(clip(f'l2_key{i}', f'mc{i}', x=x, y=y))
    C['l2_pinpad'] = {'layers': pad}
    C['l2_pinText'] = {'frames': 5, 'layers': [sym(f'pin_display{n}', frames=n + 1) for n in range(5)]}
    for i in range(1, 5):
        txt = lambda f, col: {'text': str(i), 'frames': f, 'x': -40, 'y': -32, 'width': 80, 'height': 64,
                              'size': 50, 'font': 'rounded-bold', 'align': 'center', 'colour': col}
        C[f'l2_key{i}'] = {'frames': 2, 'layers': [sym('key_dark', frames=1), sym('key_lit', frames=2),
                                                  txt(1, '#8FA8CF'), txt(2, '#5A3B28')]}
    C['l2_dream'] = {'frames': 4, 'labels': {'end': 4}, 'layers': [
        sym('bubble_thanks', frames=2),
        sym('bubble_welldone', frames=3),
        clip('l2_next', 'nextBut', x=64, y=-6, frames=3),
    ]}
    C['l2_next'] = {'layers': [sym('level1/next_button')]}
    return {'symbols': 'art', 'classes': C}


def main():
    write_art()
    write_json(JSON_OUT, library())


if __name__ == '__main__':
    main()
