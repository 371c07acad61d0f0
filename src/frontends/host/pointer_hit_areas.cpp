// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The hit areas of each wait: where a click, a drag or the wheel means
// something, and the keys it means there. The first row of the wait whose
// area holds the pointer decides; an empty entry means no keys.
#include <algorithm>
#include <string>

#include "frontends/host/key_script.h"
#include "frontends/host/pointer_keys.h"
#include "screen/images.h"
#include "trees/level_view.h"
#include "trees/tree_node.h"
#include "trees/tree_texts.h"
#include "ui/key_wait.h"

namespace {

using Keys = std::vector<Keystroke>;

// What the keys are chosen from.
struct Scene {
  Context& c;
  const CellReader& cells;
  uint16_t detail;  // the wait's detail, see ui/key_wait.h
};

Keystroke named(const char* name) {
  Keystroke k;
  keystrokeForName(name, k);
  return k;
}

// `count` presses of one key.
Keys repeated(const char* name, int count) { return Keys(size_t(std::max(count, 0)), named(name)); }

// `count` steps with the key ahead, or back with the other when below 0.
Keys steps(const char* back, const char* ahead, int count) {
  return count < 0 ? repeated(back, -count) : repeated(ahead, count);
}

// The steps of a wheel's turn from `at`, kept within 0 to last (none
// where there is nothing to move over).
Keys stepsWithin(int notches, int at, int last) {
  if (last < 0) return {};
  return steps("Up", "Down", std::min(std::max(-notches, -at), last - at));
}

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A rectangle of cells, from its left column and top row.
struct Cells {
  int column, row, width, height;
  bool holds(const PointerEvent& e) const {
    return e.slot < 0 && e.column >= column && e.column < column + width && e.row >= row && e.row < row + height;
  }
};

// Inside a framed window's border.
Cells inside(const WindowRef& w) { return {w.column() + 1, w.row() + 1, w.width() - 2, w.height() - 2}; }
Cells whole(const WindowRef& w) { return {w.column(), w.row(), w.width(), w.height()}; }

// The icon bar: rows 21-24, ten slots of four columns.
constexpr int kBarRow = 21;

// The slot under the pointer, when it shows something: an icon, or a
// highlighted slot.
int shownSlot(const Scene& s, const PointerEvent& e) {
  int slot = e.slot;
  for (int k = 0; k < 10 && slot < 0; ++k)
    if (Cells{slotColumn(s.c, k), kBarRow, 4, 4}.holds(e)) slot = k;
  if (slot < 0 || slot > 9) return -1;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      auto bits = s.c.m.display.cellBits(slotColumn(s.c, slot) + j, kBarRow + i);
      if (std::any_of(bits.begin(), bits.end(), [](uint8_t b) { return b != 0; })) return slot;
    }
  return -1;
}

// ---- where

bool anywhere(const Scene&, const PointerEvent&) { return true; }
bool onIcon(const Scene& s, const PointerEvent& e) { return shownSlot(s, e) >= 0; }
// The bar's rows, between and beside the icons too.
bool onBar(const Scene&, const PointerEvent& e) { return e.slot >= 0 || e.row >= kBarRow; }

Cells textCells(const Scene& s) {
  WindowRef w = s.c.s.textWindow();
  return {w.column() + 1, w.row() + 1, s.c.s.word(Field::textColumns), s.c.s.word(Field::textRows)};
}
bool inText(const Scene& s, const PointerEvent& e) { return textCells(s).holds(e); }

bool onItem(const Scene& s, const PointerEvent& e) { return inside(s.c.s.popupWindow()).holds(e); }
bool onMenu(const Scene& s, const PointerEvent& e) { return whole(s.c.s.popupWindow()).holds(e); }

// The level's window: the text window, its frame included.
bool inLevel(const Scene& s, const PointerEvent& e) { return whole(s.c.s.textWindow()).holds(e); }

// The entries of the level's run; an empty level shows one, without text.
int entryCount(const LevelView& v) { return std::max<int>((v.runEnd() - v.first()) / kNodeSize, 1); }

// The index in the run of the entry drawn at the pointer's row (entries
// stand on every rowStep-th inner row from row 1), or -1.
int entryAt(const Scene& s, const PointerEvent& e) {
  WindowRef w = s.c.s.textWindow();
  if (!inside(w).holds(e)) return -1;
  LevelView v(s.c);
  int row = e.row - (w.row() + 1), step = std::max<int>(v.rowStep(), 1);
  if (row < 1) return -1;
  int top = (v.top() - v.first()) / kNodeSize;
  int index = top + (row - 1) / step;
  return index < entryCount(v) ? index : -1;
}
bool onEntry(const Scene& s, const PointerEvent& e) { return entryAt(s, e) >= 0; }

// The answer's letter under the pointer in "(O/N)", or 0.
uint8_t answerAt(const Scene& s, const PointerEvent& e) {
  if (e.slot >= 0 || e.row != s.detail) return 0;
  std::string row;
  for (int x = 0; x < s.c.m.display.cellColumns(); ++x) {
    CellReading cell = s.cells.read(s.c.m.display, x, e.row);
    row += cell.kind == CellReading::painted ? '\0' : char(cell.glyph);
  }
  size_t at = row.find("(O/N)");
  if (at == std::string::npos) return 0;
  if (size_t(e.column) == at + 1) return 'O';
  if (size_t(e.column) == at + 3) return 'N';
  return 0;
}
bool onAnswer(const Scene& s, const PointerEvent& e) { return answerAt(s, e) != 0; }

// ---- the keys

Keys escape(const Scene&, const PointerEvent&) { return {named("Esc")}; }

Keys functionKey(const Scene& s, const PointerEvent& e) {
  return {named(("F" + std::to_string(shownSlot(s, e) + 1)).c_str())};
}

Keys answer(const Scene& s, const PointerEvent& e) { return {Keystroke{answerAt(s, e), 0}}; }

// The text's lines: those that start before its end.
int lastTextLine(const Context& c) {
  int last = 0;
  while (last + 1 < LineTable::kEntries - 1 && c.lines.entry(last + 1) < c.doc().end()) ++last;
  return last;
}

// The arrows from the cursor to the cell: up or down to its line (the
// last of the text for a cell below it), then along to its column (the
// line's end for a cell past it).
Keys arrowsToCell(const Scene& s, const PointerEvent& e) {
  const Context& c = s.c;
  Cells text = textCells(s);
  int line = std::min(c.s.word(Field::topLine) + (e.row - text.row), lastTextLine(c));
  int lineEnd = c.lines.entry(line + 1) - 1 - c.lines.entry(line);
  int column = std::min({e.column - text.column, lineEnd, c.doc().pageWidth() - 1});
  return steps("Up", "Down", line - c.s.word(Field::currentLine)) +
         steps("Left", "Right", column - c.s.word(Field::cursorColumn));
}

// A notch of the wheel shows this many lines more of the text.
constexpr int kLinesANotch = 3;

// The cursor goes to the window's edge, then as many lines beyond as the
// wheel turned, within the text's lines: the window scrolls as it does for
// those arrows.
Keys scrollText(const Scene& s, const PointerEvent& e) {
  const Context& c = s.c;
  int row = c.s.word(Field::cursorRow), rows = c.s.word(Field::textRows);
  int top = c.s.word(Field::topLine), last = lastTextLine(c);
  if (e.notches > 0) {
    int shown = std::min(top, kLinesANotch * e.notches);
    return shown > 0 ? repeated("Up", row + shown) : Keys{};
  }
  int below = last - (top + rows - 1);
  int shown = std::min(below, -kLinesANotch * e.notches);
  return shown > 0 ? repeated("Down", rows - 1 - row + shown) : Keys{};
}

// The marker to the item's row, then Enter.
Keys chooseItem(const Scene& s, const PointerEvent& e) {
  int row = e.row - inside(s.c.s.popupWindow()).row;
  return steps("Up", "Down", row - s.detail) + Keys{named("Enter")};
}

// A menu's marker goes no further than its first and last items (the keys
// would wrap round); a list stops there by itself.
Keys wheelMenu(const Scene& s, const PointerEvent& e) {
  return stepsWithin(e.notches, s.detail, inside(s.c.s.popupWindow()).height - 1);
}
Keys wheelList(const Scene&, const PointerEvent& e) { return steps("Up", "Down", -e.notches); }

int currentEntry(const Scene& s) {
  LevelView v(s.c);
  return (v.current() - v.first()) / kNodeSize;
}

Keys arrowsToEntry(const Scene& s, const PointerEvent& e) {
  return steps("Up", "Down", entryAt(s, e) - currentEntry(s));
}

// To the entry, then along its title to the character under the pointer
// (the title's end for a cell past it).
Keys arrowsToTitle(const Scene& s, const PointerEvent& e) {
  LevelView v(s.c);
  int index = entryAt(s, e);
  Pos entry = Pos(v.first() + kNodeSize * index);
  Pos text = v.textOf(entry);
  int length = text ? titleLength(s.c.d, text) : 0;
  int column = std::clamp(e.column - (s.c.s.textWindow().column() + 1) - 2, 0, length);
  int from = index == currentEntry(s) ? v.titleColumn() : 0;
  return arrowsToEntry(s, e) + steps("Left", "Right", column - from);
}

// To the topic, and Enter shows it when it has a text.
Keys openTopic(const Scene& s, const PointerEvent& e) {
  LevelView v(s.c);
  Pos entry = Pos(v.first() + kNodeSize * entryAt(s, e));
  return arrowsToEntry(s, e) + (v.textOf(entry) ? Keys{named("Enter")} : Keys{});
}

Keys wheelLevel(const Scene& s, const PointerEvent& e) {
  return stepsWithin(e.notches, currentEntry(s), entryCount(LevelView(s.c)) - 1);
}

using Where = bool (*)(const Scene&, const PointerEvent&);
using Action = Keys (*)(const Scene&, const PointerEvent&);

struct HitArea {
  KeyWait wait;
  Where where;
  Action press, drag, wheel;
};

constexpr HitArea kHitAreas[] = {
    // wait, where; the keys of a press, of a drag, of the wheel
    {KeyWait::editing, onIcon, functionKey, nullptr, scrollText},
    {KeyWait::editing, inText, arrowsToCell, nullptr, scrollText},
    {KeyWait::editing, anywhere, nullptr, nullptr, scrollText},
    {KeyWait::selecting, onIcon, functionKey, nullptr, scrollText},
    {KeyWait::selecting, inText, arrowsToCell, arrowsToCell, scrollText},
    {KeyWait::selecting, anywhere, nullptr, nullptr, scrollText},
    {KeyWait::menu, onItem, chooseItem, nullptr, wheelMenu},
    {KeyWait::menu, onMenu, nullptr, nullptr, wheelMenu},
    {KeyWait::menu, anywhere, escape, nullptr, wheelMenu},
    {KeyWait::list, onItem, chooseItem, nullptr, wheelList},
    {KeyWait::list, onMenu, nullptr, nullptr, wheelList},
    {KeyWait::list, anywhere, escape, nullptr, wheelList},
    {KeyWait::question, onAnswer, answer, nullptr, nullptr},
    {KeyWait::titles, onIcon, functionKey, nullptr, nullptr},
    {KeyWait::titles, onBar, nullptr, nullptr, wheelLevel},
    {KeyWait::titles, onEntry, arrowsToTitle, nullptr, wheelLevel},
    {KeyWait::titles, inLevel, nullptr, nullptr, wheelLevel},
    {KeyWait::titles, anywhere, escape, nullptr, wheelLevel},
    {KeyWait::words, onIcon, functionKey, nullptr, nullptr},
    {KeyWait::words, onBar, nullptr, nullptr, wheelLevel},
    {KeyWait::words, onEntry, arrowsToEntry, nullptr, wheelLevel},
    {KeyWait::words, inLevel, nullptr, nullptr, wheelLevel},
    {KeyWait::words, anywhere, escape, nullptr, wheelLevel},
    {KeyWait::topics, onIcon, functionKey, nullptr, nullptr},
    {KeyWait::topics, onBar, nullptr, nullptr, wheelLevel},
    {KeyWait::topics, onEntry, openTopic, nullptr, wheelLevel},
    {KeyWait::topics, inLevel, nullptr, nullptr, wheelLevel},
    {KeyWait::topics, anywhere, escape, nullptr, wheelLevel},
};

}  // namespace

std::vector<Keystroke> PointerKeys::keysFor(const PointerEvent& event) const {
  Scene scene{c_, cells_, keyWaitDetail(c_)};
  KeyWait wait = keyWait(c_);
  for (const HitArea& area : kHitAreas) {
    if (area.wait != wait || !area.where(scene, event)) continue;
    Action action = event.kind == PointerEvent::Kind::press  ? area.press
                    : event.kind == PointerEvent::Kind::drag ? area.drag
                                                             : area.wheel;
    return action ? action(scene, event) : Keys{};
  }
  return {};
}
