// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/window_clipboard.h"

#include <SDL2/SDL_clipboard.h>

#include "convert/text_conversion.h"
#include "frontends/host/pasted_text.h"

// Shift+Insert is matched by physical key and Ctrl+Shift+V by the layout's letter, Alt ruling out
// both; text then passes through a conversion on its way in or out.
bool isPasteKey(const SDL_KeyboardEvent& key) {
  uint16_t mod = key.keysym.mod;
  bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
  if (key.keysym.scancode == SDL_SCANCODE_INSERT) return shift && !ctrl && !alt;
  return key.keysym.sym == SDLK_v && shift && ctrl && !alt;
}

void pasteClipboard(std::deque<Keystroke>& keys) {
  char* text = SDL_GetClipboardText();
  if (!text) return;
  for (Keystroke k : keystrokesForPaste(text)) keys.push_back(k);
  // SDL hands over ownership of the string, so it is freed once the keystrokes are queued.
  SDL_free(text);
}

void putOnClipboard(const std::string& cp437Text) {
  SDL_SetClipboardText(dosToUtf8(cp437Text, TextPiece::fragment).c_str());
}
