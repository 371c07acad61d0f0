// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "glyphor/glyph_shapes.h"

#include <algorithm>

#include "app/no_host.h"

namespace {
// Edits one 8x8 glyph in place: each operation works directly on the caller's 8 bytes and keeps
// nothing between calls. A dot is found by its row's byte and the mask 0x80 >> column, so column 0
// is 0x80 and column 7 is 0x01. Nothing checks columns and rows, which must lie within 0-7.
uint8_t bit(int column) { return uint8_t(0x80 >> column); }
}  // namespace

bool dot(std::span<const uint8_t, kGlyphBytes> g, int column, int row) { return g[size_t(row)] & bit(column); }

void toggleDot(Glyph g, int column, int row) { g[size_t(row)] ^= bit(column); }

void clearGlyph(Glyph g) { std::fill(g.begin(), g.end(), uint8_t(0)); }

void invertGlyph(Glyph g) {
  for (auto& b : g) b = uint8_t(~b);
}

void shiftGlyph(Glyph g, Direction d) {
  switch (d) {
    // rotate brings the old top row round to the bottom, hence the clearing of row 7.
    case Direction::up: std::rotate(g.begin(), g.begin() + 1, g.end()), g[7] = 0; break;
    case Direction::down: std::rotate(g.begin(), g.end() - 1, g.end()), g[0] = 0; break;
    case Direction::left:
      for (auto& b : g) b = uint8_t(b << 1);
      break;
    case Direction::right:
      for (auto& b : g) b = uint8_t(b >> 1);
      break;
  }
}

void mirrorGlyph(Glyph g, bool horizontal) {
  if (!horizontal) {
    std::reverse(g.begin(), g.end());
    return;
  }
  for (auto& b : g) {
    uint8_t r = 0;
    // Bit i lands on bit 7 - i: 0x03 becomes 0xC0.
    for (int i = 0; i < 8; ++i)
      if (b & (1 << i)) r = uint8_t(r | (0x80 >> i));
    b = r;
  }
}
