// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The message line, the yes/no question and frames.
#include "ui/message_line.h"

#include <gtest/gtest.h>

#include "screen/character_screen.h"
#include "support/test_machine.h"
#include "ui/frames.h"

namespace {

// Runs message, question and frame calls on a fresh machine with scripted keys, then checks the
// screen cells, the cursor and the messageShown flag. A message sets the flag and stays on row 0
// until readKey takes the next key, which wipes the row and clears the flag. Several tests
// therefore spend one key on the title line before the call they examine.
bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

TEST(MessageLine, WarningStaysUntilTheNextKey) {
  EngineRig rig;
  Context& c = rig.c();
  uint16_t key = 0;
  rig.run("x", [&](Context& e) {
    readKey(e);  // the title line goes
    warn(e, Field::warnNoRoom);
  });
  EXPECT_EQ(cells(rig.row(0), 0, 14), "PLUS DE PLACE ");
  EXPECT_TRUE(c.s.flag(Field::messageShown));
  // The key that wipes the warning is also returned to the caller, so no keystroke is lost.
  rig.run("k", [&](Context& e) { key = readKey(e); });
  EXPECT_EQ(key, 'k');
  EXPECT_TRUE(blank(rig.row(0)));
  EXPECT_FALSE(c.s.flag(Field::messageShown));
}

TEST(MessageLine, QuestionOverAWarningWipesItAndStaysFlagged) {
  EngineRig rig;
  Context& c = rig.c();
  warn(c, Field::warnImpossible);  // longer than the question below
  showMessage(c, Field::askReplace);
  EXPECT_EQ(cells(rig.row(0), 0, 22), "REMPLACER ? (O/N) :   ");
  // The text with its trailing space fills columns 0 to 19 and the cursor sits in column 20, which
  // makes 21 marked cells.
  EXPECT_EQ(rig.marks(0).substr(0, 22), std::string(21, 'I') + " ");  // the block cursor behind
  EXPECT_TRUE(c.s.flag(Field::messageShown));
  EXPECT_EQ(screenColumn(c), 20);  // just behind the text
}

TEST(Questions, AskYesNo) {
  struct Case {
    const char* keys;
    int answer;
    const char* echo;
  };
  // Only o, O, n, N and Enter end the question. In "YyO" both forms of Y are skipped and O answers
  // 0, while Enter counts as no and is echoed as N.
  const Case cases[] = {{"YyO", 0, "O"}, {"o", 0, "O"}, {"N", 1, "N"}, {"yn", 1, "N"}, {"{Enter}", 1, "N"}};
  for (const auto& k : cases) {
    EngineRig rig;
    uint32_t beeps = rig.beeps();
    int answer = -1;
    rig.run(std::string("x") + k.keys, [&](Context& c) {
      readKey(c);  // the title line goes
      // The echo appears at the cursor, so a known column is set first.
      moveTo(c, 40, 0);
      answer = askYesNo(c);
    });
    EXPECT_EQ(answer, k.answer) << k.keys;
    EXPECT_EQ(cells(rig.row(0), 40, 2), std::string(k.echo) + " ") << k.keys;
    EXPECT_EQ(rig.beeps(), beeps) << k.keys;  // other keys are ignored silently
  }
}

TEST(Questions, ConfirmClearsTheLineWhateverTheAnswer) {
  for (const char* keys : {"O", "N"}) {
    EngineRig rig;
    rig.run(keys, [&](Context& c) { confirm(c, Field::askQuit, 36); });
    EXPECT_TRUE(blank(rig.row(0))) << keys;
  }
}

TEST(Frames, DoubleFrameOfTheTextWindow) {
  EngineRig rig;
  Context& c = rig.c();
  // Kept to show that drawing the frame puts the previous colour back.
  uint16_t colour = currentColour(c);
  drawFrame(c, c.s.textWindow(), Field::doubleFrame);
  EXPECT_EQ(cells(rig.row(1), 0, 1) + cells(rig.row(1), 79, 1), "╔╗");
  EXPECT_EQ(cells(rig.row(20), 0, 1) + cells(rig.row(20), 79, 1), "╚╝");
  EXPECT_EQ(cells(rig.row(10), 0, 1) + cells(rig.row(10), 79, 1), "║║");
  EXPECT_EQ(screenColumn(c), 2);
  EXPECT_EQ(screenRow(c), 3);
  EXPECT_TRUE(cursorDrawn(c));
  EXPECT_EQ(currentColour(c), colour);
}

}  // namespace
