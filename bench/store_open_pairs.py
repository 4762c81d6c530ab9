#!/usr/bin/env python3
"""Open cost of the machine's store: one lister process on a store grown to about 70 MB against one on the
demo machine's store, in paired runs, each after a write that grew the database.

Two copies of the demo machine are made and imported once (the lister's first run); the second copy's database
then gets a registry key of large values until it is about 70 MB, and one more lister run on each copy settles
them (the check of every page that a new file gets once per boot). Each pair then writes one more value of 60 KB
into each copy (another program's write, closed, that grows the file; synced, then 0.2 s) and runs `lmn <file> PrinterNames` as a
whole process on each copy, the order turning from pair to pair. The script prints the medians of the wall and
processor times of each side and the median of the pairs' ratios grown / demo, with the machine's load average
(one minute) over the runs, since the machine may be busy. Goal: a ratio of at most 1.2.

Usage: bench/store_open_pairs.py <build> [pairs, at least 7 (default 7)] [store MB (default 70)]
       (an optimised build, for instance scripts/build build/rel -DCMAKE_BUILD_TYPE=Release)
"""
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time


def lister(build, machine, data):
    """One lister run: (wall s, processor s)."""
    env = dict(os.environ, LMD_UI="headless", LMD_MACHINE=machine, XDG_DATA_HOME=data, HOME=data)
    argv = [os.path.join(build, "bin", "lmn"), "pn.txt", "PrinterNames"]
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if proc.returncode != 0:
        raise SystemExit("%s failed with %d:\n%s" % (argv[0], proc.returncode, err[-2000:]))
    listed = os.path.join(data, "lmd", "pn.txt")
    if not os.path.exists(listed) or os.path.getsize(listed) < 10:
        raise SystemExit("the lister listed nothing on %s:\n%s" % (machine, err[-2000:]))
    return wall, usage.ru_utime + usage.ru_stime


def grow(database, megabytes):
    """Adds HKCU\\Bench with values of 64 KiB until the database holds about `megabytes` MB."""
    db = sqlite3.connect(database)
    key = db.execute("SELECT max(id) + 1 FROM reg_keys").fetchone()[0]
    db.execute("INSERT INTO reg_keys(id, hive, parent, name, folded) VALUES(?, 0, 1, 'Bench', 'bench')", (key,))
    blob = os.urandom(65536)
    for i in range(megabytes * 1000000 // 65536):
        name = "v%05d" % i
        db.execute("INSERT INTO reg_values(key, seq, name, folded, type, data) VALUES(?, ?, ?, ?, 3, ?)",
                   (key, i, name, name, blob))
    db.commit()
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()


def grow_once(database, i):
    """Another program's write of one value of 60 KB (HKCU\\Grow "g<i>"), closed: the file grows."""
    db = sqlite3.connect(database)
    row = db.execute("SELECT id FROM reg_keys WHERE parent = 1 AND folded = 'GROW'").fetchone()
    if row is None:
        key = db.execute("SELECT max(id) + 1 FROM reg_keys").fetchone()[0]
        db.execute("INSERT INTO reg_keys(id, hive, parent, name, folded) VALUES(?, 0, 1, 'Grow', 'GROW')", (key,))
    else:
        key = row[0]
    name = "g%05d" % i
    db.execute("INSERT INTO reg_values(key, seq, name, folded, type, data) VALUES(?, ?, ?, ?, 3, ?)",
               (key, i, name, name.upper(), os.urandom(60000)))
    db.commit()
    db.close()


def main():
    args = sys.argv[1:]
    if not args:
        raise SystemExit(__doc__)
    build = args.pop(0)
    pairs = int(args.pop(0)) if args else 7
    megabytes = int(args.pop(0)) if args else 70
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    demo = os.path.join(build, "bin", "demo", "machine")
    root = tempfile.mkdtemp(prefix="lmd-open-")
    try:
        sides = {}
        for name in ("demo", "grown"):
            machine = os.path.join(root, name, "machine")
            data = os.path.join(root, name, "data")
            shutil.copytree(demo, machine, symlinks=True)
            os.makedirs(data)
            lister(build, machine, data)  # imports the seeds
            sides[name] = (machine, data)
        grow(os.path.join(sides["grown"][0], "machine.db"), megabytes)
        for machine, data in sides.values():
            lister(build, machine, data)  # settles: the grown file is checked whole once
        size = os.path.getsize(os.path.join(sides["grown"][0], "machine.db")) / 1e6
        runs = {"demo": [], "grown": []}
        loads = [os.getloadavg()[0]]
        for i in range(pairs):
            order = ("demo", "grown") if i % 2 == 0 else ("grown", "demo")
            for name in order:
                database = os.path.join(sides[name][0], "machine.db")
                before = os.path.getsize(database)
                grow_once(database, i)
                if os.path.getsize(database) <= before:
                    raise SystemExit("the write did not grow %s" % database)
                os.sync()  # its pages on disk: the lister does not run beside their write-back
                time.sleep(0.2)
                runs[name].append(lister(build, *sides[name]))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(root, ignore_errors=True)
    med = lambda xs: statistics.median(xs)
    print("lister PrinterNames after a growing write, %d pairs, grown store %.1f MB, load %.1f-%.1f"
          % (pairs, size, min(loads), max(loads)))
    for name in ("demo", "grown"):
        print("  %-6s wall %7.1f ms  cpu %7.1f ms" % (name, 1000 * med([w for w, _ in runs[name]]),
                                                      1000 * med([c for _, c in runs[name]])))
    walls = sorted(g[0] / d[0] for d, g in zip(runs["demo"], runs["grown"]))
    cpus = sorted(g[1] / d[1] for d, g in zip(runs["demo"], runs["grown"]))
    print("  grown / demo: wall %.2fx  cpu %.2fx (median of the pairs' ratios; goal at most 1.2)" % (med(walls), med(cpus)))
    print("  pairs' ratios: wall %.2f-%.2f  cpu %.2f-%.2f (lowest-highest)" % (walls[0], walls[-1], cpus[0], cpus[-1]))


if __name__ == "__main__":
    main()
