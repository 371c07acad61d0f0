#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Writes the user's guide as HTML pages.

    doc/guide/make_guide.py OUTDIR PAGE.md...

Each PAGE.md (Markdown, its first line "# Title", PAGE its language's code)
becomes OUTDIR/PAGE.html, with a link to each other page in its header and the screen pictures
(640x200 PNGs that the build makes from key scripts) shown in the PC
monitor's shape. A picture that a page names but OUTDIR lacks, or one that
OUTDIR has and no page names, is an error.
"""
import html
import os
import re
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ max-width: 46em; margin: 2em auto; padding: 0 1em; font: 16px/1.5 sans-serif; color: #222; }}
img {{ display: block; width: 640px; max-width: 100%; aspect-ratio: 4 / 3; image-rendering: pixelated;
      margin: 1em 0; }}
code, pre {{ background: #f2f2f2; }}
pre {{ padding: .5em; overflow-x: auto; }}
nav {{ text-align: right; }}
</style>
</head>
<body>
<nav>{links}</nav>
{body}
</body>
</html>
"""


def main(argv):
    outdir, pages = argv[0], argv[1:]
    names = [os.path.splitext(os.path.basename(p))[0] for p in pages]
    texts = []
    for page in pages:
        with open(page, encoding="utf-8") as f:
            texts.append(f.read())
    titles = [text.splitlines()[0].lstrip("# ").strip() for text in texts]
    shown = set()
    for page, name, text, title in zip(pages, names, texts, titles):
        for picture in re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text):
            if not os.path.exists(os.path.join(outdir, picture)):
                sys.exit(f"{page}: the picture {picture} was not made")
            shown.add(picture)
        links = " · ".join(f'<a href="{other}.html">{html.escape(heading)}</a>'
                           for other, heading in zip(names, titles) if other != name)
        lang = name
        body = markdown.markdown(text, extensions=["tables"])
        with open(os.path.join(outdir, name + ".html"), "w", encoding="utf-8") as f:
            f.write(PAGE.format(lang=html.escape(lang), title=html.escape(title), links=links, body=body))
    unshown = sorted(set(f for f in os.listdir(outdir) if f.endswith(".png")) - shown)
    if unshown:
        sys.exit("pictures no page shows: " + ", ".join(unshown))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
