// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The help browser (F9): one level of topics, each topic's body shown nine
// lines at a time.
#include "app/commands.h"
#include "edit/paged_view.h"
#include "screen/key_table.h"
#include "text/text_display.h"
#include "trees/browsing.h"
#include "trees/level_view.h"
#include "trees/tree_image.h"
#include "trees/tree_texts.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Enter: the topic's body, when it has one; on a topic without any text
// Enter acts as Up.
void readTopic(Context& c, LevelView& v) {
  Pos text = v.textOf(v.current());
  if (text == 0) return v.moveUp();
  Pos body = bodyOf(c.d, text);
  if (c.d.byte(body) == 0) return;
  showTextWindow(c, body);
  v.draw(Field::browserFrameColour);
}

}  // namespace

void helpBrowser(Context& c) {
  Browsing b = beginBrowsing(c);
  enterLevelWindow(c);
  // The topics show in windows of their own: the text under the browser
  // keeps the width it is laid out with while the keys are read.
  c.doc().setPageWidth(b.pageWidth);
  LevelView v(c);
  v.listChildren(helpTree(c).start);
  v.draw(Field::browserFrameColour);
  for (uint16_t k = 0; k != key::escape;) {
    v.showCurrent();
    awaitKey(c, KeyWait::topics);
    k = readKey(c);
    if (k == key::up) v.moveUp();
    if (k == key::down) v.moveDown();
    if (k == key::enter) readTopic(c, v);
  }
  leaveLevelWindow(c);
  endBrowsing(c, b);
  redrawWindow(c);
}
