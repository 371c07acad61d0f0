// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/screen_fit.h"

#include <algorithm>

ScreenSize baseScreenSize(bool exactAspect) { return {640, exactAspect ? 480 : 400}; }

int scaleToFit(int width, int height, bool exactAspect) {
  ScreenSize base = baseScreenSize(exactAspect);
  return std::max(1, std::min(width / base.w, height / base.h));
}

ScreenRect fitScreen(int outputWidth, int outputHeight, bool exactAspect, bool wholeMultiples) {
  ScreenSize base = baseScreenSize(exactAspect);
  int scale = std::min(outputWidth / base.w, outputHeight / base.h);
  int w = base.w * scale, h = base.h * scale;
  if (!wholeMultiples || scale == 0) {
    // As wide as the output, unless that is too tall; rounded to the
    // nearest pixel.
    if (int64_t(outputWidth) * base.h <= int64_t(outputHeight) * base.w) {
      w = outputWidth;
      h = int((int64_t(outputWidth) * base.h * 2 + base.w) / (2 * base.w));
    } else {
      h = outputHeight;
      w = int((int64_t(outputHeight) * base.w * 2 + base.h) / (2 * base.h));
    }
  }
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}
