// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/window_picture.h"

#include "frontends/host/framebuffer_image.h"

// Compares the surface, the placement and the source width with those of the last drawing to
// choose between a whole drawing and an update. Each run of changed cell rows is then read into
// source_, scaled into band_ and converted to the surface's pixel format. The rectangles returned
// tell the caller what to put on the window.
std::vector<SDL_Rect> WindowPicture::draw(const Display& display, SDL_Surface& surface, bool exactAspect,
                                          bool wholeMultiples) {
  // Drawn at the surface's size, which is the output's real pixel size.
  ScreenRect place = fitScreen(surface.w, surface.h, exactAspect, wholeMultiples);
  if (place.w <= 0 || place.h <= 0) return {};  // minimised: nothing to draw into
  int width = display.pixelWidth();
  bool whole = !drawn_ || &surface != surface_ || surface.w != surfaceWidth_ || surface.h != surfaceHeight_ ||
               place != place_ || width != sourceWidth_;
  // A new surface with the same placement, or a forget(), redraws everything but keeps the scaler,
  // which depends on the sizes alone.
  if (whole && (!scaler_ || place != place_ || width != sourceWidth_)) {
    scaler_.emplace(width, Display::kPixelRows, place.w, place.h);
    source_.assign(size_t(width) * Display::kPixelRows, 0);
  }
  auto changed = [&](int row) { return whole || display.rowVersion(row) != rowVersions_[size_t(row)]; };
  // Leaving here records nothing as drawn, so the next call still finds the same work to do.
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return {};
  if (whole) SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
  std::vector<SDL_Rect> rects;
  for (int row = 0; row < Display::kCellRows;) {
    if (!changed(row)) {
      ++row;
      continue;
    }
    int first = row;
    for (; row < Display::kCellRows && changed(row); ++row) rowVersions_[size_t(row)] = display.rowVersion(row);
    // If cell rows 3 and 4 changed, first is 3 and row stops at 5: pixel rows 24 up to, not
    // including, 40.
    int top = 8 * first, bottom = 8 * row;
    framebufferRows(display, top, bottom, &source_[size_t(top) * size_t(width)]);
    SharpBilinear::Rows rows = scaler_->reading(top, bottom);
    int height = rows.last - rows.first;
    band_.resize(size_t(place.w) * size_t(height));
    scaler_->scale(source_.data(), rows, band_.data(), place.w);
    auto* target = static_cast<uint8_t*>(surface.pixels) + size_t(place.y + rows.first) * size_t(surface.pitch) +
                   size_t(place.x) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(place.w, height, SDL_PIXELFORMAT_RGB888, band_.data(), place.w * int(sizeof(uint32_t)),
                      surface.format->format, target, surface.pitch);
    rects.push_back({place.x, place.y + rows.first, place.w, height});
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  // The clearing touched the black bars too, so the whole surface replaces the list of bands.
  if (whole) rects = {{0, 0, surface.w, surface.h}};
  drawn_ = true;
  surface_ = &surface;
  surfaceWidth_ = surface.w;
  surfaceHeight_ = surface.h;
  place_ = place;
  sourceWidth_ = width;
  return rects;
}
