#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks its desktop entry, icons, AppStream metadata,
# manual page, licences and version; then moves the prefix elsewhere, makes it read-only and plays
# a headless script from the moved copy, in a folder of its own: the installed game must find its
# engine, modules and data from its own location and keep its saves in the user's data folder.
# Last, scripts/uninstall.sh must remove another install completely and leave no empty folder.
# The build's install manifest (the user's last install) is put back afterwards.
# usage: installed_game.sh CMAKE BUILD_DIR SCRIPT VERSION
set -euo pipefail
cmake_cmd=$1 build=$2 script=$3 version=$4
tmp=$(mktemp -d)
manifest=$build/install_manifest.txt
if [ -f "$manifest" ]; then cp -p "$manifest" "$tmp/manifest.saved"; fi
restore_manifest() {
  if [ -f "$tmp/manifest.saved" ]; then cp -p "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
}
trap 'restore_manifest; chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "installed_round_trip: $*" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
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

# (texts are read whole first: grep -q leaving early must not fail a pipe under pipefail)
# One version everywhere: --version, the manual page, the AppStream release, the changelog.
[ "$("$tmp/first/bin/cupcake" --version)" = "cupcake $version" ] ||
  fail "--version says '$("$tmp/first/bin/cupcake" --version)', not 'cupcake $version'"
help_text=$("$tmp/first/bin/cupcake" --help)
grep -q -- "--headless" <<< "$help_text" || fail "--help does not name --headless"
man6=$tmp/first/share/man/man6/cupcake.6.gz
[ -f "$man6" ] || fail "no manual page cupcake.6.gz"
man_text=$(zcat "$man6")
grep -q "^\.TH CUPCAKE 6 .*\"Cupcake Bakery $version\"" <<< "$man_text" || fail "the manual page does not name version $version"
doc=$tmp/first/share/doc/cupcake-bakery
changelog=$(zcat "$doc/changelog.gz")
[ "${changelog%%$'\n'*}" = "cupcake-bakery ($version) unstable; urgency=medium" ] || fail "the changelog's last entry is not $version"
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not machine-readable"
for pattern in "Files: \*" "Files: fonts/" "License: Expat" "License: OFL"; do
  grep -q "^$pattern" "$doc/copyright" || fail "the copyright file lacks '$pattern'"
done
# The bundled font travels with its licence.
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$tmp/first/share/cupcake/fonts/OFL.txt" || fail "no font licence beside the font"

# The AppStream metadata validates, launches the desktop entry, names this release, and shows
# screenshots the gallery scripts take.
metainfo=("$tmp"/first/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "expected one metainfo file in share/metainfo"
appstreamcli validate --no-net "${metainfo[0]}" > "$tmp/appstream.log" 2>&1 ||
  fail "the AppStream metadata does not validate: $(cat "$tmp/appstream.log")"
grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[0]}" ||
  fail "the metainfo does not launch $(basename "$entry")"
grep -qF "<release version=\"$version\"" "${metainfo[0]}" || fail "the metainfo's release is not $version"
grep -q "<content_rating type=\"oars-1.1\"" "${metainfo[0]}" || fail "the metainfo has no content rating"
shots=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)\.png</image>.*|\1|p' "${metainfo[0]}")
[ -n "$shots" ] || fail "the metainfo shows no screenshots"
for shot in $shots; do
  grep -qE "^screenshot $shot( .*)?$" "$(dirname "$script")"/gallery*.script || fail "no gallery script takes the screenshot $shot"
done
mv "$tmp/first" "$tmp/moved"
game=$tmp/moved
[ -x "$game/bin/cupcake" ] || fail "no executable in bin/"
# The engine resolves inside the moved prefix, not in the build folder.
# (ldd's output is kept first: grep -q leaving early must not fail the pipe under pipefail)
linked=$(ldd "$game/bin/cupcake")
grep -qF "libplatform.so => $game/bin/../lib/cupcake/engine/libplatform.so" <<< "$linked" ||
  fail "libplatform.so does not resolve inside the prefix: $(grep platform <<< "$linked")"
chmod -R a-w "$game"

play_installed "$game/bin/cupcake" "the moved prefix"
[ -f "$tmp/userdata/cupcake-bakery/pennyplay.json" ] || fail "the store was not saved in the user's data folder"
grep -q agree_privacy "$tmp/userdata/cupcake-bakery/pennyplay.json" || fail "the saved store lacks the consent"
echo "installed game played from $game"

# Uninstalling removes every installed file and the folders it leaves empty, and nothing else.
prefix=$tmp/uninstall
mkdir -p "$prefix/share/applications"
echo keep > "$prefix/share/applications/other.desktop"
"$cmake_cmd" --install "$build" --prefix "$prefix" > /dev/null
BUILD_DIR=$build bash "$here/../../scripts/uninstall.sh" > "$tmp/uninstall.log" || fail "uninstall.sh failed: $(cat "$tmp/uninstall.log")"
left=$(cd "$prefix" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "./share ./share/applications ./share/applications/other.desktop " ] ||
  fail "uninstall.sh left: $left"
echo "uninstalled: $(cat "$tmp/uninstall.log")"
