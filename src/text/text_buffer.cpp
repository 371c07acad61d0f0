// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "text/text_buffer.h"

#include <algorithm>

#include "text/cursor.h"
#include "text/line_layout.h"
#include "ui/message_line.h"

#include "app/no_host.h"

// Holds the document as one run of bytes ending in a NUL and edits it at the cursor. An edit
// slides the tail, moves the end, then adds the same amount to the line starts after currentLine,
// so that field must name the cursor's line beforehand. Typing and deleting then lay the text out
// again from that line and let the view follow the cursor. An empty document is a single carriage
// return, with line starts after the first standing just behind it.
void initLineStarts(Context& c) {
  Pos start = c.mem.textArea;
  c.d.setByte(start, 13);
  c.lines.setEntry(0, start);
  for (int i = 1; i < LineTable::kEntries; ++i) c.lines.setEntry(i, Pos(start + 1));
}

void restoreDocument(Context& c) { c.d.move(c.s.pos(Field::document), c.s.pos(Field::savedDocument), 14); }

// The first two bytes of the saved record stay as they were, though restoreDocument brings back
// all 14.
void saveDocument(Context& c) { c.d.move(c.s.pos(Field::savedDocument) + 2u, c.s.pos(Field::document) + 2u, 12); }

void noRoom(Context& c) {
  if (c.s.flag(Field::browseOnly))
    c.s.setWord(Field::messageShown, 1);
  else
    warn(c, Field::warnNoRoom);
}

void moveUp(Context& c, Pos a, Pos b, uint16_t d) {
  if (b >= a) c.d.move(uint32_t(a) + d, a, uint32_t(b - a) + 1);
}

void moveDown(Context& c, Pos a, Pos b, uint16_t d) {
  if (b >= a) c.d.move(uint32_t(a) - d, a, uint32_t(b - a) + 1);
}

void shiftEntriesAfter(Context& c, int line, int delta) {
  int first = line + 1;
  // Without this test the unsigned entry count below would wrap for a line at the end of the
  // table.
  if (first >= LineTable::kEndMark) return;
  c.d.addToWords(c.lines.at() + 2u * uint32_t(first), uint32_t(LineTable::kEndMark - first), delta);
}

bool insertByte(Context& c, uint8_t byte) {
  TextBufferRef doc = c.doc();
  Pos end = doc.end();
  // With a limit of 1000, an end of 989 still takes a byte and 990 does not.
  if (uint32_t(end) + 10 >= doc.limit() || c.lines.entry(999) < end) {
    noRoom(c);
    return false;
  }
  Pos cursor = doc.cursor();
  // The range includes the NUL at end, and it must move before the new byte overwrites the
  // cursor's place.
  moveUp(c, cursor, end, 1);
  c.d.setByte(cursor, byte);
  doc.setCursor(Pos(cursor + 1));
  doc.setEnd(Pos(end + 1));
  return true;
}

bool insertChar(Context& c, uint8_t byte) {
  if (!insertByte(c, byte)) return false;
  shiftEntriesAfter(c, c.s.word(Field::currentLine), +1);
  return true;
}

uint32_t roomForChars(const Context& c) {
  TextBufferRef doc = c.doc();
  int32_t end = doc.end(), last = c.lines.entry(999);
  if (last < end) return 0;
  // Byte k goes in while end + k + 10 < limit ...
  uint32_t room = uint32_t(std::max(int32_t(doc.limit()) - end - 10, 0));
  // ... and entry 999 is not below the end, which it follows unless the
  // cursor is on that line or below.
  if (c.s.word(Field::currentLine) >= 999) room = std::min(room, uint32_t(last - end + 1));
  return room;
}

void insertCharsFromEnd(Context& c, uint16_t count) {
  TextBufferRef doc = c.doc();
  Pos cursor = doc.cursor(), end = doc.end();
  uint32_t tail = uint32_t(end - cursor) + 1;  // its NUL included
  uint8_t* bytes = c.d.span(cursor, tail + count);
  if (!bytes || count == 0) return;
  // With "cd", its NUL and then "xy" in memory, tail is 3 and count 2: the rotation gives "xycd"
  // and the NUL.
  std::rotate(bytes, bytes + tail, bytes + tail + count);
  doc.setCursor(Pos(cursor + count));
  doc.setEnd(Pos(end + count));
  shiftEntriesAfter(c, c.s.word(Field::currentLine), count);
}

void removeChar(Context& c) {
  TextBufferRef doc = c.doc();
  moveDown(c, Pos(doc.cursor() + 1), doc.end(), 1);
  doc.setEnd(Pos(doc.end() - 1));
  shiftEntriesAfter(c, c.s.word(Field::currentLine), -1);
}

void deleteAtCursor(Context& c) {
  TextBufferRef doc = c.doc();
  // The byte before the end is the final carriage return, which has to stay.
  if (doc.cursor() == doc.end() - 1) return;
  removeChar(c);
  relayoutFromCursorLine(c);
  followCursor(c);
}

void typeChar(Context& c, uint16_t key) {
  if (key != 13 && (key < 32 || key > 166)) return;
  int line = c.s.word(Field::currentLine);
  int len = c.lines.entry(line + 1) - c.lines.entry(line);
  if (len == 0) len = 1;
  int column = c.s.word(Field::cursorColumn);
  // Pads a cursor standing beyond the line's bytes. For len 5 and column 7 three spaces go in, so
  // from a carriage return at column 4 the key lands at column 7. The length is taken before the
  // loop because each insertion moves the next line start.
  for (int i = 0; column >= len && i < column - len + 1; ++i) insertChar(c, ' ');
  insertChar(c, uint8_t(key));
  relayoutFromCursorLine(c);
  followCursor(c);
}
