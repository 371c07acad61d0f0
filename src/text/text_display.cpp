// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/text_display.h"

#include <cstring>

#include "screen/character_screen.h"
#include "ui/frames.h"

#include "app/no_host.h"

namespace {

// How many bytes from p, at most limit, can be drawn as one plain run: none
// selected and no carriage return among them.
uint16_t plainRun(const Context& c, Pos p, uint16_t limit, Pos selStart, Pos selEnd) {
  // Zero sends the caller to its one-character path, which draws the byte inverse.
  if (p >= selStart && p < selEnd) return 0;
  // A run starting before the selection stops at its edge: from 100, with the selection at 104 and
  // a limit of 20, it is 4 bytes. A run starting at or after selEnd is not shortened.
  if (p < selStart && selStart - p < limit) limit = uint16_t(selStart - p);
  const uint8_t* bytes = c.d.view(p, limit);
  // A range that cannot be viewed in one piece is drawn byte by byte instead.
  if (!bytes) return 0;
  const void* cr = std::memchr(bytes, 13, limit);
  return cr ? uint16_t(static_cast<const uint8_t*>(cr) - bytes) : limit;
}

}  // namespace

void drawLineBytes(Context& c, Pos first, uint16_t count, uint16_t width) {
  Pos selStart = c.s.word(Field::selectionStart), selEnd = c.s.word(Field::selectionEnd);
  for (uint16_t drawn = 0; drawn < count;) {
    Pos p = Pos(first + drawn);
    // Either path advances by at least one byte or leaves the loop, so a run of zero cannot stall
    // it.
    if (uint16_t run = plainRun(c, p, uint16_t(count - drawn), selStart, selEnd)) {
      putChars(c, p, run);
      drawn = uint16_t(drawn + run);
      continue;
    }
    uint8_t ch = c.d.byte(p);
    uint8_t shown = ch == 13 ? ' ' : ch;
    if (p >= selStart && p < selEnd)
      putInverseChar(c, shown);
    else
      putChar(c, shown);
    if (ch == 13) break;
    ++drawn;
  }
  // Blank up to the window's interior width; the count given is what the
  // padding is measured from, as the line's bytes end with its carriage
  // return drawn as a space.
  if (width > count) repeatChar(c, ' ', uint16_t(width - count));
}

void drawRows(Context& c) {
  suppressCursor(c);
  int line = c.s.word(Field::redrawLine);
  int rows = c.s.word(Field::textRows);
  WindowRef window = c.s.textWindow();
  uint16_t columns = c.s.word(Field::textColumns);
  // The row is kept in redrawRow and so stands after the last row drawn when this returns, whereas
  // redrawLine is only read. The loop ends at the window's last row even when redrawCount asks for
  // more.
  for (int n = c.s.word(Field::redrawCount); n > 0 && c.s.word(Field::redrawRow) < rows; --n) {
    int row = c.s.word(Field::redrawRow);
    moveInWindow(c, window, 0, row);
    // A line needs the entry after it to know its length, so rows without such an entry are
    // blanked.
    if (line + 1 >= LineTable::kEndMark) {
      repeatChar(c, ' ', c.doc().pageWidth());
    } else {
      Pos here = c.lines.entry(line), next = c.lines.entry(line + 1);
      drawLineBytes(c, here, uint16_t(next - here), columns);
      ++line;
    }
    drawMarginMark(c, row);
    c.s.setWord(Field::redrawRow, uint16_t(row + 1));
  }
  releaseCursor(c);
}

// Sets the three fields drawRows works from, so that it covers the whole window starting at
// topLine.
void redrawWindow(Context& c) {
  c.s.setWord(Field::redrawRow, 0);
  c.s.setWord(Field::redrawLine, c.s.word(Field::topLine));
  c.s.setWord(Field::redrawCount, c.s.word(Field::textRows));
  drawRows(c);
}

void drawLine(Context& c, int line, int row) {
  moveInWindow(c, c.s.textWindow(), 0, row);
  suppressCursor(c);
  Pos here = c.lines.entry(line), next = c.lines.entry(line + 1);
  drawLineBytes(c, here, uint16_t(next - here), c.s.word(Field::textColumns));
  drawMarginMark(c, row);
  releaseCursor(c);
}

void drawMarginMark(Context& c, int row) {
  moveInWindow(c, c.s.textWindow(), c.doc().pageWidth(), row);
  setCurrentColour(c, c.s.word(Field::frameColour));
  putChar(c, 186);
  // The text colour is set whatever colour was current before, so a caller drawing in another one
  // must set it again.
  setCurrentColour(c, c.s.word(Field::textColour));
}

void putDecimal(Context& c, unsigned n) {
  char digits[8];
  int k = 0;
  // Digits come out lowest first and are written in reverse; testing after the first digit makes 0
  // print as "0".
  do digits[k++] = char('0' + n % 10), n /= 10;
  while (n && k < 8);
  while (k) putChar(c, uint8_t(digits[--k]));
}

void updateStatusLine(Context& c) {
  uint16_t line = c.s.word(Field::currentLine);
  // The field remembers the line last shown, so moves within a line draw nothing; kRedrawStatus
  // matches no line and forces the update.
  if (c.s.word(Field::statusLine) == line) return;
  c.s.setWord(Field::statusLine, line);
  suppressCursor(c);
  uint16_t length = c.doc().pageLength();
  if (length == 0) length = 1;  // a zero page length from a file would divide by zero
  WindowRef window = c.s.textWindow();
  int border = c.s.word(Field::textRows);
  moveInWindow(c, window, 16, border);
  repeatChar(c, ' ', 3);
  moveInWindow(c, window, 16, border);
  putDecimal(c, line % length + 1u);
  moveInWindow(c, window, 27, border);
  putDecimal(c, line / length + 1u);
  // Covers digits left over from a longer page number.
  repeatChar(c, ' ', 2);
  releaseCursor(c);
}
