#!/usr/bin/env python3
"""Writes the art (SVG symbols) and the clip library of recipe 3's shopping-list page "purpage".

Run from anywhere: python3 make_purpage.py. It rewrites every *.svg in this folder and
../../purpage.json. The shop's drawings come from tools/art/shopdraw.py, the recipe's ten list
goods from ../ingredients3.py; the eleven goods not on the list are other goods of the shop.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
sys.path.insert(0, os.path.join(HERE, ".."))
import ingredients3 as ing  # noqa: E402
import shopdraw as sd  # noqa: E402
from svgkit import write_json  # noqa: E402

JSON_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "purpage.json"))
T = sd.THEMES["r3"]
PREFIX = "r3shop_"

# The good on each list entry Ms1..Ms10 (list order is the ingredients module's shopping list).
LIST_GOODS = [9, 1, 2, 6, 19, 7, 16, 21, 20, 17]
OTHERS = [3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 18]
OTHER_ART = ["apple", "banana", "carrot", "bread", "cheese", "fish", "broccoli", "watermelon", "juice", "tomato",
             "lollipop"]
GOOD_NAME = dict(zip(LIST_GOODS, ing.SHOPPING_LIST))
GOOD_NAME.update(zip(OTHERS, OTHER_ART))
GOOD_ART = {g: ing.DRAW[name] if g in LIST_GOODS else sd.OTHER_GOODS[name] for g, name in GOOD_NAME.items()}
assert sorted(GOOD_ART) == list(range(1, 22))

# The shelf's own x of the slot columns: at shelf x 656 the first four, at -110 the last four lie
# between the shopper and the list panel.
COLUMNS = [-311, -206, -101, 4, 455, 560, 665, 770]
BOARDS = [180, 330, 480]
# The good in each slot, board by board from the top, in the first view (columns 1..4) and in the
# second (columns 5..8); 0 leaves the slot empty (the first slot of the lowest board lies behind
# the trolley).
SLOTS = [[[9, 3, 1, 4], [5, 2, 6, 8], [0, 10, 7, 11]],
         [[12, 19, 13, 16], [14, 21, 15, 20], [0, 17, 18, 0]]]
GOOD_SCALE = 0.6
# The egg box is wide and low: larger on the shelf, so that it is a target of at least 60 units
# both ways.
SHELF_SCALE = {"eggs": 1.3}
SHOPPER_Y = 585
TROLLEY = (170, 0)
BUBBLE = (84, -392)
HIT = (60, -120, 300, 260)
THINGS = [(-64, -50), (-32, -52), (0, -50), (32, -52), (64, -50), (-52, -74), (-20, -78), (12, -76), (44, -78), (72, -70)]
THINGS_ORDER = [6, 7, 8, 9, 10, 1, 2, 3, 4, 5]
SHELF_ARROW = (505, 550)
# The list: entry i's y in the strip; three entries show in the window (panel y 80..420) at each of
# the strip's positions 87, -283, -628 and -739.
ENTRY_Y = [0, 111, 222, 370, 481, 592, 715, 826, 937, 1048]
PANEL_W = 160
# The panel's drawing starts this far right of its x, so that at x 1000 (the end) it is wholly out
# of the view, and at PANEL_X (where it stands while the child shops) it ends 10 units left of
# the overlay buttons (the mute button's circle reaches x 902).
PANEL_X0 = 24
PANEL_X = 707
WINDOW = (80, 420)


def W(name, box, body):
    sd.write_svg(HERE, name, box, body)


def write_art():
    sd.write_shop_art(HERE, T)
    W("shelf", (-700, 50, 1900, 490), sd.shelf_strip(T, -700, 1200, BOARDS, 60, 515))
    for k in range(1, 22):
        W("good%d" % k, sd.GOOD_BOX, GOOD_ART[k]())
        W("good%d_taken" % k, sd.GOOD_BOX, sd.ghost(GOOD_ART[k]()))
    W("shopper_no", (-40, -40, 80, 80), sd.shopper_no(T))
    W("clipboard", (-50, -64, 100, 120), sd.clipboard(T))
    # The list panel: its back, the strip's entries, and the covers above and below the window.
    W("panel_back", (0, 0, PANEL_W, 600), sd.list_panel_back(T, PANEL_W, 600))
    cover = T["accent"]
    W("panel_top", (0, 0, PANEL_W, WINDOW[0]),
      sd.rect(0, 0, PANEL_W, WINDOW[0], cover, 22, T["accentD"], 6) + sd.hl(40, 16, 24, 5, 0.4))
    W("panel_bottom", (0, WINDOW[1], PANEL_W, 600 - WINDOW[1]),
      sd.rect(0, WINDOW[1], PANEL_W, 600 - WINDOW[1], cover, 22, T["accentD"], 6))
    for i, g in enumerate(LIST_GOODS, 1):
        W("entry%d" % i, (0, 0, PANEL_W - 14, 104), sd.list_entry(T, GOOD_ART[g](), 0.46, PANEL_W - 14))
    W("tick", (-34, -30, 68, 56), sd.tick())
    W("list_down", (-40, -40, 80, 80), sd.list_arrow(T))
    W("list_down_dim", (-40, -40, 80, 80), sd.list_arrow(T, True))
    W("list_up", (-40, -40, 80, 80), sd.g(sd.list_arrow(T), "scale(1 -1)"))
    W("list_up_dim", (-40, -40, 80, 80), sd.g(sd.list_arrow(T, True), "scale(1 -1)"))


LIB = sd.PageClips("purpage", PREFIX)
sym, clip = LIB.sym, LIB.clip


def library():
    C = {}
    C["page_purpage"] = {"layers": [
        sym("shop_bg"),
        clip("shelf", "purchaseBg", x=656),
        clip("shopper", "modelMc1", x=131, y=SHOPPER_Y),
        clip("shelfArrow", "bgArrow", x=SHELF_ARROW[0], y=SHELF_ARROW[1]),
        clip("panel", "panelMc", x=PANEL_X),
        clip("burst", "starMc", x=300, y=SHOPPER_Y - 170),
    ]}
    shelf = [sym("shelf")]
    for w, view in enumerate(SLOTS):
        for b, row in enumerate(view):
            for c, k in enumerate(row):
                if k:
                    shelf.append(clip("good%d" % k, "hitAc%d" % k, x=COLUMNS[4 * w + c], y=BOARDS[b],
                                      scale=GOOD_SCALE * sd.good_scale(GOOD_NAME[k]) * SHELF_SCALE.get(GOOD_NAME[k], 1)))
    C[PREFIX + "shelf"] = {"layers": shelf}
    for k in range(1, 22):
        C[PREFIX + "good%d" % k] = {"frames": 2, "layers": [sym("good%d" % k, frames=1), sym("good%d_taken" % k, frames=2)]}
        C[PREFIX + "held%d" % k] = {"layers": [sym("good%d" % k, y=66, scale=0.8)]}

    C[PREFIX + "shopper"] = {"layers": [
        sym("shopper"),
        clip("trolley", "trollyMc", x=TROLLEY[0], y=TROLLEY[1]),
        clip("hit", "hit", x=HIT[0], y=HIT[1]),
        clip("no", "wrongAnim", x=4, y=-300),
        clip("bubble", "drmMc", x=BUBBLE[0], y=BUBBLE[1]),
    ]}
    C[PREFIX + "hit"] = {"layers": [sym("hit_area")]}
    # The refusal: 1 nothing; from 2 the red cross pops up, wobbles and fades (rests on 16).
    C[PREFIX + "no"] = {"frames": 16, "stops": [16], "layers": [sym("shopper_no", frames=[2, 15], keys=[
        {"frame": 2, "scale": 0.2, "rotation": 0, "alpha": 1, "ease": "elasticOut"},
        {"frame": 7, "scale": 1.1, "rotation": -12}, {"frame": 9, "rotation": 12}, {"frame": 11, "rotation": -8},
        {"frame": 13, "rotation": 0, "alpha": 1}, {"frame": 15, "scale": 0.9, "alpha": 0}])]}
    trolley = [sym("trolley_back")]
    for i in THINGS_ORDER:
        x, y = THINGS[i - 1]
        trolley.append(clip("thing%d" % i, "things%d" % i, x=x, y=y, scale=0.4))
    trolley += [sym("trolley_front"), clip("sparkles", "starEff", x=0, y=-100)]
    C[PREFIX + "trolley"] = {"layers": trolley}
    for i, k in enumerate(LIST_GOODS, 1):
        C[PREFIX + "thing%d" % i] = {"layers": [sym("good%d" % k)]}
    C[PREFIX + "sparkles"] = {"frames": 16, "stops": [16], "layers": LIB.sparkle_layers(8, 110, (2, 15))}
    # The bubble: 1 the list instruction, 2 praise, 3 the next button, "end" (4) nothing.
    C[PREFIX + "bubble"] = {"frames": 4, "labels": {"end": 4}, "layers": [
        sym("bubble", frames=[1, 3]),
        sym("clipboard", frames=1),
        clip("praiseSpin", frames=2),
        clip("next", "nextBtn01", frames=3),
    ]}
    LIB.add_praise_spin(C)
    LIB.add_next_button(C)

    # The shelf arrow stands still: the list's arrows and the shelf arrow are hints, and only the
    # page's idle hint moves the one thing the child should press next.
    C[PREFIX + "shelfArrow"] = {"frames": 2, "layers": [sym("arrow_on", frames=1), sym("arrow_back", frames=2)]}

    # The list panel.
    C[PREFIX + "panel"] = {"layers": [
        sym("panel_back", x=PANEL_X0),
        clip("strip", "Mk1", x=PANEL_X0 + 7, y=87),
        sym("panel_top", x=PANEL_X0),
        sym("panel_bottom", x=PANEL_X0),
        # Both list arrows below the window, clear of the banner band at the top of the view.
        clip("listUp", "bo1", x=PANEL_X0 + PANEL_W / 2 - 40, y=WINDOW[1] + 62),
        clip("listDown", "No1", x=PANEL_X0 + PANEL_W / 2 + 40, y=WINDOW[1] + 62),
    ]}
    C[PREFIX + "strip"] = {"layers": [clip("entry%d" % i, "Ms%d" % i, y=ENTRY_Y[i - 1]) for i in range(1, 11)]}
    for i in range(1, 11):
        C[PREFIX + "entry%d" % i] = {"frames": 2, "layers": [sym("entry%d" % i), clip("tickPop", x=31, y=52, frames=2)]}
    C[PREFIX + "tickPop"] = {"frames": 8, "play": True, "stops": [8], "layers": [sym("tick", keys=[
        {"frame": 1, "scale": 0.2, "ease": "elasticOut"}, {"frame": 8, "scale": 1.15}])]}
    C[PREFIX + "listDown"] = {"frames": 2, "layers": [sym("list_down", frames=1), sym("list_down_dim", frames=2)]}
    C[PREFIX + "listUp"] = {"frames": 2, "layers": [sym("list_up", frames=1), sym("list_up_dim", frames=2)]}

    LIB.add_burst(C)
    return {"symbols": "art", "classes": C}


def main():
    write_art()
    write_json(JSON_OUT, library())


if __name__ == "__main__":
    main()
