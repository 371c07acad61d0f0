// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The start of the editor with settings files of every size and shape.
#include <gtest/gtest.h>

#include "app/edition.h"
#include "app/settings.h"
#include "app/startup.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "utilities/run_utilities.h"

namespace {

// The built-in record of edition 1.02 as a file, with changes applied.
std::string record(void (*change)(Settings&) = nullptr) {
  DataSpace d;
  Settings s(d, layout102(), 16);
  s.writeBuiltIns(edition102());
  if (change) change(s);
  return std::string(reinterpret_cast<const char*>(d.view(16, 3766)), 3766);
}

RunOptions withFile(const std::string& bytes) {
  RunOptions o;
  o.settings = bytes;
  o.withSettings = true;
  return o;
}

TEST(StartSettings, NoFileGivesTheBuiltInValues) {
  EditorRun run("{Tab}x");
  EXPECT_EQ(run.text(), "     x\r");
  Context& c = run.c();
  EXPECT_EQ(c.doc().pageWidth(), 78);
  EXPECT_EQ(c.doc().pageLength(), 20);
  EXPECT_EQ(c.s.byte(Field::currentDrive), 'A');
  EXPECT_EQ(c.s.word(Field::autoEmpty), 0);
  EXPECT_EQ(c.s.textWindow().width(), 80);
}

TEST(StartSettings, WholeRecordIsTakenWithoutWarning) {
  EditorRun run("{Tab}x", withFile(record([](Settings& s) {
                  s.setWord(Field::tabWidth, 3);
                  s.setText(Field::titleLine, "MON TITRE");
                })));
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(run.beeps(), 1u);  // the title line only
  EditorRun title("", withFile(record([](Settings& s) { s.setText(Field::titleLine, "MON TITRE"); })));
  EXPECT_EQ(cells(title.row(0), 0, 10), "MON TITRE ");
}

TEST(StartSettings, ShortFileReplacesOnlyItsBytes) {
  std::string file = record([](Settings& s) {
    s.setText(Field::titleLine, "COURT");
    s.setWord(Field::tabWidth, 2);  // beyond the first 1764 bytes: not taken
  });
  EditorRun run("{Tab}x", withFile(file.substr(0, 1764)));
  EXPECT_EQ(run.text(), "     x\r");
  EditorRun title("", withFile(file.substr(0, 1764)));
  EXPECT_EQ(cells(title.row(0), 0, 6), "COURT ");
}

TEST(StartSettings, LongerFileWarnsAndTakesTheRecord) {
  EditorRun run("{Tab}x", withFile(record([](Settings& s) { s.setWord(Field::tabWidth, 4); }) + "extra"));
  EXPECT_EQ(run.text(), "    x\r");
  EXPECT_EQ(run.beeps(), 2u);  // "PLUS DE PLACE" before the display, then the title line
}

TEST(StartSettings, VideoMode4SizesTheWindow40Wide) {
  EditorRun run("", withFile(record([](Settings& s) {
                  s.setWord(Field::videoMode, 4);
                  s.savedDocument().setPageWidth(38);
                })));
  EXPECT_EQ(run.machine().display.mode(), 6);
  EXPECT_EQ(
      run.row(1), "╔" + [] {
        std::string s;
        for (int i = 0; i < 38; ++i) s += "═";
        return s;
      }() + "╗" + std::string(40, ' '));
}

// A file whose texts lack their NUL and whose line table end mark is not 0
// must not make the program run past an area.
TEST(StartSettings, BadFileIsMadeSafe) {
  std::string file(3766, '\xFF');
  EditorRun run("abc{Enter}def{Up}{F5}{Esc}x", withFile(file));
  EXPECT_EQ(run.c().lines.entry(LineTable::kEndMark), 0);
  EXPECT_EQ(run.c().d.faults(), 0u);
}

// A settings file holds the working state too: whatever it has there, every
// working field starts in its built-in state in each of the three programs,
// and the file's own values are still taken.
TEST(StartSettings, WorkingFieldsStartInTheirBuiltInState) {
  struct Program {
    const Edition& edition;
    void (*start)(Context&);
  };
  const Program programs[] = {
      {edition102(), startEditor}, {edition101(), startEditor}, {editionUtilities(), startUtilities}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.edition.titleLine);
    DataSpace d;
    Settings builtIn(d, *p.edition.layout, 16);
    builtIn.writeBuiltIns(p.edition);
    Settings file(d, *p.edition.layout, 8000);
    file.writeBuiltIns(p.edition);
    for (int i = 0; i < kFieldCount; ++i)
      if (fieldSource(Field(i)) == FieldSource::working && file.has(Field(i)))
        d.fill(file.pos(Field(i)), file.size(Field(i)), 0x5A);
    file.setWord(Field::tabWidth, 3);
    RunOptions o;
    o.edition = &p.edition;
    o.settings = std::string(reinterpret_cast<const char*>(d.view(8000, file.recordSize())), file.recordSize());
    o.withSettings = true;
    o.start = [](Context& c) { prepareMachine(c); };
    EditorRun run("", o);
    const Settings& s = run.c().s;
    for (int i = 0; i < kFieldCount; ++i) {
      Field f = Field(i);
      if (fieldSource(f) != FieldSource::working || !s.has(f)) continue;
      for (uint16_t k = 0; k < s.size(f); ++k)
        EXPECT_EQ(run.c().d.byte(s.pos(f) + k), d.byte(builtIn.pos(f) + k)) << fieldName(f) << " byte " << k;
    }
    EXPECT_EQ(s.word(Field::tabWidth), 3);
  }
}

// A file saved while browsing a dictionary entry or editing the outline
// locks the editor no more: typing changes the text.
TEST(StartSettings, BrowseOnlyAndOutlineActiveFromAFileAreIgnored) {
  EditorRun run("abc", withFile(record([](Settings& s) {
                  s.setWord(Field::browseOnly, 1);
                  s.setWord(Field::outlineActive, 1);
                })));
  EXPECT_EQ(run.text(), "abc\r");
}

}  // namespace
