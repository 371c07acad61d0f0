// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The input fields in the pop-up window: the number chosen with the arrows,
// the one-line text field and the file-name and word fields built on it.
#include "ui/input_fields.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

// The pop-up window where a menu opens; its inside starts at (2, 3).
void placePopup(Context& c) { c.s.popupWindow().set(1, 2, 30, 8); }

// Reads from the start of the work buffer up to the first zero byte, so it relies on the field
// keeping its text zero-terminated. Bytes above 127 come through unchanged as chars.
std::string workBufferText(const Context& c) {
  std::string s;
  for (Pos p = c.mem.workBuffer; c.d.byte(p); ++p) s += char(c.d.byte(p));
  return s;
}

void writeText(Context& c, Pos at, const std::string& text) {
  // The loop runs one step past the text to store the closing zero. An empty text therefore still
  // writes one byte, which is what makes a field start out empty.
  for (size_t i = 0; i <= text.size(); ++i) c.d.setByte(uint32_t(at + i), i < text.size() ? uint8_t(text[i]) : 0);
}

struct NumberCase {
  const char* name;
  int16_t value, minimum, maximum;
  std::string keys;
  int16_t result;
  std::string shown;  // the cells from relative (8, 2), before the last key
};

TEST(AskNumber, StepsWithinTheBoundsAndWipesWithOneBlank) {
  // The bounds are met by stepping onto them: 78 goes 79, 80 and then stays, and 11 goes to 10 and
  // stays. A start of 5 with bounds 10 to 20 is already past the minimum, so Left still steps to
  // 4. Going from 10 to 9 must leave "9  ", with the old 0 wiped.
  const NumberCase cases[] = {
      {"two rights reach the maximum", 78, 10, 80, "{Right}{Right}{Enter}", 80, "80 "},
      {"a third right stays at the maximum", 78, 10, 80, "{Right}{Right}{Right}{Enter}", 80, "80 "},
      {"left stops at the minimum", 11, 10, 80, "{Left}{Left}{Left}{Enter}", 10, "10 "},
      {"a shorter value wipes the old last digit", 10, 1, 20, "{Left}{Enter}", 9, "9  "},
      {"other keys change nothing", 20, 1, 66, "a{Up}{Down}{Enter}", 20, "20 "},
      {"a start outside the bounds is shown as it is", 5, 10, 20, "{Enter}", 5, "5  "},
      {"the bounds stop the arrows only when reached", 5, 10, 20, "{Left}{Enter}", 4, "4  "},
      {"negative values carry their sign", -1, -5, 5, "{Left}{Left}{Enter}", -3, "-3 "},
      {"Esc returns 0", 78, 10, 80, "{Right}{Esc}", 0, "79 "},
  };
  for (const auto& tc : cases) {
    EngineRig rig;
    Context& c = rig.c();
    placePopup(c);
    // No case expects 1234, so a call that never stored its result could not pass by chance.
    int16_t result = 1234;
    ASSERT_TRUE(rig.run(tc.keys, [&](Context& ctx) {
      result = askNumber(ctx, tc.value, ctx.s.pos(Field::promptPageWidth), tc.minimum, tc.maximum);
    })) << tc.name;
    EXPECT_EQ(result, tc.result) << tc.name;
    // The inside of the window starts at (2, 3), so relative (8, 2) is column 10 of row 5. Three
    // cells are compared to include the blank behind a two-digit number.
    EXPECT_EQ(cells(rig.row(5), 10, 3), tc.shown) << tc.name;
    EXPECT_EQ(cells(rig.row(3), 2, 15), "LARGEUR DE PAGE") << tc.name;
    EXPECT_EQ(cells(rig.row(7), 2, 19), "← OU →  PUIS ENTREE") << tc.name;
  }
}

// Esc returns 0, which is also a valid choice when the minimum is 0. The return value cannot tell
// the two apart, so a caller has to look at messageShown.
TEST(AskNumber, EscLeavesMessageShownSet) {
  EngineRig rig;
  placePopup(rig.c());
  rig.run("{Enter}", [](Context& c) { askNumber(c, 0, c.s.pos(Field::promptLeftMargin), 0, 20); });
  EXPECT_FALSE(rig.c().s.flag(Field::messageShown)) << "a chosen 0";
  rig.run("{Esc}", [](Context& c) { askNumber(c, 5, c.s.pos(Field::promptLeftMargin), 0, 20); });
  EXPECT_TRUE(rig.c().s.flag(Field::messageShown)) << "a cancelled entry";
}

TEST(EditLine, StoresEveryOtherKeyAsACharacter) {
  EngineRig rig;
  Context& c = rig.c();
  clearWorkBuffer(c);
  uint16_t result = 0;
  rig.run("{Right}{Up}{F1}{scan:30}a{Enter}", [&](Context& ctx) { result = editLine(ctx, 28, 2, 4); });
  // 13 is the character code of Enter. The key that ends the entry is returned and does not go
  // into the buffer.
  EXPECT_EQ(result, 13);
  // The literal is split before the "a" because a hex escape takes every hex digit that follows
  // it, and "\xFFa" would be read as one character.
  EXPECT_EQ(workBufferText(c), std::string("\x1C\x1E\xD2\xFF"
                                           "a"));
  EXPECT_FALSE(c.s.flag(Field::messageShown));
}

struct FileNameCase {
  const char* name;
  std::string defaultName;
  std::string keys;
  std::string typed;
};

TEST(AskFileName, EditsAtTheEndWithinTwelveCharacters) {
  // The limit counts the whole field, default name included. "LETTRE" and S make seven characters,
  // six backspaces leave L, and X gives "LX". In a full field the M is dropped and not kept for
  // later, so the backspace removes L and Z takes its place.
  const FileNameCase cases[] = {
      {"a letter after the default", "LETTRE", "S{Enter}", "LETTRES"},
      {"six backspaces leave the first letter", "LETTRE", "S{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}X{Enter}", "LX"},
      {"backspace on an empty field does nothing", "", "{Bksp}{Bksp}AB{Enter}", "AB"},
      {"the thirteenth character is ignored", "", "ABCDEFGHIJKLMN{Enter}", "ABCDEFGHIJKL"},
      {"room comes back after a backspace", "ABCDEFGHIJKL", "M{Bksp}Z{Enter}", "ABCDEFGHIJKZ"},
  };
  for (const auto& tc : cases) {
    EngineRig rig;
    Context& c = rig.c();
    placePopup(c);
    Pos name = c.mem.scratch;
    writeText(c, name, tc.defaultName);
    uint16_t result = 0;
    ASSERT_TRUE(rig.run(tc.keys, [&](Context& ctx) { result = askFileName(ctx, name); })) << tc.name;
    EXPECT_EQ(result, 13) << tc.name;
    EXPECT_EQ(workBufferText(c), tc.typed) << tc.name;
    EXPECT_EQ(cells(rig.row(3), 2, 14), "NOM DE FICHIER") << tc.name;
    // Padding to thirteen cells, one more than the longest name, makes the check fail if a deleted
    // character is still on the screen or something is drawn behind a full field.
    EXPECT_EQ(cells(rig.row(4), 4, 13), (tc.typed + "             ").substr(0, 13)) << tc.name;
    EXPECT_EQ(rig.beeps(), 1u) << tc.name << ": only the title line beeps";
  }
}

TEST(AskFileName, EscKeepsWhatWasTyped) {
  EngineRig rig;
  Context& c = rig.c();
  placePopup(c);
  writeText(c, c.mem.scratch, "AB");
  uint16_t result = 0;
  rig.run("C{Esc}", [&](Context& ctx) { result = askFileName(ctx, ctx.mem.scratch); });
  // 27 is the character code of Esc. The buffer still holds the default and the added C, so only
  // this value and the flag show that the entry was cancelled.
  EXPECT_EQ(result, 27);
  EXPECT_TRUE(c.s.flag(Field::messageShown));
  EXPECT_EQ(workBufferText(c), "ABC");
}

TEST(AskWord, WritesTheTextBackAfterEnterAndAfterEsc) {
  for (const char* last : {"{Enter}", "{Esc}"}) {
    EngineRig rig;
    Context& c = rig.c();
    placePopup(c);
    Pos word = c.s.pos(Field::searchText);
    writeText(c, word, "chat");
    // The backspace turns "chat" into "cha" and the three letters make "chaien". The result is
    // longer than the old word, so the write-back must also move the closing zero.
    rig.run(std::string("{Bksp}ien") + last,
            [&](Context& ctx) { askWord(ctx, word, ctx.s.pos(Field::promptSearch), 0); });
    std::string back;
    for (Pos p = word; c.d.byte(p); ++p) back += char(c.d.byte(p));
    EXPECT_EQ(back, "chaien") << last;
    // The word changes in both runs, so the flag is what tells a caller that Esc was pressed.
    EXPECT_EQ(c.s.flag(Field::messageShown), std::string(last) == "{Esc}") << last;
    EXPECT_EQ(cells(rig.row(3), 2, 16), "QUE RECHERCHER ?") << last;
    EXPECT_EQ(cells(rig.row(4), 2, 7), "chaien ") << last;
  }
}

TEST(AskWord, StopsAtTwentyEightCharacters) {
  EngineRig rig;
  Context& c = rig.c();
  placePopup(c);
  Pos word = c.s.pos(Field::replaceText);
  writeText(c, word, "");
  rig.run(std::string(30, 'x') + "{Enter}",
          [&](Context& ctx) { askWord(ctx, word, ctx.s.pos(Field::promptReplaceBy), 2); });
  std::string back;
  for (Pos p = word; c.d.byte(p); ++p) back += char(c.d.byte(p));
  EXPECT_EQ(back, std::string(28, 'x'));
}

}  // namespace
