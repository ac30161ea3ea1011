#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless (no display, no sound device), with $JOBS
# parallel jobs for the build and the tests (default: one per core), then the browser build and its
# tests in Chromium headless (scripts/web.sh, tests/web/; docs/web.md). WEB_TESTS=0 leaves the
# browser build and tests out.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage.sh
stage setup bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
stage suite ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"${JOBS:-$(nproc)}"
if [ "${WEB_TESTS:-1}" != 0 ]; then
  stage web-build bash scripts/web.sh --build
  if command -v chromium > /dev/null; then
    stage web-tests bash tests/web/run.sh "${BUILD_DIR:-build}" "${WEB_DIR:-build-web}"
  else
    echo "test.sh: no chromium, so the browser tests did not run"
  fi
fi
