// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A glyph table (256 glyphs of 8 bytes, GLYPHES.TAB) in the forms the
// command line reads and writes: a glyph as 8 lines of '#' and '.', a glyph
// as 16 hexadecimal digits, the whole table as a 128x128 PBM picture of
// 16x16 glyphs (a black pixel is a dot). Plain functions over bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glyphor/glyph_shapes.h"

using GlyphTable = std::array<uint8_t, kGlyphTableSize>;

// A character code: decimal (0-255), 0x followed by hexadecimal, or one
// character of code page 437 in UTF-8, in quotes or not ('é', é; a digit
// alone is a number).
std::optional<uint8_t> parseGlyphCode(std::string_view text);
// 16 hexadecimal digits: 8 rows, top first.
std::optional<std::array<uint8_t, kGlyphBytes>> parseGlyphHex(std::string_view text);
std::string glyphHex(const GlyphTable& table, uint8_t code);
std::string glyphPicture(const GlyphTable& table, uint8_t code);

constexpr int kPictureSide = 128;
std::vector<uint8_t> tableToPbm(const GlyphTable& table);
// Reads a plain (P1) or binary (P4) PBM of 128x128; error set otherwise.
std::optional<GlyphTable> tableFromPbm(std::span<const uint8_t> bytes, std::string& error);
