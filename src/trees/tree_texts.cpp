// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_texts.h"

#include "text/text_buffer.h"

#include "app/no_host.h"

// Measures and edits the texts of an image's pool. ensureText writes no NULs and so relies on the
// free space being zero. The title edits move the pool's tail by one byte, then adjust poolEnd and
// the references, so positions of later texts held from before an edit are stale.
Pos bodyOf(const DataSpace& d, Pos text) { return Pos(text + titleLength(d, text) + 1); }

uint16_t titleLength(const DataSpace& d, Pos text) {
  uint16_t n = 0;
  while (d.byte(uint32_t(text) + n) != 0) ++n;
  return n;
}

namespace {
// The hard limit beside the room test: the used part and the zero byte
// behind it never leave the area.
bool areaTakes(const TreeImage& tree, uint16_t n) {
  if (uint32_t(tree.poolEnd()) + n < tree.areaEnd()) return true;
  noRoom(tree.context());
  return false;
}
}  // namespace

bool ensureText(const TreeImage& tree, Pos node) {
  TreeNodeRef n = tree.node(node);
  if (n.text() != 0) return true;
  // Only the area's end counts here, so an empty text can still be given beyond the work limit.
  if (!areaTakes(tree, 2)) return false;
  n.setText(tree.poolEnd());
  tree.setPoolEnd(Pos(tree.poolEnd() + 2));
  return true;
}

bool insertTitleByte(const TreeImage& tree, Pos node, Pos p, uint8_t byte) {
  if (!areaTakes(tree, 1)) return false;
  Context& c = tree.context();
  Pos end = tree.poolEnd();
  moveUp(c, p, end, 1);
  c.d.setByte(p, byte);
  tree.setPoolEnd(Pos(end + 1));
  // Starting one past the node's own text keeps its reference still even when p is the title's
  // first byte: a text at 1006 stays, one at 1020 goes to 1021.
  tree.shiftTexts(Pos(tree.node(node).text() + 1), +1);
  return true;
}

void deleteTitleByte(const TreeImage& tree, Pos node, Pos p) {
  Context& c = tree.context();
  Pos end = tree.poolEnd();
  moveDown(c, Pos(p + 1), end, 1);
  tree.setPoolEnd(Pos(end - 1));
  tree.shiftTexts(Pos(tree.node(node).text() + 1), -1);
}
