#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 2's shopping-list page "purpage".

Run from anywhere: python3 make_purpage.py. It rewrites every *.svg in this folder and
../../purpage.json. The shop's drawings come from tools/art/shopdraw.py, the recipe's eight
ingredients (goods 1..8) from ../ingredients2.py; goods 9..18 are other goods of the shop.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
sys.path.insert(0, os.path.join(HERE, ".."))
import ingredients2 as ing  # noqa: E402
import shopdraw as sd  # noqa: E402
from svgkit import write_json  # noqa: E402

JSON_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "purpage.json"))
T = sd.THEMES["r2"]
PREFIX = "r2shop_"

# Goods 1..8 are the ingredients in list order; 9..18 the goods the recipe does not need.
GOODS = [(name, ing.DRAW[name]) for name in ing.SHOPPING_LIST] + [
    (name, sd.OTHER_GOODS[name]) for name in
    ("apple", "banana", "carrot", "bread", "cheese", "fish", "broccoli", "watermelon", "juice", "tomato")]
assert len(GOODS) == 18

# The shelf strip's own x of each slot; at the shelf positions 1187, 427 and -393 one column
# of slots each lies in the view between the shopper and the right edge.
COLUMNS = [-777, -557, -337, -17, 203, 423, 803, 1023, 1243]
BOARDS = [270, 470]
GOOD_SCALE = 0.78
# Which good stands in each slot: slots run column by column, top board first.
SLOT_GOOD = [1, 10, 9, 2, 3, 11, 12, 6, 4, 13, 5, 14, 15, 17, 7, 18, 16, 8]
SHOPPER = (110, 585)
TROLLEY = (170, 0)            # in the shopper
BUBBLE = (84, -392)           # in the shopper
HIT = (60, -120, 300, 260)    # drop area on the shopper and trolley: centre x, y, w, h
THINGS = [(-62, -52), (-24, -54), (14, -52), (52, -54), (-44, -76), (-6, -80), (32, -76), (66, -72)]
THINGS_ORDER = [5, 6, 7, 8, 1, 2, 3, 4]  # drawn back row first
ARROW_ON = (950, 300)  # its bob and the idle hint's pulse stay inside the view
ARROW_BACK = (332, 300)


def W(name, box, body):
    sd.write_svg(HERE, name, box, body)


def write_art():
    sd.write_shop_art(HERE, T)
    W("shelf", (-1300, 50, 2800, 490), sd.shelf_strip(T, -1300, 1500, BOARDS, 70, 515))
    for k, (name, draw) in enumerate(GOODS, 1):
        W("good%d" % k, sd.GOOD_BOX, draw())
        W("good%d_taken" % k, sd.GOOD_BOX, sd.ghost(draw()))
    W("arrow_back_lit", (-50, -50, 100, 100), sd.g(sd.shelf_arrow(T, True), "scale(-1 1)"))


LIB = sd.PageClips("purpage", PREFIX)
sym, clip = LIB.sym, LIB.clip


def library():
    C = {}
    C["page_purpage"] = {"layers": [
        sym("shop_bg"),
        clip("shelf", "purchaseBg", x=1187),
        clip("shopper", "modelMc1", x=SHOPPER[0], y=SHOPPER[1]),
        clip("arrowOn", "bgArrow", x=ARROW_ON[0], y=ARROW_ON[1]),
        clip("arrowBack", "bgArrow1", x=ARROW_BACK[0], y=ARROW_BACK[1]),
        clip("burst", "starMc", x=SHOPPER[0] + 150, y=SHOPPER[1] - 170),
    ]}
    shelf = [sym("shelf")]
    for slot, k in enumerate(SLOT_GOOD):
        shelf.append(clip("good%d" % k, "hitAc%d" % k, x=COLUMNS[slot // 2], y=BOARDS[slot % 2],
                          scale=GOOD_SCALE * sd.good_scale(GOODS[k - 1][0])))
    C[PREFIX + "shelf"] = {"layers": shelf}
    for k in range(1, 19):
        C[PREFIX + "good%d" % k] = {"frames": 2, "layers": [sym("good%d" % k, frames=1), sym("good%d_taken" % k, frames=2)]}
        # The carried picture: the good itself, a little larger, centred on the pointer.
        C[PREFIX + "held%d" % k] = {"layers": [sym("good%d" % k, y=70, scale=0.9)]}
        C[PREFIX + "wanted%d" % k] = {"layers": [sym("good%d" % k, y=46, scale=0.58)]}

    C[PREFIX + "shopper"] = {"layers": [
        sym("shopper"),
        clip("trolley", "trollyMc", x=TROLLEY[0], y=TROLLEY[1]),
        clip("hit", "hit", x=HIT[0], y=HIT[1]),
        clip("bubble", "drmMc", x=BUBBLE[0], y=BUBBLE[1]),
    ]}
    C[PREFIX + "hit"] = {"layers": [sym("hit_area")]}
    trolley = [sym("trolley_back")]
    for k in THINGS_ORDER:
        x, y = THINGS[k - 1]
        trolley.append(clip("thing%d" % k, "things%d" % k, x=x, y=y, scale=0.44))
    trolley.append(sym("trolley_front"))
    trolley.append(clip("sparkles", "starEff", x=0, y=-100))
    C[PREFIX + "trolley"] = {"layers": trolley}
    for k in range(1, 9):
        C[PREFIX + "thing%d" % k] = {"layers": [sym("good%d" % k)]}
    C[PREFIX + "sparkles"] = {"frames": 16, "stops": [16], "layers": LIB.sparkle_layers(8, 110, (2, 15))}

    # The bubble: frames 1..8 the wanted good, 10 praise, 11 the next button, "end" (12) empty.
    bubble = [sym("bubble", frames=[1, 11])]
    for k in range(1, 9):
        bubble.append(clip("wanted%d" % k, x=0, y=0, frames=k))
    bubble.append(clip("praiseSpin", frames=10))
    bubble.append(clip("next", "nextBtn01", frames=11))
    C[PREFIX + "bubble"] = {"frames": 12, "labels": {"end": 12}, "layers": bubble}
    LIB.add_praise_spin(C)
    LIB.add_next_button(C)

    LIB.add_bob(C, "bobOn", "arrow_on", 8)
    LIB.add_bob(C, "bobBack", "arrow_back", -8)
    LIB.add_bob(C, "bobBackLit", "arrow_back_lit", -8)
    C[PREFIX + "arrowOn"] = {"layers": [clip("bobOn")]}
    C[PREFIX + "arrowBack"] = {"frames": 2, "layers": [clip("bobBack", frames=1), clip("bobBackLit", frames=2)]}

    LIB.add_burst(C)
    return {"symbols": "art", "classes": C}


def main():
    write_art()
    write_json(JSON_OUT, library())


if __name__ == "__main__":
    main()
