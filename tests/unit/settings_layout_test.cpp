// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The settings record's two layouts and its built-in values.
#include <gtest/gtest.h>

#include "app/edition.h"
#include "app/settings.h"

namespace {

struct Offset {
  Field field;
  int offset102;
  int offset101;
};

TEST(SettingsLayout, OffsetsOfBothEditions) {
  // From selectionStart on, edition 101 lies 2000 bytes lower, and from fontCellWidth on 2002:
  // messageShown to fontCellWidth spans 4 bytes in one layout, 2 in the other.
  const Offset cases[] = {
      {Field::currentDrive, 156, 156},    {Field::menuPageLayout, 158, 158},   {Field::menuSearch, 244, 260},
      {Field::titleLine, 778, 794},       {Field::promptSearch, 892, 908},     {Field::textPleaseWait, 910, 920},
      {Field::savedDocument, 1574, 1584}, {Field::document, 1588, 1598},       {Field::textWindow, 1602, 1612},
      {Field::popupWindow, 1610, 1620},   {Field::selectionStart, 3638, 1638}, {Field::videoMode, 3656, 1656},
      {Field::messageShown, 3692, 1692},  {Field::fontCellWidth, 3696, 1694},  {Field::tabWidth, 3700, 1698},
      {Field::doubleFrame, 3730, 1728},   {Field::singleFrame, 3742, 1740},    {Field::frameColour, 3754, 1752},
      {Field::browserColour, 3764, 1762},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(layout102().offset[int(c.field)], c.offset102) << fieldName(c.field);
    EXPECT_EQ(layout101().offset[int(c.field)], c.offset101) << fieldName(c.field);
  }
  // A field an edition lacks keeps its slot in the array, so code that walks offsets must test for
  // kAbsent first.
  EXPECT_EQ(layout101().offset[int(Field::lineStarts)], SettingsLayout::kAbsent);
  EXPECT_EQ(layout101().offset[int(Field::reserved3694)], SettingsLayout::kAbsent);
}

// Each field ends where the next begins, and the last ends with the record.
TEST(SettingsLayout, FieldsTileTheRecord) {
  for (const SettingsLayout* l : {&layout102(), &layout101()}) {
    int expected = 0;
    for (int i = 0; i < kFieldCount; ++i) {
      // Skipped without moving the expected offset: the fields on either side of an absent one
      // must touch.
      if (l->offset[i] == SettingsLayout::kAbsent) continue;
      EXPECT_EQ(l->offset[i], expected) << fieldName(Field(i));
      // Resumes from the offset found, not the one expected, so one misplaced field doesn't fail
      // all those after it.
      expected = l->offset[i] + l->size[i];
    }
    EXPECT_EQ(expected, l->recordSize);
  }
}

TEST(SettingsBuiltIns, TextsFitAndMenusCount) {
  DataSpace d;
  Settings s(d, layout102(), 16);
  s.writeBuiltIns(edition102());
  // Stops at the first NUL, not at the field's size; a text that lost its NUL would run on into
  // the next field.
  auto text = [&](Field f) {
    std::string t;
    for (Pos p = s.pos(f); d.byte(p); ++p) t += char(d.byte(p));
    return t;
  };
  EXPECT_EQ(text(Field::titleLine), "L'ALMADRIN            V 1.02 10/06/87");
  EXPECT_EQ(text(Field::textArrowsThenEnter), "\x1B OU \x1A  PUIS ENTREE");
  // With its NUL that makes 86 bytes, exactly the distance from 158 to menuSearch at 244.
  EXPECT_EQ(text(Field::menuPageLayout).size(), 85u);  // the count byte and six items
  EXPECT_EQ(s.byte(Field::menuPrint), 3);
  EXPECT_EQ(s.savedDocument().pageWidth(), 78);
  EXPECT_EQ(s.word(Field::tabWidth), 5);
  // The sixth word, the last before frameColour (3742 + 12 = 3754); 196 is the horizontal line in
  // code page 437.
  EXPECT_EQ(d.word(s.pos(Field::singleFrame) + 10), 196);
  // Every built-in text fits its field with its NUL.
  Settings t(d, layout101(), 16);
  // Writes into the same data space as s, so the checks on s have to come before.
  t.writeBuiltIns(edition101());
  EXPECT_EQ(t.byte(Field::menuPageLayout), 7);
  EXPECT_EQ(t.word(Field::videoMode), 4);
  EXPECT_EQ(t.textWindow().width(), 40);
  EXPECT_EQ(d.faults(), 0u);
}

}  // namespace
