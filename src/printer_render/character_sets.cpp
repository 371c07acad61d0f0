// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/character_sets.h"

namespace printer_render {

namespace {

// The codes that change, in this order.
constexpr uint8_t kCodes[12] = {'#', '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'};

// Code page 437 has no ¨, ¤, Ø or ø: they print as the nearest shapes
// it holds (", the sun sign, Φ and φ).
constexpr uint8_t kSets[13][12] = {
    {'#', '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'},            // USA
    {'#', '$', 0x85, 0xF8, 0x87, 0x15, '^', '`', 0x82, 0x97, 0x8A, '"'},      // France: à ° ç § é ù è ¨
    {'#', '$', 0x15, 0x8E, 0x99, 0x9A, '^', '`', 0x84, 0x94, 0x81, 0xE1},     // Germany: § Ä Ö Ü ä ö ü ß
    {0x9C, '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'},           // United Kingdom: £
    {'#', '$', '@', 0x92, 0xE8, 0x8F, '^', '`', 0x91, 0xED, 0x86, '~'},       // Denmark I: Æ Ø Å æ ø å
    {'#', 0x0F, 0x90, 0x8E, 0x99, 0x8F, 0x9A, 0x82, 0x84, 0x94, 0x86, 0x81},  // Sweden: ¤ É Ä Ö Å Ü é ä ö å ü
    {'#', '$', '@', 0xF8, '\\', 0x82, '^', 0x97, 0x85, 0x95, 0x8A, 0x8D},     // Italy: ° é ù à ò è ì
    {0x9E, '$', '@', 0xAD, 0xA5, 0xA8, '^', '`', '"', 0xA4, '}', '~'},        // Spain I: Pt ¡ Ñ ¿ ¨ ñ
    {'#', '$', '@', '[', 0x9D, ']', '^', '`', '{', '|', '}', '~'},            // Japan: ¥
    {'#', 0x0F, 0x90, 0x92, 0xE8, 0x8F, 0x9A, 0x82, 0x91, 0xED, 0x86, 0x81},  // Norway: ¤ É Æ Ø Å Ü é æ ø å ü
    {'#', '$', 0x90, 0x92, 0xE8, 0x8F, 0x9A, 0x82, 0x91, 0xED, 0x86, 0x81},  // Denmark II: É Æ Ø Å Ü é æ ø å ü
    {'#', '$', 0xA0, 0xAD, 0xA5, 0xA8, 0x82, '`', 0xA1, 0xA4, 0xA2, 0xA3},   // Spain II: á ¡ Ñ ¿ é í ñ ó ú
    {'#', '$', 0xA0, 0xAD, 0xA5, 0xA8, 0x82, 0x81, 0xA1, 0xA4, 0xA2, 0xA3},  // Latin America: á ¡ Ñ ¿ é ü í ñ ó ú
};

}  // namespace

uint8_t nationalCharacter(uint8_t set, uint8_t ascii) {
  if (set >= 13) return ascii;
  for (int i = 0; i < 12; ++i)
    if (kCodes[i] == ascii) return kSets[set][i];
  return ascii;
}

}  // namespace printer_render
