// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's rendering of a cell: a glyph's character, reverse
// video for inverse cells, braille dots for painted patterns.
#include "frontends/terminal/cell_art.h"

#include <gtest/gtest.h>

namespace {

CellReading painted(std::array<uint8_t, 8> bits) { return {CellReading::painted, 0, bits}; }

TEST(CellArt, GlyphsShowTheirCharacter) {
  EXPECT_EQ(cellArt({CellReading::plain, 130, {}}), (CellArt{U'é', false}));
  EXPECT_EQ(cellArt({CellReading::inverse, 'A', {}}), (CellArt{U'A', true}));
  EXPECT_EQ(cellArt({CellReading::plain, 201, {}}), (CellArt{U'╔', false}));
}

TEST(CellArt, PaintedCellsShowBrailleDots) {
  struct {
    const char* what;
    std::array<uint8_t, 8> bits;
    CellArt art;
  } cases[] = {
      {"empty", {}, {U' ', false}},
      // Dots 1 2 3 7 are the left column, top to bottom.
      {"a one-pixel line down the left edge", {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, {U'\u2847', false}},
      {"a line across the top", {0xFF, 0, 0, 0, 0, 0, 0, 0}, {U'\u2809', false}},
      {"the right half", {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}, {U'\u28B8', false}},
      {"a single pixel is too little", {0x10, 0, 0, 0, 0, 0, 0, 0}, {U' ', false}},
      // Mostly set: the complement's dots in reverse video.
      {"all but the bottom band", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, {U'\u28C0', true}},
      {"a dark dot in the top left", {0x3F, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {U'\u2801', true}},
  };
  for (const auto& c : cases) EXPECT_EQ(cellArt(painted(c.bits)), c.art) << c.what;
}

}  // namespace
