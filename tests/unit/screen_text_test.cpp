// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The screen read back as text in both graphics modes: characters in any
// colour, inverse characters, the cursor block over a character, blank and
// painted cells.
#include <gtest/gtest.h>

#include "screen/character_screen.h"
#include "support/test_machine.h"

namespace {

enum class Draw { plain, inverse, underCursor };

struct Cell {
  uint8_t ch;
  uint8_t colour;
  Draw how;
  const char* text;
  char mark;
};

// The same cells read the same in mode 6 and in mode 4, whatever their colour.
TEST(ScreenText, DecodesTheCellsOfBothModes) {
  const Cell kCells[] = {
      {'A', 1, Draw::plain, "A", ' '},       {'A', 2, Draw::plain, "A", ' '},
      {'A', 3, Draw::plain, "A", ' '},       {'A', 1, Draw::inverse, "A", 'I'},
      {'A', 1, Draw::underCursor, "A", 'I'}, {'A', 2, Draw::underCursor, "A", 'I'},
      {'A', 3, Draw::underCursor, "A", 'I'}, {' ', 1, Draw::plain, " ", ' '},
      {' ', 2, Draw::inverse, " ", 'I'},     {' ', 3, Draw::underCursor, " ", 'I'},
      {130, 2, Draw::plain, "é", ' '},       {219, 2, Draw::plain, " ", 'I'},
  };
  for (const Edition* edition : {&edition102(), &edition101()}) {
    EngineRig rig(*edition);
    Context& c = rig.c();
    EXPECT_EQ(rig.machine().display.mode(), edition == &edition101() ? 4 : 6);
    suppressCursor(c);
    std::string text, marks;
    uint16_t column = 0;
    for (const Cell& k : kCells) {
      moveTo(c, column, 3);
      setCurrentColour(c, k.colour);
      if (k.how == Draw::inverse)
        putInverseChar(c, k.ch);
      else
        putChar(c, k.ch);
      if (k.how == Draw::underCursor) xorBlock(c, column, 3);
      text += k.text;
      marks += k.mark;
      ++column;
    }
    // A pattern that is no glyph, plain or inverse.
    const uint8_t pattern[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF1};
    for (int i = 0; i < 8; ++i) c.d.setByte(c.mem.scratch + uint32_t(i), pattern[i]);
    paintPattern(c, c.mem.scratch, column, 3);
    text += "?";
    marks += 'P';
    SCOPED_TRACE(edition->programName);
    EXPECT_EQ(cells(rig.row(3), 0, int(column) + 1), text);
    EXPECT_EQ(rig.marks(3).substr(0, column + 1u), marks);
  }
}

}  // namespace
