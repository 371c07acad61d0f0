// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/cursor.h"

#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/frames.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {
uint16_t get(const Context& c, Field f) { return c.s.word(f); }
// Values are cut to 16 bits, so a negative one would be stored as a large number; callers test for
// 0 before subtracting.
void set(Context& c, Field f, int v) { c.s.setWord(f, uint16_t(v)); }

// The first byte of a line; on a line below the text, the final carriage
// return, as the cursor byte never stands on the text's NUL.
Pos firstByte(const Context& c, int line) {
  Pos p = c.lines.entry(line), end = c.doc().end();
  return p < end ? p : Pos(end - 1);
}
}  // namespace

// Derives the cursor byte from line and column without changing the column. With a line at 100,
// the next at 110 and column 25, the sum 125 is cut to 109, the line's last byte; column 25
// survives for moves to longer lines.
void syncCursor(Context& c) {
  int line = get(c, Field::currentLine);
  Pos next = c.lines.entry(line + 1);
  uint32_t cursor = uint32_t(c.lines.entry(line)) + get(c, Field::cursorColumn);
  if (cursor >= next) cursor = uint32_t(next - 1);
  c.doc().setCursor(Pos(cursor));
}

void cursorLeft(Context& c) {
  if (get(c, Field::cursorColumn) > 0) {
    set(c, Field::cursorColumn, get(c, Field::cursorColumn) - 1);
    syncCursor(c);
  } else if (c.doc().cursor() != c.doc().start()) {
    set(c, Field::cursorColumn, c.doc().pageWidth() - 1);
    // The column is already set to the page's last one, and cursorUp's call of syncCursor limits
    // the byte to the end of the line above.
    cursorUp(c);
  } else {
    warn(c, Field::warnStartOfText);
  }
}

void cursorRight(Context& c) {
  if (get(c, Field::cursorColumn) + 1 < c.doc().pageWidth()) {
    set(c, Field::cursorColumn, get(c, Field::cursorColumn) + 1);
    syncCursor(c);
  } else {
    set(c, Field::cursorColumn, 0);
    // From the last line of the text this adds a new line, since cursorDown extends the document.
    cursorDown(c);
  }
}

void cursorUp(Context& c) {
  int line = get(c, Field::currentLine);
  if (line == 0) return warn(c, Field::warnStartOfText);
  set(c, Field::currentLine, line - 1);
  // currentLine must stay equal to topLine + cursorRow. One of the two therefore drops by one with
  // the line: the top line when the cursor is on row 0, the row otherwise.
  if (get(c, Field::cursorRow) == 0)
    scrollBack(c);
  else
    set(c, Field::cursorRow, get(c, Field::cursorRow) - 1);
  syncCursor(c);
}

void cursorDown(Context& c) {
  int line = get(c, Field::currentLine);
  TextBufferRef doc = c.doc();
  // The next entry equals the text's end only on the last line. A carriage return is then inserted
  // before the final one, and the new layout gives the line below a start of its own to move to.
  if (c.lines.entry(line + 1) == doc.end()) {
    doc.setCursor(Pos(doc.end() - 1));
    insertChar(c, 13);
    relayoutFromCursorLine(c);
  }
  // The table ends at entry 1000: the cursor line stops at 999, the last
  // line that can hold text.
  if (line >= 999) return syncCursor(c);
  set(c, Field::currentLine, line + 1);
  if (get(c, Field::cursorRow) + 1 == get(c, Field::textRows))
    scrollAhead(c);
  else
    set(c, Field::cursorRow, get(c, Field::cursorRow) + 1);
  syncCursor(c);
}

void cursorHome(Context& c) {
  set(c, Field::currentLine, get(c, Field::topLine));
  set(c, Field::cursorRow, 0);
  set(c, Field::cursorColumn, 0);
  c.doc().setCursor(firstByte(c, get(c, Field::topLine)));
}

// Row and line go up together from the bottom row until a line holds text. With topLine 0, 20 rows
// and 5 lines of text, row 19 becomes row 4.
void cursorEnd(Context& c) {
  int row = get(c, Field::textRows) - 1;
  int line = get(c, Field::topLine) + row;
  while (line > 0 && row > 0 && (line > 999 || c.lines.entry(line) == c.doc().end())) --line, --row;
  set(c, Field::cursorRow, row);
  set(c, Field::currentLine, line);
  lineStart(c);
}

void lineStart(Context& c) {
  c.doc().setCursor(firstByte(c, get(c, Field::currentLine)));
  set(c, Field::cursorColumn, 0);
}

// The target is the line's last byte: its carriage return, or the last character of a wrapped
// line. Below the text both positions are the final return, so the column becomes 0.
void lineEnd(Context& c) {
  int line = get(c, Field::currentLine);
  c.doc().setCursor(Pos(c.lines.entry(line + 1) - 1));
  set(c, Field::cursorColumn, c.doc().cursor() - firstByte(c, line));
}

// Moves only the window; the caller adjusts currentLine or cursorRow to match.
void scrollBack(Context& c) {
  if (get(c, Field::topLine) == 0) return;
  set(c, Field::topLine, get(c, Field::topLine) - 1);
  redrawWindow(c);
}

void scrollAhead(Context& c) {
  set(c, Field::topLine, get(c, Field::topLine) + 1);
  redrawWindow(c);
}

// Run after an edit and a new layout, when the cursor byte is right but line, row and column may
// be stale. It moves by one line at most. With the line at 100, the next at 140 and the cursor at
// 142, the cursor goes to column 2 of the next line.
void followCursor(Context& c) {
  int line = get(c, Field::currentLine);
  Pos cursor = c.doc().cursor();
  Pos here = c.lines.entry(line), next = c.lines.entry(line + 1);
  if (here <= cursor && cursor < next) {
    drawRows(c);
    set(c, Field::cursorColumn, cursor - here);
  } else if (cursor >= next) {
    drawRows(c);
    if (get(c, Field::cursorRow) + 1 == get(c, Field::textRows))
      scrollAhead(c);
    else
      set(c, Field::cursorRow, get(c, Field::cursorRow) + 1);
    set(c, Field::currentLine, line + 1);
    set(c, Field::cursorColumn, cursor - next);
  } else {
    if (get(c, Field::cursorRow) > 0) {
      drawRows(c);
      set(c, Field::cursorRow, get(c, Field::cursorRow) - 1);
    } else {
      // No drawRows is needed here, as scrollBack redraws the whole window.
      scrollBack(c);
    }
    set(c, Field::currentLine, line - 1);
    set(c, Field::cursorColumn, cursor - firstByte(c, line - 1));
  }
}

// Uses the column, not the cursor byte, so the block can stand past the line's end.
void placeScreenCursor(Context& c) {
  moveInWindow(c, c.s.textWindow(), get(c, Field::cursorColumn), get(c, Field::cursorRow));
}
