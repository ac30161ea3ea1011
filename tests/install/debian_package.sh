#!/usr/bin/env bash
# Builds the Debian package and checks it: lintian, Debian's package checker, reports no error and
# no warning (the game in /usr/games, stripped, with its copyright file, changelog and manual
# page, hardened, with a short description's lines); its Depends are exactly the packages that ship the
# shared libraries the executable, the engine and the recipe modules link (found with readelf,
# ldd and dpkg -S, independently of how the package computed them), plus the font package in
# place of the bundled font; then plays a headless script from the unpacked package.
# usage: debian_package.sh CPACK BUILD_DIR SCRIPT HARDENED (HARDENED: yes when the build has the
# hardening flags; the sanitizer and debug builds go without the checked buffer functions)
set -euo pipefail
cpack_cmd=$1 build=$2 script=$3 hardened=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }
# shellcheck source=play_installed.sh
. "$(dirname "$0")/play_installed.sh"

"$cpack_cmd" --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$tmp/cpack.log")"
debs=("$tmp"/out/cupcake-bakery_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one cupcake-bakery_*.deb, got: $(ls "$tmp/out")"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = cupcake-bakery ] || fail "the package is not named cupcake-bakery"
# Package names in Depends, without versions or alternatives.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/[(|].*//; s/ //g' | grep . | sort -u)

# Errors and warnings fail; -I shows the hardening and the other information tags as well.
lintian -I --fail-on error,warning "$deb" > "$tmp/lintian.log" 2>&1 ||
  fail "lintian reports: $(grep -E '^[EW]: ' "$tmp/lintian.log" || cat "$tmp/lintian.log")"
if [ "$hardened" = yes ] && grep -qE '^I: .*hardening-' "$tmp/lintian.log"; then fail "lintian reports: $(grep hardening- "$tmp/lintian.log")"; fi

dpkg-deb -x "$deb" "$tmp/root"
[ -x "$tmp/root/usr/games/cupcake" ] || fail "no /usr/games/cupcake"
[ ! -e "$tmp/root/usr/bin" ] || fail "the package has a /usr/bin (games belong in /usr/games)"
[ -f "$tmp/root/usr/share/doc/cupcake-bakery/copyright" ] || fail "no copyright file"
[ -n "$(find "$tmp/root/usr/share/metainfo" -name '*.metainfo.xml')" ] || fail "no AppStream metadata"
[ -f "$tmp/root/usr/share/applications/cupcake-bakery.desktop" ] || fail "no desktop entry"
if [ -n "$(find "$tmp/root" -name '*.ttf' -print -quit)" ]; then fail "the package carries its own font"; fi
echo "$depends" | grep -qx fonts-sil-andika || fail "Depends lacks fonts-sil-andika: $depends"

# Every library an ELF file of the package needs, and not shipped by the package, resolved with
# ldd and owned by a Debian package.
needed_pkgs=""
while IFS= read -r elf; do
  for lib in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    [ -n "$(find "$tmp/root" -name "$lib" -print -quit)" ] && continue
    path=$(ldd "$elf" | awk -v l="$lib" '$1 == l && $2 == "=>" {print $3}')
    [ -n "$path" ] && [ "$path" != "not" ] || fail "$elf: $lib does not resolve"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null) ||
      fail "$lib ($path) belongs to no package"
    needed_pkgs+="${owner%%:*}"$'\n'
  done
done < <(find "$tmp/root" -type f \( -name '*.so' -o -path '*/games/*' \))
needed_pkgs=$(echo "$needed_pkgs" | grep . | sort -u)
expected=$( (echo "$needed_pkgs"; echo fonts-sil-andika) | sort -u)
[ "$depends" = "$expected" ] ||
  fail "Depends differ from the linked libraries' packages + the font:
$(diff <(echo "$depends") <(echo "$expected"))"
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
  echo "$depends" | grep -qx "$p" || fail "Depends lacks $p"
done
echo "$depends" | grep -q '^libcurl' || fail "Depends lacks libcurl"

# The unpacked package plays, with the distribution's font.
play_installed "$tmp/root/usr/games/cupcake" "the unpacked package"
echo "$(basename "$deb"): Depends $(echo $depends)"
