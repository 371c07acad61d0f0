// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Code page 437 and Unicode, for screen text, key scripts, text input, host
// file names and the conversion of texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

char32_t cp437ToUnicode(uint8_t b);
// The byte of a character, when code page 437 has one.
std::optional<uint8_t> unicodeToCp437(char32_t u);
std::string utf8(char32_t u);
// A byte of a file name upper-cased as DOS upper-cases names in code page
// 437: a letter takes its capital when the code page has it (é, 130, gives
// É, 144), else the plain capital (à gives A).
uint8_t upperCaseName(uint8_t b);
// The character that starts at s[i], with i moved past it; nothing, with i
// past the first byte, when the bytes there are not UTF-8.
std::optional<char32_t> nextUtf8(std::string_view s, size_t& i);
std::vector<char32_t> decodeUtf8(const std::string& s, bool* valid = nullptr);
