#!/usr/bin/env python3
"""A victim page's printer lists while other sites keep theirs in flight.

Starts the product binary lm3service (its own folders under a temporary one, any free port) with a stand-in
lister that takes `run_ms` (50) and writes a one-printer list. A victim site asks its printers every 0.1 s over a
kept-alive connection for `seconds` (4), first with the server idle, then while `sites` (3) other sites keep
`conns` (24) printer-list requests each in flight (one kept-alive connection each, the next request sent as the
answer comes), in `pairs` (7) paired rounds. Reports per round the victim's p50 and p99 idle and under load (of
the lists it got), its refusals, the load's answers and refusals, and the medians of the rounds' ratios load / idle (goal: at most 2,
and no refusal of the victim).

Usage: bench/server_lister.py <build-dir> [pairs] [sites] [conns] [seconds] [run_ms]
"""
import multiprocessing
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from lm3_start import listening_port

HOST = "127.0.0.1"


def read_answer(sock, buf):
    """One answer of a kept-alive connection: (status, body); `buf` keeps what came after it."""
    while b"\r\n\r\n" not in buf[0]:
        chunk = sock.recv(65536)
        if not chunk:
            raise ConnectionError("closed")
        buf[0] += chunk
    head, _, rest = buf[0].partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while len(rest) < length:
        chunk = sock.recv(65536)
        if not chunk:
            raise ConnectionError("closed")
        rest += chunk
    buf[0] = rest[length:]
    return int(head.split(b" ")[1]), rest[:length]


def request(origin):
    return (f"GET /api/lmd/1/printers HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: {origin}\r\n\r\n").encode()


def load(port, sites, conns, stop, counts):
    """In a process of its own: `sites` x `conns` connections, each with a printer list always in flight."""
    answered = [0] * (sites * conns)
    refused = [0] * (sites * conns)

    def one(k):
        origin = f"https://load{k // conns}.example"
        req = request(origin)
        while not stop.is_set():
            try:
                s = socket.create_connection((HOST, port))
                buf = [b""]
                while not stop.is_set():
                    s.sendall(req)
                    status, _ = read_answer(s, buf)
                    answered[k] += 1
                    refused[k] += status != 200
                s.close()
            except OSError:
                time.sleep(0.01)

    threads = [threading.Thread(target=one, args=(k,), daemon=True) for k in range(sites * conns)]
    for t in threads:
        t.start()
    stop.wait()
    counts.put((sum(answered), sum(refused)))


def victim(port, seconds):
    s = socket.create_connection((HOST, port))
    buf = [b""]
    req = request("https://victim.example")
    times, refused = [], 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        t0 = time.perf_counter()
        s.sendall(req)
        status, _ = read_answer(s, buf)
        if status == 200:  # the times of the lists it got
            times.append((time.perf_counter() - t0) * 1000)
        refused += status != 200
        time.sleep(0.1)
    s.close()
    times.sort()
    return times or [float("nan")], refused


def pct(v, p):
    return v[min(len(v) - 1, int(len(v) * p))]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    sites = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    conns = int(sys.argv[4]) if len(sys.argv) > 4 else 24
    seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 4
    run_ms = int(sys.argv[6]) if len(sys.argv) > 6 else 50
    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    tmp = tempfile.mkdtemp(prefix="lm3lister")
    lister = os.path.join(tmp, "lmn")
    with open(lister, "w") as f:
        f.write("#!/bin/sh\nsleep %.3f\nprintf '[{\"name\":\"A\",\"index\":0}]' > \"$XDG_DATA_HOME/lmd/$1\"\n" % (run_ms / 1000))
    os.chmod(lister, 0o755)
    env = dict(os.environ)
    for name in ("data", "run", "tmp"):
        os.makedirs(os.path.join(tmp, name), mode=0o700, exist_ok=True)
    env.update(XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_RUNTIME_DIR=os.path.join(tmp, "run"),
               TMPDIR=os.path.join(tmp, "tmp"), LMD_HTTP_PORT="0", LMD_HTTPS_PORT="0", LMD_UI="headless",
               LMD_LISTER_PROGRAM=lister)
    env.pop("LMD_MACHINE", None)
    proc = subprocess.Popen([os.path.join(build, "bin", "lm3service")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    port = listening_port(proc, tmp)
    print(f"load: {sites} sites x {conns} connections, a run {run_ms} ms, {pairs} rounds of {seconds} s each way; "
          f"load average {os.getloadavg()[0]:.1f}")
    p50s, p99s, victim_refused = [], [], 0
    try:
        for r in range(pairs):
            idle, idle_refused = victim(port, seconds)
            stop = multiprocessing.Event()
            counts = multiprocessing.Queue()
            loader = multiprocessing.Process(target=load, args=(port, sites, conns, stop, counts))
            loader.start()
            time.sleep(0.5)
            busy, busy_refused = victim(port, seconds)
            stop.set()
            answered, refused = counts.get()
            loader.join(10)
            victim_refused += idle_refused + busy_refused
            p50s.append(statistics.median(busy) / statistics.median(idle))
            p99s.append(pct(busy, 0.99) / pct(idle, 0.99))
            print(f"round {r + 1}: victim idle p50 {statistics.median(idle):.1f} ms p99 {pct(idle, 0.99):.1f} ms, "
                  f"under load p50 {statistics.median(busy):.1f} ms p99 {pct(busy, 0.99):.1f} ms "
                  f"(ratios {p50s[-1]:.2f} / {p99s[-1]:.2f}); victim refused {idle_refused + busy_refused} of "
                  f"{len(idle) + len(busy) + idle_refused + busy_refused}; load answered {answered}, refused {refused}")
            time.sleep(0.3)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"medians of the rounds' ratios, under load / idle: p50 {statistics.median(p50s):.2f}, "
          f"p99 {statistics.median(p99s):.2f}; victim refused {victim_refused} times (goal: ratios at most 2, none refused)")


if __name__ == "__main__":
    main()
