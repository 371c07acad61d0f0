// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A TreeImage: a tree of entries kept as one byte image in a fixed area,
// the node table from the area's start (record 0 is the root) and the text
// pool behind it, then free space kept all zero. A text is a title, a NUL,
// a body and a NUL. The image is also the tree file's format.
#pragma once

#include "app/context.h"
#include "trees/tree_node.h"

// Where an image lives and where its book-keeping is kept. poolStart and
// poolEnd are positions, as the references of a loaded image are.
struct TreeArea {
  Pos start;           // the root record
  uint16_t size;       // bytes of the area
  uint16_t workLimit;  // room limit for edits from start, below size; 0 for an image never edited
  Field poolStartField;
  Field poolEndField;  // Field::count when the end is not kept (images only read)
  bool sharedRuns;     // several records may list one run: a dictionary's groups
};

// The three images of the editor.
TreeArea outlineTree(const Context& c);
// The root title of a new outline; saving gives it the file's name.
constexpr char kNewOutlineName[] = "PLAN    ";
TreeArea dictionaryTree(const Context& c);
TreeArea helpTree(const Context& c);

class TreeImage {
 public:
  TreeImage(Context& c, const TreeArea& area) : c_(c), area_(area) {}

  Context& context() const { return c_; }
  const TreeArea& area() const { return area_; }
  Pos root() const { return area_.start; }
  uint32_t areaEnd() const { return uint32_t(area_.start) + area_.size; }
  uint32_t workLimit() const { return uint32_t(area_.start) + area_.workLimit; }
  TreeNodeRef node(Pos at) const { return {c_.d, at}; }

  // The first text (the end of the node table) and the end of the used part.
  Pos poolStart() const { return c_.s.word(area_.poolStartField); }
  // An image whose end is not kept counts its whole area as used, so that
  // it is never edited.
  Pos poolEnd() const;
  void setPoolStart(Pos p) const { c_.s.setWord(area_.poolStartField, p); }
  void setPoolEnd(Pos p) const;

  // Adds delta to every non-null text reference at or beyond `from`.
  void shiftTexts(Pos from, int delta) const;
  // Between file offsets (from the image's start) and positions; a null
  // reference stays 0.
  void toReferences() const;
  void toOffsets() const;

  // The room test before an insertion of n bytes: "PLUS DE PLACE" (noRoom)
  // and false when poolEnd + n does not stay below the work limit.
  bool hasRoom(uint16_t n) const;

 private:
  Context& c_;
  TreeArea area_;
};

// The empty tree: the area zeroed, a root with no text and no children.
void makeEmptyTree(const TreeImage& tree);
// A new tree: the area zeroed, a root whose text is `title` and an empty
// body, first in the pool.
void startTree(const TreeImage& tree, const char* title);
