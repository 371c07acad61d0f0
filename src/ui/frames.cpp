// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "ui/frames.h"

#include "screen/character_screen.h"

#include "app/no_host.h"

namespace {
// Draws and clears windows whose width and height include the frame, leaving width - 2 by height -
// 2 cells inside. A style field gives the position of a table of words, which piece() indexes by
// this enum, so the order here must match the tables. moveInWindow counts from the first inner
// cell, and clearWindow uses it to leave the frame untouched.
enum FramePiece { topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal };

uint8_t piece(const Context& c, Field style, FramePiece p) {
  // Entries are two bytes apart, so horizontal, number 5, is read at offset 10.
  return uint8_t(c.d.word(c.s.pos(style) + 2u * uint32_t(p)));
}
}  // namespace

void drawFrame(Context& c, const WindowRef& w, Field style) {
  int col = w.column(), row = w.row(), width = w.width(), height = w.height();
  suppressCursor(c);
  moveTo(c, uint16_t(col), uint16_t(row));
  putChar(c, piece(c, style, topLeft));
  // The width must be at least 2: a width of 1 would wrap to a count of 65535.
  repeatChar(c, piece(c, style, horizontal), uint16_t(width - 2));
  putChar(c, piece(c, style, topRight));
  moveTo(c, uint16_t(col), uint16_t(row + height - 1));
  putChar(c, piece(c, style, bottomLeft));
  repeatChar(c, piece(c, style, horizontal), uint16_t(width - 2));
  putChar(c, piece(c, style, bottomRight));
  for (int r = row + height - 2; r >= row + 1; --r) {
    moveTo(c, uint16_t(col), uint16_t(r));
    putChar(c, piece(c, style, vertical));
    moveTo(c, uint16_t(col + width - 1), uint16_t(r));
    putChar(c, piece(c, style, vertical));
  }
  moveInWindow(c, w, 1, 1);
  releaseCursor(c);
}

void clearWindow(Context& c, const WindowRef& w) {
  suppressCursor(c);
  for (int r = 0; r < w.height() - 2; ++r) {
    moveInWindow(c, w, 0, r);
    repeatChar(c, ' ', uint16_t(w.width() - 2));
  }
  releaseCursor(c);
}

void moveInWindow(Context& c, const WindowRef& w, int column, int row) {
  moveTo(c, uint16_t(w.column() + column + 1), uint16_t(w.row() + row + 1));
}
