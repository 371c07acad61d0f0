#include "platform/display.h"

void Display::setMode(uint8_t mode) {
  mode_ = mode;
  fb_.fill(0);
  palette_ = 0;
  background_ = 0;
  column_ = row_ = 0;
  ++version_;
}

namespace {
// Spreads the 8 bits of b to 16 bits, each pixel two bits wide.
uint16_t widen(uint8_t b) {
  uint16_t w = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1 << i)) w |= uint16_t(3u << (2 * i));
  return w;
}
}  // namespace

void Display::writeGlyph(uint8_t g, uint8_t colour) {
  if (!graphics() || column_ >= cellColumns() || row_ >= kCellRows) return;
  uint8_t rows[8];
  glyphRows(g, rows);
  ++version_;
  if (mode_ != 6) return writeCell4(rows, colour);
  uint8_t* cell = &fb_[8 * row_ * kBytesPerRow + column_];
  if (colour & 0x80)
    for (int i = 0; i < 8; ++i) cell[i * kBytesPerRow] ^= rows[i];
  else
    for (int i = 0; i < 8; ++i) cell[i * kBytesPerRow] = rows[i];  // any colour draws white
}

void Display::writeCell4(const uint8_t rows[8], uint8_t colour) {
  uint8_t* cell = &fb_[8 * row_ * kBytesPerRow + 2 * column_];
  for (int i = 0; i < 8; ++i, cell += kBytesPerRow) {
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
  return mode_ == 6 ? (b >> (7 - x % 8)) & 1 : (b >> (6 - 2 * (x % 4))) & 3;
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
  int n = bytesPerCellRow();
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < n; ++b) fb_[size_t((8 * row + i) * kBytesPerRow + n * column + b)] = image[size_t(n * i + b)];
  ++version_;
}
