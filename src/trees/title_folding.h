// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Comparing titles: the folding of the initial-letter jump (and of the
// dictionary's sort), and the plain ASCII capitals of the word search.
#pragma once

#include <cstdint>

// a to z to A to Z; the accented small letters u (129, 150, 151), e (130,
// 136, 137, 138), a (131, 132, 133) and c (135) to their capital base
// letter; every other code stays, so i and o keep their accents.
uint8_t foldInitial(uint8_t ch);
// a to z to A to Z only.
uint8_t asciiCapital(uint8_t ch);
