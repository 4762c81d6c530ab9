#!/usr/bin/env bash
# Where a build's time went, from its .ninja_log (the last run of each step): the seconds of each target's
# compile steps (summed, with their count and mean), of the links, of the precompiled headers, the costliest
# steps, and the span from the first step's start to the last one's end. On a clean build (bench/ci_time.sh's
# clone) it is the whole build; the times are wall seconds per step, so the load of the machine counts.
#   bench/ninja_costs.sh <build dir> [top, default 15]
set -euo pipefail
dir=${1:?build dir}
top=${2:-15}
log=$dir/.ninja_log
[ -f "$log" ] || { echo "no $log" >&2; exit 1; }
steps=$(mktemp)
trap 'rm -f "$steps"' EXIT
# one line per output, the last run: seconds, output
awk -F'\t' 'NR > 1 && !/^#/ {t[$4] = ($2 - $1) / 1000; s[$4] = $1; e[$4] = $2}
  END {for (o in t) printf "%.2f %s %d %d\n", t[o], o, s[o], e[o]}' "$log" >"$steps"
awk '{if (min == "" || $3 < min) min = $3; if ($4 > max) max = $4; sum += $1}
  END {printf "%d steps, %.0f s of steps, span %.0f s\n", NR, sum, (max - min) / 1000}' "$steps"
echo "by target (compile steps: seconds, count, mean):"
awk '{o = $2
  if (o ~ /\.gch$/) k = "precompiled headers"
  else if (o ~ /\.o$/ && match(o, /CMakeFiles\/[^\/]+\.dir/)) k = substr(o, RSTART + 11, RLENGTH - 15)
  else if (o ~ /^bin\// || o ~ /\.so$/ || o ~ /\.a$/) k = "links and archives"
  else k = "other"
  s[k] += $1; n[k]++}
  END {for (k in s) printf "%8.0f s %5d %6.1f  %s\n", s[k], n[k], s[k] / n[k], k}' "$steps" | sort -rn
echo "costliest steps:"
sort -rn "$steps" | head -"$top" | awk '{printf "%8.1f s  %s\n", $1, $2}'
