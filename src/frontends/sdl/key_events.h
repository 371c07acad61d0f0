// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The window's keyboard events turned into BIOS keystrokes, in order. Text
// input gives the characters of the host's layout; a key press that gives a
// keystroke of its own (or none, such as Ctrl with a non-letter) drops the
// text it also produces. Holding left Alt while typing digits on the
// numeric keypad gives, when Alt is released, the byte of that number, as a
// PC does.
#pragma once

#include <SDL2/SDL_events.h>

#include <deque>

#include "platform/keyboard.h"

class KeyEvents {
 public:
  void take(const SDL_Event& event, std::deque<Keystroke>& out);

 private:
  void keyDown(const SDL_KeyboardEvent& key, std::deque<Keystroke>& out);
  void keyUp(const SDL_KeyboardEvent& key, std::deque<Keystroke>& out);

  bool dropText_ = false;   // the last key press gave its keystroke already
  bool altNumber_ = false;  // keypad digits were typed with Alt held
  uint8_t altValue_ = 0;    // their number, modulo 256
};
