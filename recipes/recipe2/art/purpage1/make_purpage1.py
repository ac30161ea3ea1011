#!/usr/bin/env python3
"""Writes the art and the clip library of the checkout page "purpage1" of recipes 2 and 3: one
drawing of the shop's till for both recipes, with identical class and instance names, differing
only by the recipe's data below (its look, goods, the bag's segments, the card machine's frames,
recipe 3's receipt printer, the customer's looks and the places of a few things).

Run from anywhere: python3 make_purpage1.py. It rewrites recipes/recipeN/art/purpage1/*.svg and
recipes/recipeN/purpage1.json for N = 2 and 3. The goods are the recipe's ingredients from
recipes/recipeN/art/ingredientsN.py, in the order of its shopping list.
"""
import importlib
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import shopdraw as sd  # noqa: E402
from svgkit import write_json  # noqa: E402

PREFIX = "till_"
COUNTER = 400
TILL = (500, 200)
SCANNER = (440, 414)
MACHINE_Y = 330
FINAL = (512, 236)
HAND = (98, -36)  # the customer's hand when she holds something out, in her own units

RECIPES = {
    2: dict(theme="r2", module="ingredients2", goods=8, customer_x=116, good_x=127, bag_x=714,
            bag_ends=[11, 21, 31, 41, 51, 61, 71, 80], machine_x=850, scanner_end=22, machine_end=25, printer=False,
            # the customer's looks: frame -> (arms, holding, mood)
            customer={1: ("down", None, "smile"), 2: ("down", None, "smile"), 3: ("out", "card", "smile"),
                      4: ("down", "hearts", "open"), 5: ("up", None, "open")},
            # the payment arrow's frames: frame -> (tap area, where)
            payment={2: ("billhit1", "hand"), 3: ("billhit2", "slot"), 4: ("billhit3", "card"),
                     5: ("billhit4", "hand"), 6: ("billhit5", "bag")}),
    3: dict(theme="r3", module="ingredients3", goods=10, customer_x=156, good_x=85, bag_x=646,
            bag_ends=[15, 29, 43, 57, 71, 85, 99, 113, 127, 141], scanner_end=25,
            # the card machine a little left of the mute button, which stands at x 945 in recipe 3
            machine_x=822, machine_end=30, printer=True,
            customer={1: ("down", None, "smile"), 2: ("down", None, "smile"), 3: ("out", "card", "smile"),
                      4: ("out", "bill", "open"), 5: ("down", "hearts", "open"), 6: ("up", None, "open")},
            payment={2: ("billhit", "bill"), 3: ("billhit1", "hand"), 4: ("billhit1", "hand"),
                     5: ("billhit2", "slot"), 6: ("billhit3", "card"), 7: ("billhit5", "bag")}),
}
PRINTER = (150, -14)  # in the till, right of its screen
BILL_H = 88  # the printed bill's height


LIB = sd.PageClips("purpage1", PREFIX)
sym, clip = LIB.sym, LIB.clip


def load_goods(r):
    sys.path.insert(0, os.path.join(ROOT, "recipes", "recipe%d" % r, "art"))
    ing = importlib.import_module(RECIPES[r]["module"])
    sys.path.pop(0)
    return [(name, ing.DRAW[name]) for name in ing.SHOPPING_LIST]


def write_art(r, out, goods):
    d = RECIPES[r]
    t = sd.THEMES[d["theme"]]

    def W(name, box, body):
        sd.write_svg(out, name, box, body)
    W("shop_bg", (0, 0, 1024, 600), sd.shop_wall(t) + sd.back_aisle(t) + sd.checkout_counter(t, COUNTER))
    for k, (name, draw) in enumerate(goods, 1):
        W("good%d" % k, sd.GOOD_BOX, draw())
    for f, (arms, holding, mood) in d["customer"].items():
        W("customer%d" % f, (-120, -240, 240, 242), sd.customer_body(t, arms, holding, mood))
    W("till", (-100, -50, 200, 190), sd.till(t))
    W("scanner", (-82, -24, 164, 44), sd.scanner(t))
    W("laser", (-28, -200, 56, 210), sd.laser_beam())
    W("laser_glow", (-126, -204, 252, 210), sd.laser_glow())
    W("scan_ok", (-26, -26, 52, 52), sd.scan_tick())
    W("area_scan", (-80, -120, 160, 130), sd.g(sd.hit_area(160, 130), "translate(0 -55)"))
    W("area_bag", (-95, -150, 190, 160), sd.g(sd.hit_area(190, 160), "translate(0 -70)"))
    W("bag_back", (-84, -114, 168, 118), sd.bag_back(t))
    W("bag_front", (-88, -132, 176, 142), sd.bag_front(t))
    W("card", (-48, -32, 96, 64), sd.bank_card(t))
    W("card_machine", (-50, -78, 100, 152), sd.card_machine(t))
    for kind in ("card", "wait", "ok"):
        W("screen_" + kind, (-26, -14, 52, 28), sd.machine_screen(kind))
    W("printer", (-54, -34, 108, 68), sd.printer(t))
    # The bill as it comes out of the printer, short enough that its top stays below the banner.
    W("receipt", (-34, -92, 68, 96), sd.receipt(BILL_H))
    W("bubble", (-110, -90, 220, 200), sd.bubble_shape(190, 140, (-96, 90)))
    W("bubble_big", (-170, -130, 340, 290), sd.bubble_shape(300, 220, (-120, 130)))
    W("heart", (-46, -42, 92, 74), sd.heart(0, 0, 1.1))
    W("thanks_bill", (-70, -70, 140, 140), sd.heart(-14, 10, 0.9) + sd.g(sd.receipt(), "translate(30 40) rotate(12) scale(0.6)"))
    W("praise", (-70, -70, 140, 140), sd.big_star(62))
    W("next_button", (-56, -56, 112, 112), sd.next_button(t))
    W("guide_arrow", (-46, -86, 92, 90), sd.guide_arrow(t))
    W("tap_ring", (-58, -58, 116, 116), sd.tap_ring(t))
    W("sparkle", (-30, -30, 60, 60), sd.sparkle(26))
    W("burst_ray", (-14, -124, 28, 128), sd.burst_ray(t))


def bag_spot(k):
    """Where good k (0-based) lies in the bag: x, y and its tilt."""
    return (-46 + 92 * ((k * 37) % 10) / 9, -86 - 4 * (k % 3), (-14, 10, -6, 16, -10, 6, -16, 12, -4, 14)[k])


def bob_layers(art_name, frames=16, dy=10):
    return [sym(art_name, keys=[{"frame": 1, "y": -dy, "ease": "strongInOut"},
                                {"frame": frames // 2, "y": dy, "ease": "strongInOut"}, {"frame": frames, "y": -dy}])]


def library(r, goods):
    d = RECIPES[r]
    n = d["goods"]
    cx, bag_x = d["customer_x"], d["bag_x"]
    C = {}
    hand = (cx + HAND[0], COUNTER + HAND[1])
    mx = d["machine_x"]
    places = {"hand": hand, "slot": (mx, MACHINE_Y - 70), "card": (mx, MACHINE_Y - 40),
              "bag": (bag_x, COUNTER - 60), "bill": (TILL[0] + PRINTER[0], TILL[1] + PRINTER[1] - 22 - BILL_H // 2)}
    C["page_purpage1"] = {"layers": [
        sym("shop_bg"),
        clip("customer", "modelDc", x=cx, y=COUNTER),
        clip("till", "paymentmc1", x=TILL[0], y=TILL[1]),
        clip("machine", "cardMc", x=mx, y=MACHINE_Y),
        clip("scanner", "lasermc", x=SCANNER[0], y=SCANNER[1]),
        clip("bag", "bagmc", x=bag_x, y=COUNTER + 4),
        clip("waiting", "packmc01", x=d["good_x"], y=COUNTER + 2),
        clip("goodsArrow", "oviArr"),
        clip("payArrow", "arrDc"),
        clip("bubble", "drmMc1", x=cx + 150, y=140),
        clip("burst", "starMc", x=FINAL[0], y=FINAL[1] + 20),
        clip("final", "finaltxtMc", x=FINAL[0], y=FINAL[1]),
    ]}
    C[PREFIX + "customer"] = {"frames": len(d["customer"]),
                              "layers": [sym("customer%d" % f, frames=f) for f in d["customer"]]}
    till = [sym("till"), {"text": "00 . 00", "name": "pricetxt", "x": -80, "y": -28, "width": 160, "height": 56,
                          "size": 40, "font": "rounded-bold", "align": "center", "colour": "#b6ffb0"}]
    if d["printer"]:
        till.append(clip("printer", "billMc", x=PRINTER[0], y=PRINTER[1]))
    C[PREFIX + "till"] = {"layers": till}
    if d["printer"]:
        # 1 idle; 2..15 the bill comes up out of the slot; "end" (16) the bill waits, "end1" (17) taken.
        C[PREFIX + "printer"] = {"frames": 17, "labels": {"end": 16, "end1": 17}, "stops": [15], "layers": [
            sym("receipt", y=-22, frames=[2, 16], keys=[{"frame": 2, "scaleY": 0.05}, {"frame": 15, "scaleY": 1}]),
            sym("printer", keys=[{"frame": 1, "y": 0}] + [{"frame": f, "y": 2 if f % 4 == 0 else -2} for f in range(2, 15)]
                + [{"frame": 15, "y": 0}]),
        ]}
    # The card machine: from 2 the card slides into its slot, the screen waits, then shows a tick; the
    # run ends on machine_end. "end" the card in the machine, "end1" the machine without it.
    me = d["machine_end"]
    C[PREFIX + "machine"] = {"frames": me + 2, "labels": {"end": me + 1, "end1": me + 2}, "stops": [me], "layers": [
        sym("card", frames=[2, me + 1], rotation=90, keys=[
            {"frame": 2, "y": -150, "ease": "strongOut"}, {"frame": 9, "y": -84}]),
        sym("card_machine"),
        sym("screen_card", y=-38, frames=[1, 9]),
        sym("screen_wait", y=-38, frames=[10, me - 6], keys=[{"frame": 10, "x": -6}, {"frame": 14, "x": 6},
                                                             {"frame": 18, "x": -6}, {"frame": me - 6, "x": 6}]),
        sym("screen_ok", y=-38, frames=[me - 5, me + 2], keys=[
            {"frame": me - 5, "scale": 0.2, "ease": "elasticOut"}, {"frame": me, "scale": 1}]),
    ]}
    se = d["scanner_end"]
    C[PREFIX + "scanner"] = {"frames": se, "labels": {"end": se}, "stops": [se], "layers": [
        sym("scanner"),
        sym("laser_glow", frames=[2, se - 1], keys=[{"frame": 2, "alpha": 0.6, "ease": "strongInOut"},
                                                    {"frame": se // 2, "alpha": 1, "ease": "strongInOut"},
                                                    {"frame": se - 1, "alpha": 0.6}]),
        sym("laser", frames=[2, se - 1], keys=[{"frame": 2, "x": -54, "ease": "strongInOut"},
                                               {"frame": se // 2, "x": 54, "ease": "strongInOut"},
                                               {"frame": se - 1, "x": -54}]),
        sym("scan_ok", x=0, y=-110, frames=se, keys=[{"frame": se, "scale": 1}]),
        clip("area", "hitmc01"),
    ]}
    C[PREFIX + "area"] = {"layers": [sym("area_scan")]}
    C[PREFIX + "bagArea"] = {"layers": [sym("area_bag")]}
    # The bag: segment k drops good k in; good k's segment starts at frame 2 or label "a"(k - 1).
    ends = d["bag_ends"]
    starts = [2] + [e + 1 for e in ends[:-1]]
    labels = {"a%d" % k: starts[k] for k in range(1, n)}
    squash, layers = [{"frame": 1, "scaleX": 1, "scaleY": 1}], []
    for k in range(n):
        s = starts[k]
        land = min(s + 6, ends[k] - 3)
        squash += [{"frame": land - 1, "scaleX": 1, "scaleY": 1, "ease": "strongOut"},
                   {"frame": land + 1, "scaleX": 1.08, "scaleY": 0.9, "ease": "elasticOut"},
                   {"frame": min(land + 5, ends[k]), "scaleX": 1, "scaleY": 1}]
        x, y, rot = bag_spot(k)
        layers.append(sym("good%d" % (k + 1), frames=[s, ends[-1]], scale=0.5, keys=[
            {"frame": s, "x": x * 0.3, "y": -330, "rotation": rot * 3, "ease": "strongIn"},
            {"frame": land, "x": x, "y": y, "rotation": rot, "ease": "bounceOut"},
            {"frame": min(land + 3, ends[-1]), "x": x, "y": y, "rotation": rot}]))
    C[PREFIX + "bag"] = {"frames": ends[-1], "labels": labels, "stops": ends, "layers":
                         [sym("bag_back", keys=squash)] + layers + [sym("bag_front", keys=squash),
                                                                    clip("bagArea", "hit")]}
    # The full bag as the customer gets it (carried, and at the end beside her): the goods where
    # they lie in the bag on the counter.
    C[PREFIX + "fullBag"] = {"layers": [sym("bag_back")] + [
        sym("good%d" % (k + 1), x=bag_spot(k)[0], y=bag_spot(k)[1], rotation=bag_spot(k)[2], scale=0.5)
        for k in range(n)] + [sym("bag_front")]}
    C[PREFIX + "waiting"] = {"frames": n + 1, "labels": {"end": n + 1},
                             "layers": [sym("good%d" % k, frames=k, scale=0.72 * sd.good_scale(goods[k - 1][0]))
                                        for k in range(1, n + 1)]}
    for k in range(1, n + 1):
        C[PREFIX + "held%d" % k] = {"layers": [sym("good%d" % k, y=74, scale=0.85)]}
    C[PREFIX + "heldCard"] = {"layers": [sym("card", scale=1.1)]}
    C[PREFIX + "heldBag"] = {"layers": [clip("fullBag", y=70, scale=0.9)]}
    C[PREFIX + "heldBill"] = {"layers": [sym("receipt", y=60, scale=0.9)]}
    C[PREFIX + "arrowBob"] = {"frames": 16, "play": True, "layers": bob_layers("guide_arrow")}
    C[PREFIX + "ringPulse"] = {"frames": 16, "play": True, "layers": [sym("tap_ring", keys=[
        {"frame": 1, "scale": 0.92, "ease": "strongInOut"}, {"frame": 8, "scale": 1.06, "ease": "strongInOut"},
        {"frame": 16, "scale": 0.92}])]}
    # Goods arrow: 2 at the waiting good, 3 at the scanner, 4 at the bag.
    # The waiting good stands in front of the customer: its arrow points at it from the right, an
    # arrow above it would cover her face.
    goods_at = {2: (d["good_x"] + 64, COUNTER - 50, 90), 3: (SCANNER[0], SCANNER[1] - 120, 0),
                4: (bag_x, COUNTER - 150, 0)}
    C[PREFIX + "goodsArrow"] = {"frames": 4, "layers": [clip("arrowBob", x=x, y=y, rotation=rot, frames=f)
                                                        for f, (x, y, rot) in goods_at.items()]}
    pay = []
    for f, (area, where) in d["payment"].items():
        x, y = places[where]
        pay.append(clip("tapArea", area, x=x, y=y, frames=f))
        # The bill stands high (an arrow above it would lie under the banner), and the customer's
        # hand is next to her face: their arrows point from the right.
        if where in ("bill", "hand"):
            pay.append(clip("arrowBob", x=x + (62 if where == "bill" else 44), y=y, rotation=90, frames=f))
        else:
            pay.append(clip("arrowBob", x=x, y=y - 58, frames=f))
    C[PREFIX + "payArrow"] = {"frames": max(d["payment"]), "layers": pay}
    C[PREFIX + "tapArea"] = {"layers": [clip("ringPulse")]}
    # The customer's bubble: 1 a thank-you heart, 2 nothing, 3 the heart with the bill.
    C[PREFIX + "bubble"] = {"frames": 3, "layers": [sym("bubble", frames=1), sym("heart", frames=1),
                                                    sym("bubble", frames=3), sym("thanks_bill", frames=3)]}
    # The final bubble also brings the full bag to the counter beside the customer: her look at the end
    # (frame 1) holds nothing, and she should not stand there without her shopping.
    C[PREFIX + "final"] = {"layers": [clip("fullBag", x=cx + 120 - FINAL[0], y=COUNTER + 4 - FINAL[1]),
                                      sym("bubble_big"), sym("praise", x=-70, y=-10),
                                      clip("next", "nextBtn02", x=66, y=0)]}
    LIB.add_next_button(C)
    rays = [sym("burst_ray", frames=[2, 29], rotation=i * 30, keys=[
        {"frame": 2, "scale": 0.1, "alpha": 1, "ease": "strongOut"}, {"frame": 16, "scale": 1.6},
        {"frame": 29, "scale": 1.9, "alpha": 0}]) for i in range(12)]
    for i in range(10):
        a = math.radians(i * 36 - 90)
        rays.append(sym("sparkle", frames=[4, 28], keys=[
            {"frame": 4, "x": 0, "y": 0, "scale": 0.2, "alpha": 1, "ease": "strongOut"},
            {"frame": 28, "x": 300 * math.cos(a), "y": 220 * math.sin(a), "scale": 1.2, "rotation": 180, "alpha": 0}]))
    C[PREFIX + "burst"] = {"frames": 30, "stops": [30], "layers": rays}
    return {"symbols": "art", "classes": C}


def main():
    for r in RECIPES:
        out = os.path.join(ROOT, "recipes", "recipe%d" % r, "art", "purpage1")
        goods = load_goods(r)
        write_art(r, out, goods)
        write_json(os.path.join(ROOT, "recipes", "recipe%d" % r, "purpage1.json"), library(r, goods))


if __name__ == "__main__":
    main()
