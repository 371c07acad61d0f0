#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Peak memory of a headless editeur against the size of its key script.

Each size is a script of typing that erases itself ("ab", two Backspaces,
again and again), so that the text stays small and only the script grows;
each run is a fresh process, and its peak resident size is read from the
kernel's account of that child.

Usage: bench/key_script_memory.py [--build DIR] [--sizes MB,MB,...]
"""
import argparse
import os
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--build", default="build")
parser.add_argument("--sizes", default="0,1,10,40")
args = parser.parse_args()
editeur = os.path.join(args.build, "bin", "editeur")
unit = "ab{Bksp}{Bksp}"
with tempfile.TemporaryDirectory() as work:
    print("script MB  keys       peak RSS MB")
    for mb in [float(s) for s in args.sizes.split(",")]:
        keys = os.path.join(work, "keys")
        count = int(mb * 1024 * 1024) // len(unit)
        with open(keys, "w") as out:
            for done in range(0, count, 4096):
                out.write(unit * min(4096, count - done))
        devnull = os.open(os.devnull, os.O_WRONLY)
        pid = os.posix_spawn(editeur, [editeur, "--front=headless", "--keys=" + keys, "--drive=A=" + work],
                             os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 2)])
        os.close(devnull)
        _, status, usage = os.wait4(pid, 0)
        if status != 0:
            raise SystemExit(f"editeur ended with status {status}")
        print(f"{mb:9.1f}  {4 * count:9d}  {usage.ru_maxrss / 1024:11.1f}")
