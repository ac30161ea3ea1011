#!/usr/bin/env bash
# Measures every generated sound with sox and fails on one that clips, is silent, has the wrong
# format, a DC offset or a length outside its kind's range. Prints one line of figures per sound.
#   tools/check_sounds.sh [GAME_ROOT]     (default: build)
set -uo pipefail
root=${1:-build}
command -v sox >/dev/null || { echo "check_sounds: sox is not installed (apt-get install sox)"; exit 1; }
shopt -s nullglob
files=("$root"/assets/sounds/*.wav "$root"/recipes/*/sounds/*.wav)
[ ${#files[@]} -gt 0 ] || { echo "check_sounds: no sounds under $root (build the 'sounds' target)"; exit 1; }

# The music: the home screen's and each recipe's, as the recipe registry names them.
registry=$(dirname "$0")/../recipes/recipes.json
music=" snd_home $(grep -o '"music": *"[^"]*"' "$registry" | sed -E 's/.*"([^"]*)"$/\1/' | tr '\n' ' ')"
voices=" amaizing fantastic fabulous excellent fancy thankyou welldone timetodecorate goshop "
failures=0
printf "%-34s %-6s %8s %8s %8s %9s %6s\n" sound kind "len s" "peak dB" "rms dB" "DC" "rate"
for f in "${files[@]}"; do
  id=$(basename "$f" .wav)
  kind=effect; min=0.03; max=6
  case "$music" in *" $id "*) kind=music; min=20; max=40 ;; esac
  case "$voices" in *" $id "*) kind=voice; min=0.3; max=3 ;; esac
  stats=$(sox "$f" -n stats 2>&1)
  len=$(awk '/^Length s/{print $3}' <<<"$stats")
  pk=$(awk '/^Pk lev dB/{print $4}' <<<"$stats")
  rms=$(awk '/^RMS lev dB/{print $4}' <<<"$stats")
  dc=$(awk '/^DC offset/{print $3}' <<<"$stats")
  rate=$(soxi -r "$f")
  bits=$(soxi -b "$f")
  chans=$(soxi -c "$f")
  rel=${f#"$root"/}
  printf "%-34s %-6s %8.2f %8.2f %8.2f %9.5f %6s\n" "$rel" "$kind" "$len" "$pk" "$rms" "$dc" "$rate"
  problem=$(awk -v len="$len" -v pk="$pk" -v rms="$rms" -v dc="$dc" -v min="$min" -v max="$max" 'BEGIN {
    if (pk == "-inf" || rms == "-inf") { print "silent"; exit }
    if (pk + 0 > -0.5) { print "peak " pk " dBFS: too close to clipping"; exit }
    if (pk + 0 < -30 || rms + 0 < -40) { print "too quiet (peak " pk ", rms " rms ")"; exit }
    if (len + 0 < min || len + 0 > max) { print "length " len " s outside " min ".." max " s"; exit }
    if (dc + 0 > 0.01 || dc + 0 < -0.01) { print "DC offset " dc; exit }
  }')
  if [ "$bits" != 16 ] || [ "$chans" != 1 ] || { [ "$rate" != 44100 ] && [ "$rate" != 22050 ]; }; then
    problem="format ${rate} Hz ${bits}-bit ${chans} channels (want 44100 or 22050 Hz, 16-bit, mono)"
  fi
  if [ -n "$problem" ]; then
    echo "  FAIL $rel: $problem"
    failures=$((failures + 1))
  fi
done
echo "$((${#files[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
