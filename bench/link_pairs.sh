#!/usr/bin/env bash
# Wall and CPU seconds to link one program of a build with the default linker and with lld, in alternating
# pairs; medians. The build's objects must be there (built once):
#   bench/link_pairs.sh <build dir> <program, e.g. bin/settingslib_models_tests_1> [pairs, default 7]
set -euo pipefail
build=$(cd "$1" && pwd) target=$2 pairs=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
line=$(ninja -t commands "$target" | tail -1)
line=${line#: && }
line=${line% && :}
line=${line//-fuse-ld=lld/}
[[ $line == *" -o $target "* ]] || { echo "no link line for $target" >&2; exit 1; }
one() {  # <extra flags> -> "wall cpu"; a link that fails ends the run
  /usr/bin/time -f "%e %U %S" -o "$work/t" bash -c "${line/ -o $target / -o $work/out $1 }" >&2 ||
    { echo "the link failed" >&2; exit 1; }
  awk '{print $1, $2 + $3}' "$work/t"
  rm -f "$work/out"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for i in $(seq "$pairs"); do
  r=$(one "")
  echo "$r" >> "$work/default"
  r=$(one "-fuse-ld=lld")
  echo "$r" >> "$work/lld"
done
for l in default lld; do
  echo "$target, $l linker: wall $(cut -d' ' -f1 "$work/$l" | median) s, CPU $(cut -d' ' -f2 "$work/$l" | median) s (medians of $pairs)"
done
