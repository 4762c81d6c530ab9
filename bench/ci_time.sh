#!/usr/bin/env bash
# Wall time of scripts/test in a fresh clone, pinned to a set of cores, without the compiler cache:
#   bench/ci_time.sh <clone folder> [cores, default 0-7] [commit, default HEAD]
# Prints the whole run's seconds, ctest's own (the rest is setup and build), the load average at the start
# and the end, the test count and the ctest summary. The clone keeps build/test/.ninja_log, scripts/test's
# output (test.out) and Testing/Temporary/LastTest.log for the detail.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=${1:?clone folder}
cores=${2:-0-7}
commit=${3:-HEAD}
[ ! -e "$dest" ] || { echo "$dest exists" >&2; exit 1; }
git clone -q --no-hardlinks . "$dest"
git -C "$dest" checkout -q "$commit"
cd "$dest"
n=$(taskset -c "$cores" nproc)
echo "commit $(git rev-parse --short HEAD), cores $cores ($n), load $(cut -d' ' -f1-3 /proc/loadavg)"
t0=$(date +%s)
set +e
CCACHE_DISABLE=1 LMD_JOBS=$n taskset -c "$cores" scripts/test > test.out 2>&1
rc=$?
set -e
t1=$(date +%s)
ctest_s=$(sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec/\1/p' test.out | tail -1)
echo "total $((t1 - t0)) s (exit $rc), ctest ${ctest_s:-?} s, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(ctest --test-dir build/test -N | tail -1)"
grep -E "tests passed|tests failed" test.out || tail -20 test.out
