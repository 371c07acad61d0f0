// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/dictionary_groups.h"

#include "trees/level_editing.h"
#include "trees/tree_nodes.h"
#include "ui/frames.h"

#include "app/no_host.h"

namespace {

// Every record of the tree that lists the run at `first`.
template <typename Action>
void forEachMember(const TreeImage& tree, Pos first, Action action) {
  for (uint32_t r = tree.root(); r < tree.poolStart(); r += kNodeSize) {
    TreeNodeRef n = tree.node(Pos(r));
    if (n.children() == first) action(n);
  }
}

// The level view's records after record d was removed from the table.
void followRemoval(LevelView& v, Pos d) {
  v.relist(v.parent());
  if (v.current() > d) v.setCurrent(Pos(v.current() - kNodeSize));
  if (v.top() > d) v.setTop(Pos(v.top() - kNodeSize));
}

}  // namespace

bool startGroup(const TreeImage& tree, Pos word) {
  if (tree.node(word).count() != 0) return true;
  if (!giveFirstChild(tree, word)) return false;
  TreeNodeRef w = tree.node(word);
  tree.node(w.children()).setText(w.text());
  return true;
}

void settleGroup(const TreeImage& tree, Pos word, Pos first) {
  uint16_t count = tree.node(word).count();
  forEachMember(tree, first, [&](TreeNodeRef n) {
    n.setCount(count);
    if (count == 0) n.setChildren(0);
  });
}

void removeWord(const TreeImage& tree, LevelView& v) {
  TreeNodeRef entry = tree.node(v.current());
  Pos first = entry.children(), text = entry.text();
  for (Pos r = first; first != 0 && text != 0 && r < first + kNodeSize * entry.count(); r = Pos(r + kNodeSize)) {
    if (tree.node(r).text() != text) continue;
    // Out of the run as removeNode moves records and references, with no
    // count changed there: the words of the group lose one below.
    TreeNodeRef owner = tree.node(removeNode(tree, tree.root(), r));
    owner.setCount(uint16_t(owner.count() + 1));
    followRemoval(v, r);
    forEachMember(tree, first, [&](TreeNodeRef n) {
      n.setCount(uint16_t(n.count() - 1));
      if (n.count() == 0) n.setChildren(0);
    });
    break;
  }
  removeCurrentEntry(tree, v);
}

void takeOutOfGroup(const TreeImage& tree, LevelView& v) {
  Pos entry = v.current();
  Pos text = tree.node(entry).text();
  if (text != 0 && text == tree.node(v.parent()).text()) return;
  TreeNodeRef root = tree.node(tree.root());
  for (uint16_t i = 0; text != 0 && i < root.count(); ++i) {
    TreeNodeRef word = tree.node(Pos(root.children() + kNodeSize * i));
    if (word.text() != text) continue;
    word.setChildren(0);
    word.setCount(0);
    break;
  }
  if (tree.node(v.parent()).count() == 1) {
    tree.node(entry).clear();
  } else {
    v.relist(removeNode(tree, v.parent(), entry));
    if (v.current() >= v.runEnd()) v.moveUp();
  }
  v.setTitleColumn(0);
  Context& c = tree.context();
  clearWindow(c, c.s.textWindow());
  v.drawList();
}
