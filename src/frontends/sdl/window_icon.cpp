// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/window_icon.h"

#include <SDL2/SDL.h>

#include <cstdint>

// 64x64 ARGB words, little-endian, made by the build from the icon's PBM.
extern const uint8_t kAppIcon[64 * 64 * 4];

void setWindowIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  auto* pixels = static_cast<uint8_t*>(icon->pixels);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* p = kAppIcon + 4 * (y * kSize + x);
      uint32_t argb = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
      reinterpret_cast<uint32_t*>(pixels + y * icon->pitch)[x] = argb;
    }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
