// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Typing and deleting in the editor, driven by key scripts through the
// whole program.
#include <gtest/gtest.h>

#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

struct Case {
  const char* name;
  std::string keys;
  std::string text;
};

TEST(Editing, Keys) {
  const Case cases[] = {
      {"one letter", "a", "a\r"},
      {"paragraphs", "ab{Enter}cd", "ab\rcd\r"},
      {"backspace deletes before the cursor", "abc{Bksp}", "ab\r"},
      {"backspace at the start deletes nothing", "{Bksp}", "\r"},
      {"backspace at column 0 joins paragraphs", "ab{Enter}cd{Home}{Down}{Bksp}", "abcd\r"},
      {"typing past the line end pads with spaces", "{Right}{Right}{Right}{Right}{Right}x", "     x\r"},
      {"tab inserts five spaces", "{Tab}x", "     x\r"},
      {"keys outside 13 and 32-166 insert nothing", "{Alt-167}{Alt-7}{PgUp}{scan:30}", "\r"},
      {"Alt 166 inserts 166", "{Alt-166}", "\xA6\r"},
      {"Alt 200 acts as Home", "abc{Alt-200}x", "xabc\r"},
      {"down on the last line adds a line, keeping the column", "ab{Down}c", "ab\r  c\r"},
      {"left at column 0 goes to the last column of the previous line", "ab{Enter}{Left}x",
       "ab" + std::string(75, ' ') + "x\r\r"},
      {"Ctrl-Left and Ctrl-Right", "abc{C-Left}x{C-Right}y", "xabcy\r"},
      {"centring a line of 10 characters", "abcdefghij{F5}", std::string(34, ' ') + "abcdefghij\r"},
      {"centring removes leading blanks first", "   ab{F5}", std::string(38, ' ') + "ab\r"},
      {"centring an empty line only removes its blanks", "{Tab}{F5}", "\r"},
      {"centring a blank line keeps the cursor column", "{Tab}{Right}{Right}{F5}X", "       X\r"},
      {"centring a wrapped line of blanks leaves the next line alone", "{Enter}{Left}ab{F5}{F5}",
       std::string(37, ' ') + "ab\r\r"},
      {"escape keeps the text", "abc{Esc}x", "xabc\r"},
  };
  for (const auto& k : cases) {
    EditorRun run(k.keys);
    EXPECT_EQ(run.text(), k.text) << k.name;
    EXPECT_EQ(checkInvariants(run.c()), "") << k.name;
  }
}

TEST(Editing, BackspaceAtAWrappedLineJoinsTheWords) {
  // Page width 78: the second word wraps; Backspace at its column 0
  // removes the space that ended the first line.
  std::string first(70, 'a'), second(10, 'b');
  EditorRun run(first + " " + second + "{Home}{Down}{Bksp}");
  EXPECT_EQ(run.text(), first + second + "\r");
}

TEST(Editing, StartOfTextWarnings) {
  for (const char* keys : {"{Bksp}", "{Left}", "{Up}"}) {
    EditorRun run(keys);
    EXPECT_EQ(cells(run.row(0), 0, 14), "DEBUT DU TEXTE") << keys;
    EXPECT_EQ(run.beeps(), 2u) << keys;  // the title line's and the warning's
  }
  // The first key after a warning clears it and still acts.
  EditorRun run("ab{Up}{Left}x");
  EXPECT_EQ(run.text(), "axb\r");
  EXPECT_EQ(run.row(0).find_first_not_of(' '), std::string::npos);
}

TEST(Editing, FullTextRefusesInsertions) {
  // 283 paragraphs of 60 bytes, 9 letters and the final carriage return
  // make 16 990 bytes: the next letter is refused.
  std::string keys;
  for (int i = 0; i < 283; ++i) keys += std::string(59, 'x') + "{Enter}";
  keys += std::string(9, 'z');
  EditorRun full(keys + "q");
  EXPECT_EQ(full.text().size(), 16990u);
  EXPECT_EQ(full.text().substr(16980), "zzzzzzzzz\r");
  EXPECT_EQ(cells(full.row(0), 0, 13), "PLUS DE PLACE");
  EXPECT_EQ(checkInvariants(full.c()), "");
}

TEST(Editing, KeysOnTheLineBelowAFullText) {
  // Down from the last line of a full text cannot add a line: the cursor
  // stands below the text, its byte on the final carriage return, and the
  // keys that work on the cursor line must keep it there.
  std::string full;
  for (int i = 0; i < 283; ++i) full += std::string(59, 'x') + "{Enter}";
  full += std::string(9, 'z');
  for (const char* keys : {"{F5}", "{Home}", "{End}", "{C-Left}", "{C-Right}", "{Tab}", "q"}) {
    for (const char* below : {"{Down}", "{Down}{Down}{Down}"}) {
      EditorRun run(full + below + keys);
      EXPECT_EQ(run.text().size(), 16990u) << below << keys;
      EXPECT_EQ(checkInvariants(run.c()), "") << below << keys;
      EXPECT_LT(run.c().s.word(Field::cursorColumn), 78) << below << keys;
    }
  }
}

TEST(Editing, LineTableLimitRefusesInsertions) {
  std::string keys;
  for (int i = 0; i < 1005; ++i) keys += "{Enter}";
  EditorRun run(keys + "a");
  EXPECT_EQ(run.text(), std::string(999, '\r') + "\r");
  EXPECT_EQ(cells(run.row(0), 0, 13), "PLUS DE PLACE");
  EXPECT_EQ(checkInvariants(run.c()), "");
}

}  // namespace
