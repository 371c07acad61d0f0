// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Going to a page and finding a word; Ctrl-C for both search commands.
#include "edit/search.h"

#include <algorithm>
#include <initializer_list>

#include "app/commands.h"
#include "text/cursor.h"
#include "text/line_layout.h"
#include "ui/frames.h"
#include "ui/input_fields.h"
#include "ui/message_line.h"

#include "app/no_host.h"

void openSearchDialog(Context& c) {
  WindowRef window = c.s.popupWindow();
  window.setHeight(8);
  drawFrame(c, window, Field::singleFrame);
  clearWindow(c, window);
}

uint16_t wordLength(const Context& c) {
  Pos word = c.s.pos(Field::searchText);
  uint16_t n = 0;
  while (n < c.s.size(Field::searchText) && c.d.byte(uint32_t(word) + n)) ++n;
  return n;
}

Pos searchEnd(const Context& c) { return std::min(c.doc().end(), c.lines.entry(1000)); }

bool wordAt(const Context& c, Pos p) {
  uint16_t n = wordLength(c);
  // The final carriage return is never part of an occurrence (a word from a
  // settings file may hold one), so a replacement cannot remove it; nor is
  // a byte after the table's last line, which the cursor cannot reach.
  if (uint32_t(p) + n >= searchEnd(c)) return n == 0;
  const uint8_t* text = c.d.view(p, n);
  const uint8_t* word = c.d.view(c.s.pos(Field::searchText), n);
  return text && word && std::equal(word, word + n, text);
}

namespace {
// The line count that the page count comes from. Edition 1.01 looks for the
// text's end up to the line table's end mark and, on a text longer than the
// table, stops there and takes 5 off.
int linesForPageCount(const Context& c) {
  if (!c.ed.pageCountStopsAtEndMark) return lineCount(c);
  int i = 0;
  while (i < LineTable::kEndMark && c.lines.entry(i) != c.doc().end()) ++i;
  return i == LineTable::kEndMark ? i - 5 : i;
}
}  // namespace

void goToPage(Context& c) {
  openSearchDialog(c);
  uint16_t length = std::max<uint16_t>(c.doc().pageLength(), 1);
  int lines = linesForPageCount(c);
  int16_t pages = int16_t((lines + 1) / length + 1);
  int16_t page = askNumber(c, pages, c.s.pos(Field::promptWhichPage), 1, pages);
  if (page <= 0) return;
  // A page that starts below the text puts the cursor on the empty line
  // just below it, the last line that editing keeps in step.
  int line = std::min({(page - 1) * int(length), lines, 999});
  c.s.setWord(Field::currentLine, uint16_t(line));
  c.s.setWord(Field::topLine, uint16_t(line));
  c.s.setWord(Field::cursorRow, 0);
  c.s.setWord(Field::cursorColumn, 0);
  syncCursor(c);
}

void findNext(Context& c) {
  TextBufferRef doc = c.doc();
  Pos cursor = doc.cursor(), q = cursor;
  // The round is complete also when it wraps onto the cursor at the start.
  while (!wordAt(c, q)) {
    q = Pos(q + 1);
    if (q >= searchEnd(c)) q = doc.start();
    if (q == cursor) return warn(c, Field::warnNoSuchWord);
  }
  doc.setCursor(Pos(q + wordLength(c)));
  relocateCursor(c);
}

void searchCommand(Context& c) {
  c.s.setWord(Field::searchMode, 0);
  openSearchDialog(c);
  askWord(c, c.s.pos(Field::searchText), c.s.pos(Field::promptSearch), 0);
  if (!c.s.flag(Field::messageShown)) findNext(c);
}

void searchAgain(Context& c) {
  if (c.s.word(Field::searchMode) != 1) return findNext(c);
  startPass(c);
  replaceNext(c);
}
