// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/file_commands.h"

#include "files/file_access.h"
#include "files/file_list.h"
#include "files/file_names.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "screen/key_table.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"
#include "text/text_display.h"
#include "ui/frames.h"
#include "ui/input_fields.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Runs the file commands on names passed through shared buffers: a picked or typed name is built
// into pathBuffer, which the reading, writing and deleting calls then use. Loading replaces the
// text or merges at the cursor. Saving learns of refusals and failures through messageShown, not
// return values.
constexpr uint16_t kEraseAnswerColumn = 37;
constexpr uint16_t kDeleteAnswerColumn = 32;
constexpr uint16_t kQuitAnswerColumn = 36;
constexpr int kFilesIcon = 5;

bool yes(Context& c, Field question, uint16_t answerColumn) { return confirm(c, question, answerColumn) == 0; }

// The remembered names follow a drive change when they carry a drive.
void followDrive(Context& c, uint8_t letter) {
  // The second character decides: with letter C, "A:NOTE" becomes "C:NOTE", while "NOTE" has no
  // colon there and stays.
  for (Field f : {Field::textFileName, Field::dictionaryFileName, Field::outlineFileName})
    if (c.d.byte(c.s.pos(f) + 1u) == ':') c.s.setByte(f, letter);
}

// An empty text: one carriage return, the rest of its area zero.
void emptyText(Context& c) {
  TextBufferRef doc = c.doc();
  c.d.fill(doc.start(), uint32_t(doc.limit() - doc.start()), 0);
  c.d.setByte(doc.start(), 13);
  doc.setEnd(Pos(doc.start() + 1));
  relayoutAll(c);
}

void mergeFile(Context& c, Pos chosen) {
  TextBufferRef doc = c.doc();
  // Kept and put back after the load, so the cursor stands where the merged text begins, wherever
  // the insertion left it.
  Pos cursor = doc.cursor();
  buildFileName(c, chosen);
  loadTextFile(c, c.s.pos(Field::pathBuffer));
  doc.setCursor(cursor);
  // Merged at the start of a line, the file's first spaces, or a first word
  // short enough, go up to the end of the line above.
  int line = c.s.word(Field::currentLine);
  relayoutToEnd(c, line > 0 ? line - 1 : 0);
  relocateCursor(c);
}

void drawTitledFrame(Context& c) {
  WindowRef window = c.s.textWindow();
  frameTextWindow(c);
  moveInWindow(c, window, 1, -1);
  putInverseString(c, c.doc().title());
  moveInWindow(c, window, 8, c.s.word(Field::textRows));
  putString(c, c.s.pos(Field::textLinePage));
}

}  // namespace

void driveCommand(Context& c) {
  // The choice stays in this local until Enter, so Esc leaves the drive and the remembered names
  // as they were.
  uint8_t letter = c.s.byte(Field::currentDrive);
  WindowRef window = c.s.popupWindow();
  window.setHeight(8);
  drawFrame(c, window, Field::singleFrame);
  clearWindow(c, window);
  moveInWindow(c, window, 0, 0);
  putString(c, c.s.pos(Field::promptWhichDrive));
  moveInWindow(c, window, 0, 4);
  putString(c, c.s.pos(Field::textArrowsThenEnter));
  for (;;) {
    moveInWindow(c, window, 14, 2);
    putChar(c, letter);
    uint16_t k = readKey(c);
    if (k == key::escape) return;
    if (k == key::enter) break;
    if (k == key::right && letter < 'F') ++letter;
    if (k == key::left && letter > 'A') --letter;
  }
  c.s.setByte(Field::currentDrive, letter);
  followDrive(c, letter);
}

void catalogueCommand(Context& c) { pickFile(c); }

void loadCommand(Context& c) {
  Pos chosen = pickFile(c);
  // Zero means nothing was picked; a NUL at the position means the list had no name there.
  if (chosen == 0 || c.d.byte(chosen) == 0) return;
  loadChosenDocument(c, chosen);
}

void loadChosenDocument(Context& c, Pos chosen) {
  TextBufferRef doc = c.doc();
  // The final carriage return counts: a text from 100 to 101 has length 1 and is empty, so nothing
  // is asked.
  if (doc.end() - doc.start() > 1) {
    // A refusal is not a cancel: it merges the file and leaves the document's name alone.
    if (!yes(c, Field::askEraseExisting, kEraseAnswerColumn)) {
      mergeFile(c, chosen);
      return;
    }
    emptyText(c);
  }
  // Nothing else here fills pathBuffer, so this must come before the load that reads it.
  recordDocumentName(c, chosen);
  loadTextFile(c, c.s.pos(Field::pathBuffer));
  c.s.setWord(Field::statusLine, kRedrawStatus);
  enterEditScreen(c);
  highlightIcon(c, kFilesIcon);
}

void saveCommand(Context& c) {
  askFileName(c, c.s.pos(Field::textFileName));
  if (c.s.flag(Field::messageShown)) return;
  buildFileName(c, c.mem.workBuffer);
  TextBufferRef doc = c.doc();
  // The final carriage return belongs to no paragraph and is not stored.
  writeFile(c, c.s.pos(Field::pathBuffer), doc.start(), Pos(doc.end() - 1));
  // Raised by a refused overwrite as well as by a disk failure, so the document keeps its old name
  // in both cases.
  if (c.s.flag(Field::messageShown)) return;
  recordDocumentName(c, c.mem.workBuffer);
  c.s.setWord(Field::statusLine, kRedrawStatus);
  drawTitledFrame(c);
  c.s.setWord(Field::messageShown, 0);
}

void deleteCommand(Context& c) {
  Pos chosen = pickFile(c);
  if (chosen == 0) return;
  if (!yes(c, Field::askDeleteFile, kDeleteAnswerColumn)) return;
  buildFileName(c, chosen);
  deleteFile(c, c.s.pos(Field::pathBuffer));
}

void quitCommand(Context& c) {
  if (!yes(c, Field::askQuit, kQuitAnswerColumn)) return;
  // terminate ends the program, so the screen mode is put back first.
  restoreMode(c);
  c.m.terminate(0);
}
