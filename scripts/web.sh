#!/usr/bin/env bash
# The game in a web browser (docs/web.md). Installs what is missing (Debian's emscripten, binaryen,
# chromium, node and npm), builds the desktop game (its art, sounds and font are the site's too),
# builds SDL2 and its libraries for WebAssembly from Debian's source packages once (cached in
# build-web/deps), builds the game into the static folder build-web/site/ and serves it on
# http://127.0.0.1:8000/ with gzip (PORT overrides the port; any static server will do).
#   bash scripts/web.sh           build and serve
#   bash scripts/web.sh --build   only build
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
for a in "$@"; do
  case $a in
    --build) serve=0 ;;
    *) echo "usage: bash scripts/web.sh [--build]" >&2; exit 2 ;;
  esac
done
WEB=${WEB_DIR:-build-web}
DESKTOP=${BUILD_DIR:-build}

source scripts/packages.sh
install_missing "${WEB_PACKAGES[@]}"

# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn) there.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

BUILD_DIR=$DESKTOP bash scripts/setup.sh
bash scripts/web_deps.sh "$WEB"
emcmake cmake -S . -B "$WEB/game" -DCMAKE_BUILD_TYPE=Release -DCUPCAKE_WEB_PREFIX="$(realpath "$WEB/deps/prefix")" \
  ${CMAKE_ARGS:-} > "$WEB/configure.log" 2>&1 || { tail -30 "$WEB/configure.log"; exit 1; }
cmake --build "$WEB/game" -j"${WEB_JOBS:-$(nproc)}"

# The site: the page, its script, the program, the shell's files and one file per recipe module.
SITE=$WEB/site
rm -rf "$SITE.new"
mkdir -p "$SITE.new"
cp web/index.html web/shell.js web/shell.css web/page.js "$SITE.new/"
cp "$WEB/game/cupcake.js" "$WEB/game/cupcake.wasm" "$SITE.new/"
OGG=(--ogg-cache "$WEB/ogg-cache")
python3 tools/web/pack.py "${OGG[@]}" "$SITE.new/game.pack" "$DESKTOP" assets fonts
# The recipes are the registry's (recipes/recipes.json).
RECIPES=$(python3 -c 'import json; print(" ".join(r["module"] for r in json.load(open("recipes/recipes.json"))["recipes"]))')
for r in $RECIPES; do
  python3 tools/web/pack.py "${OGG[@]}" "$SITE.new/recipes/$r/$r.pack" "$DESKTOP/recipes/$r" .
done
# The manifest, the icons, every file above named by its content (index.html's references and its
# map of names rewritten to match, so a page only ever fetches its own build's files) and the
# service worker that keeps them for offline play (docs/phones.md); last, since it hashes them all.
python3 tools/web/offline.py "$SITE.new" "$DESKTOP/icons/hicolor"
rm -rf "$SITE"
mv "$SITE.new" "$SITE"
echo "web: the site is in $SITE/"
[ $serve -eq 1 ] || exit 0
PORT=${PORT:-8000}
echo "web: serving http://127.0.0.1:$PORT/ (gzip-compressed, as a web host sends it; Ctrl-C stops)"
exec python3 tools/web/serve.py "$SITE" "$PORT"
