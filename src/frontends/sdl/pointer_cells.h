// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The cell of the PC's screen under a point of the window. Events give the
// point in the window's coordinates; the picture's place (fitScreen) is in
// the output's pixels, which a HiDPI desktop makes larger.
#pragma once

#include <optional>

#include "frontends/sdl/screen_fit.h"

struct CellPoint {
  int column, row;
  bool operator==(const CellPoint&) const = default;
};

// Nothing for a point on the black bars beside the picture.
std::optional<CellPoint> cellUnder(int x, int y, ScreenSize window, ScreenSize output, const ScreenRect& picture,
                                   int columns);
