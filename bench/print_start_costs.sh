#!/usr/bin/env bash
# What the print program's start costs, on the one-path page of bench/print_render.py (the whole lmprint process):
# callgrind's instruction count of one run (after a warm-up), perf stat's page faults, user-space instructions
# and task clock over five runs, the loader's relocation statistics, and the settings library's relocations,
# sections and pages written by the loader.
# Usage: bench/print_start_costs.sh <build> [callgrind output file to keep]
#        (an optimised build holding bin/lmprint, bin/libTRELM32.so and bin/demo/machine)
set -euo pipefail
build=$(cd "$1" && pwd)
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin/demo/machine" "$work/machine"
export LMD_MACHINE=$work/machine LMD_UI=headless HOME=$work XDG_RUNTIME_DIR=$work
unset LMD_UI_SCRIPT LMD_UI_TRANSCRIPT
page=$(python3 -c "import sys; sys.path.insert(0, '$here'); import print_render as p; print(p.svg(p.stroked_paths(1)))")
doc() { printf '<lmd auto-print="true"><page>%s</page></lmd>\n' "$page" > "$work/page.lmd"; rm -rf "$work/machine/spool"; }
run=("$build/bin/lmprint" "$work/page.lmd" -pn "Multi Paper Color")
doc; "${run[@]}"   # warm-up
if command -v valgrind >/dev/null; then
  doc; valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "${run[@]}" >/dev/null 2>"$work/cg.log"
  echo "callgrind instructions, whole process: $(grep -h -m1 '^totals:' "$work/cg.out" | awk '{print $2}')"
  [ -n "$keep" ] && cp "$work/cg.out" "$keep"
fi
if command -v perf >/dev/null; then
  echo "perf stat (page-faults, instructions:u, task-clock ms), 5 runs:"
  for i in 1 2 3 4 5; do
    doc; perf stat -x, -e page-faults,instructions:u,task-clock "${run[@]}" 2>&1 >/dev/null | cut -d, -f1 | tr '\n' ' '
    echo
  done
fi
doc; LD_DEBUG=statistics "${run[@]}" 2>&1 >/dev/null | grep -E "total startup time|time needed for relocation|number of relocations|relocations saved" || true
so=$build/bin/libTRELM32.so
echo "libTRELM32.so relocations: $(readelf -rW "$so" | grep -c 'R_X86_64' || true) in .rela.dyn and .rela.plt"
readelf -SW "$so" | awk '$2 ~ /^\.(rela\.dyn|relr\.dyn|data\.rel\.ro|rodata|init_array|data|bss)$/ {print "  " $2 " 0x" $6}'
python3 "$here/relocated_pages.py" "$so"
