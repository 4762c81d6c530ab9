#!/usr/bin/env bash
# CPU seconds to compile one source as the build does, and with the given headers precompiled (as LMD_PCH
# does), in alternating pairs; medians:
#   bench/compile_pairs.sh <build dir> <source> [pairs, default 7] -- <header>...
# e.g. bench/compile_pairs.sh build/test settingslib/models/tests/kelvaro_device_test.cpp 7 -- \
#        '<gtest/gtest.h>' '"settingslib/models/tests/model_fixture.h"'
# The build dir must hold compile_commands.json (a build without LMD_PCH).
set -euo pipefail
build=$(cd "$1" && pwd) source=$(realpath "$2") pairs=$3
shift 3
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmd=$(python3 - "$build/compile_commands.json" "$source" <<'PY'
import json, shlex, sys
for e in json.load(open(sys.argv[1])):
    if e["file"] == sys.argv[2]:
        a = shlex.split(e["command"])
        i = a.index("-o"); del a[i:i + 2]
        a = [x for x in a if x not in ("-c", e["file"])]
        print(shlex.join([e["directory"]] + a)); break
PY
)
[ -n "$cmd" ] || { echo "$source is not in $build/compile_commands.json" >&2; exit 1; }
dir=${cmd%% *} flags=${cmd#* }
for h in "$@"; do echo "#include $h"; done > "$work/pch.h"
cd "$dir"
eval "$flags" -x c++-header "$work/pch.h" -o "$work/pch.h.gch"
cpu() { /usr/bin/time -f "%U %S" -o "$work/t" "$@" && awk '{print $1 + $2}' "$work/t"; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for i in $(seq "$pairs"); do
  eval cpu "$flags" -c "$source" -o "$work/a.o" >> "$work/plain"
  eval cpu "$flags" -include "$work/pch.h" -Winvalid-pch -c "$source" -o "$work/b.o" >> "$work/pch"
done
echo "$(basename "$source"): plain $(median < "$work/plain") s, precompiled headers $(median < "$work/pch") s (CPU, medians of $pairs)"
