#!/usr/bin/env python3
"""Start-up of the print program, one build against another: the whole lmprint process printing the one-path
page (print_render.py's "one path" page, mostly the program's start), in paired runs.

Each build prints on its own copy of its demo machine; each pair runs both builds, the order turning from pair to
pair, and rsvg-convert on the same page once per pair as well. The script prints for each side the medians of the
wall and processor times (user + system, and each of them) and of the minor page faults, the medians of the
pairs' ratios new / old and of each side's ratio to rsvg-convert, and the machine's one-minute load average over
the runs (the machine may be busy; processor times are judged, wall times include waiting for a processor).

Usage: bench/print_start_pairs.py <old build> <new build> [pairs, at least 7 (default 15)]
       (optimised builds, for instance cmake -B build/rel -DCMAKE_BUILD_TYPE=Release -DLMD_BENCH=ON; a copy of
       an older build's bin folder works as <old build> when it holds bin/lmprint, bin/libTRELM32.so and
       bin/demo/machine)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import print_render  # noqa: E402


def run(argv, env=None):
    """(wall s, processor s, user s, system s, minor faults) of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("%s failed with %d" % (argv[0], os.waitstatus_to_exitcode(status)))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_utime, usage.ru_stime, usage.ru_minflt


def copied(build, tmp):
    """A copy of the build's program, libraries and demo machine. Both sides run on copies made the same way:
    a file just written by the linker sits in the page cache in larger pieces than a copied one, and the kernel
    maps a whole piece at a fault (fewer faults, more pages mapped), which would favour the side just built."""
    os.makedirs(os.path.join(tmp, "bin"))
    for name in os.listdir(os.path.join(build, "bin")):
        if name == "lmprint" or name.endswith(".so"):
            shutil.copy2(os.path.join(build, "bin", name), os.path.join(tmp, "bin", name))
    shutil.copytree(os.path.join(build, "bin", "demo"), os.path.join(tmp, "bin", "demo"), symlinks=True)
    return tmp


def side(build, tmp, page):
    """A function printing the page once with a copy of the build's lmprint on its own machine copy."""
    build = copied(build, os.path.join(tmp, "build"))
    env, spool = print_render.job_machine(build, tmp)
    lmd = os.path.join(tmp, "page.lmd")
    argv = [os.path.join(build, "bin", "lmprint"), lmd, "-pn", print_render.PRINTER]

    def once():
        with open(lmd, "w") as f:
            f.write('<lmd auto-print="true"><page>' + page + "</page></lmd>\n")
        shutil.rmtree(spool, ignore_errors=True)
        return run(argv, env)
    return once


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    old, new = (os.path.abspath(p) for p in sys.argv[1:3])
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    page = print_render.svg(print_render.stroked_paths(1))
    tmp = tempfile.mkdtemp(prefix="lmpstart")
    try:
        svg_file = os.path.join(tmp, "page.svg")
        with open(svg_file, "w") as f:
            f.write(page)
        rsvg = ["rsvg-convert", "-f", "pdf", "-o", os.path.join(tmp, "rsvg.pdf"), svg_file]
        a_once, b_once = side(old, os.path.join(tmp, "old"), page), side(new, os.path.join(tmp, "new"), page)
        for f in (a_once, b_once, lambda: run(rsvg)):  # warm the caches
            f()
        a, b, r, loads = [], [], [], []
        for i in range(pairs):
            order = ((a, a_once), (b, b_once), (r, lambda: run(rsvg)))
            for out, f in (order if i % 2 == 0 else order[::-1]):
                out.append(f())
            loads.append(os.getloadavg()[0])
        med = print_render.median
        print("%d pairs, medians; load average (1 min) %.1f to %.1f, median %.1f"
              % (pairs, min(loads), max(loads), med(loads)))
        print()
        print("| | old | new | new / old (median of the pairs' ratios) |")
        print("|---|---|---|---|")
        for name, k, unit in (("processor (user + system)", 1, "ms"), ("user", 2, "ms"), ("system", 3, "ms"),
                              ("wall", 0, "ms"), ("minor page faults", 4, "")):
            scale = 1000.0 if unit else 1.0
            print("| %s | %.1f %s | %.1f %s | %.3f |"
                  % (name, med(x[k] for x in a) * scale, unit, med(x[k] for x in b) * scale, unit,
                     med(y[k] / max(x[k], 1e-6) for x, y in zip(a, b))))
        print()
        print("| against rsvg-convert (median of the pairs' ratios) | old | new | rsvg-convert |")
        print("|---|---|---|---|")
        for name, k in (("processor", 1), ("wall", 0)):
            print("| %s | %.2f | %.2f | %.1f ms |"
                  % (name, med(x[k] / max(z[k], 1e-6) for x, z in zip(a, r)),
                     med(y[k] / max(z[k], 1e-6) for y, z in zip(b, r)), med(z[k] for z in r) * 1000))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
