#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, freetype, libogg,
# libvorbis) from Debian's sources with emscripten, as static libraries with pkg-config files,
# into a prefix kept in the user's cache folder. The prefix is named after this script, the
# compiler and the source versions, so a second run (or another clone of the repository on
# the same machine) finds it built and returns at once. Prints the prefix on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs
jobs=${LILYPATH_WEB_JOBS:-$(nproc)}
packages=(libsdl2 libsdl2-image libsdl2-ttf freetype libogg libvorbis)

versions=$(for p in "${packages[@]}"; do apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1; done)
key=$( { cat "$0"; emcc --version | head -n 1; echo "$versions"; } | sha256sum | cut -c1-16)
cache=${LILYPATH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lilypath-web}
prefix=$cache/libs-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the browser's libraries into $prefix (once; a few minutes)" >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
cd "$work"
apt-get source -qq --download-only "${packages[@]}" >/dev/null
for t in *.orig.tar.*; do tar xf "$t"; done
src() { find "$work" -maxdepth 1 -type d -name "$1" | head -n 1; }

# Only our prefix is searched: the machine's own libraries are for the desktop build.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2)
cmake_lib() {  # cmake_lib SOURCE-DIR OPTION...
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/build" "${common[@]}" "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; exit 1; }
  cmake --build "$dir/build" -j "$jobs" >"$dir.build.log" 2>&1 || { tail -n 40 "$dir.build.log" >&2; exit 1; }
  cmake --install "$dir/build" >/dev/null
}
pc() {  # pc NAME VERSION LIBS [REQUIRES]
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the browser build
Version: $2
Requires: ${4:-}
Libs: -L\${libdir} $3
Cflags: -I\${includedir} -I\${includedir}/SDL2
PC
}

cmake_lib "$(src 'SDL2-*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF

ft=$(src 'freetype-*')
cmake_lib "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

# SDL2_image asks for PNG::PNG even when stb decodes the PNGs.
echo 'add_library(PNG::PNG INTERFACE IMPORTED)' >"$work/png-stub.cmake"
cmake_lib "$(src 'SDL2_image-*')" -DCMAKE_PROJECT_INCLUDE_BEFORE="$work/png-stub.cmake" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
pc SDL2_image 2.6.3 "-lSDL2_image" sdl2

cmake_lib "$(src 'SDL2_ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
pc SDL2_ttf 2.20.1 "-lSDL2_ttf -lfreetype" sdl2

# libogg's and libvorbis's own builds do not work under emcmake: their C files are few.
ogg=$(src 'libogg-*')
mkdir -p "$prefix/include/ogg"
cp "$ogg"/include/ogg/ogg.h "$ogg"/include/ogg/os_types.h "$prefix/include/ogg/"
cat >"$prefix/include/ogg/config_types.h" <<'H'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
H
archive() {  # archive NAME FILE...
  local name=$1 objects=()
  shift
  for f in "$@"; do
    emcc -O2 -I"$prefix/include" -I"$(dirname "$f")" -c "$f" -o "$work/$name-$(basename "$f" .c).o"
    objects+=("$work/$name-$(basename "$f" .c).o")
  done
  emar rcs "$prefix/lib/lib$name.a" "${objects[@]}"
}
archive ogg "$ogg"/src/bitwise.c "$ogg"/src/framing.c
pc ogg 1.3.5 "-logg"

vorbis=$(src 'libvorbis-*')
cp -r "$vorbis/include/vorbis" "$prefix/include/"
lib=$vorbis/lib
archive vorbis "$lib"/{mdct,smallft,block,envelope,window,lsp,lpc,analysis,synthesis,psy,info,floor1,floor0,res0,mapping0,registry,codebook,sharedbook,lookup,bitrate}.c
archive vorbisfile "$lib/vorbisfile.c"
archive vorbisenc "$lib/vorbisenc.c"
# A static link needs ogg listed as a plain requirement.
pc vorbis 1.3.7 "-lvorbis -lm" ogg
pc vorbisfile 1.3.7 "-lvorbisfile" vorbis
pc vorbisenc 1.3.7 "-lvorbisenc" vorbis

touch "$prefix/.complete"
echo "$prefix"
