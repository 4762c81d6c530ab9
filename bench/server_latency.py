#!/usr/bin/env python3
"""Latency of the local print server's "version" beside nginx serving a 100-byte file, in one run.

Both servers run on loopback ports of their own; the print server holds N long polls (one per page
session) the whole time. Requests alternate between the two servers, each over a new connection and
over one kept-alive connection, so both see the same machine load. Reports p50 and p99 of each and
their ratios (print server / nginx). Bounded: it stops by itself.

Usage: bench/server_latency.py <build-dir> [polls] [requests]   (needs /usr/sbin/nginx: apt-get install nginx)
"""
import json
import os
import resource
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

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
    return status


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
    return subprocess.Popen(["/usr/sbin/nginx", "-c", conf], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    build = sys.argv[1]
    polls = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    if not shutil.which("nginx") and not os.path.exists("/usr/sbin/nginx"):
        sys.exit("nginx is not installed (apt-get install nginx)")
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    tmp = tempfile.mkdtemp(prefix="lm3lat")
    sessions_file = os.path.join(tmp, "sessions.json")
    lm3 = subprocess.Popen([os.path.join(build, "bin", "lm3_bench_server"), "0", str(polls), sessions_file],
                           stdout=subprocess.PIPE, text=True)
    nginx_port = free_port()
    nginx = start_nginx(tmp, nginx_port)
    held = []
    try:
        lm3_port = int(lm3.stdout.readline().split()[1])
        sessions = json.load(open(sessions_file))
        # Long polls held on the print server (its poll time-out is 30 s: they are renewed as they end).
        for s in sessions:
            c = socket.create_connection((HOST, lm3_port))
            c.sendall(f"GET /inapi/lmd/1/event?s={s['s']} HTTP/1.1\r\nHost: x\r\nOrigin: {s['origin']}\r\n\r\n".encode())
            held.append(c)
        for _ in range(100):
            try:
                socket.create_connection((HOST, nginx_port)).close()
                break
            except OSError:
                time.sleep(0.05)
        time.sleep(1.0)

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

        print(f"{polls} long polls held on the print server; {count} requests of each kind, interleaved")
        for kind in ("new", "kept"):
            a, b = results[f"lm3 {kind}"], results[f"nginx {kind}"]
            label = "new connection" if kind == "new" else "kept-alive connection"
            print(f"{label:22s} print server p50 {statistics.median(a):.3f} ms p99 {pct(a, 0.99):.3f} ms | "
                  f"nginx p50 {statistics.median(b):.3f} ms p99 {pct(b, 0.99):.3f} ms | "
                  f"ratio p50 {statistics.median(a) / statistics.median(b):.2f} p99 {pct(a, 0.99) / pct(b, 0.99):.2f}")
    finally:
        for c in held:
            c.close()
        lm3.terminate()
        nginx.terminate()
        lm3.wait(timeout=20)
        nginx.wait(timeout=20)
        shutil.rmtree(tmp, ignore_errors=True)


main()
