#include "frontends/host/screen_text.h"

#include <cstring>
#include <fstream>
#include <unordered_map>

#include "frontends/host/cp437.h"

namespace {

uint64_t key(const uint8_t bits[8]) {
  uint64_t k = 0;
  std::memcpy(&k, bits, 8);
  return k;
}

// Pattern -> glyph code; the first code of a shape wins, except that a
// blank cell is always the space.
std::unordered_map<uint64_t, uint8_t> shapes(const uint8_t glyphs[2048]) {
  std::unordered_map<uint64_t, uint8_t> m;
  for (int g = 0; g < 256; ++g) m.emplace(key(glyphs + 8 * g), uint8_t(g));
  uint8_t blank[8] = {};
  m[key(blank)] = ' ';
  return m;
}

}  // namespace

std::string screenText(const Display& display, const uint8_t glyphs[2048]) {
  static const uint8_t* cachedFor = nullptr;
  static std::unordered_map<uint64_t, uint8_t> table;
  if (cachedFor != glyphs) table = shapes(glyphs), cachedFor = glyphs;
  int columns = display.cellColumns();
  std::string text, marks;
  for (int row = 0; row < Display::kCellRows; ++row) {
    for (int col = 0; col < columns; ++col) {
      auto bits = display.cellBits(col, row);
      uint8_t inverse[8];
      for (int i = 0; i < 8; ++i) inverse[i] = uint8_t(~bits[i]);
      // A full cell reads as an inverse blank (inverse text, the cursor).
      auto full = key(inverse) == 0;
      auto plain = table.find(key(bits.data()));
      auto inv = table.find(key(inverse));
      if (plain != table.end() && !full) {
        text += utf8(cp437ToUnicode(plain->second));
        marks += ' ';
      } else if (inv != table.end()) {
        text += utf8(cp437ToUnicode(inv->second));
        marks += 'I';
      } else {
        text += '?';
        marks += 'P';
      }
    }
    text += '\n';
    marks += '\n';
  }
  return text + "\n" + marks;
}

bool writeScreenText(const Machine& m, const uint8_t glyphs[2048], const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << screenText(m.display, glyphs);
  return bool(out);
}
