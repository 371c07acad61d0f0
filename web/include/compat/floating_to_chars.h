// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Emscripten 3.1.6's libc++ (LLVM 14) lacks std::to_chars for floating
// point, which the printer's PDF writer uses with a fixed precision. This
// gives it for the browser edition alone, through snprintf: the browser's C
// library has only the "C" locale, so the decimal point is always a point.
#pragma once

#include <charconv>
#include <cstdio>

namespace std {
inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
  int n = std::snprintf(first, size_t(last - first), "%.*f", precision, value);
  if (n < 0 || n >= last - first) return {last, errc::value_too_large};
  return {first + n, errc{}};
}
}  // namespace std
