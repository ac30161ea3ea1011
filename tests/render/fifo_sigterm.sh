#!/usr/bin/env bash
# A named pipe where a raster-cache file should be does not stop the game: the window game
# (dummy video driver) starts, runs its loop and, at SIGTERM, quits within moments as a closed
# window does, saving the store (no error line, not the watch thread's last-resort exit). SIGINT
# does the same, and so does SIGTERM to a headless run in a long wait. The pipe is replaced by a
# real cache file.
#   fifo_sigterm.sh BUILD_DIR
set -uo pipefail
build=${1:?build dir}
home=$(mktemp -d)
trap 'kill -KILL $pid 2> /dev/null; rm -rf "$home"' EXIT
pid=
runs=0
cache=$home/cache/cupcake-bakery/rasters
store_file() { find "$home/data" -name pennyplay.json 2> /dev/null | head -1; }  # under the user's data folder
export HOME=$home XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

# Starts the game and waits until it has started (its store opened: the first frame ran), lets it
# run half a second more, sends the signal; the game must be gone within 3 s with status 128 +
# the signal's number.
run() {
  runs=$((runs + 1))
  local sig=$1 number=$2 err=$home/run$runs.err waited=0
  rm -rf "$home/data"
  "$build/cupcake" 2> "$err" &
  pid=$!
  for ((i = 0; i < 300; i++)); do
    grep -q 'store pennyplay' "$err" && break
    kill -0 $pid 2> /dev/null || break
    sleep 0.1
  done
  grep -q 'store pennyplay' "$err" || fail "$sig: the game did not start within 30 s: $(cat "$err")"
  sleep 0.5
  kill -0 $pid 2> /dev/null || fail "$sig: the game ended by itself: $(cat "$err")"
  kill -"$sig" $pid
  while kill -0 $pid 2> /dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ $waited -le 30 ] || fail "$sig: the game still runs 3 s after the signal"
  done
  wait $pid
  local status=$?
  [ $status -eq $((128 + number)) ] || fail "$sig: status $status"
  ! grep -q '^error' "$err" || fail "$sig: $(grep '^error' "$err")"
  ! grep -q 'did not stop' "$err" || fail "$sig: the game loop did not see the signal"
  [ -s "$(store_file)" ] || fail "$sig: the store was not saved"
}

run TERM 15  # fills the cache
pipe=$(ls "$cache"/*.raster | head -1)
[ -n "$pipe" ] || fail "nothing cached"
rm -f "$pipe"
mkfifo "$pipe"
run TERM 15
[ -f "$pipe" ] && [ ! -p "$pipe" ] || fail "the pipe was not replaced by a cache file"
rm -f "$pipe"
mkfifo "$pipe"
run INT 2

# The headless runner in a long wait: the same prompt end, the store saved (its flush logged).
printf 'wait 200\ntap btnAgree\nwait 86400000\n' > "$home/long.script"
"$build/cupcake" --headless --script "$home/long.script" --store "$home/hstore" --log "$home/long.log" &
pid=$!
sleep 2
kill -TERM $pid
waited=0
while kill -0 $pid 2> /dev/null; do
  sleep 0.1
  waited=$((waited + 1))
  [ $waited -le 30 ] || fail "headless: still runs 3 s after SIGTERM"
done
wait $pid
status=$?
[ $status -eq 143 ] || fail "headless: status $status"
! grep -q 'did not stop' "$home/long.log" || fail "headless: the runner did not see the signal"
grep -q '"agree_privacy": 1' "$home/hstore/pennyplay.json" || fail "headless: the store was not saved"
[ "$(grep -c ' flush$' "$home/long.log")" -ge 2 ] || fail "headless: no flush at the end: $(tail -3 "$home/long.log")"
echo ok
