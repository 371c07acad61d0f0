// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The display drawn into the window's surface: placed as screen_fit.h says,
// sharp-bilinear scaled, black bars around it. After a whole drawing only
// the rows the display changed since are converted, scaled and copied, so
// that a key typed puts a few rows on the window, not the whole picture.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "frontends/host/sharp_bilinear.h"
#include "frontends/sdl/screen_fit.h"
#include "platform/display.h"

class WindowPicture {
 public:
  // The next drawing is whole (the window was uncovered or its device lost).
  void forget() { drawn_ = false; }
  // Draws what changed into the surface; the parts of it that changed,
  // none when nothing did.
  std::vector<SDL_Rect> draw(const Display& display, SDL_Surface& surface, bool exactAspect, bool wholeMultiples);

 private:
  bool drawn_ = false;
  const SDL_Surface* surface_ = nullptr;  // what was drawn into, at that size
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  ScreenRect place_{0, 0, 0, 0};
  int sourceWidth_ = 0;
  std::optional<SharpBilinear> scaler_;
  std::vector<uint32_t> source_;                            // the display's pixels as last drawn
  std::vector<uint32_t> band_;                              // scaled rows on their way to the surface
  std::array<uint32_t, Display::kCellRows> rowVersions_{};  // of the rows drawn
};
