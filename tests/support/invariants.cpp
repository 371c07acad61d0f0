// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/invariants.h"

#include "text/line_layout.h"
#include "trees/tree_image.h"

namespace {

// Where a tree view shows over the text, the working buffer may wait,
// unused, for the document to come back and be laid out again: between
// two bodies of the outline it is left on the last body closed (a body is
// open while the outline's free space all lies behind it, poolEnd at the
// work limit), under the dictionary browser a body keeps the layout it
// had until the browser ends, and in the dictionary's word list the line
// table still holds the last word text shown.
bool waitingUnderATreeView(const Context& c) {
  Pos start = c.doc().start();
  TreeArea outline = outlineTree(c);
  bool onOutline = start >= outline.start && start < outline.start + outline.size;
  if (c.s.flag(Field::outlineActive) && onOutline)
    return c.s.word(outline.poolEndField) != outline.start + outline.workLimit || c.s.flag(Field::browseOnly);
  return c.s.flag(Field::browseOnly) && start == c.mem.textArea && c.lines.entry(0) != start;
}

}  // namespace

std::string checkInvariants(const Context& c) {
  if (waitingUnderATreeView(c)) return c.d.faults() != 0 ? "data space faults: " + std::to_string(c.d.faults()) : "";
  TextBufferRef doc = c.doc();
  Pos start = doc.start(), cursor = doc.cursor(), end = doc.end(), limit = doc.limit();
  if (!(start <= cursor && cursor < end && end <= limit)) return "start <= cursor < end <= limit fails";
  if (c.d.byte(end) != 0) return "no NUL at end";
  // A dictionary word shown read-only is its body as stored, with or
  // without a final line end.
  if (!c.s.flag(Field::browseOnly) && c.d.byte(Pos(end - 1)) != 13) return "no final carriage return";
  if (c.lines.entry(0) != start) return "entry 0 is not start";
  if (c.lines.entry(LineTable::kEndMark) != 0) return "end mark is not 0";
  // While a tree level covers the main text, the page width is the level
  // window's and the text is laid out again when the level closes.
  bool laidOut = !(start == c.mem.textArea && c.s.textWindow().column() != 0);
  // The table read through one view: this runs at every key the fuzz
  // targets hand out.
  const uint8_t* table = c.d.view(c.lines.at(), 2u * (LineTable::kEndMark + 1));
  if (table == nullptr) return "line table outside the data space";
  auto entry = [table](int i) { return Pos(table[2 * i] | table[2 * i + 1] << 8); };
  for (int i = 0; i < 1000; ++i) {
    Pos here = entry(i), next = entry(i + 1);
    if (next < here) return "entry " + std::to_string(i + 1) + " decreases";
    if (here >= end) {
      if (here != end || next != end) return "entry " + std::to_string(i + 1) + " past the text is not end";
      continue;
    }
    if (laidOut && next != nextLineStart(c, here)) return "entry " + std::to_string(i + 1) + " breaks the line rule";
  }
  int line = c.s.word(Field::currentLine);
  if (line > 999) return "cursor line beyond 999";
  if (c.s.word(Field::cursorRow) != line - c.s.word(Field::topLine)) return "cursorRow != currentLine - topLine";
  // The cursor byte lies on the cursor line, or, on a line below the text,
  // stays on the final carriage return.
  Pos here = c.lines.entry(line), next = c.lines.entry(line + 1);
  if (here >= end ? cursor != end - 1 : !(here <= cursor && cursor < next)) return "cursor byte off the cursor line";
  if (c.d.faults() != 0) return "data space faults: " + std::to_string(c.d.faults());
  return {};
}
