// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/printable_text.h"

// Copies bytes from 0x20 up, except 0x7f, unchanged, so UTF-8 sequences survive; the others become
// two hex digits, as 0x1b gives \x1b.
std::string printableText(const std::string& text) {
  std::string shown;
  for (unsigned char ch : text) {
    if (ch >= 0x20 && ch != 0x7f) {
      shown += char(ch);
      continue;
    }
    const char* digits = "0123456789abcdef";
    shown += std::string("\\x") + digits[ch >> 4] + digits[ch & 15];
  }
  return shown;
}
