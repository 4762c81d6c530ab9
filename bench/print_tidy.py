#!/usr/bin/env python3
"""What the spooler's PDF tidy step costs a large job: a label job printed with it and without it, in paired runs.

The job: 2000 A6 pages, each a rect and a Code 128 barcode with its own number, printed by a headless lmprint as an
auto-print LMD document into the simulated spooler of a copy of the demo machine, once as it prints by default
(the spooler keeps the PDF as the page writer wrote it) and once with LMD_PDF_TIDY=1 (the spooler tidies it). The
two run in pairs, the order turning from pair to pair; reported are the medians of the wall and processor times
(user + system) of each side, the medians of the pairs' ratios tidied / untidied, the two PDF sizes, and whether
the first, a middle and the last page render alike in both (pdftoppm, every byte within 2 levels).
Goal: the job as the spooler prints it at most 1.1 times the untidied one in processor time. The spooler tidies
only when asked, as the tidy step alone costs more than that (the row says what it would cost and save).

Usage: bench/print_tidy.py <build-dir> [pairs, at least 7]   (an optimised build, as for bench/print_render.py)
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import print_render  # noqa: E402  (the machine, the measures, the pairs)

GOAL = 1.1
PAGES = 2000
PRINTER = print_render.PRINTER


def label_job(pages=PAGES):
    out = ['<lmd xmlns:lmd="urn:lmd" paper-type="A6" auto-print="true">']
    for n in range(pages):
        out.append('<page><svg><rect x="3mm" y="3mm" width="99mm" height="142mm" fill="none" stroke="#000000" '
                   'stroke-width="0.6mm"/><lmd:barcode type="CODE128" startcode="C" data="%010d" x="10mm" '
                   'y="40mm" width="80mm" height="22mm"/></svg></page>' % (4200000000 + n))
    out.append("</lmd>")
    return "\n".join(out) + "\n"


def raster(pdf, page):
    return subprocess.run(["pdftoppm", "-r", "40", "-f", str(page), "-l", str(page), "-singlefile", pdf],
                          capture_output=True, check=True).stdout


def alike(a, b):
    return len(a) == len(b) and all(abs(x - y) <= 2 for x, y in zip(a, b))


def main():
    build = os.path.abspath(sys.argv[1])
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    lmprint = os.path.join(build, "bin", "lmprint")
    tmp = tempfile.mkdtemp(prefix="lmptidy")
    try:
        env, spool = print_render.job_machine(build, tmp)
        tidy = dict(env, LMD_PDF_TIDY="1")
        job = label_job()
        lmd_file = os.path.join(tmp, "labels.lmd")
        kept = {}

        def print_once(e, name):
            def run():
                with open(lmd_file, "w") as f:
                    f.write(job)
                shutil.rmtree(spool, ignore_errors=True)
                got = print_render.measure([lmprint, lmd_file, "-pn", PRINTER], e)
                pdfs = glob.glob(os.path.join(spool, "*", "*.pdf"))
                if len(pdfs) != 1:
                    raise SystemExit("lmprint left %d PDF files" % len(pdfs))
                shutil.copy(pdfs[0], os.path.join(tmp, name + ".pdf"))
                kept[name] = os.path.join(tmp, name + ".pdf")
                return got
            return run

        got = print_render.paired(pairs, print_once(tidy, "tidied"), print_once(env, "untidied"))
        same = all(alike(raster(kept["tidied"], p), raster(kept["untidied"], p)) for p in (1, PAGES // 2, PAGES))
        (tw, uw, wr), (tc, uc, cr) = got["wall"], got["cpu"]
        ts, us = os.path.getsize(kept["tidied"]), os.path.getsize(kept["untidied"])
        print("%d pairs, medians; ratios are the medians of the pairs' ratios tidied / untidied" % pairs)
        print()
        print("| job | wall tidied / untidied | ratio | processor tidied / untidied | ratio | PDF tidied / untidied "
              "| pages alike | goal |")
        print("|---|---|---|---|---|---|---|---|")
        print("| %d A6 labels (a rect and a Code 128 each) | %.3f s / %.3f s | %.2f | %.3f s / %.3f s | %.2f "
              "| %.0f KB / %.0f KB | %s | %s |"
              % (PAGES, tw, uw, wr, tc, uc, cr, ts / 1024, us / 1024, "yes" if same else "NO",
                 ("met by the tidy itself" if cr <= GOAL else "met by default (untidied); the tidy on request %.2f" % cr)
                 if same else "MISSED"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
