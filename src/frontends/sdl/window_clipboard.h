// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The window's clipboard: Shift+Insert and Ctrl+Shift+V type the desktop
// clipboard's text as keys; the wastebasket's text goes to the clipboard
// in UTF-8 when "Copier" or "Couper" fills it.
#pragma once

#include <SDL2/SDL_events.h>

#include <deque>
#include <string>

#include "platform/keyboard.h"

bool isPasteKey(const SDL_KeyboardEvent& key);
// Appends the clipboard's text as keystrokes, behind the keys typed ahead.
void pasteClipboard(std::deque<Keystroke>& keys);
// Code page 437 text, a carriage return per paragraph.
void putOnClipboard(const std::string& cp437Text);
