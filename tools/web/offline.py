#!/usr/bin/env python3
"""Makes a built site installable and playable offline (docs/phones.md).

  python3 tools/web/offline.py SITE ICONS

SITE is the site folder (build-web/site), ICONS the desktop build's hicolor icon folder
(build/icons/hicolor). Copies the game's icon at 192 and 512 pixels and as SVG into SITE/icons/,
the web app manifest (web/manifest.webmanifest) into SITE, and writes SITE/sw.js from web/sw.js
with the list of every file of the site and the SHA-256 of its bytes (the worker stores only files
that match), and the site's version: a hash of every file's path and bytes, so any change gives a
new version and the service worker replaces the old files whole.
"""
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(HERE, "..", "..", "web")
APP = "cupcake-bakery"


def main(site, icons):
    out = os.path.join(site, "icons")
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        shutil.copyfile(os.path.join(icons, f"{size}x{size}", "apps", APP + ".png"), os.path.join(out, f"{APP}-{size}.png"))
    shutil.copyfile(os.path.join(WEB, "..", "assets", "art", "app_icon.svg"), os.path.join(out, APP + ".svg"))
    shutil.copyfile(os.path.join(WEB, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    files = []
    for root, _, names in os.walk(site):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), site).replace(os.sep, "/")
            if rel != "sw.js":
                files.append(rel)
    files.sort()
    h = hashlib.sha256()
    listed = []
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            digest = hashlib.sha256(f.read())
        h.update(rel.encode() + b"\0" + digest.digest())
        listed.append([rel, digest.hexdigest()])
    version = h.hexdigest()[:16]
    with open(os.path.join(WEB, "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("@VERSION@", version).replace("@FILES@", json.dumps(listed, indent=0))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(sw)
    size = sum(os.path.getsize(os.path.join(site, rel)) for rel in files)
    print(f"offline: {len(files)} files, {size / 1e6:.1f} MB, version {version}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
