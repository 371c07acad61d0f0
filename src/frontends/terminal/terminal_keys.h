// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What a key read from the terminal gives on the PC: the BIOS keystroke
// (character byte and scan code). Characters come decoded from the
// terminal's encoding (the locale's) by curses; function and editing keys
// by their curses names ("KEY_UP", "KEY_F(5)", and the extended "kLFT5" for
// Ctrl+Left).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

// A character typed gives one keystroke, or several where code page 437
// lacks it and it is written as it would be (œ as o, e), or none.
std::vector<Keystroke> keystrokesForCharacter(char32_t ch);
std::optional<Keystroke> keystrokeForKeyName(const std::string& name);
