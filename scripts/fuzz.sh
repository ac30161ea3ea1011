#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/) with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs each for SECONDS (default 30), JOBS at a time (default: the number of
# cores). Each target's corpus grows in build-fuzz/corpus/TARGET from seeds taken from the
# project's own files; a finding is written to build-fuzz/findings/ and fails the run.
#   bash scripts/fuzz.sh [SECONDS] [TARGET ...]      (docs/fuzzing.md)
#   bash scripts/fuzz.sh --build                     only build them
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = --build ]; then build_only=1; shift; fi
SECONDS_EACH=${1:-30}
[ $# -gt 0 ] && shift
ALL=(clip_library store settings svg_rules svg_decode module_check raster_cache script)
if [ $# -gt 0 ]; then TARGETS=("$@"); else TARGETS=("${ALL[@]}"); fi
JOBS=${JOBS:-$(nproc)}
BUILD=${BUILD_DIR:-build-fuzz}

source scripts/packages.sh
install_missing "${FUZZ_PACKAGES[@]}"

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCUPCAKE_FUZZ=ON ${CMAKE_ARGS:-} > /dev/null
cmake --build "$BUILD" --target fuzz_targets -j"$(nproc)"
[ $build_only -eq 0 ] || exit 0

# Seeds: a few of the project's own files per target.
seeds() {
  case $1 in
    clip_library) echo recipes/testrecipe/testrecipe.json recipes/recipe1/recipe1.json recipes/recipe1/level1.json ;;
    store) echo fuzz/corpus/store/* ;;
    settings) echo fuzz/corpus/settings/* ;;
    svg_rules | svg_decode)
      echo assets/art/black.svg assets/art/star.svg assets/art/sparkle.svg assets/art/chef_arm.svg \
        assets/art/title_board.svg tests/render/fixtures/*.svg ;;
    module_check) echo "$BUILD/fuzz/libfuzz_seed_module.so" ;;
    raster_cache) echo fuzz/corpus/raster_cache/* ;;
    script) echo fuzz/corpus/script/* tests/scripts/shell_round_trip.script ;;
  esac
}
dict() {
  case $1 in
    clip_library | store | settings) echo fuzz/dict/json.dict ;;
    svg_rules | svg_decode) echo fuzz/dict/svg.dict ;;
    script) echo fuzz/dict/script.dict ;;
  esac
}

mkdir -p "$BUILD/findings" "$BUILD/fuzz-logs"
run_one() {
  local t=$1 corpus="$BUILD/corpus/$1" d
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  cp $(seeds "$t") "$corpus/"
  d=$(dict "$t")
  "$BUILD/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    ${d:+-dict=$d} -artifact_prefix="$BUILD/findings/$t-" "$corpus" > "$BUILD/fuzz-logs/$t.log" 2>&1
}
export -f run_one seeds dict
export BUILD SECONDS_EACH
status=0
printf '%s\n' "${TARGETS[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one {}' || status=1
for t in "${TARGETS[@]}"; do
  log="$BUILD/fuzz-logs/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  corpus=$(find "$BUILD/corpus/$t" -type f | wc -l)
  if grep -q 'ERROR: \|runtime error\|deadly signal\|Test unit written' "$log"; then
    echo "fuzz $t: FINDING (see $log and $BUILD/findings/)"
    status=1
  else
    echo "fuzz $t: $runs runs, $cov, $corpus inputs in the corpus"
  fi
done
exit $status
