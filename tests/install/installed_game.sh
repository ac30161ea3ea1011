#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks its desktop entry and icons; then moves the
# prefix elsewhere, makes it read-only and plays a headless script from the moved copy, in a
# folder of its own: the installed game must find its engine, modules and data from its own
# location and keep its saves in the user's data folder.
# usage: installed_game.sh CMAKE BUILD_DIR SCRIPT
set -euo pipefail
cmake_cmd=$1 build=$2 script=$3
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "installed_round_trip: $*" >&2; exit 1; }
# shellcheck source=play_installed.sh
. "$(dirname "$0")/play_installed.sh"

"$cmake_cmd" --install "$build" --prefix "$tmp/first" > /dev/null

# The desktop entry is valid, starts the installed executable and names an icon the theme has.
entry=$tmp/first/share/applications/cupcake-bakery.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate --no-hints "$entry" || fail "the desktop entry is not valid"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -n "$exec_name" ] && [ -f "$tmp/first/bin/$exec_name" ] && [ -x "$tmp/first/bin/$exec_name" ] || fail "the entry starts '$exec_name', which is not in bin/"
icon=$(sed -n 's/^Icon=//p' "$entry")
for s in 16 22 24 32 48 64 128 256 512; do
  png=$tmp/first/share/icons/hicolor/${s}x$s/apps/$icon.png
  [ -f "$png" ] || fail "no ${s}x$s icon $icon.png"
  file "$png" | grep -q "PNG image data, $s x $s" || fail "$png is not a $s x $s PNG"
done
[ -f "$tmp/first/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
mv "$tmp/first" "$tmp/moved"
game=$tmp/moved
[ -x "$game/bin/cupcake" ] || fail "no executable in bin/"
# The engine resolves inside the moved prefix, not in the build folder.
# (ldd's output is kept first: grep -q leaving early must not fail the pipe under pipefail)
linked=$(ldd "$game/bin/cupcake")
grep -qF "libplatform.so => $game/bin/../lib/cupcake/libplatform.so" <<< "$linked" ||
  fail "libplatform.so does not resolve inside the prefix: $(grep platform <<< "$linked")"
chmod -R a-w "$game"

play_installed "$game/bin/cupcake" "the moved prefix"
[ -f "$tmp/userdata/cupcake/cupcake/pennyplay.json" ] || fail "the store was not saved in the user's data folder"
grep -q agree_privacy "$tmp/userdata/cupcake/cupcake/pennyplay.json" || fail "the saved store lacks the consent"
echo "installed game played from $game"
