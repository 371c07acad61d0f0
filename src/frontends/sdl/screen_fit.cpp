#include "frontends/sdl/screen_fit.h"

#include <algorithm>

ScreenSize baseScreenSize(bool exactAspect) { return {640, exactAspect ? 480 : 400}; }

int scaleToFit(int width, int height, bool exactAspect) {
  ScreenSize base = baseScreenSize(exactAspect);
  return std::max(1, std::min(width / base.w, height / base.h));
}

ScreenRect fitScreen(int outputWidth, int outputHeight, bool exactAspect) {
  ScreenSize base = baseScreenSize(exactAspect);
  int scale = std::min(outputWidth / base.w, outputHeight / base.h);
  int w = base.w * scale, h = base.h * scale;
  if (scale == 0) {
    // Shrunk: as wide as the output, unless that is too tall.
    w = outputWidth;
    h = outputWidth * base.h / base.w;
    if (h > outputHeight) {
      h = outputHeight;
      w = outputHeight * base.w / base.h;
    }
  }
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}
