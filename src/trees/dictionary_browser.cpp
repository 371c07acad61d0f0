// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The dictionary browser (F8): the word list, and below a word the group
// of related words it belongs to; a word's body is read in the text
// editor, read-only, for the whole run of the browser.
#include "app/commands.h"
#include "files/file_names.h"
#include "screen/images.h"
#include "screen/key_table.h"
#include "trees/browsing.h"
#include "trees/dictionary_menu.h"
#include "trees/level_search.h"
#include "trees/tree_image.h"
#include "trees/word_text.h"
#include "ui/frames.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr int kWordList = 1, kGroup = 2;

void drawLevel(Context& c, const LevelView& v, int depth) {
  drawIconBar(c, treeViewIconSlots(depth == kWordList));
  v.draw(Field::browserFrameColour);
}

void browseLevel(Context& c, Pos parent, int depth);

// F10 on a word with a group: the group one level down; the word list
// comes back as it was.
void browseGroup(Context& c, LevelView& v) {
  if (!v.inRun(v.current()) || TreeNodeRef(c.d, v.current()).children() == 0) return;
  LevelView::Place place = v.place();
  Pos parent = v.parent();
  browseLevel(c, v.current(), kGroup);
  v.listChildren(parent);
  v.restore(place);
  drawLevel(c, v, kWordList);
}

void browseLevel(Context& c, Pos parent, int depth) {
  enterLevelWindow(c);
  LevelView v(c);
  v.listChildren(parent);
  drawLevel(c, v, depth);
  for (;;) {
    v.showCurrent();
    awaitKey(c, KeyWait::words);
    uint16_t k = readKey(c);
    switch (k) {
      case key::up: v.moveUp(); break;
      case key::down: v.moveDown(); break;
      case key::escape: leaveLevelWindow(c); return;
      case key::f1:
        showWordText(c, v);
        drawLevel(c, v, depth);
        break;
      case key::f2:
        searchLevel(c, v);
        drawLevel(c, v, depth);
        break;
      case key::f6:
        if (depth != kWordList) break;
        dictionaryFilesMenu(c);
        v.listChildren(parent);
        drawLevel(c, v, depth);
        break;
      case key::f10:
        if (depth == kWordList) browseGroup(c, v);
        break;
      default:
        if (!jumpToInitial(c, v, k)) break;
        clearWindow(c, c.s.textWindow());
        v.drawList();
    }
  }
}

}  // namespace

void dictionaryBrowser(Context& c) {
  Browsing b = beginBrowsing(c);
  setCurrentExtension(c, FileKind::dictionary);
  c.s.setWord(Field::browseOnly, 1);
  browseLevel(c, dictionaryTree(c).start, kWordList);
  c.s.setWord(Field::browseOnly, 0);
  endBrowsing(c, b);
}
