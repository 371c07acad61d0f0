// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The keys of the PC keyboard as its BIOS gives them: the keystrokes of the
// editing and function keys, plain and with Shift, Ctrl or Alt held (the
// extended ones have character byte 0), and the scan codes of the other
// keys the key sources need. The window, the terminal, key scripts and the
// engine's key table all take them from here.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"

struct PcKeystrokes {
  Keystroke plain, shift, ctrl, alt;
  // With the modifier that changes the key most: Alt, then Ctrl, then Shift.
  constexpr Keystroke held(bool withShift, bool withCtrl, bool withAlt) const {
    return withAlt ? alt : withCtrl ? ctrl : withShift ? shift : plain;
  }
};

namespace pc_key {

constexpr Keystroke extended(uint8_t scan) { return {0, scan}; }

constexpr PcKeystrokes escape{{27, 1}, {27, 1}, {27, 1}, extended(1)};
constexpr PcKeystrokes backspace{{8, 14}, {8, 14}, {127, 14}, extended(14)};
constexpr PcKeystrokes tab{{9, 15}, extended(15), extended(148), extended(165)};
constexpr PcKeystrokes enter{{13, 28}, {13, 28}, {10, 28}, extended(28)};
constexpr PcKeystrokes keypadEnter{{13, 28}, {13, 28}, {10, 28}, extended(166)};
constexpr PcKeystrokes up{extended(72), extended(72), extended(141), extended(152)};
constexpr PcKeystrokes down{extended(80), extended(80), extended(145), extended(160)};
constexpr PcKeystrokes left{extended(75), extended(75), extended(115), extended(155)};
constexpr PcKeystrokes right{extended(77), extended(77), extended(116), extended(157)};
constexpr PcKeystrokes home{extended(71), extended(71), extended(119), extended(151)};
constexpr PcKeystrokes end{extended(79), extended(79), extended(117), extended(159)};
constexpr PcKeystrokes pageUp{extended(73), extended(73), extended(132), extended(153)};
constexpr PcKeystrokes pageDown{extended(81), extended(81), extended(118), extended(161)};
constexpr PcKeystrokes insert{extended(82), extended(82), extended(146), extended(162)};
constexpr PcKeystrokes del{extended(83), extended(83), extended(147), extended(163)};

// F1 to F12 (n from 1 to 12): F1-F10 in four runs of ten codes, F11 and
// F12 apart.
constexpr PcKeystrokes function(int n) {
  if (n <= 10) {
    return {extended(uint8_t(58 + n)), extended(uint8_t(83 + n)), extended(uint8_t(93 + n)),
            extended(uint8_t(103 + n))};
  }
  return {extended(uint8_t(122 + n)), extended(uint8_t(124 + n)), extended(uint8_t(126 + n)),
          extended(uint8_t(128 + n))};
}

// The keypad's 5 without Num Lock, which edits nothing.
constexpr Keystroke keypadCentre = extended(76);

// The scan code of a letter's key, 'A' to 'Z' (the Ctrl letters' keystrokes
// carry it).
constexpr uint8_t letterScan(char upper) {
  constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  return kLetters[upper - 'A'];
}

}  // namespace pc_key
