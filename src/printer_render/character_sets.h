// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The national character sets of ESC "R": twelve ASCII codes that each
// country prints as its own letters, given here as the code page 437
// characters of the glyph table that show them.
#pragma once

#include <cstdint>

namespace printer_render {

// The character printed for an ASCII code under set n (0 USA, 1 France,
// 2 Germany, 3 United Kingdom, 4 Denmark I, 5 Sweden, 6 Italy, 7 Spain I,
// 8 Japan, 9 Norway, 10 Denmark II, 11 Spain II, 12 Latin America); any
// other set prints as USA.
uint8_t nationalCharacter(uint8_t set, uint8_t ascii);

}  // namespace printer_render
