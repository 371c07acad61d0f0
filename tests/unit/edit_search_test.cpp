// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Going to a page, finding and replacing words, and Ctrl-C, driven through
// the whole editor: text bytes, cursor, message line and beeps.
#include <gtest/gtest.h>

#include <fstream>

#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

// The F2 menu items, with the word to find (and the replacement) typed.
std::string find(const std::string& word) { return "{F2}{Down}{Enter}" + word + "{Enter}"; }
// Replace: confirm and whole are the answers to the two questions (o or n).
std::string replace(const std::string& word, const std::string& with, char confirm, char whole) {
  return "{F2}{Up}{Enter}" + word + "{Enter}" + with + "{Enter}" + confirm + whole;
}

std::string message(EditorRun& run) {
  std::string row = run.row(0);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

int cursorOffset(EditorRun& run) { return run.c().doc().cursor() - run.c().doc().start(); }

uint32_t startBeeps() {
  static const uint32_t n = EditorRun("").beeps();  // the title line's warning
  return n;
}

TEST(FindWord, FindsAtTheCursorAndLeavesTheCursorAfterIt) {
  EditorRun run("un MOT ici{Esc}{Right}{Right}{Right}" + find("MOT"));
  EXPECT_EQ(cursorOffset(run), 6);
  EXPECT_EQ(run.c().s.word(Field::cursorColumn), 6);
  EXPECT_EQ(message(run), "");
}

TEST(FindWord, GoesOnFromTheStartOfTheText) {
  EditorRun run("MOT un deux{C-Right}" + find("MOT"));
  EXPECT_EQ(cursorOffset(run), 3);
  // The cursor on a later line: the window and the line follow.
  EditorRun lines("MOT{Enter}deux{Enter}trois" + find("MOT"));
  EXPECT_EQ(cursorOffset(lines), 3);
  EXPECT_EQ(lines.c().s.word(Field::currentLine), 0);
}

struct Miss {
  const char* text;
  const char* word;
};

TEST(FindWord, MatchesBytesExactly) {
  // Case and accents count; the text does not move when nothing is found.
  const Miss misses[] = {{"MOT", "mot"}, {"été", "ete"}, {"ete", "été"}, {"un mot", "mots"}};
  for (const auto& m : misses) {
    EditorRun run(std::string(m.text) + "{Esc}{Right}" + find(m.word));
    EXPECT_EQ(message(run), "CE MOT N'EXISTE PAS") << m.word;
    EXPECT_EQ(cursorOffset(run), 1) << m.word;
    EXPECT_EQ(run.beeps(), startBeeps() + 1) << m.word;
  }
  // From the first byte, the scan comes round to it again and stops.
  EditorRun fromStart("abc{Esc}" + find("x"));
  EXPECT_EQ(message(fromStart), "CE MOT N'EXISTE PAS");
  EditorRun accented("ete été{Esc}" + find("été"));
  EXPECT_EQ(cursorOffset(accented), 7);
  EditorRun inside("AMOTB{Esc}" + find("MOT"));
  EXPECT_EQ(cursorOffset(inside), 4);
}

TEST(FindWord, CtrlCFindsTheNextOneAndWraps) {
  const std::string keys = "MOT MOT MOT{Esc}" + find("MOT");
  EditorRun first(keys);
  EXPECT_EQ(cursorOffset(first), 3);
  EditorRun second(keys + "{^C}");
  EXPECT_EQ(cursorOffset(second), 7);
  EditorRun wrapped(keys + "{^C}{^C}{^C}");
  EXPECT_EQ(cursorOffset(wrapped), 3);
}

TEST(FindWord, EscInThePromptSearchesNothingButKeepsTheWord) {
  EditorRun run("un MOT{Esc}{F2}{Down}{Enter}MOT{Esc}");
  EXPECT_EQ(cursorOffset(run), 0);
  EditorRun again("un MOT{Esc}{F2}{Down}{Enter}MOT{Esc}{^C}");
  EXPECT_EQ(cursorOffset(again), 6);
}

TEST(FindWord, AnEmptyWordLeavesTheCursorWhereItIs) {
  EditorRun run("un deux{Esc}{Right}{Right}" + find(""));
  EXPECT_EQ(cursorOffset(run), 2);
  EXPECT_EQ(message(run), "");
}

struct Replacement {
  const char* text;  // the cursor is put at its end (Ctrl-Left, then End of line)
  const char* word;
  const char* with;
  const char* result;
};

TEST(ReplaceWord, ThroughTheWholeTextWithoutConfirmation) {
  const Replacement cases[] = {
      {"MOT un MOT deux MOT", "MOT", "X", "X un X deux X"},
      {"MOT un MOT deux MOT", "MOT", "MOTMOT", "MOTMOT un MOTMOT deux MOTMOT"},
      {"a ba baa", "a", "aa", "aa baa baaaa"},
      {"a ba baa", "a", "", " b b"},
      {"a b", "c", "d", "a b"},
  };
  for (const auto& r : cases) {
    for (const char* place : {"{Esc}", "{C-Right}", "{Esc}{Right}{Right}"}) {
      EditorRun run(std::string(r.text) + place + replace(r.word, r.with, 'n', 'o'));
      EXPECT_EQ(run.text(), std::string(r.result) + "\r") << r.word << " -> " << r.with << " at " << place;
      EXPECT_EQ(run.beeps(), startBeeps() + 1) << "the C'EST FINI beep";
      EXPECT_EQ(message(run), "") << "the pass clears its message";
      EXPECT_EQ(checkInvariants(run.c()), "");
    }
  }
}

TEST(ReplaceWord, ThePassStartFollowsReplacementsInFrontOfIt) {
  // Long lines: replacements before the pass start shift it by many bytes.
  std::string text, result;
  for (int i = 0; i < 40; ++i) text += "a b ", result += "xyzxyz b ";
  EditorRun run(text + "{Esc}{Down}" + replace("a", "xyzxyz", 'n', 'o'));
  EXPECT_EQ(run.text(), result + "\r");
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(ReplaceWord, ARefusedCharacterIsDroppedAndThePassGoesOn) {
  // 1991 bytes, and ten pastes of the first 1499 make 16981 bytes holding 11
  // times "ab": nine replacements by "abc" fit, the last two lose their c.
  std::string keys = "ab" + std::string(1988, 'x') + "{Esc}{^S}";
  for (int i = 0; i < 19; ++i) keys += "{Down}";
  for (int i = 0; i < 17; ++i) keys += "{Right}";
  keys += "{^D}";
  for (int i = 0; i < 10; ++i) keys += "{Ins}";
  EditorRun run(keys + "{Esc}" + replace("ab", "abc", 'n', 'o'));
  std::string t = run.text();
  EXPECT_EQ(t.size(), 16990u);
  size_t abc = 0, ab = 0;
  for (size_t p = t.find("ab"); p != std::string::npos; p = t.find("ab", p + 1)) (t[p + 2] == 'c' ? abc : ab)++;
  EXPECT_EQ(abc, 9u);
  EXPECT_EQ(ab, 2u);
  EXPECT_EQ(run.beeps(), startBeeps() + 2 + 1) << "two PLUS DE PLACE, then C'EST FINI";
  EXPECT_EQ(checkInvariants(run.c()), "");
}

TEST(ReplaceWord, NoToEveryQuestionLeavesTheText) {
  EditorRun run("MOT un MOT{Esc}" + replace("MOT", "X", 'o', 'o') + "n{Enter}");
  EXPECT_EQ(run.text(), crText("MOT un MOT\n"));
  EXPECT_EQ(run.beeps(), startBeeps() + 1);
  EXPECT_EQ(message(run), "");
  // Yes to the second only.
  EditorRun second("MOT un MOT{Esc}" + replace("MOT", "X", 'o', 'o') + "no");
  EXPECT_EQ(second.text(), crText("MOT un X\n"));
}

TEST(ReplaceWord, TheQuestionStandsWithTheCursorOnTheOccurrence) {
  EditorRun run("un MOT{Esc}" + replace("MOT", "X", 'o', 'o'));
  EXPECT_EQ(message(run), "REMPLACER ? (O/N) :");
  EXPECT_EQ(cursorOffset(run), 3);
  EXPECT_EQ(run.marks(2).substr(0, 6), "    I ");
}

TEST(ReplaceWord, EscAtTheQuestionInterrupts) {
  EditorRun single("MOT un MOT{Esc}" + replace("MOT", "X", 'o', 'n') + "{Esc}");
  EXPECT_EQ(message(single), "INTERROMPU!!");
  EXPECT_EQ(single.text(), crText("MOT un MOT\n"));
  // In a whole pass the warning is heard, and the line is cleared at once;
  // the replacements made stay.
  EditorRun pass("MOT un MOT{Esc}" + replace("MOT", "X", 'o', 'o') + "o{Esc}");
  EXPECT_EQ(message(pass), "");
  EXPECT_EQ(pass.beeps(), startBeeps() + 1);
  EXPECT_EQ(pass.text(), crText("X un MOT\n"));
}

TEST(ReplaceWord, OneStepThenCtrlCForTheNextOccurrenceOnly) {
  const std::string keys = "MOT MOT MOT{Esc}" + replace("MOT", "X", 'o', 'n') + "o";
  EditorRun one(keys);
  EXPECT_EQ(one.text(), crText("X MOT MOT\n"));
  EditorRun asked(keys + "{^C}");
  EXPECT_EQ(message(asked), "REMPLACER ? (O/N) :");
  EditorRun two(keys + "{^C}o");
  EXPECT_EQ(two.text(), crText("X X MOT\n"));
  EXPECT_EQ(message(two), "");
  // Without confirmation, Ctrl-C replaces the next one at once.
  EditorRun quiet("MOT MOT MOT{Esc}" + replace("MOT", "X", 'n', 'n') + "{^C}");
  EXPECT_EQ(quiet.text(), crText("X X MOT\n"));
}

TEST(ReplaceWord, OneStepPastTheLastOccurrenceIsFinished) {
  EditorRun run("un MOT{C-Right}" + replace("MOT", "X", 'n', 'n'));
  EXPECT_EQ(run.text(), crText("un X\n"));
  EditorRun again("un MOT{C-Right}" + replace("MOT", "X", 'n', 'n') + "{^C}");
  EXPECT_EQ(message(again), "C'EST FINI");
}

TEST(ReplaceWord, AnEmptyWordIsRefusedForTheWholeText) {
  EditorRun pass("abc{Esc}" + replace("", "x", 'n', 'o'));
  EXPECT_EQ(pass.text(), crText("abc\n"));
  EXPECT_EQ(message(pass), "CE MOT N'EXISTE PAS");
  EditorRun asking("abc{Esc}" + replace("", "", 'o', 'o'));
  EXPECT_EQ(asking.text(), crText("abc\n"));
  // One step matches at the cursor: the replacement goes in there.
  EditorRun step("abc{Esc}{Right}" + replace("", "x", 'n', 'n'));
  EXPECT_EQ(step.text(), crText("axbc\n"));
  EXPECT_EQ(checkInvariants(step.c()), "");
}

TEST(ReplaceWord, AWordWithAReturnNeverTakesTheFinalOne) {
  // A settings file may bring a word holding a carriage return.
  RunOptions withWord;
  withWord.withSettings = true;
  withWord.settings = std::string(10, '\0') + "x\r";
  EditorRun found("x{Esc}{^C}", withWord);
  EXPECT_EQ(message(found), "CE MOT N'EXISTE PAS");
  EXPECT_EQ(checkInvariants(found.c()), "");
  EditorRun replaced("x{Esc}" + replace("", "y", 'n', 'o'), withWord);
  EXPECT_EQ(replaced.text(), crText("x\n"));
  EXPECT_EQ(checkInvariants(replaced.c()), "");
  EditorRun inside("x{Enter}x{Esc}" + replace("", "y", 'n', 'o'), withWord);
  EXPECT_EQ(inside.text(), crText("yx\n"));
}

// A loaded text of more lines than the table holds: 2000 short lines, then
// a word that only lies beyond them.
RunOptions overlongText() {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += i == 500 ? "MOT\r" : "a\r";
  text += "un MOT ici";
  RunOptions options;
  options.setup = [text](Machine& m) { std::ofstream(*m.dos.hostPath("A:LONG.TXT"), std::ios::binary) << text; };
  return options;
}
const std::string kLoadIt = "{F6}{Down}{Down}{Enter}{Enter}";

TEST(FindWord, TheLinesBeyondTheTableAreNotSearched) {
  // The occurrence on line 500 is found from the start and again from
  // after it: the one beyond the table's last line is never reached.
  EditorRun first(kLoadIt + find("MOT"), overlongText());
  EXPECT_EQ(cursorOffset(first), 1003);
  EditorRun again(kLoadIt + find("MOT") + "{^C}", overlongText());
  EXPECT_EQ(cursorOffset(again), 1003);
  EXPECT_EQ(message(again), "");
  EXPECT_EQ(checkInvariants(again.c()), "");
  // Replacing through the whole text changes only what the table holds
  // (where line 999 is in use, so nothing can be inserted).
  EditorRun replaced(kLoadIt + replace("MOT", "", 'n', 'o'), overlongText());
  EXPECT_EQ(replaced.text().substr(998, 3), "a\r\r");
  EXPECT_TRUE(replaced.text().ends_with("un MOT ici\r"));
  EXPECT_EQ(checkInvariants(replaced.c()), "");
  EditorRun typed(kLoadIt + replace("MOT", "", 'n', 'o') + "{^C}z{C-Right}z", overlongText());
  EXPECT_EQ(checkInvariants(typed.c()), "");
}

std::string lines(int n) {
  std::string keys;
  for (int i = 1; i < n; ++i) keys += "l" + std::to_string(i) + "{Enter}";
  return keys + "l" + std::to_string(n);
}

TEST(GoToPage, MovesToTheFirstLineOfThePage) {
  // 45 lines at 20 a page: 3 pages offered; page 2 starts at line 20.
  EditorRun run(lines(45) + "{F2}{Enter}{Left}{Enter}");
  EXPECT_EQ(run.c().s.word(Field::currentLine), 20);
  EXPECT_EQ(run.c().s.word(Field::topLine), 20);
  EXPECT_EQ(run.c().s.word(Field::cursorRow), 0);
  EXPECT_EQ(run.text().substr(cursorOffset(run), 3), "l21");
  EXPECT_TRUE(run.row(2).starts_with("║l21 ")) << run.row(2);
  EditorRun esc(lines(45) + "{F2}{Enter}{Left}{Esc}");
  EXPECT_EQ(esc.c().s.word(Field::currentLine), 44);
}

TEST(GoToPage, APageBelowTheTextLandsOnTheEmptyLineUnderIt) {
  // 19 lines at 20 a page offer page 2, which starts below the text.
  EditorRun run(lines(19) + "{F2}{Enter}{Enter}");
  EXPECT_EQ(run.c().doc().cursor(), run.c().doc().end() - 1);
  EXPECT_EQ(run.c().s.word(Field::currentLine), 19);
  EXPECT_EQ(checkInvariants(run.c()), "");
  EditorRun typed(lines(19) + "{F2}{Enter}{Enter}z");
  EXPECT_EQ(checkInvariants(typed.c()), "");
  EXPECT_TRUE(typed.text().ends_with("l19z\r"));
}

TEST(GoToPage, TheLineStartKeysBelowTheTextKeepTheFinalReturn) {
  // On the empty line below the text, Home, End, Ctrl-Left and Ctrl-Right
  // leave the cursor byte on the final carriage return, in column 0: typing
  // goes in front of it, and a search or a replace from there ends.
  const std::string below = lines(19) + "{F2}{Enter}{Enter}";
  for (const char* key : {"{Home}", "{End}", "{C-Left}", "{C-Right}"}) {
    EditorRun typed(below + key + "z");
    EXPECT_EQ(typed.text().size(), 68u) << key;
    EXPECT_TRUE(typed.text().ends_with("l19z\r")) << key;
    EXPECT_EQ(checkInvariants(typed.c()), "") << key;
    EditorRun searched(below + key + find("zz"));
    EXPECT_EQ(message(searched), "CE MOT N'EXISTE PAS") << key;
    for (char whole : {'n', 'o'}) {
      EditorRun replaced(below + key + replace("zz", "y", 'n', whole));
      EXPECT_EQ(replaced.c().s.word(Field::searchMode), 1) << key;
      EXPECT_EQ(checkInvariants(replaced.c()), "") << key;
    }
  }
}

TEST(FindWord, ThePromptIsTheEditionsOwn) {
  RunOptions early;
  early.edition = &edition101();
  EditorRun run("{F2}{Down}{Enter}", early);
  EXPECT_NE(run.row(3).find("QUEL MOT ?"), std::string::npos) << run.row(3);
  EditorRun later("{F2}{Down}{Enter}");
  EXPECT_NE(later.row(3).find("QUE RECHERCHER ?"), std::string::npos) << later.row(3);
}

}  // namespace
