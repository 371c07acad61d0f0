// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The pictures of a printer font put on the graphic line, one or two cells
// each, those past the line's end dropped.
#include "print/graphic_line.h"

#include <gtest/gtest.h>

#include <cstring>

#include "print/printer_font.h"
#include "support/test_machine.h"

namespace {

// Cells from 80 on are dropped before the address is worked out, so a picture past the end never
// spills into the next row. Rows are 80 bytes apart: cell 79 of row 1 is at offset 159.
void putDotsInLine(Context& c, uint16_t cell, uint16_t row, uint8_t dots) {
  if (cell < 80) c.d.setByte(c.mem.graphicLine + 80u * row + cell, dots);
}

// The picture put row by row, every byte read whether its cells are on the
// line or not.
void addEveryRow(Context& c, uint8_t ch) {
  // The cursor is read once, before any dots are put, because it is moved on only after the whole
  // picture.
  uint16_t cell = c.s.word(Field::fontCursor);
  Pos pictures = Pos(c.s.word(Field::fontArea) + printer_font::headerSize);
  if (doubleSizeFont(c)) {
    Pos picture = Pos(pictures + 32u * ch);
    // Each row of a double picture is two bytes, the right-hand cell's first: for row 3, byte 6
    // goes to cell + 1 and byte 7 to cell.
    for (uint16_t r = 0; r < 16; ++r) {
      putDotsInLine(c, uint16_t(cell + 1), r, c.d.byte(picture + 2u * r));
      putDotsInLine(c, cell, r, c.d.byte(picture + 2u * r + 1));
    }
    // The cursor moves on even when the dots were dropped, and in 16 bits: from 65535, the left
    // half is dropped, the right half lands in cell 0, and the cursor ends at 1.
    c.s.setWord(Field::fontCursor, uint16_t(cell + 2));
  } else {
    Pos picture = Pos(pictures + 8u * ch);
    for (uint16_t r = 0; r < 8; ++r) putDotsInLine(c, cell, r, c.d.byte(picture + r));
    c.s.setWord(Field::fontCursor, uint16_t(cell + 1));
  }
}

// Two rigs are set up alike, one driven by addCharPicture and the other by the plain reference
// above. They must agree after every character, not only at the end, so a failure names the first
// character that differs.
TEST(GraphicLine, AddingAPictureGivesWhatReadingEveryRowGives) {
  const struct {
    const char* name;
    bool twice;
    uint16_t cursor;
    Pos fontArea;  // 0: where the settings put it
  } cases[] = {
      {"single, the first cell", false, 0, 0},
      {"single, the last cell", false, 79, 0},
      {"single, just past the end", false, 80, 0},
      {"single, far past the end", false, 600, 0},
      {"double, the last two cells", true, 78, 0},
      {"double, half on the line", true, 79, 0},
      {"double, just past the end", true, 80, 0},
      {"double, the cursor wrapping round to the line", true, 65535, 0},
      {"single, pictures across the data space's end, on the line", false, 5, 0xFF04},
      {"single, pictures across the data space's end, past the line", false, 90, 0xFF04},
      {"double, pictures across the data space's end, past the line", true, 90, 0xFE04},
  };
  for (const auto& tc : cases) {
    EngineRig now, reference;
    for (EngineRig* rig : {&now, &reference}) {
      Context& c = rig->c();
      if (tc.fontArea) c.s.setWord(Field::fontArea, tc.fontArea);
      c.s.setWord(Field::fontCellWidth, tc.twice ? 2 : 1);
      Pos area = c.s.word(Field::fontArea);
      // The step of 7 makes neighbouring bytes differ, so swapped halves or shifted rows show up.
      // The second bound stops the filling at the data space's end for the font areas placed close
      // to it.
      for (uint32_t i = 0; i < printer_font::largestFile && area + i < DataSpace::kSize; ++i)
        c.d.setByte(area + i, uint8_t(i * 7 + 3));
    }
    for (int ch = 0; ch < 256; ++ch) {
      // Both cursors go back to the case's cell for each character, as adding a picture moves
      // them.
      now.c().s.setWord(Field::fontCursor, tc.cursor);
      reference.c().s.setWord(Field::fontCursor, tc.cursor);
      addCharPicture(now.c(), uint8_t(ch));
      addEveryRow(reference.c(), uint8_t(ch));
      ASSERT_EQ(
          std::memcmp(now.c().d.view(0, DataSpace::kSize), reference.c().d.view(0, DataSpace::kSize), DataSpace::kSize),
          0)
          << tc.name << ", character " << ch;
      // Fault counts add up over the characters. The reference reads even the rows it drops, so a
      // shortcut past the line's end must still count the same faults.
      ASSERT_EQ(now.c().d.faults(), reference.c().d.faults()) << tc.name << ", character " << ch;
    }
  }
}

}  // namespace
