#!/usr/bin/env bash
# CI's time, three ways:
#   bench/ci_time.sh [--busy] <clone folder> [cores, default 0-7] [commit, default HEAD]
#     Wall time of scripts/test in a fresh clone, pinned to a set of cores, without the compiler cache (with
#     --busy, a busy loop runs on each of the machine's other cores meanwhile). Prints
#     the whole run's seconds, ctest's own (the rest is setup and build), the sum of the tests' times, the load
#     average at the start and the end, the test count and the ctest summary. The clone keeps
#     build/test/.ninja_log, scripts/test's output (test.out) and Testing/Temporary/LastTest.log for the detail.
#   bench/ci_time.sh --start <program a> <program b> [gtest filter, default NoSuchTest.None] [pairs, default 7]
#     One test process's start and end: the filter's tests run in a then in b, in pairs, as ctest runs them
#     (scripts/test's environment); the sizes of their data, the medians of the wall and CPU seconds, and of
#     b's over a's per pair.
#   bench/ci_time.sh --sum <jobs> <every nth> <gtest filter> <programs a, by commas> <programs b, by commas>
#     The tests' time as ctest adds it up: each test the filter names (every nth of them in name order) run as
#     a process of its own, in a's program that holds it, then in b's, <jobs> tests at a time; the sums of the
#     wall seconds, and the median of b's over a's per test.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LMD_UI=headless
load() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# <program> <gtest filter> -> "wall cpu" of one run, as ctest starts a test
timed() {
  local out
  out=$(mktemp)
  /usr/bin/time -o "$out" -f "%e %U %S" "$1" --gtest_filter="$2" --gtest_also_run_disabled_tests >/dev/null 2>&1 ||
    { echo "$1 $2 failed" >&2; rm -f "$out"; return 1; }
  awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$out"
  rm -f "$out"
}
# <program> <gtest filter> -> the full names of its tests, one a line
tests_of() {
  "$1" --gtest_list_tests --gtest_filter="$2" 2>/dev/null |
    awk '/^[^ ]/ {suite = $1} /^  [^ ]/ {print suite $1}'
}

if [ "${1:-}" = --start ]; then
  a=${2:?program a} b=${3:?program b} filter=${4:-NoSuchTest.None} pairs=${5:-7}
  echo "start of $filter: a $a, b $b, $pairs pairs, load $(load)"
  for p in "$a" "$b"; do  # what each process maps, registers and leak-checks
    size -A "$p" | awk -v p="$p" '$1 == ".data" {d = $2} $1 == ".bss" {b = $2}
      END {printf "%s: .data %.0f MB, .bss %.0f MB\n", p, d / 1e6, b / 1e6}'
  done
  rows=$(mktemp)
  for _ in $(seq "$pairs"); do
    echo "$(timed "$a" "$filter") $(timed "$b" "$filter")" >>"$rows"
  done
  printf 'a: wall %s s, cpu %s s\n' "$(cut -d' ' -f1 "$rows" | median)" "$(cut -d' ' -f2 "$rows" | median)"
  printf 'b: wall %s s, cpu %s s\n' "$(cut -d' ' -f3 "$rows" | median)" "$(cut -d' ' -f4 "$rows" | median)"
  printf 'b/a per pair: wall %s, cpu %s (medians of %d), load %s\n' \
    "$(awk '{printf "%.3f\n", $3 / $1}' "$rows" | median)" "$(awk '{printf "%.3f\n", $4 / $2}' "$rows" | median)" \
    "$pairs" "$(load)"
  rm -f "$rows"
  exit 0
fi

if [ "${1:-}" = --sum ]; then
  jobs=${2:?jobs} every=${3:?every nth} filter=${4:?gtest filter} set_a=${5:?programs a} set_b=${6:?programs b}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for s in a b; do
    progs=$set_a
    [ $s = a ] || progs=$set_b
    : >"$work/$s.map"
    for p in ${progs//,/ }; do tests_of "$p" "$filter" | awk -v p="$p" '{print $1, p}' >>"$work/$s.map"; done
    sort -o "$work/$s.map" "$work/$s.map"
  done
  join "$work/a.map" "$work/b.map" | awk -v n="$every" '(NR - 1) % n == 0' >"$work/pairs"
  [ "$(wc -l <"$work/a.map")" = "$(wc -l <"$work/b.map")" ] ||
    echo "a lists $(wc -l <"$work/a.map") tests, b $(wc -l <"$work/b.map")" >&2
  echo "sum of $(wc -l <"$work/pairs") tests of $(wc -l <"$work/a.map") ($filter, every $every), $jobs at a time, load $(load)"
  export -f timed
  # one line per test: name, a's wall and cpu, b's wall and cpu
  xargs -P "$jobs" -L 1 bash -c 'echo "$0 $(timed "$1" "$0") $(timed "$2" "$0")"' <"$work/pairs" >"$work/times"
  [ "$(wc -l <"$work/times")" = "$(wc -l <"$work/pairs")" ] || echo "some tests failed" >&2
  awk '{wa += $2; ca += $3; wb += $4; cb += $5}
       END {printf "a: wall %.1f s, cpu %.1f s\nb: wall %.1f s, cpu %.1f s\n", wa, ca, wb, cb}' "$work/times"
  printf 'b/a per test: wall %s, cpu %s (medians of %d), load %s\n' \
    "$(awk '{printf "%.3f\n", $4 / $2}' "$work/times" | median)" \
    "$(awk '{printf "%.3f\n", $5 / $3}' "$work/times" | median)" "$(wc -l <"$work/times")" "$(load)"
  exit 0
fi

busy=0
if [ "${1:-}" = --busy ]; then busy=1; shift; fi
dest=${1:?clone folder}
cores=${2:-0-7}
commit=${3:-HEAD}
[ ! -e "$dest" ] || { echo "$dest exists" >&2; exit 1; }
git clone -q --no-hardlinks . "$dest"
git -C "$dest" checkout -q "$commit"
cd "$dest"
n=$(taskset -c "$cores" nproc)
echo "commit $(git rev-parse --short HEAD), cores $cores ($n), load $(load)"
spinners=()
if [ $busy = 1 ]; then
  # the cores of the set, one a line ("0-3,6" -> 0 1 2 3 6)
  pinned=$(echo "$cores" | tr , '\n' | awk -F- '{for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c}')
  for c in $(seq 0 $(($(nproc --all) - 1))); do
    echo "$pinned" | grep -qx "$c" && continue
    taskset -c "$c" sh -c 'while :; do :; done' &
    spinners+=($!)
  done
  trap 'kill "${spinners[@]}" 2>/dev/null' EXIT
  echo "busy loops on ${#spinners[@]} other cores"
fi
t0=$(date +%s)
set +e
CCACHE_DISABLE=1 LMD_JOBS=$n taskset -c "$cores" scripts/test > test.out 2>&1
rc=$?
set -e
t1=$(date +%s)
ctest_s=$(sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec/\1/p' test.out | tail -1)
sum=$(sed -n 's/.*Test *#[0-9]*:.* \([0-9.]*\) sec$/\1/p' test.out | awk '{s += $1} END {printf "%.0f", s}')
echo "total $((t1 - t0)) s (exit $rc), ctest ${ctest_s:-?} s, tests' times ${sum} s, load $(load)"
echo "$(ctest --test-dir build/test -N | tail -1)"
grep -E "tests passed|tests failed" test.out || tail -20 test.out
