#!/usr/bin/env python3
"""Latency of the local print server's "version" beside nginx serving a 100-byte file, in one run.

Both servers run on loopback ports of their own; the print server holds N long polls (one per page
session) the whole time: a process of their own sends each poll again as soon as it is answered (at its
30 s time-out), as a page does. Requests alternate between the two servers, each over a new connection and
over one kept-alive connection, so both see the same machine load. Reports p50 and p99 of each and
their ratios (print server / nginx, goal at most 2), first with the polls alone, then during each of
these loads on the print server:
  - 4200 connections that each sent a "print" POST head with "Content-Length: 1000000" and no body,
  - 4200 POSTs without Content-Length (bodyless),
  - 4200 long polls on the shared queue of requests without a session,
  - TLS handshakes (TLS 1.3, a new session each), as fast as `clients` processes make them: "openssl s_time"
    where the openssl program is installed (it makes them several times faster than Python's ssl), else
    Python clients. Four s_time processes made 1500-2000 a second on a 15-core machine.
Each load line also gives the print server's threads and resident memory, which should stay flat. The goal
(both ratios at most 2 on new and kept-alive connections with the polls held) is judged on the first lines.
The ratios are taken in one run, so that both servers see the same machine.
Then the busy machine: a process spinning on every core while it measures, in `busy_runs` paired runs (both
servers in each run, interleaved); it reports each run, the medians of their ratios (the goal is judged on
these), the load average, and the thread wake-ups per request of each server (context switches of all its
threads, which a request that is handed from thread to thread pays for).
Bounded: it stops by itself. Installs Debian's nginx when it is missing (apt-get, with sudo unless root).

Usage: bench/server_latency.py <build-dir> [polls] [requests] [flood] [clients] [busy_runs] [only-busy]
  only-busy: "1" measures the polls alone and the busy machine, without the floods and handshakes.
       bench/server_latency.py <build-dir> pinned [pairs] [requests] [polls]
       bench/server_latency.py <build-dir> pinned-core [pairs] [requests] [polls]
       bench/server_latency.py <build-dir> pinned-one [pairs] [requests] [polls]
  pinned: the pinned busy setup, on the product binary lm3service (its own folders under a temporary one, its
  page sessions issued by `version` requests as a page gets them); pinned-core on lm3_bench_server, the server's
  core without the settings pages' handler. Both servers are pinned to the same two idle cores (the two that were idlest
  over a second), each started with setsid, a busy loop of its own spins on each of those cores, the print
  server holds `polls` long polls (1000), and the client (the measuring process, the poll keeper) runs on the
  other cores. Each of `pairs` (9, at least 7) paired runs sends `requests` (8000) kept-alive `version`
  requests to the print server and as many requests for the 100-byte file to nginx, alternating one by one;
  it reports each pair's p50 and p99, the medians of the pairs' ratios (goal: at most 2), and per request the
  time each server's threads waited on the run queue and their wake-ups, with the servers' threads' moves between
  cores and the cores their serving threads (most voluntary switches) last ran on. The pinned setups measure with the C
  client lm3_latency_client (bench/latency_client.c) of the build, which keeps up with both servers.
"""
import json
import multiprocessing
import os
import resource
import selectors
import shutil
import socket
import ssl
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from lm3_start import listening_port

HOST = "127.0.0.1"


def free_port():
    s = socket.socket()
    s.bind((HOST, 0))
    port = s.getsockname()[1]
    s.close()
    return port


def read_answer(sock):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            raise RuntimeError("connection closed")
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        k, _, v = line.partition(b":")
        if k.strip().lower() == b"content-length":
            length = int(v)
    while len(body) < length:
        body += sock.recv(65536)
    status = int(head.split(b" ", 2)[1])
    if status != 200:
        print("answer:", (head + b"\r\n\r\n" + body)[:400].decode("latin1"), file=sys.stderr)
    return status


def keep_polls(port, sessions, ready, stop, renewed):
    """Holds one long poll per session and sends the next as soon as one is answered (its time-out is
    30 s), in a process of its own so that the answers do not hold up the measuring process."""
    sel = selectors.DefaultSelector()

    def poll(s):
        c = socket.create_connection((HOST, port))
        c.sendall(f"GET /inapi/lmd/1/event?s={s['s']} HTTP/1.1\r\nHost: x\r\nOrigin: {s['origin']}\r\n\r\n".encode())
        c.setblocking(False)
        sel.register(c, selectors.EVENT_READ, [s, b""])

    for s in sessions:
        poll(s)
    ready.set()
    while not stop.is_set():
        for key, _ in sel.select(timeout=0.2):
            c, (s, data) = key.fileobj, key.data
            try:
                chunk = c.recv(65536)
            except BlockingIOError:
                continue
            except OSError:
                chunk = b""
            data += chunk
            head, sep, body = data.partition(b"\r\n\r\n")
            length = next((int(v) for k, _, v in (line.partition(b":") for line in head.split(b"\r\n")[1:])
                           if k.strip().lower() == b"content-length"), 0)
            if chunk and not (sep and len(body) >= length):
                key.data[1] = data
                continue
            # Answered (or closed): the page polls again at once, on a new connection when it was closed.
            sel.unregister(c)
            if chunk and b"connection: close" not in head.lower():
                c.setblocking(True)
                c.sendall(f"GET /inapi/lmd/1/event?s={s['s']} HTTP/1.1\r\nHost: x\r\nOrigin: {s['origin']}\r\n\r\n".encode())
                c.setblocking(False)
                sel.register(c, selectors.EVENT_READ, [s, b""])
            else:
                c.close()
                poll(s)
            with renewed.get_lock():
                renewed.value += 1


def timed(fn):
    t0 = time.perf_counter()
    fn()
    return (time.perf_counter() - t0) * 1000


def pct(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(len(v) * p))]


def start_nginx(tmp, port):
    www = os.path.join(tmp, "www")
    os.makedirs(www)
    with open(os.path.join(www, "small.txt"), "wb") as f:
        f.write(b"x" * 100)
    conf = os.path.join(tmp, "nginx.conf")
    with open(conf, "w") as f:
        f.write(f"""
daemon off;
worker_processes 1;
pid {tmp}/nginx.pid;
error_log {tmp}/error.log;
events {{ worker_connections 4096; }}
http {{
  access_log off;
  client_body_temp_path {tmp}/body; proxy_temp_path {tmp}/proxy; fastcgi_temp_path {tmp}/fcgi;
  uwsgi_temp_path {tmp}/uwsgi; scgi_temp_path {tmp}/scgi;
  keepalive_requests 1000;
  server {{ listen {HOST}:{port}; root {www}; }}
}}
""")
    os.chmod(tmp, 0o755)
    # In a session of its own, as the print server: neither shares the load processes' scheduling group.
    return subprocess.Popen(["/usr/sbin/nginx", "-c", conf], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


def ensure_nginx():
    if os.path.exists("/usr/sbin/nginx"):
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    cmd = sudo + ["apt-get", "install", "-y", "--no-install-recommends", "nginx"]
    if subprocess.call(cmd, env=env) != 0:
        subprocess.check_call(sudo + ["apt-get", "update"], env=env)
        subprocess.check_call(cmd, env=env)


def handshakes(port, stop, made):
    """Makes TLS handshakes one after the other until `stop` is set; adds their number to `made`."""
    ctx = ssl.create_default_context()
    ctx.check_hostname = False
    ctx.verify_mode = ssl.CERT_NONE
    ctx.set_alpn_protocols(["http/1.1"])
    n = 0
    while not stop.is_set():
        try:
            with socket.create_connection((HOST, port)) as raw:
                with ctx.wrap_socket(raw, server_hostname="localhost"):
                    n += 1
        except OSError:
            time.sleep(0.01)
    with made.get_lock():
        made.value += n


def start_handshakes(port, clients):
    """Starts the handshake load; returns a function that stops it and answers how many were made."""
    openssl = shutil.which("openssl")
    if openssl:
        stop_flag = threading.Event()
        counts = [0] * clients

        def client(i):
            # Runs of 2 s each until stopped, each counted from its summary line.
            while not stop_flag.is_set():
                out = subprocess.run([openssl, "s_time", "-connect", f"{HOST}:{port}", "-new", "-time", "2"],
                                     capture_output=True, text=True, timeout=60).stdout
                for line in out.splitlines():
                    if "connections in" in line and "real seconds" in line:
                        counts[i] += int(line.split()[0])

        threads = [threading.Thread(target=client, args=(i,)) for i in range(clients)]
        for t in threads:
            t.start()

        def stop():
            stop_flag.set()
            for t in threads:
                t.join(timeout=60)
            return sum(counts)
        return stop
    stop_event = multiprocessing.Event()
    made = multiprocessing.Value("l", 0)
    procs = [multiprocessing.Process(target=handshakes, args=(port, stop_event, made)) for _ in range(clients)]
    for p in procs:
        p.start()

    def stop():
        stop_event.set()
        for p in procs:
            p.join(timeout=60)
        return made.value
    return stop


def flood(port, kind, count):
    """Opens `count` connections on the print server that each do one hostile thing, and keeps them."""
    socks = []
    for i in range(count):
        try:
            c = socket.create_connection((HOST, port))
        except OSError:
            break
        if kind == "unsent bodies":
            # On a path that takes a body: elsewhere a body this large is refused from its head.
            c.sendall(b"POST /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: https://flood.example\r\n"
                      b"Content-Length: 1000000\r\n\r\n")
        elif kind == "bodyless POSTs":
            c.sendall(b"POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://flood.example\r\n\r\n")
        elif kind == "shared-queue polls":
            c.sendall(b"GET /inapi/lmd/1/event HTTP/1.1\r\nHost: x\r\nOrigin: https://flood.example\r\n\r\n")
        socks.append(c)
    return socks


def measure(lm3_port, nginx_port, count):
    lm3_req = b"GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://bench0.example\r\n\r\n"
    nginx_req = b"GET /small.txt HTTP/1.1\r\nHost: x\r\n\r\n"

    def new_conn(port, req):
        def run():
            c = socket.create_connection((HOST, port))
            c.sendall(req)
            assert read_answer(c) == 200
            c.close()
        return run

    kept = {p: socket.create_connection((HOST, p)) for p in (lm3_port, nginx_port)}

    def kept_alive(port, req):
        def run():
            try:
                kept[port].sendall(req)
                assert read_answer(kept[port]) == 200
            except (OSError, RuntimeError):
                # Both servers end a connection after 1000 requests, as a browser finds too.
                kept[port] = socket.create_connection((HOST, port))
                kept[port].sendall(req)
                assert read_answer(kept[port]) == 200
        return run

    results = {k: [] for k in ("lm3 new", "nginx new", "lm3 kept", "nginx kept")}
    for i in range(count + 50):
        pairs = [("lm3 new", new_conn(lm3_port, lm3_req)), ("nginx new", new_conn(nginx_port, nginx_req)),
                 ("lm3 kept", kept_alive(lm3_port, lm3_req)), ("nginx kept", kept_alive(nginx_port, nginx_req))]
        if i % 2:
            pairs.reverse()
        for name, fn in pairs:
            ms = timed(fn)
            if i >= 50:  # warm-up left out
                results[name].append(ms)
    for c in kept.values():
        c.close()
    return results


GOAL = 2.0


def threads_and_rss(pid):
    """The print server's threads and resident memory (MB), from /proc."""
    threads = rss = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("Threads:"):
                threads = int(line.split()[1])
            elif line.startswith("VmRSS:"):
                rss = int(line.split()[1]) / 1024
    return threads, rss


def report(label, results, pid=None, misses=None):
    extra = ""
    if pid:
        threads, rss = threads_and_rss(pid)
        extra = f" (print server: {threads} threads, RSS {rss:.0f} MB)"
    print(label + extra)
    for kind in ("new", "kept"):
        a, b = results[f"lm3 {kind}"], results[f"nginx {kind}"]
        name = "  new connection" if kind == "new" else "  kept-alive connection"
        r50 = statistics.median(a) / statistics.median(b)
        r99 = pct(a, 0.99) / pct(b, 0.99)
        met = "goal met" if r50 <= GOAL and r99 <= GOAL else f"goal of {GOAL:g}x missed"
        if misses is not None and met != "goal met":
            misses.append(f"{label}, {name.strip()}")
        slow_a = 100 * sum(1 for v in a if v > 1.0) / len(a)
        slow_b = 100 * sum(1 for v in b if v > 1.0) / len(b)
        print(f"{name:24s} print server p50 {statistics.median(a):.3f} ms p99 {pct(a, 0.99):.3f} ms "
              f"({slow_a:.1f} % over 1 ms) | nginx p50 {statistics.median(b):.3f} ms p99 {pct(b, 0.99):.3f} ms "
              f"({slow_b:.1f} %) | ratio p50 {r50:.2f} p99 {r99:.2f} | {met}")
    sys.stdout.flush()


def spin(parent):
    # Ends with the bench, also when the bench is killed.
    n = 0
    while True:
        n += 1
        if n % 1000000 == 0 and os.getppid() != parent:
            return


def start_cpu_load(n):
    """A process spinning on each of `n` cores; returns a function that stops them."""
    procs = [multiprocessing.Process(target=spin, args=(os.getpid(),), daemon=True) for _ in range(n)]
    for p in procs:
        p.start()

    def stop():
        for p in procs:
            p.terminate()
        for p in procs:
            p.join(timeout=10)
    return stop


def process_tree(pid):
    """The process and its children (nginx's workers)."""
    pids = [pid]
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                        pids.append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return pids


def wakeups(pid):
    """Context switches of every thread of the process and its children so far."""
    total = 0
    for p in process_tree(pid):
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            try:
                with open(f"/proc/{p}/task/{t}/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            total += int(line.split()[1])
            except OSError:
                pass
    return total


def busy_machine(lm3, nginx, lm3_port, nginx_port, count, runs):
    """Paired runs with every core busy; the medians of their ratios decide the goal."""
    cores = os.cpu_count() or 1
    print(f"busy machine: a spinning process on each of {cores} cores while measuring, {runs} paired runs; "
          f"load average before: {' '.join(f'{v:.1f}' for v in os.getloadavg())}")
    ratios = {k: [] for k in ("new p50", "new p99", "kept p50", "kept p99")}
    per_request = {"print server": [], "nginx": []}
    met = True
    for run in range(runs):
        stop = start_cpu_load(cores)
        time.sleep(1.0)
        before = (wakeups(lm3.pid), wakeups(nginx.pid))
        results = measure(lm3_port, nginx_port, count)
        after = (wakeups(lm3.pid), wakeups(nginx.pid))
        load = os.getloadavg()[0]
        stop()
        # Requests of each server in the run, warm-up included, each kind (new and kept) counted.
        served = 2 * (count + 50)
        per_request["print server"].append((after[0] - before[0]) / served)
        per_request["nginx"].append((after[1] - before[1]) / served)
        report(f"busy run {run + 1} (load average {load:.1f})", results)
        for kind in ("new", "kept"):
            a, b = results[f"lm3 {kind}"], results[f"nginx {kind}"]
            ratios[f"{kind} p50"].append(statistics.median(a) / statistics.median(b))
            ratios[f"{kind} p99"].append(pct(a, 0.99) / pct(b, 0.99))
        time.sleep(1.0)
    line = []
    for k, v in ratios.items():
        m = statistics.median(v)
        met = met and m <= GOAL
        line.append(f"{k} {m:.2f}")
    print("busy machine, medians of the paired runs' ratios (print server / nginx): " + ", ".join(line) +
          (" | goal met" if met else f" | goal of {GOAL:g}x missed"))
    print("thread wake-ups per request (median of the runs): " +
          ", ".join(f"{k} {statistics.median(v):.2f}" for k, v in per_request.items()))
    sys.stdout.flush()
    return met


def core_idle(cores, seconds=1.0):
    """Idle share of each core over `seconds`, from /proc/stat."""
    def snap():
        out = {}
        with open("/proc/stat") as f:
            for line in f:
                if line.startswith("cpu") and line[3].isdigit():
                    parts = line.split()
                    values = [int(v) for v in parts[1:]]
                    out[int(parts[0][3:])] = (values[3] + values[4], sum(values))
        return out
    a = snap()
    time.sleep(seconds)
    b = snap()
    return {c: (b[c][0] - a[c][0]) / max(1, b[c][1] - a[c][1]) for c in cores if c in a and c in b}


def run_queue_wait(pid):
    """Nanoseconds that the threads of the process and its children have waited on the run queue so far."""
    total = 0
    for p in process_tree(pid):
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            try:
                with open(f"/proc/{p}/task/{t}/schedstat") as f:
                    total += int(f.read().split()[1])
            except (OSError, IndexError, ValueError):
                pass
    return total


def migrations(pid):
    """Moves of the process's threads from one core to another so far (the kernel's se.nr_migrations)."""
    total = 0
    for p in process_tree(pid):
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            try:
                with open(f"/proc/{p}/task/{t}/sched") as f:
                    for line in f:
                        if line.startswith("se.nr_migrations"):
                            total += int(line.split(":")[1])
            except (OSError, IndexError, ValueError):
                pass
    return total


def busiest_core(pid):
    """The core the process's thread with the most voluntary switches last ran on (its serving thread)."""
    best = (-1, None)
    for p in process_tree(pid):
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            try:
                with open(f"/proc/{p}/task/{t}/status") as f:
                    vol = next(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches"))
                with open(f"/proc/{p}/task/{t}/stat") as f:
                    core = int(f.read().rsplit(")", 1)[1].split()[36])
            except (OSError, IndexError, ValueError, StopIteration):
                continue
            best = max(best, (vol, core), key=lambda x: x[0])
    return best[1]


def by_thread(pid):
    """Per thread name of the process: run-queue wait (ns), voluntary and forced context switches so far."""
    out = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for t in tasks:
        try:
            with open(f"/proc/{pid}/task/{t}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                wait = int(f.read().split()[1])
            vol = forced = 0
            with open(f"/proc/{pid}/task/{t}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        vol = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches"):
                        forced = int(line.split()[1])
        except (OSError, IndexError, ValueError):
            continue
        w, v, n = out.get(name, (0, 0, 0))
        out[name] = (w + wait, v + vol, n + forced)
    return out


def spin_on(core, parent):
    os.sched_setaffinity(0, {core})
    spin(parent)


def measure_kept_c(client, lm3_port, nginx_port, count):
    """As measure_kept, by the C client (bench/latency_client.c), which keeps up: an interpreter's own delays
    after an answer came would hide the servers' tails."""
    out = subprocess.run([client, str(lm3_port), "/api/lmd/1/version", "https://bench0.example", str(nginx_port),
                          "/small.txt", str(count), "200"], capture_output=True, text=True, check=True).stdout
    lines = {line.split(" ", 1)[0]: line.split()[1:] for line in out.splitlines() if line}
    return [float(v) / 1000 for v in lines["A"]], [float(v) / 1000 for v in lines["B"]]


def measure_kept(lm3_port, nginx_port, count):
    """`count` kept-alive requests to each server, one by one in turn; their latencies in ms."""
    reqs = {lm3_port: b"GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://bench0.example\r\n\r\n",
            nginx_port: b"GET /small.txt HTTP/1.1\r\nHost: x\r\n\r\n"}
    kept = {p: socket.create_connection((HOST, p)) for p in reqs}
    for c in kept.values():
        c.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    times = {p: [] for p in reqs}
    served = {p: 0 for p in reqs}
    order = [lm3_port, nginx_port]
    for i in range(count + 200):
        for port in (order if i % 2 == 0 else order[::-1]):
            # Both servers end a connection after 1000 requests: a new one is made before that, unmeasured.
            if served[port] == 900:
                kept[port].close()
                kept[port] = socket.create_connection((HOST, port))
                kept[port].setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                served[port] = 0
                kept[port].sendall(reqs[port])
                assert read_answer(kept[port]) == 200
            t0 = time.perf_counter()
            kept[port].sendall(reqs[port])
            assert read_answer(kept[port]) == 200
            ms = (time.perf_counter() - t0) * 1000
            served[port] += 1
            if i >= 200:  # warm-up left out
                times[port].append(ms)
    for c in kept.values():
        c.close()
    return times[lm3_port], times[nginx_port]


def start_product(build, tmp, polls, preexec):
    """The product binary, lm3service, with folders of its own under `tmp` and any free ports, in a session of its
    own; its plain port, read from its log, and `polls` page sessions it issued (one site each), as the page's
    first `version` request gets them."""
    env = dict(os.environ)
    for name in ("data", "run", "tmp"):
        os.makedirs(os.path.join(tmp, name), mode=0o700, exist_ok=True)
    env.update(XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_RUNTIME_DIR=os.path.join(tmp, "run"),
               TMPDIR=os.path.join(tmp, "tmp"), LMD_HTTP_PORT="0", LMD_HTTPS_PORT="0", LMD_UI="headless")
    env.pop("LMD_MACHINE", None)
    proc = subprocess.Popen([os.path.join(build, "bin", "lm3service")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=preexec)
    port = listening_port(proc, tmp)
    sessions = []
    for i in range(polls):
        origin = f"https://bench{i}.example"
        c = socket.create_connection((HOST, port))
        c.sendall(f"GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: {origin}\r\nConnection: close\r\n\r\n"
                  .encode())
        data = b""
        while True:
            chunk = c.recv(65536)
            if not chunk:
                break
            data += chunk
        c.close()
        sessions.append({"s": json.loads(data.partition(b"\r\n\r\n")[2])["sessionId"], "origin": origin})
    return proc, port, sessions


def pinned(build, pairs, count, polls, core=False, one=False):
    client = os.path.join(build, "bin", "lm3_latency_client")
    if not os.path.exists(client):
        sys.exit(f"no {client}: build the target lm3_latency_client")
    ensure_nginx()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    allowed = sorted(os.sched_getaffinity(0))
    if len(allowed) < 3:
        sys.exit("the pinned setup needs at least three cores")
    idle = core_idle(allowed)
    server_cores = sorted(sorted(idle, key=lambda c: -idle[c])[:2])
    client_cores = [c for c in allowed if c not in server_cores]
    # The client (this process, the poll keeper) on the other cores; each server on the two in a session of its
    # own (setsid).
    os.sched_setaffinity(0, client_cores)
    serving = server_cores[:1] if one else server_cores
    pin = lambda: os.sched_setaffinity(0, serving)  # noqa: E731
    tmp = tempfile.mkdtemp(prefix="lm3pin")
    sessions_file = os.path.join(tmp, "sessions.json")
    if core:
        lm3 = subprocess.Popen([os.path.join(build, "bin", "lm3_bench_server"), "0", str(polls), sessions_file],
                               stdout=subprocess.PIPE, text=True, start_new_session=True, preexec_fn=pin)
    else:
        lm3, lm3_port, sessions = start_product(build, tmp, polls, pin)
    nginx_port = free_port()
    os.sched_setaffinity(0, serving)
    nginx = start_nginx(tmp, nginx_port)
    os.sched_setaffinity(0, client_cores)
    keeper = None
    spinners = []
    stop_polls = multiprocessing.Event()
    renewed = multiprocessing.Value("l", 0)
    try:
        if core:
            ready = lm3.stdout.readline().split()
            lm3_port = int(ready[1])
            sessions = json.load(open(sessions_file))
        polls_ready = multiprocessing.Event()
        keeper = multiprocessing.Process(target=keep_polls, args=(lm3_port, sessions, polls_ready, stop_polls, renewed),
                                         daemon=True)
        keeper.start()
        polls_ready.wait(timeout=120)
        for _ in range(100):
            try:
                socket.create_connection((HOST, nginx_port)).close()
                break
            except OSError:
                time.sleep(0.05)
        # A busy loop of its own on each of the servers' cores, for the whole run.
        spinners = [multiprocessing.Process(target=spin_on, args=(c, os.getpid()), daemon=True) for c in server_cores]
        for p in spinners:
            p.start()
        time.sleep(1.0)
        print(f"pinned busy setup ({'lm3_bench_server, the core without the web handler' if core else 'lm3service'}): "
              f"both servers on cores {serving} (idle before: "
              f"{', '.join(f'{idle[c] * 100:.0f} %' for c in serving)}), each in a session of its own, a busy "
              f"loop on each of cores {server_cores}; the client on cores {client_cores[0]}-{client_cores[-1]}; {polls} long "
              f"polls held; {pairs} paired runs of {count} kept-alive requests each; load average "
              f"{' '.join(f'{v:.1f}' for v in os.getloadavg())}")
        ratios = {"p50": [], "p99": []}
        waits = {"print server": [], "nginx": []}
        wakes = {"print server": [], "nginx": []}
        for run in range(pairs):
            before = [(run_queue_wait(p.pid), wakeups(p.pid)) for p in (lm3, nginx)]
            threads_before = by_thread(lm3.pid)
            moves_before = [migrations(p.pid) for p in (lm3, nginx)]
            renewed_before = renewed.value
            a, b = measure_kept_c(client, lm3_port, nginx_port, count)
            renewed_during = renewed.value - renewed_before
            after = [(run_queue_wait(p.pid), wakeups(p.pid)) for p in (lm3, nginx)]
            threads_after = by_thread(lm3.pid)
            moves = [migrations(p.pid) - m for p, m in zip((lm3, nginx), moves_before)]
            n = count + 200
            for name, x, y in (("print server", before[0], after[0]), ("nginx", before[1], after[1])):
                waits[name].append((y[0] - x[0]) / n / 1000)
                wakes[name].append((y[1] - x[1]) / n)
            r50 = statistics.median(a) / statistics.median(b)
            r99 = pct(a, 0.99) / pct(b, 0.99)
            ratios["p50"].append(r50)
            ratios["p99"].append(r99)
            print(f"pair {run + 1}: print server p50 {statistics.median(a):.3f} ms p99 {pct(a, 0.99):.3f} ms | "
                  f"nginx p50 {statistics.median(b):.3f} ms p99 {pct(b, 0.99):.3f} ms | ratio p50 {r50:.2f} "
                  f"p99 {r99:.2f} | run-queue wait per request: print server {waits['print server'][-1]:.1f} us, "
                  f"nginx {waits['nginx'][-1]:.1f} us | threads' moves between cores: print server {moves[0]}, "
                  f"nginx {moves[1]}, serving cores {busiest_core(lm3.pid)} / {busiest_core(nginx.pid)} | polls answered at their time-out and sent again meanwhile: "
                  f"{renewed_during}")
            # Where the print server's waits are: per request, by thread name (switches voluntary / forced).
            parts = []
            for name, (w, v, f) in sorted(threads_after.items()):
                w0, v0, f0 = threads_before.get(name, (0, 0, 0))
                if v - v0 or f - f0:
                    parts.append(f"{name} {(w - w0) / n / 1000:.1f} us, {(v - v0) / n:.2f} / {(f - f0) / n:.3f}")
            print("   print server threads per request (run-queue wait, switches voluntary / forced): " + "; ".join(parts))
            sys.stdout.flush()
        m50, m99 = statistics.median(ratios["p50"]), statistics.median(ratios["p99"])
        met = m50 <= GOAL and m99 <= GOAL
        print(f"pinned busy setup, medians of the {pairs} pairs' ratios (print server / nginx): p50 {m50:.2f}, "
              f"p99 {m99:.2f} | " + ("goal met" if met else f"goal of {GOAL:g}x missed"))
        print("per request (medians of the pairs): run-queue wait " +
              ", ".join(f"{k} {statistics.median(v):.1f} us" for k, v in waits.items()) + "; thread wake-ups " +
              ", ".join(f"{k} {statistics.median(v):.2f}" for k, v in wakes.items()))
    finally:
        for p in spinners:
            p.terminate()
        stop_polls.set()
        if keeper:
            keeper.join(timeout=10)
            if keeper.is_alive():
                keeper.terminate()
        lm3.terminate()
        nginx.terminate()
        lm3.wait(timeout=20)
        nginx.wait(timeout=20)
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    build = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] in ("pinned", "pinned-core", "pinned-one"):
        pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 9
        if pairs < 7:
            sys.exit("at least 7 pairs")
        count = int(sys.argv[4]) if len(sys.argv) > 4 else 8000
        polls = int(sys.argv[5]) if len(sys.argv) > 5 else 1000
        pinned(build, pairs, count, polls, core=sys.argv[2] == "pinned-core", one=sys.argv[2] == "pinned-one")
        return
    polls = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    flood_size = int(sys.argv[4]) if len(sys.argv) > 4 else 4200
    clients = int(sys.argv[5]) if len(sys.argv) > 5 else 4
    busy_runs = int(sys.argv[6]) if len(sys.argv) > 6 else 5
    only_busy = len(sys.argv) > 7 and sys.argv[7] == "1"
    ensure_nginx()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    tmp = tempfile.mkdtemp(prefix="lm3lat")
    sessions_file = os.path.join(tmp, "sessions.json")
    # Each server in a session of its own (setsid): a server in the bench's session would share the scheduling
    # group of the busy loops the bench starts, and wait on the run queue many times longer.
    lm3 = subprocess.Popen([os.path.join(build, "bin", "lm3_bench_server"), "0", str(polls), sessions_file],
                           stdout=subprocess.PIPE, text=True, start_new_session=True)
    nginx_port = free_port()
    nginx = start_nginx(tmp, nginx_port)
    keeper = None
    stop_polls = multiprocessing.Event()
    renewed = multiprocessing.Value("l", 0)
    try:
        ready = lm3.stdout.readline().split()
        lm3_port, tls_port = int(ready[1]), int(ready[2])
        sessions = json.load(open(sessions_file))
        # Long polls held on the print server (its poll time-out is 30 s: they are renewed as they end).
        polls_ready = multiprocessing.Event()
        keeper = multiprocessing.Process(target=keep_polls, args=(lm3_port, sessions, polls_ready, stop_polls, renewed),
                                         daemon=True)
        keeper.start()
        polls_ready.wait(timeout=120)
        for _ in range(100):
            try:
                socket.create_connection((HOST, nginx_port)).close()
                break
            except OSError:
                time.sleep(0.05)
        time.sleep(1.0)

        print(f"{polls} long polls held on the print server; {count} requests of each kind, interleaved; "
              f"goal: ratios at most {GOAL:g}")
        misses = []
        report("polls only", measure(lm3_port, nginx_port, count), lm3.pid, misses)
        if not busy_machine(lm3, nginx, lm3_port, nginx_port, count, busy_runs):
            misses.append("busy machine")
        for kind in () if only_busy else ("unsent bodies", "bodyless POSTs", "shared-queue polls"):
            socks = flood(lm3_port, kind, flood_size)
            time.sleep(1.0)
            report(f"during {len(socks)} {kind}", measure(lm3_port, nginx_port, count), lm3.pid)
            for c in socks:
                c.close()
            time.sleep(1.0)
        if not only_busy:
            t0 = time.perf_counter()
            stop = start_handshakes(tls_port, clients)
            time.sleep(1.0)
            results = measure(lm3_port, nginx_port, count)
            made = stop()
            seconds = time.perf_counter() - t0
            report(f"during TLS handshakes (about {made / seconds:.0f} a second)", results, lm3.pid)
        # The goal is kept with the polls held; the loads show what they cost.
        print("goal with the polls held: " + ("met" if not misses else "missed: " + "; ".join(misses)) +
              f" (polls answered at their time-out and sent again: {renewed.value})")
    finally:
        stop_polls.set()
        if keeper:
            keeper.join(timeout=10)
            if keeper.is_alive():
                keeper.terminate()
        lm3.terminate()
        nginx.terminate()
        lm3.wait(timeout=20)
        nginx.wait(timeout=20)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
