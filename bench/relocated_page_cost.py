#!/usr/bin/env python3
"""What the loader's writes into a shared library cost: the library's relocated segment (the one holding
.data.rel.ro) mapped privately, as the loader maps it, and one byte written on each page, each write a
copy-on-write fault. Prints the processor time per page (user + system, the second pass over the pages, which
are already private and fault no more, taken off) and the minor faults, medians of the runs.

Usage: bench/relocated_page_cost.py <library.so> [runs (default 9)]
"""
import mmap
import os
import re
import resource
import statistics
import subprocess
import sys
import time


def relro_segment(so):
    """(file offset, size) of the GNU_RELRO segment, widened to whole pages."""
    out = subprocess.run(["readelf", "-lW", so], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        p = line.split()
        if p and p[0] == "GNU_RELRO":
            offset, size = int(p[1], 16), int(p[4], 16)
            start = offset & ~(mmap.PAGESIZE - 1)
            return start, (offset + size - start + mmap.PAGESIZE - 1) & ~(mmap.PAGESIZE - 1)
    raise SystemExit("no GNU_RELRO segment in " + so)


def cpu():
    u = resource.getrusage(resource.RUSAGE_SELF)
    return u.ru_utime + u.ru_stime, u.ru_minflt


def once(fd, offset, size):
    m = mmap.mmap(fd, size, flags=mmap.MAP_PRIVATE, prot=mmap.PROT_READ | mmap.PROT_WRITE, offset=offset)
    pages = range(0, size, mmap.PAGESIZE)
    t0, f0 = cpu()
    for i in pages:
        m[i] = m[i] ^ 1
    t1, f1 = cpu()
    for i in pages:
        m[i] = m[i] ^ 1
    t2, _ = cpu()
    m.close()
    return (t1 - t0) - (t2 - t1), f1 - f0


def main():
    so = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    offset, size = relro_segment(so)
    fd = os.open(so, os.O_RDONLY)
    results = [once(fd, offset, size) for _ in range(runs)]
    os.close(fd)
    n = size // mmap.PAGESIZE
    t = statistics.median(r[0] for r in results)
    print("%s: %d pages of the relocated segment; %.2f ms for all, %.2f us a page; %d faults (medians of %d runs)"
          % (os.path.basename(so), n, t * 1e3, t * 1e6 / n, statistics.median(r[1] for r in results), runs))


if __name__ == "__main__":
    main()
