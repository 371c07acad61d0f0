// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/level_editing.h"

#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"
#include "ui/frames.h"

#include "app/no_host.h"

// Changes a level's entries in the tree and keeps the LevelView in step. Records are added or
// removed first, the view is then relisted from the position the tree call returns, and only after
// that are the list and cursor updated. Title edits work on the entry's text at the view's title
// column.
bool giveFirstChild(const TreeImage& tree, Pos parent) {
  if (tree.node(parent).count() != 0) return true;
  Pos child = appendNode(tree);
  if (child == 0) return false;
  TreeNodeRef p = tree.node(parent);
  p.setChildren(child);
  p.setCount(1);
  return true;
}

void dropUntypedLast(const TreeImage& tree, Pos parent) {
  TreeNodeRef p = tree.node(parent);
  if (p.count() == 0) return;
  // Children lie side by side, so with a count of 3 the last is two records past the first.
  Pos last = Pos(p.children() + kNodeSize * (p.count() - 1));
  TreeNodeRef n = tree.node(last);
  if (n.count() != 0 || n.text() != 0) return;
  // The parent is reached again through the position removeNode returns, not through the earlier
  // p.
  TreeNodeRef left = tree.node(removeNode(tree, parent, last));
  if (left.count() == 0) left.setChildren(0);
}

void typeIntoTitle(const TreeImage& tree, LevelView& v, uint16_t key, uint16_t longest) {
  if (key < 32 || key > 166) return;
  Pos entry = v.current();
  // Room is tested first, so an entry gets no text when there is no space for the byte.
  if (!tree.hasRoom(1) || !ensureText(tree, entry)) return;
  Pos text = tree.node(entry).text();
  if (titleLength(tree.context().d, text) >= longest) return;
  if (!insertTitleByte(tree, entry, Pos(text + v.titleColumn()), uint8_t(key))) return;
  v.setTitleColumn(uint16_t(v.titleColumn() + 1));
}

void titleCursorLeft(LevelView& v) {
  if (v.titleColumn() > 0) v.setTitleColumn(uint16_t(v.titleColumn() - 1));
}

void titleCursorRight(const TreeImage& tree, LevelView& v) {
  Pos text = v.textOf(v.current());
  // The title's NUL stops the cursor, which can stand just behind the last character but no
  // further.
  if (text != 0 && tree.context().d.byte(uint32_t(text) + v.titleColumn()) != 0)
    v.setTitleColumn(uint16_t(v.titleColumn() + 1));
}

void eraseBeforeTitleCursor(const TreeImage& tree, LevelView& v) {
  Pos entry = v.current();
  // At column 0 this would address the byte in front of the text, so callers must check the
  // column.
  deleteTitleByte(tree, entry, Pos(tree.node(entry).text() + v.titleColumn() - 1));
  v.setTitleColumn(uint16_t(v.titleColumn() - 1));
}

void removeCurrentEntry(const TreeImage& tree, LevelView& v) {
  v.relist(removeNode(tree, v.parent(), v.current()));
  v.moveUp();
  Context& c = tree.context();
  clearWindow(c, c.s.textWindow());
  v.drawList();
}

void insertEntry(const TreeImage& tree, LevelView& v) {
  if (!tree.hasRoom(8)) return;
  // At column 0 the new record takes the current one's place and pushes it
  // on: the cursor then follows it down.
  Pos at = v.titleColumn() > 0 ? Pos(v.current() + kNodeSize) : v.current();
  v.relist(insertNodeAt(tree, v.parent(), at));
  v.drawList();
  v.moveDown();
}
