#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Every source file of the project names its licence and its copyright
holder in its first lines, as SPDX tags.

    tools/spdx_headers.py [--check] [ROOT]

writes the two tags into each source file git tracks below ROOT (the
project's folder by default) that lacks them, after a #! line or a doctype
where there is one; --check writes nothing, lists the files that lack them and exits 1
when any does.
"""
import os
import subprocess
import sys

LICENCE = "SPDX-License-Identifier: GPL-2.0-or-later"
HOLDER = "SPDX-FileCopyrightText: 2026-2027 The Almadrin developers"

# How each kind of file writes a line comment, by the end of its name.
COMMENTS = [
    ((".cpp", ".h", ".def", ".js", ".mjs"), "// {}"),
    ((".py", ".sh", ".cmake", "CMakeLists.txt", ".ci/run", "debian/rules"), "# {}"),
    ((".css",), "/* {} */"),
    ((".html",), "<!-- {} -->"),
]


def comment_for(path):
    for ends, form in COMMENTS:
        if path.endswith(ends):
            return form
    return None


def tracked_sources(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True).stdout
    for path in listed.decode().split("\0"):
        if path and comment_for(path) and not path.startswith("tests/scenarios/"):
            yield path


def with_tags(text, form):
    lines = text.splitlines(keepends=True)
    at = 0
    # After a #! line, and after an HTML page's doctype, which must come first.
    if lines and (lines[0].startswith("#!") or lines[0].lower().startswith("<!doctype")):
        at = 1
    tags = [form.format(LICENCE) + "\n", form.format(HOLDER) + "\n"]
    return "".join(lines[:at] + tags + lines[at:])


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    lacking = []
    for path in tracked_sources(root):
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        if LICENCE in text[:400] and HOLDER in text[:400]:
            continue
        lacking.append(path)
        if not check:
            with open(full, "w", encoding="utf-8") as f:
                f.write(with_tags(text, comment_for(path)))
    if check and lacking:
        print("without SPDX tags:\n  " + "\n  ".join(lacking))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
