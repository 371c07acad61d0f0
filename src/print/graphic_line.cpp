// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "print/graphic_line.h"

#include "print/printer_font.h"
#include "screen/printer_port.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kCells = 80;
constexpr uint16_t kBandSize = 8 * kCells;

// Cells past the end of the line are dropped: a line too long for the
// paper loses its right-hand end.
void putDots(Context& c, uint16_t cell, uint16_t row, uint8_t dots) {
  if (cell < kCells) c.d.setByte(c.mem.graphicLine + kCells * row + cell, dots);
}

// Whether a picture of `size` bytes at `picture`, `width` cells from `cell`,
// lies wholly past the line's end: reading it then changes nothing (it is
// inside the data space, so no read faults either).
bool droppedWhole(uint16_t cell, uint16_t width, Pos picture, uint32_t size) {
  for (uint16_t k = 0; k < width; ++k)
    if (uint16_t(cell + k) < kCells) return false;
  return uint32_t(picture) + size <= DataSpace::kSize;
}

}  // namespace

bool specialMode(const Context& c) { return c.d.byte(c.mem.printState + print_var::specialMode) != 0; }

void setSpecialMode(Context& c, bool on) { c.d.setByte(c.mem.printState + print_var::specialMode, on ? 1 : 0); }

void clearGraphicLine(Context& c) {
  c.d.fill(c.mem.graphicLine, kGraphicLineSize, 0);
  c.s.setWord(Field::fontCursor, 0);
}

void addCharPicture(Context& c, uint8_t ch) {
  uint16_t cell = c.s.word(Field::fontCursor);
  Pos pictures = Pos(c.s.word(Field::fontArea) + printer_font::headerSize);
  if (doubleSizeFont(c)) {
    Pos picture = Pos(pictures + 32u * ch);
    c.s.setWord(Field::fontCursor, uint16_t(cell + 2));
    if (droppedWhole(cell, 2, picture, 32)) return;
    for (uint16_t r = 0; r < 16; ++r) {
      putDots(c, uint16_t(cell + 1), r, c.d.byte(picture + 2u * r));
      putDots(c, cell, r, c.d.byte(picture + 2u * r + 1));
    }
  } else {
    Pos picture = Pos(pictures + 8u * ch);
    c.s.setWord(Field::fontCursor, uint16_t(cell + 1));
    if (droppedWhole(cell, 1, picture, 8)) return;
    for (uint16_t r = 0; r < 8; ++r) putDots(c, cell, r, c.d.byte(picture + r));
  }
}

bool graphicLineHoldsAnything(const Context& c) { return c.s.word(Field::fontCursor) != 0; }

void printGraphicLine(Context& c) {
  Pos first = c.mem.graphicLine;
  uint8_t failed = 0;
  if (doubleSizeFont(c)) {
    failed = printBand(c, first, 0);
    if (!failed) failed = printBand(c, Pos(first + kBandSize), 1);
  } else {
    failed = printBand(c, first, 1);
  }
  if (failed) {
    warn(c, Field::warnPrinterProblem);
    return;
  }
  clearGraphicLine(c);
}
