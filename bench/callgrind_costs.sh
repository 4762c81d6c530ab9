#!/usr/bin/env bash
# Instructions (callgrind) of the start-up steps on a copy of the demo machine:
#   bench/callgrind_costs.sh [build-dir]      (default build/rel; needs valgrind and -DLMD_BENCH=ON)
# Counts are of a machine already used once (one lister run first, not counted) and are stable under load.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/rel}
bin=$(cd "$build/bin" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin/demo/machine" "$work/machine"
mkdir -p "$work/data"
export LMD_MACHINE=$work/machine XDG_DATA_HOME=$work/data LMD_UI=headless
cat >"$work/doc.lmd" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<lmd auto-print="true"><page><svg>
<rect x="10mm" y="10mm" width="50mm" height="20mm" fill="#ff0000"/>
<text x="10mm" y="50mm" font-size="5mm">Invoice 請求書</text>
</svg></page></lmd>
EOF

"$bin/lmn" warmup.txt PrinterNames

# callgrind's total of its output file (the first part when the run was dumped in parts).
total() { grep -h -m1 '^totals:' "$1" | awk '{print $2}'; }
grind() {
  local out=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/$out" "$@" >/dev/null 2>"$work/$out.log" ||
    { cat "$work/$out.log" >&2; exit 1; }
}
probe() { grind "$1" --collect-atstart=no --toggle-collect=probe_step "$bin/startup_probe" "${@:2}"; }

probe load.out load
probe object.out object "Lorvan MFP"
probe again.out again "Lorvan MFP"
grind lister.out "$bin/lmn" out.txt PrinterNames
grind print.out --dump-before='StartPage(*' "$bin/lmprint" "$work/doc.lmd"

printf '%-58s %15s\n' "step" "instructions"
printf '%-58s %15s\n' "load the settings library" "$(total "$work/load.out")"
printf '%-58s %15s\n' "first printer object, create and destroy (Lorvan MFP)" "$(total "$work/object.out")"
printf '%-58s %15s\n' "next printer object, create and destroy" "$(total "$work/again.out")"
printf '%-58s %15s\n' "lister PrinterNames, whole process" "$(total "$work/lister.out")"
printf '%-58s %15s\n' "print program, start to its first page" "$(total "$work/print.out.1")"
