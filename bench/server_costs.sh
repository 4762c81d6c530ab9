#!/usr/bin/env bash
# Instructions (callgrind) the print server spends on one "version" request, all its threads counted, over a
# kept-alive connection and over a new connection each; stable under load, unlike the latencies.
#   bench/server_costs.sh [build-dir] [requests]   (default build/rel and 1000; needs valgrind, python3 and
#   -DLMD_BENCH=ON). The server holds 1000 page sessions, as in bench/server_latency.py.
#   LMD_CG_KEEP=<folder>: the callgrind dumps are kept there (kept.out, new.out), for callgrind_annotate.
#   With Debian's nginx installed (bench/server_latency.py installs it): also nginx's instructions on one kept-alive
#   request for a 100-byte file, in one process (no master), which the goal compares with (at most 3x).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/rel}
count=${2:-1000}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$build/bin/lm3_bench_server" 0 1000 \
  "$work/sessions.json" >"$work/ready" 2>"$work/valgrind.log" &
server=$!
for _ in $(seq 600); do
  grep -q ready "$work/ready" 2>/dev/null && break
  sleep 0.1
done
port=$(awk '{print $2}' "$work/ready")

requests() {  # requests <kept|new|browser> <n>; browser: kept alive, with the headers a browser sends
  python3 - "$port" "$1" "$2" <<'EOF'
import socket, sys
port, kind, n = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
req = b"GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://bench0.example\r\n\r\n"
if kind == "nginx":
    req = b"GET /small.txt HTTP/1.1\r\nHost: x\r\n\r\n"
if kind == "browser":
    req = (b"GET /api/lmd/1/version HTTP/1.1\r\nHost: localhost:2070\r\nConnection: keep-alive\r\n"
           b"User-Agent: Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36\r\n"
           b"Accept: application/json, text/plain, */*\r\nOrigin: https://bench0.example\r\n"
           b"Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\nSec-Fetch-Dest: empty\r\n"
           b"Referer: https://bench0.example/shop/cart\r\nAccept-Encoding: gzip, deflate, br\r\n"
           b"Accept-Language: ja,en-US;q=0.9,en;q=0.8\r\n\r\n")
def answer(c):
    data = b""
    while b"\r\n\r\n" not in data or len(data.partition(b"\r\n\r\n")[2]) < length(data):
        chunk = c.recv(65536)
        if not chunk:
            raise RuntimeError("connection closed")
        data += chunk
    assert data.startswith(b"HTTP/1.1 200 "), data[:100]
    return data
def length(data):
    for line in data.partition(b"\r\n\r\n")[0].split(b"\r\n")[1:]:
        k, _, v = line.partition(b":")
        if k.strip().lower() == b"content-length":
            return int(v)
    return 0
c = socket.create_connection(("127.0.0.1", port))
for i in range(n):
    if kind == "new" or (i and i % 900 == 0):
        c.close()
        c = socket.create_connection(("127.0.0.1", port))
    c.sendall(req)
    answer(c)
c.close()
EOF
}

# callgrind's total of a dump.
total() { grep -h -m1 '^totals:' "$1" | awk '{print $2}'; }
measure() {  # measure <kept|new> <dump number>
  requests "$1" 50
  sleep 1
  callgrind_control -z "$server" >/dev/null 2>&1
  requests "$1" "$count"
  sleep 1
  callgrind_control -d "$server" >/dev/null 2>&1
  [ -n "${LMD_CG_KEEP:-}" ] && mkdir -p "$LMD_CG_KEEP" && cp "$work/cg.out.$2" "$LMD_CG_KEEP/$1.out"
  echo $(( $(total "$work/cg.out.$2") / count ))
}
kept=$(measure kept 1)
new=$(measure new 2)
browser=$(measure browser 3)
printf '%-58s %12s\n' "version request" "instructions"
printf '%-58s %12s\n' "over a kept-alive connection" "$kept"
printf '%-58s %12s\n' "over a new connection (accept, answer, close)" "$new"
printf '%-58s %12s\n' "kept alive, with a browser's headers" "$browser"
if [ -x /usr/sbin/nginx ]; then
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null || true
  mkdir -p "$work/www"
  head -c 100 /dev/zero | tr '\0' x >"$work/www/small.txt"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  cat >"$work/nginx.conf" <<NGINX
daemon off;
master_process off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/error.log;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path $work/body; proxy_temp_path $work/proxy; fastcgi_temp_path $work/fcgi;
  uwsgi_temp_path $work/uwsgi; scgi_temp_path $work/scgi;
  keepalive_requests 1000;
  server { listen 127.0.0.1:$port; root $work/www; }
}
NGINX
  chmod 755 "$work"
  rm -f "$work"/cg.out*
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" /usr/sbin/nginx -c "$work/nginx.conf" \
    2>"$work/valgrind-nginx.log" &
  server=$!
  for _ in $(seq 600); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $port)).close()" 2>/dev/null && break
    sleep 0.1
  done
  nginx=$(measure nginx 1)
  printf '%-58s %12s\n' "nginx, a 100-byte file over a kept-alive connection" "$nginx"
  awk -v a="$kept" -v b="$nginx" 'BEGIN { printf "%-58s %12.2f\n", "print server kept alive / nginx", a / b }'
fi
