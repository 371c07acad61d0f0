// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/key_events.h"

#include "frontends/sdl/key_mapping.h"

// Turns each SDL key event into keystrokes at the end of the caller's queue. A press comes before
// the text it produces, so keyDown decides through mapKey whether that text is dropped.
void KeyEvents::take(const SDL_Event& event, std::deque<Keystroke>& out) {
  if (event.type == SDL_KEYDOWN) keyDown(event.key, out);
  if (event.type == SDL_KEYUP) keyUp(event.key, out);
  if (event.type == SDL_TEXTINPUT && !dropText_)
    for (Keystroke k : keystrokesForText(event.text.text)) out.push_back(k);
}

void KeyEvents::keyDown(const SDL_KeyboardEvent& key, std::deque<Keystroke>& out) {
  if (key.keysym.scancode == SDL_SCANCODE_LALT && !key.repeat) {
    altNumber_ = false;
    altValue_ = 0;
  }
  KeyAction action = mapKey(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
  // A modifier leaves the decision of the press before it standing.
  if (action.kind != KeyAction::modifier) dropText_ = action.kind != KeyAction::text;
  if (action.kind == KeyAction::keystroke) out.push_back(action.key);
  if (action.kind == KeyAction::keypadDigit) {
    altNumber_ = true;
    // Wrapping at each digit equals wrapping the whole number: 3, 0, 0 gives 3, 30, then 300 - 256
    // = 44.
    altValue_ = uint8_t(altValue_ * 10 + action.digit);
  }
}

void KeyEvents::keyUp(const SDL_KeyboardEvent& key, std::deque<Keystroke>& out) {
  dropText_ = false;
  if (key.keysym.scancode != SDL_SCANCODE_LALT) return;
  // A number of 0 gives nothing, as on the PC.
  if (altNumber_ && altValue_ != 0) out.push_back({altValue_, 0});
  altNumber_ = false;
  altValue_ = 0;
}
