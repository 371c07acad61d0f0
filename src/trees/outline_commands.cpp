// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// "Plan en cours" and "Nouveau plan": the outline editor run over the
// document, which is parked meanwhile and comes back as it was.
#include "trees/outline_commands.h"

#include "files/file_names.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "trees/outline_editor.h"
#include "trees/tree_image.h"
#include "ui/menu_runner.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint8_t kOutlineFileItems = 5;  // without "Quitter"
constexpr uint16_t kEraseAnswerColumn = 38;
constexpr int kOutlineIcon = 9;

// Once the root's title has a second character.
bool outlinePresent(const Context& c) {
  Pos title = TreeNodeRef(c.d, c.mem.outlineArea).text();
  return title != 0 && c.d.byte(title + 1u) != 0;
}

void runOutlineEditor(Context& c) {
  Pos cursor = c.doc().cursor();
  setCurrentExtension(c, FileKind::outline);
  saveDocument(c);
  c.s.setWord(Field::outlineActive, 1);
  drawIconBar(c, outlineIconSlots());
  setCurrentColour(c, c.s.word(Field::outlineColour));
  uint8_t fileItems = setMenuCount(c, Field::menuFiles, kOutlineFileItems);
  editOutline(c);
  setMenuCount(c, Field::menuFiles, fileItems);
  c.s.setWord(Field::outlineActive, 0);
  resumeDocument(c);
  c.doc().setCursor(cursor);
  relocateCursor(c);
  // The icon bar has just been drawn plain; the dispatcher inverts the F10
  // icon once more when the menu closes, which leaves it plain.
  highlightIcon(c, kOutlineIcon);
}

}  // namespace

void editCurrentOutline(Context& c) {
  if (outlinePresent(c)) runOutlineEditor(c);
}

void newOutline(Context& c) {
  if (outlinePresent(c) && confirm(c, Field::askEraseExisting, kEraseAnswerColumn) != 0) return;
  c.s.setByte(Field::outlineFileName, 0);
  setCurrentExtension(c, FileKind::outline);
  startTree(TreeImage(c, outlineTree(c)), kNewOutlineName);
  runOutlineEditor(c);
}
