// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/refusal_box.h"

#include <SDL.h>

bool showRefusalBox(const char* program, const char* why) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program, why, nullptr) == 0;
}
