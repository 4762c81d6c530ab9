#!/usr/bin/env bash
# What documents past the print program's bounds cost it: peak resident memory and wall time of the whole lmprint
# process for each (the job is refused, so nothing is spooled), 7 runs each, the median and the largest.
#   the nested uses of 10 levels of 10 rectangles (10^10 of them from 2.6 KB), and of empty groups;
#   100,000 pages; a page of 100 backgrounds each naming a page of 100 backgrounds ... 4 deep;
#   one path of 100,000 and of 400,000 tiny arcs; one text of 2,000,000 and of 5,000,000 characters; a text of
#   100,000 characters in an SVG font whose glyph is a 5000-point path; 2000 fills of a gradient of a vector
#   of 1/8000 of the shape; a picture 40,000 pixels wide; a data: URL past 64 MiB; 1,000,001 pages; 17 pages of
#   a 64 Mi-pixel picture each.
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

python3 - "$work" <<'EOF'
import base64, struct, sys, zlib
work = sys.argv[1]
def lmd(name, body):
    with open(f'{work}/{name}.lmd', 'w') as f:
        f.write('<lmd auto-print="true">' + body + '</lmd>')
def page(svg):
    return '<page><svg>' + svg + '</svg></page>'
arc = ' a0.001 0.001 0 1 1 0.0001 0'
lmd('arcs100k', page('<path d="M10 10' + arc * 100000 + '"/>'))
lmd('arcs400k', page('<path d="M10 10' + arc * 400000 + '"/>'))
lmd('text2m', page('<text x="0" y="50" font-size="10">' + 'x' * 2000000 + '</text>'))
lmd('text5m', page('<text x="0" y="50" font-size="10">' + 'x' * 5000000 + '</text>'))
d = 'M0 0' + ''.join(f' L{i} {i % 2 * 700}' for i in range(1, 5000))
lmd('svgfont', page('<font horiz-adv-x="1000"><font-face font-family="Zig" units-per-em="1000"/><glyph unicode="z" d="'
                    + d + '"/></font><text font-family="Zig" font-size="10" x="0" y="50">' + 'z' * 100000 + '</text>'))
g = ('<linearGradient id="g" x1="0" y1="0" x2="0.000125" y2="0"><stop offset="0" stop-color="#ff0000"/>'
     '<stop offset="1" stop-color="#0000ff"/></linearGradient>')
lmd('gradients', page(g + ''.join(f'<rect x="{i % 40 * 5}" y="{i // 40 * 5}" width="30" height="30" fill="url(#g)"/>'
                                  for i in range(2000))))
def chunk(t, b):
    return struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
def png(w, h, rows=True):
    z = zlib.compressobj(9)
    row = b'\x00' + b'\x80\x80\x80' * w
    data = (b''.join(z.compress(row) for _ in range(h)) if rows else b'') + z.flush()
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', data) + chunk(b'IEND', b''))
def image(data):
    return ('<image xlink:href="data:;base64,' + base64.b64encode(data).decode() +
            '" x="0" y="0" width="100mm" height="100mm"/>')
lmd('wide', page(image(png(40000, 1, False))))
lmd('dataurl', page('<image xlink:href="data:;base64,' + 'A' * (90 << 20) + '" width="10mm" height="10mm"/>'))
lmd('pages1m', '<page/>' * 1000001)
lmd('pictures', page(image(png(8192, 8192))) * 17)
EOF

for name in rects groups pages backgrounds arcs100k arcs400k text2m text5m svgfont gradients wide dataurl pages1m \
    pictures; do
  file=$work/$name.lmd
  rss=() secs=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/machine/spool"
    # Under an address-space cap and the time the server gives a print program, for documents that still pass them.
    /usr/bin/time -f '%M %e' -o "$work/time" prlimit --as=$((6 << 30)) timeout 120 "$build/bin/lmprint" "$file" \
      -pn "Multi Paper Color" 2>"$work/err" || true
    read -r kb s < "$work/time"
    rss+=("$kb") secs+=("$s")
  done
  median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  largest() { printf '%s\n' "$@" | sort -g | tail -1; }
  printf '%-12s %6s bytes  peak RSS median %6.1f MB (largest %6.1f MB)  wall median %5.2f s (largest %5.2f s)\n' \
    "$name" "$(stat -c %s "$file")" "$(awk -v k="$(median "${rss[@]}")" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(largest "${rss[@]}")" 'BEGIN {print k / 1024}')" "$(median "${secs[@]}")" "$(largest "${secs[@]}")"
  spooled=$(find "$work/machine/spool" -name '*.pdf' -printf '%s\n' 2>/dev/null | head -1)
  echo "  $(grep -m1 'did not print' "$work/err" || echo "printed, ${spooled:-0} bytes of PDF")"
done
