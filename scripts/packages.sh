# Sourced by the set-up scripts. The Debian packages each of them needs, one list each (.ci/run
# installs them all at once, before builds run side by side), and install_missing PACKAGE...,
# which installs, through apt-get (with sudo when not root), those of the list not installed yet.
# The game's build and its suite (scripts/setup.sh, scripts/test.sh):
DESKTOP_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
                  nlohmann-json3-dev libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev festival
                  festvox-us-slt-hts espeak-ng sox pocketsphinx pocketsphinx-en-us fonts-sil-andika
                  desktop-file-utils file dpkg-dev xvfb lintian appstream python3)
# The browser build and its tests (scripts/web.sh, tests/web/run.sh): node may come from elsewhere
# than Debian's nodejs package, any node will do; the browser tests' driver comes from npm.
WEB_PACKAGES=(emscripten binaryen chromium dpkg-dev python3 sox libsox-fmt-base)
command -v node > /dev/null || WEB_PACKAGES+=(nodejs)
command -v npm > /dev/null || WEB_PACKAGES+=(npm)
# The fuzz targets (scripts/fuzz.sh):
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
