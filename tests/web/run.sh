#!/usr/bin/env bash
# The browser tests: tests/web/run.sh DESKTOP_BUILD WEB_DIR (scripts/test.sh runs it after
# scripts/web.sh --build). Installs the DevTools driver (puppeteer-core, from npm) into
# WEB_DIR/node once, takes the desktop's screenshots of the compared pages, then plays the
# scripts in Debian's Chromium headless (tests/web/browser_test.mjs), then the phone checks
# (tests/web/phones_test.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
DESKTOP=$(realpath "${1:?desktop build folder}")
WEB=$(realpath "${2:?web build folder}")
OUT=$WEB/test-out
rm -rf "$OUT"
mkdir -p "$OUT" "$WEB/node"
if [ ! -f "$WEB/node/node_modules/puppeteer-core/package.json" ]; then
  echo "browser tests: installing puppeteer-core"
  npm install --prefix "$WEB/node" --no-audit --no-fund --no-save --loglevel=error puppeteer-core@24 > "$OUT/npm.log" 2>&1 ||
    { cat "$OUT/npm.log"; exit 1; }
fi
for s in gallery_level1 gallery_level3 gallery_decoPage; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$DESKTOP/cupcake" --headless --script "tests/scripts/$s.script" \
    --store "$OUT/desktop-stores/$s" --shots "$OUT/desktop-shots/$s" --log "$OUT/desktop-logs/$s.log"
done
status=0
# The site's sounds last as long as the desktop's, music packed at half its rate included.
python3 tests/web/pack_sound_lengths_test.py "$DESKTOP/assets/sounds" "$DESKTOP"/recipes/*/sounds || status=1
PUPPETEER_DIR=$WEB/node node tests/web/browser_test.mjs --site "$WEB/site" --repo . --out "$OUT" \
  --desktop-shots "$OUT/desktop-shots" "${@:3}" || status=1
# Phones and tablets: touch, back, lifecycle, offline, sizes (docs/phones.md).
PUPPETEER_DIR=$WEB/node node tests/web/phones_test.mjs --site "$WEB/site" --repo . --out "$OUT" --desktop "$DESKTOP" ||
  status=1
exit $status
