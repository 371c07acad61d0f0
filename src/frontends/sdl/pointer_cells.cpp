// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/pointer_cells.h"

#include "platform/display.h"

std::optional<CellPoint> cellUnder(int x, int y, ScreenSize window, ScreenSize output, const ScreenRect& picture,
                                   int columns) {
  if (window.w <= 0 || window.h <= 0 || picture.w <= 0 || picture.h <= 0) return std::nullopt;
  // The point's output pixel, as 64-bit products: no rounding on the way.
  int64_t px = int64_t(x) * output.w / window.w - picture.x, py = int64_t(y) * output.h / window.h - picture.y;
  if (px < 0 || py < 0 || px >= picture.w || py >= picture.h) return std::nullopt;
  return CellPoint{int(px * columns / picture.w), int(py * Display::kCellRows / picture.h)};
}
