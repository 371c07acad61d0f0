// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Key codes and the table that translates the scan codes of keys without a
// character byte.
#pragma once

#include <cstdint>

namespace key {
constexpr uint16_t backspace = 8, tab = 9, enter = 13, escape = 27;
constexpr uint16_t right = 28, left = 29, up = 30, down = 31;
constexpr uint16_t home = 200, end = 201, pageUp = 202, pageDown = 203, ctrlHome = 204, ctrlEnd = 205;
constexpr uint16_t insert = 206, del = 207, ctrlRight = 208, ctrlLeft = 209;
constexpr uint16_t f1 = 210, f2 = 211, f3 = 212, f4 = 213, f5 = 214;
constexpr uint16_t f6 = 215, f7 = 216, f8 = 217, f9 = 218, f10 = 219;
constexpr uint16_t other = 255;
constexpr uint16_t ctrl(char letter) { return uint16_t(letter - 'A' + 1); }
}  // namespace key

// The KeyCode of a key that gave no character byte.
uint16_t keyCodeForScan(uint8_t scan);
