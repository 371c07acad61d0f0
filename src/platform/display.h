// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The CGA adapter as the BIOS video service presents it: mode 6 (640x200,
// one bit a pixel) and mode 4 (320x200, two bits a pixel, palette 0 over a
// background colour). Characters are drawn as 8x8 glyphs at the cursor:
// glyphs 0-127 from the platform's own shapes, 128-255 through the user-font
// vector (interrupt 1Fh), as the BIOS does in graphics modes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/far_memory.h"

class Display {
 public:
  static constexpr int kBytesPerRow = 80;  // in both graphics modes
  static constexpr int kPixelRows = 200;
  static constexpr int kCellRows = 25;

  explicit Display(FarMemory& memory) : memory_(memory) {}

  uint8_t mode() const { return mode_; }
  // Sets a video mode and clears the screen. Modes other than 4 and 6 are
  // text modes here: the framebuffer stays blank and glyph writes are ignored.
  void setMode(uint8_t mode);
  bool graphics() const { return mode_ == 4 || mode_ == 6; }
  int cellColumns() const { return mode_ == 4 ? 40 : 80; }

  // Every pixel's colour may change: all rows count as changed.
  void selectPalette(uint8_t palette) {
    palette_ = palette & 1;
    changedAll();
  }
  void setBackground(uint8_t colour) {
    background_ = colour & 15;
    changedAll();
  }
  uint8_t palette() const { return palette_; }
  uint8_t background() const { return background_; }

  void setCursor(uint8_t column, uint8_t row) {
    column_ = column;
    row_ = row;
  }
  uint8_t cursorColumn() const { return column_; }
  uint8_t cursorRow() const { return row_; }

  // Writes glyph g once at the cursor. Bit 7 of colour selects exclusive-or;
  // otherwise the cell is replaced. A cell outside the screen is ignored.
  void writeGlyph(uint8_t g, uint8_t colour);
  // Writes the glyphs codes[0..n) in the cells from the cursor rightwards,
  // exactly as n writeGlyph calls with the cursor column moved on (and
  // wrapping at 256) after each; the cursor is left on the last cell.
  void writeGlyphRun(const uint8_t* codes, size_t n, uint8_t colour);
  // The same with one glyph n times.
  void writeGlyphFill(uint8_t g, size_t n, uint8_t colour);

  // Pixel value of (x, y): 0/1 in mode 6, 0-3 in mode 4; 0 outside.
  uint8_t pixel(int x, int y) const;
  int pixelWidth() const { return mode_ == 4 ? 320 : 640; }

  // The 8 bytes of a cell as a glyph, used to read the screen back as text.
  // Mode 4 folds each pixel to "set" when it is not the background (0),
  // except in a cell that exclusive-or with colour 1 (the cursor block) made
  // over a drawing in colour 2 or 3: no background is left there, and its
  // pixels of colour 1 are the set ones, so that it reads as the inverse of
  // the drawing, as in mode 6.
  std::array<uint8_t, 8> cellBits(int column, int row) const;

  // The video memory of one cell (8 pixel rows of 1 byte in mode 6, of 2
  // bytes in mode 4), for a program that saves part of the screen and puts
  // it back. A cell outside the screen reads as 0 and ignores writes.
  using CellImage = std::array<uint8_t, 16>;
  CellImage cellImage(int column, int row) const;
  void setCellImage(int column, int row, const CellImage& image);

  const std::array<uint8_t, kBytesPerRow * kPixelRows>& framebuffer() const { return fb_; }
  // Bumped on every change, so front-ends redraw only when it moves.
  uint32_t version() const { return version_; }
  // The version at which cell row `row` (pixel rows 8 * row to 8 * row + 7)
  // last changed, so that front-ends redraw only the rows newer than what
  // they show.
  uint32_t rowVersion(int row) const { return rowVersions_[size_t(row)]; }

 private:
  void glyphRows(uint8_t g, uint8_t rows[8]) const {
    FarPtr base = g < 128 ? memory_.romFont() : memory_.vector(0x1F);
    memory_.readGlyph(base.linear() + 8u * (g < 128 ? g : g - 128u), rows);
  }

  // The run writes: straight into the framebuffer from the two glyph tables
  // in mode 6 when the tables are in memory and the write replaces (cells
  // already showing the glyph are left alone); through writeGlyph
  // otherwise. Codes(i) gives the i-th glyph.
  template <class Codes>
  void writeRun(Codes codes, size_t n, uint8_t colour);

  // The mode-4 cell write, kept out of line so that mode 6 stays lean.
  [[gnu::noinline]] void writeCell4(const uint8_t rows[8], uint8_t colour);
  bool onScreen(int column, int row) const {
    return graphics() && column >= 0 && column < cellColumns() && row >= 0 && row < kCellRows;
  }
  // Mode 6: stores a cell's 8 bytes (top row in the low byte).
  void storeCell6(int column, int row, uint64_t rows);
  int bytesPerCellRow() const { return mode_ == 4 ? 2 : 1; }
  void changed(int row) { rowVersions_[size_t(row)] = ++version_; }
  void changedAll() { rowVersions_.fill(++version_); }

  FarMemory& memory_;
  std::array<uint8_t, kBytesPerRow * kPixelRows> fb_{};
  // Mode 6: each cell's 8 bytes as one word, kept equal to the framebuffer
  // by every write, so that a run skips the cells it would not change.
  std::array<uint64_t, kBytesPerRow * kCellRows> cells_{};
  uint8_t mode_ = 3;
  uint8_t palette_ = 0;
  uint8_t background_ = 0;
  uint8_t column_ = 0;
  uint8_t row_ = 0;
  uint32_t version_ = 0;
  std::array<uint32_t, kCellRows> rowVersions_{};
};
