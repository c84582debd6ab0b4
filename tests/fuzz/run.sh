#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (LILYPATH_FUZZ_SECONDS,
# 20 by default) from seeds of real files. Skipped, with a message, where clang is missing.
# A finding is kept under build/fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; fuzzing skipped"
  exit 0
fi
seconds=${LILYPATH_FUZZ_SECONDS:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${LILYPATH_JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build/fuzz/findings
mkdir -p "$findings"
for target in save_reader level_lines hint_lines prefs; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  if [ "$target" = save_reader ]; then
    cp tests/data/vectors/*.dat "$corpus"/
  else
    cp "tests/fuzz/seeds/$target"/* "$corpus"/
  fi
  echo "== fuzz $target for ${seconds}s"
  # No single allocation may exceed 16 MB: the reader bounds what a file can ask for.
  status=0
  "./build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=16 \
    -rss_limit_mb=1024 -artifact_prefix="$findings/$target-" -print_final_stats=1 "$corpus" \
    >"$work/$target.log" 2>&1 || status=$?
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$work/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/$target.log" >&2
    echo "fuzz: $target found a fault; the input is in $findings/" >&2
    exit 1
  fi
done
