// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The changes the character-shape editor makes to one 8x8 glyph: 8 bytes,
// top row first, bit 7 the left dot.
#pragma once

#include <cstdint>
#include <span>

constexpr int kGlyphCount = 256;
constexpr int kGlyphBytes = 8;
constexpr int kGlyphTableSize = kGlyphCount * kGlyphBytes;
// The screen layer paints every pattern through this glyph: its shape in a
// table is overwritten while a program runs.
constexpr uint8_t kScratchGlyph = 255;

using Glyph = std::span<uint8_t, kGlyphBytes>;

bool dot(std::span<const uint8_t, kGlyphBytes> g, int column, int row);
void toggleDot(Glyph g, int column, int row);
void clearGlyph(Glyph g);
void invertGlyph(Glyph g);
enum class Direction : uint8_t { up, down, left, right };
// Moves every dot one cell; the dots pushed over the edge are lost.
void shiftGlyph(Glyph g, Direction d);
// Left for right (horizontal) or top for bottom.
void mirrorGlyph(Glyph g, bool horizontal);
