#!/usr/bin/env bash
# The seeded monkey test: random player input (the runner's `monkey` command, shell/monkey.h)
# from a first run and from points deep in each recipe, run through the headless runner.
#
#   monkey.sh [--seeds "1 2 3"] [--each] [--events N] [--jobs J] [--out DIR] [--budget SECONDS]
#             GAME [SCRIPTS_DIR]
#
# GAME is the built cupcake executable. Start points: a first run (nothing before the monkey),
# and every *_e2e.script of SCRIPTS_DIR (default: tests/scripts) cut before each of its comment
# lines after the header and every 100 lines, so the monkey starts on each page those scripts
# reach; a script that arrives later is picked up by itself. Each start point runs every seed,
# or with --each one seed of the list in turn. A run fails on a crash (a signal, a sanitizer
# report), a hang (no end within its time limit) or an "error" line in the event log. The two
# failures that start deepest are cut down to short reproducers (plain scripts: the start point
# and the fewest monkey lines that still fail the same way), the others keep their whole
# script; all go to OUT/repro-*.script and the test fails. A start point whose own script lines fail is reported
# and skipped (the e2e script's own test shows that fault).
set -uo pipefail

seeds="1 2 3"
each=0
events=300
jobs=4
out=""
budget=900  # seconds: no new run starts after this; shrinking stops too
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds=$2; shift 2 ;;
    --each) each=1; shift ;;
    --events) events=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --budget) budget=$2; shift 2 ;;
    *) break ;;
  esac
done
game=${1:?usage: monkey.sh [--seeds S] [--each] [--events N] [--jobs J] [--out DIR] [--budget SECONDS] GAME [SCRIPTS_DIR]}
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
scripts=${2:-$(cd "$(dirname "$0")/../scripts" && pwd)}
out=${out:-$(pwd)/monkey-out}
mkdir -p "$out"
rm -f "$out"/repro-*.script
work=$(mktemp -d "${TMPDIR:-/tmp}/cupcake-monkey-XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
elapsed() { echo $(($(date +%s) - started)); }
limit=$((60 + events / 10))  # seconds one run may take before it counts as a hang

# run DIR SCRIPT PREFIX_LINES -> prints the failure kind: "" when the run is fine, "start" when
# one of the start point's own lines failed. The run's log and standard error stay in DIR.
run() {
  local dir=$1 script=$2 prefixLines=$3
  rm -rf "$dir/store"
  timeout -k 5 "$limit" "$game" --headless --script "$script" --store "$dir/store" --log "$dir/log" \
    --shots "$dir/shots" > /dev/null 2> "$dir/err"
  local rc=$?
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/err"; then echo sanitizer; return; fi
  if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then echo hang; return; fi
  if [ $rc -ge 128 ]; then echo "crash-$rc"; return; fi
  if [ $rc -eq 1 ]; then
    local line
    line=$(sed -nE 's/^[^:]+:([0-9]+): .*/\1/p' "$dir/err" | head -1)
    if [ -n "$line" ] && [ "$line" -le "$prefixLines" ]; then echo start; return; fi
  fi
  if [ $rc -ne 0 ]; then echo "exit-$rc"; return; fi
  if grep -qE "^[0-9]+ error " "$dir/log"; then echo error; return; fi
  echo ""
}

# Start points, one a line: NAME E2E_SCRIPT LINES (the first LINES lines of it come first).
{
  echo "first-run - 0"
  for e2e in "$scripts"/*_e2e.script; do
    [ -f "$e2e" ] || continue
    awk 'BEGIN { body = 0 } !/^#/ && NF { body = 1 } body && (/^#/ || NR % 100 == 0) { print NR - 1 }' "$e2e" |
      sort -nu | while read -r n; do echo "$(basename "$e2e" .script)@$n $e2e $n"; done
  done
} > "$work/starts"

# One job a line: INDEX NAME E2E LINES SEED.
i=0
while read -r name e2e count; do
  k=0
  for seed in $seeds; do
    if [ $each -eq 0 ] || [ $((i % $(wc -w <<< "$seeds"))) -eq $k ]; then
      echo "$i.$k $name $e2e $count $seed"
    fi
    k=$((k + 1))
  done
  i=$((i + 1))
done < "$work/starts" > "$work/jobs"

# one_job INDEX NAME E2E LINES SEED: writes DIR/result ("KIND" or nothing) for the summary.
one_job() {
  local id=$1 name=$2 e2e=$3 count=$4 seed=$5 dir="$work/job-$1"
  mkdir -p "$dir"
  if [ "$(elapsed)" -ge "$budget" ]; then echo budget > "$dir/result"; return; fi
  if [ "$e2e" = "-" ]; then : > "$dir/prefix"; else head -n "$count" "$e2e" > "$dir/prefix"; fi
  { cat "$dir/prefix"; echo "monkey $seed $events $dir/record"; } > "$dir/run.script"
  : > "$dir/record"
  run "$dir" "$dir/run.script" "$count" > "$dir/result"
  echo "$name $seed" > "$dir/what"
}
export -f one_job run elapsed
export work game events limit budget started
xargs -P "$jobs" -L 1 bash -c 'one_job "$@"' _ < "$work/jobs"

# shrink DIR KIND DEST: the start point and the fewest monkey lines that still fail as KIND.
# First the shortest head of the lines that fails (a binary search), then runs of waits merged,
# then chunks taken out (ddmin).
shrink() {
  local dir=$1 kind=$2 dest=$3 tries=0 count
  count=$(wc -l < "$dir/prefix")
  fails() {
    cat "$dir/prefix" "$1" > "$dir/try.script"
    tries=$((tries + 1))
    [ "$(run "$dir/shrink" "$dir/try.script" "$count")" = "$kind" ]
  }
  mkdir -p "$dir/shrink"
  cp "$dir/record" "$dir/cur"
  local lo=0 hi mid
  hi=$(wc -l < "$dir/cur")
  while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    head -n "$mid" "$dir/cur" > "$dir/try"
    if fails "$dir/try"; then hi=$mid; else lo=$mid; fi
  done
  head -n "$hi" "$dir/cur" > "$dir/try"
  fails "$dir/try" && mv "$dir/try" "$dir/cur"
  awk '/^wait / { w += $2; next } { if (w) print "wait " w; w = 0; print } END { if (w) print "wait " w }' \
    "$dir/cur" > "$dir/try"
  fails "$dir/try" && mv "$dir/try" "$dir/cur"
  local n=2 total chunk i reduced
  while [ $tries -lt 400 ] && [ "$(elapsed)" -lt $((budget + 300)) ]; do
    total=$(wc -l < "$dir/cur")
    [ "$total" -lt 2 ] && break
    [ $n -gt "$total" ] && n=$total
    chunk=$(((total + n - 1) / n))
    reduced=0
    for ((i = 0; i < n; i++)); do
      awk -v a=$((i * chunk + 1)) -v b=$(((i + 1) * chunk)) 'NR < a || NR > b' "$dir/cur" > "$dir/try"
      if fails "$dir/try"; then
        mv "$dir/try" "$dir/cur"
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
  cat "$dir/prefix" "$dir/cur" > "$dest"
  echo "  shrunk to $(wc -l < "$dir/cur") monkey lines after the start point, in $tries runs"
}

failures=0 runs=0 skipped=0 unreached=""
: > "$work/failed"
while read -r id name e2e count seed; do
  dir="$work/job-$id"
  kind=$(cat "$dir/result" 2> /dev/null)
  case "$kind" in
    budget) skipped=$((skipped + 1)); continue ;;
    start)
      base=${name%@*}
      case " $unreached " in
        *" $base "*) ;;
        *) unreached="$unreached $base"
           echo "monkey: $name and the later start points of $base cannot be reached ($(head -1 "$dir/err"))" ;;
      esac
      continue ;;
  esac
  runs=$((runs + 1))
  [ -z "$kind" ] && continue
  failures=$((failures + 1))
  echo "monkey: FAIL ($kind) from $name, seed $seed, $events events"
  sed -n '1,5p' "$dir/err" | sed 's/^/  | /'
  grep -E "^[0-9]+ error " "$dir/log" | head -3 | sed 's/^/  | /'
  echo "$count $id $name $seed $kind" >> "$work/failed"
done < "$work/jobs"
# The failures that start deepest give the shortest reproducers: those two are shrunk.
shrunk=0
sort -rn "$work/failed" | while read -r count id name seed kind; do
  dir="$work/job-$id"
  repro="$out/repro-$name-seed$seed.script"
  shrunk=$((shrunk + 1))
  if [ $shrunk -le 2 ]; then
    echo "monkey: shrinking the failure from $name, seed $seed"
    shrink "$dir" "$kind" "$repro"
  else
    cat "$dir/prefix" "$dir/record" > "$repro"
  fi
  echo "  reproducer: $repro (run: $game --headless --script $repro)"
done
[ $skipped -gt 0 ] && echo "monkey: the time budget of ${budget}s left $skipped runs out"
echo "monkey: $runs runs from $(wc -l < "$work/starts") start points, seeds $seeds$([ $each -eq 1 ] && echo ' (one each)'), $events events each: $failures failing"
[ $failures -eq 0 ]
