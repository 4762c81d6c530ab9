#!/usr/bin/env python3
"""Loopback load benchmark of the local print server (bounded; stops by itself).

Holds N long polls on N page sessions while a second client measures the latency of "version";
then queues one event per session as the print program and checks that each poll got exactly that
event; then posts a 40 MiB print upload and reads the server's peak resident memory.
Reports the server's thread count and resident memory while the polls are held.

Usage: bench/server_load.py <build-dir> [polls]   (build with -DLMD_BENCH=ON first)
"""
import asyncio
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HOST = "127.0.0.1"


def proc_status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            k, _, v = line.partition(":")
            out[k] = v.strip()
    return out


async def request(port, target, headers=None, body=b"", method="GET"):
    reader, writer = await asyncio.open_connection(HOST, port)
    head = f"{method} {target} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n"
    for k, v in (headers or {}).items():
        head += f"{k}: {v}\r\n"
    if body or method == "POST":
        head += f"Content-Length: {len(body)}\r\n"
    writer.write(head.encode() + b"\r\n" + body)
    await writer.drain()
    data = await reader.read()
    writer.close()
    status = int(data.split(b" ", 2)[1])
    return status, data.split(b"\r\n\r\n", 1)[1]


async def main():
    build = sys.argv[1]
    polls = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    tmp = tempfile.mkdtemp(prefix="lm3load")
    sessions_file = os.path.join(tmp, "sessions.json")
    # In a session of its own, out of this script's scheduling group.
    server = subprocess.Popen([os.path.join(build, "bin", "lm3_bench_server"), "0", str(polls), sessions_file],
                              stdout=subprocess.PIPE, text=True, start_new_session=True)
    try:
        port = int(server.stdout.readline().split()[1])
        sessions = json.load(open(sessions_file))
        base = proc_status(server.pid)
        origin = {"Origin": "https://bench.example"}

        # Open the long polls, a few at a time so the accept queue keeps up.
        tasks = []
        for i, s in enumerate(sessions):
            tasks.append(asyncio.create_task(request(port, f"/inapi/lmd/1/event?s={s['s']}", {"Origin": s["origin"]})))
            if i % 50 == 49:
                await asyncio.sleep(0.02)
        await asyncio.sleep(2.0)
        held = proc_status(server.pid)

        # Latency of "version" while the polls are held (sequential, bounded count).
        lat = []
        for _ in range(300):
            t0 = time.perf_counter()
            status, _ = await request(port, "/api/lmd/1/version", origin)
            lat.append((time.perf_counter() - t0) * 1000)
            assert status == 200
        lat.sort()

        # One event per session, queued by the "print program"; each poll must get exactly it.
        sem = asyncio.Semaphore(50)

        async def act(s):
            async with sem:
                return await request(port, f"/inapi/lmd/1/actionBack?s={s['s']}", {"X-Lmd-Job-Token": s["token"]})

        acts = await asyncio.gather(*(act(s) for s in sessions))
        assert all(st == 200 for st, _ in acts)
        answers = await asyncio.gather(*tasks)
        delivered = sum(1 for st, b in answers if st == 200 and json.loads(b)["code"] == 3)
        assert delivered == polls, f"{delivered} of {polls} polls got their event"
        # Nothing is left over: a second poll per session would time out; check a sample's queue is empty
        # by asking each sample session with a fresh event first.
        extra = await asyncio.gather(*(act(s) for s in sessions[:20]))
        again = await asyncio.gather(*(request(port, f"/inapi/lmd/1/event?s={s['s']}", {"Origin": s["origin"]})
                                       for s in sessions[:20]))
        assert all(json.loads(b)["code"] == 3 for _, b in again) and all(st == 200 for st, _ in extra)

        # A 40 MiB upload spills to a file: the peak resident memory barely moves.
        hwm0 = int(proc_status(server.pid)["VmHWM"].split()[0])
        boundary = "lm3benchboundary"
        doc = os.urandom(40 << 20)
        body = (f"--{boundary}\r\nContent-Disposition: form-data; name=\"data\"; filename=\"d.lmd\"\r\n"
                f"Content-Type: application/octet-stream\r\n\r\n").encode() + doc + f"\r\n--{boundary}--\r\n".encode()
        status, answer = await request(port, "/api/lmd/1/print?s=" + sessions[0]["s"],
                                       dict({"Origin": sessions[0]["origin"]}, **{"Content-Type": f"multipart/form-data; boundary={boundary}"}),
                                       body, "POST")
        assert status == 200, answer
        hwm1 = int(proc_status(server.pid)["VmHWM"].split()[0])

        print(f"polls held: {polls}, delivered exactly once: {delivered}")
        print(f"version latency while held: p50 {statistics.median(lat):.2f} ms, "
              f"p99 {lat[int(len(lat) * 0.99) - 1]:.2f} ms ({len(lat)} requests)")
        print(f"server threads: idle {base['Threads']}, with polls held {held['Threads']}")
        print(f"server resident memory: idle {base['VmRSS']}, with polls held {held['VmRSS']}")
        print(f"40 MiB upload: peak resident memory {hwm0} kB before, {hwm1} kB after")
    finally:
        server.terminate()
        server.wait(timeout=20)


asyncio.run(main())
