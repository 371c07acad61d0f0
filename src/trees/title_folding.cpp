// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/title_folding.h"

#include "app/no_host.h"

// Folds single character codes for comparing titles: foldInitial looks up the accented letters
// first and leaves the rest to asciiCapital, so 130 gives 'E' and 'b' gives 'B'.
uint8_t asciiCapital(uint8_t ch) { return ch >= 'a' && ch <= 'z' ? uint8_t(ch - 'a' + 'A') : ch; }

uint8_t foldInitial(uint8_t ch) {
  switch (ch) {
    case 129:
    case 150:
    case 151: return 'U';
    case 130:
    case 136:
    case 137:
    case 138: return 'E';
    case 131:
    case 132:
    case 133: return 'A';
    case 135: return 'C';
    default: return asciiCapital(ch);
  }
}
