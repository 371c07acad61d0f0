// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The display's glyph runs against the same glyphs written one by one: every
// mode, colour, glyph table and column gives the same framebuffer, also after
// the other ways a cell changes (exclusive-or, saved cell images, mode change).
#include "platform/display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct RunCase {
  const char* name;
  uint8_t mode;
  uint8_t colour;
  uint8_t column;
  const char* table;  // where vector 1Fh points: "rom", "data", "resident", "nowhere"
};

void PrintTo(const RunCase& k, std::ostream* os) { *os << k.name; }

class Screens {
 public:
  Screens() {
    for (int i = 0; i < 2048; ++i) resident_[i] = uint8_t(i * 7 + 3);
    for (int i = 0; i < 1024; ++i) data_.setByte(0x4000u + uint32_t(i), uint8_t(i * 13 + 1));
  }
  // Both displays in the same state, drawn over with a background of glyphs.
  void prepare(const RunCase& k) {
    for (FarMemory* m : {&oneMem, &runMem}) {
      if (std::string(k.table) == "resident") m->installResidentGlyphs(resident_);
      if (std::string(k.table) == "data") m->setVector(0x1F, m->dataPointer(0x4000));
      if (std::string(k.table) == "nowhere") m->setVector(0x1F, {0x9000, 0});
    }
    for (Display* d : {&one, &run}) {
      d->setMode(k.mode);
      for (int i = 0; i < 80; i += 3) {
        d->setCursor(uint8_t(i), 4);
        d->writeGlyph(uint8_t(i * 5), 0x03);
      }
      d->setCursor(k.column, 4);
    }
  }
  void writeOneByOne(const std::string& codes, uint8_t colour) {
    uint8_t column = one.cursorColumn();
    for (size_t i = 0; i < codes.size(); ++i) {
      one.setCursor(uint8_t(column + i), one.cursorRow());
      one.writeGlyph(uint8_t(codes[i]), colour);
    }
  }

  DataSpace data_;
  uint8_t resident_[2048];
  FarMemory oneMem{data_}, runMem{data_};
  Display one{oneMem}, run{runMem};
};

const RunCase kCases[] = {
    {"mode6_replace", 6, 0x01, 0, "rom"},
    {"mode6_xor", 6, 0x81, 10, "rom"},
    {"mode6_past_row_end", 6, 0x01, 70, "rom"},
    {"mode6_column_wraps", 6, 0x01, 250, "rom"},
    {"mode6_table_in_data", 6, 0x01, 5, "data"},
    {"mode6_resident_table", 6, 0x01, 5, "resident"},
    {"mode6_table_nowhere", 6, 0x01, 5, "nowhere"},
    {"mode4_colour2", 4, 0x02, 3, "rom"},
    {"mode4_xor", 4, 0x83, 30, "rom"},
};

class GlyphRun : public testing::TestWithParam<RunCase> {};

TEST_P(GlyphRun, WritesWhatSingleGlyphsWrite) {
  const RunCase& k = GetParam();
  Screens s;
  s.prepare(k);
  std::string codes;
  for (int i = 0; i < 30; ++i) codes += char(i % 3 == 0 ? 0 : i * 9);  // glyph 0, low and high glyphs
  s.writeOneByOne(codes, k.colour);
  s.run.writeGlyphRun(reinterpret_cast<const uint8_t*>(codes.data()), codes.size(), k.colour);
  EXPECT_EQ(s.one.framebuffer(), s.run.framebuffer());
  EXPECT_EQ(s.one.cursorColumn(), s.run.cursorColumn());

  s.one.setCursor(k.column, 4);
  s.run.setCursor(k.column, 4);
  s.writeOneByOne(std::string(20, ' '), k.colour);
  s.run.writeGlyphFill(' ', 20, k.colour);
  EXPECT_EQ(s.one.framebuffer(), s.run.framebuffer());
  EXPECT_EQ(s.one.cursorColumn(), s.run.cursorColumn());
}

INSTANTIATE_TEST_SUITE_P(Cases, GlyphRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

// A run leaves alone the cells that already show its glyph: the cells must
// then be exactly what the framebuffer holds, whatever changed them before.
TEST(GlyphRun, SkipsOnlyCellsThatReallyShowTheGlyph) {
  DataSpace data;
  FarMemory memory(data);
  Display d(memory);
  d.setMode(6);
  const uint8_t word[] = {'a', 'b', 'c'};
  auto writeWord = [&] {
    d.setCursor(0, 0);
    d.writeGlyphRun(word, 3, 1);
  };
  writeWord();
  Display::CellImage after = d.cellImage(1, 0);

  d.setCursor(1, 0);
  d.writeGlyph(219, 0x81);  // the exclusive-or cursor over the b
  writeWord();
  EXPECT_EQ(d.cellImage(1, 0), after);

  d.setCellImage(1, 0, Display::CellImage{});  // a saved blank put back
  writeWord();
  EXPECT_EQ(d.cellImage(1, 0), after);

  d.setMode(6);
  writeWord();
  EXPECT_EQ(d.cellImage(1, 0), after);

  uint32_t version = d.version();
  writeWord();
  EXPECT_EQ(d.version(), version) << "nothing changed, so front-ends have nothing to redraw";
}

// Front-ends redraw only the rows whose version moved: every way of
// changing pixels must move the version of exactly the rows it changed
// (all of them when the colours change).
struct RowChange {
  const char* name;
  void (*change)(Display&);
  bool allRows;
};

void PrintTo(const RowChange& k, std::ostream* os) { *os << k.name; }

const RowChange kRowChanges[] = {
    {"glyph", [](Display& d) { d.setCursor(3, 7), d.writeGlyph('A', 1); }, false},
    {"xor_glyph", [](Display& d) { d.setCursor(3, 7), d.writeGlyph(219, 0x81); }, false},
    {"run", [](Display& d) { d.setCursor(70, 9), d.writeGlyphRun(reinterpret_cast<const uint8_t*>("texte"), 5, 1); },
     false},
    {"fill", [](Display& d) { d.setCursor(0, 24), d.writeGlyphFill('-', 80, 1); }, false},
    {"cell_image",
     [](Display& d) {
       d.setCellImage(5, 12, Display::CellImage{0xFF, 0x81});
     },
     false},
    {"palette", [](Display& d) { d.selectPalette(1); }, true},
    {"background", [](Display& d) { d.setBackground(1); }, true},
    {"mode", [](Display& d) { d.setMode(6); }, true},
};

class RowVersions : public testing::TestWithParam<RowChange> {};

TEST_P(RowVersions, MoveForTheRowsAChangeReached) {
  for (uint8_t mode : {uint8_t(4), uint8_t(6)}) {
    DataSpace data;
    FarMemory memory(data);
    Display d(memory);
    d.setMode(mode);
    d.setCursor(0, 2);
    d.writeGlyphRun(reinterpret_cast<const uint8_t*>("avant"), 5, 1);
    auto before = d.framebuffer();
    std::array<uint32_t, Display::kCellRows> versions;
    for (int row = 0; row < Display::kCellRows; ++row) versions[size_t(row)] = d.rowVersion(row);
    GetParam().change(d);
    for (int row = 0; row < Display::kCellRows; ++row) {
      bool pixelsChanged = false;
      for (size_t i = size_t(row) * 8 * Display::kBytesPerRow; i < size_t(row + 1) * 8 * Display::kBytesPerRow; ++i)
        pixelsChanged |= before[i] != d.framebuffer()[i];
      bool moved = d.rowVersion(row) != versions[size_t(row)];
      EXPECT_EQ(moved, pixelsChanged || GetParam().allRows) << "mode " << int(mode) << ", row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, RowVersions, testing::ValuesIn(kRowChanges),
                         [](const testing::TestParamInfo<RowChange>& i) { return std::string(i.param.name); });

}  // namespace
