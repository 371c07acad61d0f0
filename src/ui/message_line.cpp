// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "ui/message_line.h"

#include "screen/beep.h"
#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "ui/key_wait.h"

#include "app/no_host.h"

// Draws and clears the message row, and reads keys so that a waiting warning goes away with the
// next key. warn sets messageShown; showMessage clears the row first only while that flag is set,
// and readKey and readKeyOrDrop clear both row and flag. confirm sets no flag and clears its
// question itself after the answer.
void clearMessage(Context& c) {
  uint16_t saved = currentColour(c);
  setCurrentColour(c, c.s.word(Field::textColour));
  suppressCursor(c);
  moveTo(c, 0, 0);
  repeatChar(c, ' ', c.ed.messageWidth);
  moveTo(c, 0, 0);
  releaseCursor(c);
  setCurrentColour(c, saved);
}

void showMessage(Context& c, Pos text) {
  if (c.s.flag(Field::messageShown)) clearMessage(c);
  moveTo(c, 0, 0);
  putInverseString(c, text);
}

void showMessage(Context& c, Field text) { showMessage(c, c.s.pos(text)); }

void warn(Context& c, Field text) { warn(c, c.s.pos(text)); }

void warn(Context& c, Pos text) {
  beep(c);
  // Set before showMessage, which then blanks the row first, so a short warning leaves no tail of
  // a longer one.
  c.s.setWord(Field::messageShown, 1);
  showMessage(c, text);
}

namespace {

// A key read puts away the warning that waited for it.
void lowerMessage(Context& c) {
  if (!c.s.flag(Field::messageShown)) return;
  clearMessage(c);
  c.s.setWord(Field::messageShown, 0);
}

}  // namespace

uint16_t readKey(Context& c) {
  uint16_t k = readRawKey(c);
  awaitKey(c, KeyWait::none);
  lowerMessage(c);
  return k;
}

std::optional<uint16_t> readKeyOrDrop(Context& c) {
  std::optional<uint16_t> k = readRawKeyOrDrop(c);
  awaitKey(c, KeyWait::none);
  lowerMessage(c);
  return k;
}

int askYesNo(Context& c) {
  for (;;) {
    // Asked for again on each round, since readKey puts the wait back to none even after a key
    // that is no answer.
    awaitKey(c, KeyWait::question, screenRow(c));
    uint16_t k = readKey(c);
    if (k == 'O' || k == 'o') {
      putChar(c, 'O');
      return 0;
    }
    if (k == 'N' || k == 'n' || k == key::enter) {
      putChar(c, 'N');
      return 1;
    }
  }
}

int confirm(Context& c, Field question, uint16_t answerColumn) {
  showMessage(c, question);
  moveTo(c, answerColumn, 0);
  int answer = askYesNo(c);
  clearMessage(c);
  return answer;
}
