// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/cell_reading.h"

#include <cstring>

namespace {
uint64_t key(const uint8_t bits[8]) {
  uint64_t k = 0;
  std::memcpy(&k, bits, 8);
  return k;
}
}  // namespace

// The first code of a shape wins, except that a blank cell is always the
// space.
CellReader::CellReader(const uint8_t glyphs[2048]) {
  for (int g = 0; g < 256; ++g) shapes_.emplace(key(glyphs + 8 * g), uint8_t(g));
  const uint8_t blank[8] = {};
  shapes_[key(blank)] = ' ';
}

CellReading CellReader::read(const Display& display, int column, int row) const {
  CellReading cell{CellReading::painted, 0, display.cellBits(column, row)};
  uint8_t inverse[8];
  for (int i = 0; i < 8; ++i) inverse[i] = uint8_t(~cell.bits[i]);
  // A full cell reads as an inverse blank (inverse text, the cursor).
  bool full = key(inverse) == 0;
  auto plain = shapes_.find(key(cell.bits.data()));
  auto inv = shapes_.find(key(inverse));
  if (plain != shapes_.end() && !full) {
    cell.kind = CellReading::plain;
    cell.glyph = plain->second;
  } else if (inv != shapes_.end()) {
    cell.kind = CellReading::inverse;
    cell.glyph = inv->second;
  }
  return cell;
}
