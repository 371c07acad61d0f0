// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/tree_editor.h"

#include "files/file_names.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "screen/key_table.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "trees/body_editing.h"
#include "trees/level_editing.h"
#include "trees/level_search.h"
#include "trees/tree_texts.h"
#include "ui/frames.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"
#include "utilities/dictionary_groups.h"
#include "utilities/dictionary_print.h"
#include "utilities/edited_tree.h"
#include "utilities/editor_texts.h"
#include "utilities/entry_check.h"
#include "utilities/level_sort.h"
#include "utilities/tree_files_menu.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kLongestTitle = 19;

// A dictionary word's text always ends with a line end: one is added behind
// a text typed without it, before the final line end of the editor.
void endWithLineEnd(Context& c) {
  TextBufferRef doc = c.doc();
  Pos last = Pos(doc.end() - 1);
  if (last == doc.start() || c.d.byte(last - 1u) == 13) return;
  doc.setCursor(last);
  insertChar(c, 13);
}

// One level of the tree: the word list or the help topics at depth 1, a
// dictionary word's group at depth 2 (the word given by its index in the
// list, which holds while records move).
class Level {
 public:
  Level(Context& c, const TreeImage& tree, int depth, uint16_t word)
      : c_(c), tree_(tree), depth_(depth), word_(word), dictionary_(dictionaryMode(c)), v_(c) {}
  void run();

 private:
  int deepest() const { return dictionary_ ? 2 : 1; }
  Pos parent() const {
    return depth_ == 1 ? tree_.root() : Pos(tree_.node(tree_.root()).children() + kNodeSize * word_);
  }
  bool giveFirstRecord();
  void setUp(const LevelView::Place& place);
  void draw();
  void drawCounters();
  uint16_t nextKey();
  bool check() { return checkEntry(c_, tree_, v_, depth_); }
  void backspace();
  void editText();
  void descend();
  void withIcon(int slot, void (*command)(Context&, const TreeImage&, LevelView&));
  void filesMenu();
  void leave();

  Context& c_;
  const TreeImage& tree_;
  int depth_;
  uint16_t word_;
  bool dictionary_;
  bool fromQuit_ = false;  // the key came from "Quitter"
  LevelView v_;
};

// A group starts with the word itself; every other level with an empty
// record.
bool Level::giveFirstRecord() {
  return dictionary_ && depth_ == 2 ? startGroup(tree_, parent()) : giveFirstChild(tree_, parent());
}

void Level::setUp(const LevelView::Place& place) {
  v_.listChildren(parent());
  v_.restore(place);
  v_.setRowStep(2);
  draw();
}

void Level::draw() {
  drawIconBar(c_, treeEditorIconSlots(dictionary_, depth_ == 1));
  v_.draw(Field::outlineFrameColour);
  if (dictionary_) {
    WindowRef w = c_.s.textWindow();
    suppressCursor(c_);
    moveInWindow(c_, w, 6, w.height() - 2);
    putString(c_, editorText(c_, EditorText::countersLabel));
    releaseCursor(c_);
  }
  v_.setTitleColumn(0);
}

// The number of words and the room left, on the bottom border.
void Level::drawCounters() {
  WindowRef w = c_.s.textWindow();
  int border = w.height() - 2;
  Pos end = tree_.poolEnd();
  unsigned room = end < tree_.workLimit() ? unsigned(tree_.workLimit() - end) : 0u;
  suppressCursor(c_);
  moveInWindow(c_, w, 13, border);
  repeatChar(c_, ' ', 3);
  moveInWindow(c_, w, 13, border);
  putDecimal(c_, tree_.node(tree_.root()).count());
  moveInWindow(c_, w, 27, border);
  repeatChar(c_, ' ', 5);
  moveInWindow(c_, w, 27, border);
  putDecimal(c_, room);
  releaseCursor(c_);
}

// "Quitter" leaves its Esc in climbRequested, taken in place of a key.
uint16_t Level::nextKey() {
  uint16_t held = c_.s.word(Field::climbRequested);
  fromQuit_ = held != 0;
  if (fromQuit_) {
    c_.s.setWord(Field::climbRequested, 0);
    return held;
  }
  awaitKey(c_, KeyWait::titles);
  return readKey(c_);
}

void Level::backspace() {
  setTitleChanged(c_, true);
  Pos text = v_.textOf(v_.current());
  if (v_.titleColumn() > 0) {
    // A word in a group cannot be emptied.
    if (dictionary_ && depth_ == 2 && titleLength(c_.d, text) == 1)
      return warn(c_, editorText(c_, EditorText::noErasingInGroup));
    return eraseBeforeTitleCursor(tree_, v_);
  }
  if (v_.current() == v_.first()) return;
  bool empty = text == 0 || (c_.d.byte(text) == 0 && c_.d.byte(bodyOf(c_.d, text)) == 0);
  if (dictionary_) {
    if (!empty) return warn(c_, Field::warnImpossible);
    return removeWord(tree_, v_);
  }
  if (empty && tree_.node(v_.current()).count() == 0) removeCurrentEntry(tree_, v_);
}

void Level::editText() {
  if (!ensureText(tree_, v_.current())) return;
  LevelView::Place place = v_.place();
  editEntryBody(c_, tree_, v_.current(), treeEditorIconSlots(dictionary_, depth_ == 1),
                dictionary_ ? endWithLineEnd : nullptr);
  setUp(place);
}

// F10: the current word's group, one level down. A word already in a group
// first loses the list's trailing untyped entry, as when a level is left.
void Level::descend() {
  if (!tree_.hasRoom(8)) return;
  if (tree_.node(v_.current()).count() > 1) {
    dropUntypedLast(tree_, parent());
    v_.relist(parent());
  }
  if (!ensureText(tree_, v_.current())) return;
  LevelView::Place place = v_.place();
  Level(c_, tree_, depth_ + 1, place.current).run();
  setUp(place);
}

void Level::withIcon(int slot, void (*command)(Context&, const TreeImage&, LevelView&)) {
  highlightIcon(c_, slot);
  command(c_, tree_, v_);
  highlightIcon(c_, slot);
}

// The menu may have replaced the whole tree: the level starts again on its
// first entry.
void Level::filesMenu() {
  highlightIcon(c_, 5);
  treeFilesMenu(c_);
  highlightIcon(c_, 5);
  // A tree loaded without room for a first entry is no tree to edit.
  if (!giveFirstRecord()) {
    startTree(tree_, newRootTitle(c_));
    giveFirstRecord();
  }
  setUp({0, 0, 1});
}

void Level::leave() {
  c_.s.setWord(Field::climbRequested, 0);
  Pos group = v_.first();
  dropUntypedLast(tree_, parent());
  leaveLevelWindow(c_);
  if (dictionary_ && depth_ == 2) settleGroup(tree_, parent(), group);
}

void Level::run() {
  if (!giveFirstRecord()) return;
  enterLevelWindow(c_);
  setUp({0, 0, 1});
  for (;;) {
    if (dictionary_) drawCounters();
    v_.showCurrent();
    uint16_t k = nextKey();
    switch (k) {
      case key::up:
        if (check()) v_.moveUp();
        break;
      case key::down:
        if (check()) v_.moveDown();
        break;
      case key::left: titleCursorLeft(v_); break;
      case key::right: titleCursorRight(tree_, v_); break;
      case key::enter:
        if (check()) insertEntry(tree_, v_);
        break;
      case key::backspace: backspace(); break;
      case key::f1:
        if (check()) editText();
        break;
      case key::f2:
        withIcon(1, [](Context& c, const TreeImage&, LevelView& v) { searchLevel(c, v); });
        draw();
        break;
      case key::f3:
        if (dictionary_ && depth_ == 2) takeOutOfGroup(tree_, v_);
        break;
      case key::f4:
        if (!dictionary_ || !check()) break;
        withIcon(3, [](Context&, const TreeImage& tree, LevelView& v) { sortLevel(tree, v); });
        draw();
        break;
      case key::f6:
        if (depth_ == 1 && check()) filesMenu();
        break;
      case key::f7:
        if (dictionary_ && depth_ == 1)
          withIcon(6, [](Context& c, const TreeImage& tree, LevelView&) { printDictionary(c, tree); });
        break;
      case key::f10:
        if (depth_ < deepest() && check()) descend();
        break;
      case key::escape:
        if (depth_ == 1 && !fromQuit_) break;
        if (check()) return leave();
        break;
      default: setTitleChanged(c_, true); typeIntoTitle(tree_, v_, k, kLongestTitle);
    }
  }
}

}  // namespace

void editTree(Context& c, TreeMode mode) {
  bool dictionary = mode == TreeMode::dictionary;
  installEditorTexts(c);
  setCurrentColour(c, c.s.word(Field::outlineColour));
  setCurrentExtension(c, dictionary ? FileKind::dictionary : FileKind::help);
  suppressCursor(c);
  moveTo(c, 10, 1);
  putString(c, editorText(c, dictionary ? EditorText::dictionaryEditorName : EditorText::helpEditorName));
  releaseCursor(c);
  c.s.setText(Field::outlineFileName, "");
  TreeImage tree(c, editedTree(c));
  startTree(tree, newRootTitle(c));
  saveDocument(c);
  c.s.setWord(Field::outlineActive, 1);
  c.s.setWord(Field::climbRequested, 0);
  setTitleChanged(c, false);
  Level(c, tree, 1, 0).run();
  c.s.setWord(Field::outlineActive, 0);
}
