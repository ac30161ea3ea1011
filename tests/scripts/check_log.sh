#!/usr/bin/env bash
# check_log.sh LOG EXPECT: every line of EXPECT (blank lines and # comments aside) must appear in
# the event log LOG, in that order, as the text after a line's game time (a prefix match); and the
# log must hold no "error" line.
set -euo pipefail
log=$1 expect=$2
[ -f "$log" ] || { echo "no log $log"; exit 1; }
if grep -qE '^[0-9.]+ error ' "$log"; then
  echo "the log has errors:"; grep -E '^[0-9.]+ error ' "$log" | head -5; exit 1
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
