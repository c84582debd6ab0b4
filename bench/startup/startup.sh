#!/usr/bin/env bash
# Real-clock start-up, idle and memory figures of one or more builds of the game, measured in
# one run so that they can be compared side by side (the machine's load changes between runs).
#
#   bench/startup/startup.sh [-n RUNS] [-s WxH] [-i SECONDS] BINARY [BINARY...]
#
# For each binary, medians over RUNS runs (taken in turns, binary after binary) of:
#   menu cold   first menu frame, with the raster cache of the data folder removed
#   menu warm   first menu frame, with the raster cache left by the run before
#   level       first frame of yummy level 2 opened with --level
#   rss         peak resident memory of the level run (MB)
# and, once per binary, the share of one core the still main menu takes over SECONDS seconds
# with SDL's software renderer and with its OpenGL renderer.
# Runs use an offscreen window (SDL_VIDEODRIVER=offscreen) and OpenAL's null output device.
set -euo pipefail

runs=5 size=1080x2340 idle=10
while getopts "n:s:i:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) size=$OPTARG ;;
    i) idle=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { sed -n '4,5p' "$0" >&2; exit 2; }

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# The software renderer draws into the window surface itself, not through a GL texture.
export SDL_FRAMEBUFFER_ACCELERATION=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds to a figure printed by --startup-times: figure BINARY DATA WHAT [options...]
figure() {
  local bin=$1 data=$2 what=$3
  shift 3
  LILYPATH_DATA_DIR=$data SDL_RENDER_DRIVER=software "$bin" --window "$size" --startup-times --log /dev/null "$@" \
    2>/dev/null | sed -n "s/^start-up: first $what frame after \([0-9.]*\) s$/\1/p"
}

# Share of a core (percent) the game takes in the main menu from 4 s after its start for
# $idle seconds: cpu BINARY DATA RENDER_DRIVER
cpu() {
  local bin=$1 data=$2 driver=$3 ticks
  LILYPATH_DATA_DIR=$data SDL_RENDER_DRIVER=$driver "$bin" --window "$size" --log /dev/null 2>/dev/null &
  local pid=$!
  sleep 4
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  local t0 t1
  t0=$(ticks)
  sleep "$idle"
  t1=$(ticks)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$t0 $t1 $(getconf CLK_TCK) $idle" | awk '{ printf "%.1f", ($2 - $1) * 100 / $3 / $4 }'
}

n=0
for bin in "$@"; do
  n=$((n + 1))
  mkdir -p "$work/$n"
  figure "$bin" "$work/$n" menu >/dev/null  # the first run makes the data folder and the save
done
for ((r = 0; r < runs; ++r)); do
  n=0
  for bin in "$@"; do
    n=$((n + 1))
    rm -rf "$work/$n/pictures"
    figure "$bin" "$work/$n" menu >>"$work/$n.cold"
    figure "$bin" "$work/$n" menu >>"$work/$n.warm"
    /usr/bin/time -f %M -o "$work/$n.kb" bash -c 'LILYPATH_DATA_DIR="$1" SDL_RENDER_DRIVER=software "$2" --window "$3" \
      --startup-times --level yummy:2 --log /dev/null 2>/dev/null' _ "$work/$n" "$bin" "$size" |
      sed -n 's/^start-up: first level frame after \([0-9.]*\) s$/\1/p' >>"$work/$n.level"
    awk '{ print $1 / 1024 }' "$work/$n.kb" >>"$work/$n.rss"
  done
done
printf '%-40s %10s %10s %10s %8s %12s %12s\n' binary "menu cold" "menu warm" level "rss MB" "idle sw %" "idle gl %"
n=0
for bin in "$@"; do
  n=$((n + 1))
  printf '%-40s %10.3f %10.3f %10.3f %8.1f %12s %12s\n' "$bin" "$(median <"$work/$n.cold")" "$(median <"$work/$n.warm")" \
    "$(median <"$work/$n.level")" "$(median <"$work/$n.rss")" "$(cpu "$bin" "$work/$n" software)" \
    "$(cpu "$bin" "$work/$n" opengl)"
done
