#!/usr/bin/env python3
"""What the PDFs of the rendering bench's pages hold: lmprint's beside rsvg-convert's, page by page.

Each page of bench/print_render.py is printed once by a headless lmprint into the simulated spooler of a copy of
the demo machine and converted once by rsvg-convert. Of each PDF the content streams (and form objects' streams)
are inflated and their painting operators counted: strokes (S), fills (f, f*), fills with strokes (B, B*), clips
(W n, W* n) with their figures and the boxes among them (re W n: Cairo writes one of a clipped operation's
extents, unless they are the page's), form objects (/Subtype /Form), and the fills painted right after a stroke in
the stroke's own colour (what the pen draws that the stroker does not: cut miters, caps). The sizes: the file, its
streams deflated again as Cairo does (zlib level 6), and the same without those fills and without the clipped
operations' clips or without the boxes among them, which tells how many bytes each part takes. The counts and sizes do not change from run to
run (no timing here; bench/print_render.py times the pages).

Usage: bench/print_pdf_parts.py <build-dir> [part of a page name]
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import print_render  # noqa: E402  (the pages and the printer)

STREAM = re.compile(rb"\d+ 0 obj\s*<<((?:(?!endobj).)*?)>>\s*stream\r?\n(.*?)\r?\nendstream", re.S)
TOKEN = re.compile(r"\[[^\]]*\]|/[^\s/\[\]()<>]+|\S+")
OPERAND = re.compile(r"^[-+.\d]+$|^/|^\[")


def streams(pdf):
    """The inflated streams of pdf, and how many of them are form objects."""
    data = open(pdf, "rb").read()
    out, forms = [], 0
    for m in STREAM.finditer(data):
        forms += b"/Form" in m.group(1)
        try:
            out.append(zlib.decompress(m.group(2)).decode("latin-1"))
        except zlib.error:
            pass  # fonts, pictures
    return out, forms


def operations(text):
    """(operator, start, end): each operator with the span of the text from its first operand to its end."""
    ops, first = [], None
    for m in TOKEN.finditer(text):
        if OPERAND.match(m.group()):
            first = m.start() if first is None else first
        else:
            ops.append((m.group(), m.start() if first is None else first, m.end()))
            first = None
    return ops


def parts(text):
    """Counts of the stream's painting operators, and its text without the stroke's extra fills, without the
    clips of clipped operations, and without the clips' boxes (the spans cut out of the text as it stands)."""
    count = dict(strokes=0, fills=0, both=0, clips=0, clip_figures=0, clip_boxes=0, extra_fills=0)
    extras, clips, boxes = [], [], []  # spans to leave out
    path_start, path_ops, stroke_colour, fill_colour, last_paint = None, [], None, None, None
    for op, start, end in operations(text):
        if op in ("m", "l", "c", "v", "y", "h", "re", "W", "W*"):
            path_start = start if path_start is None else path_start
            path_ops.append((op, start, end))
            continue
        span = (start if path_start is None else path_start, end)
        names = [o[0] for o in path_ops]
        if op == "n" and ("W" in names or "W*" in names):
            count["clips"] += 1
            count["clip_figures"] += names.count("m")
            count["clip_boxes"] += names.count("re")
            clips.append(span)
            # A clip of boxes alone goes with its operators; a box among figures alone.
            if names.count("re") == len(names) - 1:
                boxes.append(span)
            else:
                boxes += [(o[1], o[2]) for o in path_ops if o[0] == "re"]
        elif op == "RG":
            stroke_colour = text[start:end].split()[:3]
        elif op == "rg":
            fill_colour = text[start:end].split()[:3]
        elif op == "S":
            count["strokes"] += 1
        elif op in ("f", "f*"):
            count["fills"] += 1
            if last_paint == "S" and fill_colour == stroke_colour:
                count["extra_fills"] += 1
                extras.append(span)
        elif op in ("B", "B*"):
            count["both"] += 1
        if op in ("S", "f", "f*", "B", "B*"):
            last_paint = op
        path_start, path_ops = None, []
    return count, cut(text, extras), cut(text, clips), cut(text, boxes)


def cut(text, spans):
    out, at = [], 0
    for start, end in spans:
        out.append(text[at:start])
        at = end
    out.append(text[at:])
    return "".join(out)


def deflated(text):
    return len(zlib.compress(text.encode("latin-1"), 6))


def report(pdf):
    texts, forms = streams(pdf)
    total = dict(forms=forms, file=os.path.getsize(pdf), streams=0, no_extras=0, no_clips=0, no_boxes=0)
    for text in texts:
        count, no_extras, no_clips, no_boxes = parts(text)
        for k, v in count.items():
            total[k] = total.get(k, 0) + v
        total["streams"] += deflated(text)
        total["no_extras"] += deflated(no_extras)
        total["no_clips"] += deflated(no_clips)
        total["no_boxes"] += deflated(no_boxes)
    return total


def main():
    build = os.path.abspath(sys.argv[1])
    only = sys.argv[2] if len(sys.argv) > 2 else None
    lmprint = os.path.join(build, "bin", "lmprint")
    pages = print_render.bench_pages()
    tmp = tempfile.mkdtemp(prefix="lmpparts")
    try:
        env, spool = print_render.job_machine(build, tmp)
        print("| page | program | file | streams | without extra fills | without clips | without clip boxes | forms "
              "| strokes | fills | fills with strokes | extra fills | clips | clip figures | clip boxes |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
        for name, page, _, copies in pages:
            if only and only not in name:
                continue
            svg_file, lmd_file = os.path.join(tmp, "page.svg"), os.path.join(tmp, "page.lmd")
            with open(svg_file, "w") as f:
                f.write(page)
            with open(lmd_file, "w") as f:
                f.write('<lmd auto-print="true">' + ("<page>" + page + "</page>") * copies + "</lmd>\n")
            shutil.rmtree(spool, ignore_errors=True)
            subprocess.run([lmprint, lmd_file, "-pn", print_render.PRINTER], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            pdfs = glob.glob(os.path.join(spool, "*", "*.pdf"))
            if len(pdfs) != 1:
                raise SystemExit("lmprint left %d PDF files" % len(pdfs))
            rsvg_pdf = os.path.join(tmp, "rsvg.pdf")
            subprocess.run(["rsvg-convert", "-f", "pdf", "-o", rsvg_pdf] + [svg_file] * copies, check=True)
            for program, pdf in (("lmprint", pdfs[0]), ("rsvg-convert", rsvg_pdf)):
                r = report(pdf)
                print("| %s | %s | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d |"
                      % (name, program, r["file"], r["streams"], r["no_extras"], r["no_clips"], r["no_boxes"],
                         r["forms"],
                         r.get("strokes", 0), r.get("fills", 0), r.get("both", 0), r.get("extra_fills", 0),
                         r.get("clips", 0), r.get("clip_figures", 0), r.get("clip_boxes", 0)))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
