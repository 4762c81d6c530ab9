#!/usr/bin/env bash
# What documents past the print program's bounds cost it: peak resident memory and wall time of the whole lmprint
# process for each (the job is refused, so nothing is spooled), 7 runs each, the median and the largest.
#   the nested uses of 10 levels of 10 rectangles (10^10 of them from 2.6 KB), and of empty groups;
#   100,000 pages; a page of 100 backgrounds each naming a page of 100 backgrounds ... 4 deep.
# Usage: bench/print_bounds.sh <build> [runs]   (an optimised build holding bin/lmprint and bin/demo/machine)
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin/demo/machine" "$work/machine"
export LMD_MACHINE=$work/machine LMD_UI=headless HOME=$work XDG_RUNTIME_DIR=$work
unset LMD_UI_SCRIPT LMD_UI_TRANSCRIPT

nested() {  # leaf, levels
  python3 - "$1" "$2" <<'EOF'
import sys
leaf, levels = sys.argv[1], int(sys.argv[2])
d = '<defs><g id="g0">' + leaf * 10 + '</g>'
for k in range(1, levels):
    d += f'<g id="g{k}">' + f'<use xlink:href="#g{k-1}"/>' * 10 + '</g>'
print(f'<lmd auto-print="true"><page><svg>{d}</defs><use xlink:href="#g{levels-1}"/></svg></page></lmd>')
EOF
}
nested '<rect width="1" height="1"/>' 10 > "$work/rects.lmd"
nested '<g/>' 10 > "$work/groups.lmd"
python3 -c "print('<lmd auto-print=\"true\">' + '<page/>' * 100000 + '</lmd>')" > "$work/pages.lmd"
python3 - > "$work/backgrounds.lmd" <<'EOF'
pages = ['<page type="hidden" id="b0"><svg><rect width="1" height="1"/></svg></page>']
for k in range(1, 4):
    pages.append(f'<page type="hidden" id="b{k}">' + f'<background id="b{k-1}"/>' * 100 + '</page>')
print('<lmd auto-print="true">' + ''.join(pages) + '<page>' + '<background id="b3"/>' * 100 + '</page></lmd>')
EOF

for name in rects groups pages backgrounds; do
  file=$work/$name.lmd
  rss=() secs=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/machine/spool"
    /usr/bin/time -f '%M %e' -o "$work/time" "$build/bin/lmprint" "$file" -pn "Multi Paper Color" 2>"$work/err" || true
    read -r kb s < "$work/time"
    rss+=("$kb") secs+=("$s")
  done
  median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  largest() { printf '%s\n' "$@" | sort -g | tail -1; }
  printf '%-12s %6s bytes  peak RSS median %6.1f MB (largest %6.1f MB)  wall median %5.2f s (largest %5.2f s)\n' \
    "$name" "$(stat -c %s "$file")" "$(awk -v k="$(median "${rss[@]}")" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(largest "${rss[@]}")" 'BEGIN {print k / 1024}')" "$(median "${secs[@]}")" "$(largest "${secs[@]}")"
  echo "  $(grep -m1 'did not print' "$work/err" || echo 'printed')"
done
