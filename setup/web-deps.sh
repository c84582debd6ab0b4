#!/usr/bin/env bash
# Installs what the browser build and its test need on top of setup/deps.sh: Debian's
# emscripten, chromium for the headless browser test, and the source lines apt needs to fetch
# the libraries' Debian sources (built for the browser by cmake/web/build-libs.sh).
set -euo pipefail

packages=(emscripten chromium dpkg-dev python3)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  sudo=(false)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# apt-get source needs deb-src lines: the same archives and suites as the binary ones.
need_src=0
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
fi

[ ${#missing[@]} -eq 0 ] && [ "$need_src" -eq 0 ] && exit 0
if [ "${sudo[*]}" = false ]; then
  echo "error: missing ${missing[*]} (or deb-src lines) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ "$need_src" -eq 1 ]; then
  echo "Adding deb-src lines for the Debian archives in use"
  src=/etc/apt/sources.list.d/lilypath-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$src" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/lilypath-deb-src.list >/dev/null
  fi
fi
echo "Installing for the browser build: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
