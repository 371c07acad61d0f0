// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Copy and cut into the wastebasket, and paste from it.
#include <algorithm>

#include "app/memory_layout.h"
#include "edit/selection.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kMostCharacters = kWastebasketSize - 1;

struct Range {
  Pos from, to;
};

// The selection, kept inside the text and off its final carriage return
// (the range words come from the settings file until a selection is made).
Range selection(const Context& c) {
  TextBufferRef doc = c.doc();
  Pos last = Pos(doc.end() - 1);
  Pos from = std::clamp(Pos(c.s.word(Field::selectionStart)), doc.start(), last);
  Pos to = std::clamp(Pos(c.s.word(Field::selectionEnd)), from, last);
  return {from, to};
}

// Copies the selection into the wastebasket without its NUL bytes; false,
// after "PLUS DE PLACE", when it holds more than the wastebasket can.
bool copySelection(Context& c) {
  auto [from, to] = selection(c);
  uint16_t stored = 0;
  bool fits = true;
  for (Pos p = from; p < to; p = Pos(p + 1)) {
    uint8_t b = c.d.byte(p);
    if (b == 0) continue;
    if (stored == kMostCharacters) {
      noRoom(c);
      fits = false;
      break;
    }
    c.d.setByte(uint32_t(c.mem.wastebasket) + stored++, b);
  }
  c.d.setByte(uint32_t(c.mem.wastebasket) + stored, 0);
  return fits;
}

void removeSelection(Context& c) {
  TextBufferRef doc = c.doc();
  auto [from, to] = selection(c);
  moveDown(c, to, doc.end(), uint16_t(to - from));
  doc.setEnd(Pos(doc.end() - (to - from)));
  doc.setCursor(from);
}

uint16_t wastebasketLength(const Context& c) {
  uint16_t n = 0;
  while (n < kMostCharacters && c.d.byte(uint32_t(c.mem.wastebasket) + n)) ++n;
  return n;
}

// What was just copied goes to the host's clipboard as well.
void shareWastebasket(Context& c) {
  uint16_t n = wastebasketLength(c);
  const uint8_t* bytes = c.d.view(c.mem.wastebasket, n);
  c.m.clipboard.exportText(bytes ? std::string(reinterpret_cast<const char*>(bytes), n) : std::string());
}

// Re-lays the text out from the line above `line`: an edit at the start of
// a line may let its first word move up to the line above. False when the
// text then needs more lines than the table holds.
bool relayoutFromLineAbove(Context& c, int line) {
  relayoutToEnd(c, line > 0 ? line - 1 : 0);
  return c.lines.entry(1000) >= c.doc().end();
}

// Puts the cursor model on the cursor byte after a re-layout that moved
// that byte to another line (the line above took its first word, or the
// line broke in front of it) or left it on its own; the window follows.
void followCursorByte(Context& c) {
  int line = c.s.word(Field::currentLine);
  Pos cursor = c.doc().cursor();
  while (line > 0 && cursor < c.lines.entry(line)) --line;
  while (line < 999 && c.lines.entry(line + 1) <= cursor) ++line;
  int top = c.s.word(Field::topLine), rows = c.s.word(Field::textRows);
  if (line < top) top = line;
  if (line >= top + rows) top = line - rows + 1;
  c.s.setWord(Field::topLine, uint16_t(top));
  c.s.setWord(Field::cursorRow, uint16_t(line - top));
  c.s.setWord(Field::currentLine, uint16_t(line));
  c.s.setWord(Field::cursorColumn, uint16_t(cursor - c.lines.entry(line)));
}

}  // namespace

void takeSelection(Context& c, bool cut) {
  if (c.d.byte(c.mem.wastebasket) != 0 && !c.s.flag(Field::autoEmpty) &&
      confirm(c, Field::askEmptyWastebasket, 29) != 0)
    return;
  bool fits = copySelection(c);
  shareWastebasket(c);
  if (!fits || !cut) return;
  removeSelection(c);
  relocateCursor(c);
  relayoutFromLineAbove(c, c.s.word(Field::currentLine));
  relocateCursor(c);
}

void pasteWastebasket(Context& c) {
  TextBufferRef doc = c.doc();
  uint16_t n = wastebasketLength(c);
  Pos cursor = doc.cursor(), end = doc.end();
  if (uint32_t(end) + n >= uint32_t(doc.limit()) - 10) return noRoom(c);
  moveUp(c, cursor, end, n);
  c.d.move(cursor, c.mem.wastebasket, n);
  doc.setEnd(Pos(end + n));
  int line = c.s.word(Field::currentLine);
  if (!relayoutFromLineAbove(c, line)) {
    // More lines than the table holds: the text is put back as it was.
    moveDown(c, Pos(cursor + n), doc.end(), n);
    doc.setEnd(end);
    relayoutFromLineAbove(c, line);
    return noRoom(c);
  }
  followCursorByte(c);
  redrawWindow(c);
}
