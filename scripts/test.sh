#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless (no display, no sound device), with $JOBS
# parallel jobs for the build and the tests (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"${JOBS:-$(nproc)}"
