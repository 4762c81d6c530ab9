#!/usr/bin/env python3
"""The pages of a shared library that the loader writes at load: its relocations (plain and packed) by page, and
the library's .data.rel.ro by group of symbols (bytes, relocations, pages).

Usage: bench/relocated_pages.py <library.so> [top]
       (top: also the `top` symbols of .data.rel.ro with the most relocated pages, each with its group)
"""
import bisect
import collections
import re
import subprocess
import sys


def sections(so):
    out = {}
    for line in subprocess.run(["readelf", "-SW", so], capture_output=True, text=True, check=True).stdout.splitlines():
        m = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
        if m:
            out[m.group(1)] = (int(m.group(2), 16), int(m.group(4), 16))
    return out


def relocated(so):
    """The addresses the loader writes, from `readelf -r` (packed relative relocations are listed one a line)."""
    out = []
    text = subprocess.run(["readelf", "-rW", so], capture_output=True, text=True, check=True).stdout
    relr = False
    for line in text.splitlines():
        if "Relocation section" in line:
            relr = ".relr" in line
            continue
        p = line.split()
        if not p or not re.match(r"^[0-9a-f]{8,16}$", p[0]):
            continue
        if relr or (len(p) >= 3 and p[2].startswith("R_X86_64")):
            out.append(int(p[0], 16))
    return out


def group(name):
    if name.startswith("vtable"):
        return "vtables"
    if name.startswith("typeinfo"):
        return "typeinfo"
    base = re.sub(r"<.*", "", name).split("::")[-1]
    if base == "kMembers":
        return "kMembers"
    if re.match(r"(DEV)?(AC|CSR)_", base):
        return "converter/rule specs"
    if re.search(r"Rows", base):
        return "*Rows"
    return "other"


def main():
    so = sys.argv[1]
    secs = sections(so)
    addrs = relocated(so)
    pages = {a >> 12 for a in addrs}
    print("relocated addresses %d on %d pages" % (len(addrs), len(pages)))
    if ".data.rel.ro" not in secs:
        return
    a0, size = secs[".data.rel.ro"]
    syms = []
    nm = subprocess.run(["nm", "-S", "-C", "--defined-only", so], capture_output=True, text=True).stdout
    for line in nm.splitlines():
        p = line.split(None, 3)
        if len(p) == 4:
            a = int(p[0], 16)
            if a0 <= a < a0 + size:
                syms.append((a, int(p[1], 16), p[3]))
    syms.sort()
    starts = [s[0] for s in syms]

    def sym_of(addr):
        i = bisect.bisect_right(starts, addr) - 1
        if i >= 0 and syms[i][0] <= addr < syms[i][0] + syms[i][1]:
            return syms[i][2]
        return "?"
    size_of = collections.Counter()
    rel = collections.Counter()
    pages_of = collections.defaultdict(set)
    sym_pages = collections.defaultdict(set)
    for a, s, n in syms:
        size_of[group(n)] += s
    for a in addrs:
        if a0 <= a < a0 + size:
            g = group(sym_of(a))
            rel[g] += 1
            pages_of[g].add(a >> 12)
            sym_pages[sym_of(a)].add(a >> 12)
    print(".data.rel.ro %d bytes (%d pages)" % (size, (size + 4095) // 4096))
    for g in sorted(size_of, key=lambda g: -size_of[g]):
        print("  %-22s %9d bytes %7d relocations %5d pages" % (g, size_of[g], rel[g], len(pages_of[g])))
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    if top:
        sizes = {n: s for _, s, n in syms}
        print("symbols with the most relocated pages (pages touched, bytes, group):")
        for n in sorted(sym_pages, key=lambda n: -len(sym_pages[n]))[:top]:
            print("  %5d %9d  %-20s %s" % (len(sym_pages[n]), sizes.get(n, 0), group(n), n[:110]))


if __name__ == "__main__":
    main()
