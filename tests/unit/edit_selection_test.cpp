// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Selection mode, copy, cut and paste, driven through the whole editor:
// the text bytes, the wastebasket and the message line after a key script.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "edit/selection.h"
#include "frontends/host/key_script.h"
#include "platform/rom_font.h"
#include "screen/character_screen.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "text/edit_screen.h"
#include "text/text_buffer.h"

namespace {

std::string basket(EditorRun& run) {
  std::string s;
  for (Pos p = run.c().mem.wastebasket; run.c().d.byte(p); ++p) s += char(run.c().d.byte(p));
  return s;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The message line without its trailing blanks.
std::string message(EditorRun& run) {
  std::string row = run.row(0);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(Selection, ThreeRightFourLeftSelectsTheCharacterBeforeTheAnchor) {
  EditorRun run("abcdefgh{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{Right}{Left}{Left}{Left}{Left}");
  // Selection mode is still running: the range is on screen.
  EXPECT_EQ(run.c().s.word(Field::selectionStart), run.c().doc().start() + 2);
  EXPECT_EQ(run.c().s.word(Field::selectionEnd), run.c().doc().start() + 3);
  // The c is inverse and the block cursor over it inverts it back.
  EXPECT_EQ(run.marks(2).substr(0, 6), "      ");

  EditorRun copied("abcdefgh{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{Right}{Left}{Left}{Left}{Left}{^D}");
  EXPECT_EQ(basket(copied), "c");
  EXPECT_EQ(copied.c().s.word(Field::selectionStart), 0);
  EXPECT_EQ(copied.c().s.word(Field::selectionEnd), 0);
  EXPECT_FALSE(copied.c().s.flag(Field::selectionActive));
  EXPECT_EQ(copied.marks(2).substr(0, 6), "   I  ");  // only the cursor now
}

TEST(Selection, InverseRangeFollowsTheArrowsAcrossLines) {
  // Anchor on the n; three right, one down: up to the cursor on the second line.
  EditorRun run("Bonjour le monde{Enter}second{Esc}{Right}{Right}{^S}{Right}{Right}{Right}{Down}");
  EXPECT_EQ(run.marks(2), "   " + std::string(15, 'I') + std::string(62, ' '));  // the return: an inverse blank
  EXPECT_EQ(run.marks(3), " " + std::string(6, 'I') + std::string(73, ' '));     // "secon", then the cursor
  // Back up: the second line loses its inverse cells.
  EditorRun back("Bonjour le monde{Enter}second{Esc}{Right}{Right}{^S}{Right}{Right}{Right}{Down}{Up}");
  EXPECT_EQ(back.marks(2), "   IIII" + std::string(73, ' '));  // "njo", then the cursor
  EXPECT_EQ(back.marks(3), std::string(80, ' '));
}

TEST(Selection, AParagraphEndIsCopiedAndPastedAgain) {
  EditorRun run("un deux{Enter}trois{Esc}{Right}{Right}{Right}{^S}{Down}{^D}{Down}{Ins}");
  EXPECT_EQ(basket(run), "deux\rtro");
  EXPECT_EQ(run.text(), crText("un deux\ntrois\ndeux\ntro\n"));
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(Selection, CutRemovesTheRangeAndPutsTheCursorWhereItBegan) {
  EditorRun run("un deux trois{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{Right}{Right}{Right}{Del}X");
  EXPECT_EQ(basket(run), "deux ");
  EXPECT_EQ(run.text(), crText("un Xtrois\n"));
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(Selection, ACutLetsTheNextWordMoveUpALine) {
  // Width 78: the second line begins with a word that fits on the first once
  // the long word of the second line is cut.
  std::string first = repeat("abcdefghi ", 7);  // 70 bytes
  EditorRun run(first +
                "wxyzwxyzwxyz ab{Esc}{Down}{^S}{Right}{Right}{Right}{Right}{Right}{Right}"
                "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Del}");
  EXPECT_EQ(run.text(), crText(first + "ab\n"));
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(Selection, TheQuestionOnAFullWastebasket) {
  const std::string copyFirst = "un deux{Esc}{^S}{Right}{Right}{^D}{Esc}{Right}{Right}{Right}{^S}{Right}{Right}";
  EditorRun asked(copyFirst + "{Del}");
  EXPECT_EQ(message(asked), "VIDER LA CORBEILLE ? (O/N) :");
  EditorRun refused(copyFirst + "{Del}{Enter}");
  EXPECT_EQ(refused.text(), crText("un deux\n"));
  EXPECT_EQ(basket(refused), "un");
  EXPECT_EQ(message(refused), "");
  EditorRun accepted(copyFirst + "{Del}o");
  EXPECT_EQ(accepted.text(), crText("un ux\n"));
  EXPECT_EQ(basket(accepted), "de");
}

TEST(Selection, AutomaticEmptyingReplacesWithoutAQuestion) {
  EditorRun run("un deux{F4}{Up}{Enter}{Esc}{^S}{Right}{Right}{^D}{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{^D}");
  EXPECT_TRUE(run.c().s.flag(Field::autoEmpty));
  EXPECT_EQ(basket(run), "de");
  EXPECT_EQ(message(run), "");
}

TEST(Selection, AnEmptySelectionEmptiesTheWastebasket) {
  EditorRun run("un deux{Esc}{^S}{Right}{^D}{^S}{^D}o");
  EXPECT_EQ(basket(run), "");
}

TEST(Selection, PasteAtTheStartLeavesTheCursorOnThePastedText) {
  EditorRun run("un deux{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{Right}{Right}{^D}{Esc}{Ins}");
  EXPECT_EQ(run.text(), crText("deuxun deux\n"));
  EXPECT_EQ(run.c().doc().cursor(), run.c().doc().start());
  EXPECT_EQ(run.c().s.word(Field::cursorColumn), 0);
  // The same text pastes again; the first pasted byte is under the cursor.
  EditorRun twice("un deux{Esc}{Right}{Right}{Right}{^S}{Right}{Right}{Right}{Right}{^D}{Esc}{Ins}{Ins}X");
  EXPECT_EQ(twice.text(), crText("Xdeuxdeuxun deux\n"));
}

TEST(Selection, PasteBeyondTheLineEndLandsAtTheLineEnd) {
  // The cursor stands in a virtual column; the paste goes before the return
  // and the cursor's column becomes that of the pasted byte.
  EditorRun run("ab{Enter}cd{Esc}{^S}{Right}{^D}{Down}{Right}{Right}{Right}{Right}{Ins}");
  EXPECT_EQ(run.text(), crText("ab\ncda\n"));
  EXPECT_EQ(run.c().s.word(Field::cursorColumn), 2);
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(Selection, APasteMayLetItsFirstWordMoveUpALine) {
  std::string first = repeat("abcdefghi ", 7);  // 70 bytes: room for "xy " on the first line
  EditorRun run("xy {Esc}{^S}{Right}{Right}{Right}{Del}" + first + "wxyzwxyzwxyz{Esc}{Down}{Ins}");
  EXPECT_EQ(run.text(), crText(first + "xy wxyzwxyzwxyz\n"));
  EXPECT_EQ(run.c().s.word(Field::currentLine), 0);
  EXPECT_EQ(run.c().s.word(Field::cursorColumn), 70);
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(Selection, APasteMayPushTheCursorToTheNextLine) {
  // 100 letters without a space pasted in front of the b of "aaa bbb": the
  // line breaks after "aaa " and the cursor byte starts the next line.
  const std::string copied = std::string(100, 'y') + "{Enter}aaa bbb{Esc}{^S}{Down}" + repeat("{Right}", 22) + "{^D}";
  const std::string pasted = copied + "{Down}{C-Left}{Right}{Right}{Right}{Right}{Ins}";
  EditorRun run(pasted);
  EXPECT_EQ(run.text(), crText(std::string(100, 'y') + "\naaa " + std::string(100, 'y') + "bbb\n"));
  EXPECT_EQ(run.c().s.word(Field::currentLine), 3);
  EXPECT_EQ(run.c().s.word(Field::cursorRow), 3);
  EXPECT_EQ(run.c().s.word(Field::cursorColumn), 0);
  EXPECT_EQ(checkInvariants(run.c()), "");
  // Typing and deleting there act at the pasted text.
  EditorRun typed(pasted + "Z{Bksp}{Bksp}");
  EXPECT_EQ(typed.text(), crText(std::string(100, 'y') + "\naaa" + std::string(100, 'y') + "bbb\n"));
}

TEST(Selection, MoreThan1499CharactersDoNotFit) {
  // 1600 letters break into lines of 78: twenty lines down is 1560 bytes.
  const std::string text = std::string(1600, 'x') + "{Esc}{^S}" + repeat("{Down}", 20);
  EditorRun copy(text + "{^D}");
  EXPECT_EQ(message(copy), "PLUS DE PLACE");
  EXPECT_EQ(basket(copy), std::string(1499, 'x'));
  EditorRun cut(text + "{Del}");
  EXPECT_EQ(message(cut), "PLUS DE PLACE");
  EXPECT_EQ(cut.text(), std::string(1600, 'x') + "\r");
  EXPECT_EQ(basket(cut).size(), 1499u);
  // Exactly 1499 fit and are cut.
  EditorRun exact(std::string(1600, 'x') + "{Esc}{^S}" + repeat("{Down}", 19) + repeat("{Right}", 17) + "{Del}");
  EXPECT_EQ(message(exact), "");
  EXPECT_EQ(exact.text(), std::string(101, 'x') + "\r");
  EXPECT_EQ(checkInvariants(exact.c()), "");
}

struct Overflow {
  std::string keys;  // a text, a copy and the pastes that still fit
  size_t size;       // the text's bytes after them
};

TEST(Selection, APasteThatDoesNotFitChangesNothing) {
  const Overflow cases[] = {
      // 1601 bytes and ten pastes of 1499 make 16591; the eleventh would pass 16990.
      {std::string(1600, 'x') + "{Esc}{^S}" + repeat("{Down}", 19) + repeat("{Right}", 17) + "{^D}" +
           repeat("{Ins}", 10),
       16591},
      // 151 lines and 150 returns in the wastebasket: five pastes make 901
      // lines, a sixth would make 1051, more than the line table holds.
      {repeat("{Enter}", 150) + "{Esc}{^S}" + repeat("{Down}", 150) + "{^D}" + repeat("{Ins}", 5), 901},
  };
  for (const auto& o : cases) {
    EditorRun fitting(o.keys);
    EXPECT_EQ(fitting.text().size(), o.size);
    EditorRun refused(o.keys + "{Ins}");
    EXPECT_EQ(message(refused), "PLUS DE PLACE");
    EXPECT_EQ(refused.text().size(), o.size);
    EXPECT_EQ(checkInvariants(refused.c()), "");
  }
}

struct Refusal {
  const char* keys;
  const char* warning;
};

TEST(Selection, CommandsOutOfTurnAreRefused) {
  const Refusal cases[] = {
      {"abc{Del}", "SELECTIONNEZ D'ABORD"},
      {"abc{^D}", "SELECTIONNEZ D'ABORD"},
      {"abc{Esc}{^S}{Right}{^S}", "TOUJOURS DANS SELECTION"},
      {"abc{Esc}{^S}{Right}{Ins}", "TOUJOURS DANS SELECTION"},
      {"abc{Esc}{^S}{Right}{F3}{Enter}", "TOUJOURS DANS SELECTION"},
      {"abc{Esc}{^S}{Right}{F3}{Up}{Enter}", "TOUJOURS DANS SELECTION"},
  };
  for (const auto& r : cases) {
    EditorRun run(r.keys);
    EXPECT_EQ(message(run), r.warning) << r.keys;
    EXPECT_EQ(run.text(), crText("abc\n")) << r.keys;
    EXPECT_EQ(basket(run), "") << r.keys;
  }
  // Still selecting after the warning: the next arrow extends the range.
  EditorRun goesOn("abc{Esc}{^S}{Right}{Ins}{Right}{^D}");
  EXPECT_EQ(basket(goesOn), "ab");
}

TEST(Selection, TheMenuComesBackAfterARefusedChoice) {
  EditorRun warned("abc{F3}{Down}{Enter}");
  EXPECT_EQ(message(warned), "SELECTIONNEZ D'ABORD");
  EXPECT_TRUE(warned.row(3).starts_with("║│ ► Sélectionner ")) << warned.row(3);
  // Esc then closes it and the text shows again.
  EditorRun closed("abc{F3}{Down}{Enter}{Esc}");
  EXPECT_TRUE(closed.row(2).starts_with("║abc ")) << closed.row(2);
  // Selecting from the menu, then copying from it.
  EditorRun chosen("abc{Esc}{F3}{Enter}{Right}{Right}{F3}{Down}{Enter}");
  EXPECT_EQ(basket(chosen), "ab");
  EXPECT_FALSE(chosen.c().s.flag(Field::selectionActive));
}

TEST(Selection, EscLeavesWithoutCopying) {
  EditorRun run("abc{Esc}{^S}{Right}{Right}{Esc}{^D}");
  EXPECT_EQ(basket(run), "");
  EXPECT_EQ(message(run), "SELECTIONNEZ D'ABORD");
  EXPECT_EQ(run.marks(2).substr(0, 5), "   I ");  // no inverse range left, only the cursor
  // Esc in the menu opened from selection mode ends it too.
  EditorRun menu("abc{Esc}{^S}{Right}{F3}{Esc}{^D}");
  EXPECT_EQ(message(menu), "SELECTIONNEZ D'ABORD");
}

// A read-only view (a dictionary entry) is shown with limit = end; a cut in
// selection mode is ignored there, a copy works.
TEST(Selection, AReadOnlyViewIsNotCut) {
  KeyScript script("{Right}{Right}{Del}{^D}");
  ScriptKeyboard keyboard(std::move(script), kRomFont);
  Machine machine(keyboard);
  keyboard.attach(machine);
  Context c(machine, edition102());
  installFontTable(c);
  c.s.writeBuiltIns(c.ed);
  setMode(c, 6);
  startDocument(c);
  enterEditScreen(c);
  for (char ch : std::string("lecture")) typeChar(c, uint8_t(ch));
  enterEditScreen(c);
  c.doc().setLimit(c.doc().end());
  c.s.setWord(Field::browseOnly, 1);
  c.s.setWord(Field::selectionActive, 1);
  selectionMode(c);
  std::string text;
  for (Pos p = c.doc().start(); p < c.doc().end(); ++p) text += char(c.d.byte(p));
  EXPECT_EQ(text, "lecture\r");
  EXPECT_EQ(c.d.byte(c.mem.wastebasket), 'l');
  EXPECT_EQ(c.d.byte(c.mem.wastebasket + 1u), 'e');
  EXPECT_EQ(c.d.byte(c.mem.wastebasket + 2u), 0);
}

// The selection is working state: a range saved in the settings file is
// not taken: Del finds nothing to cut.
TEST(Selection, ARangeFromTheSettingsFileIsNotTaken) {
  DataSpace d;
  Settings s(d, layout102(), 16);
  s.writeBuiltIns(edition102());
  s.setWord(Field::selectionActive, 1);
  s.setWord(Field::selectionStart, 100);
  s.setWord(Field::selectionEnd, 60000);
  RunOptions options;
  options.withSettings = true;
  for (uint16_t i = 0; i < s.recordSize(); ++i) options.settings += char(d.byte(16u + i));
  EditorRun run("abc{Del}", options);
  EXPECT_EQ(run.text(), "abc\r");
  EXPECT_EQ(basket(run), "");
  EXPECT_EQ(checkInvariants(run.c()), "");
}

}  // namespace

// Each copy or cut hands the wastebasket's new text to the host's
// clipboard; a copy refused at the question hands nothing.
TEST(Selection, CopyAndCutShareTheWastebasketWithTheHost) {
  struct Case {
    const char* keys;
    const char* shared;
  };
  const Case cases[] = {
      {"ab{Enter}cd{^S}{Up}{Left}{Left}{^D}", "ab\rcd"},
      {"abc{^S}{Left}{Del}", "c"},
      {"abc{^S}{Left}{^D}{^S}{Left}{Left}{^D}N", "c"},
      {"abc{^S}{Left}{^D}{^S}{Left}{Left}{^D}O", "ab"},
  };
  for (const Case& k : cases) {
    EditorRun run(k.keys);
    EXPECT_EQ(run.machine().clipboard.lastExported(), k.shared) << k.keys;
  }
}
