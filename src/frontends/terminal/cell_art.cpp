// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/cell_art.h"

#include <bit>

#include "convert/cp437.h"

namespace {

// The braille character whose dots follow the pattern. Dots are numbered
// down the left column (1, 2, 3, then 7) and the right one (4, 5, 6, 8).
char32_t braille(const std::array<uint8_t, 8>& bits) {
  static const int kDotBit[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
  unsigned dots = 0;
  for (int side = 0; side < 2; ++side)
    for (int band = 0; band < 4; ++band) {
      uint8_t half = side == 0 ? 0xF0 : 0x0F;
      int set = std::popcount(unsigned(bits[2 * band] & half)) + std::popcount(unsigned(bits[2 * band + 1] & half));
      // A quarter of the block is enough, so that one-pixel lines show.
      if (set >= 2) dots |= 1u << kDotBit[side][band];
    }
  return dots ? char32_t(0x2800 + dots) : U' ';
}

}  // namespace

CellArt cellArt(const CellReading& cell) {
  if (cell.kind != CellReading::painted) return {cp437ToUnicode(cell.glyph), cell.kind == CellReading::inverse};
  int set = 0;
  for (uint8_t b : cell.bits) set += std::popcount(unsigned(b));
  if (set <= 32) return {braille(cell.bits), false};
  std::array<uint8_t, 8> complement;
  for (int i = 0; i < 8; ++i) complement[i] = uint8_t(~cell.bits[i]);
  return {braille(complement), true};
}
