#!/usr/bin/env python3
"""Print-program rendering benchmark: lmprint to PDF beside rsvg-convert to PDF on the same SVG, in paired runs.

A4 pages: 2000 closed paths of three cubic curves each whose points fall anywhere in a 200 x 200 user space scaled
onto the page (curves crossing themselves and each other across the page, sharp corners past the miter limit, fill
at fill-opacity 0.6, random stroke colours and widths of 0.3 to 2 under the scale), also with stroke-opacity 0.6;
2000 filled and stroked closed cubic paths with miter joins (their corners stay within the miter limit),
the same with stroke-opacity 0.6; 2000 and 800 random closed cubic paths (random fill colours at fill-opacity 0.6,
a black stroke 0.8 wide, corners and loops of every kind), each also with stroke-opacity 0.6; 2000 open zigzags
with miter joins, most corners far beyond the limit (cut miters, some near other parts of their own path), and the
same with stroke-opacity 0.6; 2000 closed paths of a move, three cubic curves and a close with all seven points
anywhere in the 200 x 200 user space of an <svg viewBox="0 0 200 200" width="210mm" height="210mm"> (random fill
colours at fill-opacity 0.6, random stroke colours at widths of 0.3 to 2, default joins), also with stroke-opacity
0.6; a price list (75 rows of five columns of 9 px DejaVu Sans under 76 rules) and a job of ten such pages
(rsvg-convert given the page ten times); 2000 rects of 3 x 3 px, each filled with its own two-stop linear gradient;
and one cubic path (which is mostly the program's start, the whole
process). Each is
printed by a headless lmprint as an auto-print LMD document into the simulated spooler of a copy of the
demo machine, and converted by rsvg-convert; the two run in pairs (the order turning from pair to pair), and for
each page the medians of the wall times and of the processor times (user + system) of the pairs are reported with
the medians of the pairs' ratios lmprint / rsvg-convert, beside the PDF sizes, the raster images in lmprint's PDF
(pdfimages -list), the peak resident memory, and whether every page of the job rasterises alike as the page writer
wrote it (as the spooler keeps it) and as the spooler's tidy step writes it when asked (LMD_PDF_TIDY=1; pdftoppm at
40 dpi, every byte within 2 levels).
Goals: on every page at most 1.2 times rsvg-convert's processor time (the median of the pairs' ratios) and its PDF
size (4 times on the text pages: rsvg-convert's glyphs are a font's, lmprint's their outlines), with no image in the
PDF, and every page alike tidied or not. The jobs print on the demo's colour printer ("Multi Paper Color"), as rsvg-convert
writes colour (on a monochrome printer the page prints grey). For the one-path job the system calls
of one run are counted with strace (fsyncs, stats, opens, renames), when strace is there. On a busy machine the
wall times include waiting for a processor; the processor times do not, and the goals are judged on them.

Usage: bench/print_render.py <build-dir> [pairs, at least 7 [part of a page name]]   (an optimised build, for instance
       cmake -B build/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLMD_BENCH=ON && cmake --build build/bench)
"""
import glob
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time


GOAL = 1.2
TEXT_SIZE_GOAL = 4.0
PRINTER = "Multi Paper Color"


def stroked_paths(n, seed=29, stroke_opacity=None):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        cx, cy, r = rnd.uniform(40, 754), rnd.uniform(40, 1083), rnd.uniform(8, 36)
        pts = []
        for k in range(4):
            pts.append((cx + r * [1, 0, -1, 0][k] * rnd.uniform(0.7, 1.3),
                        cy + r * [0, 1, 0, -1][k] * rnd.uniform(0.7, 1.3)))
        d = "M%.2f,%.2f" % pts[0]
        for k in range(4):
            a, b = pts[k], pts[(k + 1) % 4]
            c1 = (a[0] + (b[1] - a[1]) * 0.5, a[1] - (b[0] - a[0]) * 0.5)
            c2 = (b[0] + (b[1] - a[1]) * 0.5, b[1] - (b[0] - a[0]) * 0.5)
            d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (c1 + c2 + b)
        colour = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        opacity = ' stroke-opacity="%g"' % stroke_opacity if stroke_opacity is not None else ""
        out.append('<path d="%s Z" fill="%s" stroke="#202020" stroke-width="2"%s/>' % (d, colour, opacity))
    return "\n".join(out)


def random_paths(n, seed=37, stroke_opacity=None):
    """Closed paths of three to five cubic curves through random points, with random control points: corners of
    every angle, cusps and loops; random fill colours at fill-opacity 0.6 and a black stroke 0.8 wide."""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        cx, cy, r = rnd.uniform(40, 754), rnd.uniform(40, 1083), rnd.uniform(8, 36)
        point = lambda: (cx + rnd.uniform(-r, r), cy + rnd.uniform(-r, r))
        d = "M%.2f,%.2f" % point()
        for _ in range(rnd.randrange(3, 6)):
            d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (point() + point() + point())
        colour = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        opacity = ' stroke-opacity="%g"' % stroke_opacity if stroke_opacity is not None else ""
        out.append('<path d="%s Z" fill="%s" fill-opacity="0.6" stroke="#000000" stroke-width="0.8"%s/>'
                   % (d, colour, opacity))
    return "\n".join(out)


def miter_paths(n, seed=31, stroke_opacity=None):
    """Open zigzags with miter joins, many of them sharper than the miter limit, some cut miters coming close to
    other parts of their own path."""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(20, 754), rnd.uniform(20, 1103)
        pts = [(x, y)]
        for k in range(rnd.randrange(3, 7)):
            x += rnd.uniform(4, 14)
            y = pts[-1][1] + (rnd.uniform(10, 40) if k % 2 == 0 else -rnd.uniform(10, 40))
            pts.append((x, y))
        d = "M" + " L".join("%.2f,%.2f" % p for p in pts)
        colour = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        opacity = ' stroke-opacity="%g"' % stroke_opacity if stroke_opacity is not None else ""
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f"%s/>'
                   % (d, colour, rnd.uniform(1.5, 4), opacity))
    return "\n".join(out)


def scaled_paths(n, seed=41, stroke_opacity=None):
    """Closed paths of three cubic curves whose points and control points fall anywhere in a 200 x 200 user space,
    scaled onto the page's width: curves that cross themselves and each other across the page, sharp corners past
    the miter limit (default miter joins), a solid fill at fill-opacity 0.6, random stroke colours and widths of
    0.3 to 2 (under the scale)."""
    rnd = random.Random(seed)
    point = lambda: (rnd.uniform(0, 200), rnd.uniform(0, 200))
    out = ['<g transform="scale(3.9685)">']
    for _ in range(n):
        d = "M%.2f,%.2f" % point()
        for _ in range(3):
            d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (point() + point() + point())
        fill = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        stroke = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        opacity = ' stroke-opacity="%g"' % stroke_opacity if stroke_opacity is not None else ""
        out.append('<path d="%s Z" fill="%s" fill-opacity="0.6" stroke="%s" stroke-width="%.2f"%s/>'
                   % (d, fill, stroke, rnd.uniform(0.3, 2), opacity))
    out.append("</g>")
    return "\n".join(out)


def price_list(rows=75, seed=43):
    """A price list: rows of five columns of 9 px DejaVu Sans (article number, name, unit, quantity, price) under
    a rule each, and one rule above the first row: 76 rules."""
    rnd = random.Random(seed)
    words = ("bolt", "nut", "washer", "screw", "hinge", "bracket", "clamp", "rivet", "spring", "pin", "plate",
             "cable", "tie", "hook", "anchor", "seal")
    out = ['<g font-family="DejaVu Sans" font-size="9px" fill="#000000">']
    top, step = 60, 13.5
    out.append('<line x1="40" y1="%.1f" x2="754" y2="%.1f" stroke="#000000" stroke-width="0.5"/>' % (top, top))
    for r in range(rows):
        y = top + step * (r + 1)
        cells = ("%06d" % rnd.randrange(10 ** 6),
                 "%s %s %d mm" % (rnd.choice(words), rnd.choice(words), rnd.randrange(2, 200)),
                 rnd.choice(("pc", "box", "m", "kg", "set")), "%d" % rnd.randrange(1, 1000),
                 "%d.%02d" % (rnd.randrange(0, 2000), rnd.randrange(100)))
        for x, anchor, text in zip((44, 120, 420, 560, 750), ("start", "start", "start", "end", "end"), cells):
            out.append('<text x="%d" y="%.1f" text-anchor="%s">%s</text>' % (x, y - 3.5, anchor, text))
        out.append('<line x1="40" y1="%.1f" x2="754" y2="%.1f" stroke="#000000" stroke-width="0.5"/>' % (y, y))
    out.append("</g>")
    return "\n".join(out)


def busy_paths(n, seed=47, stroke_opacity=None):
    """Closed paths, each a move, three cubic curves and a close, all seven points drawn uniformly from the 200 x
    200 user space of the page's viewBox (so the curves loop across the page), filled with a random colour at
    fill-opacity 0.6 and stroked with another random colour at a width drawn uniformly from 0.3 to 2 (default
    joins and limits)."""
    rnd = random.Random(seed)
    point = lambda: (rnd.uniform(0, 200), rnd.uniform(0, 200))
    out = []
    for _ in range(n):
        d = "M%.2f,%.2f" % point()
        for _ in range(3):
            d += " C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (point() + point() + point())
        fill = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        stroke = "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
        opacity = ' stroke-opacity="%g"' % stroke_opacity if stroke_opacity is not None else ""
        out.append('<path d="%s Z" fill="%s" fill-opacity="0.6" stroke="%s" stroke-width="%.2f"%s/>'
                   % (d, fill, stroke, rnd.uniform(0.3, 2), opacity))
    return "\n".join(out)


def gradient_rects(n, seed=53):
    """n rects of 3 x 3 px in rows across the page, each filled with its own two-stop linear gradient of two
    random colours (left to right, in the rect's box)."""
    rnd = random.Random(seed)
    colour = lambda: "#%02x%02x%02x" % (rnd.randrange(256), rnd.randrange(256), rnd.randrange(256))
    defs, rects = [], []
    for i in range(n):
        defs.append('<linearGradient id="g%d"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                    '</linearGradient>' % (i, colour(), colour()))
        rects.append('<rect x="%d" y="%d" width="3" height="3" fill="url(#g%d)"/>'
                     % (20 + 4 * (i % 180), 20 + 4 * (i // 180), i))
    return "<defs>\n" + "\n".join(defs) + "\n</defs>\n" + "\n".join(rects)


def busy_svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="210mm" height="210mm">\n' + body
            + "\n</svg>\n")


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm">\n' + body + "\n</svg>\n")


def bench_pages():
    """The bench's pages: (name, SVG, its PDF size goal as a ratio to rsvg-convert's or None, pages of the job).
    Text pages may take up to 4 times rsvg-convert's PDF (its glyphs are a font's, ours the outlines)."""
    pages = [(name, svg(body), GOAL if goal else None, 1) for name, body, goal in (
        ("2000 stroked paths", stroked_paths(2000), True),
        ("2000 stroked paths, stroke-opacity 0.6", stroked_paths(2000, stroke_opacity=0.6), True),
        ("2000 random paths", random_paths(2000), True),
        ("2000 random paths, stroke-opacity 0.6", random_paths(2000, stroke_opacity=0.6), True),
        ("800 random paths", random_paths(800), True),
        ("800 random paths, stroke-opacity 0.6", random_paths(800, stroke_opacity=0.6), True),
        ("2000 scaled page-wide paths", scaled_paths(2000), True),
        ("2000 scaled page-wide paths, stroke-opacity 0.6", scaled_paths(2000, stroke_opacity=0.6), True),
        ("2000 miter paths", miter_paths(2000), True),
        ("2000 miter paths, stroke-opacity 0.6", miter_paths(2000, stroke_opacity=0.6), True))]
    pages += [("2000 busy paths in a 200 x 200 viewBox", busy_svg(busy_paths(2000)), GOAL, 1),
              ("2000 busy paths in a 200 x 200 viewBox, stroke-opacity 0.6",
               busy_svg(busy_paths(2000, stroke_opacity=0.6)), GOAL, 1),
              ("price list (75 rows x 5 columns of 9 px text, 76 rules)", svg(price_list()), TEXT_SIZE_GOAL, 1),
              ("price list, 10 pages", svg(price_list()), TEXT_SIZE_GOAL, 10),
              ("2000 rects of 3 x 3 px, each its own two-stop linear gradient", svg(gradient_rects(2000)), GOAL, 1),
              ("one path (whole process)", svg(stroked_paths(1)), None, 1)]
    return pages


def job_machine(build, tmp):
    """A copy of the demo machine in tmp and a headless print program's environment on it: (env, spool folder)."""
    machine = os.path.join(tmp, "machine")
    shutil.copytree(os.path.join(build, "bin", "demo", "machine"), machine)
    env = dict(os.environ, LMD_MACHINE=machine, LMD_UI="headless", HOME=tmp, XDG_RUNTIME_DIR=tmp)
    env.pop("LMD_PDF_TIDY", None)  # the spooler's default
    env.pop("LMD_UI_SCRIPT", None)
    env.pop("LMD_UI_TRANSCRIPT", None)
    return env, os.path.join(machine, "spool")


def measure(argv, env=None):
    """Wall time and processor time (user + system) in seconds and peak resident memory in MB of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("%s failed with %d" % (argv[0], os.waitstatus_to_exitcode(status)))
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def images_in(pdf):
    """The raster images that pdfimages lists in the PDF."""
    out = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
    return max(0, len(out.splitlines()) - 2)


def syscalls(argv, env=None):
    """Calls per system call of one run, counted by strace (empty without strace)."""
    if shutil.which("strace") is None:
        return {}
    with tempfile.NamedTemporaryFile(mode="r", suffix=".strace") as out:
        status = subprocess.run(["strace", "-f", "-c", "-o", out.name] + argv, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        if status != 0:
            return {}
        counts = {}
        for line in out.read().splitlines():
            fields = line.split()
            # % time, seconds, usecs/call, calls, [errors,] syscall
            if len(fields) >= 5 and fields[3].isdigit() and fields[-1] != "total":
                counts[fields[-1]] = int(fields[3])
        return counts


def same_raster(a, b, page):
    """Whether page of PDFs a and b rasterises alike (pdftoppm at 40 dpi, every byte within 2 levels)."""
    def raster(pdf):
        return subprocess.run(["pdftoppm", "-r", "40", "-f", str(page), "-l", str(page), "-singlefile", pdf],
                              capture_output=True, check=True).stdout
    x, y = raster(a), raster(b)
    return len(x) == len(y) and all(abs(p - q) <= 2 for p, q in zip(x, y))


def median(values):
    v = sorted(values)
    return v[len(v) // 2] if len(v) % 2 else (v[len(v) // 2 - 1] + v[len(v) // 2]) / 2


def paired(pairs, ours, theirs):
    """Runs ours and theirs pairs times, in turns (which one goes first changes from pair to pair). Medians of
    the wall and processor times of each side, the medians of the pairs' ratios, and the highest peak memories."""
    a, b = [], []
    for i in range(pairs):
        if i % 2 == 0:
            a.append(ours())
            b.append(theirs())
        else:
            b.append(theirs())
            a.append(ours())
    ratio = lambda k: median(x[k] / max(y[k], 1e-3) for x, y in zip(a, b))
    return {"wall": (median(x[0] for x in a), median(y[0] for y in b), ratio(0)),
            "cpu": (median(x[1] for x in a), median(y[1] for y in b), ratio(1)),
            "mem": (max(x[2] for x in a), max(y[2] for y in b))}


def main():
    build = os.path.abspath(sys.argv[1])
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    if pairs < 7:
        raise SystemExit("at least 7 pairs")
    lmprint = os.path.join(build, "bin", "lmprint")
    only = sys.argv[3] if len(sys.argv) > 3 else None  # a part of the page names, to run some pages only
    tmp = tempfile.mkdtemp(prefix="lmprender")
    try:
        env, spool = job_machine(build, tmp)
        rows = []
        calls = None
        pages = bench_pages()
        for name, page, size_goal, copies in pages:
            if only and only not in name:
                continue
            svg_file = os.path.join(tmp, "page.svg")
            with open(svg_file, "w") as f:
                f.write(page)
            lmd_file = os.path.join(tmp, "page.lmd")
            document = '<lmd auto-print="true">' + ("<page>" + page + "</page>") * copies + "</lmd>\n"

            def print_once(e=env):
                # lmprint may delete its document; write it anew for every run.
                with open(lmd_file, "w") as f:
                    f.write(document)
                shutil.rmtree(spool, ignore_errors=True)
                return measure([lmprint, lmd_file, "-pn", PRINTER], e)

            rsvg_pdf = os.path.join(tmp, "rsvg.pdf")
            rsvg = ["rsvg-convert", "-f", "pdf", "-o", rsvg_pdf] + [svg_file] * copies
            got = paired(pairs, print_once, lambda: measure(rsvg))
            pdfs = glob.glob(os.path.join(spool, "*", "*.pdf"))
            if len(pdfs) != 1:
                raise SystemExit("lmprint left %d PDF files" % len(pdfs))
            lm_size = os.path.getsize(pdfs[0])
            lm_images = images_in(pdfs[0])
            rs_size = os.path.getsize(rsvg_pdf)
            # Every page as the page writer wrote it and as the spooler's tidy step writes it (LMD_PDF_TIDY=1).
            untidied = os.path.join(tmp, "untidied.pdf")
            shutil.copy(pdfs[0], untidied)
            print_once(dict(env, LMD_PDF_TIDY="1"))
            tidied = glob.glob(os.path.join(spool, "*", "*.pdf"))[0]
            alike = all(same_raster(tidied, untidied, p) for p in range(1, copies + 1))
            if size_goal is None:
                # What one job asks of the file system, in a steady state (the machine has printed before).
                def print_counted():
                    with open(lmd_file, "w") as f:
                        f.write(document)
                    return syscalls([lmprint, lmd_file, "-pn", PRINTER], env)
                calls = (print_counted(), syscalls(rsvg))
            met = (got["cpu"][2] <= GOAL and (size_goal is None or lm_size / rs_size <= size_goal) and lm_images == 0
                   and alike)
            rows.append((name, got, lm_size, rs_size, lm_images, alike, "met" if met else "MISSED"))
        print("%d pairs, medians; ratios are the medians of the pairs' ratios lmprint / rsvg-convert" % pairs)
        print()
        print("| page | wall lmprint / rsvg-convert | ratio | processor lmprint / rsvg-convert | ratio "
              "| PDF lmprint / rsvg-convert | ratio | images | tidied as untidied | peak memory lmprint / rsvg-convert "
              "| goal |")
        print("|---|---|---|---|---|---|---|---|---|---|---|")
        for name, got, ls, rs, li, alike, goal in rows:
            (lt, rt, wr), (lc, rc, cr), (lm, rm) = got["wall"], got["cpu"], got["mem"]
            print("| %s | %.3f s / %.3f s | %.2f | %.3f s / %.3f s | %.2f | %.0f KB / %.0f KB | %.2f | %d | %s "
                  "| %.0f MB / %.0f MB | %s |"
                  % (name, lt, rt, wr, lc, rc, cr, ls / 1024, rs / 1024, ls / rs, li, "yes" if alike else "NO",
                     lm, rm, goal))
        if calls and calls[0]:
            stat = ("stat", "lstat", "fstat", "newfstatat", "statx")
            print()
            print("| one-path job, system calls | lmprint | rsvg-convert |")
            print("|---|---|---|")
            for name, keys in (("fsync, fdatasync", ("fsync", "fdatasync")), ("stat family", stat),
                               ("openat", ("openat",)), ("rename", ("rename", "renameat", "renameat2")),
                               ("all", None)):
                count = [sum(c.values()) if keys is None else sum(c.get(k, 0) for k in keys) for c in calls]
                print("| %s | %d | %d |" % (name, count[0], count[1]))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
