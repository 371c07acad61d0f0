// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// File names built from typed or chosen names: drive prefix, dropped
// extension, the current kind's extension, and the document's own name.
#include "files/file_names.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

class FileNames : public testing::Test {
 protected:
  Pos place(const std::string& text) {
    Pos at = run.c().mem.workBuffer;
    for (size_t i = 0; i <= text.size(); ++i)
      run.machine().data.setByte(at + uint32_t(i), i < text.size() ? uint8_t(text[i]) : 0);
    return at;
  }
  std::string field(Field f) {
    std::string s;
    for (Pos p = run.c().s.pos(f); run.machine().data.byte(p); ++p) s += char(run.machine().data.byte(p));
    return s;
  }

  EditorRun run{""};
};

TEST_F(FileNames, BuildTakesDriveAndBaseAndTheKindsExtension) {
  struct Case {
    const char* typed;
    const char* built;
  };
  const Case cases[] = {
      {"LETTRE", "A:LETTRE.TXT"},
      {"LETTRE.DOC", "A:LETTRE.TXT"},
      {"A:LETTRE", "A:LETTRE.TXT"},
      {"B:NOTES.DOC", "B:NOTES.TXT"},
      {"NOTES\nSUITE\n", "A:NOTES.TXT"},  // a name of the file list
      {"", "A:.TXT"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A:ABCDEFGHIJKLM.TXT"},  // never past the 20 bytes of pathBuffer
  };
  for (const Case& k : cases) {
    buildFileName(run.c(), place(k.typed));
    EXPECT_EQ(field(Field::pathBuffer), k.built) << k.typed;
  }
  setCurrentExtension(run.c(), FileKind::outline);
  buildFileName(run.c(), place("PLAN"));
  EXPECT_EQ(field(Field::pathBuffer), "A:PLAN.PLN");
}

TEST_F(FileNames, RecordMakesTheNameTheDocumentsExceptInTheOutline) {
  recordDocumentName(run.c(), place("B:NOTES.DOC"));
  EXPECT_EQ(field(Field::documentTitle), "NOTES");
  EXPECT_EQ(field(Field::textFileName), "B:NOTES");
  recordDocumentName(run.c(), place("ABCDEFGHIJKL"));
  EXPECT_EQ(field(Field::documentTitle), "ABCDEFGHI");
  EXPECT_EQ(field(Field::textFileName), "A:ABCDEFGHIJKL");
  run.c().s.setWord(Field::outlineActive, 1);
  recordDocumentName(run.c(), place("PLAN"));
  EXPECT_EQ(field(Field::pathBuffer), "A:PLAN.TXT");
  EXPECT_EQ(field(Field::textFileName), "A:ABCDEFGHIJKL");
}

}  // namespace
