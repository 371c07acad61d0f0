// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/bracketed_paste.h"

#include "convert/cp437.h"
#include "frontends/host/pasted_text.h"

void BracketedPaste::enable() {
  define_key("\033[200~", kStart);
  define_key("\033[201~", kEnd);
  putp("\033[?2004h");
  fflush(stdout);
}

bool BracketedPaste::take(int kind, wint_t ch, std::deque<Keystroke>& keys) {
  bool mark = kind == KEY_CODE_YES && (ch == kStart || ch == kEnd);
  if (mark && ch == kStart) {
    inside_ = true;
    text_.clear();
    return true;
  }
  if (mark) {
    for (Keystroke k : keystrokesForPaste(text_)) keys.push_back(k);
    inside_ = false;
    text_.clear();
    return true;
  }
  if (!inside_) return false;
  // Keys inside a paste (a terminal that sends some as sequences) are left out.
  if (kind != KEY_CODE_YES) text_ += utf8(char32_t(ch));
  return true;
}
