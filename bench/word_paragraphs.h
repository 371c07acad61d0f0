// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A text of paragraphs of words, as a typed text would be, for benchmarks.
#pragma once

#include <cstddef>
#include <string>

// Exactly `bytes` bytes: words with a paragraph end about every 300 bytes.
inline std::string wordParagraphs(size_t bytes) {
  std::string text;
  const std::string word = "lorem ";
  while (text.size() < bytes) text += text.size() % 300 < 294 ? word : std::string("ipsum\r");
  text.resize(bytes);
  return text;
}
