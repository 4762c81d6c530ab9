#!/usr/bin/env bash
# Wall time of sweep shards of the model tests, one after another, each in its own process.
#   bench/sweep_shards.sh [build-dir] [suite] [family...]   (defaults: build/test, FailedWritesSweep,
#   Bandrel Tembrol). Run it on two builds to compare them; the machine should be otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
suite=${2:-FailedWritesSweep}
shift $(( $# > 2 ? 2 : $# ))
families=("$@")
[ ${#families[@]} -gt 0 ] || families=(Bandrel Tembrol)
binary="$build/bin/settingslib_models_tests"
[ -x "$binary" ] || { echo "no $binary" >&2; exit 1; }
export LMD_UI=headless
for f in "${families[@]}"; do
  start=$(date +%s.%N)
  "$binary" --gtest_filter="*$suite.*/$f" >/dev/null 2>&1 || echo "$f: the shard failed" >&2
  end=$(date +%s.%N)
  printf '%s %s: %.1f s\n' "$suite" "$f" "$(echo "$end - $start" | bc)"
done
