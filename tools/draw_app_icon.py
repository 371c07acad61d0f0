#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Draws the application icon as square 1-bit PBM files, one a size.

    tools/draw_app_icon.py [OUTDIR] [--preview PREFIX]

writes OUTDIR/almadrin16.pbm, almadrin32.pbm, almadrin48.pbm and
almadrin64.pbm (OUTDIR defaults to data/images): the written sheet and the
feather pen of editeur's start-up picture, drawn again for square pixels at
each size so that small icons stay legible. The committed PBMs are what the
build converts; this script is how they were made, and redrawing must give
the same files. --preview PREFIX writes PREFIX-app-icon.png, the four sizes
enlarged, for looking at the art.
"""
import os
import sys

import math

from draw_images import Canvas, command_line, scaled, sheet, write_pbm, write_png

SIZES = (16, 32, 48, 64)


def sheet_of_paper(c, x0, y0, x1, y1, pen):
    """A sheet with a folded top-right corner and lines of writing."""
    fold = max(2, (x1 - x0) // 4)
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    c.polygon([(x0 + pen, y0 + pen), (x1 - fold - pen + 1, y0 + pen), (x1 - pen, y0 + fold + pen - 1),
               (x1 - pen, y1 - pen), (x0 + pen, y1 - pen)], 0)
    c.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
    # Lines of writing every other pixel row (every third from 48 up), the
    # first of a paragraph indented.
    step = 2 if c.width < 48 else 3
    margin = pen + max(1, c.width // 32)
    y = y0 + fold + margin
    row = 0
    while y <= y1 - pen - margin:
        indent = (x1 - x0) // 5 if row % 4 == 0 else 0
        end = x1 - margin - (x1 - x0) // 4 * (row % 3 == 2)
        c.fill_rect(x0 + margin + indent, y, end, y + (1 if c.width >= 64 else 0))
        y += step + (1 if c.width >= 64 else 0)
        row += 1


def app_icon(size):
    c = Canvas(size, size, 1.0)
    pen = 1 if size < 48 else 2
    u = size / 16
    sheet_of_paper(c, int(1 * u), int(3 * u), int(10.5 * u) - 1, int(15.5 * u) - 1, pen)
    feather(c, (7.2 * u, 12.8 * u), (15.2 * u, 0.6 * u), 2.2 * u, notches=size // 16 - 1)
    return c


def feather(c, nib, tip, width, notches):
    """A feather pen from its nib to the tip of its vane: a solid leaf cut by
    a black shaft, with `notches` black cuts along its upper edge."""
    (nx, ny), (tx, ty) = nib, tip
    length = math.hypot(tx - nx, ty - ny)
    ux, uy = (tx - nx) / length, (ty - ny) / length  # along the shaft
    vx, vy = uy, -ux  # across it, towards the upper left

    def at(s, n):
        return (nx + ux * s * length + vx * n, ny + uy * s * length + vy * n)

    steps = 16
    upper = [at(0.25 + 0.75 * i / steps, width * math.sin(math.pi * (i / steps) ** 0.8)) for i in range(steps + 1)]
    lower = [at(0.25 + 0.75 * i / steps, -0.6 * width * math.sin(math.pi * (i / steps) ** 0.8)) for i in range(steps + 1)]
    c.polygon(upper + lower[::-1])
    for k in range(notches):
        s = 0.4 + 0.5 * (k + 0.5) / notches
        c.polygon([at(s, width * 1.2), at(s + 0.03, width * 1.2), at(s + 0.12, width * 0.25)], 0)
    if c.width >= 32:
        p0, p1 = at(0.3, 0), at(0.95, 0)
        c.line(int(p0[0]), int(p0[1]), int(p1[0]), int(p1[1]), 0)
    # The bare quill and the nib under the vane.
    c.polygon([at(0, 0), at(0.27, width * 0.3), at(0.27, -width * 0.3)])


def main():
    outdir, png = command_line(sys.argv[1:])
    icons = [app_icon(s) for s in SIZES]
    for s, ic in zip(SIZES, icons):
        write_pbm(os.path.join(outdir, f"almadrin{s}.pbm"), ic)
    if png:
        blocks = [scaled(ic, 192 // ic.width, 192 // ic.width) for ic in icons]
        write_png(png + "-app-icon.png", sheet(blocks, 4))


if __name__ == "__main__":
    main()
