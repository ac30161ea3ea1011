#!/usr/bin/env bash
# Installs the Debian packages the game builds with, if any are missing, then configures and
# builds into build/ (or $BUILD_DIR) with $JOBS parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${JOBS:-}" ] && ! [[ $JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "setup.sh: JOBS must be a number of parallel jobs, not '$JOBS'" >&2
  exit 2
fi
source scripts/packages.sh
install_missing "${DESKTOP_PACKAGES[@]}"
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} > /dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
