// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What a host key press gives on the PC: the BIOS keystroke (character byte
// and scan code), a digit of an Alt + numeric keypad number, or a character
// that arrives through text input, so that it follows the host's layout.
// Keys are told apart by their physical position (the scan code follows
// it, as on a PC) and, for the Ctrl letters, by the layout's letter.
// Left Alt is the PC's Alt; right Alt is left to the layout (AltGr).
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

struct KeyAction {
  enum Kind {
    keystroke,    // the BIOS keystroke `key`
    keypadDigit,  // `digit` of an Alt + numeric keypad number
    text,         // a character key: its text input gives the character
    modifier,     // Shift, Ctrl, Alt or a lock key alone: nothing yet
    ignored,      // a combination that gives nothing on the PC
  } kind;
  Keystroke key{};
  uint8_t digit = 0;
};

KeyAction mapKey(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers);

// The PC's scan code of a physical key of the main block, keypad or
// function keys; nothing for keys the PC keyboard lacks.
std::optional<uint8_t> pcScanCode(SDL_Scancode scancode);

// The keystrokes of text input (UTF-8): code page 437 bytes with scan code
// 0, transliterated where the code page lacks the character (œ gives o, e);
// characters with neither are left out.
std::vector<Keystroke> keystrokesForText(const std::string& utf8Text);
