// Code page 437 and Unicode, for screen text, key scripts and text input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

char32_t cp437ToUnicode(uint8_t b);
// The byte of a character, when code page 437 has one.
std::optional<uint8_t> unicodeToCp437(char32_t u);
std::string utf8(char32_t u);
std::vector<char32_t> decodeUtf8(const std::string& s, bool* valid = nullptr);
