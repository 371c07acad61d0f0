#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Whole processes side by side: the headless editeur against vim in Ex mode.

Each job runs in alternation with its peer so that the machine's load falls
on both alike:
  typing     a 16 989-character text typed from empty (words, a paragraph end
             every 80 words, automatic wrapping at 78 columns); editeur draws
             every key, vim (-u NONE -i NONE -N -n -Es, tw=78) draws nothing;
  start      starting and stopping with nothing to do;
  start-10k  the same in a folder of 10 000 long-named files
             ("fichier long numero N.txt"), which editeur lists as short DOS
             names (vim lists nothing);
  catalog-10k  "Catalogue" there (F6, the second item, Esc) against vim
             reading the folder's names (readdir());
  replace-N  a text of N bytes loaded at start and "a" replaced by "ai"
             through it without questions, against vim's :%s/a/ai/g, at
             several sizes: the time above the bare start grows with N.
Prints the median time of each and the ratio editeur / vim, in wall time and
in processor time (user and system); with --instructions also the
instruction counts under callgrind, which do not depend on the machine's
load. --load N keeps N processes busy meanwhile, as on a loaded machine.

Usage: bench/peer_compare.py [--build DIR] [--runs N] [--instructions]
                             [--load N] [--jobs NAME,...]
"""
import argparse
import multiprocessing
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WORDS = "le traitement de texte garde chaque ligne et chaque page en ordre".split()
SENTENCE = "Il a vu la mer et il a ri, car la vague a chante pour lui. "
REPLACE_SIZES = [1850, 3700, 7400, 14800]  # each still fits the text area once every "a" is "ai"
LONG_NAMES = 10000


def paragraphs():
    """The text as a list of paragraphs: 16 989 characters with their ends."""
    paras, words, n, i = [], [], 0, 0
    while n < 16989:
        words.append(WORDS[i % len(WORDS)])
        i += 1
        n += len(words[-1]) + 1  # the word and its space, or its paragraph end
        if i % 80 == 0:
            paras.append(" ".join(words))
            words = []
    paras.append(" ".join(words) + " ")
    return paras


def sentences(size):
    """`size` bytes of sentences in paragraphs of five, as a DOS text
    (carriage returns) and as a Unix one (line feeds) for vim."""
    text, i = "", 0
    while len(text) < size:
        text += "\r" if (i + 1) % (5 * len(SENTENCE)) == 0 else SENTENCE[i % len(SENTENCE)]
        i += 1
    return text


def write_jobs(work):
    paras = paragraphs()
    with open(os.path.join(work, "typing.keys"), "w") as f:
        f.write("{Enter}".join(paras))
    with open(os.path.join(work, "typing.ex"), "w") as f:
        f.write("set tw=78 nofsync\n")
        for k, p in enumerate(paras):
            end = "\\r" if k < len(paras) - 1 else ""
            f.write(f'exe "normal! A{p}{end}"\n')
        f.write("q!\n")
    open(os.path.join(work, "empty.keys"), "w").close()
    open(os.path.join(work, "empty.ex"), "w").write("q!\n")
    open(os.path.join(work, "catalog.keys"), "w").write("{F6}{Down}{Enter}{Esc}")
    open(os.path.join(work, "catalog.ex"), "w").write("call readdir('.')\nq!\n")
    open(os.path.join(work, "replace.keys"), "w").write("{F2}{Up}{Enter}a{Enter}ai{Enter}no")
    open(os.path.join(work, "replace.ex"), "w").write("%s/a/ai/g\nq!\n")
    for size in REPLACE_SIZES:
        text = sentences(size)
        with open(os.path.join(work, f"T{size}.TXT"), "wb") as f:
            f.write(text.encode("ascii"))
        with open(os.path.join(work, f"t{size}.txt"), "wb") as f:
            f.write(text.replace("\r", "\n").encode("ascii"))
    folder = os.path.join(work, "long")
    os.mkdir(folder)
    for n in range(LONG_NAMES):
        open(os.path.join(folder, f"fichier long numero {n}.txt"), "w").close()
    # Older than any filesystem's timestamp step (2 s), as a folder is that
    # was not written a moment ago: its listing then lasts the run.
    time.sleep(2.2)


def commands(build, work):
    editeur = os.path.join(build, "bin/editeur")
    vim = ["vim", "-u", "NONE", "-i", "NONE", "-N", "-n", "-Es"]
    folder = os.path.join(work, "long")

    def ed(keys, where=work, args=()):
        return [editeur, "--front=headless", f"--keys={os.path.join(work, keys)}", f"--drive=A={where}", *args], None, where

    def vi(script, where=work, args=()):
        return [*vim, *args], os.path.join(work, script), where

    jobs = {
        "typing": (ed("typing.keys"), vi("typing.ex")),
        "start": (ed("empty.keys"), vi("empty.ex")),
        "start-10k": (ed("empty.keys", folder), vi("empty.ex", folder)),
        "catalog-10k": (ed("catalog.keys", folder), vi("catalog.ex", folder)),
    }
    for size in REPLACE_SIZES:
        jobs[f"replace-{size}"] = (ed("replace.keys", args=[f"T{size}.TXT"]), vi("replace.ex", args=[f"t{size}.txt"]))
    return jobs


def run(cmd, stdin, cwd, prefix=()):
    with open(stdin or os.devnull) as f:
        return subprocess.run([*prefix, *cmd], stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              cwd=cwd)


def seconds(cmd, stdin, cwd):
    """The run's wall time and its processor time (user and system), which
    a loaded machine's waits for a processor do not lengthen."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t = time.perf_counter()
    r = run(cmd, stdin, cwd)
    wall = time.perf_counter() - t
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if r.returncode != 0:
        sys.exit(f"{cmd[0]} failed ({r.returncode}): {r.stderr.strip()}")
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def instructions(cmd, stdin, cwd, profiles):
    # The profile goes outside the jobs' folder, which is editeur's drive A.
    out = os.path.join(profiles, "callgrind.out")
    r = run(cmd, stdin, cwd, ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"])
    m = re.search(r"refs:\s+([\d,]+)", r.stderr)
    return int(m.group(1).replace(",", "")) if m else None


def busy():
    while True:
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=31)
    ap.add_argument("--instructions", action="store_true")
    ap.add_argument("--load", type=int, default=0, help="processes kept busy meanwhile")
    ap.add_argument("--jobs", default="", help="the jobs to run, comma-separated (all by default)")
    args = ap.parse_args()
    if not shutil.which("vim"):
        sys.exit("vim is not installed (tools/setup.sh installs it)")
    build = os.path.abspath(args.build)
    burners = [multiprocessing.Process(target=busy, daemon=True) for _ in range(args.load)]
    for b in burners:
        b.start()
    try:
        with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as profiles:
            write_jobs(work)
            wanted = [j for j in args.jobs.split(",") if j]
            for job, (ours, peer) in commands(build, work).items():
                if wanted and job not in wanted:
                    continue
                a, b = [], []
                for _ in range(args.runs):
                    a.append(seconds(*ours))
                    b.append(seconds(*peer))
                ma, mb = (statistics.median(w for w, _ in a), statistics.median(w for w, _ in b))
                ca, cb = (statistics.median(c for _, c in a), statistics.median(c for _, c in b))
                line = (f"{job:12} editeur {ma * 1000:7.2f} ms   vim {mb * 1000:7.2f} ms   ratio {ma / mb:5.2f}x"
                        f"   processor {ca * 1000:6.2f} / {cb * 1000:6.2f} ms = {ca / max(cb, 1e-6):4.2f}x")
                if args.instructions:
                    ia, ib = instructions(*ours, profiles), instructions(*peer, profiles)
                    line += f"   instructions {ia:,} / {ib:,} = {ia / ib:4.2f}x"
                print(line, flush=True)
    finally:
        for b in burners:
            b.terminate()


if __name__ == "__main__":
    main()
