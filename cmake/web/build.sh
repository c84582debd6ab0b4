#!/usr/bin/env bash
# Builds the browser version of the game into build/web (index.html, lilypath.js, .wasm and
# .data): the libraries once (cached, see build-libs.sh), then the game itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
./setup/deps.sh
./setup/web-deps.sh
export NODE_PATH=/usr/share/nodejs
prefix=$(cmake/web/build-libs.sh | tail -n 1)
out=$root/build/web
emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLILYPATH_WEB_PREFIX="$prefix" -DLILYPATH_WEB_OUTPUT="$out" -DLILYPATH_BENCHMARKS=OFF >/dev/null
cmake --build "$out/cmake" --target lilypath -j "${LILYPATH_WEB_JOBS:-$(nproc)}"
