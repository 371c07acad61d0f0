// Replacing a word, one occurrence at a time or through the whole text, with
// or without a question at each one.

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
  if (c.s.flag(Field::replaceWithoutAsking)) showMessage(c, Field::textPleaseWait);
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
