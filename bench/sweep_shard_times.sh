#!/bin/sh
# Wall time of sweep shards, one after another: sweep_shard_times.sh <test binary> <suite> [<shard>...]
# e.g. bench/sweep_shard_times.sh build/test/bin/settingslib_models_tests_6 Families/RoundTrip.Records Frelsk_1of2
# Without shards, every shard of the suite. The sanitizer and UI settings are those of the test runs.
set -u
binary=$1
suite=$2
shift 2
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LMD_UI=headless
if [ $# -eq 0 ]; then
  group=${suite%.*}
  test=${suite##*.}
  set -- $("$binary" --gtest_list_tests --gtest_filter="$suite/*" 2>/dev/null |
    awk -v t="$test" '$1 ~ "^" t "/" { sub("^" t "/", "", $1); print $1 }')
  [ $# -gt 0 ] || { echo "no shards of $group.$test" >&2; exit 1; }
fi
total=0
for shard in "$@"; do
  start=$(date +%s.%N)
  "$binary" --gtest_filter="$suite/$shard" > /dev/null 2>&1
  rc=$?
  end=$(date +%s.%N)
  took=$(echo "$end - $start" | bc)
  total=$(echo "$total + $took" | bc)
  printf '%s %.1f s (exit %d)\n' "$shard" "$took" "$rc"
done
printf 'all %.1f s\n' "$total"
