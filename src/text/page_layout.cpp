// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/page_layout.h"

#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/input_fields.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint8_t kSpace = ' ';
constexpr uint8_t kReturn = 13;

// Moves p over bytes that are spaces (or, with spaces false, that are not),
// never past `last` and never over a carriage return or a NUL.
Pos skip(const Context& c, Pos p, Pos last, bool spaces) {
  for (; p <= last; p = Pos(p + 1)) {
    uint8_t b = c.d.byte(p);
    if (b == kReturn || b == 0 || (b == kSpace) != spaces) break;
  }
  return p;
}

// The gaps between the words of the line [s, e), the run of spaces that
// ends the line not counted. The scan may look at e, the next line's first
// byte, to find where the final run ends.
int countGaps(const Context& c, Pos s, Pos e) {
  int gaps = 0;
  Pos p = skip(c, s, e, true);
  for (;;) {
    p = skip(c, p, e, false);
    if (p > e || c.d.byte(p) != kSpace) break;
    ++gaps;
    p = skip(c, p, e, true);
  }
  return gaps - 1;
}

// Widens line i to the page width by spaces spread over its gaps, the
// leftmost gaps taking one more. Inserting at the cursor with the cursor
// line set to i moves every later line start with its characters.
void widenLine(Context& c, int i) {
  TextBufferRef doc = c.doc();
  Pos s = c.lines.entry(i), e = c.lines.entry(i + 1);
  if (e <= s || c.d.byte(Pos(e - 1)) == kReturn) return;
  int extra = int(doc.pageWidth()) - int(e - s);
  int gaps = countGaps(c, s, e);
  if (gaps <= 0 || extra <= 0) return;
  int per = extra / gaps, rest = extra % gaps;
  c.s.setWord(Field::currentLine, uint16_t(i));
  Pos p = skip(c, s, e, true);
  for (int g = 0; g < gaps; ++g) {
    doc.setCursor(skip(c, p, c.lines.entry(i + 1), false));
    int spaces = per + (rest > 0 ? 1 : 0);
    if (rest > 0) --rest;
    for (int k = 0; k < spaces; ++k) insertChar(c, kSpace);
    p = skip(c, doc.cursor(), c.lines.entry(i + 1), true);
  }
}

}  // namespace

void setPageWidth(Context& c) {
  TextBufferRef doc = c.doc();
  uint16_t old = doc.pageWidth();
  int16_t value =
      askNumber(c, int16_t(old), c.s.pos(Field::promptPageWidth), 10, int16_t(c.s.word(Field::textColumns)));
  if (value != 0) doc.setPageWidth(uint16_t(value));
  relayoutAll(c);
  // Set after Esc, or when the text would need more than 1000 lines.
  if (c.s.flag(Field::messageShown)) {
    doc.setPageWidth(old);
    relayoutAll(c);
  }
}

void setPageLength(Context& c) {
  int16_t value = askNumber(c, int16_t(c.doc().pageLength()), c.s.pos(Field::promptPageLength), 10, 66);
  if (value == 0) return;
  c.doc().setPageLength(uint16_t(value));
  c.s.setWord(Field::statusLine, kRedrawStatus);
}

void setTabWidth(Context& c) {
  uint16_t width = c.doc().pageWidth();
  int16_t maximum = int16_t(width <= 20 ? width : 20);
  int16_t value = askNumber(c, int16_t(c.s.word(Field::tabWidth)), c.s.pos(Field::promptTabulation), 1, maximum);
  if (value != 0) c.s.setWord(Field::tabWidth, uint16_t(value));
}

void justifyText(Context& c) {
  showMessage(c, Field::textPleaseWait);
  for (int i = 0; i < LineTable::kEntries - 1 && c.lines.entry(i) != c.doc().end(); ++i) widenLine(c, i);
  relayoutAll(c);
  clearMessage(c);
}

// Compacts the text in one pass: the same bytes remain as if each run of
// spaces had been removed where it stands, the line table being left to
// the final re-layout.
void compressSpaces(Context& c) {
  TextBufferRef doc = c.doc();
  doc.setCursor(doc.start());
  showMessage(c, Field::textPleaseWait);
  Pos last = Pos(doc.end() - 1);  // the final carriage return
  Pos from = doc.start(), to = doc.start();
  auto keep = [&] { c.d.setByte(to, c.d.byte(from)), to = Pos(to + 1), from = Pos(from + 1); };
  while (from < last && c.d.byte(from) == kSpace) from = Pos(from + 1);
  while (from < last) {
    uint8_t b = c.d.byte(from);
    keep();
    if (b == kReturn)
      while (from < last && c.d.byte(from) == kSpace) keep();
    else if (b == kSpace)
      while (from < last && c.d.byte(from) == kSpace) from = Pos(from + 1);
  }
  c.d.setByte(to, kReturn);
  c.d.setByte(Pos(to + 1), 0);
  doc.setEnd(Pos(to + 1));
  relayoutAll(c);
  clearMessage(c);
}

void newText(Context& c) {
  c.d.fill(c.s.pos(Field::documentTitle), c.s.size(Field::documentTitle), 0);
  c.s.setWord(Field::restartRequested, 1);
}
