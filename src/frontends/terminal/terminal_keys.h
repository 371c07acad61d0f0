// What a key read from the terminal gives on the PC: the BIOS keystroke
// (character byte and scan code). Characters come decoded from the
// terminal's UTF-8; function and editing keys by their curses names
// ("KEY_UP", "KEY_F(5)", and the extended "kLFT5" for Ctrl+Left).
#pragma once

#include <optional>
#include <string>

#include "platform/keyboard.h"

std::optional<Keystroke> keystrokeForCharacter(char32_t ch);
std::optional<Keystroke> keystrokeForKeyName(const std::string& name);
