#!/usr/bin/env bash
# Removes what the last `cmake --install` from this build put in place: every file its manifest
# (build/install_manifest.txt, or $BUILD_DIR's) lists, then every folder of the prefix those
# files were in that is left empty, deepest first. The prefix itself and anything else in it stay.
# Run it as the user who installed (sudo for a prefix such as /usr/local).
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=${BUILD_DIR:-build}/install_manifest.txt
[ -f "$manifest" ] || { echo "uninstall.sh: no $manifest: nothing was installed from this build" >&2; exit 1; }
mapfile -t files < <(grep . "$manifest")
[ ${#files[@]} -gt 0 ] || { echo "uninstall.sh: $manifest lists no files" >&2; exit 1; }
# The prefix: the longest folder every listed file is under.
prefix=$(dirname "${files[0]}")
for f in "${files[@]}"; do
  while [ "$prefix" != / ] && [[ $f != "$prefix"/* ]]; do prefix=$(dirname "$prefix"); done
done
removed=0
for f in "${files[@]}"; do
  if [ -e "$f" ] || [ -L "$f" ]; then rm -f -- "$f"; removed=$((removed + 1)); fi
done
# The folders between each file and the prefix; in reverse order a folder comes before its parent.
folders=$(for f in "${files[@]}"; do
  d=$(dirname "$f")
  while [ "$d" != "$prefix" ] && [[ $d == "$prefix"/* ]]; do echo "$d"; d=$(dirname "$d"); done
done | LC_ALL=C sort -ru)
emptied=0
while IFS= read -r d; do
  if [ -n "$d" ] && [ -d "$d" ] && [ -z "$(ls -A "$d")" ]; then rmdir -- "$d"; emptied=$((emptied + 1)); fi
done <<< "$folders"
echo "uninstall.sh: removed $removed files and $emptied empty folders under $prefix"
