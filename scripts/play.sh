#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Without a display it names the other ways to
# play: the headless script runner and the web build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
game=${BUILD_DIR:-build}/cupcake
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<MESSAGE
play.sh: no display to open the game's window in (neither DISPLAY nor WAYLAND_DISPLAY is set).
Without one, the game can:
  run headless, playing a script of taps, drags, waits and screenshots (tests/scripts/*.script;
  docs/shell.md lists the commands):
    $game --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE] [--browser] [--targets FILE]
  be played in a web browser: this builds the web version and serves it on http://127.0.0.1:8000/
    bash scripts/web.sh
MESSAGE
  exit 1
fi
exec "$game" "$@"
