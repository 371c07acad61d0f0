// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/line_layout.h"

#include <algorithm>
#include <cstring>

#include "text/text_buffer.h"

#include "app/no_host.h"

Pos breakLine(const DataSpace& d, Pos p, Pos end, uint16_t width) {
  if (width == 0) width = 1;  // a width of 0 would give lines that never advance
  if (p >= end) return p;
  uint32_t n = std::min<uint32_t>(width, uint32_t(end - p));
  const uint8_t* bytes = d.view(p, n);
  if (!bytes) return p;
  // The first carriage return among the first n bytes ends the line; the
  // text's end ends its last line. Every other byte, NUL included, is a
  // character like any other.
  if (const void* cr = std::memchr(bytes, 13, n)) return Pos(p + (static_cast<const uint8_t*>(cr) - bytes) + 1);
  if (n < width) return end;
  for (uint32_t k = n - 1; k >= 1; --k)
    if (bytes[k] == ' ') return Pos(p + k + 1);
  return Pos(p + n);
}

Pos nulEnded(const DataSpace& d, Pos p) {
  uint32_t q = p;
  while (q < DataSpace::kSize - 1 && d.byte(q) != 0) ++q;
  return Pos(q);
}

Pos nextLineStart(const Context& c, Pos p) {
  TextBufferRef doc = c.doc();
  return breakLine(c.d, p, doc.end(), doc.pageWidth());
}

void relayoutFromCursorLine(Context& c) {
  int line = c.s.word(Field::currentLine);
  c.s.setWord(Field::redrawLine, uint16_t(line));
  c.s.setWord(Field::redrawRow, c.s.word(Field::cursorRow));
  c.s.setWord(Field::redrawCount, 1);
  if (line > 0) {
    Pos n = nextLineStart(c, c.lines.entry(line - 1));
    if (n != c.lines.entry(line)) {
      c.lines.setEntry(line, n);
      if (c.s.word(Field::redrawRow) > 0) {
        c.s.setWord(Field::redrawRow, uint16_t(c.s.word(Field::redrawRow) - 1));
        c.s.setWord(Field::redrawLine, uint16_t(line - 1));
        c.s.setWord(Field::redrawCount, uint16_t(c.s.word(Field::redrawCount) + 1));
      }
    }
  }
  for (int i = line; i <= 999; ++i) {
    Pos n = nextLineStart(c, c.lines.entry(i));
    if (n == c.lines.entry(i + 1)) break;
    c.lines.setEntry(i + 1, n);
    c.s.setWord(Field::redrawCount, uint16_t(c.s.word(Field::redrawCount) + 1));
  }
}

void relayoutToEnd(Context& c, int line) {
  for (int j = line; j + 1 < LineTable::kEndMark; ++j) {
    Pos here = c.lines.entry(j);
    // A line that starts at the text's end is empty, and so is every line
    // after it.
    if (here >= c.doc().end()) {
      for (int k = j + 1; k < LineTable::kEndMark; ++k) c.lines.setEntry(k, here);
      return;
    }
    c.lines.setEntry(j + 1, nextLineStart(c, here));
  }
}

void relayoutAll(Context& c) {
  TextBufferRef doc = c.doc();
  doc.setCursor(doc.start());
  c.lines.setEntry(0, doc.start());
  relayoutToEnd(c, 0);
  for (Field f : {Field::cursorRow, Field::cursorColumn, Field::currentLine, Field::topLine}) c.s.setWord(f, 0);
  if (c.lines.entry(1000) < doc.end()) noRoom(c);
}

void relocateCursor(Context& c) {
  Pos cursor = c.doc().cursor();
  int line = 0;
  while (line + 1 <= 999 && c.lines.entry(line + 1) <= cursor) ++line;
  c.s.setWord(Field::currentLine, uint16_t(line));
  relayoutToEnd(c, line);
  c.s.setWord(Field::cursorColumn, uint16_t(cursor - c.lines.entry(line)));
  int r = c.s.word(Field::textRows) - 1;
  if (r < 1) r = 1;
  uint16_t top = uint16_t(line / r * r);
  c.s.setWord(Field::topLine, top);
  c.s.setWord(Field::cursorRow, uint16_t(line - top));
}

int lineCount(const Context& c) {
  Pos end = c.doc().end();
  int i = 0;
  while (i < 1000 && c.lines.entry(i) != end) ++i;
  return i;
}
