#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
"""Draws the icon strip and the two start-up pictures as 1-bit PBM files.

    tools/draw_images.py [OUTDIR] [--preview PREFIX]

writes OUTDIR/icones.pbm (32x480: icon k in rows 32k..32k+31),
OUTDIR/accueil.pbm (640x200), OUTDIR/accueil101.pbm (320x200, editeur101's
picture) and OUTDIR/accueilu.pbm (320x200); OUTDIR defaults to data/images. The committed PBMs are what the build converts;
this script is how they were made, and redrawing must give the same files.

A white PBM pixel is a lit screen pixel. The screen's pixels are not square:
a 640x200 pixel is 2.4 times as tall as it is wide, a 320x200 one 1.2 times.
Curves are therefore drawn in "display units" (a pixel's width) and sampled
at pixel centres. The icons are shown in both widths, so they are drawn for
a pixel 1.7 times as tall as wide, the middle ground between the two.

--preview PREFIX writes PREFIX-accueil.png, PREFIX-accueil101.png,
PREFIX-accueilu.png and PREFIX-icons.png, the images scaled to their true proportions, for looking at
the art; they are not build products.
"""
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------
# Canvas


class Canvas:
    """A 1-bit picture; `aspect` is a pixel's displayed height over its width."""

    def __init__(self, width, height, aspect=1.0):
        self.width, self.height, self.aspect = width, height, aspect
        self.px = [[0] * width for _ in range(height)]

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return 0

    def plot(self, x, y, v=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = v

    def fill_rect(self, x0, y0, x1, y1, v=1):
        """Fills the pixels x0..x1, y0..y1 (inclusive)."""
        for y in range(max(y0, 0), min(y1, self.height - 1) + 1):
            for x in range(max(x0, 0), min(x1, self.width - 1) + 1):
                self.px[y][x] = v

    def frame(self, x0, y0, x1, y1, tx=1, ty=1, v=1):
        """Rectangle outline: sides tx pixels wide, top and bottom ty tall."""
        self.fill_rect(x0, y0, x1, y0 + ty - 1, v)
        self.fill_rect(x0, y1 - ty + 1, x1, y1, v)
        self.fill_rect(x0, y0, x0 + tx - 1, y1, v)
        self.fill_rect(x1 - tx + 1, y0, x1, y1, v)

    def line(self, x0, y0, x1, y1, v=1):
        """One-pixel line between pixel centres."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.plot(x0, y0, v)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def region(self, inside, box=None, v=1):
        """Sets every pixel whose centre (x+0.5, y+0.5) passes `inside`."""
        x0, y0, x1, y1 = box or (0, 0, self.width - 1, self.height - 1)
        for y in range(max(int(y0), 0), min(int(y1) + 1, self.height)):
            for x in range(max(int(x0), 0), min(int(x1) + 1, self.width)):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = v

    def stroke(self, points, rx, ry=None, v=1):
        """A pen of radii rx, ry (display units) drawn along a polyline given
        in pixel coordinates."""
        ry = rx if ry is None else ry
        a = self.aspect
        pts = [(x / rx, y * a / ry) for x, y in points]
        if len(pts) == 1:
            pts = pts * 2
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        box = (min(xs) - rx - 1, min(ys) - ry / a - 1, max(xs) + rx + 1, max(ys) + ry / a + 1)
        segs = list(zip(pts, pts[1:]))

        def inside(x, y):
            px, py = x / rx, y * a / ry
            for (ax, ay), (bx, by) in segs:
                dx, dy = bx - ax, by - ay
                ll = dx * dx + dy * dy
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ll))
                qx, qy = ax + t * dx - px, ay + t * dy - py
                if qx * qx + qy * qy <= 1.0:
                    return True
            return False

        self.region(inside, box, v)

    def ellipse(self, cx, cy, rx, ry=None, v=1):
        """Filled ellipse; radii in display units (ry defaults to a circle)."""
        ry = rx if ry is None else ry
        a = self.aspect

        def inside(x, y):
            return ((x - cx) / rx) ** 2 + ((y - cy) * a / ry) ** 2 <= 1.0

        self.region(inside, (cx - rx - 1, cy - ry / a - 1, cx + rx + 1, cy + ry / a + 1), v)

    def ring(self, cx, cy, rx, ry, width, v=1):
        """Elliptic ring `width` display units thick, inside the radii."""
        a = self.aspect

        def inside(x, y):
            outer = ((x - cx) / rx) ** 2 + ((y - cy) * a / ry) ** 2 <= 1.0
            inner = ((x - cx) / (rx - width)) ** 2 + ((y - cy) * a / (ry - width)) ** 2 <= 1.0
            return outer and not inner

        self.region(inside, (cx - rx - 1, cy - ry / a - 1, cx + rx + 1, cy + ry / a + 1), v)

    def polygon(self, points, v=1):
        """Filled polygon (even-odd rule), vertices in pixel coordinates."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            c = False
            n = len(points)
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    c = not c
            return c

        self.region(inside, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1), v)

    def sprite(self, art, x, y, sx=1, sy=1, v=1):
        """Draws ASCII art ('#' lit, anything else left alone), each art
        pixel sx by sy screen pixels."""
        for j, row in enumerate(art):
            for i, ch in enumerate(row):
                if ch == "#":
                    self.fill_rect(x + i * sx, y + j * sy, x + i * sx + sx - 1, y + j * sy + sy - 1, v)

    def invert_rect(self, x0, y0, x1, y1):
        for y in range(max(y0, 0), min(y1, self.height - 1) + 1):
            for x in range(max(x0, 0), min(x1, self.width - 1) + 1):
                self.px[y][x] ^= 1

    def blit(self, other, x, y):
        for j in range(other.height):
            for i in range(other.width):
                if other.px[j][i]:
                    self.plot(x + i, y + j)


def dilate(mask, times=1):
    """Grows a mask by one pixel in the eight directions, `times` times."""
    h, w = len(mask), len(mask[0])
    for _ in range(times):
        out = [row[:] for row in mask]
        for y in range(h):
            for x in range(w):
                if mask[y][x]:
                    for dy in (-1, 0, 1):
                        for dx in (-1, 0, 1):
                            if 0 <= y + dy < h and 0 <= x + dx < w:
                                out[y + dy][x + dx] = 1
        mask = out
    return mask


def arc(cx, cy, rx, ry, a0, a1, aspect, steps=24):
    """Points of an elliptic arc, angles in degrees counter-clockwise as seen
    on screen, radii in display units, centre and result in pixels."""
    pts = []
    for i in range(steps + 1):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(t), cy - ry * math.sin(t) / aspect))
    return pts


# ---------------------------------------------------------------------------
# Small bitmap letters: 5 wide, capitals 7 tall, descenders 2 more.

SMALL_FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."],
    "g": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "#...#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "j": ["...#.", ".....", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "q": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#", "....#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", "#...#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
    "0": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ",": [".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."],
    "'": ["..#..", "..#..", ".#...", ".....", ".....", ".....", "....."],
    "-": [".....", ".....", ".....", ".###.", ".....", ".....", "....."],
    ":": [".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    "/": [".....", "....#", "...#.", "..#..", ".#...", "#....", "....."],
    " ": ["....."] * 7,
}


def small_text_width(s, sx=1, bold=False):
    return (len(s) * 6 - 1) * sx + (1 if bold else 0)


def small_text(canvas, s, x, y, sx=1, sy=1, bold=False, v=1):
    """Writes `s` with the 5x7 letters, advancing 6 columns per letter; bold
    thickens every stroke by one pixel to the right."""
    for i, ch in enumerate(s):
        art = SMALL_FONT[ch]
        gx = x + i * 6 * sx
        canvas.sprite(art, gx, y, sx, sy, v)
        if bold:
            canvas.sprite(art, gx + 1, y, sx, sy, v)


# ---------------------------------------------------------------------------
# Title letters: strokes in a box 0..w wide and 0..1 tall (units of the
# letter height), drawn with a round pen.

def _title_glyphs():
    g = {}

    def arc_u(cx, cy, rx, ry, a0, a1, steps=20):
        # Arc in letter units (y down), angles counter-clockwise on screen.
        return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                 cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]

    g["L"] = (0.42, [[(0, 0), (0, 1), (0.42, 1)]])
    g["I"] = (0.0, [[(0, 0), (0, 1)]])
    g["'"] = (0.04, [[(0.04, 0), (0.0, 0.22)]])
    g["A"] = (0.60, [[(0, 1), (0.30, 0), (0.60, 1)], [(0.12, 0.62), (0.48, 0.62)]])
    g["V"] = (0.60, [[(0, 0), (0.30, 1), (0.60, 0)]])
    g["M"] = (0.66, [[(0, 1), (0, 0), (0.33, 0.62), (0.66, 0), (0.66, 1)]])
    g["N"] = (0.52, [[(0, 1), (0, 0), (0.52, 1), (0.52, 0)]])
    g["T"] = (0.56, [[(0, 0), (0.56, 0)], [(0.28, 0), (0.28, 1)]])
    g["E"] = (0.44, [[(0.44, 0), (0, 0), (0, 1), (0.44, 1)], [(0, 0.5), (0.36, 0.5)]])
    g["D"] = (0.54, [[(0.0, 0.0), (0.14, 0.0)] + arc_u(0.14, 0.5, 0.40, 0.5, 90, -90) + [(0.0, 1.0), (0.0, 0.0)]])
    g["R"] = (0.50, [[(0, 1), (0, 0), (0.22, 0)] + arc_u(0.22, 0.26, 0.26, 0.26, 90, -90) + [(0, 0.52)],
                      [(0.20, 0.52), (0.50, 1)]])
    g["U"] = (0.52, [[(0, 0)] + arc_u(0.26, 0.74, 0.26, 0.26, 180, 360) + [(0.52, 0)]])
    g["S"] = (0.50, [arc_u(0.25, 0.25, 0.25, 0.25, 25, 270) + arc_u(0.25, 0.75, 0.25, 0.25, 90, -155)])
    g["0"] = (0.50, [arc_u(0.25, 0.5, 0.25, 0.5, 0, 360, 40)])
    g["1"] = (0.30, [[(0.0, 0.22), (0.20, 0.0), (0.20, 1.0)]])
    g["2"] = (0.50, [arc_u(0.25, 0.26, 0.25, 0.26, 160, -35) + [(0.0, 1.0), (0.52, 1.0)]])
    g["."] = (0.0, [[(0, 1)]])
    g[" "] = (0.25, [])
    return g


TITLE_GLYPHS = _title_glyphs()


def title_layout(s, height, pen, gap):
    """Advance positions (display units) of each letter and the total width."""
    xs, x = [], 0.0
    for ch in s:
        w, _ = TITLE_GLYPHS[ch]
        xs.append(x)
        x += w * height + 2 * pen + gap
    return xs, x - gap


def title_text(canvas, s, x, y, height, pen, gap, pen_y=None):
    """Draws `s` with its top-left (outside the pen) at pixel (x, y); height
    is the skeleton height in display units, pen the pen radius."""
    a = canvas.aspect
    pen_y = pen if pen_y is None else pen_y
    xs, _ = title_layout(s, height, pen, gap)
    for ch, gx in zip(s, xs):
        _, strokes = TITLE_GLYPHS[ch]
        for st in strokes:
            pts = [(x + pen + gx + u * height, y + (pen_y + v * height) / a) for u, v in st]
            canvas.stroke(pts, pen, pen_y)


def embossed_title(canvas, s, cx, y, height, pen, gap, depth, pen_y=None, hatch=None):
    """The title centred on cx: solid letters over a hatched extrusion that
    runs `depth` pixels down and to the right, separated by a black rim."""
    _, width = title_layout(s, height, pen, gap)
    x = int(round(cx - width / 2))
    letters = Canvas(canvas.width, canvas.height, canvas.aspect)
    title_text(letters, s, x, y, height, pen, gap, pen_y)
    solid = letters.px
    shadow = [[0] * canvas.width for _ in range(canvas.height)]
    dx, dy = depth
    steps = max(abs(dx), abs(dy))
    for k in range(1, steps + 1):
        ox, oy = round(dx * k / steps), round(dy * k / steps)
        for yy in range(canvas.height):
            for xx in range(canvas.width):
                if solid[yy][xx] and 0 <= yy + oy < canvas.height and 0 <= xx + ox < canvas.width:
                    shadow[yy + oy][xx + ox] = 1
    rim = dilate(solid, 1)
    hatch = hatch or (lambda xx, yy: yy % 2 == 0)
    for yy in range(canvas.height):
        for xx in range(canvas.width):
            if solid[yy][xx]:
                canvas.px[yy][xx] = 1
            elif rim[yy][xx]:
                canvas.px[yy][xx] = 0
            elif shadow[yy][xx]:
                canvas.px[yy][xx] = 1 if hatch(xx, yy) else 0


# ---------------------------------------------------------------------------
# Start-up pictures


def double_border(c, outer, thick, gap, thin):
    """A thick outer frame, a gap and a thin inner frame; each argument is an
    (x, y) pair of pixel sizes so that the sides look as heavy as the top."""
    w, h = c.width, c.height
    ox, oy = outer
    c.frame(ox, oy, w - 1 - ox, h - 1 - oy, thick[0], thick[1])
    ix, iy = ox + thick[0] + gap[0], oy + thick[1] + gap[1]
    c.frame(ix, iy, w - 1 - ix, h - 1 - iy, thin[0], thin[1])
    return ix + thin[0], iy + thin[1]


def corner_marks(c, inset_x, inset_y, size_x, size_y):
    """Small solid squares in the four inner corners, with a notch of black."""
    w, h = c.width, c.height
    for x0 in (inset_x, w - 1 - inset_x - size_x + 1):
        for y0 in (inset_y, h - 1 - inset_y - size_y + 1):
            c.fill_rect(x0, y0, x0 + size_x - 1, y0 + size_y - 1)
            mx, my = size_x // 3, size_y // 3
            c.fill_rect(x0 + mx, y0 + my, x0 + size_x - 1 - mx, y0 + size_y - 1 - my, 0)


def written_page(c, x0, y0, x1, y1, lines):
    """A sheet with a folded top-right corner, written with `lines` (word
    lengths in pixels; a leading 0 indents a paragraph). Returns the end of
    the last word written, where a pen can rest."""
    a = c.aspect
    fold_x = (x1 - x0) // 4
    fold_y = int(round(fold_x / a))
    # Sheet: white outline, black inside, folded top-right corner.
    outline = [(x0, y0), (x1 - fold_x, y0), (x1, y0 + fold_y), (x1, y1), (x0, y1)]
    c.polygon(outline)
    inner = [(x0 + 3, y0 + 1), (x1 - fold_x - 1, y0 + 1), (x1 - 3, y0 + fold_y + 1),
             (x1 - 3, y1 - 1), (x0 + 3, y1 - 1)]
    c.polygon(inner, 0)
    c.polygon([(x1 - fold_x, y0), (x1 - fold_x, y0 + fold_y), (x1, y0 + fold_y)])
    lx0, lx1 = x0 + 10, x1 - 10
    y = y0 + fold_y + 4
    last = None
    for words in lines:
        if y > y1 - 6:
            break
        x = lx0 + (14 if words and words[0] == 0 else 0)
        for wlen in words:
            if wlen == 0:
                continue
            if x + wlen > lx1:
                break
            c.fill_rect(x, y, x + wlen - 1, y)
            last = (x + wlen - 1, y)
            x += wlen + 5
        y += 5
    return last


def quill(c, nib, length, angle_deg, width):
    """A feather pen: nib at `nib` (pixels), shaft rising at angle_deg above
    the horizontal towards the upper right, vane `width` display units wide."""
    a = c.aspect
    t = math.radians(angle_deg)
    ux, uy = math.cos(t), -math.sin(t) / a   # along the shaft, pixels per unit
    nx, ny = math.sin(t), math.cos(t) / a    # across it (down-right side)
    nib_x, nib_y = nib

    def at(s, n):
        return (nib_x + ux * s + nx * n, nib_y + uy * s + ny * n)

    # Vane: an asymmetric leaf shape from 22% to 100% of the length.
    left, right = [], []
    steps = 30
    for i in range(steps + 1):
        f = i / steps
        s = length * (0.22 + 0.78 * f)
        bulge = math.sin(math.pi * f ** 0.8)
        left.append(at(s, -width * bulge * 1.0))
        right.append(at(s, width * 0.65 * bulge))
    c.polygon(left + right[::-1])
    # Barbs: black cuts slanting back towards the nib.
    for i in range(3, 26, 2):
        f = i / 28
        s = length * (0.22 + 0.78 * f)
        bulge = math.sin(math.pi * f ** 0.8)
        p0 = at(s, -width * bulge * 1.1)
        p1 = at(s + length * 0.06, -width * 0.15)
        c.line(int(round(p0[0])), int(round(p0[1])), int(round(p1[0])), int(round(p1[1])), 0)
        q0 = at(s + length * 0.02, width * 0.75 * bulge)
        q1 = at(s + length * 0.07, width * 0.1)
        c.line(int(round(q0[0])), int(round(q0[1])), int(round(q1[0])), int(round(q1[1])), 0)
    # Shaft: black along the vane, white where it is bare.
    shaft0, shaft1 = at(length * 0.2, 0), at(length * 1.02, 0)
    c.stroke([shaft0, shaft1], 1.0, 1.2, 0)
    c.stroke([at(length * 0.06, 0), at(length * 0.23, 0)], 1.6, 2.0)
    # Nib: a small solid wedge.
    c.polygon([at(0, 0), at(length * 0.08, -3.5), at(length * 0.08, 3.5)])


WRITING = [
    [0, 22, 14, 30, 9], [26, 12, 34, 18, 20], [16, 40, 11, 24], [30, 9, 22, 16],
    [0, 18, 26, 12, 20], [12, 30, 14, 24], [22, 16, 36, 10], [14, 28],
    [0, 24, 12, 30, 18], [10, 22, 16, 26], [34, 12, 20],
]


def draw_accueil():
    """editeur's start-up picture, 640x200."""
    c = Canvas(640, 200, 2.4)
    ix, iy = double_border(c, (6, 3), (6, 3), (5, 2), (2, 1))
    corner_marks(c, ix + 5, iy + 2, 12, 5)
    # Title.
    embossed_title(c, "L'ALMADRIN", 320, 18, height=70, pen=7.5, gap=10, depth=(6, 3))
    # A rule of three lines under the title, with a diamond in the middle.
    ry = 72
    c.fill_rect(60, ry, 300, ry)
    c.fill_rect(340, ry, 580, ry)
    c.fill_rect(90, ry + 2, 300, ry + 2)
    c.fill_rect(340, ry + 2, 550, ry + 2)
    c.polygon([(320, ry - 4), (334, ry + 1.5), (320, ry + 7), (306, ry + 1.5)])
    # Illustration on the left, words on the right.
    last = written_page(c, 48, 88, 188, 182, WRITING)
    quill(c, (last[0] + 1, last[1] - 1), 215, 52, 22)
    sub = "Traitement de texte"
    sw = small_text_width(sub, 3, bold=True)
    small_text(c, sub, 440 - sw // 2, 100, 3, 2, bold=True)
    ver = "V 1.02"
    vw = small_text_width(ver, 5, bold=True)
    bx0, by0 = 440 - vw // 2 - 22, 138
    c.frame(bx0, by0, bx0 + vw + 43, by0 + 33, 4, 2)
    c.frame(bx0 + 7, by0 + 4, bx0 + vw + 36, by0 + 29, 2, 1)
    small_text(c, ver, bx0 + 22, by0 + 10, 5, 2, bold=True)
    return c


def narrow_picture():
    """A 320x200 start-up picture's frame, title and rule under it."""
    c = Canvas(320, 200, 1.2)
    ix, iy = double_border(c, (3, 3), (3, 3), (2, 2), (1, 1))
    corner_marks(c, ix + 3, iy + 3, 6, 5)
    embossed_title(c, "L'ALMADRIN", 158, 18, height=38, pen=3.6, gap=4, depth=(3, 3))
    ry = 72
    c.fill_rect(30, ry, 148, ry)
    c.fill_rect(172, ry, 290, ry)
    c.fill_rect(50, ry + 2, 148, ry + 2)
    c.fill_rect(172, ry + 2, 270, ry + 2)
    c.polygon([(160, ry - 5), (168, ry + 1.5), (160, ry + 8), (152, ry + 1.5)])
    return c


def narrow_version_box(c, ver):
    """The version number in a double box on the right of a 320x200 picture."""
    vw = small_text_width(ver, 3, bold=True)
    bx0, by0 = 224 - vw // 2 - 12, 140
    c.frame(bx0, by0, bx0 + vw + 23, by0 + 34, 2, 2)
    c.frame(bx0 + 4, by0 + 4, bx0 + vw + 19, by0 + 30, 1, 1)
    small_text(c, ver, bx0 + 12, by0 + 10, 3, 2, bold=True)


def draw_accueil101():
    """editeur101's start-up picture, 320x200: editeur's, drawn for the
    40-column screen, with its own version number."""
    c = narrow_picture()
    writing = [[w // 2 for w in line] for line in WRITING]
    last = written_page(c, 24, 88, 94, 182, writing)
    quill(c, (last[0] + 1, last[1] - 1), 108, 52, 11)
    for k, word in enumerate(("Traitement", "de texte")):
        ww = small_text_width(word, 2, bold=True)
        small_text(c, word, 224 - ww // 2, 92 + 18 * k, 2, 2, bold=True)
    narrow_version_box(c, "V 1.01")
    return c


def wrench(c, p0, p1, width):
    """An open-ended spanner from p0 (jaw) to p1 (ring end), pixels."""
    c.stroke([p0, p1], width * 0.5)
    c.ellipse(p0[0], p0[1], width * 1.25)
    c.ellipse(p1[0], p1[1], width * 1.05)
    # Jaw opening: a notch pointing away from the handle.
    a = c.aspect
    dx, dy = p0[0] - p1[0], (p0[1] - p1[1]) * a
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    jaw = [(p0[0] + ux * width * 1.4 + uy * width * 0.55, p0[1] + (uy * width * 1.4 - ux * width * 0.55) / a),
           (p0[0] + ux * width * 1.4 - uy * width * 0.55, p0[1] + (uy * width * 1.4 + ux * width * 0.55) / a),
           (p0[0] - uy * width * 0.5 + ux * width * 0.1, p0[1] + (ux * width * 0.5 + uy * width * 0.1) / a),
           (p0[0] + uy * width * 0.5 + ux * width * 0.1, p0[1] + (-ux * width * 0.5 + uy * width * 0.1) / a)]
    c.polygon([jaw[0], jaw[3], jaw[2], jaw[1]], 0)
    c.ellipse(p1[0], p1[1], width * 0.5, v=0)


def screwdriver(c, tip, end, width):
    """A screwdriver: blade from `tip`, handle at `end`, pixels."""
    a = c.aspect
    dx, dy = end[0] - tip[0], (end[1] - tip[1]) * a
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n

    def at(s):
        return (tip[0] + ux * s, tip[1] + uy * s / a)

    c.stroke([at(2), at(n * 0.55)], width * 0.22)
    c.stroke([at(0), at(3)], width * 0.32, width * 0.12)
    c.stroke([at(n * 0.55), at(n * 0.62)], width * 0.42)
    c.stroke([at(n * 0.62 + width * 0.5), at(n - width * 0.5)], width * 0.5)
    for k in (0.72, 0.8, 0.88):
        p, q = at(n * k), at(n * k + 3)
        c.stroke([p, q], width * 0.12, v=0)


def draw_accueilu():
    """utilitaires' start-up picture, 320x200."""
    c = narrow_picture()
    embossed_title(c, "UTILITAIRES", 159, 86, height=22, pen=2.4, gap=6, depth=(2, 2),
                   hatch=lambda x, y: True)
    # Crossed spanner and screwdriver on the lower left.
    wrench(c, (44, 128), (110, 176), 9)
    screwdriver(c, (110, 124), (40, 180), 16)
    narrow_version_box(c, "V 1.01")
    return c


# ---------------------------------------------------------------------------
# Icons: 32x32, lit on black, kept within columns 2..29 and rows 1..30 so
# that icons standing side by side never touch.

ICON_ASPECT = 1.7


def icon():
    return Canvas(32, 32, ICON_ASPECT)


def arrow_down(c, x0, x1, y0, y1, shaft):
    """Solid arrow pointing down, head as wide as x0..x1."""
    cx = (x0 + x1 + 1) / 2
    head = y1 - (x1 - x0 + 1) * 0.45
    c.fill_rect(int(cx - shaft / 2), y0, int(cx + shaft / 2) - 1, int(head))
    c.polygon([(x0, head), (x1 + 1, head), (cx, y1 + 1)])


def icon_sort():
    c = icon()
    a = ["..####..", ".##..##.", "##....##", "##....##", "########", "##....##", "##....##", "##....##"]
    z = ["########", "......##", ".....##.", "....##..", "...##...", "..##....", ".##.....", "########"]
    c.sprite(a, 3, 2, 1, 1)
    c.sprite(z, 3, 22, 1, 1)
    # Dots between the letters: the rest of the alphabet.
    for y in (13, 16, 19):
        c.fill_rect(6, y, 7, y)
    arrow_down(c, 16, 29, 2, 30, 5)
    return c


def icon_leave():
    c = icon()
    # Door frame on the right, the opened leaf swung towards the viewer.
    c.frame(16, 2, 29, 30, 2, 1)
    c.polygon([(16, 2), (24, 6), (24, 30.9), (16, 30.9)])
    c.fill_rect(21, 17, 22, 18, 0)  # knob
    # Arrow leaving through the door, to the left.
    c.fill_rect(7, 14, 21, 18, 0)
    c.fill_rect(8, 15, 20, 17)
    c.polygon([(1.5, 16.5), (10, 9.5), (10, 23.5)])
    return c


def icon_page_layout():
    c = icon()
    # Ruler: a bar with notches every three columns, and the two margin
    # stops hanging under it.
    c.fill_rect(3, 1, 28, 2)
    for x in range(5, 28, 3):
        c.plot(x, 2, 0)
    c.polygon([(4.5, 3), (10.5, 3), (7.5, 6.5)])
    c.polygon([(21.5, 3), (27.5, 3), (24.5, 6.5)])
    # Page, its margins as dotted lines under the stops, text between.
    c.frame(3, 8, 28, 30, 2, 1)
    for y in range(10, 29, 2):
        c.plot(7, y)
        c.plot(24, y)
    widths = [14, 14, 14, 9, 14, 14, 11]
    for i, w in enumerate(widths):
        y = 11 + i * 3
        c.fill_rect(9, y, 9 + w - 1, y)
    return c


def icon_open_group():
    c = icon()
    # Back of the folder with its tab.
    c.fill_rect(3, 4, 11, 6)
    c.frame(3, 6, 25, 29, 2, 1)
    # A sheet standing in it.
    c.frame(8, 2, 24, 18, 2, 1)
    c.fill_rect(10, 3, 22, 18, 0)
    for y, w in ((5, 11), (8, 9), (11, 11)):
        c.fill_rect(11, y, 11 + w - 1, y)
    # Front flap, swung open towards the viewer.
    c.polygon([(6.5, 13), (30.5, 13), (26, 29.9), (2, 29.9)])
    c.fill_rect(6, 12, 29, 12, 0)
    c.line(7, 13, 29, 13, 0)
    return c


def icon_descend():
    c = icon()
    # Parent node.
    c.frame(10, 1, 21, 6, 2, 1)
    # Thick arrow from the parent down into the middle child.
    arrow_down(c, 9, 22, 7, 18, 4)
    # The level below: a rail and three children, the middle one entered.
    c.fill_rect(4, 21, 27, 21)
    for x0 in (2, 12, 22):
        c.fill_rect(x0 + 3, 21, x0 + 4, 23)
    c.frame(2, 24, 9, 30, 2, 1)
    c.fill_rect(12, 24, 19, 30)
    c.frame(22, 24, 29, 30, 2, 1)
    return c


def icon_outline():
    c = icon()
    rows = [(0, 20), (1, 14), (1, 11), (2, 8), (0, 18), (1, 13)]
    y = 2
    prev = {}
    for level, w in rows:
        x = 2 + level * 7
        c.fill_rect(x, y, x + 3, y + 2)
        c.fill_rect(x + 6, y + 1, min(29, x + 6 + w - 1), y + 1)
        if level > 0 and (level - 1) in prev:
            px = prev[level - 1][0] + 1
            c.fill_rect(px, prev[level - 1][1] + 3, px, y + 1)
            c.fill_rect(px, y + 1, x - 1, y + 1)
        prev[level] = (x, y)
        for deeper in [k for k in prev if k > level]:
            del prev[deeper]
        y += 5
    return c


def icon_help():
    c = icon()
    a = ICON_ASPECT
    pts = arc(15.5, 10.5, 8, 8 * 0.85 * a, 160, -60, a, 30)
    end = pts[-1]
    pts += [(15.5, end[1] + 3), (15.5, 21)]
    c.stroke(pts, 3.5, 3.8)
    c.ellipse(15.5, 27.5, 3.8, 3.9)
    return c


def icon_dictionary():
    c = icon()
    # A standing book: cover, spine fold and bands, page edges below.
    c.fill_rect(5, 1, 26, 27)
    c.fill_rect(9, 1, 9, 27, 0)
    for y in (3, 25):
        c.fill_rect(5, y, 8, y, 0)
    c.fill_rect(7, 28, 27, 28)
    c.fill_rect(27, 2, 27, 28)
    c.fill_rect(8, 30, 28, 30)
    c.fill_rect(28, 3, 28, 30)
    # Label on the cover: "A-Z" lit in a black panel.
    c.fill_rect(11, 6, 24, 21, 0)
    a = [".##.", "#..#", "#..#", "####", "#..#", "#..#"]
    z = ["####", "...#", "..#.", ".#..", "#...", "####"]
    c.sprite(a, 12, 8, 1, 2)
    c.fill_rect(17, 13, 18, 14)
    c.sprite(z, 20, 8, 1, 2)
    return c


def icon_printer():
    c = icon()
    # Continuous paper coming up out of the printer, with feed holes.
    c.frame(7, 1, 24, 14, 1, 1)
    for y in range(3, 14, 3):
        c.plot(9, y)
        c.plot(22, y)
    for y, w in ((4, 9), (7, 11), (10, 7)):
        c.fill_rect(11, y, 11 + w - 1, y)
    # Body with the paper slot and the print head rail.
    c.fill_rect(2, 12, 29, 26)
    c.fill_rect(6, 14, 25, 15, 0)
    c.fill_rect(5, 18, 26, 18, 0)
    c.fill_rect(12, 17, 15, 19, 0)       # print head
    # Control panel lights and feet.
    for x in (21, 24):
        c.fill_rect(x, 22, x + 1, 23, 0)
    c.fill_rect(5, 22, 15, 22, 0)
    c.fill_rect(3, 27, 6, 29)
    c.fill_rect(25, 27, 28, 29)
    return c


def icon_files():
    c = icon()
    # A 5.25-inch diskette: jacket, written label, hub hole, read slot,
    # index hole and write-protect notch.
    x0, y0, x1, y1 = 3, 3, 28, 28
    c.fill_rect(x0, y0, x1, y1)
    c.fill_rect(x1, y0 + 3, x1, y0 + 6, 0)
    c.fill_rect(x0 + 3, y0 + 2, x1 - 3, y0 + 7, 0)
    for y, w in ((y0 + 4, 14), (y0 + 6, 9)):
        c.fill_rect(x0 + 5, y, x0 + 5 + w - 1, y)
    cx, cy = (x0 + x1 + 1) / 2, 16.0
    c.ellipse(cx, cy, 5.2, 5.8, v=0)
    c.ellipse(cx, cy, 3.3, 3.6)
    c.ellipse(cx, cy, 1.4, 1.7, v=0)
    c.fill_rect(int(cx) - 1, 21, int(cx), y1 - 2, 0)
    c.fill_rect(int(cx) + 7, int(cy) + 2, int(cx) + 7, int(cy) + 3, 0)
    return c


def icon_centre():
    c = icon()
    widths = [18, 10, 22, 14, 6]
    for i, w in enumerate(widths):
        y = 4 + i * 5
        x = 16 - w // 2
        c.fill_rect(x, y, x + w - 1, y + 1)
    # Arrows pushing in from both sides.
    c.polygon([(1.5, 11), (5.5, 16), (1.5, 21)])
    c.polygon([(30.5, 11), (26.5, 16), (30.5, 21)])
    return c


def icon_bin():
    c = icon()
    # Handle and lid.
    c.frame(12, 1, 19, 4, 2, 1)
    c.fill_rect(4, 5, 27, 7)
    # Body narrowing to the foot, with ribs.
    c.polygon([(6, 9), (26, 9), (24, 30.9), (8, 30.9)])
    for x in (10, 14, 18, 22):
        c.fill_rect(x, 11, x, 28, 0)
    c.fill_rect(6, 9, 26, 9, 0)
    return c


def icon_selection():
    c = icon()
    # Lines of words; a run from mid-line to mid-line shown inverse, as the
    # editor shows a selection.
    lines = [[7, 9, 8], [5, 10, 9], [9, 6, 9], [8, 7, 9], [6, 11, 7], [4, 9, 8], [10, 8]]
    for i, words in enumerate(lines):
        y = 3 + i * 4
        x = 3
        for w in words:
            c.fill_rect(x, y, min(28, x + w - 1), y)
            x += w + 2
    c.invert_rect(14, 5, 29, 8)
    c.invert_rect(2, 9, 29, 16)
    c.invert_rect(2, 17, 19, 20)
    return c


def icon_search():
    c = icon()
    c.stroke([(19.5, 19), (28, 29)], 3.2)
    c.ring(12.5, 11.5, 10.5, 12.5, 3.4)
    c.ellipse(9.0, 8.0, 1.8, 2.6)  # glint
    return c


def icon_pencil():
    c = icon()
    # Drawn on the pixel diagonal, which steps cleanly: eraser at the top
    # right, a ferrule of two black bands, the body, a black line where the
    # wood starts, the sharpened cone and the lead on a written line.
    ax, ay, bx, by = 27.5, 1.5, 5.0, 27.0
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    half = 3.8

    def inside(x, y):
        u = (x - ax) * ux + (y - ay) * uy
        v = abs((x - ax) * -uy + (y - ay) * ux)
        cone = length - 9.0
        if u < 0 or u > length:
            return False
        if u < cone:
            if v > half:
                return False
            return not (4.0 <= u < 5.2 or 7.0 <= u < 8.2 or cone - 1.3 <= u < cone)
        w = half * (length - u) / (length - cone)
        return v <= w

    c.region(inside)
    c.fill_rect(2, 30, 12, 30)
    return c


ICONS = [icon_sort, icon_leave, icon_page_layout, icon_open_group, icon_descend,
         icon_outline, icon_help, icon_dictionary, icon_printer, icon_files,
         icon_centre, icon_bin, icon_selection, icon_search, icon_pencil]


def draw_icons():
    strip = Canvas(32, 32 * len(ICONS))
    for k, draw in enumerate(ICONS):
        ic = draw()
        # Enforce the blank margin: outer columns 0, 1, 30, 31 and rows 0, 31.
        for y in range(32):
            for x in range(32):
                if x in (0, 1, 30, 31) or y in (0, 31):
                    ic.px[y][x] = 0
        strip.blit(ic, 0, 32 * k)
    return strip


# ---------------------------------------------------------------------------
# Output


def write_pbm(path, c):
    """Plain PBM, '0' white (lit) and '1' black, lines of at most 64 digits;
    every picture row starts on a new line so that diffs follow the rows."""
    out = [f"P1\n{c.width} {c.height}\n"]
    for row in c.px:
        digits = "".join("0" if v else "1" for v in row)
        for i in range(0, len(digits), 64):
            out.append(digits[i:i + 64] + "\n")
    with open(path, "w", newline="\n") as f:
        f.write("".join(out))


def write_png(path, rows):
    """Greyscale 8-bit PNG from rows of 0/255 values."""
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(r) for r in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def scaled(c, sx, sy):
    """Rows scaled by sx (integer) across and sy (any factor) down, nearest."""
    out_h = int(round(c.height * sy))
    rows = []
    for j in range(out_h):
        src = c.px[min(c.height - 1, int(j / sy))]
        rows.append([255 if v else 0 for v in src for _ in range(sx)])
    return rows


def sheet(blocks, columns, grey=96, pad=12):
    """Lays equal-sized blocks of rows out on a grey sheet, `columns` across."""
    bh, bw = len(blocks[0]), len(blocks[0][0])
    rows_n = (len(blocks) + columns - 1) // columns
    width = pad + columns * (bw + pad)
    out = [[grey] * width for _ in range(pad + rows_n * (bh + pad))]
    for k, b in enumerate(blocks):
        x0 = pad + (k % columns) * (bw + pad)
        y0 = pad + (k // columns) * (bh + pad)
        for j in range(bh):
            out[y0 + j][x0:x0 + bw] = b[j]
    return out


def preview(prefix, icons, accueil, accueil101, accueilu):
    """PREFIX-accueil.png at 640x480 proportions, PREFIX-accueil101.png and
    PREFIX-accueilu.png at 320x240 (all doubled), PREFIX-icons.png with the icons as they look in
    the 80-column layout (left five columns) and in the 40-column one."""
    write_png(prefix + "-accueil.png", sheet([scaled(accueil, 2, 2 * 2.4)], 1))
    write_png(prefix + "-accueil101.png", sheet([scaled(accueil101, 4, 4 * 1.2)], 1))
    write_png(prefix + "-accueilu.png", sheet([scaled(accueilu, 4, 4 * 1.2)], 1))
    blocks = []
    for k in range(15):
        ic = Canvas(32, 32)
        ic.px = icons.px[32 * k:32 * k + 32]
        wide = scaled(ic, 4, 4 * 2.4)
        narrow = scaled(ic, 8, 8 * 1.2)
        pad = (len(wide) - len(narrow)) // 2
        blank = [[96] * len(narrow[0])]
        narrow = blank * pad + narrow + blank * (len(wide) - len(narrow) - pad)
        blocks.append([w + [96] * 24 + n for w, n in zip(wide, narrow)])
    write_png(prefix + "-icons.png", sheet(blocks, 5))


def command_line(argv):
    """[OUTDIR] [--preview PREFIX] as (OUTDIR, PREFIX or None); OUTDIR
    defaults to data/images."""
    args = list(argv)
    png = None
    if "--preview" in args:
        i = args.index("--preview")
        png = args[i + 1]
        del args[i:i + 2]
    return (args[0] if args else "data/images"), png


def main():
    outdir, png = command_line(sys.argv[1:])
    icons, accueil, accueilu = draw_icons(), draw_accueil(), draw_accueilu()
    accueil101 = draw_accueil101()
    write_pbm(os.path.join(outdir, "icones.pbm"), icons)
    write_pbm(os.path.join(outdir, "accueil.pbm"), accueil)
    write_pbm(os.path.join(outdir, "accueil101.pbm"), accueil101)
    write_pbm(os.path.join(outdir, "accueilu.pbm"), accueilu)
    if png:
        preview(png, icons, accueil, accueil101, accueilu)


if __name__ == "__main__":
    main()
