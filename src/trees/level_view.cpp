// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/level_view.h"

#include <algorithm>

#include "screen/character_screen.h"
#include "trees/tree_texts.h"
#include "ui/frames.h"

#include "app/no_host.h"

namespace {
// Draws a run of records and moves the current entry through it. The state lives in the data space
// and the settings, not in the object, so two LevelViews on one context share one level. relist or
// listChildren must set the run before the drawing and moving methods read it. drawEntry writes
// plain rows, and showCurrent lays the inverse title over one of them.
constexpr uint8_t kRightArrow = 26;

// The cells of a title in a window: its width less 5.
uint16_t titleCells(const Context& c) { return uint16_t(std::max(0, c.s.textWindow().width() - 5)); }
}  // namespace

void enterLevelWindow(Context& c) {
  WindowRef w = c.s.textWindow();
  w.set(int16_t(w.column() + 1), int16_t(w.row() + 1), int16_t(w.width() - 1), int16_t(w.height() - 1));
  c.doc().setPageWidth(uint16_t(w.width() - 2));
}

void leaveLevelWindow(Context& c) {
  WindowRef w = c.s.textWindow();
  w.set(int16_t(w.column() - 1), int16_t(w.row() - 1), int16_t(w.width() + 1), int16_t(w.height() + 1));
  TextBufferRef doc = c.doc();
  doc.setPageWidth(uint16_t(doc.pageWidth() + 1));
}

LevelView::Place LevelView::place() const {
  return {uint16_t((top() - first()) / kNodeSize), uint16_t((current() - first()) / kNodeSize), entryRow()};
}

void LevelView::restore(const Place& p) {
  // Records lie kNodeSize (6) bytes apart, so index 2 in a run that has moved to 600 gives 600 + 6
  // * 2 = 612.
  setTop(Pos(first() + kNodeSize * p.top));
  setCurrent(Pos(first() + kNodeSize * p.current));
  setEntryRow(p.entryRow);
}

void LevelView::listChildren(Pos parent) {
  relist(parent);
  jumpTo(first());
}

void LevelView::relist(Pos parent) {
  TreeNodeRef n(c_.d, parent);
  setWord(0, parent);
  setWord(1, n.children());
  // One past the last record; a count of 0 makes runEnd equal first, so inRun refuses every
  // position.
  setWord(2, Pos(n.children() + kNodeSize * n.count()));
  c_.s.setWord(Field::childCount, n.count());
}

Pos LevelView::textOf(Pos entry) const {
  // On an empty level current equals first without being a record of the run, so its bytes must
  // not be read as a node.
  if (!inRun(entry)) return 0;
  return TreeNodeRef(c_.d, entry).text();
}

void LevelView::jumpTo(Pos entry) {
  setTop(entry);
  setCurrent(entry);
  setEntryRow(1);
}

void LevelView::draw(Field frameColour) const {
  WindowRef w = c_.s.textWindow();
  uint16_t colour = currentColour(c_);
  setCurrentColour(c_, c_.s.word(frameColour));
  drawFrame(c_, w, Field::singleFrame);
  // The frame's colour is for the frame alone; the title and the list take the colour found on
  // entry.
  setCurrentColour(c_, colour);
  if (Pos title = TreeNodeRef(c_.d, parent()).text()) {
    // On the top edge, within it however long a title a file brings.
    moveInWindow(c_, w, 1, -1);
    suppressCursor(c_);
    uint16_t most = uint16_t(std::max(0, w.width() - 3));
    for (uint16_t i = 0; i < most && c_.d.byte(uint32_t(title) + i); ++i)
      putInverseChar(c_, c_.d.byte(uint32_t(title) + i));
    releaseCursor(c_);
  }
  clearWindow(c_, w);
  drawList();
}

void LevelView::drawList() const {
  int height = c_.s.textWindow().height();
  uint16_t row = 1;
  // A window 10 high with rowStep 2 shows rows 1, 3, 5 and 7, the last one below height - 2.
  for (Pos e = top(); e < runEnd() && row < height - 2; e = Pos(e + kNodeSize), row = uint16_t(row + rowStep()))
    drawEntry(e, row);
}

void LevelView::drawEntry(Pos entry, uint16_t row) const {
  uint16_t cells = titleCells(c_);
  moveInWindow(c_, c_.s.textWindow(), 1, row);
  suppressCursor(c_);
  Pos text = textOf(entry);
  if (text == 0) {
    repeatChar(c_, ' ', cells);
  } else {
    bool hasBody = c_.d.byte(bodyOf(c_.d, text)) != 0;
    putChar(c_, c_.s.flag(Field::browseOnly) && hasBody ? kRightArrow : ' ');
    uint16_t n = 0;
    for (; n < cells && c_.d.byte(uint32_t(text) + n) != 0; ++n) putChar(c_, c_.d.byte(uint32_t(text) + n));
    // The padding wipes what a longer title left on this row when the list scrolls.
    repeatChar(c_, ' ', uint16_t(cells - n));
  }
  releaseCursor(c_);
}

void LevelView::showCurrent() const {
  WindowRef w = c_.s.textWindow();
  if (Pos text = textOf(current())) {
    uint16_t cells = titleCells(c_);
    moveInWindow(c_, w, 2, entryRow());
    suppressCursor(c_);
    putInverseField(c_, text, std::min(titleLength(c_.d, text), cells), cells);
    releaseCursor(c_);
  }
  moveInWindow(c_, w, 2 + titleColumn(), entryRow());
}

void LevelView::moveUp() {
  if (current() <= first()) return;
  // Must come before current changes: it puts the plain title back over the inverse one.
  drawEntry(current(), entryRow());
  setCurrent(Pos(current() - kNodeSize));
  setTitleColumn(0);
  if (entryRow() > 1) {
    setEntryRow(uint16_t(entryRow() - rowStep()));
  } else {
    setTop(Pos(top() - kNodeSize));
    drawList();
  }
}

void LevelView::moveDown() {
  if (uint32_t(current()) + kNodeSize >= runEnd()) return;
  drawEntry(current(), entryRow());
  setCurrent(Pos(current() + kNodeSize));
  setTitleColumn(0);
  // Agrees with drawList's last row: at height 10 and rowStep 2, row 5 moves on to 7, while at row
  // 7 the row stays and the list scrolls by one record.
  if (entryRow() < c_.s.textWindow().height() - rowStep() - 2) {
    setEntryRow(uint16_t(entryRow() + rowStep()));
  } else {
    setTop(Pos(top() + kNodeSize));
    drawList();
  }
}
