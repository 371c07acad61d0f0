// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The terminal's bracketed paste: the terminal marks pasted text with
// ESC [200~ and ESC [201~, so that it can be typed as text (line ends as
// Enter) and never read as keys such as Esc or F6.
#pragma once

#include <curses.h>

#include <deque>
#include <string>

#include "platform/keyboard.h"

class BracketedPaste {
 public:
  // Asks the terminal to mark pastes; curses then reads the marks as keys.
  void enable();
  // What puts the terminal back.
  static constexpr const char* kDisable = "\033[?2004l";
  // Takes one input read by get_wch: true when it belongs to a paste; at the
  // paste's end its keystrokes are appended to `keys`.
  bool take(int kind, wint_t ch, std::deque<Keystroke>& keys);

 private:
  static constexpr int kStart = KEY_MAX + 1, kEnd = KEY_MAX + 2;
  bool inside_ = false;
  std::string text_;  // UTF-8
};
