#!/usr/bin/env python3
"""Whole processes side by side: the headless editeur against vim in Ex mode.

Two jobs, each run in alternation with its peer so that the machine's load
falls on both alike:
  typing  a 16 989-character text typed from empty (words, a paragraph end
          every 80 words, automatic wrapping at 78 columns); editeur draws
          every key, vim (-u NONE -i NONE -N -n -Es, tw=78) draws nothing;
  start   starting and stopping with nothing to do.
Prints the median time of each and the ratio editeur / vim, in wall time
and in processor time (user and system); with
--instructions also the instruction counts under callgrind, which do not
depend on the machine's load.

Usage: bench/peer_compare.py [--build DIR] [--runs N] [--instructions]
"""
import argparse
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


def commands(build, work):
    editeur = os.path.join(build, "bin/editeur")
    vim = ["vim", "-u", "NONE", "-i", "NONE", "-N", "-n", "-Es"]

    def ed(keys):
        return [editeur, "--front=headless", f"--keys={os.path.join(work, keys)}", f"--drive=A={work}"], None

    def vi(script):
        return vim, os.path.join(work, script)

    return {"typing": (ed("typing.keys"), vi("typing.ex")), "start": (ed("empty.keys"), vi("empty.ex"))}


def run(cmd, stdin, prefix=()):
    with open(stdin or os.devnull) as f:
        r = subprocess.run([*prefix, *cmd], stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return r


def seconds(cmd, stdin):
    """The run's wall time and its processor time (user and system), which
    a loaded machine's waits for a processor do not lengthen."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t = time.perf_counter()
    r = run(cmd, stdin)
    wall = time.perf_counter() - t
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if r.returncode != 0:
        sys.exit(f"{cmd[0]} failed ({r.returncode}): {r.stderr.strip()}")
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def instructions(cmd, stdin, profiles):
    # The profile goes outside the jobs' folder, which is editeur's drive A.
    out = os.path.join(profiles, "callgrind.out")
    r = run(cmd, stdin, ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"])
    m = re.search(r"refs:\s+([\d,]+)", r.stderr)
    return int(m.group(1).replace(",", "")) if m else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=31)
    ap.add_argument("--instructions", action="store_true")
    args = ap.parse_args()
    if not shutil.which("vim"):
        sys.exit("vim is not installed (apt-get install vim)")
    with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as profiles:
        write_jobs(work)
        for job, (ours, peer) in commands(args.build, work).items():
            a, b = [], []
            for _ in range(args.runs):
                a.append(seconds(*ours))
                b.append(seconds(*peer))
            ma, mb = (statistics.median(w for w, _ in a), statistics.median(w for w, _ in b))
            ca, cb = (statistics.median(c for _, c in a), statistics.median(c for _, c in b))
            line = (f"{job:7} editeur {ma * 1000:7.2f} ms   vim {mb * 1000:7.2f} ms   ratio {ma / mb:5.2f}x"
                    f"   processor {ca * 1000:6.2f} / {cb * 1000:6.2f} ms = {ca / cb:4.2f}x")
            if args.instructions:
                ia, ib = instructions(*ours, profiles), instructions(*peer, profiles)
                line += f"   instructions {ia:,} / {ib:,} = {ia / ib:4.2f}x"
            print(line)


if __name__ == "__main__":
    main()
