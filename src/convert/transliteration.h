// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Characters that code page 437 lacks, written with the ones it has, as a
// French typist of the time would: œ as oe, € as EUR, typographic quotes
// and dashes as their plain forms, the various spaces as a space.
#pragma once

#include <optional>
#include <string_view>

// The plain ASCII text that stands for `u` (possibly empty: a soft hyphen
// or a zero-width space disappears), or nothing when the table lacks it.
std::optional<std::string_view> transliterate(char32_t u);
// The precomposed letter of a base letter followed by a combining accent
// (as file names stored decomposed have them), or 0.
char32_t composeAccent(char32_t base, char32_t accent);
