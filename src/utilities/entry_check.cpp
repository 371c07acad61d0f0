// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/entry_check.h"

#include "text/text_buffer.h"
#include "trees/title_folding.h"
#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"
#include "ui/message_line.h"
#include "utilities/edited_tree.h"
#include "utilities/editor_texts.h"

#include "app/no_host.h"

namespace {

uint8_t titleByte(const DataSpace& d, Pos text, uint32_t i) { return text ? d.byte(text + i) : 0; }

bool onlySpacesFrom(const DataSpace& d, Pos text, uint32_t i) {
  for (; titleByte(d, text, i) != 0; ++i)
    if (titleByte(d, text, i) != ' ') return false;
  return true;
}

bool accept(Context& c) {
  setTitleChanged(c, false);
  return true;
}

bool refuse(Context& c, EditorText warning) {
  warn(c, editorText(c, warning));
  return false;
}

// Another record of the group, with a text other than the entry's, has the
// entry's title.
bool existsInGroup(const TreeImage& tree, const LevelView& v, Pos text) {
  for (Pos e = v.first(); e < v.runEnd(); e = Pos(e + kNodeSize)) {
    Pos other = tree.node(e).text();
    if (e != v.current() && other != text && sameTitle(tree.context().d, other, text)) return true;
  }
  return false;
}

bool referredByAnother(const TreeImage& tree, Pos text, Pos entry) {
  for (uint32_t r = tree.root(); r < tree.poolStart(); r += kNodeSize)
    if (r != entry && tree.node(Pos(r)).text() == text) return true;
  return false;
}

// The whole text goes, title and body: removing only its title and the byte
// after it would leave the rest of a body in the pool as bytes that begin
// no text. Every later text moves down with the pool.
void removeText(const TreeImage& tree, Pos text) {
  Context& c = tree.context();
  Pos body = bodyOf(c.d, text);
  uint16_t length = uint16_t(body - text + titleLength(c.d, body) + 1);
  Pos end = tree.poolEnd();
  moveDown(c, Pos(text + length), Pos(end - 1), length);
  c.d.fill(end - length, length, 0);
  tree.setPoolEnd(Pos(end - length));
  tree.shiftTexts(Pos(text + 1), -int(length));
}

// The entry of the group takes the text of word W of the list, which joins
// the group; its own text goes unless another record still refers to it.
void joinWord(const TreeImage& tree, const LevelView& v, uint16_t wordIndex) {
  Pos entry = v.current();
  Pos own = tree.node(entry).text();
  if (!referredByAnother(tree, own, entry)) removeText(tree, own);
  TreeNodeRef word = tree.node(Pos(tree.node(tree.root()).children() + kNodeSize * wordIndex));
  tree.node(entry).setText(word.text());
  word.setChildren(v.first());
}

// A new word behind the list's last, sharing the entry's text and listing
// this group; the group's run moves up with the records when it lies at or
// behind the insertion point. Its count is set when the group is left.
bool addToWordList(const TreeImage& tree, LevelView& v) {
  if (!tree.hasRoom(8)) return false;
  TreeNodeRef root = tree.node(tree.root());
  Pos q = Pos(root.children() + kNodeSize * root.count());
  bool runMoves = q <= v.first();
  insertNodeAt(tree, tree.root(), q);
  if (runMoves) {
    v.relist(v.parent());
    v.setTop(Pos(v.top() + kNodeSize));
    v.setCurrent(Pos(v.current() + kNodeSize));
  }
  TreeNodeRef word = tree.node(q);
  word.setText(tree.node(v.current()).text());
  word.setChildren(v.first());
  return true;
}

}  // namespace

bool sameTitle(const DataSpace& d, Pos a, Pos b) {
  for (uint32_t i = 0;; ++i) {
    uint8_t x = titleByte(d, a, i), y = titleByte(d, b, i);
    if (x == 0 || y == 0) return onlySpacesFrom(d, a, i) && onlySpacesFrom(d, b, i);
    if (asciiCapital(x) != asciiCapital(y)) return false;
  }
}

bool checkEntry(Context& c, const TreeImage& tree, LevelView& v, int depth) {
  Pos text = v.textOf(v.current());
  if (!dictionaryMode(c) || !titleChanged(c) || text == 0) return accept(c);
  if (depth == 2 && existsInGroup(tree, v, text)) return refuse(c, EditorText::existsInGroup);
  TreeNodeRef root = tree.node(tree.root());
  for (uint16_t i = 0; i < root.count(); ++i) {
    TreeNodeRef word = tree.node(Pos(root.children() + kNodeSize * i));
    if (word.text() == 0 || !sameTitle(c.d, word.text(), text)) continue;
    if (word.text() == text) return accept(c);
    if (depth == 1) return refuse(c, EditorText::existsInDictionary);
    if (word.children() != 0 && word.children() != v.first()) return refuse(c, EditorText::hasGroup);
    joinWord(tree, v, i);
    return accept(c);
  }
  if (depth == 1) return accept(c);
  return addToWordList(tree, v) && accept(c);
}
