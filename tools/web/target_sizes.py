#!/usr/bin/env python3
"""Target sizes at a screen's size, from the records of `cupcake --headless --targets FILE`.

  python3 tools/web/target_sizes.py TARGETS... [--size 915x412] [--min 40] [--check]

The design area (1024 x 600) is stretched to the screen on both axes, so a target of w x h design
units is w * W / 1024 by h * H / 600 CSS pixels. Each target the player presses (the hand cursor
shows on it) is taken at its size at rest (a press during a zoom-in meets it smaller than the child
sees it in place), at the largest of its presses, each look of it on its own and each file's (one
play's) on their own: two recipes have pages of the same name. The report gives the smallest, lists
those whose smaller side is under --min CSS pixels, and every pressed target that an overlay button
(menu, mute) lies over. Exit status 0 (a report); with --check, 1 when a target is under --min or no
target was pressed at all (the suite's check on the recipes' end-to-end plays).
"""
import argparse
import collections
import os

p = argparse.ArgumentParser()
p.add_argument("targets", nargs="+")
p.add_argument("--size", default="915x412")
p.add_argument("--min", type=float, default=40)
p.add_argument("--check", action="store_true")
a = p.parse_args()
W, H = (int(v) for v in a.size.split("x"))
sx, sy = W / 1024, H / 600

best = {}
covered = collections.defaultdict(set)
presses = 0
for path in a.targets:
    play = os.path.splitext(os.path.basename(path))[0] + ":" if len(a.targets) > 1 else ""
    for line in open(path):
        kind, page, name, frame, hand, x, y, w, h, rw, rh, over = line.split()
        if kind != "down" or hand != "1":
            continue
        presses += 1
        w, h = float(rw) * sx, float(rh) * sy
        key = (play + page, name + ("@" + frame if frame != "0" else ""))
        if key not in best or min(w, h) > min(*best[key]):
            best[key] = (w, h)
        if over != "-":
            covered[key].update(over.split(","))

small = sorted((min(w, h), page, name, w, h) for (page, name), (w, h) in best.items() if min(w, h) < a.min)
print(f"{presses} presses on {len(best)} targets at {W}x{H} CSS px (x{sx:.3f}, y{sy:.3f} per design unit)")
if best:
    (page, name), (w, h) = min(best.items(), key=lambda kv: min(kv[1]))
    print(f"smallest side of every target: {min(w, h):.1f} CSS px ({page} {name}: {w:.1f} x {h:.1f})")
else:
    print("no targets")
print(f"under {a.min:g} CSS px: {len(small)}")
for m, page, name, w, h in small:
    print(f"  {page} {name}: {w:.1f} x {h:.1f}")
print(f"under an overlay button: {len(covered)}")
for (page, name), over in sorted(covered.items()):
    print(f"  {page} {name}: {', '.join(sorted(over))}")
if a.check and (small or not best):
    raise SystemExit(1)
