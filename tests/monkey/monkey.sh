#!/usr/bin/env bash
# The seeded monkey test: random player input (the runner's `monkey` command, shell/monkey.h)
# from a first run and from points deep in each recipe, run through the headless runner.
#
#   monkey.sh [--seeds "1 2 3"] [--events N] [--out DIR] [--budget SECONDS] GAME [SCRIPTS_DIR]
#
# GAME is the built cupcake executable; start points come from SCRIPTS_DIR (default: the
# tests/scripts folder next to this one): a first run (nothing before the monkey), and every
# *_e2e.script cut before each of its comment lines after the header and every 80 lines, so the
# monkey starts on each page those scripts reach. A run fails on a crash (a signal, a sanitizer
# report), a hang (no end within its time limit) or an "error" line in the event log. A failing
# run is cut down to a short reproducer (a plain script: the start point and the fewest monkey
# lines that still fail the same way), written to OUT/repro-*.script; the test then fails.
# A start point whose own script lines fail is reported and skipped (its own test shows it).
set -uo pipefail

seeds="1 2 3"
events=300
out=""
budget=900  # seconds for the whole run, shrinking included
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --budget) budget=$2; shift 2 ;;
    *) break ;;
  esac
done
game=${1:?usage: monkey.sh [--seeds S] [--events N] [--out DIR] [--budget SECONDS] GAME [SCRIPTS_DIR]}
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
scripts=${2:-$(cd "$(dirname "$0")/../scripts" && pwd)}
out=${out:-$(pwd)/monkey-out}
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/cupcake-monkey-XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$SECONDS
limit=$((60 + events / 10))  # seconds one run may take before it counts as a hang

# run SCRIPT -> prints the failure kind ("" when the run is fine, "start" when a start point's own
# line failed); leaves the run's log and standard error in $work/last.*
run() {
  local script=$1 store="$work/store"
  rm -rf "$store"
  timeout -k 5 "$limit" "$game" --headless --script "$script" --store "$store" --log "$work/last.log" \
    --shots "$work/shots" > /dev/null 2> "$work/last.err"
  local rc=$?
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/last.err"; then echo sanitizer; return; fi
  if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then echo hang; return; fi
  if [ $rc -ge 128 ]; then echo "crash-$rc"; return; fi
  if [ $rc -eq 1 ]; then
    # A script line could not be done: one of the start point's own lines, or (never expected)
    # a line the monkey wrote.
    local line
    line=$(sed -nE 's/^[^:]+:([0-9]+): .*/\1/p' "$work/last.err" | head -1)
    if [ -n "$line" ] && [ "$line" -le "$PREFIX_LINES" ]; then
      [ -n "${REPLAY:-}" ] && echo "" || echo start
      return
    fi
  fi
  if [ $rc -ne 0 ]; then echo "exit-$rc"; return; fi
  if grep -qE "^[0-9]+ error " "$work/last.log"; then echo error; return; fi
  echo ""
}

# Start points: "NAME<TAB>LINES" where the first LINES lines of the e2e script come first.
starts=("first-run	-	0")
for e2e in "$scripts"/*_e2e.script; do
  [ -f "$e2e" ] || continue
  base=$(basename "$e2e" .script)
  while read -r n; do starts+=("$base@$n	$e2e	$n"); done < <(
    awk 'BEGIN { body = 0 } !/^#/ && NF { body = 1 } body && (/^#/ || NR % 80 == 0) { print NR - 1 }' "$e2e" | sort -nu)
done

# fails_as KIND LINES: the start point followed by LINES fails as KIND.
fails_as() {
  cat "$work/prefix" "$2" > "$work/try.script"
  tries=$((tries + 1))
  [ "$(REPLAY=1 run "$work/try.script")" = "$1" ]
}

# Shrinks the monkey lines of a failing run while it fails as `kind`: first the shortest head of
# them that fails (a binary search), then runs of waits merged, then chunks taken out (ddmin).
shrink() {
  local lines=$1 kind=$2 dest=$3
  tries=0
  cp "$lines" "$work/cur"
  local lo=0 hi mid
  hi=$(wc -l < "$work/cur")
  while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    head -n "$mid" "$work/cur" > "$work/try"
    if fails_as "$kind" "$work/try"; then hi=$mid; else lo=$mid; fi
  done
  head -n "$hi" "$work/cur" > "$work/try"
  fails_as "$kind" "$work/try" && mv "$work/try" "$work/cur"
  awk '/^wait / { w += $2; next } { if (w) print "wait " w; w = 0; print } END { if (w) print "wait " w }' \
    "$work/cur" > "$work/try"
  fails_as "$kind" "$work/try" && mv "$work/try" "$work/cur"
  local n=2 total chunk i
  while [ $tries -lt 400 ] && [ $((SECONDS - started)) -lt "$budget" ]; do
    total=$(wc -l < "$work/cur")
    [ "$total" -lt 2 ] && break
    [ $n -gt "$total" ] && n=$total
    chunk=$(((total + n - 1) / n))
    local reduced=0
    for ((i = 0; i < n; i++)); do
      awk -v a=$((i * chunk + 1)) -v b=$(((i + 1) * chunk)) 'NR < a || NR > b' "$work/cur" > "$work/try"
      if fails_as "$kind" "$work/try"; then
        mv "$work/try" "$work/cur"
        n=$((n > 2 ? n - 1 : 2))
        reduced=1
        break
      fi
    done
    if [ $reduced -eq 0 ]; then
      [ $n -ge "$total" ] && break
      n=$((n * 2))
    fi
  done
  cat "$work/prefix" "$work/cur" > "$dest"
  echo "  shrunk to $(wc -l < "$work/cur") monkey lines after the start point, in $tries runs"
}

failures=0
runs=0
for start in "${starts[@]}"; do
  IFS=$'\t' read -r name e2e count <<< "$start"
  if [ "$e2e" = "-" ]; then : > "$work/prefix"; else head -n "$count" "$e2e" > "$work/prefix"; fi
  PREFIX_LINES=$(wc -l < "$work/prefix")
  for seed in $seeds; do
    if [ $((SECONDS - started)) -ge "$budget" ]; then
      echo "monkey: time budget of ${budget}s used up after $runs runs"
      break 2
    fi
    rm -f "$work/record"
    { cat "$work/prefix"; echo "monkey $seed $events $work/record"; } > "$work/run.script"
    kind=$(run "$work/run.script")
    runs=$((runs + 1))
    if [ "$kind" = start ]; then
      echo "monkey: start point $name cannot be reached ($(head -1 "$work/last.err")); skipped"
      break
    fi
    [ -z "$kind" ] && continue
    failures=$((failures + 1))
    repro="$out/repro-$name-seed$seed.script"
    echo "monkey: FAIL ($kind) from $name, seed $seed, $events events"
    sed -n '1,5p' "$work/last.err" | sed 's/^/  | /'
    grep -E "^[0-9]+ error " "$work/last.log" | head -3 | sed 's/^/  | /'
    touch "$work/record"
    if [ $failures -le 2 ]; then
      shrink "$work/record" "$kind" "$repro"
    else  # shrinking takes a while; later failures keep their whole script
      cat "$work/prefix" "$work/record" > "$repro"
    fi
    echo "  reproducer: $repro (run: $game --headless --script $repro)"
  done
done
echo "monkey: $runs runs from ${#starts[@]} start points, seeds $seeds, $events events each: $failures failing"
[ $failures -eq 0 ]
