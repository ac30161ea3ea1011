#!/usr/bin/env bash
# check_log.sh LOG EXPECT: every line of EXPECT (blank lines and # comments aside) must appear in
# the event log LOG, in that order, as the text after a line's game time (a prefix match); and the
# log must hold no "error" line, and no sound cue may be cut (a "cut ID" line) within 300 ms of its
# start, unless the cut hands over to a new cue in the same ms or the recipe is left then.
set -euo pipefail
log=$1 expect=$2
[ -f "$log" ] || { echo "no log $log"; exit 1; }
if grep -qE '^[0-9.]+ error ' "$log"; then
  echo "the log has errors:"; grep -E '^[0-9.]+ error ' "$log" | head -5; exit 1
fi
early=$(awk '
  { t[NR] = $1; k[NR] = $2; id[NR] = $3 }
  END {
    for (i = 1; i <= NR; i++) {
      if (k[i] == "sound") start[id[i]] = t[i]
      if (k[i] != "cut" || !(id[i] in start) || t[i] - start[id[i]] >= 300) continue
      ok = 0
      for (j = i + 1; j <= NR && t[j] == t[i]; j++)
        if (k[j] == "sound" || (k[j] == "screen" && id[j] == "home")) ok = 1
      if (!ok) printf "%s cut %.0f ms after its start\n", id[i], t[i] - start[id[i]]
    }
  }' "$log")
if [ -n "$early" ]; then
  echo "cues cut early:"; echo "$early" | head -5; exit 1
fi
mapfile -t lines < <(sed -E 's/^[0-9.]+ //' "$log")
i=0
while IFS= read -r want || [ -n "$want" ]; do
  [[ -z "$want" || "$want" == \#* ]] && continue
  while [ $i -lt ${#lines[@]} ] && [[ "${lines[$i]}" != "$want"* ]]; do i=$((i + 1)); done
  if [ $i -ge ${#lines[@]} ]; then echo "missing, in this order: $want"; exit 1; fi
  i=$((i + 1))
done < "$expect"
echo "log matches $expect"
