#!/usr/bin/env python3
"""The print server under a flood of kept-alive `version` requests on a busy machine: its memory, an error
answer, and its stop.

Starts the product binary lm3service (its own folders under a temporary one, any free port) pinned to the two
idlest cores with a busy loop spinning on each, and floods it from `clients` (8) C clients (lm3_latency_client of
the build, each one kept-alive connection after another) on the other cores for `seconds` (15). Meanwhile it
reads its resident memory each 0.5 s, and halfway asks `papers?id=x` (whose handler logs an error) and times the
answer. Then it sends SIGTERM and times the process's end. `rounds` (7) rounds, each on a new server; reports each
round and the medians. Goals: memory grows by at most 64 MiB, the error answer within 2 s, the stop within 5 s.

Usage: bench/server_flood.py <build-dir> [rounds] [seconds] [clients]
"""
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

from lm3_start import listening_port

HOST = "127.0.0.1"


def core_idle(cores):
    def sample():
        out = {}
        with open("/proc/stat") as f:
            for line in f:
                if line.startswith("cpu") and line[3].isdigit():
                    parts = line.split()
                    out[int(parts[0][3:])] = (int(parts[4]) + int(parts[5]), sum(int(p) for p in parts[1:]))
        return out
    a = sample()
    time.sleep(1.0)
    b = sample()
    return {c: (b[c][0] - a[c][0]) / max(1, b[c][1] - a[c][1]) for c in cores if c in a and c in b}


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def spin(core):
    os.sched_setaffinity(0, {core})
    while True:
        pass


def one_round(build, server_cores, client_cores, seconds, clients):
    tmp = tempfile.mkdtemp(prefix="lm3flood")
    env = dict(os.environ)
    for name in ("data", "run", "tmp"):
        os.makedirs(os.path.join(tmp, name), mode=0o700, exist_ok=True)
    env.update(XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_RUNTIME_DIR=os.path.join(tmp, "run"),
               TMPDIR=os.path.join(tmp, "tmp"), LMD_HTTP_PORT="0", LMD_HTTPS_PORT="0", LMD_UI="headless")
    env.pop("LMD_MACHINE", None)
    proc = subprocess.Popen(["prlimit", "--as=4294967296", os.path.join(build, "bin", "lm3service")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                            preexec_fn=lambda: os.sched_setaffinity(0, server_cores))
    port = listening_port(proc, tmp)
    spinners = []
    for c in server_cores:
        pid = os.fork()
        if pid == 0:
            spin(c)
        spinners.append(pid)
    client = os.path.join(build, "bin", "lm3_latency_client")
    flood = [subprocess.Popen([client, str(port), "/api/lmd/1/version", f"https://flood{k}.example", str(port),
                               "/api/lmd/1/version", "100000000", "0",
                               f"https://flood{k}.example"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, preexec_fn=lambda: os.sched_setaffinity(0, client_cores))
             for k in range(clients)]
    start_rss = rss_mib(proc.pid)
    most = start_rss
    error_s = None
    t0 = time.monotonic()
    while time.monotonic() - t0 < seconds:
        most = max(most, rss_mib(proc.pid))
        if error_s is None and time.monotonic() - t0 >= seconds / 2:
            s = socket.create_connection((HOST, port))
            s.settimeout(30)
            a = time.monotonic()
            s.sendall(b"GET /api/lmd/1/papers?id=x HTTP/1.1\r\nHost: x\r\nOrigin: https://victim.example\r\n"
                      b"Connection: close\r\n\r\n")
            try:
                while s.recv(65536):
                    pass
                error_s = time.monotonic() - a
            except socket.timeout:
                error_s = float("inf")
            s.close()
        time.sleep(0.5)
    most = max(most, rss_mib(proc.pid))
    a = time.monotonic()
    os.killpg(proc.pid, signal.SIGTERM)
    try:
        proc.wait(30)
        stop_s = time.monotonic() - a
    except subprocess.TimeoutExpired:
        stop_s = float("inf")
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
    for f in flood:
        f.kill()
        f.wait()
    for pid in spinners:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    dropped = 0
    logged = 0
    for name in ("lm3.log.1", "lm3.log"):
        try:
            logged += os.path.getsize(os.path.join(tmp, "data", "lmd", name))
            with open(os.path.join(tmp, "data", "lmd", name), errors="replace") as f:
                for line in f:
                    if "the log writer fell behind: " in line:
                        dropped += int(line.split("the log writer fell behind: ")[1].split(" ")[0])
        except OSError:
            pass
    shutil.rmtree(tmp, ignore_errors=True)
    return most - start_rss, error_s, stop_s, dropped, logged


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 15
    clients = int(sys.argv[4]) if len(sys.argv) > 4 else 8
    allowed = sorted(os.sched_getaffinity(0))
    idle = core_idle(allowed)
    server_cores = sorted(sorted(idle, key=lambda c: -idle[c])[:2])
    client_cores = [c for c in allowed if c not in server_cores]
    print(f"lm3service on cores {server_cores} with a busy loop on each, {clients} flooding clients on the others, "
          f"{seconds:g} s a round; load average {os.getloadavg()[0]:.1f}")
    grown, errors, stops = [], [], []
    for r in range(rounds):
        g, e, s, d, logged = one_round(build, server_cores, client_cores, seconds, clients)
        grown.append(g)
        errors.append(e)
        stops.append(s)
        print(f"round {r + 1}: resident memory grew {g:.1f} MiB, the error answer took {e:.3f} s, SIGTERM ended it "
              f"in {s:.3f} s; log entries dropped {d}, the log's last two files {logged / 1048576:.1f} MiB")
        sys.stdout.flush()
    print(f"medians: memory grew {statistics.median(grown):.1f} MiB (most {max(grown):.1f}), error answer "
          f"{statistics.median(errors):.3f} s (slowest {max(errors):.3f}), stop {statistics.median(stops):.3f} s "
          f"(slowest {max(stops):.3f}); goals 64 MiB, 2 s, 5 s")


if __name__ == "__main__":
    main()
