// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/display.h"

#include <cstring>

void Display::setMode(uint8_t mode) {
  mode_ = mode;
  // The framebuffer and its copy by cell are cleared together, so that the two still agree when
  // mode 6 begins; mode-4 writes touch only the framebuffer.
  fb_.fill(0);
  cells_.fill(0);
  palette_ = 0;
  background_ = 0;
  column_ = row_ = 0;
  changedAll();
}

namespace {
// Spreads the 8 bits of b to 16 bits, each pixel two bits wide.
uint16_t widen(uint8_t b) {
  // Bit i of b becomes bits 2i and 2i+1, so 0x81 gives 0xC003: a mask that lets a two-bit pixel
  // value through wherever the glyph is set.
  uint16_t w = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1 << i)) w |= uint16_t(3u << (2 * i));
  return w;
}
}  // namespace

// Writes both copies of the cell. Column 3 of row 2 is entry 163 of cells_ and starts at byte 1283
// of the framebuffer. The caller has checked the position and marks the row as changed.
void Display::storeCell6(int column, int row, uint64_t rows) {
  cells_[size_t(row * kBytesPerRow + column)] = rows;
  uint8_t* cell = &fb_[size_t(8 * row * kBytesPerRow + column)];
  for (int i = 0; i < 8; ++i, rows >>= 8) cell[i * kBytesPerRow] = uint8_t(rows);
}

void Display::writeGlyph(uint8_t g, uint8_t colour) {
  if (!graphics() || column_ >= cellColumns() || row_ >= kCellRows) return;
  uint8_t rows[8];
  glyphRows(g, rows);
  changed(row_);
  if (mode_ != 6) return writeCell4(rows, colour);
  uint64_t bits;
  std::memcpy(&bits, rows, 8);
  // Exclusive-or works on the copy in cells_, so the framebuffer need not be read; the same glyph
  // written twice this way brings the old cell back.
  if (colour & 0x80) bits ^= cells_[row_ * kBytesPerRow + column_];
  storeCell6(column_, row_, bits);  // any colour draws white
}

template <class Codes>
void Display::writeRun(Codes codes, size_t n, uint8_t colour) {
  if (n == 0) return;
  // Each table holds 128 glyphs of 8 bytes. If either cannot be had directly, the whole run goes
  // glyph by glyph.
  const uint8_t* low = memory_.direct(memory_.romFont().linear(), 1024);
  const uint8_t* high = memory_.direct(memory_.vector(0x1F).linear(), 1024);
  if (mode_ != 6 || (colour & 0x80) || !low || !high) {
    for (size_t i = 0; i < n; ++i, ++column_) writeGlyph(codes(i), colour);
    // The loop has moved one cell past the last glyph.
    --column_;
    return;
  }
  if (row_ < kCellRows) {
    const uint64_t* shown = &cells_[row_ * kBytesPerRow];
    // Eight bits on purpose: a run of 10 from column 250 passes 255 and draws its last four glyphs
    // in columns 0 to 3.
    uint8_t column = column_;
    bool changedCell = false;
    for (size_t i = 0; i < n; ++i, ++column) {
      if (column >= kBytesPerRow) continue;
      uint8_t g = codes(i);
      uint64_t bits;
      std::memcpy(&bits, g < 128 ? low + 8 * g : high + 8 * (g - 128), 8);
      if (shown[column] == bits) continue;
      storeCell6(column, row_, bits);
      changedCell = true;
    }
    // One new version for the whole run, and none when every cell already showed its glyph.
    if (changedCell) changed(row_);
  }
  column_ = uint8_t(column_ + n - 1);
}

void Display::writeGlyphRun(const uint8_t* codes, size_t n, uint8_t colour) {
  writeRun([codes](size_t i) { return codes[i]; }, n, colour);
}

void Display::writeGlyphFill(uint8_t g, size_t n, uint8_t colour) {
  // Blank padding mostly lands on blank cells: look for a cell to change
  // first, in one pass the compiler can widen.
  if (n > 0 && mode_ == 6 && !(colour & 0x80) && row_ < kCellRows && column_ + n <= size_t(kBytesPerRow)) {
    uint8_t rows[8];
    glyphRows(g, rows);
    uint64_t bits;
    std::memcpy(&bits, rows, 8);
    const uint64_t* shown = &cells_[row_ * kBytesPerRow + column_];
    bool same = true;
    for (size_t i = 0; i < n; ++i) same &= shown[i] == bits;
    if (same) {
      column_ = uint8_t(column_ + n - 1);
      return;
    }
  }
  writeRun([g](size_t) { return g; }, n, colour);
}

void Display::writeCell4(const uint8_t rows[8], uint8_t colour) {
  uint8_t* cell = &fb_[8 * row_ * kBytesPerRow + 2 * column_];
  for (int i = 0; i < 8; ++i, cell += kBytesPerRow) {
    // The product repeats the colour in all eight pixels: colour 2 gives 0xAAAA, and a glyph row
    // of 0x80 keeps 0x8000 of it, the leftmost pixel alone.
    uint16_t pattern = uint16_t(0x5555 * (colour & 3)) & widen(rows[i]);
    uint16_t old = uint16_t(cell[0] << 8 | cell[1]);
    uint16_t v = colour & 0x80 ? uint16_t(old ^ pattern) : pattern;
    cell[0] = uint8_t(v >> 8);
    cell[1] = uint8_t(v);
  }
}

uint8_t Display::pixel(int x, int y) const {
  if (!graphics() || x < 0 || y < 0 || x >= pixelWidth() || y >= kPixelRows) return 0;
  uint8_t b = fb_[y * kBytesPerRow + (mode_ == 6 ? x / 8 : x / 4)];
  // The leftmost pixel is in the highest bits: in mode 4, x = 5 is in byte 1, shifted down by 4.
  return uint8_t(mode_ == 6 ? (b >> (7 - x % 8)) & 1 : (b >> (6 - 2 * (x % 4))) & 3);
}

std::array<uint8_t, 8> Display::cellBits(int column, int row) const {
  std::array<uint8_t, 8> bits{};
  if (!onScreen(column, row)) return bits;
  const uint8_t* cell = &fb_[size_t(8 * row * kBytesPerRow + bytesPerCellRow() * column)];
  if (mode_ == 6) {
    for (int i = 0; i < 8; ++i) bits[i] = cell[i * kBytesPerRow];
    return bits;
  }
  // Mode 4: each pixel row is a 16-bit word, two bits a pixel, leftmost first.
  uint16_t rows[8];
  unsigned values = 0;  // bit v set when some pixel of the cell has value v
  for (int i = 0; i < 8; ++i) {
    rows[i] = uint16_t(cell[i * kBytesPerRow] << 8 | cell[i * kBytesPerRow + 1]);
    for (int j = 0; j < 8; ++j) values |= 1u << ((rows[i] >> (14 - 2 * j)) & 3);
  }
  // A drawing in colour 2 under the cursor block holds only values 1 and 3, so values is binary
  // 1010: no 0, some 1, and some 2 or 3.
  bool xorOverColour = (values & 1u) == 0 && (values & 2u) && (values & 12u);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      unsigned v = (rows[i] >> (14 - 2 * j)) & 3;
      if (xorOverColour ? v == 1 : v != 0) bits[i] |= uint8_t(0x80 >> j);
    }
  return bits;
}

Display::CellImage Display::cellImage(int column, int row) const {
  CellImage image{};
  if (!onScreen(column, row)) return image;
  int n = bytesPerCellRow();
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < n; ++b) image[size_t(n * i + b)] = fb_[size_t((8 * row + i) * kBytesPerRow + n * column + b)];
  return image;
}

void Display::setCellImage(int column, int row, const CellImage& image) {
  if (!onScreen(column, row)) return;
  changed(row);
  // Mode 6 goes through storeCell6, or a later run would compare its glyphs with a stale cell and
  // skip it.
  if (mode_ == 6) {
    uint64_t bits;
    std::memcpy(&bits, image.data(), 8);
    return storeCell6(column, row, bits);
  }
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < 2; ++b) fb_[size_t((8 * row + i) * kBytesPerRow + 2 * column + b)] = image[size_t(2 * i + b)];
}
