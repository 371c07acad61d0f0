// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The level of a tree on screen: the run of a parent's children listed in a
// framed window, one entry every rowStep rows from inner row 1, the current
// entry in inverse video. In the programs the view lives in the settings
// record (treeView: parent, first, runEnd, top, current; and the tree-view
// working words); a level's depth is its caller's.
#pragma once

#include "app/context.h"
#include "trees/tree_node.h"

// Each level's window lies one cell inside the one above: the text window
// loses a column and a row at its top-left corner, and the document's page
// width follows the new width (width - 2). leaveLevelWindow undoes one step.
void enterLevelWindow(Context& c);
void leaveLevelWindow(Context& c);

class LevelView {
 public:
  explicit LevelView(Context& c) : c_(c) {}

  Pos parent() const { return word(0); }
  Pos first() const { return word(1); }
  Pos runEnd() const { return word(2); }
  Pos top() const { return word(3); }
  Pos current() const { return word(4); }
  uint16_t titleColumn() const { return c_.s.word(Field::titleColumn); }
  uint16_t entryRow() const { return c_.s.word(Field::entryRow); }
  uint16_t rowStep() const { return c_.s.word(Field::rowStep); }
  uint16_t childCount() const { return c_.s.word(Field::childCount); }
  void setTop(Pos p) { setWord(3, p); }
  void setCurrent(Pos p) { setWord(4, p); }
  void setTitleColumn(uint16_t v) { c_.s.setWord(Field::titleColumn, v); }
  void setEntryRow(uint16_t v) { c_.s.setWord(Field::entryRow, v); }
  void setRowStep(uint16_t v) { c_.s.setWord(Field::rowStep, v); }

  // Where a level stands, kept by a level while a deeper one runs: top and
  // current as records counted from the run's first, so that the place
  // holds when a deeper level's edits have moved the run.
  struct Place {
    uint16_t top, current;
    uint16_t entryRow;
  };
  Place place() const;
  void restore(const Place& p);

  // Lists the children of `parent`: top and current on the first, row 1.
  void listChildren(Pos parent);
  // Follows the parent's run after records were added to it or removed from
  // it (the parent itself may have moved): first, runEnd and childCount are
  // read again; top, current and the row stay.
  void relist(Pos parent);
  // Whether the position is a record of the listed run; an empty level has
  // none and shows one entry without text.
  bool inRun(Pos entry) const { return entry >= first() && entry < runEnd(); }
  // The text of an entry of the run; 0 when it has none or is no entry.
  Pos textOf(Pos entry) const;
  // Makes the entry current and top, on row 1; draws nothing.
  void jumpTo(Pos entry);

  // The frame in its colour, the parent's title on its top edge, the inside
  // cleared, the list.
  void draw(Field frameColour) const;
  void drawList() const;
  // The marker (a right arrow while browseOnly is set and the body is not
  // empty) and the title, padded to the window width - 5.
  void drawEntry(Pos entry, uint16_t row) const;
  // The current title in inverse video, and the block cursor on it at
  // titleColumn, before a key is read.
  void showCurrent() const;
  void moveUp();
  void moveDown();

 private:
  Pos word(uint32_t i) const { return c_.d.word(c_.s.pos(Field::treeView) + 2 * i); }
  void setWord(uint32_t i, Pos v) { c_.d.setWord(c_.s.pos(Field::treeView) + 2 * i, v); }

  Context& c_;
};
