// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/screen_text.h"

#include <fstream>

#include "convert/cp437.h"
#include "frontends/host/cell_reading.h"

// Builds the text and its marks in one pass over the cells, one character of each per cell, so
// that a mark stands at the same row and column as the cell it describes.
std::string screenText(const Display& display, const uint8_t glyphs[2048]) {
  CellReader reader(glyphs);
  int columns = display.cellColumns();
  std::string text, marks;
  for (int row = 0; row < Display::kCellRows; ++row) {
    for (int col = 0; col < columns; ++col) {
      CellReading cell = reader.read(display, col, row);
      if (cell.kind == CellReading::painted) {
        text += '?';
        marks += 'P';
      } else {
        text += utf8(cp437ToUnicode(cell.glyph));
        marks += cell.kind == CellReading::inverse ? 'I' : ' ';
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
  // False too when the file could not be opened: writing to a failed stream does nothing and
  // leaves it failed.
  return bool(out);
}
