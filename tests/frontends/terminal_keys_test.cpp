// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's key translation: curses key names and decoded
// characters to BIOS keystrokes.
#include "frontends/terminal/terminal_keys.h"

#include <gtest/gtest.h>

namespace {

// A key name as curses reports it and the keystroke expected; character is 0 for keys known by
// their scan code alone.
struct NameCase {
  const char* name;
  uint8_t character, scan;
};

// Curses counts function keys in blocks of twelve, one for each set of modifiers: 13 is Shift+F1,
// 25 is Ctrl+F1 and 58 is Alt+F10, the tenth from 49, so 104 + 9 = 113. In names such as kLFT5 the
// last digit is the modifier: 2 is Shift, which changes nothing, 3 is Alt and 5 is Ctrl.
TEST(TerminalKeys, NamedKeys) {
  const NameCase cases[] = {
      {"KEY_UP", 0, 72},     {"KEY_DOWN", 0, 80},   {"KEY_LEFT", 0, 75},      {"KEY_RIGHT", 0, 77},
      {"KEY_HOME", 0, 71},   {"KEY_END", 0, 79},    {"KEY_PPAGE", 0, 73},     {"KEY_NPAGE", 0, 81},
      {"KEY_IC", 0, 82},     {"KEY_DC", 0, 83},     {"KEY_BACKSPACE", 8, 14}, {"KEY_ENTER", 13, 28},
      {"KEY_BTAB", 0, 15},   {"kLFT5", 0, 115},     {"kRIT5", 0, 116},        {"kHOM5", 0, 119},
      {"kEND5", 0, 117},     {"kUP5", 0, 141},      {"kLFT3", 0, 155},        {"kRIT2", 0, 77},
      {"KEY_SLEFT", 0, 75},  {"KEY_F(1)", 0, 59},   {"KEY_F(5)", 0, 63},      {"KEY_F(10)", 0, 68},
      {"KEY_F(11)", 0, 133}, {"KEY_F(12)", 0, 134}, {"KEY_F(13)", 0, 84},     {"KEY_F(25)", 0, 94},
      {"KEY_F(58)", 0, 113}, {"KEY_A1", 0, 71},     {"KEY_C3", 0, 81},
  };
  for (const NameCase& c : cases) {
    auto k = keystrokeForKeyName(c.name);
    // The result is optional and must hold a keystroke before it is read.
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->character, c.character) << c.name;
    EXPECT_EQ(k->scan, c.scan) << c.name;
  }
  // Names with no keystroke give an empty result; 61 is just past the last block of twelve.
  EXPECT_FALSE(keystrokeForKeyName("KEY_MOUSE"));
  EXPECT_FALSE(keystrokeForKeyName("KEY_F(61)"));
}

// Control characters get their key's scan code back, so 19 is Ctrl+S with 31, and 127 counts as
// Backspace. Printable ones have scan code 0.
TEST(TerminalKeys, Characters) {
  struct {
    char32_t ch;
    uint8_t character, scan;
  } cases[] = {
      {27, 27, 1},   {13, 13, 28},  {9, 9, 15},     {127, 8, 14},   {1, 1, 30},     {19, 19, 31},   {26, 26, 44},
      {'a', 'a', 0}, {' ', ' ', 0}, {U'é', 130, 0}, {U'ç', 135, 0}, {U'«', 174, 0}, {U'É', 144, 0},
  };
  for (const auto& c : cases) {
    std::vector<Keystroke> k = keystrokesForCharacter(c.ch);
    ASSERT_EQ(k.size(), 1u) << unsigned(c.ch);
    EXPECT_EQ(k[0].character, c.character) << unsigned(c.ch);
    EXPECT_EQ(k[0].scan, c.scan) << unsigned(c.ch);
  }
  // Characters that nothing can stand for give an empty list, not a keystroke of zeros.
  for (char32_t none : {char32_t(0), char32_t(28), char32_t(0x85), U'\u4e2d'})
    EXPECT_TRUE(keystrokesForCharacter(none).empty()) << unsigned(none);
}

// Characters code page 437 lacks are typed as they are written there.
TEST(TerminalKeys, CharactersTheCodePageLacks) {
  struct {
    char32_t ch;
    const char* typed;
  } cases[] = {{U'œ', "oe"}, {U'Œ', "OE"}, {U'€', "EUR"}, {U'’', "'"}, {U'—', "-"}, {U'…', "..."}, {U'\u00ad', ""}};
  // The soft hyphen expects an empty string: it is dropped, not typed as a hyphen.
  for (const auto& c : cases) {
    std::string typed;
    for (Keystroke k : keystrokesForCharacter(c.ch)) {
      EXPECT_EQ(k.scan, 0) << unsigned(c.ch);
      typed += char(k.character);
    }
    EXPECT_EQ(typed, c.typed) << unsigned(c.ch);
  }
}

}  // namespace
