// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The printer font file (extension FON), read whole into the font area: a
// 128-byte header of which only byte 20, the height of the pictures, is
// read, then the pictures of the characters 0 to 255 in code order. A
// single-size picture is 8 row bytes, top row first, bit 7 leftmost; a
// double-size one is 16 rows of two bytes, the right-hand 8 dots first.
#pragma once

#include "app/context.h"

namespace printer_font {
constexpr uint16_t headerSize = 128;
constexpr uint16_t heightOffset = 20;
constexpr uint8_t doubleHeight = 16;    // any other height means 8x8 pictures
constexpr uint16_t largestFile = 8320;  // headerSize + 256 double-size pictures
}  // namespace printer_font

// Reads the font file named at `name` (none when 0) over the font area and
// takes its size from the height it gives.
void readPrinterFont(Context& c, Pos name);
// The loaded font draws each character two cells wide and 16 dots high.
bool doubleSizeFont(const Context& c);
