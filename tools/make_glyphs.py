#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Builds data/glyphs.bin, the 2048-byte 8x8 code page 437 glyph table.

Source: Debian's console-data fonts. cp865-8x8 equals code page 437 except at
positions 155, 157 and 175; those three shapes (cent, yen, right guillemet)
are taken from cp850-8x8, where they stand at 189, 190 and 175. Glyph 255 is
left blank, as the screen layer uses it as its scratch glyph.
"""
import gzip
import sys

FONTS = "/usr/share/consolefonts"


def load_psf1(name):
    data = gzip.open(f"{FONTS}/{name}.psf.gz").read()
    if data[0:2] != b"\x36\x04" or data[3] != 8:
        sys.exit(f"{name}: not an 8-line PSF1 font")
    return bytearray(data[4:4 + 256 * 8])


def glyph(table, code):
    return table[8 * code:8 * code + 8]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/glyphs.bin"
    table = load_psf1("cp865-8x8")
    cp850 = load_psf1("cp850-8x8")
    for ours, theirs in ((155, 189), (157, 190), (175, 175)):
        table[8 * ours:8 * ours + 8] = glyph(cp850, theirs)
    table[8 * 255:8 * 256] = bytes(8)
    with open(out, "wb") as f:
        f.write(table)


if __name__ == "__main__":
    main()
