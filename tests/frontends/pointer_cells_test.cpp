// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives which cell of the screen a point of the window falls on: at one
// and two output pixels a window point (HiDPI), beside black bars, in both
// layouts.
#include "frontends/sdl/pointer_cells.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerCells, PointsFallOnTheCellsUnderThem) {
  struct {
    int x, y;
    ScreenSize window, output;
    ScreenRect picture;
    int columns;
    std::optional<CellPoint> cell;
  } cases[] = {
      {0, 0, {640, 480}, {640, 480}, {0, 0, 640, 480}, 80, CellPoint{0, 0}},
      {639, 479, {640, 480}, {640, 480}, {0, 0, 640, 480}, 80, CellPoint{79, 24}},
      {8, 19, {640, 480}, {640, 480}, {0, 0, 640, 480}, 80, CellPoint{1, 0}},
      {8, 20, {640, 480}, {640, 480}, {0, 0, 640, 480}, 80, CellPoint{1, 1}},
      {16, 0, {640, 480}, {640, 480}, {0, 0, 640, 480}, 40, CellPoint{1, 0}},
      // Black bars at the sides of a wide window.
      {239, 500, {1920, 1080}, {1920, 1080}, {240, 0, 1440, 1080}, 80, std::nullopt},
      {240, 500, {1920, 1080}, {1920, 1080}, {240, 0, 1440, 1080}, 80, CellPoint{0, 11}},
      {1680, 500, {1920, 1080}, {1920, 1080}, {240, 0, 1440, 1080}, 80, std::nullopt},
      // Twice as many output pixels as window points.
      {320, 240, {640, 480}, {1280, 960}, {0, 0, 1280, 960}, 80, CellPoint{40, 12}},
      {-1, 5, {640, 480}, {640, 480}, {0, 0, 640, 480}, 80, std::nullopt},
      {5, 5, {0, 0}, {640, 480}, {0, 0, 640, 480}, 80, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cellUnder(c.x, c.y, c.window, c.output, c.picture, c.columns), c.cell) << c.x << "," << c.y;
}

}  // namespace
