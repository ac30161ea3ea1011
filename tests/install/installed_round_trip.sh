#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the prefix elsewhere, makes it read-only and
# plays a headless script from the moved copy, in a folder of its own: the installed game must
# find its engine, modules and data from its own location and keep its saves in the user's data
# folder.
# usage: installed_round_trip.sh CMAKE BUILD_DIR SCRIPT
set -euo pipefail
cmake_cmd=$1 build=$2 script=$3
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "installed_round_trip: $*" >&2; exit 1; }

"$cmake_cmd" --install "$build" --prefix "$tmp/first" > /dev/null
mv "$tmp/first" "$tmp/moved"
game=$tmp/moved
[ -x "$game/bin/cupcake" ] || fail "no executable in bin/"
# The engine resolves inside the moved prefix, not in the build folder.
ldd "$game/bin/cupcake" | grep -q "libplatform.so => $game/bin/../lib/cupcake/libplatform.so" ||
  fail "libplatform.so does not resolve inside the prefix: $(ldd "$game/bin/cupcake" | grep platform)"
chmod -R a-w "$game"

mkdir -p "$tmp/run" "$tmp/userdata"
cd "$tmp/run"
XDG_DATA_HOME=$tmp/userdata SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$game/bin/cupcake" --headless --script "$script" --log "$tmp/run.log" ||
  fail "the script failed from the moved prefix (log: $(tail -5 "$tmp/run.log"))"

grep -q " page selectPage$" "$tmp/run.log" || fail "recipe 1 did not load from the moved prefix"
if grep -q " error " "$tmp/run.log"; then fail "errors in the run: $(grep ' error ' "$tmp/run.log")"; fi
[ -f "$tmp/userdata/cupcake/cupcake/pennyplay.json" ] || fail "the store was not saved in the user's data folder"
grep -q agree_privacy "$tmp/userdata/cupcake/cupcake/pennyplay.json" || fail "the saved store lacks the consent"
echo "installed game played from $game"
