// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// How one character cell of the screen reads back: a glyph of the table
// drawn plain, a glyph drawn inverse, or a pattern that is no glyph
// (an icon piece, a picture cell).
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/display.h"

struct CellReading {
  enum Kind { plain, inverse, painted } kind;
  uint8_t glyph;                // the glyph code, for plain and inverse cells
  std::array<uint8_t, 8> bits;  // the cell's pixels, a set bit for a non-zero pixel
};

class CellReader {
 public:
  explicit CellReader(const uint8_t glyphs[2048]);
  CellReading read(const Display& display, int column, int row) const;

 private:
  std::unordered_map<uint64_t, uint8_t> shapes_;  // pattern -> glyph code
};
