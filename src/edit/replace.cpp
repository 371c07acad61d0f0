// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Replacing a word, one occurrence at a time or through the whole text, with
// or without a question at each one.

#include <cstdint>
#include <cstring>

#include "edit/replace_pass.h"
#include "edit/search.h"
#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "text/cursor.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/frames.h"
#include "ui/input_fields.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// The pass start shares its word with the selection anchor: a selection and
// a replace pass are never under way together.
constexpr Field kPassStart = Field::selectionAnchor;
constexpr uint16_t kAnswerColumn = 37;
constexpr int kQuestionColumn = 27;

enum class Answer { replace, skip, stop };

// Asks "REMPLACER ? (O/N) : " with the cursor on the occurrence.
Answer askReplace(Context& c) {
  redrawWindow(c);
  showMessage(c, Field::askReplace);
  placeScreenCursor(c);
  for (;;) {
    awaitKey(c, KeyWait::question, 0);
    uint16_t k = readKey(c);
    if (k == 'O' || k == 'o' || k == 'N' || k == 'n' || k == key::enter) {
      bool yes = k == 'O' || k == 'o';
      moveTo(c, kAnswerColumn, 0);
      putChar(c, yes ? 'O' : 'N');
      clearMessage(c);
      return yes ? Answer::replace : Answer::skip;
    }
    if (k == key::escape) {
      clearMessage(c);
      warn(c, Field::warnInterrupted);
      return Answer::stop;
    }
  }
}

// The pass start keeps pointing to the same character when the occurrence
// at r, now replaced by what ends at the cursor, lay in front of it; when
// the occurrence held that character, the pass start follows the
// replacement.
void followPassStart(Context& c, Pos r, uint16_t wordLength) {
  Pos passStart = c.s.word(kPassStart), cursor = c.doc().cursor();
  if (r >= passStart) return;
  if (uint32_t(r) + wordLength > passStart)
    passStart = cursor;
  else
    passStart = Pos(passStart + (cursor - r) - wordLength);
  c.s.setWord(kPassStart, passStart);
}

void replaceAtCursor(Context& c, uint16_t wordLength) {
  Pos r = c.doc().cursor();
  for (uint16_t i = 0; i < wordLength; ++i) removeChar(c);
  Pos with = c.s.pos(Field::replaceText);
  for (uint32_t p = with; c.d.byte(p) != 0; ++p) insertChar(c, c.d.byte(p));
  followPassStart(c, r, wordLength);
  relayoutFromCursorLine(c);
  relocateCursor(c);
}

// Whether the pass, gone past the end of the text, has come back to where it
// began.
bool passOver(const Context& c, Pos r) { return c.s.flag(Field::passWrapped) && r >= c.s.word(kPassStart); }

// Writes a question at a row of the dialog and reads its answer there.
int askInDialog(Context& c, Field question, int row) {
  WindowRef window = c.s.popupWindow();
  moveInWindow(c, window, 0, row);
  putString(c, c.s.pos(question));
  moveInWindow(c, window, kQuestionColumn, row);
  return askYesNo(c);
}

// The lines a text may take for no step of a pass to meet the end of the
// line table: neither the word search nor an insertion looks at it then.
constexpr uint32_t kLinesBeforeTableEnd = 999;

// Makes every replacement of a pass without questions but the last in one
// run over the text, when the steps would meet neither a carriage return
// in the words nor the end of the line table. The last step and the pass's
// end then run as always, so that the lines, the cursor and the messages
// come out as the steps leave them.
void replaceAllButLast(Context& c) {
  // The words as the steps read them.
  Pos wordPos = c.s.pos(Field::searchText), withPos = c.s.pos(Field::replaceText);
  uint32_t wordBytes = wordLength(c), withBytes = nulEnded(c.d, withPos) - withPos;
  std::span<const uint8_t> word(c.d.view(wordPos, wordBytes), wordBytes), with(c.d.view(withPos, withBytes), withBytes);
  if (!word.data() || !with.data()) return;
  if (std::memchr(word.data(), 13, word.size()) || std::memchr(with.data(), 13, with.size())) return;
  TextBufferRef doc = c.doc();
  Pos start = doc.start();
  const uint8_t* bytes = c.d.view(start, uint32_t(doc.end() - start));
  if (!bytes || doc.cursor() < start) return;
  std::span<const uint8_t> text(bytes, doc.end() - start);
  uint32_t cursor = doc.cursor() - start;
  // An insertion is taken while the text's end lies 10 bytes before its limit.
  int64_t mostBytes = int64_t(doc.limit()) - start - 10;
  auto whole = replacePass(text, cursor, word, with, mostBytes, doc.pageWidth(), UINT32_MAX);
  if (whole.replaced < 2 || whole.mostLines > kLinesBeforeTableEnd) return;
  auto pass = replacePass(text, cursor, word, with, mostBytes, doc.pageWidth(), whole.replaced - 1);
  uint8_t* area = c.d.span(start, uint32_t(pass.text.size()) + 1);
  if (!area) return;
  std::memcpy(area, pass.text.data(), pass.text.size());
  area[pass.text.size()] = 0;
  doc.setEnd(Pos(start + pass.text.size()));
  doc.setCursor(Pos(start + pass.cursor));
  c.s.setWord(kPassStart, Pos(start + pass.passStart));
  c.s.setWord(Field::passWrapped, pass.wrapped);
  for (uint32_t i = 0; i < pass.refused; ++i) noRoom(c);
  c.lines.setEntry(0, start);
  relayoutToEnd(c, 0);
  relocateCursor(c);
}

}  // namespace

void startPass(Context& c) {
  c.s.setWord(kPassStart, c.doc().cursor());
  c.s.setWord(Field::passWrapped, 0);
}

int replaceNext(Context& c) {
  TextBufferRef doc = c.doc();
  Pos r = doc.cursor();
  // The end of the pass is tested before each match, also where a step
  // begins and just after the wrap to the start: an occurrence at the pass
  // start is then never handled twice.
  for (;;) {
    if (passOver(c, r)) {
      warn(c, Field::warnFinished);
      return 0;
    }
    if (wordAt(c, r)) break;
    r = Pos(r + 1);
    if (r >= searchEnd(c)) {
      c.s.setWord(Field::passWrapped, 1);
      r = doc.start();
    }
  }
  doc.setCursor(r);
  relocateCursor(c);
  uint16_t length = wordLength(c);
  if (!c.s.flag(Field::replaceWithoutAsking)) {
    Answer answer = askReplace(c);
    if (answer == Answer::stop) return 0;
    if (answer == Answer::skip) {
      doc.setCursor(Pos(r + length));
      relocateCursor(c);
      return 1;
    }
  }
  replaceAtCursor(c, length);
  return 1;
}

// An empty word would match everywhere and never let the pass end.
void replaceThroughText(Context& c) {
  if (wordLength(c) == 0) return warn(c, Field::warnNoSuchWord);
  if (c.s.flag(Field::replaceWithoutAsking)) {
    showMessage(c, Field::textPleaseWait);
    replaceAllButLast(c);
  }
  while (replaceNext(c) != 0) {
  }
  clearMessage(c);
}

void replaceCommand(Context& c) {
  c.s.setWord(Field::searchMode, 1);
  openSearchDialog(c);
  askWord(c, c.s.pos(Field::searchText), c.s.pos(Field::promptSearch), 0);
  if (c.s.flag(Field::messageShown)) return;
  askWord(c, c.s.pos(Field::replaceText), c.s.pos(Field::promptReplaceBy), 2);
  if (c.s.flag(Field::messageShown)) return;
  c.s.setWord(Field::replaceWithoutAsking, askInDialog(c, Field::askWithConfirmation, 4) != 0);
  startPass(c);
  if (askInDialog(c, Field::askWholeText, 5) != 0)
    replaceNext(c);
  else
    replaceThroughText(c);
}
