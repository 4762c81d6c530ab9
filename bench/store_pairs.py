#!/usr/bin/env python3
"""The platform benchmark (platform_bench) of two builds in paired runs.

Each pair runs the benchmark binary of build A and of build B once each, as whole processes, the order turning
from pair to pair, each on its own fresh copy of the demo machine. For every benchmark the script reports the
medians of the pairs' wall and processor times per operation (Google Benchmark's real_time and cpu_time) of A
and of B, and the median of the pairs' ratios B / A, with the machine's load average (one minute) over the runs,
since the machine may be busy. With one build it reports that build's medians only.

The benchmarks: a printer object created and destroyed, the lister's printer list, a setting commit (a setting
list of 34 entries, then saved as the printer's defaults), and 1000 writes of one registry value on one HKLM
key, on the demo machine's store and on a store grown to about 300 KB (store_kb: its size on disk), a bare
one-row SQLite upsert transaction on a database of its own, and 1000 writes of one entry of a private profile of
10 and of 3000 entries. Two ratios are also reported for each build, each the median of the runs' ratios (the two
benchmarks of a ratio run in the same process, one after the other): the demo's value write over the bare upsert
(goal: at most 1.5) and the 3000-entry profile write over the 10-entry one (goal: at most 1.2), each with the
lowest and highest of the runs' ratios, since the machine may be busy.

Usage: bench/store_pairs.py <build-A> [<build-B>] [pairs, at least 7 (default 7)] [benchmark filter]
       (optimised builds with -DLMD_BENCH=ON, for instance
        scripts/build build/rel -DCMAKE_BUILD_TYPE=Release -DLMD_TESTS=OFF -DLMD_BENCH=ON)
"""
import json
import os
import statistics
import subprocess
import sys


def run(build, flt):
    """One run of the build's platform_bench: {name: (wall, cpu, unit, counters)}."""
    argv = [os.path.join(build, "bin", "platform_bench"), "--benchmark_format=json"]
    if flt:
        argv.append("--benchmark_filter=" + flt)
    env = dict(os.environ, LMD_UI="headless")
    env.pop("LMD_MACHINE", None)
    out = subprocess.run(argv, env=env, capture_output=True, text=True)
    if out.returncode != 0:
        raise SystemExit("%s failed with %d:\n%s" % (argv[0], out.returncode, out.stderr[-2000:]))
    result = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("error_occurred"):
            raise SystemExit("%s: %s: %s" % (build, b["name"], b.get("error_message", "failed")))
        counters = {k: b[k] for k in ("store_kb",) if k in b}
        result[b["name"]] = (b["real_time"], b["cpu_time"], b["time_unit"], counters)
    return result


def main():
    args = sys.argv[1:]
    if not args:
        raise SystemExit(__doc__)
    builds = [args.pop(0)]
    if args and not args[0].isdigit():
        builds.append(args.pop(0))
    pairs = int(args.pop(0)) if args else 7
    flt = args.pop(0) if args else ""
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    runs = [[] for _ in builds]
    loads = [os.getloadavg()[0]]
    for i in range(pairs):
        order = range(len(builds)) if i % 2 == 0 else reversed(range(len(builds)))
        for k in order:
            runs[k].append(run(builds[k], flt))
        loads.append(os.getloadavg()[0])
        print("pair %d of %d done" % (i + 1, pairs), file=sys.stderr)

    names = list(runs[0][0].keys())
    med = lambda xs: statistics.median(xs)
    print("builds: A = %s%s; %d pairs; medians per operation; load average %.0f-%.0f on %d cores" % (
        builds[0], ", B = %s" % builds[1] if len(builds) > 1 else "", pairs, min(loads), max(loads), os.cpu_count()))
    if len(builds) == 1:
        print("| benchmark | wall | processor | store KB |")
        print("|---|---|---|---|")
    else:
        print("| benchmark | wall A | wall B | B / A | processor A | processor B | B / A | store KB A / B |")
        print("|---|---|---|---|---|---|---|---|")
    for name in names:
        unit = runs[0][0][name][2]
        cols = []
        walls = [[r[name][0] for r in runs[k]] for k in range(len(builds))]
        cpus = [[r[name][1] for r in runs[k]] for k in range(len(builds))]
        kb = ["%.0f" % med([r[name][3]["store_kb"] for r in runs[k]]) if "store_kb" in runs[k][0][name][3]
              else "" for k in range(len(builds))]
        if len(builds) == 1:
            cols = ["%.1f %s" % (med(walls[0]), unit), "%.1f %s" % (med(cpus[0]), unit), kb[0]]
        else:
            ratio = lambda xs: med([b / a for a, b in zip(xs[0], xs[1]) if a > 0])
            cols = ["%.1f %s" % (med(walls[0]), unit), "%.1f %s" % (med(walls[1]), unit), "%.2f" % ratio(walls),
                    "%.1f %s" % (med(cpus[0]), unit), "%.1f %s" % (med(cpus[1]), unit), "%.2f" % ratio(cpus),
                    " / ".join(kb) if any(kb) else ""]
        print("| %s | %s |" % (name, " | ".join(cols)))

    # Ratios between two benchmarks of one run, each run a pair.
    ratios = [("RegistryValueWrite/demo", "BareUpsert", 1.5), ("ProfileWrite/3000", "ProfileWrite/10", 1.2)]
    find = lambda prefix: next((n for n in names if n == prefix or n.startswith(prefix + "/")), None)
    shown = [(find(a), find(b), goal) for a, b, goal in ratios if find(a) and find(b)]
    if shown:
        print()
        print("| ratio (median of the runs' ratios, lowest-highest) | build | wall | processor | goal |")
        print("|---|---|---|---|---|")
        for a, b, goal in shown:
            for k in range(len(builds)):
                walls = sorted(r[a][0] / r[b][0] for r in runs[k] if r[b][0] > 0)
                cpus = sorted(r[a][1] / r[b][1] for r in runs[k] if r[b][1] > 0)
                print("| %s / %s | %s | %.2f (%.2f-%.2f) | %.2f (%.2f-%.2f) | at most %.1f |" % (
                    a, b, "AB"[k], med(walls), walls[0], walls[-1], med(cpus), cpus[0], cpus[-1], goal))


if __name__ == "__main__":
    main()
