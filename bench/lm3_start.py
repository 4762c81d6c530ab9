"""What the server benches share: the port a started lm3service listens on."""
import os
import sys
import time


def listening_port(proc, tmp):
    """The plain port that lm3service (started with its data folder in tmp/data) logs; exits if it does not start."""
    log = os.path.join(tmp, "data", "lmd", "lm3.log")
    port = 0
    for _ in range(600):
        try:
            with open(log) as f:
                for line in f:
                    if "listening on http://localhost:" in line:
                        port = int(line.split("listening on http://localhost:")[1].split(" ")[0])
        except OSError:
            pass
        if port or proc.poll() is not None:
            break
        time.sleep(0.05)
    if not port:
        proc.kill()
        sys.exit("lm3service did not start")
    return port
