#!/usr/bin/env bash
# Compile time of some sources in two build trees (each configured as CI's, scripts/test), as a clean build
# compiles them:
#   bench/compile_trees.sh <build a> <build b> <pairs> <object>...
# An <object> is the ninja path of an object file in both trees (settingslib/CMakeFiles/<target>.dir/...cpp.o),
# or "every:<n>:<target>" for every nth object of that target in name order. Both trees' precompiled headers
# are built first (with the generated files they need); then, in pairs, every object is compiled in a, then in
# b, with its own command line and no compiler cache. Prints the medians of the summed wall and CPU seconds per
# tree and of b's over a's per pair, and the objects' text sizes.
set -euo pipefail
a=$(realpath "${1:?build a}") b=$(realpath "${2:?build b}") pairs=${3:?pairs}
shift 3
export CCACHE_DISABLE=1
load() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2 + 0] + v[NR / 2 + 1]) / 2}'; }
objects=()
for o in "$@"; do
  if [[ $o == every:* ]]; then
    IFS=: read -r _ n target <<<"$o"
    mapfile -t all < <(ninja -C "$a" -t targets all | cut -d: -f1 | grep "/$target.dir/.*\.o$" | sort)
    for ((i = 0; i < ${#all[@]}; i += n)); do objects+=("${all[i]}"); done
  else
    objects+=("$o")
  fi
done
[ ${#objects[@]} -gt 0 ] || { echo "no objects" >&2; exit 1; }
echo "compile of ${#objects[@]} objects: a $a, b $b, $pairs pairs, load $(load)"
# What the objects' commands read that the build makes: their precompiled headers (with the generated files
# those need), not the libraries the programs link.
for t in "$a" "$b"; do
  mapfile -t pch < <(for o in "${objects[@]}"; do ninja -C "$t" -t commands "$o" | tail -1; done |
    grep -o -- '-include [^ ]*/cmake_pch.hxx' | sed "s|-include $t/||; s|\$|.gch|" | sort -u)
  [ ${#pch[@]} -eq 0 ] || ninja -C "$t" -j "${LMD_JOBS:-3}" "${pch[@]}" >/dev/null
done
# <tree> -> "wall cpu" of compiling every object once
compile_all() {
  local t=$1 wall=0 cpu=0 out line
  out=$(mktemp)
  for o in "${objects[@]}"; do
    line=$(ninja -C "$t" -t commands "$o" | tail -1)
    (cd "$t" && /usr/bin/time -o "$out" -f "%e %U %S" bash -c "$line" >/dev/null 2>&1) ||
      { echo "$o failed in $t" >&2; rm -f "$out"; return 1; }
    read -r w u s <"$out"
    wall=$(echo "$wall + $w" | bc)
    cpu=$(echo "$cpu + $u + $s" | bc)
  done
  rm -f "$out"
  echo "$wall $cpu"
}
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
for _ in $(seq "$pairs"); do
  echo "$(compile_all "$a") $(compile_all "$b")" >>"$rows"
done
printf 'a: wall %s s, cpu %s s\n' "$(cut -d' ' -f1 "$rows" | median)" "$(cut -d' ' -f2 "$rows" | median)"
printf 'b: wall %s s, cpu %s s\n' "$(cut -d' ' -f3 "$rows" | median)" "$(cut -d' ' -f4 "$rows" | median)"
printf 'b/a per pair: wall %s, cpu %s (medians of %d), load %s\n' \
  "$(awk '{printf "%.3f\n", $3 / $1}' "$rows" | median)" "$(awk '{printf "%.3f\n", $4 / $2}' "$rows" | median)" \
  "$pairs" "$(load)"
for t in "$a" "$b"; do
  (cd "$t" && size "${objects[@]}") | awk -v t="$t" 'NR > 1 {s += $1} END {printf "%s: text %.1f MB\n", t, s / 1e6}'
done
