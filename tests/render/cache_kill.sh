#!/usr/bin/env bash
# The raster cache survives the game being killed while it writes: the window game (dummy video
# driver) is started on a cache with files missing and killed with SIGKILL at random moments of
# its start, when it writes them. After every kill each file under a cache name is complete (the
# size its header gives); the leftovers are temporary files only. A torn file put under a cache
# name is then not used: the next start writes it again, complete, with no error.
#   cache_kill.sh BUILD_DIR [ROUNDS]
set -uo pipefail
build=${1:?build dir}
rounds=${2:-24}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cache=$home/cache/cupcake-bakery/rasters
export HOME=$home XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

# Every file under a cache name: the magic "CBR1" (0x31524243) and 32 + 6 x runs bytes.
check_intact() {
  local size f magic runs
  while read -r size f; do
    read -r magic _ _ runs < <(od -An -t u4 -N 16 "$f")
    [ "$magic" = 827474499 ] && [ -n "$runs" ] && [ "$size" -eq $((32 + 6 * runs)) ] ||
      fail "$1: torn cache file $(basename "$f") ($size bytes)"
  done < <(find "$cache" -name '*.raster' -printf '%s %p\n')
}

# One full start fills the cache; how long it takes to write it sets when the kills come.
"$build/cupcake" 2> "$home/first.err" &
pid=$!
start=$(date +%s%N)
last=0 count=0 writing_ms=0
for ((i = 0; i < 600; i++)); do  # a loaded machine may take long to start it
  [ -n "$(ls "$cache" 2>/dev/null)" ] && break
  sleep 0.1
done
for ((poll = 0; poll < 600; poll++)); do
  sleep 0.05
  n=$(ls "$cache" 2>/dev/null | wc -l)
  if [ "$n" -ne "$count" ]; then
    count=$n
    last=$poll
    writing_ms=$((($(date +%s%N) - start) / 1000000))
  fi
  [ "$count" -gt 0 ] && [ $((poll - last)) -ge 20 ] && break
done
kill -TERM $pid
wait $pid
all=$(ls "$cache"/*.raster 2>/dev/null | wc -l)
[ "$all" -gt 10 ] || fail "the first start cached only $all rasters"
check_intact "first start"

# Starts killed while writing: each begins with half the files gone.
killed_writing=0
for ((i = 1; i <= rounds; i++)); do
  ls "$cache"/*.raster | awk 'NR % 2 == '$((i % 2)) | xargs -r rm -f
  before=$(ls "$cache"/*.raster 2>/dev/null | wc -l)
  "$build/cupcake" 2> /dev/null &
  pid=$!
  delay=$((RANDOM % (writing_ms + 100)))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL $pid
  wait $pid 2> /dev/null
  after=$(ls "$cache"/*.raster 2>/dev/null | wc -l)
  [ "$after" -gt "$before" ] && [ "$after" -lt "$all" ] && killed_writing=$((killed_writing + 1))
  check_intact "kill $i"
  stray=$(ls "$cache" | grep -v '\.raster$' | grep -v '\.raster\.tmp-' || true)
  [ -z "$stray" ] || fail "kill $i left $stray"
done
echo "killed $rounds starts within $((writing_ms + 100)) ms, $killed_writing of them part-way through writing the cache"
[ "$killed_writing" -gt 0 ] || fail "no kill landed while the cache was written"

# A torn file under a cache name (as a copy that ignored the rename would leave): not used, written again.
victim=$(ls "$cache"/*.raster | head -1)
size=$(stat -c %s "$victim")
truncate -s $((size / 2)) "$victim"
"$build/cupcake" 2> "$home/last.err" &
pid=$!
for ((i = 0; i < 300; i++)); do  # started: its first frame opened the store
  grep -q 'store pennyplay' "$home/last.err" && break
  sleep 0.1
done
sleep 1
kill -TERM $pid
wait $pid
status=$?
[ "$status" -eq 143 ] || fail "the last start ended with status $status"
! grep -q '^error' "$home/last.err" || fail "errors on the last start: $(grep '^error' "$home/last.err")"
[ "$(stat -c %s "$victim")" -eq "$size" ] || fail "the torn $(basename "$victim") was not written again"
check_intact "last start"
echo "ok"
