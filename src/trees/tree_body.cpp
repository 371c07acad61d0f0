// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_body.h"

#include "text/text_buffer.h"
#include "trees/tree_texts.h"

#include "app/no_host.h"

// Gives one body all the pool's free space while it is edited, by sliding the later texts up to
// the work limit, and closes the gap afterwards. closeBody relies on openBody having run, as it
// finds the body's end and limit in the document set there. shiftTexts goes with each move, so
// that nodes still point at their texts.
void openBody(const TreeImage& tree, Pos node) {
  Context& c = tree.context();
  Pos text = tree.node(node).text();
  Pos body = bodyOf(c.d, text);
  Pos nul = Pos(body + titleLength(c.d, body));
  Pos after = Pos(nul + 1);  // where the next text of the pool begins
  Pos end = tree.poolEnd();
  uint16_t gap = uint16_t(tree.workLimit() - end);
  moveUp(c, after, end, gap);
  tree.shiftTexts(after, gap);
  tree.setPoolEnd(Pos(tree.workLimit()));
  c.d.setByte(nul, 13);  // the editor's texts end with a line end
  c.d.fill(after, gap, 0);
  TextBufferRef doc = c.doc();
  doc.setStart(body);
  doc.setCursor(body);
  doc.setEnd(after);
  doc.setLimit(Pos(after + gap));
  doc.setTitle(text);
  c.s.setWord(Field::currentLine, 0);
  c.s.setWord(Field::topLine, 0);
}

void closeBody(const TreeImage& tree) {
  Context& c = tree.context();
  TextBufferRef doc = c.doc();
  Pos end = doc.end(), limit = doc.limit();
  c.d.setByte(end - 1u, 0);
  uint16_t unused = uint16_t(limit - end);
  Pos workLimit = Pos(tree.workLimit());
  moveDown(c, limit, Pos(workLimit - 1), unused);
  tree.shiftTexts(end, -int(unused));
  // With end 1000, limit 1400 and workLimit 2000, the later texts drop by 400 and poolEnd becomes
  // 1600.
  Pos poolEnd = Pos(workLimit - unused);
  tree.setPoolEnd(poolEnd);
  c.d.fill(poolEnd, uint32_t(workLimit - poolEnd), 0);
}
