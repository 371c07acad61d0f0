// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Cursor movement, scrolling, the status line and the editing screen.
#include <gtest/gtest.h>

#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

// Key scripts are typed into a whole editor, and the tests then compare screen rows, state words
// and the text. The numbered lines "l0", "l1" and so on let a row tell which document line it
// shows. Text fills rows 2 to 19, 18 lines, starting at column 1 beside the frame; the status is
// read from row 20.
std::string lines(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "l" + std::to_string(i) + "{Enter}";
  return keys;
}

std::string status(EditorRun& run) { return cells(run.row(20), 9, 21); }

TEST(StatusLine, LineAndPageNumbers) {
  struct Case {
    int enters;
    const char* shown;
  };
  const Case cases[] = {{0, "LIGNE = 1   PAGE = 1 "}, {20, "LIGNE = 1   PAGE = 2 "}, {39, "LIGNE = 20  PAGE = 2 "}};
  for (const auto& k : cases) {
    EditorRun run(std::string("x") + [&] {
      std::string s;
      for (int i = 0; i < k.enters; ++i) s += "{Enter}";
      return s;
    }());
    EXPECT_EQ(status(run), k.shown) << k.enters;
  }
}

TEST(Scrolling, DownFromTheLastRowScrollsByOne) {
  EditorRun run(lines(30) + "{Esc}" + [] {
    std::string s;
    for (int i = 0; i < 18; ++i) s += "{Down}";
    return s;
  }());
  Context& c = run.c();
  EXPECT_EQ(c.s.word(Field::topLine), 1);
  EXPECT_EQ(c.s.word(Field::cursorRow), 17);
  EXPECT_EQ(cells(run.row(2), 1, 3), "l1 ");
  EXPECT_EQ(cells(run.row(19), 1, 4), "l18 ");
  EXPECT_EQ(checkInvariants(c), "");
}

TEST(Scrolling, UpFromTheTopRowScrollsBack) {
  EditorRun run(lines(30) + "{Up}{Home}{Up}");
  Context& c = run.c();
  EXPECT_EQ(c.s.word(Field::currentLine), 12);
  EXPECT_EQ(c.s.word(Field::topLine), 12);
  EXPECT_EQ(cells(run.row(2), 1, 4), "l12 ");
}

TEST(CursorMoves, EndGoesToTheLastTextLineShown) {
  EditorRun run("a{Enter}b{Enter}c{Esc}{End}x");
  EXPECT_EQ(run.text(), "a\rb\rxc\r");
  EXPECT_EQ(run.c().s.word(Field::cursorRow), 2);
}

TEST(CursorMoves, RightPastTheLineEndKeepsTheByte) {
  EditorRun run("ab{Home}{Right}{Right}{Right}{Right}");
  Context& c = run.c();
  EXPECT_EQ(c.s.word(Field::cursorColumn), 4);
  EXPECT_EQ(c.doc().cursor(), c.doc().start() + 2);  // the final carriage return
  std::string keys = "ab{Home}";
  // A row has columns 0 to 77, so the 78th move right wraps to column 0 of the next line.
  for (int i = 0; i < 78; ++i) keys += "{Right}";
  EditorRun wrapped(keys);
  EXPECT_EQ(wrapped.c().s.word(Field::currentLine), 1);
  EXPECT_EQ(wrapped.c().s.word(Field::cursorColumn), 0);
}

TEST(EditScreen, EscapeRebuildsWithTheCursorAtTheStart) {
  EditorRun run(lines(40) + "{Esc}");
  Context& c = run.c();
  EXPECT_EQ(c.doc().cursor(), c.doc().start());
  EXPECT_EQ(c.s.word(Field::topLine), 0);
  EXPECT_EQ(status(run), "LIGNE = 1   PAGE = 1 ");
  EXPECT_EQ(cells(run.row(2), 1, 3), "l0 ");
  EXPECT_EQ(run.marks(2).substr(1, 1), "I");
}

TEST(EditScreen, StartScreen) {
  EditorRun run("");
  EXPECT_EQ(cells(run.row(0), 0, 38), "L'ALMADRIN            V 1.02 10/06/87 ");
  EXPECT_EQ(run.marks(0).substr(0, 38), std::string(37, 'I') + " ");
  EXPECT_EQ(cells(run.row(1), 0, 2), "╔═");
  EXPECT_EQ(cells(run.row(20), 0, 9), "╚════════");
  EXPECT_EQ(run.marks(2).substr(0, 3), " I ");
}

TEST(EditScreen, MarginMarkFollowsThePageWidth) {
  EditorRun run("abc");
  EXPECT_EQ(cells(run.row(2), 0, 4), "║abc");
  EXPECT_EQ(cells(run.row(2), 79, 1), "║");  // the margin mark, on the frame
}

}  // namespace
