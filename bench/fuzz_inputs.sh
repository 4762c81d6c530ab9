#!/bin/sh
# Inputs a fuzz target runs in a given time, two builds side by side:
#   bench/fuzz_inputs.sh <target> <fuzz build before> <fuzz build after> [pairs (7)] [seconds (20)]
# e.g. bench/fuzz_inputs.sh stored_data_fuzz ../before/build/fuzz build/fuzz
# Each build runs as scripts/fuzz runs it (its own flags and seeds from its fuzzers.txt, the sanitizers' settings),
# on an empty work corpus, one after the other; a pair is one run of each. Prints every pair, then the medians
# of the inputs run, the coverage reached and the CPU seconds used (GNU time, /usr/bin/time).
set -u
target=$1
before=$2
after=$3
pairs=${4:-7}
seconds=${5:-20}
here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/platform/testing/fuzz/lsan.supp:print_suppressions=0}
export LMD_UI=headless
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# run <build> <file>: one timed run; appends "inputs coverage cpu-seconds" to <file>.
run() {
  line=$(sed -n "s/^$target|//p" "$1/fuzzers.txt")
  seeds=${line%%|*}
  flags=""
  [ "$line" = "$seeds" ] || flags=${line#*|}
  work=$(mktemp -d "$out/work.XXXXXX")
  log=$work.log
  # shellcheck disable=SC2086 # the flags are words
  /usr/bin/time -f "%U %S" -o "$work.time" "$1/bin/$target" -max_total_time="$seconds" -timeout=25 \
    -rss_limit_mb=4096 -artifact_prefix="$work/" $flags "$work" "$seeds" > "$log" 2>&1
  status=$?
  inputs=$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$log" | tail -n 1)
  cov=$(sed -n 's/^#[0-9]*.*cov: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  cpu=$(tail -n 1 "$work.time" | awk '{ printf "%.1f", $1 + $2 }')
  if [ "$status" -ne 0 ]; then
    # A finding or a failure: its last words, and no count.
    echo "$1: exit $status" >&2
    tail -n 20 "$log" >&2
  fi
  echo "${inputs:-0} ${cov:-0} $cpu" >> "$2"
  rm -rf "$work" "$log" "$work.time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

i=1
while [ "$i" -le "$pairs" ]; do
  run "$before" "$out/before"
  run "$after" "$out/after"
  printf 'pair %d: before %s, after %s (inputs coverage cpu-s)\n' "$i" "$(tail -n 1 "$out/before")" \
    "$(tail -n 1 "$out/after")"
  i=$((i + 1))
done
for side in before after; do
  printf '%s: median %s inputs in %s s, coverage %s, %s cpu-s\n' "$side" \
    "$(cut -d' ' -f1 "$out/$side" | median)" "$seconds" "$(cut -d' ' -f2 "$out/$side" | median)" \
    "$(cut -d' ' -f3 "$out/$side" | median)"
done
