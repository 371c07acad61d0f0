// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Builds the printer fonts that ship with the programs from the 8x8 glyph
// table: a single-size font (8x8 pictures) and a double-size one (each dot
// doubled into 16x16 pictures), in the FON format that special printing reads.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 128;
constexpr size_t kHeightOffset = 20;

std::vector<unsigned char> header(const char* label, unsigned char height) {
  std::vector<unsigned char> h(kHeaderSize, 0);
  for (size_t i = 0; label[i] && i < kHeightOffset; ++i) h[i] = static_cast<unsigned char>(label[i]);
  h[kHeightOffset] = height;
  return h;
}

// Each dot of the 8 bits becomes two: bit 7 of the input gives bits 15 and 14.
unsigned doubled(unsigned char row) {
  unsigned out = 0;
  for (int j = 0; j < 8; ++j)
    if (row & (0x80 >> j)) out |= 0xC000u >> (2 * j);
  return out;
}

std::vector<unsigned char> singleSize(const std::vector<unsigned char>& glyphs) {
  std::vector<unsigned char> font = header("FONTE 8x8", 8);
  font.insert(font.end(), glyphs.begin(), glyphs.end());
  return font;
}

// A double-size row is a little-endian word whose bit 15 is the leftmost
// dot: its first byte holds the right-hand 8 dots, its second the left-hand.
std::vector<unsigned char> doubleSize(const std::vector<unsigned char>& glyphs) {
  std::vector<unsigned char> font = header("FONTE 16x16", 16);
  for (size_t ch = 0; ch < 256; ++ch)
    for (int r = 0; r < 16; ++r) {
      unsigned row = doubled(glyphs[8 * ch + size_t(r / 2)]);
      font.push_back(static_cast<unsigned char>(row & 0xFF));
      font.push_back(static_cast<unsigned char>(row >> 8));
    }
  return font;
}

bool write(const char* path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_printer_font GLYPHS.bin SINGLE.FON DOUBLE.FON\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> glyphs{std::istreambuf_iterator<char>(in), {}};
  if (glyphs.size() != 2048) {
    std::fprintf(stderr, "make_printer_font: %s is not a table of 256 8x8 glyphs\n", argv[1]);
    return 1;
  }
  if (!write(argv[2], singleSize(glyphs)) || !write(argv[3], doubleSize(glyphs))) {
    std::fprintf(stderr, "make_printer_font: cannot write the fonts\n");
    return 1;
  }
  return 0;
}
