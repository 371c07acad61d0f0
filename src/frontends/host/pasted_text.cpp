// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/pasted_text.h"

#include "convert/text_conversion.h"

// Turns host text into keystrokes: a paste is converted whole and byte 13 becomes Enter, while a
// typed character is looked up alone and may give several keys.
std::vector<Keystroke> keystrokesForPaste(const std::string& utf8Text) {
  constexpr Keystroke kEnter{13, 28};
  std::vector<Keystroke> keys;
  DosText text = utf8ToDos(utf8Text, TextPiece::fragment);
  for (char ch : text.bytes) {
    // Unsigned, so that accented letters, from 128 up, pass the test below.
    auto b = uint8_t(ch);
    if (b == 13)
      keys.push_back(kEnter);
    else if (b >= 32 && b != 127)
      keys.push_back({b, 0});
  }
  return keys;
}

std::vector<Keystroke> keystrokesForTypedCharacter(char32_t u) {
  std::vector<Keystroke> keys;
  DosChar typed = dosCharFor(u);
  if (typed.kind == DosChar::unknown) return keys;
  for (char b : typed.bytes) keys.push_back({uint8_t(b), 0});
  return keys;
}
