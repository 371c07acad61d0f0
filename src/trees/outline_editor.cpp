// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/outline_editor.h"

#include <array>

#include "screen/images.h"
#include "screen/key_table.h"
#include "trees/body_editing.h"
#include "trees/level_editing.h"
#include "trees/outline_files.h"
#include "trees/tree_texts.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr int kDeepest = 5;
constexpr uint16_t kLongestTitle = 25;

// The way from the root down to a level's parent: the entry taken at each
// level above, as its index in its run. Records move as deeper levels add
// and remove entries; the indices stay.
struct Path {
  std::array<uint16_t, kDeepest> index{};
  int length = 0;  // the level's depth less 1
};

Pos nodeAt(const TreeImage& tree, const Path& path) {
  Pos n = tree.root();
  for (int i = 0; i < path.length; ++i) n = Pos(tree.node(n).children() + kNodeSize * path.index[i]);
  return n;
}

class Level {
 public:
  Level(Context& c, const TreeImage& tree, Path& path) : c_(c), tree_(tree), path_(path), v_(c) {}
  void run();

 private:
  int depth() const { return path_.length + 1; }
  // Lists the level from its parent and draws it, at `place`.
  void setUp(const LevelView::Place& place);
  uint16_t nextKey();
  void backspace();
  void editBody();
  bool descend();
  bool restartAfterFilesMenu();
  void leave();

  Context& c_;
  const TreeImage& tree_;
  Path& path_;
  LevelView v_;
};

void editLevel(Context& c, const TreeImage& tree, Path& path) { Level(c, tree, path).run(); }

void Level::setUp(const LevelView::Place& place) {
  v_.listChildren(nodeAt(tree_, path_));
  v_.restore(place);
  v_.setRowStep(2);
  v_.setTitleColumn(0);
  v_.draw(Field::outlineFrameColour);
}

// A climb asked from a deeper level ends at level 1 as F6.
uint16_t Level::nextKey() {
  if (depth() == 1 && c_.s.flag(Field::climbRequested)) {
    c_.s.setWord(Field::climbRequested, 0);
    return key::f6;
  }
  awaitKey(c_, KeyWait::titles);
  return readKey(c_);
}

// At column 0 only an empty entry goes, never the first of its level nor
// one with entries below it; its body goes with it.
void Level::backspace() {
  if (v_.titleColumn() > 0) return eraseBeforeTitleCursor(tree_, v_);
  TreeNodeRef entry = tree_.node(v_.current());
  bool emptyTitle = entry.text() == 0 || c_.d.byte(entry.text()) == 0;
  if (v_.current() != v_.first() && entry.count() == 0 && emptyTitle) removeCurrentEntry(tree_, v_);
}

void Level::editBody() {
  if (!ensureText(tree_, v_.current())) return;
  LevelView::Place place = v_.place();
  editEntryBody(c_, tree_, v_.current(), outlineIconSlots());
  setUp(place);
}

// F10: the current entry's children one level down. False when a climb to
// level 1 was asked from below, which leaves this level too.
bool Level::descend() {
  if (depth() == kDeepest || !tree_.hasRoom(8) || !ensureText(tree_, v_.current())) return true;
  LevelView::Place place = v_.place();
  path_.index[path_.length++] = place.current;
  editLevel(c_, tree_, path_);
  --path_.length;
  setUp(place);
  if (!c_.s.flag(Field::climbRequested)) return true;
  if (depth() > 1) return false;
  v_.setEntryRow(1);
  return true;
}

// The menu may have replaced the whole outline: level 1 starts again on its
// first entry. False when the root cannot be given one.
bool Level::restartAfterFilesMenu() {
  outlineFilesMenu(c_);
  if (!giveFirstChild(tree_, tree_.root())) return false;
  setUp({0, 0, 1});
  return true;
}

void Level::leave() {
  dropUntypedLast(tree_, v_.parent());
  leaveLevelWindow(c_);
}

void Level::run() {
  if (!giveFirstChild(tree_, nodeAt(tree_, path_))) return;
  enterLevelWindow(c_);
  setUp({0, 0, 1});
  for (;;) {
    v_.showCurrent();
    uint16_t k = nextKey();
    switch (k) {
      case key::escape: return leave();
      case key::backspace: backspace(); break;
      case key::enter: insertEntry(tree_, v_); break;
      case key::left: titleCursorLeft(v_); break;
      case key::right: titleCursorRight(tree_, v_); break;
      case key::up: v_.moveUp(); break;
      case key::down: v_.moveDown(); break;
      case key::f1: editBody(); break;
      case key::f10:
        if (!descend()) return leave();
        break;
      case key::f6:
        if (depth() > 1) {
          c_.s.setWord(Field::climbRequested, 1);
          return leave();
        }
        if (!restartAfterFilesMenu()) return leave();
        break;
      default: typeIntoTitle(tree_, v_, k, kLongestTitle);
    }
  }
}

}  // namespace

void editOutline(Context& c) {
  // A working word: whatever the settings file left in it asks for nothing.
  c.s.setWord(Field::climbRequested, 0);
  TreeImage tree(c, outlineTree(c));
  Path path;
  editLevel(c, tree, path);
}
