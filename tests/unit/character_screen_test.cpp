// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The character screen layer: scratch glyph, exclusive-or cursor, inverse
// characters and fields, the key reader.
#include "screen/character_screen.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

// The tests call the screen functions on a Context and then compare the pixels of a cell, the text
// of a row or its inverse marks. The fixture sets mode 6 and puts the cursor at (0, 0); the block
// cursor is itself drawn into the cells, so tests that look at cells near it either account for it
// or suppress it first. The key reader and mode 4 tests need other starting states and build rigs
// of their own.
constexpr std::array<uint8_t, 8> kBlank{};

std::array<uint8_t, 8> cell(EngineRig& f, int column, int row) { return f.machine().display.cellBits(column, row); }

class ScreenLayer : public testing::Test {
 protected:
  ScreenLayer() {
    Context& c = f.c();
    setMode(c, 6);
    moveTo(c, 0, 0);
  }
  Pos pattern(std::array<uint8_t, 8> bytes) {
    // Every call writes its eight bytes to the same place in the scratch area, so a second pattern
    // overwrites the bytes the first cell was painted from.
    Pos p = f.c().mem.scratch + 40u;
    for (int i = 0; i < 8; ++i) f.c().d.setByte(p + uint32_t(i), bytes[i]);
    return p;
  }
  EngineRig f;
};

TEST_F(ScreenLayer, PaintedCellKeepsItsPatternAfterTheScratchGlyphChanges) {
  Context& c = f.c();
  std::array<uint8_t, 8> p1 = {1, 2, 3, 4, 5, 6, 7, 8}, p2 = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
  paintPattern(c, pattern(p1), 5, 5);
  paintPattern(c, pattern(p2), 6, 5);
  EXPECT_EQ(cell(f, 5, 5), p1);
  EXPECT_EQ(cell(f, 6, 5), p2);
}

TEST_F(ScreenLayer, XorBlockTwiceRestoresTheCell) {
  Context& c = f.c();
  std::array<uint8_t, 8> p = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  paintPattern(c, pattern(p), 3, 3);
  xorBlock(c, 3, 3);
  xorBlock(c, 3, 3);
  EXPECT_EQ(cell(f, 3, 3), p);
  // On an all-white cell the exclusive-or turns 0xFF into 0, which shows that the block covers all
  // eight rows.
  std::array<uint8_t, 8> white;
  white.fill(0xFF);
  paintPattern(c, pattern(white), 4, 3);
  xorBlock(c, 4, 3);
  EXPECT_EQ(cell(f, 4, 3), kBlank);
}

TEST_F(ScreenLayer, CursorFollowsMovesAndWrites) {
  Context& c = f.c();
  std::array<uint8_t, 8> full;
  full.fill(0xFF);
  moveTo(c, 10, 3);
  EXPECT_EQ(cell(f, 10, 3), full);
  moveTo(c, 12, 3);
  EXPECT_EQ(cell(f, 10, 3), kBlank);
  EXPECT_EQ(cell(f, 12, 3), full);
  putChar(c, 'A');
  EXPECT_EQ(cells(f.row(3), 12, 1), "A");
  EXPECT_EQ(f.marks(3).substr(12, 2), " I");  // the block moved to (13, 3)
}

TEST_F(ScreenLayer, SuppressionDoesNotNest) {
  Context& c = f.c();
  moveTo(c, 2, 2);
  suppressCursor(c);
  suppressCursor(c);
  EXPECT_FALSE(cursorDrawn(c));
  // One release undoes both suppressions: the state is a flag and not a count.
  releaseCursor(c);
  EXPECT_TRUE(cursorDrawn(c));
  EXPECT_EQ(f.marks(2).substr(2, 1), "I");
}

TEST_F(ScreenLayer, ColumnWrapsInItsLowByte) {
  Context& c = f.c();
  suppressCursor(c);
  // From column 255 the write moves on to 256, whose low byte is 0.
  moveTo(c, 255, 1);
  putChar(c, 'x');
  EXPECT_EQ(screenColumn(c), 0);
  EXPECT_EQ(f.c().d.faults(), 0u);
}

TEST_F(ScreenLayer, InverseCharactersAndFields) {
  Context& c = f.c();
  suppressCursor(c);
  moveTo(c, 0, 4);
  putInverseChar(c, ' ');
  std::array<uint8_t, 8> full;
  full.fill(0xFF);
  EXPECT_EQ(cell(f, 0, 4), full);
  const char* texts[] = {"AB", "AB\r"};
  for (int i = 0; i < 2; ++i) {
    Pos t = f.c().mem.scratch + 40u;
    for (int k = 0; texts[i][k]; ++k) f.c().d.setByte(t + uint32_t(k), uint8_t(texts[i][k]));
    // Paint the row first, so that every cell the field covers shows.
    moveTo(c, 0, uint16_t(6 + i));
    repeatChar(c, 'z', 8);
    moveTo(c, 0, uint16_t(6 + i));
    // The length is 2 for "AB" and 3 for "AB\r", yet both give the same row: the carriage return
    // shows as a plain blank. The field clears five cells, so the last three of the eight z's
    // remain, and just the two letters are inverse.
    putInverseField(c, t, uint16_t(2 + i), 5);
    EXPECT_EQ(cells(f.row(6 + i), 0, 8), "AB   zzz") << i;
    EXPECT_EQ(f.marks(6 + i).substr(0, 8), "II      ") << i;
  }
}

TEST(KeyReader, TranslatesScanCodes) {
  struct Case {
    const char* keys;
    uint16_t code;
  };
  const Case cases[] = {{"{Up}", 30},   {"{Down}", 31},     {"{Left}", 29},     {"{Right}", 28},    {"{Home}", 200},
                        {"{End}", 201}, {"{PgUp}", 202},    {"{PgDn}", 203},    {"{C-Home}", 204},  {"{C-End}", 205},
                        {"{Ins}", 206}, {"{Del}", 207},     {"{C-Right}", 208}, {"{C-Left}", 209},  {"{F1}", 210},
                        {"{F10}", 219}, {"{scan:30}", 255}, {"{scan:0}", 255},  {"{Alt-200}", 200}, {"é", 130}};
  for (const auto& k : cases) {
    // A fresh rig for each key keeps anything left from one script out of the next.
    EngineRig rig;
    uint16_t code = 0;
    rig.run(k.keys, [&](Context& c) { code = readRawKey(c); });
    EXPECT_EQ(code, k.code) << k.keys;
  }
}

TEST(Mode4, BackgroundComesFromTheColourWord) {
  EngineRig f;
  Context& c = f.c();
  // The high byte is the background: 0x0103 gives 1 in mode 4, while in mode 6 the 2 of 0x0203 is
  // not used.
  setCurrentColour(c, 0x0103);
  setMode(c, 4);
  EXPECT_EQ(f.machine().display.background(), 1);
  EXPECT_EQ(f.machine().display.palette(), 0);
  setCurrentColour(c, 0x0203);
  setMode(c, 6);
  EXPECT_EQ(f.machine().display.background(), 0);
}

}  // namespace
