#!/usr/bin/env python3
"""Makes a built site installable and playable offline (docs/phones.md).

  python3 tools/web/offline.py SITE ICONS

SITE is the site folder (build-web/site), ICONS the desktop build's hicolor icon folder
(build/icons/hicolor). Copies the game's icon at 192 and 512 pixels and as SVG into SITE/icons/
and the web app manifest (web/manifest.webmanifest) into SITE.

Names every other file by its content: NAME.EXT becomes NAME.HASH.EXT, HASH the start of the
SHA-256 of its bytes, and index.html's references to them and its file map (`cupcakeFiles`, the
names the page's script fetches: the program, the packs) are rewritten to match. A page of one
build can then only ever be given that build's bytes: a site replaced by another build has none of
its old names unless the bytes are the same. Only index.html, sw.js, the manifest and the icons
keep fixed names (the browser finds them at fixed addresses). A site already finished is named
again from its files' bytes (a changed file gets a new name), so a finished site can be changed
and finished again.

Last, writes SITE/sw.js from web/sw.js with the list of every file of the site and the SHA-256 of
its bytes (the worker stores only files that match), and the site's version: a hash of every
file's path and bytes, so any change gives a new version and the service worker replaces the old
files whole.
"""
import hashlib
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(HERE, "..", "..", "web")
APP = "cupcake-bakery"
# Files found at fixed addresses: the page, its worker, and what the browser reads for the install.
FIXED = {"index.html", "sw.js", "manifest.webmanifest"}
HASHED = re.compile(r"^(.*)\.[0-9a-f]{16}(\.[^./]+)$")
FILE_MAP = re.compile(r"(window\.cupcakeFiles = )\{.*?\}(;)", re.S)


def name_by_content(site):
    """Renames every file but the fixed ones to NAME.HASH.EXT; returns {plain name: new name} and
    {old name: new name}."""
    plain_to_new, old_to_new = {}, {}
    for root, _, names in os.walk(site):
        for n in sorted(names):
            rel = os.path.relpath(os.path.join(root, n), site).replace(os.sep, "/")
            if rel in FIXED or rel.startswith("icons/"):
                continue
            m = HASHED.match(rel)
            plain = m.group(1) + m.group(2) if m else rel
            with open(os.path.join(site, rel), "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()[:16]
            stem, ext = os.path.splitext(plain)
            new = f"{stem}.{digest}{ext}"
            if plain in plain_to_new:
                sys.exit(f"offline.py: {plain} is in the site twice")
            plain_to_new[plain] = new
            old_to_new[rel] = new
            if new != rel:
                os.replace(os.path.join(site, rel), os.path.join(site, new))
    return plain_to_new, old_to_new


def rewrite_page(site, plain_to_new, old_to_new):
    path = os.path.join(site, "index.html")
    with open(path) as f:
        page = f.read()
    for old, new in old_to_new.items():
        page = page.replace(f'"{old}"', f'"{new}"')
    page, found = FILE_MAP.subn(lambda m: m.group(1) + json.dumps(plain_to_new, sort_keys=True) + m.group(2), page)
    if found != 1:
        sys.exit("offline.py: index.html has no `window.cupcakeFiles = {...};` to fill")
    with open(path, "w") as f:
        f.write(page)


def main(site, icons):
    out = os.path.join(site, "icons")
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        shutil.copyfile(os.path.join(icons, f"{size}x{size}", "apps", APP + ".png"), os.path.join(out, f"{APP}-{size}.png"))
    shutil.copyfile(os.path.join(WEB, "..", "assets", "art", "app_icon.svg"), os.path.join(out, APP + ".svg"))
    shutil.copyfile(os.path.join(WEB, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    rewrite_page(site, *name_by_content(site))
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
