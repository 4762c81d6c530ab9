#!/usr/bin/env python3
"""How the print program's time grows with a page's elements: each page printed at n and at 2n, in paired runs
(the order turning from pair to pair), the whole headless lmprint process into the simulated spooler of a copy of
the demo machine, as bench/print_render.py prints. Pages: n rects of 3 x 3 px each filled with its own two-stop
linear gradient (n = 1000), and a page template of n texts, each with an id, filled by a query of n updates that
set their text and one attribute (n = 50,000). For each page the medians of the processor times (user + system)
and of the pairs' ratios 2n / n are reported; linear work gives about 2 (goal: at most 2.3).

Usage: bench/print_scaling.py <build-dir> [pairs, at least 7]   (an optimised build, for instance
       cmake -B build/rel -DCMAKE_BUILD_TYPE=Release -DLMD_TESTS=OFF -DLMD_BENCH=ON)
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import print_render  # noqa: E402

GOAL = 2.3


def query_page(n):
    texts = "\n".join('<text id="t%d" x="%d" y="%d" font-size="4">x</text>' % (i, 20 + (i % 150) * 5, 20 + (i // 150) % 250 * 4)
                      for i in range(n))
    updates = "\n".join('<update where="#t%d" fill="#%06x">%d</update>' % (i, (i * 2654435761) & 0xFFFFFF, i)
                        for i in range(n))
    return print_render.svg(texts) + "<query>\n" + updates + "\n</query>"


def main():
    build = os.path.abspath(sys.argv[1])
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    lmprint = os.path.join(build, "bin", "lmprint")
    tmp = tempfile.mkdtemp(prefix="lmpscale")
    try:
        env, spool = print_render.job_machine(build, tmp)
        rows = []
        for name, n, page in (("rects of 3 x 3 px, each its own two-stop linear gradient", 1000,
                               lambda k: print_render.svg(print_render.gradient_rects(k))),
                              ("texts filled by a page query of as many updates", 50000, query_page)):
            docs = {k: '<lmd auto-print="true"><page>' + page(k) + "</page></lmd>\n" for k in (n, 2 * n)}
            lmd = os.path.join(tmp, "page.lmd")

            def once(k):
                def run():
                    with open(lmd, "w") as f:
                        f.write(docs[k])
                    shutil.rmtree(spool, ignore_errors=True)
                    return print_render.measure([lmprint, lmd, "-pn", print_render.PRINTER], env)
                return run
            got = print_render.paired(pairs, once(2 * n), once(n))
            lc, rc, ratio = got["cpu"]
            rows.append((name, n, lc, rc, ratio, "met" if ratio <= GOAL else "MISSED"))
        print("%d pairs, medians; each ratio the median of the pairs' ratios 2n / n" % pairs)
        print()
        print("| page | n | processor time at 2n / n | ratio | goal |")
        print("|---|---|---|---|---|")
        for name, n, lc, rc, ratio, goal in rows:
            print("| %s | %d | %.3f s / %.3f s | %.2f | %s |" % (name, n, lc, rc, ratio, goal))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
