// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_nodes.h"

#include "text/text_buffer.h"

#include "app/no_host.h"

// Adds or removes one six-byte record by moving what lies behind it, then corrects the references
// and both pool bounds. appendNode shifts the texts while poolStart still excludes the new record,
// whose bytes are not yet references; insertNodeAt builds on it and then has only records to move.
// Inserting and removing may move the parent itself, so callers must go on with the returned
// position.
Pos appendNode(const TreeImage& tree) {
  if (!tree.hasRoom(8)) return 0;
  Context& c = tree.context();
  Pos record = tree.poolStart(), end = tree.poolEnd();
  moveUp(c, record, end, kNodeSize);
  tree.shiftTexts(1, kNodeSize);
  tree.node(record).clear();
  tree.setPoolStart(Pos(record + kNodeSize));
  tree.setPoolEnd(Pos(end + kNodeSize));
  return record;
}

Pos insertNodeAt(const TreeImage& tree, Pos parent, Pos q) {
  Pos run = tree.node(parent).children();
  Pos last = appendNode(tree);
  if (last == 0) return parent;
  Context& c = tree.context();
  if (last > q) moveUp(c, q, Pos(last - 1), kNodeSize);
  if (parent >= q) parent = Pos(parent + kNodeSize);
  bool atFirstChild = run == q;
  for (uint32_t r = tree.root(); r < tree.poolStart(); r += kNodeSize) {
    TreeNodeRef n = tree.node(Pos(r));
    Pos children = n.children();
    // A run starting at q moves up unless q is the parent's first child. With q at 1018, just
    // behind the parent's run from 1006, another node's run at 1018 becomes 1024.
    if (children >= q && !(atFirstChild && children == q)) n.setChildren(Pos(children + kNodeSize));
  }
  tree.node(q).clear();
  TreeNodeRef p = tree.node(parent);
  p.setCount(uint16_t(p.count() + 1));
  return parent;
}

Pos removeNode(const TreeImage& tree, Pos parent, Pos d) {
  Context& c = tree.context();
  Pos end = tree.poolEnd();
  // Everything behind the record moves down; the 6 bytes freed at the top
  // become free space, zero.
  moveDown(c, Pos(d + kNodeSize), Pos(end - 1), kNodeSize);
  c.d.fill(end - kNodeSize, kNodeSize, 0);
  tree.setPoolStart(Pos(tree.poolStart() - kNodeSize));
  tree.setPoolEnd(Pos(end - kNodeSize));
  for (uint32_t r = tree.root(); r < tree.poolStart(); r += kNodeSize) {
    TreeNodeRef n = tree.node(Pos(r));
    // Strictly greater, because a run that starts at d keeps its position: its next record has
    // just slid into it.
    if (n.children() > d) n.setChildren(Pos(n.children() - kNodeSize));
  }
  tree.shiftTexts(1, -int(kNodeSize));
  if (parent > d) parent = Pos(parent - kNodeSize);
  TreeNodeRef p = tree.node(parent);
  p.setCount(uint16_t(p.count() - 1));
  return parent;
}
