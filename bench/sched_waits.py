#!/usr/bin/env python3
"""How long woken threads wait on the run queue, from the scheduler's trace, while a command runs.

Usage: bench/sched_waits.py <cores> <command> [args...]
  e.g. bench/sched_waits.py 0-3 taskset -c 0-3 bench/server_latency.py build/rel pinned-one 7 8000

Records sched_switch and sched_wakeup on <cores> with perf while the command runs (its output is shown), then
prints for each thread name woken there at least 100 times: wake-ups, the wait from the wake-up to the thread's
run (p50, p99, max), how many waited over 1 ms, and where in the scheduler's tick those long waits ended on
the core with most of them (how many ended within one 100 us of the tick, their end times taken modulo the
tick, HZ from CONFIG_HZ or 250; each core keeps its own tick): nearly all says they ended on the tick. Needs perf and access to the scheduler's trace points.
"""
import collections
import gzip
import re
import subprocess
import sys
import tempfile


def tick_us():
    try:
        with gzip.open("/proc/config.gz", "rt") as f:
            for line in f:
                if line.startswith("CONFIG_HZ="):
                    return 1e6 / int(line.split("=")[1])
    except OSError:
        pass
    return 4000.0


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    cores, command = sys.argv[1], sys.argv[2:]
    with tempfile.NamedTemporaryFile(suffix=".data") as data:
        subprocess.run(["perf", "record", "-q", "-o", data.name, "-e", "sched:sched_switch,sched:sched_wakeup",
                        "-C", cores, "--"] + command, check=False)
        text = subprocess.run(["perf", "script", "-i", data.name, "-F", "cpu,time,event,trace"],
                              capture_output=True, text=True).stdout
    line_re = re.compile(r"\s*\[(\d+)\]\s+([\d.]+):\s+sched:(\w+):\s+(.*)")
    woken = {}  # pid -> (time, name)
    waits = collections.defaultdict(list)  # name -> [(wait us, end time)]
    for line in text.splitlines():
        m = line_re.match(line)
        if not m:
            continue
        cpu, t, event, rest = int(m.group(1)), float(m.group(2)), m.group(3), m.group(4)
        if event == "sched_wakeup":
            pid = re.search(r" pid=(\d+)", rest)
            name = re.search(r"comm=(.*?) pid=", rest)
            if pid and name:
                woken[int(pid.group(1))] = (t, name.group(1))
        elif event == "sched_switch":
            nxt = re.search(r"next_pid=(\d+)", rest)
            if nxt and int(nxt.group(1)) in woken:
                t0, name = woken.pop(int(nxt.group(1)))
                waits[name].append(((t - t0) * 1e6, t * 1e6, cpu))
    tick = tick_us()
    print(f"waits from wake-up to run on cores {cores} (tick {tick:.0f} us)")
    for name, rows in sorted(waits.items(), key=lambda kv: -len(kv[1])):
        if len(rows) < 100:
            continue
        us = sorted(w for w, _, _ in rows)
        n = len(us)
        long_ends = collections.defaultdict(list)
        for w, end, cpu in rows:
            if w > 1000:
                long_ends[cpu].append(end % tick)
        count = sum(len(v) for v in long_ends.values())
        spread = ""
        if long_ends:
            cpu, ph = max(long_ends.items(), key=lambda kv: len(kv[1]))
            # the 100 us of the tick (circular) in which most of those waits ended
            ph.sort()
            wrapped = ph + [x + tick for x in ph]
            best, j = 0, 0
            for i in range(len(ph)):
                while wrapped[j] < wrapped[i] + 100:
                    j += 1
                best = max(best, j - i)
            spread = f"; on core {cpu} {len(ph)} of them, {best} ending within one 100 us of the tick"
        print(f"  {name}: {n} wake-ups, wait p50 {us[n // 2]:.0f} us, p99 {us[int(n * 0.99)]:.0f} us, "
              f"max {us[-1]:.0f} us; {count} over 1 ms{spread}")


if __name__ == "__main__":
    main()
