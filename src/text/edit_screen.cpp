// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/edit_screen.h"

#include "files/file_names.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "text/cursor.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/frames.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {
void frameWith(Context& c, Field style, Field colour) {
  uint16_t saved = currentColour(c);
  setCurrentColour(c, c.s.word(colour));
  drawFrame(c, c.s.textWindow(), style);
  setCurrentColour(c, saved);
}
}  // namespace

void frameTextWindow(Context& c) { frameWith(c, Field::doubleFrame, Field::frameColour); }

void enterEditScreen(Context& c) {
  setCurrentExtension(c, FileKind::text);
  WindowRef window = c.s.textWindow();
  c.s.setWord(Field::textColumns, uint16_t(window.width() - 2));
  c.s.setWord(Field::textRows, uint16_t(window.height() - 2));
  c.s.setWord(Field::cursorRow, 0);
  c.s.setWord(Field::cursorColumn, 0);
  relayoutAll(c);
  frameTextWindow(c);
  drawIconBar(c, editorIconSlots(c));
  moveInWindow(c, window, 1, -1);
  putInverseString(c, c.doc().title());
  moveInWindow(c, window, 8, c.s.word(Field::textRows));
  putString(c, c.s.pos(Field::textLinePage));
}

void redisplay(Context& c) {
  c.s.setWord(Field::statusLine, kRedrawStatus);
  enterEditScreen(c);
  clearMessage(c);
}

void resumeDocument(Context& c) {
  restoreDocument(c);
  setCurrentColour(c, c.s.word(Field::textColour));
  redisplay(c);
}

void centreLine(Context& c) {
  int line = c.s.word(Field::currentLine);
  TextBufferRef doc = c.doc();
  // A line below the text has nothing to centre; the cursor byte stays on
  // the final carriage return.
  if (c.lines.entry(line) >= doc.end()) return;
  doc.setCursor(c.lines.entry(line));
  // The blanks go up to the line's end at most: a wrapped line made only of
  // blanks must not take the next line's with it, which would also move the
  // next line's start before this one's.
  bool removed = false;
  while ((c.d.byte(doc.cursor()) == ' ' || c.d.byte(doc.cursor()) == 9) && doc.cursor() < c.lines.entry(line + 1)) {
    removeChar(c);
    removed = true;
  }
  int len = c.lines.entry(line + 1) - c.lines.entry(line);
  if (len > 0 && c.d.byte(Pos(c.lines.entry(line + 1) - 1)) == 13) --len;
  if (len <= 0) {
    // Nothing to centre. A line emptied of its blanks is laid out again so
    // that the table holds no empty line; a line that keeps its carriage
    // return keeps the cursor column too, and is only drawn again.
    if (removed) {
      bool keepsReturn = c.lines.entry(line) < c.lines.entry(line + 1);
      relayoutFromCursorLine(c);
      if (keepsReturn)
        drawRows(c);
      else
        followCursor(c);
    }
    return;
  }
  int spaces = (int(doc.pageWidth()) - len) / 2;
  for (int i = 0; i < spaces; ++i) insertChar(c, ' ');
  doc.setCursor(c.lines.entry(line));
  c.s.setWord(Field::cursorColumn, 0);
  relayoutFromCursorLine(c);
  followCursor(c);
}

void insertTab(Context& c) {
  for (int i = 0; i < c.s.word(Field::tabWidth); ++i) insertChar(c, ' ');
  relayoutFromCursorLine(c);
  followCursor(c);
}
