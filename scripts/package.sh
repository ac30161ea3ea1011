#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then makes the Debian package
# build/package/cupcake-bakery_<version>_<arch>.deb (or under $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/package" > "$BUILD_DIR/package.log" ||
  { cat "$BUILD_DIR/package.log"; exit 1; }
deb=$(ls -t "$BUILD_DIR"/package/cupcake-bakery_*.deb | head -1)
echo "Package: $deb"
dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /'
