#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype for WebAssembly from Debian's source
# packages, once: the sources come through `apt-get source` with deb-src entries made from this
# machine's own deb entries (kept in a private apt folder under build-web/, the system's apt
# configuration is not touched), and the static libraries are installed into build-web/deps/prefix.
# A stamp file keeps the result until this script changes. Usage: bash scripts/web_deps.sh [WEB_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
WEB=${1:-build-web}
DEPS=$(realpath -m "$WEB/deps")
PREFIX=$DEPS/prefix
STAMP=$PREFIX/.built
want=$(sha1sum "$0" | cut -c1-16)
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$want" ]; then exit 0; fi
rm -rf "$DEPS"
mkdir -p "$DEPS/apt/etc/sources.list.d" "$DEPS/apt/lists/partial" "$DEPS/apt/cache/archives/partial" "$DEPS/src" "$PREFIX"

# deb-src entries from the machine's deb entries, one-line (.list) and deb822 (.sources) forms.
python3 - "$DEPS/apt/etc/sources.list.d" <<'EOF'
import glob, re, sys
out_dir = sys.argv[1]
lines = []
for f in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        for l in open(f):
            if re.match(r'\s*deb\s', l):
                lines.append(re.sub(r'^\s*deb\s', 'deb-src ', l.rstrip('\n')))
    except OSError:
        pass
paras = []
for f in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    for para in re.split(r'\n\s*\n', open(f).read()):
        rows = [r for r in para.splitlines() if r.strip() and not r.lstrip().startswith('#')]
        types = [r for r in rows if r.startswith('Types:')]
        if not types or 'deb' not in types[0].split()[1:]:
            continue
        if any(r.startswith('Enabled:') and r.split()[1].lower() == 'no' for r in rows):
            continue
        paras.append('\n'.join('Types: deb-src' if r.startswith('Types:') else r for r in rows))
open(out_dir + '/src.list', 'w').write('\n'.join(lines) + '\n')
open(out_dir + '/src.sources', 'w').write('\n\n'.join(paras) + '\n')
if not lines and not paras:
    sys.exit('web_deps: no deb entries in /etc/apt/sources.list or /etc/apt/sources.list.d')
EOF
APT=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$DEPS/apt/etc/sources.list.d"
     -o "Dir::State::Lists=$DEPS/apt/lists" -o "Dir::Cache=$DEPS/apt/cache" -o "APT::Sandbox::User=root")
[ "$(id -u)" -ne 0 ] && APT=("${APT[@]:0:8}")
apt-get "${APT[@]}" -qq update
(cd "$DEPS/src" && apt-get "${APT[@]}" -qq source libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype > "$DEPS/src/source.log" 2>&1) ||
  { tail -20 "$DEPS/src/source.log"; exit 1; }

src() { find "$DEPS/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
JOBS=${WEB_JOBS:-$(nproc)}
# memset and memcpy as single WebAssembly instructions, and loops over pixels vectorized (the
# blitters, the SVG rasterizer, the sound decoder); cmake/web.cmake builds the game the same way.
WASM_FLAGS="-mbulk-memory -msimd128"
build() {  # name source-dir cmake-args...
  local name=$1 dir=$2; shift 2
  echo "web_deps: building $name"
  emcmake cmake -S "$dir" -B "$DEPS/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_C_FLAGS="$WASM_FLAGS" -DCMAKE_CXX_FLAGS="$WASM_FLAGS" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" > "$DEPS/build-$name.log" 2>&1 ||
    { tail -30 "$DEPS/build-$name.log"; exit 1; }
  cmake --build "$DEPS/build/$name" -j"$JOBS" >> "$DEPS/build-$name.log" 2>&1 || { tail -30 "$DEPS/build-$name.log"; exit 1; }
  cmake --install "$DEPS/build/$name" >> "$DEPS/build-$name.log" 2>&1 || { tail -30 "$DEPS/build-$name.log"; exit 1; }
}

# No threads anywhere: a page served as plain static files has no shared memory.
build sdl2 "$(src libsdl2)" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_THREADS=OFF -DSDL_TEST=OFF
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
SDL=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")
build sdl2_image "$(src libsdl2-image)" "${SDL[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_VENDORED=OFF
build sdl2_mixer "$(src libsdl2-mixer)" "${SDL[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
build sdl2_ttf "$(src libsdl2-ttf)" "${SDL[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
# The JSON library is header-only: its headers are copied next to the others.
cp -r /usr/include/nlohmann "$PREFIX/include/"
echo "$want" > "$STAMP"
echo "web_deps: the libraries are in $PREFIX"
