#!/usr/bin/env bash
# One test program run under two sanitizer settings, in alternating pairs; the medians of the CPU seconds
# (user + system, steadier than wall time on a loaded machine) and of the wall seconds:
#   bench/test_env_pairs.sh <test binary> <gtest filter> <ASAN_OPTIONS a> <ASAN_OPTIONS b> [pairs, default 7]
set -euo pipefail
binary=$1 filter=$2 a=$3 b=$4 pairs=${5:-7}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} LMD_UI=headless
out=$(mktemp)
trap 'rm -f "$out"' EXIT
run() {  # <options> -> "cpu wall"
  /usr/bin/time -o "$out" -f "%U %S %e" env ASAN_OPTIONS="$1" "$binary" --gtest_filter="$filter" >/dev/null 2>&1 ||
    { echo "failed under $1" >&2; exit 1; }
  awk '{printf "%.2f %.2f\n", $1 + $2, $3}' "$out"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
: >"$out.a"; : >"$out.b"
for i in $(seq "$pairs"); do
  run "$a" >>"$out.a"
  run "$b" >>"$out.b"
done
for s in a b; do
  f=$out.$s
  printf '%s: cpu %s s, wall %s s (medians of %d)\n' "$([ $s = a ] && echo "$a" || echo "$b")" \
    "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" "$pairs"
done
rm -f "$out.a" "$out.b"
