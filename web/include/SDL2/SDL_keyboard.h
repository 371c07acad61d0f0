// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The browser edition shares the window's key mapping, which speaks in SDL's
// scan codes, key codes and modifier bits. Emscripten ships those
// definitions (scan codes are the USB usage numbers, as in SDL2); nothing of
// SDL is linked.
#pragma once
#include <SDL/SDL_keyboard.h>
