// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Text pasted from the host (the window's clipboard, a terminal's bracketed
// paste) typed as keys, as if the user typed it: code page 437 characters
// (transliterated where the code page lacks them, as almadrin-convert does),
// Enter for each line end. Control characters are left out: typed, they
// would be commands.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

std::vector<Keystroke> keystrokesForPaste(const std::string& utf8Text);

// A printable character typed on the host's keyboard (the window's text
// input, a terminal): its code page 437 byte, or the bytes of its
// transliteration (œ gives o, e; € gives E, U, R), each with scan code 0;
// none when the code page and the table both lack it.
std::vector<Keystroke> keystrokesForTypedCharacter(char32_t u);
