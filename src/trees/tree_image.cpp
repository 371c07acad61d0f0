// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_image.h"

#include "text/text_buffer.h"

#include "app/no_host.h"

namespace {
// Describes where the editor's images live and keeps their references and bounds consistent. The
// passes over the records run from root() to poolStart() in six-byte steps, so poolStart must be
// right before any of them starts. They change references only; moving the bytes is left to the
// caller.
constexpr uint16_t kOutlineWorkLimit = 9995;
}  // namespace

TreeArea outlineTree(const Context& c) {
  return {c.mem.outlineArea, kOutlineAreaSize, kOutlineWorkLimit, Field::outlinePool, Field::outlineEnd, false};
}

TreeArea dictionaryTree(const Context& c) {
  // With no end field poolEnd() gives the area's end, and a work limit of 0 puts workLimit() at
  // the root, so hasRoom() refuses every insertion.
  return {c.mem.dictionaryArea, kDictionaryAreaSize, 0, Field::dictionaryPool, Field::count, true};
}

TreeArea helpTree(const Context& c) { return {c.mem.helpArea, kHelpAreaSize, 0, Field::helpPool, Field::count, false}; }

Pos TreeImage::poolEnd() const {
  if (area_.poolEndField == Field::count) return Pos(areaEnd());
  return c_.s.word(area_.poolEndField);
}

void TreeImage::setPoolEnd(Pos p) const {
  if (area_.poolEndField != Field::count) c_.s.setWord(area_.poolEndField, p);
}

void TreeImage::shiftTexts(Pos from, int delta) const {
  for (uint32_t r = root(), end = poolStart(); r < end; r += kNodeSize) {
    TreeNodeRef n = node(Pos(r));
    if (Pos text = n.text(); text != 0 && text >= from) n.setText(Pos(text + delta));
  }
}

namespace {
// Each direction may run only once in turn, or the start is added twice. With the root at 4000,
// offset 12 becomes 4012 and toOffsets() brings it back to 12.
void addToReferences(const TreeImage& tree, int delta) {
  for (uint32_t r = tree.root(), end = tree.poolStart(); r < end; r += kNodeSize) {
    TreeNodeRef n = tree.node(Pos(r));
    if (Pos text = n.text()) n.setText(Pos(text + delta));
    if (Pos children = n.children()) n.setChildren(Pos(children + delta));
  }
}
}  // namespace

void TreeImage::toReferences() const { addToReferences(*this, root()); }
void TreeImage::toOffsets() const { addToReferences(*this, -int(root())); }

bool TreeImage::hasRoom(uint16_t n) const {
  // The sum is made in 32 bits so that it cannot wrap. With the limit at 10995 and the pool ending
  // at 10990, 4 bytes fit and 5 do not.
  if (uint32_t(poolEnd()) + n < workLimit()) return true;
  noRoom(c_);
  return false;
}

void makeEmptyTree(const TreeImage& tree) {
  Context& c = tree.context();
  c.d.fill(tree.root(), tree.area().size, 0);
  tree.setPoolStart(Pos(tree.root() + kNodeSize));
  tree.setPoolEnd(Pos(tree.root() + kNodeSize));
}

void startTree(const TreeImage& tree, const char* title) {
  makeEmptyTree(tree);
  Context& c = tree.context();
  Pos text = tree.poolStart();
  tree.node(tree.root()).setText(text);
  Pos p = text;
  for (; *title; ++title, p = Pos(p + 1)) c.d.setByte(p, uint8_t(*title));
  // Neither NUL is written here: both are zeros left by makeEmptyTree.
  tree.setPoolEnd(Pos(p + 2));  // the title's NUL and the empty body's
}
